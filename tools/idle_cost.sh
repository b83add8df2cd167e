#!/usr/bin/env bash
# Measures what the idle world map costs: the game runs for SECONDS (20 by
# default) on a private X server of the given size, sound off, and the CPU
# seconds it used (user + system, so other load on a shared machine does not
# count) are printed with the share of one core.
#
#   tools/idle_cost.sh [-s WxH] [-t SECONDS] [-g GAME] [-- PARAM=VALUE ...]
#
# Run it from the project's root after a build; needs xvfb and xdpyinfo.
set -u
size=1920x1080 seconds=20 game=build/src/game/tidepool
while getopts "s:t:g:" opt; do
  case $opt in s) size=$OPTARG;; t) seconds=$OPTARG;; g) game=$OPTARG;; *) exit 2;; esac
done
shift $((OPTIND - 1)); [ "${1:-}" = "--" ] && shift
[ -x "$game" ] || { echo "idle_cost: no game at $game (build first)"; exit 2; }
user=$(mktemp -d) log=$(mktemp)
n=170; while [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 & xpid=$!
for _ in $(seq 100); do DISPLAY=:$n xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=:$n SDL_AUDIODRIVER=dummy /usr/bin/time -f '%U %S' -o "$log" \
    timeout -s INT "$seconds" "$game" systemdir=data "userdir=$user" sound=0 "$@" 2>/dev/null
kill $xpid 2>/dev/null; wait $xpid 2>/dev/null
read -r usr sys < <(tail -n 1 "$log")
awk -v u="$usr" -v s="$sys" -v t="$seconds" \
    'BEGIN { printf "cpu %.2f s (user %.2f, system %.2f) in %d s: %.1f%% of a core\n", u + s, u, s, t, 100 * (u + s) / t }'
rm -rf "$user" "$log"
