/*
 * Draws a turning ring and seal from the frame number, then runs two pools of particles around the
 * same spot. It must be called once a frame, because the pools are spawned, drawn and advanced in
 * the same call. Spawning stops around frame 30, after which the ring and seal fade and the
 * remaining particles run out.
 */
#include "spells/shapes/curse_circle.h"

#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/particles.h"
#include "spells/shapes/strike_shapes.h"
#include "system/system.h"

namespace {

/// Curse circle: the dust that the circle throws up (its motes are drifters whose kind is their brightness).
namespace dust {
    enum : int { kAge, kX, kY, kSpeedY, kScale, kLife };
}

} // namespace

void PlayCurseCircle(CSystem& system, int* work, const int* pictures, int frame, int ty, const CurseCircleStyle& style)
{
    // The ring climbs to 348 on frame 29, continues from 300 on frame 30 and reaches 0 on frame
    // 60.
    const int c = frame <= 29 ? 12 * frame : 600 - 10 * frame;
    const double turn = 3 * frame * kRadiansPerDegree;
    for (int i = 0; i < 2; ++i) {
        dx_set_blend_mode(DX_BLEND_ALPHA, c);
        // Unequal scales flatten the ring into an ellipse as if lying on the ground, while the
        // seal above it keeps equal scales.
        system.DrawScaledRotatedF(400, ty, 1.2, 0.4, turn, pictures[1], 0);
    }
    if (style.additiveSeal) {
        // The additive seal has its own ramp: 203 on frame 29, 200 on frame 30 and 2 on frame 63.
        dx_set_blend_mode(DX_BLEND_ADD, frame <= 29 ? 7 * frame : 380 - 6 * frame);
        system.DrawScaledRotatedF(400, ty - 60, 1.2, 1.2, turn, pictures[2], 0);
    } else {
        for (int i = 0; i < 2; ++i) {
            dx_set_blend_mode(DX_BLEND_ALPHA, c);
            system.DrawScaledRotatedF(400, ty - 60, 1.2, 1.2, turn, pictures[2], 0);
        }
    }

    const Pool sparks(work, 1000, 1499);
    if (frame < 30)
        sparks.Spawn(1, [&](int* p) { curse_spark::Start(p, 40000, ty * 100, 300); });
    curse_spark::Play(sparks, pictures[0], 3);
    {
        using namespace dust;
        const Pool grains(work, 100, 999, kClearOnSpawn);
        const auto start = [](int* p) {
            p[kSpeedY] = -dx_get_rand(480);
            p[kScale] = 30 + dx_get_rand(200);
            p[kLife] = 100 + dx_get_rand(100);
        };
        if (frame <= 30) {
            // Two grains start in a column within 48 pixels of x 400.
            grains.Spawn(2, [&](int* p) {
                p[kX] = 44800 - dx_get_rand(9600);
                p[kY] = ty * 100 - dx_get_rand(24000) + 5000;
                start(p);
            });
            grains.Spawn(4, [&](int* p) {
                // Four more spread sideways as the frames pass, up to 14 pixels a frame either
                // way: 420 pixels on frame 30.
                p[kX] = 1400 * frame - dx_get_rand(2800 * frame) + 40000;
                p[kY] = ty * 100 - dx_get_rand(20000) + 5000;
                start(p);
            });
        }
        grains.ForEachLive([&](int* p) {
            AddRotated(system, p[kX] / 100, p[kY] / 100, p[kScale] / style.dustSizeDivisor, 0,
                pictures[style.dustPicture], 255);
            ++p[kAge];
            p[kY] += p[kSpeedY];
            // Moving before slowing gives the first step full speed; -480 then becomes -457.
            p[kSpeedY] = p[kSpeedY] * 100 / 105;
            p[kScale] = p[kScale] * 100 / 110;
            // Life is just a countdown, as the blend stays at 255: a grain born with 100 is drawn
            // 11 times, one with 200 is drawn 21 times.
            p[kLife] -= 10;
            if (p[kLife] < 0)
                p[kAge] = 0;
        });
    }
    system.ShakeAmplitude = frame <= 39 ? (40 - frame) / 3 : 0;
}
