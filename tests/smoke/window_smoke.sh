#!/usr/bin/env bash
# Runs the real executable in a window on a virtual X display.
#   window_smoke.sh empty GAME             with an empty game folder the game must stop on its own, non-zero, with
#                                          a message that names the folder
#   window_smoke.sh close GAME MAKE_ASSETS MAKE_FLOOR_MAPS
#                                          with a generated game folder it must run until the window is closed,
#                                          then exit 0
# The close arrives as SIGTERM, which SDL turns into the same quit event as the window's close button.
set -uo pipefail

mode=$1
game=$2
if [ "${SMOKE_INSIDE:-}" != 1 ]; then
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/install-deps installs it)"; exit 1; }
    SMOKE_INSIDE=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$game" "$folder/vorlaine2"
errors="$folder/stderr.txt"
export SDL_AUDIODRIVER=dummy

case $mode in
empty)
    timeout 60 "$folder/vorlaine2" 2>"$errors"
    status=$?
    cat "$errors"
    if [ $status -eq 0 ] || [ $status -ge 124 ]; then
        echo "FAIL: expected a plain non-zero exit without the game data, got $status"
        exit 1
    fi
    grep -qF "$folder" "$errors" || { echo "FAIL: the message does not name the game folder $folder"; exit 1; }
    ;;
close)
    "$3" "$folder" >/dev/null && "$4" "$folder" >/dev/null || { echo "FAIL: cannot generate the game folder"; exit 1; }
    "$folder/vorlaine2" 2>"$errors" &
    pid=$!
    sleep "${SMOKE_SECONDS:-4}"
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid
        echo "FAIL: the game stopped on its own (exit $?) before the window was closed"
        cat "$errors"
        exit 1
    fi
    kill -TERM $pid
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
    if kill -0 $pid 2>/dev/null; then
        kill -KILL $pid
        echo "FAIL: the game did not stop within 20 s of the close"
        exit 1
    fi
    wait $pid
    status=$?
    cat "$errors"
    [ $status -eq 0 ] || { echo "FAIL: exit $status after the close"; exit 1; }
    ;;
*)
    echo "unknown mode $mode"
    exit 2
    ;;
esac
echo "ok"
