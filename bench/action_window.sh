#!/bin/sh
# Actions in a real window under a virtual X display, the display server and the game sharing the cores given (two by
# default): bench/action_window.cpp says what it prints. Run from the repository; CORES=0-3
# picks the cores, the arguments the actions (the five heaviest when none is given); SERVERNUM=91 runs the display
# server as :91, on a machine where others start virtual displays too (by default xvfb-run picks a free number).
# BEFORE=<build folder> plays another build's bench and this one's in turn, ROUNDS times (3 by default), each run
# headed by its build and the load average, so that both meet the same machine. Without a display and without
# xvfb-run it says so and succeeds, so that make bench runs on any machine. The last line of each run times the whole
# run, the display server's work included, which the game's own figures leave out. Each build's program is brought
# up to date first (bench/fresh_bench.sh).
set -eu
build=${BUILD:-build}
cores=${CORES:-0,1}
server=${SERVERNUM:+--server-num=$SERVERNUM}
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "action_window: xvfb-run is not installed (apt-get install xvfb): the window bench is skipped"
    exit 0
fi
play() {
    dir=$1
    shift
    # xvfb-run ends its display server without waiting for it: the next play on the same number waits until the
    # server has let go of it (else its own server fails to start).
    waited=0
    while [ -n "${SERVERNUM:-}" ] && [ -e "/tmp/.X$SERVERNUM-lock" ] && [ "$waited" -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    env SDL_AUDIODRIVER=dummy taskset -c "$cores" \
        /usr/bin/time -f "the run with its display server: %U s user, %S s system, %e s wall" \
        xvfb-run ${server:--a} -s "-screen 0 1024x768x24" "$dir/bench/action_window" "$@"
}
. "$(dirname "$0")/fresh_bench.sh"
fresh_bench "$build" action_window
if [ -z "${BEFORE:-}" ]; then
    play "$build" "$@"
    exit
fi
fresh_bench "$BEFORE" action_window
round=1
while [ "$round" -le "${ROUNDS:-3}" ]; do
    for which in "$BEFORE" "$build"; do
        echo "## round $round, build $which, cores $cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
        play "$which" "$@"
    done
    round=$((round + 1))
done
