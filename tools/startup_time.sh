#!/usr/bin/env bash
# Measures the start-up of the game to its first picture of the world map:
# the game runs RUNS times (5 by default) on a private X server of the given
# size with sound off, ended by tools/first_frame.c at the first display
# update that shows anything; prints the wall seconds and the processor
# seconds (user + system, so other load on a shared machine does not count)
# of each run, then the median.
#
#   tools/startup_time.sh [-s WxH] [-n RUNS] [-g GAME] [-r COMMIT] [-- PARAM=VALUE ...]
#
# -r COMMIT also builds the game of that commit (its tree from git, with its
# own data, in build-startup/COMMIT, kept for the next time) and runs it
# before the game in every round, so that both meet the same load; then the
# medians of both and how much longer the game's start-up is.
#
# Run it from the project's root after a build; needs xvfb, xdpyinfo and cc.
set -u
size=1920x1080 runs=5 game=build/src/game/tidepool ref=
while getopts "s:n:g:r:" opt; do
  case $opt in s) size=$OPTARG;; n) runs=$OPTARG;; g) game=$OPTARG;; r) ref=$OPTARG;; *) exit 2;; esac
done
shift $((OPTIND - 1)); [ "${1:-}" = "--" ] && shift
[ -x "$game" ] || { echo "startup_time: no game at $game (build first)"; exit 2; }
root=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/first_frame.so" "$(dirname "$0")/first_frame.c" \
    $(pkg-config --cflags sdl) -ldl || exit 2

refgame= refdata=
if [ -n "$ref" ]; then
  commit=$(git rev-parse --short "$ref^{commit}") || exit 2
  tree=$root/build-startup/$commit
  if [ ! -x "$tree/build/src/game/tidepool" ]; then
    echo "startup_time: building $commit in $tree"
    rm -rf "$tree" && mkdir -p "$tree" || exit 2
    git archive "$commit" | tar -x -C "$tree" || exit 2
    (cd "$tree" && cmake -S . -B build -DTIDEPOOL_BENCH=OFF >/dev/null \
      && cmake --build build -j "${JOBS:-1}" --target tidepool >/dev/null \
      && { cmake --build build --target fonts >/dev/null 2>&1 || true; }) \
      || { echo "startup_time: the build of $commit failed"; exit 2; }
  fi
  refgame=$tree/build/src/game/tidepool refdata=$tree/data
fi

n=175; while [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 & xpid=$!
for _ in $(seq 100); do DISPLAY=:$n xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# once NAME GAME DATA PARAMS...: one start, its figures appended to $work/NAME.
once() {
  local name=$1 bin=$2 data=$3; shift 3
  rm -rf "$work/user" "$work/report"
  DISPLAY=:$n SDL_AUDIODRIVER=dummy LD_PRELOAD="$work/first_frame.so" \
      FIRST_FRAME_REPORT="$work/report" /usr/bin/time -f '%e %U %S' -o "$work/time" \
      "$bin" "systemdir=$data" "userdir=$work/user" sound=0 "$@" 2>/dev/null
  local wall usr sys
  read -r wall usr sys < "$work/time"
  [ -s "$work/report" ] && read -r usr sys < "$work/report"
  awk -v w="$wall" -v u="$usr" -v s="$sys" -v name="$name" \
      'BEGIN { printf "%-9s wall %.2f s, cpu %.3f s\n", name, w, u + s }' | tee -a "$work/$name"
}

median() {
  [ -s "$work/$1" ] || return
  sed 's/.*cpu \([0-9.]*\) s/\1/' "$work/$1" | sort -n | awk '{ v[NR] = $1 } END {
      printf "%.3f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for _ in $(seq "$runs"); do
  [ -n "$refgame" ] && once reference "$refgame" "$refdata" "$@"
  once game "$game" data "$@"
done
kill $xpid 2>/dev/null; wait $xpid 2>/dev/null

echo "median cpu: game $(median game) s"
if [ -n "$refgame" ]; then
  echo "median cpu: reference $commit $(median reference) s"
  awk -v g="$(median game)" -v r="$(median reference)" \
      'BEGIN { if (r > 0) printf "the game takes %+.0f%% of the reference'"'"'s processor time\n", 100 * (g - r) / r }'
fi
