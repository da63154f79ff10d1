// The light pillar: a thin shaft of light that narrows to nothing while its height grows far past the screen's.
#pragma once

#include "spells/action/kernels.h"

#include <cstdint>

class CSystem;

/// ints { age, x, y (hundredths), y speed, width, height (thousandths of the picture's), strength, drift (hundredths
/// a frame) }.
namespace light_pillar {
enum : int { kAge, kX, kY, kSpeedY, kWidth, kHeight, kStrength, kDrift };

/// How the height grows each frame: by the newly narrowed width, or by itself x 100 / 94 (a little more than
/// doubling).
enum class Growth { ByWidth, Doubling };

/// The doubling height stops here, 10,000 times the picture's height: the shaft still spans the screen from any
/// centre the scripts use, and no product of it leaves an int.
inline constexpr std::int64_t kHeightCap = 10'000'000;

struct Style {
    int heightBase, heightRange; ///< height base + random(range), no draw when the range is 0
    int strengthBase, strengthRange;
    bool drifts; ///< fades by 10 and drifts by a random(320) step a frame
    Growth growth;
};

/// The plain pillar: 60 + random(80) wide, 100 + random(150) strong, growing by its narrowed width.
inline constexpr Style kColumn{ 10000, 0, 100, 150, false, Growth::ByWidth };

/// Starts a pillar at (x, y) in hundredths: draws width, height, strength and drift, in that order.
void Start(int* p, int x, int y, const Style& style);
/// Draws each additively at its strength (shaken, stretched before the turn; the blend stays set), then narrows,
/// grows, fades and drifts it; frees it once its width is below 0.
void Play(const Pool& pool, const CSystem& system, int picture, const Style& style);
} // namespace light_pillar
