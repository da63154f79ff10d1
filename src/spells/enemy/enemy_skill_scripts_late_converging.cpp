// The enemy skills' converging bursts and target rings: the collapsing star over the screen's centre (20115), the
// charge gathering on the target (20089), the column of shrinking rings (20076) and the ring with its eight orbs
// under a darkening screen (20085).
#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/spell_animation.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/spiral_shards.h"
#include "system/screen.h"
#include "system/system.h"

namespace {

/// A mote flies straight at a goal point fixed at its birth, slowing by 100 / ratio a frame; never freed; drawn by
/// the kit's own rotated draw (never shaken): ints { age, x, y (hundredths), speed, scale numerator, strength, heading
/// (degrees) }.
namespace goal_mote {
    enum : int { kAge, kX, kY, kSpeed, kScale, kStrength, kHeading };

    /// Draws speed (base + random(range)), scale and strength after the position the emitter drew, in that order,
    /// then heads for (gx, gy) in pixels.
    void Start(int* p, int x, int y, int speedBase, int speedRange, int gx, int gy)
    {
        p[kX] = x;
        p[kY] = y;
        p[kSpeed] = dx_get_rand(speedRange) + speedBase;
        p[kScale] = dx_get_rand(45) + 5;
        p[kStrength] = dx_get_rand(100) + 100;
        p[kHeading] = HeadingDegrees(100 * gy - p[kY], 100 * gx - p[kX], 3.14);
    }

    /// The blend stays set after the last mote.
    void Play(const Pool& pool, int picture, double scaleDivisor, int ratio)
    {
        pool.ForEachLive([&](int* p) {
            Blend(DX_BLEND_ADD, p[kStrength]);
            KitDraw(p[kX] / 100, p[kY] / 100, p[kScale] / scaleDivisor, 0, picture);
            MoveAlong(p[kX], p[kY], p[kHeading], kDegree, p[kSpeed]);
            ++p[kAge];
            p[kSpeed] = p[kSpeed] * 100 / ratio;
        });
    }
} // namespace goal_mote

/// A spark grows and fades where it was born: ints { age, x, y (pixels), scale (hundredths), growth, angle, turn
/// (degrees), strength }.
namespace growing_spark {
    enum : int { kAge, kX, kY, kScale, kGrowth, kAngle, kTurn, kStrength };
}

namespace column_ring {
    enum : int { kAge, kX, kY, kSize, kAngle };
}

namespace ring_orb {
    enum : int { kAge, kX, kY, kScale };
}

namespace orb_spark {
    enum : int { kAge, kX, kY, kRise, kScale, kLife };
}

/// The collapsing star's last frame of motion: nothing of its records moves or draws from frame 140 on.
constexpr int kStarLastMove = 139;
constexpr int kTurnabout = 70;

} // namespace

void CLateEnemySkill::DrawCollapsingStar(int frame)
{
    const bool collapsed = frame >= kTurnabout;
    if (collapsed) {
        // Opaque and from a scale of -4.5 through 0 at frame 79: a half-turned flash that shrinks and grows again.
        Blend(DX_BLEND_ADD, 500 - 25 * (frame - 70));
        dx_draw_image_rotated(400, 310, 0.5 * (frame - 80) + 0.5, 0, pictures[3], 0);
    }
    const double lower = 0.6 + 0.03 * frame, upper = 0.4 + 0.02 * frame;
    Blend(DX_BLEND_ADD, collapsed ? 500 - 10 * (frame - 70) : 5 * frame);
    DrawXY(*system, 400, 310, lower, lower / 3, collapsed ? 6 * frame * -kDegree : 3 * frame * kDegree, pictures[0]);
    Blend(DX_BLEND_ADD, collapsed ? 500 - 10 * (frame - 70) : 5 * frame - 50);
    DrawXY(*system, 400, 280, upper, upper / 3, (collapsed ? 10 : -5) * frame * kDegree, pictures[0]);
    if (!collapsed) {
        // The beam takes the blend the upper ring left: it shows from frame 11.
        dx_draw_line(400, 310, 400, 310 - 20 * frame, dx_get_color(150, 255, 150), 1);
    } else {
        // Slot 2 is never loaded: this glow draws nothing.
        Blend(DX_BLEND_ADD, 600 - 10 * (frame - 70));
        KitDraw(400, 280, 4.0 + 0.1 * (frame - 70), 0, pictures[2]);
    }

    const bool moving = frame <= kStarLastMove;
    {
        using namespace growing_spark;
        const Pool sparks(AnimWork, 2000, 2199);
        if (frame >= 68 && frame % 2 == 0) {
            sparks.Spawn(2, [](int* p) {
                p[kX] = 400;
                p[kY] = 280;
                p[kScale] = 1;
                p[kGrowth] = dx_get_rand(30) + 30;
                p[kAngle] = dx_get_rand(359);
                p[kTurn] = 0;
                p[kStrength] = dx_get_rand(40) + 80;
            });
        }
        if (moving) {
            sparks.ForEachLive([&](int* p) {
                Blend(DX_BLEND_ADD, p[kStrength]);
                KitDraw(p[kX], p[kY], p[kScale] / 100.0, p[kAngle] * kDegree, pictures[6]);
                ++p[kAge];
                p[kScale] += p[kGrowth];
                p[kAngle] += p[kTurn];
                p[kStrength] -= 8;
            });
        }
    }
    const Pool dust(AnimWork, 0, 199);
    if (frame <= 49) {
        // The dust gathers on (320, 240), not on the rings' centre.
        dust.Spawn(3, [](int* p) {
            const int x = 100 * dx_get_rand(800);
            goal_mote::Start(p, x, 100 * (dx_get_rand(600) - 20), 400, 600, 320, 240);
        });
    }
    if (moving) {
        goal_mote::Play(dust, pictures[1], 200.0, 107);
        if (frame == kTurnabout) {
            dust.ForEachLive([](int* p) {
                p[goal_mote::kHeading] += 180;
                p[goal_mote::kSpeed] = dx_get_rand(1200) + 2400;
            });
        }
    }
    const Pool shards(AnimWork, 1000, 1499);
    if (frame <= 54) {
        if (int* p = shards.Spawn())
            spiral_shard::Start(p, 40000, 28000);
    }
    if (moving) {
        spiral_shard::Play(shards, *system, pictures[4], pictures[5], false);
        if (frame == kTurnabout)
            shards.ForEachLive([](int* p) { p[spiral_shard::kRadialSpeed] = dx_get_rand(2000) + 2000; });
    }

    if (frame >= 120 && frame <= 139)
        WhiteFlash(10 + 12 * (frame - 120));
    else if (frame >= 140)
        WhiteFlash(120 - 15 * (frame - 140));
    // (f - 20) / 5 + 1 is -1 at frame 10, which shakes nothing.
    system->ShakeAmplitude = frame >= 10 && frame <= 69 ? (frame - 20) / 5 + 1 : collapsed && moving ? 20 : 0;
}

void CLateEnemySkill::DrawGatheringCharge(int frame)
{
    const int cx = TargetX(), cy = TargetY() - 40;
    const double s = 0.005 * frame;
    // Four runes from slot 1, which is never loaded: they draw nothing.
    Blend(DX_BLEND_ADD, 255);
    Draw(*system, cx, cy, 0.3 + s, 2 * frame * kDegree, pictures[1]);
    Draw(*system, cx, cy, 0.34 + s, (frame + 60) * kDegree, pictures[1]);
    Draw(*system, cx, cy, 0.32 + s, -(2 * frame + 120) * kDegree, pictures[1]);
    Draw(*system, cx, cy, 0.3 + s, -3 * frame * kDegree, pictures[1]);
    AlphaDraw(*system, cx, cy, 0.4 + s, 0, pictures[0], 80);
    AddDraw(*system, cx, cy, 0.4 + s, 0, pictures[0], 10 * frame);
    const Pool motes(AnimWork, 0, 99);
    if (frame <= 24) {
        motes.Spawn(3, [&](int* p) {
            const int x = 100 * (cx + dx_get_rand(600) - 300);
            goal_mote::Start(p, x, 100 * (cy + 40 + dx_get_rand(400) - 240), 600, 200, cx, cy);
        });
    }
    goal_mote::Play(motes, pictures[2], 100.0, 105);
    AddDraw(*system, cx, cy, 4 + 0.1 * frame, 0, pictures[2], 5 * frame);
    system->ShakeAmplitude = frame <= 39 ? frame / 2 : frame <= 58 ? 60 - frame : 0;
}

void CLateEnemySkill::DrawRingColumn(int frame)
{
    using namespace column_ring;
    const Pool rings(AnimWork, 0, 99);
    if (frame <= 16 && frame % 3 == 0) {
        if (int* p = rings.Spawn()) {
            // One ring every 30 pixels from 120 above the target, by the record taken.
            p[kX] = TargetX();
            p[kY] = TargetY() + 30 * rings.Number(p) - 120;
            p[kSize] = 2400;
            p[kAngle] = dx_get_rand(359);
        }
    }
    rings.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, 255);
        DrawXY(*system, p[kX], p[kY], p[kSize] / 1000.0, p[kSize] / 3000.0, p[kAngle] * kDegree, pictures[0]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        p[kSize] -= 66;
        p[kAngle] += 8;
        if (p[kSize] <= 0)
            p[kAge] = 0;
    });
}

void CLateEnemySkill::DrawOrbitingOrbs(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    BlendScreen(
        DX_BLEND_ALPHA, frame <= 39 ? system->Min(2 * frame, 70) : 300 - 5 * (frame - 40), dx_get_color(0, 0, 0));
    Blend(DX_BLEND_NONE, 255);
    Blend(DX_BLEND_ADD, frame <= 89 ? 12 * frame : 255 - 25 * (frame - 90));
    DrawXY(*system, tx, ty, 1.0, 0.33, 2 * frame * kDegree, pictures[0]);
    if (frame >= 40) {
        const double s = 1.6 + 0.012 * (frame - 40);
        Blend(DX_BLEND_ADD, 255 - 6 * (frame - 40));
        DrawXY(*system, tx, ty, s, s / 3, 2 * frame * kDegree, pictures[0]);
    }
    Blend(DX_BLEND_NONE, 255);

    const Pool orbs(AnimWork, 0, 99), sparks(AnimWork, 100, 999);
    if (frame <= 30 && frame % 4 == 0) {
        using namespace ring_orb;
        if (int* p = orbs.Spawn()) {
            // Eight orbs on a flat ellipse 10 pixels above the target, clockwise from its top.
            const int a = 45 * orbs.Number(p) - 90;
            p[kX] = Polar(100 * tx, 0, a, kDegree, 18000).x;
            p[kY] = Polar(0, 100 * ty - 1000, a, kDegree, 6000).y;
            p[kScale] = 150;
        }
    }
    orbs.ForEachLive([&](int* p) {
        using namespace ring_orb;
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, 0, pictures[1], 255);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        if (frame <= 85) {
            if (int* s = sparks.Spawn()) {
                s[orb_spark::kX] = p[kX] + 1600 - dx_get_rand(3200);
                s[orb_spark::kY] = p[kY] + 2000 - dx_get_rand(6000);
                s[orb_spark::kRise] = dx_get_rand(240) - 240;
                int& scale = s[orb_spark::kScale];
                scale = dx_get_rand(70) + 30;
                if (frame >= 40)
                    scale = (280 - 2 * frame) * scale / 100;
                s[orb_spark::kLife] = dx_get_rand(100) + 100;
            }
        }
    });
    sparks.ForEachLive([&](int* p) {
        using namespace orb_spark;
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, 0, pictures[1], 255);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        p[kY] += p[kRise];
        p[kRise] = p[kRise] * 100 / 105;
        p[kScale] = p[kScale] * 100 / 110;
        p[kLife] -= 10;
        if (p[kLife] < 0)
            p[kAge] = 0;
    });
    system->ShakeAmplitude = frame >= 40 && frame <= 54 ? 55 - frame : 0;
}
