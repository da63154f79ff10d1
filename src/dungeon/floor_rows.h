// Per-floor data of the dungeon: encounter rate, colour, the pictures of the floor folder, music, the far zone, and
// the roaming map enemies placed by the floor load.
#pragma once

#include "dungeon/dungeon.h"
#include "dungeon/floor_count.h"

#include <algorithm>
#include <iterator>

struct FloorRow {
    int floor;
    int encounterRate;
    FloorColour tint;
    int groundCount; // G0 .. G(groundCount - 1)
    unsigned pieceMask; // bit n: Pn
    int bgm;
    int deepX; // the far zone: x >= deepX or y >= deepY; 0 = none
    int deepY;
};

// clang-format off
inline constexpr unsigned kPieces1To3 = 0b0111111;   // P0-P5
inline constexpr unsigned kPieces4To6 = 0b1001111;   // P0-P3, P6
inline constexpr unsigned kPieces13To15 = 0b0000111; // P0-P2
inline constexpr unsigned kPieces19To21 = 0b0000011; // P0, P1
inline constexpr FloorRow kFloorRows[] = {
    // floor rate  tint              G  P              bgm deepX deepY
    {  1,    24, { 120, 216, 102 },  3, kPieces1To3,   100,   0,   0 },
    {  2,    25, { 120, 216, 102 },  3, kPieces1To3,   100,   0,   0 },
    {  3,    24, {   0, 200, 140 },  3, kPieces1To3,   100,   0,   0 },
    {  4,    24, {   0, 100, 200 },  2, kPieces4To6,   101,   0,   0 },
    {  5,    24, {   0, 100, 200 },  2, kPieces4To6,   101,   0,   0 },
    {  6,    24, {   0, 100, 200 },  2, kPieces4To6,   101,   0,   0 },
    {  7,    24, {  20, 200,  60 },  2, 0b1,           102,   0,   0 },
    {  8,    28, {  20, 200,  60 },  2, 0b1,           102,  76,  80 },
    {  9,    20, {  20, 200,  60 },  2, 0b1,           102,  75,  75 },
    { 10,    21, { 200, 150,  50 },  2, 0b1,           103,  80,  80 },
    { 11,    16, { 200, 150,  50 },  2, 0b1,           103,  80,  80 },
    { 12,    20, { 200, 150,  50 },  2, 0b1,           103,   0,   0 },
    { 13,    14, { 200,  40,  20 },  2, kPieces13To15, 104,  81,  81 },
    { 14,    13, { 200,  40,  20 },  2, kPieces13To15, 104,  81,  81 },
    { 15,    18, { 200,  40,  20 },  2, kPieces13To15, 104,  81,  81 },
    { 16,    21, { 160,  40, 240 },  2, 0b1,           105,  81,  81 },
    { 17,    24, { 160,  40, 240 },  2, 0b1,           105,   0,   0 },
    { 18,    22, { 160,  40, 240 },  2, 0b1,           105,   0,   0 },
    { 19,    18, { 220, 220, 110 },  2, kPieces19To21, 106,   0,   0 },
    { 20,    18, { 220, 220, 110 },  2, kPieces19To21, 106,   0,   0 },
    { 21,     0, { 220, 220, 110 },  2, kPieces19To21, 106,   0,   0 },
};
// clang-format on
static_assert(std::size(kFloorRows) == kFloorCount);
// FindFloorRow indexes the table by floor - 1.
static_assert([] {
    for (int i = 0; i < kFloorCount; ++i) {
        if (kFloorRows[i].floor != i + 1)
            return false;
    }
    return true;
}());

/// The row of a floor 1 to 21; null for any other floor.
inline const FloorRow* FindFloorRow(int floor)
{
    return floor >= 1 && floor <= kFloorCount ? &kFloorRows[floor - 1] : nullptr;
}

struct WandererRow {
    int floor;
    int id;
    int enemyNumber;
    int variant;
    int homeX;
    int homeY;
    int range;
    int axisPreference;
};

// clang-format off
inline constexpr WandererRow kWandererRows[] = {
    // floor  id  enemy var  home       range axis
    {  2,     20, 8001,  1,  74, 54,     3,   1 },
    {  3,     30, 8002,  1,  64, 53,     3,   1 },
    {  4,     40, 8040,  1,  41, 45,     5,   1 },
    {  5,     50, 8040,  1,  38, 63,     7,   0 },
    {  5,     60, 8060,  1,  60, 67,     8,   1 },
    {  6,     61, 8061,  1,  55, 34,     5,   1 }, // placed by the story's state, not by its defeat mark
    {  7,     70, 8070,  1,  38, 32,     9,   1 },
    {  8,     80, 8090,  1,  35, 48,     6,   0 },
    { 10,    100, 8100,  1,  71, 49,    10,   1 },
    { 10,    101, 8101,  1,  32, 30,    10,   1 },
    { 15,    150, 8150,  1,  37, 23,    20,   1 },
    { 16,    160, 8160,  1,  73, 34,     1,   1 },
    { 17,    170, 8170,  1,  55, 95,    40,   1 },
};
// clang-format on
static_assert(std::ranges::is_sorted(kWandererRows, {}, &WandererRow::floor));

/// The wanderer of floor 6 whose placement follows event 619 and achievement cell 31.
inline constexpr int kStoryWandererId = 61;
