/*
 * Advances two kinds of additive layer in pools that the caller owns: one grows until it has faded
 * out, the other closes on a centre. Start fills one record, and Play draws before it updates, so
 * the starting values show for one frame.
 */
#include "spells/shapes/blast_layers.h"

#include "platform/dx.h"
#include "spells/action/spell_animation.h"

namespace growing_ring {

void Start(int* p, int x, int y)
{
    p[kX] = x;
    p[kY] = y;
    p[kScale] = 50 + dx_get_rand(50);
    p[kGrowth] = 5;
    p[kStrength] = 300;
}

void Play(const Pool& pool, const CSystem& system, int picture)
{
    pool.ForEachLive([&](int* p) {
        AddDraw(system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, picture, p[kStrength]);
        ++p[kAge];
        p[kScale] += p[kGrowth];
        p[kStrength] -= 20;
        // From 300 a ring is drawn 16 times, the last at strength 0; the next step, to -20, frees
        // it.
        if (p[kStrength] < 0)
            p[kAge] = 0;
    });
}

} // namespace growing_ring

namespace closing_spark {

void Start(int* p, int cx, int cy)
{
    p[kCx] = cx;
    p[kCy] = cy;
    p[kRadius] = 20000 + dx_get_rand(20000);
    p[kDirection] = dx_get_rand(359);
    p[kScale] = 300 + dx_get_rand(400);
    p[kShrink] = 2 + dx_get_rand(4);
    p[kStrength] = 1;
    p[kLateStrength] = 120 + dx_get_rand(60);
}

void Play(const Pool& pool, const CSystem& system, int picture, int frame)
{
    pool.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kCx], p[kCy], p[kDirection], kRadiansPerDegree, p[kRadius]);
        AddDraw(system, at.x / 100, at.y / 100, p[kScale] / 1000.0, 0, picture, p[kStrength]);
        ++p[kAge];
        // The direction stays fixed, so a spark runs straight in. Radius and scale lose the same
        // share: with shrink 2, radius 20000 becomes 19607.
        p[kRadius] = p[kRadius] * 100 / (100 + p[kShrink]);
        p[kScale] = p[kScale] * 100 / (100 + p[kShrink]);
        p[kStrength] += 6;
        // This tests the animation's frame, not the spark's age, so all live sparks jump together.
        if (frame == 29)
            p[kStrength] = p[kLateStrength];
    });
}

} // namespace closing_spark
