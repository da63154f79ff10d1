/*
 * Draws a centre burst straight from the frame number and, separately, a pool of petals that carry
 * their own state. Draw keeps nothing between calls, while Petals must run once a frame because it
 * also ages and grows what it draws.
 */
#include "spells/shapes/bloom_layers.h"

#include "platform/dx.h"
#include "system/screen.h"

namespace bloom {

void Draw(const CSystem& system, int frame, int bloomPicture, int discPicture, int discRamp)
{
    AddDraw(system, 400, 280, double(frame), 0, bloomPicture, 30 * frame);
    // With discRamp 8 the disc reaches 232 on frame 29, turns down from 255 on frame 30 and is at
    // 5 on frame 55.
    AlphaDraw(system, 400, 280, 0.4 * frame, 0, discPicture, frame < 30 ? discRamp * frame : 255 - 10 * (frame - 30));
    Blend(DX_BLEND_NONE, 255);
}

void Petals(const Pool& pool, const CSystem& system, const int* pictures, int firstPicture, bool spawn)
{
    using namespace petal;
    if (spawn) {
        if (int* p = pool.Spawn()) {
            p[kX] = 400;
            p[kY] = 280;
            p[kScale] = 100;
            p[kScaleStep] = dx_get_rand(120) + 70;
            p[kStrength] = dx_get_rand(160) + 300;
            p[kAngle] = dx_get_rand(359);
            p[kPicture] = dx_get_rand(1) + firstPicture;
        }
    }
    pool.ForEachLive([&](int* p) {
        // Strength is stored fourfold, so losing 16 dims the petal by 4: 300 draws at 75, then 71.
        AddDraw(system, p[kX], p[kY], p[kScale] / 1000.0, p[kAngle] * kDegree, pictures[p[kPicture]], p[kStrength] / 4);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        p[kScale] += p[kScaleStep];
        p[kStrength] -= 16;
    });
}

} // namespace bloom
