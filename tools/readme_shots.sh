#!/usr/bin/env bash
# Takes the README's screenshots from the real game in a window on a
# private X server: the world map, the first level while the fish talk
# (with subtitles) and the options menu, each 640x480 (scale 2, where the
# map shows every pixel of its picture). Run it from the project's root
# after a build, again whenever the art changes:
#
#   tools/readme_shots.sh [OUTDIR]      (default docs/screenshots)
#
# Needs xvfb, xdotool and xwd (x11-apps); the PNGs are written by
# tools/xwd2png.py.
set -eu
out=${1:-docs/screenshots} game=build/src/game/tidepool
[ -x "$game" ] || { echo "readme_shots: no game at $game (build first)"; exit 2; }
mkdir -p "$out"
user=$(mktemp -d)
n=190; while [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 & xpid=$!
export DISPLAY=:$n SDL_AUDIODRIVER=dummy LANG=C LC_ALL=C
trap 'kill $gpid $xpid 2>/dev/null; wait 2>/dev/null; rm -rf "$user"' EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$game" systemdir=data "userdir=$user" scale=2 subtitles=1 2>"$user/game.log" & gpid=$!
win=$(xdotool search --sync --name '^Tidepool$' | head -n 1)
shot() { sleep "$2"; xwd -id "$win" -silent | python3 tools/xwd2png.py "$out/$1.png"; echo "$out/$1.png"; }
key() { xdotool key --window "$win" "$@" 2>/dev/null; }

shot map 2
key F10; shot options 1.5; key Escape; sleep 1
# The first level: its opening lines are spoken with subtitles.
key Tab Return; shot level 4
key Escape; sleep 1; key Escape
wait $gpid
