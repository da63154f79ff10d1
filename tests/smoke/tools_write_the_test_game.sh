#!/usr/bin/env bash
# The game folder a player's make play writes with make-assets and make-floor-maps must be the one the tests and the
# window runs play, which the build writes through the test support's generator:
#   tools_write_the_test_game.sh MAKE_ASSETS MAKE_FLOOR_MAPS TEST_GAME
# Every file but the tools' own bookkeeping (the manifest, the build's stamp) is compared byte for byte.
set -uo pipefail
make_assets=$1
make_floor_maps=$2
test_game=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$make_assets" "$folder" >/dev/null || { echo "FAIL: make-assets could not write a game folder"; exit 1; }
"$make_floor_maps" "$folder" >/dev/null || { echo "FAIL: make-floor-maps could not add the floors"; exit 1; }
if ! diff -rq --exclude=.make-assets-manifest --exclude=.asset-list-stamp "$folder" "$test_game"; then
    echo "FAIL: the tools' game folder and the tests' ($test_game) differ"
    exit 1
fi
echo "ok"
