// Where every flight of stairs leads: the destination floor, cell and facing of each stairs code.
#pragma once

#include "dungeon/dungeon.h"

#include <algorithm>

/// The stairs' `Step` while they ask whether to take them.
inline constexpr int kStairsQuestion = 0;

// One flight of stairs, taken in one direction. CStairs::ChangeFloor looks the row up by the
// event's Param and copies floor, x and y into the dungeon's Floor, PosX and PosY. The way back is
// a separate row in the other table with its own landing cell, so moving a staircase means
// checking both.
struct StairsRow {
    // The key of the lookup. In both tables the hundreds give the floor being left: 1405 leaves
    // floor 14.
    int code;
    int floor;
    // The cell where the party lands, on the destination floor and not on the one it leaves.
    int x;
    int y;
    int facing; ///< 0 keeps the facing the party had
};

namespace stairs_facing {
// Short names for the facing column. ChangeFloor reads 0 as "keep", so a direction has to be
// non-zero to take effect.
inline constexpr int U = CDungeon::kUp;
inline constexpr int R = CDungeon::kRight;
inline constexpr int D = CDungeon::kDown;
inline constexpr int L = CDungeon::kLeft;
// Leaves the party's facing alone; of the two tables, just the up row for code 1415 uses it.
inline constexpr int K = 0;
} // namespace stairs_facing

// clang-format off
namespace stairs_rows {
using namespace stairs_facing;
// Rows for stairs going up, where the destination is code / 100 + 1: code 302 gives 3 + 1, so
// floor 4 at cell 60, 72, facing up. Reaching floor 4 or 7 through this table also makes
// ChangeFloor look at the flags to arm. A new row goes in at its place by code, not at the end.
inline constexpr StairsRow kUpStairs[] = {
    // code  floor   x    y  facing
    {   100,   2,   84,   60, L },
    {   101,   2,   40,   87, R },
    {   102,   2,   74,   51, D },
    {   203,   3,   38,   37, D },
    {   204,   3,   55,   56, L },
    {   302,   4,   60,   72, U },
    {   303,   4,   48,   73, L },
    {   304,   4,   72,   73, R },
    {   403,   5,   38,   38, D },
    {   404,   5,   56,   57, D },
    {   405,   5,   64,   57, D },
    {   503,   6,   57,   78, L },
    {   504,   6,   52,   56, D },
    {   505,   6,   57,   55, L },
    {   506,   6,   75,   32, U },
    {   604,   7,   45,   40, D },
    {   701,   8,   28,   27, U },
    {   702,   8,   63,   20, U },
    {   802,   9,   47,   63, U },
    {   803,   9,   70,   69, D },
    {   804,   9,   48,   68, R },
    {   811,   9,   79,   27, R },
    {   903,  10,   50,   32, D },
    {   911,  10,  115,  116, L },
    {  1001,  11,   22,   78, U },
    {  1011,  11,   93,   24, D },
    {  1012,  11,   93,   91, D },
    {  1101,  12,   50,   26, D },
    {  1111,  12,   59,   77, L },
    {  1201,  13,   50,   73, U },
    {  1211,  13,   43,   84, D },
    {  1301,  14,   52,   31, U },
    {  1302,  14,   48,   31, U },
    {  1303,  14,   59,   66, U },
    {  1304,  14,   51,   22, U },
    {  1305,  14,   48,   27, U },
    {  1312,  14,   98,   57, D },
    {  1313,  14,   96,  106, U },
    {  1405,  15,   77,   77, U },
    {  1406,  15,   22,   68, U },
    {  1407,  15,   23,   30, U },
    {  1408,  15,   39,   25, U },
    {  1413,  15,   98,   69, D },
    {  1414,  15,   83,   95, L },
    {  1415,  15,   70,   95, K },
    {  1504,  16,   78,   32, D },
    {  1505,  16,   32,   32, R },
    {  1513,  16,   80,  103, U },
    {  1602,  17,   56,   57, D },
    {  1701,  18,   30,   79, U },
    {  1801,  19,   49,   33, U },
    {  1901,  20,   32,   79, U },
    {  1902,  20,   87,   79, U },
    {  1903,  20,   60,   79, D },
    {  2003,  21,   60,   83, U },
};
// Rows for stairs going down, where the destination is code / 100 - 1: code 912 gives 9 - 1, so
// floor 8. No code appears in both tables, so a staircase built with the wrong direction finds no
// row and leaves the party on its floor.
inline constexpr StairsRow kDownStairs[] = {
    // code  floor   x    y  facing
    {   200,   1,   71,   65, R },
    {   201,   1,   55,   56, D },
    {   202,   1,   45,   86, R },
    {   300,   2,   40,   47, D },
    {   301,   2,   55,   60, R },
    {   400,   3,   64,   62, U },
    {   401,   3,   50,   71, R },
    {   402,   3,   78,   71, L },
    {   500,   4,   37,   37, R },
    {   501,   4,   56,   51, D },
    {   502,   4,   64,   51, D },
    {   600,   5,   60,   81, D },
    {   601,   5,   56,   69, D },
    {   602,   5,   64,   69, D },
    {   603,   5,   82,   38, D },
    {   700,   6,   52,   73, D },
    {   800,   7,   30,   25, L },
    {   801,   7,   58,   20, U },
    {   900,   8,   47,   50, D },
    {   901,   8,   68,   77, L },
    {   902,   8,   47,   77, R },
    {   912,   8,   78,   21, D },
    {  1000,   9,   47,   43, U },
    {  1013,   9,  111,  111, L },
    {  1100,  10,   22,   78, U },
    {  1112,  10,   99,   15, D },
    {  1113,  10,   94,   92, D },
    {  1200,  11,   50,   34, U },
    {  1210,  11,   68,   84, D },
    {  1300,  12,   50,   80, U },
    {  1311,  12,   41,   77, R },
    {  1400,  13,   51,   30, U },
    {  1401,  13,   49,   30, U },
    {  1402,  13,   59,   66, U },
    {  1403,  13,   52,   21, U },
    {  1404,  13,   48,   27, U },
    {  1411,  13,   98,   57, D },
    {  1412,  13,   96,  108, D },
    {  1500,  14,   78,   77, U },
    {  1501,  14,   22,   68, R },
    {  1502,  14,   22,   30, D },
    {  1503,  14,   40,   25, R },
    {  1511,  14,   98,   67, U },
    {  1512,  14,   84,   95, L },
    {  1514,  14,   57,   97, D },
    {  1600,  15,   76,   23, D },
    {  1601,  15,   22,   23, R },
    {  1611,  15,   79,   95, R },
    {  1700,  16,   55,   55, D },
    {  1800,  17,   32,   82, U },
    {  1900,  18,   55,   35, U },
    {  2000,  19,   22,   78, U },
    {  2001,  19,   77,   78, U },
    {  2002,  19,   50,   84, U },
    {  2100,  20,   60,  113, U },
};
} // namespace stairs_rows
// clang-format on

using stairs_rows::kDownStairs;
using stairs_rows::kUpStairs;
// FindStairs searches by halves, and on an unsorted table it could miss a row that exists; this
// turns such a slip into a build error. Equal neighbours still pass, and the search would then
// return the first of them, so codes must also be kept unique by hand.
static_assert(std::ranges::is_sorted(kUpStairs, {}, &StairsRow::code));
// The same guard for the way down, as FindStairs serves both tables.
static_assert(std::ranges::is_sorted(kDownStairs, {}, &StairsRow::code));
