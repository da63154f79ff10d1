#!/bin/sh
# Where a window frame's time goes: bench/action_window.sh plays the actions given (the five heaviest when none is)
# twice under perf, and bench/window_profile.py sums what it saw.
#   1. CPU by thread and by stage: the game's thread (frame logic and recording, its share of the drawing bands, its
#      wait for the bands taken by others, the effect pass's parts, the present), each drawing thread, the software
#      GL's threads, the display server; sampled with call graphs, so a stage holds all it calls.
#   2. What each thread waits on (perf sched): its run time, the time it was ready but waited for a core, and the rest,
#      asleep (a drawing thread waiting for a play, the game's thread for the 60 Hz slot or the present).
# Needs perf (apt-get install linux-perf) and leave to read the kernel's events (run as root, or lower
# /proc/sys/kernel/perf_event_paranoid). The environment is action_window.sh's (CORES, SERVERNUM, VORLAINE_SIMD,
# VORLAINE_DRAW_WORKERS); FREQ sets the samples a second (499). Run from the repository with the benchmarks built.
set -eu
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
perf record -q -F "${FREQ:-499}" --call-graph dwarf,16384 -o "$work/cpu.data" -- \
    sh "$here/action_window.sh" "$@" >"$work/cpu.txt" 2>&1
perf script -i "$work/cpu.data" -F comm,pid,tid,period,ip,sym 2>/dev/null >"$work/cpu.script"
perf sched record -q -o "$work/sched.data" -- sh "$here/action_window.sh" "$@" >"$work/sched.txt" 2>&1
perf sched latency -p -i "$work/sched.data" 2>/dev/null >"$work/sched.latency"
echo "# the sampled play:"
cat "$work/cpu.txt"
echo "# the play whose waits are counted:"
cat "$work/sched.txt"
python3 "$here/window_profile.py" "$work/cpu.script" "$work/cpu.txt" "$work/sched.latency" "$work/sched.txt"
