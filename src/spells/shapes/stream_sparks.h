// The spark of the enemy skills' streams and shock rings (20072, 20073, 20075, 20084, 20092, 20093, 20095, 20103,
// 20110): it flies along a heading in tenths of a degree that turns by its own turn, slowing and shrinking.
#pragma once

#include "spells/action/kernels.h"

class CSystem;

/// Position in hundredths, heading and turn in tenths of a degree, scale in thousandths, and a drawing angle in
/// degrees for the streams that turn their sparks.
namespace stream {
enum : int { kAge, kX, kY, kSpeed, kHeading, kTurn, kScale, kStrength, kAngle };

struct Style {
    int scaleRange, scaleBase;
    int speedRange = 800, speedBase = 400;
    int turnRange = 64; ///< turn = turnRange / 2 - random(turnRange)
};
/// Speed, heading, turn, scale and strength, in that order of draws, after the position.
void Start(int* p, int x, int y, const Style& style);

/// How a spark slows and whether it dies.
struct Rule {
    /// A leap: from its second frame the spark moves by its own shrinking scale, in hundredths, instead of a speed
    /// that falls by 100 / 110.
    bool speedFromScale = false;
    bool freedWhenDark = true; ///< freed once its strength falls below 0
};
/// Ages it, moves it, slows, turns, shrinks and fades it.
void Step(int* p, const Rule& rule = {});
/// Draws each spark additively at its strength and scale / scaleDivisor (turned by its angle when asked), then
/// steps it.
void Play(const Pool& pool, const CSystem& system, int picture, bool turned, const Rule& rule = {},
    double scaleDivisor = 1000.0);
} // namespace stream
