#!/bin/sh
# The busiest battle frame in a real window on a virtual X display, the display server and the game sharing the
# cores given (two by default): frames a second with the screen effects on and off. Run from the repository with
# the benchmarks built; CORES=4,5 picks the cores. The last line gives the CPU time of the whole run with the display
# server's: the game's own figure leaves out what the server spends putting its frames on the screen.
set -eu
build=${BUILD:-build}
cores=${CORES:-0,1}
exec env SDL_AUDIODRIVER=dummy taskset -c "$cores" \
    /usr/bin/time -f "the run with its display server: %U s user, %S s system, %e s wall" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$build/bench/battle_frame_bench" --benchmark_filter=InWindow "$@"
