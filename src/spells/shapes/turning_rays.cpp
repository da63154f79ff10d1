/*
 * Spins rays about a fixed centre while they shorten and fade, until Play frees them. The centre
 * is in whole pixels and is passed to the draw undivided.
 */
#include "spells/shapes/turning_rays.h"

#include "platform/dx.h"
#include "spells/action/spell_animation.h"

namespace turning_ray {

void Start(int* p, int x, int y)
{
    p[kX] = x;
    p[kY] = y;
    p[kLength] = dx_get_rand(320) + 50;
    p[kAngle] = dx_get_rand(3599);
    p[kSpin] = 8 - dx_get_rand(16);
    p[kStrength] = 500;
    p[kFade] = -12 - dx_get_rand(6);
}

void Play(const Pool& pool, const CSystem& system, int picture)
{
    pool.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(system, p[kX], p[kY], p[kLength] / 100.0, 2.0, p[kAngle] * kRadiansPerTenth, picture);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        p[kLength] = p[kLength] * 100 / 104;
        p[kAngle] += p[kSpin];
        p[kStrength] += p[kFade];
        // From 500, losing 12 to 18 a pass, a ray is freed after 28 to 42 passes.
        if (p[kStrength] <= 0)
            p[kAge] = 0;
    });
}

} // namespace turning_ray
