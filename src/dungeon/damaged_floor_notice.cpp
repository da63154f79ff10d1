/*
 * Builds the notice from the floor number and a map-rebuilding hint.
 */
#include "dungeon/damaged_floor_notice.h"

std::array<std::string, 2> DamagedFloorNotice(int floor)
{
    return { std::to_string(floor) + "階の地図ファイルが壊れているため、この階には行けません。",
        "make-floor-maps で data フォルダの地図を作り直してください。" };
}
