// The scripts of roster character 40: 695 (a spinning mass falling under light pillars), 696 (seeds that sprout,
// bloom and shed petals), 697 (a beam along a diagonal under its own glow) and 698 (leaves and motes drifting over a
// glow on the target).
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/action/spell.h"
#include "spells/roster/roster_classes_33_48.h"
#include "spells/shapes/script_kit.h"
#include "system/screen.h"
#include "system/system.h"

#include <algorithm>

// Draws one frame of four spell animations, with f as the frame number. Two of the scripts only
// pass their constants to shared routines, while the other two run their own particle pools. Those
// pools are ranges of records in AnimWork, which carries ages, positions and strengths from one
// frame to the next, so frames must come in order: a skipped frame loses its spawns and its
// movement. Records are drawn first and then moved and faded, so a change shows on the following
// frame.
void CSpell_00695::DrawFrame(int f)
{
    constexpr FallingStrikeRow kMass{ 0, 0, 0, 0, 1000, 3000, 128, false, 15, true };
    FallingStrike(*system, AnimWork, pictures, f, TargetX(), TargetY(), kMass);
}

void CSpell_00696::DrawFrame(int f)
{
    // Seeds in whole pixels: { age, x, y, scale, strength }; sprouts: { age, x, y, speed, heading, scale,
    // strength }; blooms in whole pixels: { age, x, y }; petals: { age, x, y, angle, scale, strength }.
    enum : int { kAge, kX, kY, kScale, kStrength };
    // The record kinds share ints 0 to 2, but int 3 is a seed's scale, a sprout's speed or a
    // petal's angle, so an index must match its pool.
    enum : int { kSpeed = 3, kHeading, kSScale, kSStrength };
    enum : int { kAngle = 3, kPScale, kPStrength };
    const Pool seeds(AnimWork, 0, 499), sprouts(AnimWork, 500, 999), blooms(AnimWork, 1000, 1099),
        petals(AnimWork, 1100, 1999);
    if (f <= 29) {
        seeds.Spawn(2, [&](int* p) {
            p[kX] = 30 * f + 120 - dx_get_rand(200);
            p[kY] = dx_get_rand(340) + 200;
            p[kScale] = dx_get_rand(300) + 33;
            p[kStrength] = dx_get_rand(120) + 120;
        });
    }
    if (f <= 49) {
        seeds.ForEachLive([&](int* p) {
            Blend(DX_BLEND_ADD, p[kStrength]);
            DrawXYShaken(*system, p[kX], p[kY], p[kScale] / 100.0, p[kScale] / 300.0, 0, pictures[0]);
            ++p[kAge];
            p[kStrength] -= 10;
            if (p[kAge] == 2) {
                sprouts.Spawn(2, [&](int* s) {
                    // Seeds hold whole pixels and sprouts hundredths, hence the factor of 100; the
                    // sprout lands within 10 pixels of its seed across and 5 down.
                    s[kX] = 100 * p[kX] + 1000 - dx_get_rand(2000);
                    s[kY] = 100 * p[kY] + 500 - dx_get_rand(1000);
                    s[kSpeed] = dx_get_rand(1000) + 400;
                    s[kHeading] = dx_get_rand(10) + 265;
                    s[kSScale] = dx_get_rand(70) + 20;
                    s[kSStrength] = dx_get_rand(200) + 200;
                });
            }
        });
        sprouts.ForEachLive([&](int* s) {
            if (f >= 42)
                AddDraw(*system, s[kX] / 100, s[kY] / 100, s[kSScale] / 400.0, 0, pictures[2], s[kSStrength] / 2);
            AddDraw(*system, s[kX] / 100, s[kY] / 100, s[kSScale] / 1000.0, 0, pictures[1], s[kSStrength]);
            ++s[kAge];
            // Sprouts climb and slow until frame 41, then stop and swell. One of scale 90 has
            // grown seven times when drawn on frame 49: 90 + 7 * 160 = 1210, so 1.21 for picture 1
            // and about 3.03 for picture 2.
            if (f < 42) {
                MoveAlong(s[kX], s[kY], s[kHeading], kRadiansPerDegree, s[kSpeed]);
                s[kSpeed] = s[kSpeed] * 100 / 115;
                s[kSStrength] -= 6;
            } else {
                s[kSScale] += 160;
                s[kSStrength] = 100;
            }
        });
    }
    if (f >= 50 && f <= 70) {
        if (int* b = blooms.Spawn()) {
            b[kX] = dx_get_rand(680) + 60;
            b[kY] = dx_get_rand(320) + 200;
        }
    }
    if (f >= 50) {
        blooms.ForEachLive([&](int* b) {
            // Ages go up in the drawing loop further down, so a bloom still has age 1 here on its
            // first frame and sheds just once. The 21 blooms make 840 petals, which fit the 900
            // slots.
            if (b[kAge] != 1)
                return;
            petals.Spawn(40, [&](int* p) {
                p[kX] = (b[kX] + 180 - dx_get_rand(360)) * 100;
                p[kY] = (b[kY] + 40 - dx_get_rand(80)) * 100;
                p[kAngle] = dx_get_rand(359);
                p[kPScale] = dx_get_rand(25) + 25;
                p[kPStrength] = dx_get_rand(50) + 200;
            });
        });
    }
    petals.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kPStrength]);
        DrawXY(*system, p[kX] / 100, p[kY] / 100, p[kPScale] / 100.0, p[kPScale] / 300.0, Deg(p[kAngle]), pictures[3]);
        ++p[kAge];
        p[kPStrength] -= 8;
        // Age 0 frees the slot. With a starting strength of 200 to 250, a petal lasts 25 to 32
        // frames.
        if (p[kPStrength] < 1)
            p[kAge] = 0;
    });
    blooms.ForEachLive([&](int* b) {
        const int a = b[kAge];
        Blend(DX_BLEND_ADD, 88);
        DrawXY(*system, b[kX], b[kY], 2.1 * a, 0.7 * a, 0, pictures[4]);
        Blend(DX_BLEND_ADD, 255 - 10 * a);
        Repeated(2, [&] { DrawXY(*system, b[kX], b[kY], 0.06 * a + 3, 0.02 * a + 1, 0, pictures[4]); });
        // The shaft's second scale shrinks from 9.5 at age 1 to 0.5 at age 19 and would reach zero
        // at 20.
        if (a < 20) {
            Blend(DX_BLEND_ADD, 255);
            Repeated(2, [&] { DrawXYShaken(*system, b[kX], b[kY], 1.0, 10 - 0.5 * a, -kQuarterTurn, pictures[5]); });
        }
        ++b[kAge];
    });
    // The shake climbs from 0 to 9 over frames 40 to 49, jumps to 28 as the first bloom appears,
    // and dies away to 0 by frame 92.
    system->ShakeAmplitude = f >= 40 && f <= 49 ? f - 40 : f >= 50 && f <= 92 ? (93 - f) * 2 / 3 : 0;
    if (f >= 20 && f <= 49)
        WhiteFlash(6 * f - 120);
}

void CSpell_00697::DrawFrame(int f)
{
    DiagonalSlash(*system, AnimWork, pictures, f, TargetX(), TargetY(), { false, 1.745329, 7 });
}

void CSpell_00698::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    AddDraw(*system, tx, ty, 3 + 0.03 * f, 0, pictures[1], 400 - 6 * f);
    // Leaves and motes, drawn with the kit's own draw: drifter records with their kind (leaves) or picture
    // (motes) in int 9.
    using namespace drifter;
    const Pool leaves(AnimWork, 300, 399), motes(AnimWork, 100, 199);
    if (f == 10) {
        // This narrower pool covers the first 30 leaf records. Number counts from the start of
        // AnimWork, so records 300 to 323 become kind 0 and 324 to 329 kind 1.
        Pool(AnimWork, 300, 329).Spawn(30, [&](int* p) {
            p[kX] = (tx + 30 - dx_get_rand(60)) * 100;
            p[kY] = (ty - dx_get_rand(40)) * 100;
            p[kSpeedX] = dx_get_rand(800) - 400;
            p[kSpeedY] = 200 - dx_get_rand(500);
            p[kScale] = dx_get_rand(36) + 12;
            p[kScaleStep] = dx_get_rand(1);
            p[kStrength] = dx_get_rand(128) + 128;
            p[kAngle] = dx_get_rand(359);
            p[kKind] = leaves.Number(p) <= 323 ? 0 : 1;
        });
    }
    leaves.ForEachLive([&](int* p) {
        if (p[kKind] == 0) {
            dx_set_blend_mode(DX_BLEND_ALPHA, p[kStrength]);
            KitDraw(p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kAngle]), pictures[2]);
        } else {
            Draw(p, pictures[2], p[kStrength] * 2 / 3);
        }
        Move(p);
        p[kStrength] -= 6;
    });
    if (f >= 10 && f <= 35) {
        // The two signs are drawn separately, so motes gather around the four corners of a square
        // that widens from the target to 125 pixels either way by frame 35.
        const int d = 5 * (f - 10);
        motes.Spawn(3, [&](int* p) {
            const int cx = dx_get_rand(1) == 1 ? tx + d : tx - d;
            const int x = cx + 20 - dx_get_rand(40);
            const int cy = dx_get_rand(1) == 1 ? ty + d : ty - d;
            const int y = cy + 20 - dx_get_rand(40);
            p[kX] = x * 100;
            p[kY] = y * 100;
            p[kSpeedX] = 0;
            p[kSpeedY] = 0;
            // Later motes start smaller: 65 to 105 on frame 10, 15 to 55 on frame 35. Spawning
            // much beyond that would let the scale go negative.
            p[kScale] = dx_get_rand(40) + 85 - 2 * f;
            p[kScaleStep] = 0;
            p[kStrength] = dx_get_rand(100) + 150;
            p[kKind] = dx_get_rand(1) + 3;
            p[kAngle] = dx_get_rand(359);
        });
    }
    motes.ForEachLive([&](int* p) {
        Draw(p, pictures[p[kKind]], p[kStrength]);
        Move(p);
        p[kStrength] -= 15;
    });
    // Drawn last so that this glow lies over the leaves and motes, while the one from picture 1
    // lies beneath them.
    AddDraw(*system, tx, ty, 1 + 0.02 * f, 0, pictures[0], 400 - 6 * f);
}
