#!/bin/bash
# The executions a second of the fuzz targets as `make fuzz-long FUZZ_JOBS=3` runs them: each target for SECONDS of
# wall time in three processes (-jobs=3 -workers=3), from its seeds into a fresh corpus, with the game's messages
# dropped. Prints the executions of the three processes together, the rate of one process, the hours ten million
# executions take in three at that rate, whether any process reported an error, and the load average before and after.
#   bench/fuzz_rates.sh [FUZZ_BUILD] [SECONDS] [TARGET...]      (defaults: build-fuzz, 60, every *_fuzz there)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-fuzz}" && pwd)
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for binary in "$build"/*_fuzz; do targets+=("$(basename "$binary")"); done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
    mkdir -p "$work/$target/corpus"
    seeds=()
    [ -d "$root/fuzz/corpus/$target" ] && seeds=("$root/fuzz/corpus/$target")
    before=$(cut -d' ' -f1 /proc/loadavg)
    (cd "$work/$target" && LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp "$build/$target" corpus "${seeds[@]}" \
        -max_total_time="$seconds" -close_fd_mask=3 -print_final_stats=1 -jobs=3 -workers=3 >/dev/null 2>&1) || true
    after=$(cut -d' ' -f1 /proc/loadavg)
    runs=$(cat "$work/$target"/fuzz-*.log | awk '/stat::number_of_executed_units/ { s += $2 } END { print s + 0 }')
    errors=$(cat "$work/$target"/fuzz-*.log | grep -c -E "ERROR|had not ended" || true)
    awk -v t="$target" -v r="$runs" -v s="$seconds" -v e="$errors" -v l="$before to $after" 'BEGIN {
        rate = r / 3 / s
        hours = rate > 0 ? 10000000 / (3 * rate) / 3600 : 0
        format = "%-17s %10d runs in %d s  %7.0f a second a process  %6.1f h for 10,000,000 in three  errors %d  load %s\n"
        printf format, t, r, s, rate, hours, e, l }'
done
