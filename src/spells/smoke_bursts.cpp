/*
 * Each burst is seeded once by Start, then drawn and advanced one step by each Play on the same
 * pool. A puff is drawn before it moves, so it is first seen where it was born, and it moves at
 * the speed it had before that frame's slowing. Positions stay in hundredths of a pixel so that
 * slow puffs still creep along, and are divided by 100 only for drawing.
 */
#include "spells/smoke_bursts.h"

#include "platform/dx.h"
#include "spells/spell_animation.h"

namespace smoke_burst {

void Start(const Pool& pool, int x, int y, const Style& style)
{
    pool.Spawn(50, [&](int* p) {
        p[kX] = x * 100;
        p[kY] = y * 100;
        p[kSpeed] = dx_get_rand(2400) + 2400;
        p[kHeading] = dx_get_rand(359);
        p[kUnread5] = dx_get_rand(50) + 10;
        p[kAngle] = dx_get_rand(359);
        p[kSpin] = dx_get_rand(2) + 1;
        if (dx_get_rand(1) == 0)
            p[kSpin] = -p[kSpin];
        p[kGlow] = dx_get_rand(style.glowRange) + style.glowBase;
        p[kUnread9] = dx_get_rand(5) + 3;
    });
}

void Play(const Pool& pool, const CSystem& system, int picture, const Style& style, int strength)
{
    pool.ForEachLive([&](int* p) {
        const double angle = p[kAngle] * kRadiansPerDegree;
        AddDraw(system, p[kX] / 100, p[kY] / 100, angle, angle, picture, style.glowing ? p[kGlow] : strength);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        // Integer division brings the speed down to exactly 0: 2400 becomes 2181, then 1982, and
        // such a puff covers less than 264 pixels in all.
        p[kSpeed] = p[kSpeed] * 100 / 110;
        p[kAngle] += p[kSpin];
        if (style.glowing)
            p[kGlow] -= 4;
    });
}

} // namespace smoke_burst

namespace impact_smoke {

void Start(const Pool& pool, int tx, int ty, const Style& style)
{
    pool.Spawn(80, [&](int* p) {
        p[kX] = (tx + 30 - dx_get_rand(60)) * 100;
        p[kY] = (ty + style.yBelow - dx_get_rand(60)) * 100;
        p[kHeading] = dx_get_rand(359);
        p[kSpeed] = dx_get_rand(style.speedRange) + style.speedBase;
        p[kScale] = dx_get_rand(50) + 5;
        p[kAngle] = dx_get_rand(359);
        p[kStrength] = dx_get_rand(200) + 300;
    });
}

void Play(const Pool& pool, const CSystem& system, int picture, const Style& style)
{
    pool.ForEachLive([&](int* p) {
        // Set again for each puff, since each fades from its own strength.
        Blend(style.blend, p[kStrength]);
        Draw(system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kAngle] * kRadiansPerDegree, picture);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        // slowDown must not be 0; above 100 it brakes, so 125 turns a speed of 1000 into 800.
        p[kSpeed] = p[kSpeed] * 100 / style.slowDown;
        p[kStrength] -= style.fade;
    });
}

} // namespace impact_smoke
