/*
 * Plays curving blades from two pools in one work array: unseen heads, and the fading copies they
 * drop. A start function fills one head record; Play must then run once a frame, since it both
 * moves and draws. Within Play the heads move first, so a copy dropped on a frame is also drawn on
 * that frame, and fading comes last.
 */
#include "spells/shapes/blade_sweep.h"

#include "platform/dx.h"
#include "spells/action/spell_animation.h"

#include <algorithm>

namespace blade_sweep {

namespace {

    enum : int { kBlade = 1, kGlow = 0 };

    void DrawTrail(const CSystem& system, const int* p, int picture, int draws)
    {
        Repeated(draws,
            [&] { Draw(system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kAngle] * kRadiansPerTenth, picture); });
    }

} // namespace

void StartSweeping(int* p, int cx, int cy, int frame)
{
    const int h = dx_get_rand(3599);
    const ScreenPoint at = Polar(cx, cy, h + 1800, kRadiansPerTenth, 50000);
    p[kX] = at.x;
    p[kY] = at.y;
    p[kHeading] = h + 240;
    // At frame 0 the speed runs from 4000 to 10000, 40 to 100 pixels a half-step. Scale and turn
    // derive from it, so it must be set first: 4000 gives scale 57 and turn -22.
    p[kSpeed] = (dx_get_rand(150) + 100) * (200 * frame + 4000) / 100;
    p[kAngle] = p[kHeading] + 20;
    p[kScale] = p[kSpeed] / 70;
    p[kTurn] = -p[kSpeed] / 180;
    p[kStrength] = 2 * frame + 100;
}

void StartGreat(int* p, int tx, int ty)
{
    // 240 degrees off the target, 600 pixels out, then 220 pixels to the right.
    const ScreenPoint at = Along(tx * 100, ty * 100, 4.1887896, 60000);
    p[kX] = at.x + 22000;
    p[kY] = at.y;
    p[kHeading] = 900;
    p[kSpeed] = 8000;
    p[kAngle] = 920;
    p[kScale] = p[kSpeed] / 30;
    p[kTurn] = -p[kSpeed] / 180;
    p[kStrength] = 255;
}

void Play(int* work, const CSystem& system, const int* pictures, int glowDraws)
{
    const Pool trails(work, 100, 999);
    Heads(work).ForEachLive([&](int* head) {
        for (int half = 0; half < 2; ++half) {
            MoveAlong(head[kX], head[kY], head[kHeading], kRadiansPerTenth, head[kSpeed]);
            head[kHeading] += head[kTurn];
            head[kAngle] += head[kTurn];
            if (int* trail = trails.Spawn()) {
                std::copy(head + kX, head + kScale + 1, trail + kX);
                // Int 7 is the turn in a head, so the copy above stops at the scale and the
                // strength is written separately.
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
    // A second pass lays the glows over all the blades. Fading waits until here so that both
    // passes see the same strength.
    trails.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kTrailStrength] / 2);
        DrawTrail(system, p, pictures[kGlow], glowDraws);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        // A strength of 100 becomes 92 - 2 = 90.
        p[kTrailStrength] = p[kTrailStrength] * 100 / 108 - 2;
        if (p[kTrailStrength] < 10)
            p[kAge] = 0;
    });
}

} // namespace blade_sweep
