/*
 * Draws glows computed from the frame number alone, and orbs that live in a pool and close in on a
 * centre. Glows can be called for any frame by itself, but Play must run once a frame, since it
 * spawns, draws and moves the orbs in one go.
 */
#include "spells/shapes/converging_orbs.h"

#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "system/screen.h"

namespace converging_orb {

void Glows(const CSystem& system, const int* pictures, int frame, int tx, int ty, double coreBase, double coreGrowth)
{
    // Past frame 79 the rate no longer matters: the layers share one value, 255 on frame 80 and
    // 230 on frame 81.
    const auto ramp = [&](int perFrame) { return frame < 80 ? perFrame * frame : 255 - 25 * (frame - 80); };
    AddDraw(system, tx, ty, 2.0, 0, pictures[3], ramp(10));
    Blend(DX_BLEND_NONE, 255);
    AlphaDraw(system, tx, ty, 1.0, 3 * frame * kDegree, pictures[2], ramp(10));
    Blend(DX_BLEND_NONE, 255);
    AddDraw(system, tx, ty, 0.8, 0, pictures[3], ramp(4));
    Blend(DX_BLEND_NONE, 255);
    AlphaDraw(system, tx, ty, coreBase + coreGrowth * frame, 0, pictures[4], ramp(6));
    Blend(DX_BLEND_NONE, 255);
}

void Play(const CSystem& system, int* work, const int* pictures, int frame, int tx, int ty, int lastFrame, bool late)
{
    const Pool orbs(work, 0, 99);
    if (frame <= lastFrame) {
        const int later = late ? frame : 0;
        orbs.Spawn(2, [&](int* p) {
            // The centre is stored per orb, so a later change of tx or ty does not move orbs
            // already born.
            p[kCentreX] = tx * 100;
            p[kCentreY] = ty * 100;
            p[kDistance] = dx_get_rand(60000) + 60000 + 1000 * later;
            p[kBearing] = dx_get_rand(359);
            p[kSize] = dx_get_rand(4000) + 400;
            // The divisor is at least 106, so the distance always shrinks. With late set, an orb
            // born on frame 40 starts 400 pixels further out and gets 5 more here.
            p[kDivisor] = dx_get_rand(6) + 106 + later / 8;
            p[kTurn] = dx_get_rand(8) - 4;
            p[kShrink] = -dx_get_rand(10);
        });
    }
    orbs.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kCentreX], p[kCentreY], p[kBearing], kDegree, p[kDistance]);
        const int x = at.x / 100, y = at.y / 100;
        // The three layers scale from one size: 1000 draws at 1.0, 0.8 and 1.25, so the glow
        // reaches past the orb.
        AlphaDraw(system, x, y, p[kSize] / 1000.0, 0, pictures[0], 255);
        AlphaDraw(system, x, y, p[kSize] / 1250.0, 0, pictures[1], 255);
        // The glow over an orb brightens with its age.
        AddDraw(system, x, y, p[kSize] / 800.0, 0, pictures[3], 3 * p[kAge]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        p[kDistance] = p[kDistance] * 100 / p[kDivisor];
        p[kSize] = p[kSize] * 100 / 109;
        p[kBearing] += p[kTurn];
        p[kSize] += p[kShrink];
        if (p[kSize] < 0)
            p[kAge] = 0;
    });
}

} // namespace converging_orb
