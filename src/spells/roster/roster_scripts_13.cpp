// The scripts of roster character 13: 560 (falling drops with trails, bubbles and ice), 561 (turning arms, glints
// and gears that swell over the screen), 562 (rising shells that burst into rings) and 563 (rising motes under
// stacked rings).
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

constexpr drift_mote::SecondWave kGlintWave{ 600, 20, 5 };
constexpr spark::Style kGearShards{ 500, 3000, 5, 60, 110, 300, 200, 10 };

} // namespace

void CSpell_00560::DrawFrame(int f)
{
    if (f == 0)
        tumble::Burst(AnimWork, 40, kMiddleX, kMiddleY);
    // The last argument climbs from 16 to 24 by frame 69. The second formula takes over at 25 on
    // frame 70, so there is no visible jump, and falls by 2 a frame to 1 at frame 82.
    tumble::Play(AnimWork, *system, pictures[2], f < 70 ? CSystem::Min(f / 8 + 16, 48) : 165 - 2 * f);

    // Ice: double records 2100-2499 as the tumbling sparks, each with its own shard picture in int 7.
    constexpr int kPicture = 7;
    const Pool ice(AnimWork, 2100, 2499, 20);
    // All the ice is laid down in one go at the centre, and the spread comes from the random speed
    // and heading alone. The spin is 1 to 3 degrees either way, so no shard stands still. Its
    // picture is one of 3 to 8.
    if (f == 1) {
        ice.FillAll([&](int* p) {
            using namespace tumble;
            p[kX] = kMiddleX;
            p[kY] = kMiddleY;
            p[kSpeed] = dx_get_rand(2400) + 240;
            p[kHeading] = dx_get_rand(359);
            p[kAngle] = dx_get_rand(359);
            p[kSpin] = dx_get_rand(2) + 1;
            if (dx_get_rand(1) == 0)
                p[kSpin] = -p[kSpin];
            p[kPicture] = dx_get_rand(5) + 3;
        });
    }
    ice.ForEachLive([&](int* p) {
        using namespace tumble;
        const double a = Deg(p[kAngle]);
        // The strength comes from the frame, not the shard's age, so all the ice brightens
        // together: it first reaches 1 at frame 15 and gains 1 every three frames.
        AddDraw(*system, p[kX] / 100, p[kY] / 100, a, a, pictures[p[kPicture]], CSystem::Min((f - 12) / 3, 40));
        // The blend mode stays set until it is changed, so it is put back here for whatever is
        // drawn next.
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        p[kAngle] += p[kSpin];
    });

    // Bubbles: { age, x, y, fall speed, scale, alpha, phase, step }.
    enum : int { kAge, kX, kY, kFall, kScale, kAlpha, kPhase, kStep };
    const Pool bubbles(AnimWork, 2500, 2999);
    // Four bubbles a frame through frame 39 make 160, well within the 500 records.
    if (f <= 39) {
        bubbles.Spawn(4, [&](int* p) {
            p[kX] = dx_get_rand(90000) - 5000;
            p[kY] = dx_get_rand(48000) - 8000;
            p[kFall] = dx_get_rand(4000) + 600;
            p[kScale] = dx_get_rand(2000) + 500;
            p[kAlpha] = 0;
            p[kPhase] = 0;
            p[kStep] = dx_get_rand(8) + 8;
        });
    }
    bubbles.ForEachLive([&](int* p) {
        // Each bubble is drawn twice at the same place, alpha-blended for body and additive for
        // glow: an alpha of 255 gives 127 and 170.
        AlphaDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, 0, pictures[0], p[kAlpha] / 2);
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, 0, pictures[0], 2 * p[kAlpha] / 3);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        p[kY] += p[kFall];
        p[kScale] = p[kScale] * 100 / 105;
        // The alpha rises by kStep until it reaches 255, which takes 32 frames at a step of 8 and
        // 16 at a step of 16. The phase then stays at 1, so a bubble brightens once and fades
        // once.
        p[kAlpha] += p[kPhase] == 0 ? p[kStep] : -p[kStep];
        if (p[kAlpha] >= 255)
            p[kPhase] = 1;
    });

    // Drops: { age, x, y, speed, heading, scale base }.
    enum : int { kSpeed = 3, kHeading, kBase };
    const Pool trail(AnimWork, 100, 1999), drops(AnimWork, 0, 99);
    // The trail is played before the drops move, so it lies beneath them, and what a drop emits
    // below is first played on the next frame.
    head_trail::Play(trail, *system, pictures[1], 120, 20);
    // Eight drops, at frames 0 to 35, start 120 pixels above the screen. Headings run from 80 to
    // 100 degrees, where 90 is straight down because y grows downwards.
    if (f <= 35 && f % 5 == 0) {
        if (int* p = drops.Spawn()) {
            p[kX] = dx_get_rand(96000) - 8000;
            p[kY] = -12000;
            p[kSpeed] = 4000;
            p[kHeading] = dx_get_rand(20) + 80;
            p[kBase] = 100;
        }
    }
    drops.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kBase] / 200.0, 0, pictures[1], 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        head_trail::Emit(trail, 10, p[kX], p[kY], 400, 5000, p[kSpeed], p[kHeading]);
    });
    // The shake fades from 20 by 1 every four frames and is 0 from frame 77 on.
    system->ShakeAmplitude = f <= 79 ? (80 - f) / 4 : 0;
}

// Frame 50 is the turning point: the shards burst, ring B changes its picture and stops turning,
// the gears switch to fast growth and the shake starts. These tests all use the literal 50 and
// must be moved together.
void CSpell_00561::DrawFrame(int f)
{
    // Arms and gears orbit the centre: { age, radius, angle, offset, scale }.
    enum : int { kAge, kRadius, kAngle, kOffset, kScale };
    const Pool ringA(AnimWork, 550, 599), ringB(AnimWork, 500, 549), gears(AnimWork, 600, 699);
    // Arms and gears store no x or y. The place is worked out from radius and angle each frame, so
    // changing those two fields is all it takes to move them.
    const auto at = [](const int* p) { return Polar(kMiddleX, kMiddleY, p[kAngle], kRadiansPerDegree, p[kRadius]); };
    const auto arms = [&](const Pool& ring, int offset) {
        // Thirty arms 12 degrees apart close the circle. The result of Spawn is used directly, so
        // the ring needs 30 free records; each has 50 and is filled once, at frame 1.
        for (int k = 0; k < 30; ++k) {
            int* p = ring.Spawn();
            p[kRadius] = 5000;
            p[kAngle] = 12 * k;
            p[kOffset] = offset;
        }
    };
    if (f == 1)
        arms(ringA, -90);
    ringA.ForEachLive([&](int* p) {
        const ScreenPoint q = at(p);
        // The brightness builds by 10 a frame of age, then restarts at 300 for age 50 and loses 5
        // a frame, reaching 0 at age 110.
        Blend(DX_BLEND_ADD, f < 50 ? 10 * p[kAge] : 300 - 5 * (p[kAge] - 50));
        DrawXYShaken(*system, q.x / 100, q.y / 100, 1.5, 0.2, Deg(p[kAngle] + p[kOffset]), pictures[1]);
        ++p[kAge];
        p[kAngle] -= 2;
    });
    if (f == 1)
        arms(ringB, 90);
    ringB.ForEachLive([&](int* p) {
        const ScreenPoint q = at(p);
        const double angle = Deg(p[kAngle] + p[kOffset]);
        if (f < 50) {
            Blend(DX_BLEND_ADD, 10 * p[kAge]);
            DrawXYShaken(*system, q.x / 100, q.y / 100, 1.5, 0.2, angle, pictures[1]);
            ++p[kAge];
            // Integer division slows the ring in steps: 4 degrees a frame up to frame 10, then 3,
            // 2 and 1, and 0 from frame 41. It is therefore at rest before the change at frame 50.
            p[kAngle] += (50 - f) / 10;
        } else {
            Blend(DX_BLEND_ADD, 500 - 4 * p[kAge]);
            DrawXYShaken(*system, q.x / 100, q.y / 100, 1.5, 2.5, angle, pictures[2]);
            DrawXYShaken(*system, q.x / 100, q.y / 100, 1.5, 1.5, angle, pictures[2]);
            ++p[kAge];
        }
    });

    const Pool shards(AnimWork, 700, 999, kClearOnSpawn);
    if (f == 50)
        shards.Spawn(120, [&](int* p) { spark::Start(p, kMiddleX, kMiddleY, kGearShards); });
    shards.ForEachLive([&](int* p) {
        AddDraw(*system, p[spark::kX] / 100, p[spark::kY] / 100, p[spark::kScale] / 100.0, Deg(p[spark::kAngle]),
            pictures[4], p[spark::kStrength] / 2);
        spark::Step(p, kGearShards);
    });

    const Pool glints(AnimWork, 0, 499);
    // Two glints a frame for 50 frames and five for the next 25 make 225, which fits the 500
    // records. The later ones are also given kGlintWave.
    if (f <= 49)
        glints.Spawn(2, [&](int* p) { drift_mote::Spawn(p, f, nullptr, false); });
    else if (f <= 74)
        glints.Spawn(5, [&](int* p) { drift_mote::Spawn(p, f, &kGlintWave, false); });
    drift_mote::Play(glints, *system, pictures[0]);

    if (f == 1) {
        // Twelve gears 30 degrees apart close the circle, 80 pixels from the centre at a quarter
        // of full size.
        for (int k = 0; k < 12; ++k) {
            int* p = gears.Spawn();
            p[kRadius] = 8000;
            p[kAngle] = 30 * k;
            p[kScale] = 250;
        }
    }
    gears.ForEachLive([&](int* p) {
        const ScreenPoint q = at(p);
        AddDraw(*system, q.x / 100, q.y / 100, p[kScale] / 1000.0, 0, pictures[3], 5 * p[kAge]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        p[kAngle] += 8;
        // The gears fly apart and swell over the screen; held there, so their points and scales stay ints.
        const bool burst = f >= 50;
        // The ratios are 101 to 100 up to frame 49. After that the radius takes 112 and the scale
        // 140, so the gears swell faster than they part and come to overlap.
        p[kRadius] = int(Grow(p[kRadius], burst ? 112 : 101, 100, 100'000'000));
        p[kScale] = int(Grow(p[kScale], burst ? 140 : 101, 100, 10'000'000));
    });
    // The shake starts at 30 with the burst and loses 1 a frame until frame 79.
    system->ShakeAmplitude = f >= 50 && f <= 79 ? 80 - f : 0;
}

void CSpell_00562::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // Shells: { age, x, y, x speed, y speed, scale }; ring sparks: { age, x, y, radius, angle, scale, alpha,
    // fade }; debris: { age, x, y, speed, heading (tenths), turn, scale, alpha }.
    enum : int { kAge, kX, kY, kVx, kVy, kScale };
    enum : int { kRadius = 3, kAngle, kRScale, kRAlpha, kFade };
    enum : int { kSpeed = 3, kHeading, kTurn, kDScale, kDAlpha };
    const Pool shells(AnimWork, 0, 99), rings(AnimWork, 100, 999), debris(AnimWork, 1000, 1999);
    // Eight shells, at frames 0 to 56, start 500 to 580 pixels below the target. From age 1 each
    // moves 36 times, and 36 * -12000 + 600 * 630 = -54000, so it ends 540 pixels higher, within
    // 40 pixels of ty. Changing the speed, the pull of 600 or the age of 37 moves the burst point.
    if (f <= 56 && f % 8 == 0) {
        if (int* p = shells.Spawn()) {
            p[kX] = (tx + 120 - dx_get_rand(240)) * 100;
            p[kY] = (ty + 580 - dx_get_rand(80)) * 100;
            p[kVx] = 320 - dx_get_rand(640);
            p[kVy] = -12000;
            p[kScale] = 80;
        }
    }
    shells.ForEachLive([&](int* p) {
        // The age is read before the increment, so at 37 both the shell and the blast are drawn,
        // and the one gives way to the other without a gap.
        const int a = p[kAge], x = p[kX] / 100, y = p[kY] / 100;
        Blend(DX_BLEND_ALPHA, 255);
        if (a <= 37)
            Draw(*system, x, y, p[kScale] / 100.0, 0, pictures[0]);
        // The blast starts at 400 and loses 30 a frame, which leaves 10 at age 50.
        Blend(DX_BLEND_ADD, 400 - 30 * (a - 37));
        if (a >= 37)
            DrawXYShaken(*system, x, y, 5.0 + 0.08 * (a - 37), (6.0 + 0.12 * (a - 37)) / 3, 0, pictures[3]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        if (p[kAge] <= 37) {
            p[kX] += p[kVx];
            p[kY] += p[kVy];
            p[kVy] += 600;
            --p[kScale];
        }
        // This tests the new age, so the burst happens once, right after the last move and at the
        // shell's final place. The blast picture follows on the next frame.
        if (p[kAge] != 37)
            return;
        // Eight shells need 480 ring sparks and 560 pieces of debris in all, and both pools have
        // room for that.
        rings.Spawn(60, [&](int* r) {
            r[kX] = p[kX];
            r[kY] = p[kY];
            r[kRadius] = dx_get_rand(10000) + 10000;
            r[kAngle] = dx_get_rand(359);
            r[kRScale] = dx_get_rand(50) + 10;
            // The starting alpha of 320 to 560 falls by 20 to 30 a frame, so the sparks go out at
            // different times, after about 11 to 28 frames.
            r[kRAlpha] = dx_get_rand(240) + 320;
            r[kFade] = dx_get_rand(10) + 20;
        });
        debris.Spawn(70, [&](int* d) {
            d[kX] = p[kX] + 13000 - dx_get_rand(26000);
            d[kY] = p[kY] + 13000 - dx_get_rand(26000);
            d[kSpeed] = dx_get_rand(3600) + 1200;
            // Headings are in tenths of a degree, so that a turn of up to 32 bends the path by at
            // most 3.2 degrees a frame. MoveAlong must therefore get kRadiansPerTenth here, unlike
            // in the other scripts.
            d[kHeading] = dx_get_rand(3599);
            d[kTurn] = 32 - dx_get_rand(64);
            d[kDScale] = dx_get_rand(400) + 50;
            d[kDAlpha] = dx_get_rand(120) + 200;
        });
    });
    rings.ForEachLive([&](int* r) {
        const ScreenPoint q = PolarFlat(r[kX], r[kY], r[kAngle], kRadiansPerDegree, r[kRadius], 3);
        AddDraw(*system, q.x / 100, q.y / 100, r[kRScale] / 35.0, 0, pictures[1], r[kRAlpha]);
        Draw(*system, q.x / 100, q.y / 100, r[kRScale] / 150.0, 0, pictures[2]);
        ++r[kAge];
        ++r[kRScale];
        r[kRAlpha] -= r[kFade];
    });
    debris.ForEachLive([&](int* d) {
        AddDraw(*system, d[kX] / 100, d[kY] / 100, d[kDScale] / 300.0, 0, pictures[1], d[kDAlpha]);
        ++d[kAge];
        MoveAlong(d[kX], d[kY], d[kHeading], kRadiansPerTenth, d[kSpeed]);
        d[kSpeed] = d[kSpeed] * 100 / 105;
        d[kHeading] += d[kTurn];
        d[kDScale] = d[kDScale] * 100 / 105;
        d[kDAlpha] -= 5;
    });
    // Eight flashes 8 frames apart, one for each shell, fall from 60 to 0 within 6 frames.
    for (int s = 37; s <= 93; s += 8) {
        if (f >= s && f <= s + 7)
            WhiteFlash(60 - 10 * (f - s));
    }
    // The shake holds 20 while the flashes start, then drops by 2 a frame from frame 94.
    system->ShakeAmplitude = f >= 37 && f <= 93 ? 20 : f >= 94 && f <= 103 ? 20 - 2 * (f - 94) : 0;
}

void CSpell_00563::DrawFrame(int f)
{
    // The same routine as in 557, but with the third option, there kQuarterTurn, left at its
    // default.
    MoteRings(*system, AnimWork, pictures, f, TargetX(), TargetY(), { 0, 1 });
}
