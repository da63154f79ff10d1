// The scripts of roster character 10: the leaf vortex of 545 (on the target) and 546 (on the screen under turning
// rings), the rising motes of 547 and the leaves and sparkles that close in for 548.
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

// One leaf joins on each frame before 50, and leaf::Play moves and draws them throughout. At frame
// 70 the script turns to its ending: the leaves gain a glow pass, the flash and shake jump, and
// the two centre pictures begin to fade.
void CSpell_00545::DrawFrame(int f)
{
    using namespace leaf;
    const int tx = TargetX(), ty = TargetY();
    const Pool leaves(AnimWork, 0, 199, 20);
    if (f < 50) {
        if (int* p = leaves.Spawn()) {
            Start(p, leaves.Number(p), 100 * tx, 100 * ty - 3000);
            // These fields are written after Start, so they have the last word on scale and glow.
            p[kScale] = dx_get_rand(1000) + 700;
            p[kGlow] = 500;
            p[kGlowStep] = -dx_get_rand(5) - 7;
        }
    }
    Play(leaves, *system, pictures, f);
    if (f >= 70) {
        const auto inner = [](const int* p) { return Polar(p[kX], p[kY], p[kA1], kRadiansPerDegree, p[kR1]); };
        // The passes are separate so that all the glows lie beneath all the leaves. Each pass also
        // ages the leaf and applies its glow step, so 500 falls by 14 to 24 a frame and runs out
        // in 21 to 36 frames.
        leaves.ForEachLive([&](int* p) {
            const ScreenPoint q = inner(p);
            AddDraw(*system, q.x / 100, q.y / 100, p[kScale] / 100.0, 0, pictures[5], p[kGlow] / 2);
            p[kScale] = p[kScale] * 100 / 99;
            ++p[kAge];
            p[kGlow] += p[kGlowStep];
        });
        leaves.ForEachLive([&](int* p) {
            const ScreenPoint q = inner(p);
            AlphaDraw(*system, q.x / 100, q.y / 100, p[kScale] / 160.0, 0, pictures[4], p[kGlow]);
            ++p[kAge];
            p[kGlow] += p[kGlowStep];
        });
    }
    // The two halves meet at frame 70: the rise is held at 160 from frame 40, and 300 - 140 is
    // again 160.
    AddDraw(*system, tx, ty, 1 + 0.012 * f, 0, pictures[2], f < 70 ? CSystem::Min(4 * f, 160) : 300 - 2 * f);
    if (f < 70) {
        AddDraw(*system, tx, ty - 30, 0.33 + 0.004 * f, Deg(4 * f), pictures[3], CSystem::Min(8 * f, 255));
    } else {
        // The scale of 0.61 and the 280 degrees are the values the growing branch would reach at
        // frame 70, so the picture stops without a jump. Its strength also carries on from 255.
        AddDraw(*system, tx, ty - 30, 0.61, Deg(280), pictures[3], 885 - 9 * f);
        AddDraw(*system, tx, ty - 30, 0.88, Deg(280), pictures[3], 660 - 6 * f);
    }
    if (f >= 50 && f <= 69)
        WhiteFlash(4 * f - 200);
    else if (f >= 70 && f <= 79)
        WhiteFlash(1280 - 16 * f);
    // The shake fades from 6 to 1 over frames 10 to 69, then leaps to 25 at frame 70 and falls by
    // 1 a frame.
    system->ShakeAmplitude = f <= 9 ? f / 2 : f <= 69 ? 6 - (f - 10) / 10 : f <= 94 ? 95 - f : 0;
}

void CSpell_00546::DrawFrame(int f)
{
    constexpr int cx = 400, cy = 280;
    // Rings: { age, scale, rotation (tenths), step, alpha }.
    enum : int { kAge, kScale, kRotation, kStep, kAlpha };
    const Pool rings(AnimWork, 500, 599);
    if (f <= 48 && f % 8 == 0) {
        if (int* p = rings.Spawn()) {
            // This turns the record number into a ring index and must match the pool's first
            // number. Later rings are smaller, faster and fainter: index 5 gets scale 150, step 32
            // and alpha 60.
            const int k = rings.Number(p) - 500;
            p[kScale] = 240 - 18 * k;
            p[kRotation] = dx_get_rand(359);
            p[kStep] = 12 + 4 * k;
            p[kAlpha] = 160 - 20 * k;
        }
    }
    rings.ForEachLive([&](int* p) {
        AddDraw(*system, cx, cy, p[kScale] / 100.0, Tenths(p[kRotation]), pictures[2], p[kAlpha]);
        ++p[kAge];
        p[kRotation] += p[kStep];
        // Rings hold their strength until age 60, then lose 5 a frame. A ring of 160 needs 32
        // frames to reach 0 and one of 60 only 12, so the small ones go first.
        if (p[kAge] > 59)
            p[kAlpha] -= 5;
    });
    const Pool leaves(AnimWork, 0, 199, 20);
    if (f < 50) {
        if (int* p = leaves.Spawn()) {
            leaf::Start(p, leaves.Number(p), cx * 100, cy * 100);
            // The leaf qualifier is needed: plain kScale here is the offset in the ring record
            // declared above.
            p[leaf::kScale] = dx_get_rand(800) + 400;
        }
    }
    leaf::Play(leaves, *system, pictures, f);
    if (f >= 50 && f <= 79)
        WhiteFlash(4 * f - 240);
    else if (f >= 80 && f <= 89)
        WhiteFlash(1800 - 20 * f);
    system->ShakeAmplitude = f <= 79 ? (80 - f) / 6 : 0;
}

void CSpell_00547::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // The rise ends at 590 on frame 59; the fade starts anew from 255 at frame 60 and is down to 3
    // at frame 81.
    const int c = f <= 59 ? 10 * f : 975 - 12 * f;
    AddDraw(*system, tx, ty, 0.8 + 0.0024 * f, 0, pictures[1], c);
    const double m = 0.4 + 0.001 * f;
    DrawXY(*system, tx, ty, m, m / 3, Deg(5 * f), pictures[0]);
    const Pool motes(AnimWork, 0, 199);
    if (f < 60) {
        if (int* p = motes.Spawn()) {
            // Two statements: the order of a call's arguments is the compiler's choice, and x draws first.
            const int x = 1000 * (tx + dx_get_rand(140) - 70);
            // Motes are placed in thousandths of a pixel, unlike the hundredths of the other
            // scripts here. They start within 70 pixels to either side of the target and from 80
            // above it to 120 below.
            rising_mote::Start(p, x, 1000 * (ty + dx_get_rand(200) - 80));
        }
    }
    rising_mote::Play(motes, *system, pictures[2], { 104 });
}

void CSpell_00548::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    AddDraw(*system, tx, ty, 0.3 + 0.004 * f, Deg(4 * f), pictures[1], f <= 29 ? 8 * f : 465 - 7 * f);
    Repeated(2, [&] { AddDraw(*system, tx, ty, 0.8, Deg(4 * f), pictures[3], f <= 79 ? 8 * f : 2255 - 25 * f); });

    // Leaves and sparkles closing in: { age, centre x, centre y, radius, angle, scale, shrink, alpha, rotation,
    // spin }.
    enum : int { kAge, kCx, kCy, kRadius, kAngle, kScale, kShrink, kAlpha, kRotation, kSpin };
    const Pool leaves(AnimWork, 0, 99), sparkles(AnimWork, 100, 199);
    // One recipe serves both pools; only the reach and the shrink rate differ. Leaves start 200 to
    // 600 pixels out and sparkles 200 to 400.
    const auto emit = [&](const Pool& pool, int radiusRange, int shrinkRange) {
        if (int* p = pool.Spawn()) {
            p[kCx] = 100 * tx;
            p[kCy] = 100 * ty;
            p[kRadius] = dx_get_rand(radiusRange) + 20000;
            p[kAngle] = dx_get_rand(359);
            p[kScale] = dx_get_rand(400) + 300;
            p[kShrink] = dx_get_rand(shrinkRange) + 1;
            p[kAlpha] = 1;
            p[kRotation] = dx_get_rand(359);
            p[kSpin] = dx_get_rand(16) - 8;
        }
    };
    if (f < 25) {
        emit(leaves, 40000, 8);
        emit(sparkles, 20000, 6);
    }
    const auto play = [&](const Pool& pool, int picture) {
        pool.ForEachLive([&](int* p) {
            const ScreenPoint at = Polar(p[kCx], p[kCy], p[kAngle], kRadiansPerDegree, p[kRadius]);
            AddDraw(
                *system, at.x / 100, at.y / 100, p[kScale] / 100.0, Deg(p[kRotation]), pictures[picture], p[kAlpha]);
            ++p[kAge];
            // Radius and scale are divided by the same factor, 1.01 to 1.09, so an item gets
            // smaller in step with its distance from the target. The added 1 at emission ensures
            // that each one closes in.
            const int w = p[kShrink] + 100;
            p[kRadius] = p[kRadius] * 100 / w;
            p[kScale] = p[kScale] * 100 / w;
            p[kAlpha] += 6;
            p[kRotation] += p[kSpin];
        });
    };
    play(leaves, 0);
    play(sparkles, 2);
}
