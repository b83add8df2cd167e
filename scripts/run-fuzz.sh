#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build one after another, each for the
# given seconds, starting from the seed corpus in fuzz/corpus/ and keeping
# what it finds in the build folder (the seeds in the tree stay as they are).
# Prints each target's last status line (executions, coverage, corpus);
# fails when a target finds a crash, a leak, a sanitizer report or a hang,
# and leaves the input that shows it in build-folder/fuzz-runs/TARGET/.
#   scripts/run-fuzz.sh BUILD_DIR SECONDS [TARGET...]
set -uo pipefail

build=$(cd "$1" && pwd)
seconds=$2
shift 2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(fuzz_shape fuzz_room fuzz_level_script fuzz_saved_game fuzz_config)
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$source_dir/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

failed=0
for target in "${targets[@]}"; do
    work="$build/fuzz-runs/$target"
    mkdir -p "$work/corpus"
    (
        cd "$work" || exit 1
        rm -f fuzz-0.log
        "$build/fuzz/$target" -jobs=1 -max_total_time="$seconds" -timeout=25 \
            -rss_limit_mb=4096 -print_final_stats=1 \
            corpus "$source_dir/fuzz/corpus/$target" >/dev/null 2>&1
    )
    status=$?
    log="$work/fuzz-0.log"
    line=$(grep -E '^#[0-9]+' "$log" 2>/dev/null | tail -1)
    runs=$(grep -E '^stat::number_of_executed_units' "$log" 2>/dev/null | awk '{print $2}')
    echo "$target: ${runs:-?} executions; last: ${line:-none}"
    if [ $status -ne 0 ] || grep -qE '^==[0-9]+==ERROR|runtime error|ALARM|deadly signal' "$log"; then
        echo "$target: FAILED, see $log and the crash-/leak-/timeout- files beside it" >&2
        grep -E 'ERROR|runtime error|ALARM|Test unit written' "$log" | head -5 >&2
        failed=1
    fi
done
exit $failed
