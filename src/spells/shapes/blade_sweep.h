// The blade sweep: unseen heads that curve across the screen, each leaving two copies of the blade a frame that
// stay where they were dropped and fade.
#pragma once

#include "spells/action/kernels.h"

class CSystem;

/// Heads in records 0-99: ints { age, x, y (hundredths), heading (tenths of a degree), speed (hundredths a
/// half-step), angle (tenths), scale (hundredths), turn (tenths a half-step), strength of its trail }. Trails in
/// records 100-999 carry a copy of ints 1 to 6 of their head and the strength as int 7.
namespace blade_sweep {
enum : int { kAge, kX, kY, kHeading, kSpeed, kAngle, kScale, kTurn, kStrength };
/// A trail keeps its strength where its head keeps the turn.
inline constexpr int kTrailStrength = 7;

inline Pool Heads(int* work)
{
    return Pool(work, 0, 99);
}

/// A blade born at frame f 500 pixels from (cx, cy) in hundredths on the side opposite its heading, heading back
/// across that point 24 degrees off: draws the heading, then the speed, which grows with f and sets its scale and
/// turn.
void StartSweeping(int* p, int cx, int cy, int frame);
/// The great blade, starting about 80 pixels left of the target and 520 above it and heading straight down.
void StartGreat(int* p, int tx, int ty);

/// Moves every head two half-steps, dropping a trail after each, and frees it once it is outside -100 to 999 by
/// -100 to 799 pixels; then draws every trail, the blade under the alpha blend and its glow additively at half the
/// strength (glowDraws times), and fades it by 100 / 108 and 2, freeing it below 10.
void Play(int* work, const CSystem& system, const int* pictures, int glowDraws);
} // namespace blade_sweep
