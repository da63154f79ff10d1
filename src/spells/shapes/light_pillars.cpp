/*
 * Starts and plays thinning light pillars whose ranges and growth come from a style. Start and
 * Play need the same style for a pool, because the drift is written, and later read, only when the
 * style drifts.
 */
#include "spells/shapes/light_pillars.h"

#include "platform/dx.h"

namespace light_pillar {

void Start(int* p, int x, int y, const Style& style)
{
    p[kX] = x;
    p[kY] = y;
    p[kSpeedY] = 0;
    p[kWidth] = 60 + dx_get_rand(80);
    p[kHeight] = style.heightBase + (style.heightRange > 0 ? dx_get_rand(style.heightRange) : 0);
    p[kStrength] = style.strengthBase + dx_get_rand(style.strengthRange);
    if (style.drifts)
        p[kDrift] = 160 - dx_get_rand(320);
}

void Play(const Pool& pool, const CSystem& system, int picture, const Style& style)
{
    pool.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(system, p[kX] / 100, p[kY] / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, 0, picture);
        ++p[kAge];
        p[kY] += p[kSpeedY];
        // Width sets the lifetime: a pillar born at 60 is drawn 16 times, one born at 140 is drawn
        // 36 times.
        p[kWidth] -= 4;
        if (style.drifts)
            p[kStrength] -= 10;
        // Growth by width uses the width just reduced, so it slows as the pillar thins.
        if (style.growth == Growth::ByWidth)
            p[kHeight] += p[kWidth] * 100 / 94;
        else
            p[kHeight] = int(Grow(p[kHeight], 194, 94, kHeightCap));
        if (style.drifts)
            p[kY] += p[kDrift];
        if (p[kWidth] < 0)
            p[kAge] = 0;
    });
}

} // namespace light_pillar
