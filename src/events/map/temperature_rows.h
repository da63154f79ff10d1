// The temperature puzzle of floors 13 and 14: the warp circles' pairs and windows, the crystal's lines and the
// notices.
#pragma once

#include "events/core/event_script.h"

/// A pair of circles: each sends the leader to the other's cell while the floor's temperature (tenths of a degree)
/// lies inside the window, bounds included.
struct CirclePair {
    int firstId;
    int firstX;
    int firstY;
    int secondX;
    int secondY;
    int low;
    int high;
};

// clang-format off
inline constexpr CirclePair kCirclePairs[] = {
    // ids       first      second     window
    { 1301, 22, 39, 22, 41, 870, 900 },
    { 1303, 27, 31, 27, 33, 672, 698 },
    { 1305, 33, 24, 33, 26, 470, 508 },
    { 1307, 39, 34, 39, 36, 812, 850 },
    { 1309, 28, 45, 28, 47, 570, 599 },
    { 1311, 39, 55, 39, 57, 770, 820 },
    { 1313, 32, 67, 32, 69, 400, 450 },
    { 1315, 45, 67, 45, 69, 618, 622 },
    { 1317, 55, 67, 55, 69, 618, 622 },
    { 1319, 66, 65, 66, 67, 700, 750 },
    { 1321, 61, 55, 61, 57, 470, 488 },
    { 1323, 71, 51, 71, 53, 506, 532 },
    { 1325, 48, 42, 48, 40, 660, 680 },
    { 1327, 45, 35, 43, 35, 640, 652 },
    { 1329, 54, 38, 52, 38, 680, 740 },
    { 1331, 57, 35, 55, 35, 598, 602 },
    { 1333, 66, 30, 64, 30, 732, 780 },
    { 1335, 50, 69, 50, 67, 700, 800 },
    { 1401, 32, 38, 32, 40, 380, 420 },
    { 1403, 33, 54, 35, 54, 450, 488 },
    { 1405, 46, 48, 46, 50, 556, 590 },
    { 1407, 50, 63, 50, 65, 300, 350 },
    { 1409, 55, 68, 55, 70, 532, 580 },
};

/// The crystal: the pair find what rules the floor's flames.
inline constexpr TalkLine kCrystalLines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "この水晶……微かに脈打ってる。@階層全体の魔力が、ここに集まっているのか。" },
    {  20,  2, 11,  2, "見て、水晶の光に合わせて@壁の炎が強くなったり弱くなったりしてる！" },
    {  30,  2, -1,  0, "この階の熱は、魔力で操られてるんだよ。@どこかに、温度を変える仕掛けがあるはず。" },
    {  40,  1, -1,  0, "なら、その仕掛けを探してみよう。@温度次第で、開く道もあるかもしれない。" },
};
// clang-format on

inline constexpr const char* kCircleWindowFormat
    = "この魔法陣は、フロアの温度が%d.%d度～%d.%d度の時にしか動作しないようだ。";
inline constexpr const char* kTemperatureResetText = "階層の温度が初期化された。";

/// The switch flags of both floors, which the reset turns off.
inline constexpr int kTemperatureSwitchFlags[]
    = { 1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1328, 1329, 1425, 1426, 1427, 1428 };
