// What several enemy-skill scripts of 20000 to 20062 and 20131 to 20134 share beyond the kernels: the impact at
// frame 20 of the drop, the arrows and the stings, the drifting puffs of the mists and the rain, and the swirl
// motes and rays of the late storms.
#pragma once

#include "spells/action/kernels.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"

class CSystem;

/// The swirl motes of the late storms.
inline constexpr swirl::Style kSwirlMotes{ 400, 800, false, false, false };

/// The flat impact ring, widening from 3.2 at frame 20 and fading from full strength, drawn twice.
void ImpactRing(const CSystem& system, int tx, int ty, int frame, int picture);
/// At frame 20, 40 slivers of the style at the target; every frame, each drawn and stepped (fading by 14).
void ImpactRays(
    const Pool& rays, const CSystem& system, int tx, int ty, int frame, int picture, const splinter::Style& style);
/// The white flash of frames 20 to 29 (80 down to 8) and the shake of frames 20 to 39 ((45 - frame) / 2), else 0.
void ImpactFlash(CSystem& system, int frame);
/// Frames 7 to 16: a needle (drawn twice) sinking 10 pixels a frame from 300 above the target and a streak
/// sinking 35 a frame from 420 above it, both a quarter turn.
void FallingNeedle(const CSystem& system, int tx, int ty, int frame, double needleScale, int needle, int streak);

/// Debris thrown from the target at frame 20 into every slot of a range, whatever the slots held: ints { age, x, y
/// (hundredths), x speed, y speed, scale (hundredths), strength }.
namespace debris {
enum : int { kAge, kX, kY, kSpeedX, kSpeedY, kScale, kStrength };

struct Style {
    int speedXRange, speedXOffset; ///< x speed random(range) - offset
    int speedYRange, speedYOffset;
    int scaleRange, scaleBase;
    int strengthRange, strengthBase;
    int lift; ///< taken off the y speed each frame
    int fade;
};
/// At frame 20 fills the range; every frame draws each piece additively upright, then moves, lifts and fades it.
void Play(const Pool& range, const CSystem& system, int tx, int ty, int frame, int picture, const Style& style);
} // namespace debris

/// A puff drifts along a heading in degrees, slowing by 95 / 100, brightens by its step to 90 and then fades by
/// half its step: ints { age, x, y (hundredths), speed, heading, size, strength, step, phase, angle (degrees) }.
namespace puff {
enum : int { kAge, kX, kY, kSpeed, kHeading, kSize, kStrength, kStep, kPhase, kAngle };

/// Anywhere from 50 to 800 pixels across, within 100 pixels of height y: draws position, speed, heading, size
/// (base + random(range)), step and angle, in that order.
void Start(int* p, int y, int sizeBase, int sizeRange);
/// Moves, slows, brightens or fades it.
void Step(int* p);
} // namespace puff

/// The swirl motes of the late storms start in swirl's layout (particles.h) and step by its rule, with a turn and a
/// size of their emitter's own.
namespace storm_mote {
/// Draws speed random(800) + 400, heading, turn (turnBase - random(turnRange)), size (sizeBase +
/// random(sizeRange)) and strength random(120) + 200, in that order.
void Start(int* p, int x, int y, int turnBase, int turnRange, int sizeBase, int sizeRange);
} // namespace storm_mote

/// A swirl at the screen's centre in whole pixels, drawn by the kit's own rotated draw (the shake never moves it):
/// on every even frame up to lastFrame one picture is born at scale 0.01 and grows by 0.30 to 0.50 a frame while it
/// turns and brightens: ints { age, x, y, scale (hundredths), growth, angle (degrees), spin, strength, picture }.
namespace centre_swirl {
struct Style {
    int lastFrame;
    int strengthRange; ///< the start strength random(range)
    int brighten; ///< strength gained each frame
    int firstPicture; ///< the picture slot is firstPicture + random(1)
};
void Play(const Pool& pool, const int* pictures, int frame, const Style& style);
} // namespace centre_swirl
