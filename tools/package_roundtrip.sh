#!/usr/bin/env bash
# Installs the Debian package on this machine as a player would
# (apt install ./tidepool_*.deb), starts the installed game the way the
# desktop's menu does (the Exec line of its menu entry, from /, with a
# fresh home) on a private 1920x1080 X server, quits it with Escape, removes
# the package with apt remove and checks that nothing of it is left: every
# path dpkg -L listed that was not there before the install must be gone.
#
#   tools/package_roundtrip.sh [-o OUTDIR] [DEB]
#
# DEB defaults to the one make package left in build/. Needs root, apt,
# xvfb, xdotool and xwd (x11-apps); keeps the screenshot of the installed
# game in OUTDIR (a new temporary folder by default). Refuses to run while
# a tidepool package is installed, so it never removes a player's own.
# Exits 0 when every step passed, 1 when one failed, 2 when it cannot run.
set -u
out=
while getopts "o:" opt; do
  case $opt in o) out=$OPTARG;; *) exit 2;; esac
done
shift $((OPTIND - 1))
deb=${1:-$(ls build/tidepool_*.deb 2>/dev/null | tail -n 1)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "package_roundtrip: no package (make package first)"; exit 2; }
deb=$(realpath "$deb")
[ "$(id -u)" = 0 ] || { echo "package_roundtrip: needs root for apt"; exit 2; }
for t in apt dpkg-query Xvfb xdotool xdpyinfo xwd python3; do
  command -v $t >/dev/null || { echo "package_roundtrip: $t is missing"; exit 2; }
done
if dpkg-query -W -f '${Status}' tidepool 2>/dev/null | grep -q 'installed$'; then
  echo "package_roundtrip: tidepool is installed already; remove it first"
  exit 2
fi
tools=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
out=${out:-$work}
mkdir -p "$out"
failed=0
fail() { echo "FAILED: $*"; failed=1; }

echo "== package: $deb"
dpkg-deb -f "$deb" Package Version Depends
# What of the package's paths is on the system before: shared folders such
# as /usr/share/man stay after the removal, and must.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^$' > "$work/contents"
while read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi
done < "$work/contents" > "$work/before"

installed=0
cleanup() {
  [ -n "${gpid:-}" ] && kill "$gpid" 2>/dev/null
  [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null
  wait 2>/dev/null
  # Never leave the package behind, whatever failed.
  if [ $installed = 1 ]; then apt-get remove -y -q tidepool >/dev/null 2>&1; fi
  [ "$out" = "$work" ] || rm -rf "$work"
}
trap cleanup EXIT

echo "== apt install ./$(basename "$deb")"
(cd "$(dirname "$deb")" && apt install -y "./$(basename "$deb")" 2>&1) | grep -v '^WARNING: apt does not have a stable CLI' | tail -n 6
if dpkg-query -W -f '${Status}' tidepool 2>/dev/null | grep -q 'install ok installed'; then
  installed=1
else
  fail "the package did not install"; exit 1
fi
dpkg -L tidepool > "$work/listed"
echo "dpkg -L tidepool: $(wc -l < "$work/listed") paths, $(while read -r p; do [ -f "$p" ] && echo; done < "$work/listed" | wc -l) files"

for page in tidepool tidepool-level; do
  echo "man $page: $(man -w "$page" 2>&1), $(man "$page" 2>/dev/null | wc -l) lines"
done

entry=/usr/share/applications/org.tidepool.Tidepool.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
# Field codes (%f, %U ...) stand for files the menu would pass: none here.
command=$(echo "$exec_line" | sed -e 's/ *%[fFuUdDnNickvm]//g')
echo "== the menu entry's Exec line: '$exec_line', run as '$command' from / with a fresh home"
n=160; while [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 & xpid=$!
for _ in $(seq 100); do DISPLAY=:$n xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
home=$work/home
mkdir -p "$home"
(cd / && env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin DISPLAY=:$n SDL_AUDIODRIVER=dummy LANG=C \
    sh -c "exec $command" > "$work/game.log" 2>&1) & gpid=$!
win=$(DISPLAY=:$n timeout 30 xdotool search --sync --name '^Tidepool$' 2>/dev/null | head -n 1)
if [ -z "$win" ]; then
  fail "no window of the installed game"; cat "$work/game.log"
else
  sleep 2
  echo "window: $(DISPLAY=:$n xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')"
  DISPLAY=:$n xwd -id "$win" -silent | python3 "$tools/xwd2png.py" "$out/installed_game.png" \
      && echo "screenshot: $out/installed_game.png"
  DISPLAY=:$n xdotool key --window "$win" Escape 2>/dev/null
fi
status=none
for _ in $(seq 150); do
  if ! kill -0 "$gpid" 2>/dev/null; then wait "$gpid"; status=$?; break; fi
  sleep 0.1
done
gpid=
echo "game exit status: $status"
[ "$status" = 0 ] || { fail "the game did not end with 0"; cat "$work/game.log"; }
if [ -f "$home/.local/share/tidepool/script/options.lua" ]; then
  echo "options file: \$HOME/.local/share/tidepool/script/options.lua"
else
  fail "no options file under \$HOME/.local/share/tidepool"
fi
kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; xpid=

echo "== apt remove tidepool"
apt remove -y tidepool 2>&1 | grep -v '^WARNING: apt does not have a stable CLI' | tail -n 3
state=$(dpkg-query -W -f '${Status}' tidepool 2>/dev/null)
echo "dpkg status after: ${state:-unknown to dpkg}"
if [ "$state" = "install ok installed" ]; then fail "still installed"; else installed=0; fi
left=0
while read -r path; do
  if { [ -e "$path" ] || [ -L "$path" ]; } && ! grep -qxF "$path" "$work/before"; then
    echo "left: $path"; left=$((left + 1))
  fi
done < "$work/listed"
echo "paths of the package left after the removal: $left"
[ $left = 0 ] || fail "the removal left $left paths"

if [ $failed = 0 ]; then echo "== all steps passed"; else echo "== a step failed"; fi
exit $failed
