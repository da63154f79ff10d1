/*
 * Launches sparks from a point and steps them along a curving path. Play draws a spark before
 * calling Step, so its starting state is shown once unmoved.
 */
#include "spells/shapes/stream_sparks.h"

#include "platform/dx.h"
#include "spells/action/spell_animation.h"

namespace stream {

// Leaves kAngle unwritten, so a caller that passes turned to Play has to set it.
void Start(int* p, int x, int y, const Style& style)
{
    p[kX] = x;
    p[kY] = y;
    p[kSpeed] = dx_get_rand(style.speedRange) + style.speedBase;
    p[kHeading] = dx_get_rand(3599);
    p[kTurn] = style.turnRange / 2 - dx_get_rand(style.turnRange);
    p[kScale] = dx_get_rand(style.scaleRange) + style.scaleBase;
    p[kStrength] = dx_get_rand(120) + 200;
}

void Step(int* p, const Rule& rule)
{
    ++p[kAge];
    MoveAlong(p[kX], p[kY], p[kHeading], kTenthDegree, p[kSpeed]);
    // Reads the scale before it shrinks below, so speed and new scale come out equal: a scale of
    // 1050 gives 1000 for both.
    p[kSpeed] = rule.speedFromScale ? p[kScale] * 100 / 105 : p[kSpeed] * 100 / 110;
    p[kHeading] += p[kTurn];
    p[kScale] = p[kScale] * 100 / 105;
    p[kStrength] -= 5;
    if (rule.freedWhenDark && p[kStrength] < 0)
        p[kAge] = 0;
}

void Play(const Pool& pool, const CSystem& system, int picture, bool turned, const Rule& rule, double scaleDivisor)
{
    pool.ForEachLive([&](int* p) {
        AddDraw(system, p[kX] / 100, p[kY] / 100, p[kScale] / scaleDivisor, turned ? p[kAngle] * kDegree : 0, picture,
            p[kStrength]);
        Blend(DX_BLEND_NONE, 255);
        Step(p, rule);
    });
}

} // namespace stream
