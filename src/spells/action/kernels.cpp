/*
 * Holds the shared arithmetic and drawing of the action animations. The geometry functions turn
 * angles and radii into whole screen points through Float24, cutting the fraction only at the end.
 * The drawing functions share the library's current blend mode, which stays set until the next
 * change, so Draw depends on an earlier Blend. The rising_mote and glint functions keep each
 * particle as a run of ints: Start fills it, and Play or Step moves it on by one frame.
 */
#include "spells/action/kernels.h"

#include "platform/dx.h"
#include "spells/action/spell_animation.h"
#include "system/float24.h"
#include "system/screen.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The caller's radiansPerUnit decides the unit of the angle, so the same functions serve degrees
// and tenths of a degree.
double Radians(int angle, double radiansPerUnit)
{
    return (Float24(angle) * radiansPerUnit).Value();
}

} // namespace

// The centre is added before the fraction is cut, and the order shows in the pixel: centre 100
// with an offset of -0.5 gives 99, where cutting the offset first would give 100.
ScreenPoint Polar(int cx, int cy, int angle, double radiansPerUnit, double radius)
{
    const double a = Radians(angle, radiansPerUnit);
    return { int((Float24(std::cos(a)) * radius + cx).Trunc()), int((Float24(std::sin(a)) * radius + cy).Trunc()) };
}

// Flattens the circle to an ellipse by dividing the vertical offset alone: radius 90 with yDivisor
// 3 reaches 90 sideways and 30 up or down. yDivisor must not be 0.
ScreenPoint PolarFlat(int cx, int cy, int angle, double radiansPerUnit, double radius, int yDivisor)
{
    const double a = Radians(angle, radiansPerUnit);
    return { int((Float24(std::cos(a)) * radius + cx).Trunc()),
        int((Float24(std::sin(a)) * radius / yDivisor + cy).Trunc()) };
}

// Both circles are summed before the single cut to whole pixels. Adding two Polar results would
// cut twice and could land a pixel away.
ScreenPoint Orbit(
    int cx, int cy, int outerAngle, int outerRadius, int innerAngle, int innerRadius, double radiansPerUnit)
{
    const double o = Radians(outerAngle, radiansPerUnit), i = Radians(innerAngle, radiansPerUnit);
    const Float24 x = Float24(std::cos(o)) * outerRadius + Float24(std::cos(i)) * innerRadius + cx;
    const Float24 y = Float24(std::sin(o)) * outerRadius + Float24(std::sin(i)) * innerRadius + cy;
    return { int(x.Trunc()), int(y.Trunc()) };
}

// The angle is in radians already, so it does not pass through Radians as in Polar.
ScreenPoint Along(int x, int y, double angle, int length)
{
    return { int((Float24(std::cos(angle)) * length + x).Trunc()),
        int((Float24(std::sin(angle)) * length + y).Trunc()) };
}

// halfTurn is the caller's own value of pi, and a different one can move the result across a whole
// degree. With dy 1 and dx 2 the angle is 26.56 degrees, returned as 26.
int HeadingDegrees(int dy, int dx, double halfTurn)
{
    return int((Float24(std::atan2(dy, dx)) * 180 / halfTurn).Trunc());
}

// Returns false only when every pixel the picture could touch is already full white, where an add
// changes nothing. Any doubt returns true, which costs a draw but cannot lose one.
bool AddMayShow(int x, int y, double scaleX, double scaleY, int picture)
{
    // With drawing off nothing is drawn, and the screen may not be read. With draws waiting for the threads that
    // share the frame it is not read either: the add is drawn, and leaves the white it would have been left out for
    // as it is.
    if (!platform::HeadlessDrawing() || platform::DrawsWaiting())
        return true;
    int w = 0, h = 0;
    dx_get_image_size(picture, &w, &h);
    // The corners are worked out in single precision and the filter reaches a pixel past them: a margin of a
    // thousandth and a few pixels holds them.
    const double radius = std::hypot(w, h) / 2;
    // Half the diagonal covers the picture at any rotation, and fabs covers a mirrored scale. A 60
    // x 80 picture has radius 50, so at scale 2 the reach is 100 x 1.001 + 3 = 103.1.
    const auto reach = [&](double scale) { return std::fabs(scale) * radius * 1.001 + 3; };
    const double left = std::max(0.0, x - reach(scaleX)), right = std::min(kScreenWidth - 1.0, x + reach(scaleX));
    const double top = std::max(0.0, y - reach(scaleY)), bottom = std::min(kScreenHeight - 1.0, y + reach(scaleY));
    // A box wholly off the screen ends here, so the pixel indexes below stay inside the buffer.
    if (left > right || top > bottom)
        return true;
    const uint32_t* pixels = platform::BackBufferPixels();
    const int first = int(left), last = int(right), up = int(top), down = int(bottom);
    // Over a screen white only in part, the box's corners or middle mostly tell at once.
    for (const auto& [column, row] : { std::pair{ first, up }, std::pair{ last, up }, std::pair{ first, down },
             std::pair{ last, down }, std::pair{ (first + last) / 2, (up + down) / 2 } }) {
        if (pixels[size_t(row) * kScreenWidth + size_t(column)] != 0xFFFFFFFFu)
            return true;
    }
    for (int row = up; row <= down; ++row) {
        const uint32_t* from = pixels + size_t(row) * kScreenWidth;
        // The AND of a row keeps all its bits only if every pixel in it is full white, so one
        // comparison settles the row.
        uint32_t all = 0xFFFFFFFFu;
        for (int column = first; column <= last; ++column)
            all &= from[column];
        if (all != 0xFFFFFFFFu)
            return true;
    }
    return false;
}

void Blend(int mode, int strength)
{
    dx_set_blend_mode(mode, strength);
}

void Draw(const CSystem& system, int x, int y, double scale, double angle, int picture)
{
    system.DrawRotated(x, y, scale, angle, picture, 1, 0, 1);
}

// The blend mode is set even when the picture is left out, so a later Draw that relies on it finds
// the same state either way.
void AddDraw(const CSystem& system, int x, int y, double scale, double angle, int picture, int strength)
{
    dx_set_blend_mode(DX_BLEND_ADD, strength);
    // The test takes the position with the shake added, while DrawRotated is given the plain one.
    if (AddMayShow(x + system.ShakeX, y + system.ShakeY, scale, scale, picture))
        system.DrawRotated(x, y, scale, angle, picture, 1, 0, 1);
}

void AlphaDraw(const CSystem& system, int x, int y, double scale, double angle, int picture, int strength)
{
    dx_set_blend_mode(DX_BLEND_ALPHA, strength);
    system.DrawRotated(x, y, scale, angle, picture, 1, 0, 1);
}

void DrawXY(const CSystem& system, int x, int y, double scaleX, double scaleY, double angle, int picture)
{
    system.DrawScaledRotatedF(x, y, scaleX, scaleY, angle, picture, 0);
}

void DrawXYShaken(const CSystem& system, int x, int y, double scaleX, double scaleY, double angle, int picture)
{
    system.DrawScaledRotated(x, y, scaleX, scaleY, angle, picture, 1);
}

// Goes straight to the library without a CSystem, so no ShakeX or ShakeY is added to the position.
void KitDraw(int x, int y, double scale, double angle, int picture)
{
    dx_draw_image_rotated(x, y, scale, angle, picture, 1);
}

namespace rising_mote {

// Positions are in thousandths of a pixel, as Play divides them by 1000. The heading is in tenths
// of a degree, 240 to 300 degrees, which is upward on a screen whose y grows downward. Reordering
// the random draws would change what each field gets from the same stream.
void Start(int* p, int x, int y, const Birth& birth)
{
    p[kX] = x;
    p[kY] = y;
    p[kHeading] = 2400 + dx_get_rand(600);
    p[kSpeed] = birth.speedBase + dx_get_rand(birth.speedRange);
    p[kScale] = birth.scaleBase + dx_get_rand(birth.scaleRange);
    p[kAngle] = dx_get_rand(3599);
    p[kTilt] = dx_get_rand(400) - 200;
    // At 5 less a frame, a start of 255 to 455 takes 51 to 91 frames to reach 0.
    p[kStrength] = 255 + dx_get_rand(200);
}

void Play(const Pool& pool, const CSystem& system, int picture, const Style& style)
{
    pool.ForEachLive([&](int* p) {
        // Drawing comes before the changes below, so the first frame shows the values Start gave.
        Blend(style.alpha ? DX_BLEND_ALPHA : DX_BLEND_ADD, p[kStrength]);
        Draw(system, p[kX] / 1000, p[kY] / 1000, p[kScale] / style.scaleDivisor,
            p[kAngle] * (style.degrees ? kRadiansPerDegree : kRadiansPerTenth), picture);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
        // A slowDown above 100 slows the mote. The line below shrinks the scale in whole numbers
        // in the same way: 1000 becomes 909, then 826.
        p[kSpeed] = p[kSpeed] * 100 / style.slowDown;
        p[kScale] = p[kScale] * 100 / 110;
        p[kAngle] = p[kTilt];
        p[kStrength] -= 5;
    });
}

} // namespace rising_mote

namespace glint {

// The sideways speed and scale step start at 0, so Step leaves x and scale as they are unless the
// caller sets these fields after Start. A negative vertical speed rises.
void Start(int* p, int x, int y, int riseBase)
{
    p[kX] = x;
    p[kY] = y;
    p[kSpeedX] = 0;
    p[kSpeedY] = -riseBase - dx_get_rand(400);
    p[kScale] = dx_get_rand(45) + 15;
    p[kScaleStep] = 0;
    p[kAngle] = dx_get_rand(359);
    p[kSpin] = dx_get_rand(4) + 2;
    p[kStrength] = dx_get_rand(128) + 128;
    // Strength 256 fading by 6 reaches 0 or less after 43 steps, and strength 128 fading by 9
    // after 15.
    p[kFade] = -6 - dx_get_rand(3);
}

// Moves the values on without drawing or limiting them, so the strength can pass below 0.
void Step(int* p)
{
    ++p[kAge];
    p[kX] += p[kSpeedX];
    p[kY] += p[kSpeedY];
    p[kScale] += p[kScaleStep];
    p[kAngle] += p[kSpin];
    p[kStrength] += p[kFade];
}

} // namespace glint
