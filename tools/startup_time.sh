#!/usr/bin/env bash
# Measures the start-up of the game to its first picture of the world map:
# the game runs RUNS times (5 by default) on a private X server of the given
# size with sound off, ended by tools/first_frame.c at the first display
# update that shows anything; prints the wall and CPU seconds of each run.
#
#   tools/startup_time.sh [-s WxH] [-n RUNS] [-g GAME] [-- PARAM=VALUE ...]
#
# Run it from the project's root after a build; needs xvfb, xdpyinfo and cc.
set -u
size=1920x1080 runs=5 game=build/src/game/tidepool
while getopts "s:n:g:" opt; do
  case $opt in s) size=$OPTARG;; n) runs=$OPTARG;; g) game=$OPTARG;; *) exit 2;; esac
done
shift $((OPTIND - 1)); [ "${1:-}" = "--" ] && shift
[ -x "$game" ] || { echo "startup_time: no game at $game (build first)"; exit 2; }
work=$(mktemp -d)
cc -O2 -shared -fPIC -o "$work/first_frame.so" "$(dirname "$0")/first_frame.c" \
    $(pkg-config --cflags sdl) -ldl || exit 2
n=175; while [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 & xpid=$!
for _ in $(seq 100); do DISPLAY=:$n xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
for _ in $(seq "$runs"); do
  rm -rf "$work/user"
  DISPLAY=:$n SDL_AUDIODRIVER=dummy LD_PRELOAD="$work/first_frame.so" /usr/bin/time -f '%e %U %S' \
      -o "$work/time" "$game" systemdir=data "userdir=$work/user" sound=0 "$@" 2>/dev/null
  read -r wall usr sys < "$work/time"
  awk -v w="$wall" -v u="$usr" -v s="$sys" 'BEGIN { printf "wall %.2f s, cpu %.2f s\n", w, u + s }'
done
kill $xpid 2>/dev/null; wait $xpid 2>/dev/null
rm -rf "$work"
