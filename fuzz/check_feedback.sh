#!/bin/bash
# Fails when the slot target no longer gets coverage feedback from a folder it is for: the sources that give feedback
# are chosen by name in coverage_allow.txt, and a pattern that stops matching (a folder moved, the batches named
# otherwise) would leave the fuzzer blind there without a word. Runs the target on its seeds and looks for functions
# defined in each folder's own sources among those the seeds covered.
#   fuzz/check_feedback.sh [FUZZ_BUILD]      (default build-fuzz)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-fuzz}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp "$build/slot_fuzz" "$work" "$root/fuzz/corpus/slot_fuzz" -runs=0 \
    -close_fd_mask=3 -print_coverage=1 >"$work/log" 2>&1
status=0
for folder in persistence party battle; do
    if ! grep -q -E "^COVERED_FUNC: .* /.*/src/$folder/[a-z_]+\.cpp:" "$work/log"; then
        echo "check_feedback: slot_fuzz gets no coverage feedback from src/$folder (fuzz/coverage_allow.txt)" >&2
        status=1
    fi
done
exit $status
