// The small steps the action scripts are written in: record pools, polar points and orbits, decays, blended draws,
// full-screen boxes, capped 64-bit growth and the layers that recur from script to script. Each class keeps its own
// script and calls these in its own order; no kernel sets or resets a blend mode unless its name says it does
// (the Add* and Alpha* draws set theirs, the plain ones draw under whatever mode is current).
//
// Recurring layers and where they live:
//  - the spark rule (leap, then drift at the shrinking scale): swirl::kSparkRule (particles.h);
//  - rising motes (thousandths; the angle replaced by a tilt after the first frame): rising_mote below;
//  - the backdrop-over-box flash: BlendScreen (system/screen.h) / WhiteFlash.
#pragma once

#include "platform/dx.h"
#include "spells/action/pool.h"

#include <cstdint>

class CSystem;

struct ScreenPoint {
    int x, y;
};

/// centre + (cos, sin)(angle x radiansPerUnit) x radius, each coordinate's sum truncated once.
ScreenPoint Polar(int cx, int cy, int angle, double radiansPerUnit, double radius);
/// As Polar, the y term divided by yDivisor before the sum (a flattened ring seen from the side).
ScreenPoint PolarFlat(int cx, int cy, int angle, double radiansPerUnit, double radius, int yDivisor);
/// A point on an inner circle that rides an outer one: centre + outer polar + inner polar, one truncation.
ScreenPoint Orbit(
    int cx, int cy, int outerAngle, int outerRadius, int innerAngle, int innerRadius, double radiansPerUnit);

/// trunc(x + length x cos angle) and its sine counterpart, each sum truncated once; the angle in radians.
ScreenPoint Along(int x, int y, double angle, int length);
/// The heading of (dx, dy) in whole degrees, truncated: atan2 turned into degrees by x 180 / halfTurn (the scripts
/// round pi differently, 3.14 or 3.14159265).
int HeadingDegrees(int dy, int dx, double halfTurn);

/// value x times / per in 64 bits, truncated toward zero (a decay when times < per).
inline int Decay(int value, int times, int per)
{
    return int(std::int64_t{ value } * times / per);
}

/// A value that grows without bound in the script, held in 64 bits and stopped at cap (once the drawing spans or has
/// left the screen), so no product of it passes an int.
inline std::int64_t Grow(std::int64_t value, std::int64_t times, std::int64_t per, std::int64_t cap)
{
    const std::int64_t next = value * times / per;
    return next > cap ? cap : next;
}

/// Whether an added picture centred at (x, y), drawn scaled by at most scaleX across and scaleY down whatever its
/// turn, may change the screen: not when every pixel it could reach is full white (all four bytes 255), which a
/// saturating add leaves as it is. Some actions grow their layers past the screen and turn it white within a few
/// draws of a frame; the layers added after those would sample the whole screen for nothing.
bool AddMayShow(int x, int y, double scaleX, double scaleY, int picture);

/// Sets a blend mode for the draws that follow.
void Blend(int mode, int strength);
/// The picture centred at (x, y) through the system's shaken rotated draw, under the current mode.
void Draw(const CSystem& system, int x, int y, double scale, double angle, int picture);
/// As Draw, additive at strength; left out where it cannot show (AddMayShow).
void AddDraw(const CSystem& system, int x, int y, double scale, double angle, int picture, int strength);
/// As Draw, alpha-blended at strength.
void AlphaDraw(const CSystem& system, int x, int y, double scale, double angle, int picture, int strength);
/// Separate x and y scales through the system's unshaken stretched draw (stretched after the turn), current mode.
void DrawXY(const CSystem& system, int x, int y, double scaleX, double scaleY, double angle, int picture);
/// Separate scales through the system's shaken scaled draw (stretched before the turn), current mode.
void DrawXYShaken(const CSystem& system, int x, int y, double scaleX, double scaleY, double angle, int picture);
/// The kit's own rotated draw (never shaken), current mode.
void KitDraw(int x, int y, double scale, double angle, int picture);

/// The one picture draw that `draw` makes, made `times` over in one place with one blend as a loop of it would make
/// it: the picture is sampled once and blended `times` times. One draw only: of two, each would be blended `times`
/// times before the other, where a loop takes them in turn.
template <class Draws> void Repeated(int times, Draws&& draw)
{
    const platform::RepeatedDraws repeat(times);
    draw();
}

/// Rising motes: position in thousandths of a pixel, heading and angle in tenths of a degree; the angle jumps to a
/// tilt drawn at the spawn after the first frame: ints { age, x, y, heading, speed, scale (thousandths), angle,
/// tilt, strength }.
namespace rising_mote {
enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kAngle, kTilt, kStrength };

struct Style {
    int slowDown; ///< speed x 100 / slowDown each frame
    bool degrees = false; ///< angle and tilt in whole degrees rather than tenths (the heading stays in tenths)
    bool alpha = false; ///< alpha-blended rather than additive
    double scaleDivisor = 1000.0; ///< the picture is drawn at scale / scaleDivisor
};
/// Speed and scale at birth, each base + random(range).
struct Birth {
    int speedBase = 2400, speedRange = 2400;
    int scaleBase = 1000, scaleRange = 1500;
};
/// Draws heading, speed, scale, angle, tilt and strength in that order, at (x, y) in thousandths.
void Start(int* p, int x, int y, const Birth& birth = {});
/// At its strength, the picture at scale / scaleDivisor and its angle; then moves, slows, shrinks, tilts, fades.
void Play(const Pool& pool, const CSystem& system, int picture, const Style& style);
} // namespace rising_mote

/// Floating glints that rise straight up while they turn and fade: ints { age, x, y, speed x, speed y, scale
/// (hundredths), scale step, angle (degrees), spin, strength, fade }, positions in hundredths of a pixel.
namespace glint {
enum : int { kAge, kX, kY, kSpeedX, kSpeedY, kScale, kScaleStep, kAngle, kSpin, kStrength, kFade };
/// At (x, y) in hundredths: draws the rise (riseBase + random(400), upwards), scale, angle, spin, strength and fade
/// in that order.
void Start(int* p, int x, int y, int riseBase);
/// Moves, grows, turns and fades one frame.
void Step(int* p);
} // namespace glint
