#!/usr/bin/env bash
# Runs the real executable in a window on a virtual X display.
#   window_smoke.sh empty GAME             with an empty game folder the game must stop on its own, non-zero, with
#                                          a message that names the folder
#   window_smoke.sh generate FOLDER MAKE_ASSETS MAKE_FLOOR_MAPS
#                                          writes a fresh game folder that the runs below copy
#   window_smoke.sh close GAME FOLDER      with a copy of the generated game folder it must run until the window
#                                          is closed, then exit 0
#   window_smoke.sh input GAME FOLDER PROBE SHOT.png
#                                          with a copy of the generated folder, keys typed with xdotool play a few
#                                          hundred frames: the options page (the settings file must then hold the new
#                                          music volume), a new game into the town's first talk; the window's
#                                          pixels (saved to SHOT.png) must not be blank, and the close request
#                                          must end the game with 0
# In the close mode the close arrives as SIGTERM, which SDL turns into the same quit event as the window's close
# button; the input mode sends the close button's own request (WM_DELETE_WINDOW) through PROBE.
set -uo pipefail

mode=$1
game=$2
if [ "$mode" = generate ]; then
    rm -rf "$game"
    "$3" "$game" >/dev/null && "$4" "$game" >/dev/null || { echo "FAIL: cannot generate the game folder"; exit 1; }
    echo "ok"
    exit 0
fi
if [ "${SMOKE_INSIDE:-}" != 1 ]; then
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/install-deps installs it)"; exit 1; }
    SMOKE_INSIDE=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$game" "$folder/vorlaine2"
errors="$folder/stderr.txt"
export SDL_AUDIODRIVER=dummy

# The generated game folder ($1) beside the executable; the game writes its saves and settings into the copy.
copy_game() {
    [ -d "$1/img1" ] || { echo "FAIL: no generated game folder in $1"; exit 1; }
    cp -r "$1/." "$folder/"
}

# After a close was sent to the game ($pid): it must stop within 20 s with exit 0.
expect_clean_exit() {
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
    if kill -0 $pid 2>/dev/null; then
        kill -KILL $pid
        echo "FAIL: the game did not stop within 20 s of $1"
        exit 1
    fi
    wait $pid
    local status=$?
    cat "$errors"
    [ $status -eq 0 ] || { echo "FAIL: exit $status after $1"; exit 1; }
}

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
    copy_game "$3"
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
    expect_clean_exit "the close"
    ;;
input)
    command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/install-deps installs it)"; exit 1; }
    probe=$4
    shot=$5
    copy_game "$3"
    "$folder/vorlaine2" 2>"$errors" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid $pid 2>/dev/null | head -1)
    [ -n "$window" ] || { echo "FAIL: no window appeared"; cat "$errors"; kill -KILL $pid; exit 1; }
    xdotool windowfocus --sync "$window"
    # Waits are counted in the game's frames, seen as new pictures in the window, so that a slow machine only
    # makes the run longer.
    frames() {
        "$probe" frames "$window" "$1" || { echo "FAIL: the window stopped showing new frames"; kill -KILL $pid; exit 1; }
    }
    # A tap: the game counts a key pressed and released between two frames as held for one frame, so no press
    # can last long enough to repeat however the machine's load stretches the wait; then ${2:-6} frames pass.
    press() {
        xdotool key "$1"
        frames "${2:-6}"
    }
    frames 10
    press z 75            # the intro skipped; the menu answers after 60 frames
    press Down            # load -> options
    press z 10
    press Right           # music volume 32 -> 33
    press x 10            # leaving the options page writes the settings
    volume=$(od -An -tu1 -N1 "$folder/save/sys.vqs" 2>/dev/null | tr -d ' ')
    if [ "$volume" != 33 ]; then
        echo "FAIL: the settings file holds music volume '${volume}' instead of 33 after the key presses"
        kill -KILL $pid
        exit 1
    fi
    press Up
    press Up              # options -> load -> new game
    press z 60            # into the new game's fade (120 frames) and the first line's reveal
    # The talk then waits for a key and the picture stops changing: counting frames would wait for ever.
    "$probe" quiet "$window" 2 || { echo "FAIL: the town's first talk never settled"; kill -KILL $pid; exit 1; }
    press z 10            # the talk goes on
    "$probe" shot "$window" "$shot" || { echo "FAIL: the window looks blank"; kill -KILL $pid; exit 1; }
    "$probe" close "$window"
    expect_clean_exit "the close request"
    ;;
*)
    echo "unknown mode $mode"
    exit 2
    ;;
esac
echo "ok"
