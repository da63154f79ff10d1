#!/usr/bin/env bash
# Runs the real executable in a window on a virtual X display.
#   window_smoke.sh empty GAME             with an empty game folder the game must stop on its own, non-zero, with
#                                          a message that names the folder
#   window_smoke.sh close GAME FOLDER      with a copy of the generated game folder it must run until the window
#                                          is closed, then exit 0
#   window_smoke.sh input GAME FOLDER PROBE SHOT.png
#                                          with a copy of the generated folder, keys typed with xdotool play the
#                                          first minutes: the options page (the settings file must then hold the new
#                                          music volume), a new game into the town's first talk, whose pixels (saved
#                                          to SHOT.png) must not be blank, the opening to the town's menu, a save to
#                                          slot 1; the close request must end the game with 0. Started again, the
#                                          game loads slot 1 from the title and saves it to slot 2, which must hold
#                                          what slot 1 held.
#   window_smoke.sh huge GAME FOLDER PROBE with a copy of the generated folder, the window is asked again and again
#                                          for 32,767 x 32,767 pixels, as any program may ask of a window when no
#                                          window manager runs (none runs here): the game must go on showing frames
#                                          in a window within the display, and exit 0 when it is closed.
#   window_smoke.sh managed GAME FOLDER PROBE
#                                          as huge, while a window manager that applies every size request as asked
#                                          (twm) starts and stops between the bursts of requests: the game must go on
#                                          showing frames and exit 0 when it is closed.
#   window_smoke.sh managers GAME FOLDER PROBE MANAGER SYNCHRONOUS
#                                          with a copy of the generated folder, each window manager (fluxbox, openbox,
#                                          twm and MANAGER's pass-through one) runs once as the game starts and once
#                                          starts under the running game, and MANAGER's late-mapping one (which
#                                          takes the window's first map back) as the game starts, the game then
#                                          waiting for the answer to each request (SYNCHRONOUS preloaded): the game
#                                          must go on showing frames in a window within the display, and exit 0 when
#                                          it is closed.
#   window_smoke.sh lost GAME FOLDER PROBE with a copy of the generated folder on a display of its own, the display's
#                                          server is ended under the running game: the game must stop within 10 s
#                                          by itself, with a non-zero status, no signal, and one line on standard
#                                          error.
# In the close mode the close arrives as SIGTERM, which SDL turns into the same quit event as the window's close
# button; the input mode sends the close button's own request (WM_DELETE_WINDOW) through PROBE.
set -uo pipefail

mode=$1
game=$2
folder=$(mktemp -d)
server=
manager=
game_env=() # NAME=VALUE settings the game starts with
trap '[ -n "$manager" ] && kill $manager 2>/dev/null; stop_own_server; rm -rf "$folder"' EXIT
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

# The window's run: the game started in the copied folder, its window found and focused.
# Now and then, in the suite's first busy minute, the game could not connect to a server that had just named its
# display, and SDL fell back to its offscreen driver. The game then gets one more try on a fresh server, and the
# server's own log is shown with any failure.
start_game() {
    local tries=2
    while :; do
        env "${game_env[@]}" "$folder/vorlaine2" 2>>"$errors" &
        pid=$!
        window=
        for _ in $(seq 150); do
            window=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -1)
            [ -n "$window" ] && break
            kill -0 $pid 2>/dev/null || break
            sleep 0.2
        done
        [ -n "$window" ] && break
        kill -0 $pid 2>/dev/null && fail "no window appeared"
        wait $pid
        local status=$?
        tries=$((tries - 1))
        if [ $tries -gt 0 ] && grep -q "no display is available" "$errors"; then
            echo "the game could not reach $DISPLAY (exit $status); again on a fresh server:"
            cat "$errors" "$folder/server.txt"
            : >"$errors"
            stop_own_server
            start_own_server
            continue
        fi
        fail "the game ended (exit $status) before its window showed"
    done
    xdotool windowfocus --sync "$window"
}

# A display server of the run's own ($server), DISPLAY set to it once it answers a client.
start_own_server() {
    command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/install-deps installs it)"; exit 1; }
    : >"$folder/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$folder/display" 2>"$folder/server.txt" &
    server=$!
    for _ in $(seq 100); do grep -q . "$folder/display" && break; sleep 0.1; done
    grep -q . "$folder/display" || fail "the display's server did not start"
    export DISPLAY=:$(head -1 "$folder/display")
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && return; sleep 0.1; done
    fail "the display's server named $DISPLAY but does not answer"
}

# Ended so that it takes its lock file and socket with it: a later server may then take the same display number
# without finding a stale lock that two starting servers could both claim.
stop_own_server() {
    [ -n "$server" ] || return 0
    kill -TERM $server 2>/dev/null
    for _ in $(seq 50); do kill -0 $server 2>/dev/null || break; sleep 0.1; done
    kill -KILL $server 2>/dev/null
    wait $server 2>/dev/null
    server=
}

fail() {
    echo "FAIL: $1"
    cat "$errors"
    [ -s "$folder/server.txt" ] && { echo "the display's server said:"; cat "$folder/server.txt"; }
    [ -n "${pid:-}" ] && kill -KILL $pid 2>/dev/null
    exit 1
}

# Waits are counted in the frames the game shows, so that a slow machine only makes the run longer.
frames() {
    "$probe" frames "$window" "$1" || fail "the window stopped showing new frames"
}

# After requests for a huge window ($1 says when): $2 more frames shown, in a window within the display of
# $screen_width x $screen_height.
showing_within_display() {
    if ! "$probe" frames "$window" "$2"; then
        kill -0 $pid 2>/dev/null || { wait $pid; fail "the game ended (exit $?) $1"; }
        fail "the window stopped showing new frames $1"
    fi
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -le "$screen_width" ] && [ "$HEIGHT" -le "$screen_height" ] \
        || fail "$1 the window is ${WIDTH} x ${HEIGHT}, beyond the display's $screen_width x $screen_height"
}

# A tap: the game counts a key pressed and released between two frames as held for one frame, so no press can last
# long enough to repeat however the machine's load stretches the wait; then ${2:-6} frames pass.
press() {
    xdotool key "$1"
    frames "${2:-6}"
}

# The looks of PROBE's await: a talk's message window, a still picture, a picture moving over a dark screen (a
# question), over a lit one (the town's menus).
talk=0 still=4 question=5 menu=3
look_names=([0]="a talk" [3]="the town's menus" [4]="a still picture" [5]="a question")

# Decide on every look in the list $2 until a look of $3 ends the wait; $1 names what is played. A decide that
# comes too early for a line is lost and the line still waits, so the loop only ever needs one more. A picture
# counts as still after half a second of the game's frames where a still screen is asked for, after twenty seconds
# elsewhere. Any other look means the play went astray: it fails at once, naming what the window showed.
click_through() {
    local seen still_after=1200
    case " $2 $3 " in *" $still "*) still_after=30 ;; esac
    for _ in $(seq 400); do
        "$probe" await "$window" 300 $still_after
        seen=$?
        case " $2 $3 " in
        *" $seen "*) ;;
        *) [ -n "${look_names[$seen]:-}" ] && fail "$1 showed ${look_names[$seen]}, which it should not"
           fail "the window stopped showing new frames during $1" ;;
        esac
        case " $2 " in *" $seen "*) xdotool key z ;; esac
        case " $3 " in *" $seen "*) return 0 ;; esac
    done
    fail "$1 never ended"
}

# The talks that open the town, through the hard mode question (No, its default, with decide): the opening's last
# step. Its still screens wait for decide too; after it none does.
play_opening() {
    click_through "the opening" "$talk $still $question" "$question"
    click_through "the way to the town's menu" "$talk" "$menu"
}

# Hub menu -> the save and load facility (the hub's cursor wraps from its first row to it), its talks clicked
# through ($2 names them), save -> slot $1 -> Yes, until the slot's folder is written.
save_to_slot() {
    press Up
    press z
    click_through "$2" "$talk" "$menu"
    press z 10            # the slots, on slot 1
    for _ in $(seq 2 "$1"); do press Right; done
    press z 10            # the question starts on No
    press Left
    press z
    for _ in $(seq 300); do
        [ -f "$folder/save/save$1/SHD01.vqs" ] && return 0
        frames 1
    done
    fail "slot $1 was not written"
}

# The close button's request, and a clean exit.
close_game() {
    "$probe" close "$window"
    expect_clean_exit "the close request"
}

# A game loaded and saved again must write what it loaded: every file of the two slots alike but the play time,
# which runs on (bytes 2-5 of the header, 37-40 of the party's totals, counted from 1 as cmp counts), and the event
# flags, which the load and the town may raise (a marker armed again) but never clear.
same_slots() {
    local first="$folder/save/save$1" second="$folder/save/save$2" name differ
    for file in "$first"/*; do
        name=$(basename "$file")
        [ -f "$second/$name" ] || fail "slot $2 has no $name"
        differ=$(cmp -l "$file" "$second/$name" 2>&1 | awk -v name="$name" '
            function value(octal,  n, i) { for (i = 1; i <= length(octal); ++i) n = n * 8 + substr(octal, i, 1); return n }
            name == "SHD01.vqs" && $1 >= 2 && $1 <= 5 { next }
            name == "PEX01.vqs" && $1 >= 37 && $1 <= 40 { next }
            name == "EVF01.vqs" && value($3) >= value($2) { next }
            { print }' | head -5)
        [ -z "$differ" ] || fail "the loaded game saved $name otherwise (byte, then octal values): $differ"
    done
}

# Every run has a display server of its own, which says its display once it listens: a display picked by looking for
# a free one could be taken by another run's server starting at the same moment, and the game would then open its
# window on the wrong server, or on none.
start_own_server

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
    start_game
    frames 10
    press z 75            # the intro skipped; the menu answers after 60 frames
    press Down            # load -> options
    press z 10
    press Right           # music volume 32 -> 33
    press Down
    press Down
    press Right           # screen effects off: cheaper frames on a loaded machine
    press x 10            # leaving the options page writes the settings
    volume=$(od -An -tu1 -N1 "$folder/save/sys.vqs" 2>/dev/null | tr -d ' ')
    [ "$volume" = 33 ] || fail "the settings file holds music volume '${volume}' instead of 33 after the key presses"
    press Up
    press Up              # options -> load -> new game
    press z 60            # into the new game's fade (120 frames) and the first line's reveal
    # The talk then waits for a key: two seconds of the same picture.
    "$probe" quiet "$window" 120 || fail "the town's first talk never settled"
    press z 10            # the talk goes on
    "$probe" shot "$window" "$shot" || fail "the window looks blank"
    play_opening
    save_to_slot 1 "the archivist's first talk"
    close_game
    # Started again, the title's cursor stands on load.
    start_game
    frames 10
    press z 75
    press z 10            # the load list, on slot 1
    press z 10            # the question starts on No
    press Left
    press z               # loading, then the town
    click_through "the town after the load" "$talk" "$menu"
    save_to_slot 2 "the save and load facility"
    close_game
    same_slots 1 2
    ;;
huge | managed)
    command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/install-deps installs it)"; exit 1; }
    [ "$mode" = huge ] || command -v twm >/dev/null || { echo "twm is missing (scripts/install-deps installs it)"; exit 1; }
    probe=$4
    copy_game "$3"
    start_game
    frames 10
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    if [ "$mode" = huge ]; then
        for request in $(seq 16); do
            # Every other time two requests come together, the second before the game has seen the first.
            xdotool windowsize "$window" 32767 32767
            [ $((request % 2)) -eq 0 ] && xdotool windowsize "$window" 32767 32767
            showing_within_display "after request $request" 30
        done
    else
        # Requests while the manager takes the window over, while it manages it, and once it has gone.
        burst() {
            # A manager may leave the window where nothing of it shows, and a window out of sight shows no frames.
            xdotool $(for _ in $(seq 6); do echo windowsize "$window" 32767 32767 sleep 0.01; done) \
                windowmove "$window" 0 0 2>/dev/null
            showing_within_display "$1" 10
        }
        for round in 1 2 3; do
            twm >/dev/null 2>&1 &
            manager=$!
            burst "as the manager started (round $round)"
            burst "under the manager (round $round)"
            kill -TERM $manager
            wait $manager
            burst "after the manager stopped (round $round)"
        done
    fi
    close_game
    ;;
managers)
    command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/install-deps installs it)"; exit 1; }
    for name in fluxbox openbox twm; do
        command -v $name >/dev/null || { echo "$name is missing (scripts/install-deps installs it)"; exit 1; }
    done
    probe=$4
    managers=$5
    synchronous=$6
    copy_game "$3"
    : >"$errors"
    # The managers write their first configuration into the home folder.
    export HOME="$folder/home"
    mkdir -p "$HOME"
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    start_manager() {
        if [ "$1" = pass-through ]; then
            "$managers" run &
        elif [ "$1" = late-mapping ]; then
            "$managers" run late &
        else
            "$1" >/dev/null 2>&1 &
        fi
        manager=$!
        "$managers" await taken || fail "$1 did not take the display"
    }
    # Until its server has let the display go, no other manager can take it.
    stop_manager() {
        kill -TERM $manager
        wait $manager
        manager=
        "$managers" await free || fail "the display was not let go by the manager that stopped"
    }
    # Twice, some frames apart, the whole window on the display: a manager may move it after its first look.
    stays_on_screen() {
        for _ in 1 2; do
            showing_within_display "$1" 30
            [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] \
                && [ $((Y + HEIGHT)) -le "$screen_height" ] \
                || fail "$1 the window stands at ($X, $Y), not wholly on the display"
        done
    }
    for pair in "fluxbox openbox" "openbox twm" "twm pass-through" "pass-through fluxbox" "late-mapping twm"; do
        read -r first second <<<"$pair"
        start_manager $first
        # Under the late-mapping manager the focus SDL asks for as the window is mapped is refused; with every request
        # answered at once, the refusal reaches the game while SDL is still making the window.
        game_env=()
        [ "$first" = late-mapping ] && game_env=("LD_PRELOAD=$synchronous")
        start_game
        stays_on_screen "under $first, which ran before the game started"
        stop_manager
        start_manager $second
        stays_on_screen "under $second, which started under the game"
        close_game
        stop_manager
    done
    ;;
lost)
    probe=$4
    copy_game "$3"
    start_game
    frames 30
    lines=$(wc -l <"$errors")
    kill -TERM $server
    wait $server
    server=
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
    kill -0 $pid 2>/dev/null && fail "the game was still running 10 s after its display went away"
    wait $pid
    status=$?
    cat "$errors"
    [ $status -ne 0 ] && [ $status -lt 128 ] || fail "exit $status after the display went away, not a plain failure"
    said=$(tail -n +$((lines + 1)) "$errors" | wc -l)
    [ "$said" -eq 1 ] || fail "$said lines on standard error after the display went away, not one"
    ;;
*)
    echo "unknown mode $mode"
    exit 2
    ;;
esac
echo "ok"
