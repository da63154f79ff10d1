// The enemy skills' shock rings: the glow, core and ring spread with a burst of fragments (20090, and 20100 with its
// falling spear), the collapsing glow with rings and leaping sparks (20092), and the growing glow pouring out rings
// and sparks (20110).
#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/layers.h"
#include "spells/action/spell_animation.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/family_row.h"
#include "spells/shapes/stream_sparks.h"
#include "system/system.h"

namespace {

using namespace late_skill_rows;

/// The tilted rings are splinters in whole pixels, fading by 14 a frame; freed once flattened past zero height or
/// faded below zero, after that frame's drawing.
void PlayRings(const Pool& pool, const CSystem& system, int picture)
{
    pool.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength]);
        splinter::Draw(system, p, picture);
        Blend(DX_BLEND_NONE, 255);
        splinter::Step(p, 14);
    });
}

namespace fragment {
    enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kAngle, kStrength };
}

/// The spear's centre in hundredths, kept past every record.
constexpr int kSpearX = 99999;
constexpr int kSpearY = 99998;
constexpr double kSpearAngle = 5.235987;

struct ShockRow {
    int number;
    splinter::Style rings;
    bool spear;
};
// clang-format off
constexpr ShockRow kShockRows[] = {
    // number rings: width  step   height    shrink  angle    strength  spear
    { 20090, { 240, 120, 2, 10, 600,  600, 20, 30, 120, 45, 400, 200 }, false },
    { 20100, {  60, 500, 2, 10, 300, 1200, 20, 30, 120, 45, 400, 200 }, true  },
};
constexpr splinter::Style kCollapseRings{ 240, 120, 2, 10, 600,  600, 20, 30, 359, 0, 400, 200 };
constexpr splinter::Style kPouringRings{    60, 400, 2,  8, 300, 1200, 20, 30, 359, 0, 400, 200 };
// clang-format on

} // namespace

void CLateEnemySkill::DrawShockStrike(int frame)
{
    const ShockRow& row = FamilyRow(kShockRows, number);
    const int tx = TargetX(), ty = TargetY();
    int& spearX = AnimWork[kSpearX];
    int& spearY = AnimWork[kSpearY];

    {
        using namespace fragment;
        const Pool fragments(AnimWork, 200, 499);
        if (frame == 18) {
            fragments.Spawn(80, [&](int* p) {
                p[kX] = (tx + 30 - dx_get_rand(60)) * 100;
                p[kY] = (ty + 30 - dx_get_rand(60)) * 100;
                p[kHeading] = dx_get_rand(359);
                p[kSpeed] = dx_get_rand(2500) + 500;
                p[kScale] = dx_get_rand(50) + 5;
                p[kAngle] = dx_get_rand(359);
                p[kStrength] = dx_get_rand(200) + 300;
            });
        }
        fragments.ForEachLive([&](int* p) {
            AddDraw(
                *system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kAngle] * kDegree, pictures[5], p[kStrength]);
            ++p[kAge];
            MoveAlong(p[kX], p[kY], p[kHeading], kDegree, p[kSpeed]);
            p[kSpeed] = p[kSpeed] * 100 / 110;
            p[kStrength] -= 15;
        });
    }
    // The spear's twin loads this glow into slot 6; the spear leaves the slot empty and its glow shows nothing.
    if (frame >= 10) {
        AddDraw(*system, tx, ty - 40, 4 + 0.03 * (frame - 10), 0, pictures[6], 305 - 5 * frame);
        Blend(DX_BLEND_NONE, 255);
    }
    if (frame >= 10 && frame <= 49) {
        Blend(DX_BLEND_ADD, 320 - 6 * frame);
        Repeated(4, [&] { Draw(*system, tx, ty - 40, 0.4 + 0.005 * frame, 0, pictures[4]); });
        Blend(DX_BLEND_NONE, 255);
    }
    const Pool rings(AnimWork, 100, 199);
    if (frame == 14)
        rings.Spawn(30, [&](int* p) { splinter::Start(p, tx, ty - 40, row.rings); });
    PlayRings(rings, *system, pictures[0]);
    if (row.spear && frame >= 10 && frame <= 29) {
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, spearX / 100, spearY / 100, 1.6, 2.4 - 0.03 * frame, kSpearAngle, pictures[3]);
        Blend(DX_BLEND_NONE, 255);
        const ScreenPoint next = Along(spearX, spearY, kSpearAngle, -12000);
        spearX = next.x;
        spearY = next.y;
    }
    if (frame >= 10 && frame <= 25)
        WhiteFlash(260 - 10 * frame);
    system->ShakeAmplitude = frame >= 10 && frame <= 34 ? 2 * (35 - frame) : 0;
}

int CSpell_20100::Animate(int frame)
{
    // The spear is placed on frame 1 before the loads: far up and to the right of the target.
    if (frame == 1) {
        const ScreenPoint start = Along(TargetX() * 100, TargetY() * 100 - 4000, kSpearAngle, 80000);
        AnimWork[kSpearX] = start.x;
        AnimWork[kSpearY] = start.y;
    }
    return CLateEnemySkill::Animate(frame);
}

void CLateEnemySkill::DrawCollapsingGlow(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    if (frame <= 19) {
        AddDraw(*system, tx, ty - 40, 18.8 - 0.9 * frame, 0, pictures[0], 255);
        Blend(DX_BLEND_NONE, 255);
        AddDraw(*system, tx, ty - 40, 3.0, 0, pictures[2], 8 * frame);
        Blend(DX_BLEND_NONE, 255);
    } else {
        Blend(DX_BLEND_ADD, 520 - 8 * frame);
        Repeated(2, [&] { Draw(*system, tx, ty - 40, 1.5, 0, pictures[2]); });
        Blend(DX_BLEND_NONE, 255);
    }
    const Pool rings(AnimWork, 100, 199);
    if (frame == 20)
        rings.Spawn(40, [&](int* p) { splinter::Start(p, tx, ty - 40, kCollapseRings); });
    PlayRings(rings, *system, pictures[1]);
    const Pool sparks(AnimWork, 500, 999);
    if (frame >= 20 && frame <= 29) {
        sparks.Spawn(7, [&](int* p) {
            const int x = (tx + 150 - dx_get_rand(300)) * 100;
            stream::Start(p, x, (ty + 110 - dx_get_rand(300)) * 100, { 400, 50, 3600, 1200 });
        });
    }
    stream::Play(sparks, *system, pictures[3], false, { true, false });
    if (frame >= 20 && frame <= 34)
        WhiteFlash(280 - 8 * frame);
    system->ShakeAmplitude = frame >= 20 && frame <= 39 ? 40 - frame : 0;
}

void CLateEnemySkill::DrawPouringRings(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    AddDraw(*system, tx, ty, 0.7 * frame, 0, pictures[2], 255 - 5 * frame);
    Blend(DX_BLEND_NONE, 255);
    const Pool rings(AnimWork, 0, 299);
    if (frame <= 35)
        rings.Spawn(4, [&](int* p) { splinter::Start(p, tx, ty, kPouringRings); });
    PlayRings(rings, *system, pictures[0]);
    const Pool sparks(AnimWork, 300, 599);
    if (frame <= 39) {
        // Born in a square about the target that widens by 16 pixels a frame.
        sparks.Spawn(5, [&](int* p) {
            const int x = (tx + 8 * frame - dx_get_rand(16 * frame)) * 100;
            stream::Start(p, x, (ty + 8 * frame - dx_get_rand(16 * frame)) * 100, { 400, 50 });
        });
    }
    stream::Play(sparks, *system, pictures[1], false);
}
