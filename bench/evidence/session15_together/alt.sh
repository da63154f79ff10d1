#!/bin/bash
# alt.sh CORE ACTION... : main's build (85d99af) and the merged build alternated, three rounds, one process at a time.
core=$1; shift
for a in "$@"; do
  for r in 1 2 3; do
    for b in main:/work/integration/build merged:/work/integration/build-merge; do
      name=${b%%:*}; dir=${b#*:}
      out=$(VORLAINE_BENCH_ACTION=$a taskset -c $core $dir/bench/action_frames_bench 2>&1 | grep '^worst')
      echo "$a round $r $name $(date -u +%H:%M:%S) load $(cut -d' ' -f1 /proc/loadavg): $out"
    done
  done
done
