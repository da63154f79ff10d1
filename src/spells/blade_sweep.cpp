/*
 * Moves the blade heads one frame on and draws the trail they leave; the heads themselves are not
 * drawn. Trail pieces share the work array with the heads, in slots 100 to 999, and outlive the
 * head that dropped them.
 */
#include "spells/blade_sweep.h"

#include "platform/dx.h"
#include "spells/spell_animation.h"

#include <algorithm>

namespace blade_sweep {

namespace {

    enum : int { kBlade = 1, kGlow = 0 };

    void DrawTrail(const CSystem& system, const int* p, int picture, int draws)
    {
        for (int i = 0; i < draws; ++i)
            Draw(system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kAngle] * kRadiansPerTenth, picture);
    }

} // namespace

void Play(int* work, const CSystem& system, const int* pictures, int glowDraws)
{
    const Pool trails(work, 100, 999);
    Heads(work).ForEachLive([&](int* head) {
        // Two half steps a frame lay the pieces closer together along the curve.
        for (int half = 0; half < 2; ++half) {
            MoveAlong(head[kX], head[kY], head[kHeading], kRadiansPerTenth, head[kSpeed]);
            head[kHeading] += head[kTurn];
            head[kAngle] += head[kTurn];
            // With the pool full the piece is skipped and the head moves on.
            if (int* trail = trails.Spawn()) {
                std::copy(head + kX, head + kScale + 1, trail + kX);
                trail[kTrailStrength] = head[kStrength];
            }
        }
        if (head[kX] < -10000 || head[kX] >= 100000 || head[kY] < -10000 || head[kY] >= 80000)
            head[kAge] = 0;
    });
    trails.ForEachLive([&](const int* p) {
        Blend(DX_BLEND_ALPHA, p[kTrailStrength]);
        DrawTrail(system, p, pictures[kBlade], 2);
        Blend(DX_BLEND_NONE, 255);
    });
    // A second pass puts the glow over every blade; strength fades only here, so both passes draw
    // a piece at the same strength.
    trails.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kTrailStrength] / 2);
        DrawTrail(system, p, pictures[kGlow], glowDraws);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        // 100 becomes 92 - 2 = 90; 12 becomes 9, which ends the piece.
        p[kTrailStrength] = p[kTrailStrength] * 100 / 108 - 2;
        if (p[kTrailStrength] < 10)
            p[kAge] = 0;
    });
}

} // namespace blade_sweep
