#!/bin/sh
# Actions in a real window under a virtual X display, the display server and the game sharing the cores given (two by
# default): bench/action_window.cpp says what it prints. Run from the repository with the benchmarks built; CORES=0-3
# picks the cores, the arguments the actions (the five heaviest when none is given); SERVERNUM=91 runs the display
# server as :91, on a machine where others start virtual displays too (by default xvfb-run picks a free number).
# Without a display and without xvfb-run it says so and succeeds, so that make bench runs on any machine. The last
# line times the whole run, the display server's work included, which the game's own figures leave out.
set -eu
build=${BUILD:-build}
cores=${CORES:-0,1}
server=${SERVERNUM:+--server-num=$SERVERNUM}
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "action_window: xvfb-run is not installed (apt-get install xvfb): the window bench is skipped"
    exit 0
fi
exec env SDL_AUDIODRIVER=dummy taskset -c "$cores" \
    /usr/bin/time -f "the run with its display server: %U s user, %S s system, %e s wall" \
    xvfb-run ${server:--a} -s "-screen 0 1024x768x24" "$build/bench/action_window" "$@"
