/*
 * Layers a burst around (400, 360) from parts computed from the frame number and parts kept in
 * pools. The main function must be called once per frame in order: it steps the caller's size and
 * step values, and its helpers spawn, draw and advance their own ranges of the shared work array.
 * Sparks, flecks and pillars take their places from one flattened ellipse whose radius widens with
 * the frame. The layers stop after frame 119, while the flash and the shake are handled on later
 * frames too.
 */
#include "spells/shapes/collapsing_core.h"

#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/spell_animation.h"
#include "spells/shapes/light_pillars.h"
#include "spells/shapes/script_kit.h"
#include "system/float24.h"
#include "system/system.h"

#include <cmath>

namespace {

// clang-format off
//                                                      height     strength  drifts growth
constexpr light_pillar::Style kRisingPillars{            120, 360, 100, 150, false, light_pillar::Growth::Doubling };
// clang-format on

/// A point on the flat ellipse around (400, 360) in hundredths: the bearing is drawn first, then the radius.
template <class Radius> ScreenPoint OnEllipse(Radius&& radius)
{
    // The radius comes from a callback so that its random draw happens after this one; swapping
    // the two would change the sequence of random numbers.
    const double a = Deg(dx_get_rand(359));
    const int d = radius();
    // The vertical reach is a third of the horizontal: radius 30000 gives (700, 360) at 0 degrees
    // and (400, 460) at 90 degrees.
    return { int((Float24(std::cos(a)) * d + 40000).Trunc()), int((Float24(std::sin(a)) * d / 3 + 36000).Trunc()) };
}

/// Sparks born on the ellipse over the first 15 frames, never moving: { age, x, y, scale, strength, fade }.
void EllipseSparks(const CSystem& system, int* work, int picture, int frame)
{
    enum : int { kAge, kX, kY, kScale, kStrength, kFade };
    const Pool sparks(work, 0, 199);
    if (frame <= 14) {
        // Ten a frame over frames 0 to 14 makes 150 sparks, which fit the 200 records without any
        // being freed.
        sparks.Spawn(10, [&](int* p) {
            // The radius is 80 to 120 percent of 50 pixels a frame: 40 to 60 pixels on frame 1,
            // 560 to 840 on frame 14.
            const ScreenPoint at = OnEllipse([&] { return (dx_get_rand(40) + 80) * (frame * 5000) / 100; });
            p[kX] = at.x;
            p[kY] = at.y;
            p[kScale] = dx_get_rand(25) + 5;
            p[kStrength] = 200 - dx_get_rand(150);
            p[kFade] = -15;
        });
    }
    sparks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        Repeated(
            3, [&] { DrawXY(system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kScale] / 300.0, 0, picture); });
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        p[kStrength] += p[kFade];
    });
}

/// Flecks rising from a widening ellipse, faster the later they are born, stretching as they thin: { age, x, y,
/// rise, width, height, strength }.
void RisingFlecks(const CSystem& system, int* work, int picture, int frame)
{
    enum : int { kAge, kX, kY, kRise, kWidth, kHeight, kStrength };
    const Pool flecks(work, 200, 999);
    if (frame >= 28) {
        // Two flecks a frame from frame 28, three from frame 58, four from 88 and five from 118.
        flecks.Spawn((frame - 28) / 30 + 2, [&](int* p) {
            const ScreenPoint at = OnEllipse([&] { return (dx_get_rand(40) + 80) * ((frame - 28) * 250) / 100; });
            p[kX] = at.x;
            p[kY] = at.y - 3000;
            // Negative is upward. On frame 28 this gives -150 to -450, which the next line scales
            // by 60 to 140 percent, so the rise is 0.9 to 6.3 pixels a frame.
            const int v = -5 * frame - 10 - dx_get_rand(10 * frame + 20);
            p[kRise] = (dx_get_rand(80) + 60) * v / 100;
            p[kWidth] = dx_get_rand(50) + 20;
            p[kHeight] = dx_get_rand(360) + 120;
            p[kStrength] = dx_get_rand(150) + 100;
        });
    }
    flecks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(system, p[kX] / 100, p[kY] / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, 0, picture);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        p[kY] += p[kRise];
        // Width sets the lifetime: a fleck born at 20 is drawn 11 times, one born at 70 is drawn
        // 36 times.
        p[kWidth] -= 2;
        p[kHeight] = p[kHeight] * 100 / 94;
        if (p[kWidth] < 0)
            p[kAge] = 0;
    });
}

} // namespace

void PlayCollapsingCore(CSystem& system, int* work, const int* pictures, int frame, int& size, int& step)
{
    // The caller keeps both values between frames. Frame 0 draws the core at strength 0, so what
    // they hold before this reset does not show.
    if (frame == 1) {
        size = 1000;
        step = 30;
    }
    if (frame <= 119) {
        tumble::Play(work, system, pictures[5], CSystem::Min(frame / 7, 24));
        // The decrement truncates back to 30, so the core shrinks through 0 at frame 34 and grows back turned.
        Blend(DX_BLEND_ADD, 15 * frame);
        DrawXY(system, 400, 360, size / 1000.0, size / 3000.0, frame * kDegree * 6, pictures[0]);
        Blend(DX_BLEND_NONE, 255);
        step = step * 100 / 97;
        size -= step;
        if (frame >= 26) {
            Blend(DX_BLEND_ADD, 20 * (frame - 26));
            Repeated(2, [&] { DrawXYShaken(system, 400, 200, (frame - 26) * 0.003, 1.2, 0, pictures[1]); });
            Blend(DX_BLEND_NONE, 255);
        }
        if (frame <= 19) {
            Blend(DX_BLEND_ADD, 300 - 10 * frame);
            DrawXY(system, 400, 360, frame + 1, (frame + 1) / 3.0, 0, pictures[2]);
            Blend(DX_BLEND_NONE, 255);
        }
        EllipseSparks(system, work, pictures[3], frame);
        RisingFlecks(system, work, pictures[4], frame);
        const Pool pillars(work, 1000, 1499);
        // Pillars are born on even frames: one at a time from frame 28, two from 68 and three from
        // 108.
        if (frame >= 28 && frame % 2 == 0) {
            pillars.Spawn((frame - 28) / 40 + 1, [&](int* p) {
                // Only x is taken from the ellipse; the pillars all start at y 900.
                const int x = OnEllipse([&] { return (dx_get_rand(40) + 80) * ((frame - 28) * 500) / 100; }).x;
                light_pillar::Start(p, x, 90000, kRisingPillars);
            });
        }
        light_pillar::Play(pillars, system, pictures[4], kRisingPillars);
    }
    // The argument climbs to 190 on frame 119, drops to 100 on frame 120, when the layers are
    // gone, and reaches 0 on frame 130.
    if (frame >= 100)
        WhiteFlash(frame <= 119 ? 10 * (frame - 100) : 100 - 10 * (frame - 120));
    // Assigned on every call, so a call after frame 119 is what sets the shake back to 0. It rises
    // from 0 on frame 30 to 11 on frame 119.
    system.ShakeAmplitude = frame >= 30 && frame <= 119 ? (frame - 30) / 8 : 0;
}
