/*
 * Spawns, draws and advances a pool of slowing motes, and must be called once a frame. Both draws
 * of a mote use the same stored position, angle and strength, and differ by the settings passed
 * in. Nothing here frees a mote.
 */
#include "spells/shapes/drifting_incense.h"

#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/particles.h"
#include "system/system.h"

namespace {

/// Incense motes: they brighten by their step until past 89, then fade by half the step.
namespace incense {
    enum : int { kAge, kX, kY, kSpeed, kHeading, kSize, kStrength, kStrengthStep, kPhase, kAngle };
}

} // namespace

void PlayIncense(const CSystem& system, int* work, int frame, int ty, const IncenseDraw& first, int firstPicture,
    const IncenseDraw& second, int secondPicture)
{
    using namespace incense;
    // Strength and phase are not set at birth and must begin at 0, so the pool is asked to clear
    // its records.
    const Pool motes(work, 0, 99, kClearOnSpawn);
    if (frame < 30) {
        motes.Spawn(4, [&](int* p) {
            p[kX] = (50 + dx_get_rand(750)) * 100;
            p[kY] = (ty + 100 - dx_get_rand(200)) * 100;
            p[kSpeed] = 400 + dx_get_rand(400);
            p[kHeading] = dx_get_rand(359);
            p[kSize] = 10 + dx_get_rand(60);
            p[kStrengthStep] = 4 + dx_get_rand(2);
            p[kAngle] = dx_get_rand(359);
        });
    }
    const auto drawOne = [&](const int* p, const IncenseDraw& d, int picture) {
        // Multiplying first keeps the fraction: 3 / 4 of strength 90 gives 67. The divisor must
        // not be 0.
        dx_set_blend_mode(d.blend, d.strengthTimes * p[kStrength] / d.strengthPer);
        // The cast prevents integer division: size 45 over 90 draws at 0.5 instead of 0.
        system.DrawRotated(p[kX] / 100, p[kY] / 100, double(p[kSize]) / d.sizeDivisor, p[kAngle] * kRadiansPerDegree,
            picture, 1, 0, 1);
    };
    motes.ForEachLive([&](int* p) {
        drawOne(p, first, firstPicture);
        drawOne(p, second, secondPicture);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 95 / 100;
        // With step 4 a mote passes 89 on its 23rd update, at 92, then loses 2 a frame. Step 5
        // also loses 2, since the half is truncated.
        if (p[kPhase] == 0) {
            p[kStrength] += p[kStrengthStep];
            if (p[kStrength] > 89)
                p[kPhase] = 1;
        } else {
            p[kStrength] -= p[kStrengthStep] / 2;
        }
    });
}
