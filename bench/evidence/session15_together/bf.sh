#!/bin/bash
# bf.sh CORE ROUNDS: battle_frame_bench of main's build (85d99af) and the merged build alternated, one process at a time.
core=$1; rounds=${2:-4}
for r in $(seq 1 $rounds); do
  for b in main:/work/integration/build merged:/work/integration/build-merge; do
    name=${b%%:*}; dir=${b#*:}
    echo "== round $r $name load $(cut -d' ' -f1 /proc/loadavg)"
    taskset -c $core $dir/bench/battle_frame_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null | grep -E "median" | awk '{print $1, $2, $3}'
  done
done
