#!/bin/sh
# Every action's drawn frames, effects off and on, hashed and compared with the reference list beside this script:
# a change to the drawing that keeps every picture leaves the list as it is. The environment chooses the path that
# draws (VORLAINE_SIMD=avx512, avx2 or plain) and the workers (VORLAINE_DRAW_WORKERS=N); the arguments list the
# settings to check, each as NAME=VALUE pairs separated by commas, all of them when none is given. Run from the
# repository (about four minutes of CPU a setting); the program is brought up to date first (bench/fresh_bench.sh).
set -eu
build=${BUILD:-build}
. "$(dirname "$0")/fresh_bench.sh"
fresh_bench "$build" action_frames_bench
reference=$(dirname "$0")/frame_hashes.txt
[ $# -gt 0 ] || set -- "VORLAINE_SIMD=avx512" "VORLAINE_SIMD=avx2" "VORLAINE_SIMD=plain" \
    "VORLAINE_DRAW_WORKERS=2" "VORLAINE_DRAW_WORKERS=3" "VORLAINE_DRAW_WORKERS=7"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
failed=0
for setting in "$@"; do
    # shellcheck disable=SC2046
    env $(echo "$setting" | tr ',' ' ') VORLAINE_FRAME_HASHES="$out" "$build/bench/action_frames_bench" >/dev/null
    if cmp -s "$out" "$reference"; then
        echo "$setting: every frame as the reference"
    else
        echo "$setting: frames differ from the reference:"
        diff "$reference" "$out" | head -20
        failed=1
    fi
done
exit $failed
