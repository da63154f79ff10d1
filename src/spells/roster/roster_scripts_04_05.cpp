// The scripts of roster characters 4 and 5: the sealed rings of 515/516 and the settling emblem of 517/518 (one
// script each, with a row per spell), 520 (two claws and a burst of shards) and 521 (a spiral gale).
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/float24.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>

namespace {

/// 515 turns its rings one way and draws its orbs falling in; 516 turns them the other way and throws them out.
struct SealRingsRow {
    int turn; ///< the rings' sense
    // Chooses start values, motion and blending together. Outward orbs start one or two pixels
    // from the centre and inward ones 600 to 1200 pixels away, so the start values of one do not
    // suit the update of the other.
    bool outward;
};
constexpr SealRingsRow kSeal515{ 1, false };
constexpr SealRingsRow kSeal516{ -1, true };

// The ring scales and their brightness persist in the work array and are drawn before they are
// advanced. The fades that begin at frame 60 start from the levels held until then, so the switch
// shows no jump.
void SealRings(CSpell& s, int f, const SealRingsRow& row)
{
    // Five ring scales in hundredths, followed by the shared brightness in the sixth int. The
    // offset of 5 below has to follow the number of rings.
    int* ring = s.AnimWork + kScalar; // r1 to r5
    int& base = s.AnimWork[kScalar + 5];
    if (f == 1) {
        std::fill(ring, ring + 5, 16);
        base = 100;
    }
    const CSystem& system = *s.system;
    const int* pictures = s.pictures;
    constexpr int cx = 400, cy = 300;

    // Both formulas meet at 150: the rise is capped there from frame 30, and 570 - 420 gives 150
    // at frame 60.
    Blend(DX_BLEND_ADD, f <= 59 ? CSystem::Min(5 * f, 150) : 570 - 7 * f);
    system.DrawRotated(cx, cy, 1.8, Deg(2 * f), pictures[0], 1, 0, 0);
    system.DrawRotated(cx, cy, 1.8, Deg(-3 * f), pictures[0], 1, 0, 0);
    // The same join at 200, falling to 0 at frame 80.
    const int core = f <= 59 ? CSystem::Min(7 * f, 200) : 800 - 10 * f;
    Repeated(3, [&] { AddDraw(system, cx, cy, 1.0, 0, pictures[2], core); });
    Repeated(3, [&] { AlphaDraw(system, cx, cy, 0.66, 0, pictures[3], core); });

    // Inner rings turn faster and are dimmer: ring 1 turns 5 degrees a frame at strength 50, ring
    // 5 turns 1 degree at strength 250, while base is 100.
    for (int k = 1; k <= 5; ++k)
        AddDraw(system, cx, cy, ring[k - 1] / 100.0, Deg(row.turn * (6 - k) * f), pictures[1], base * 50 * k / 100);
    // Each ring's increment shrinks towards zero as its own limit nears, so it eases to a stop,
    // one ring every ten frames. The first gains 15, 14, 12, 10, 8, 7, 5, 3 and 1, going from 16
    // to 91, a scale of 0.91.
    if (f < 10)
        ring[0] += (70 - 7 * f) / 4;
    if (f < 20)
        ring[1] += (280 - 14 * f) / 20;
    if (f < 30)
        ring[2] += 2 * (30 - f) / 5;
    if (f < 40)
        ring[3] += (120 - 3 * f) / 10;
    // The last ring eases over 49 frames and gains 288 in all, ending at 304, a scale of 3.04.
    if (f < 50)
        ring[4] += (50 - f) / 4;
    // Starts at 100, the value held so far, and reaches 0 at frame 80.
    if (f >= 60)
        base = 400 - 5 * f;

    // Orbs: { age, angle, turn, shrink, radius, size, push }.
    enum : int { kAge, kAngle, kTurn, kShrink, kRadius, kSize, kPush };
    const Pool orbs(s.AnimWork, 0, 99);
    // At most 72 orbs are born, two a frame, so the 100 records suffice even if none is freed.
    if (f <= 35) {
        orbs.Spawn(2, [&](int* p) {
            p[kAngle] = dx_get_rand(359);
            p[kTurn] = dx_get_rand(8) - 4;
            p[kShrink] = dx_get_rand(10);
            if (row.outward) {
                p[kRadius] = dx_get_rand(100) + 100;
                p[kPush] = dx_get_rand(66) + 66;
                p[kSize] = dx_get_rand(50) + 50;
            } else {
                p[kRadius] = dx_get_rand(60000) + 60000;
                p[kSize] = dx_get_rand(4000) + 400;
            }
        });
    }
    orbs.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(cx * 100, cy * 100, p[kAngle], kRadiansPerDegree, p[kRadius]);
        const int x = at.x / 100, y = at.y / 100;
        if (row.outward) {
            AddDraw(system, x, y, p[kSize] / 1000.0, 0, pictures[3], 255);
            AlphaDraw(system, x, y, p[kSize] / 1250.0, 0, pictures[4], 255);
            // Held once far off the screen, so the point stays an int.
            p[kRadius] = int(Grow(p[kRadius] + p[kPush], 116, 100, 100'000'000));
            // Growth of a tenth competes with the fixed loss. Size 100 with shrink 5 becomes 105
            // and keeps growing towards the cap, while size 50 with shrink 10 goes 45, 39, 32 and
            // is retired once below zero.
            p[kSize] = std::min(p[kSize] * 110 / 100, 3000) - p[kShrink];
        } else {
            AlphaDraw(system, x, y, p[kSize] / 1000.0, 0, pictures[3], 255);
            AlphaDraw(system, x, y, p[kSize] / 1250.0, 0, pictures[4], 255);
            p[kRadius] = p[kRadius] * 100 / 107;
            p[kSize] = p[kSize] * 100 / 109 - p[kShrink];
        }
        ++p[kAge];
        p[kAngle] += p[kTurn];
        // Zero itself does not retire an orb: an inward one with shrink 0 truncates down to 0 and
        // stays there, still live.
        if (p[kSize] < 0)
            p[kAge] = 0;
    });
    // The local reference is const, so the write goes through the spell's own pointer.
    s.system->ShakeAmplitude = f <= 59 ? f / 5 : f <= 78 ? 80 - f : 0;
}

/// 517 draws its emblem once, additively; 518 lays an alpha copy under it. Their sparks rise from their own heights.
struct EmblemRow {
    bool underlay;
    int sparkHeight;
};
constexpr EmblemRow kEmblem517{ false, 500 };
constexpr EmblemRow kEmblem518{ true, 460 };

// The emblem's height is an offset carried from frame to frame, and the sparks take it after it
// has moved. The ten stars circle outwards and shed glints until frame 50, then stand still and
// stretch into columns.
void SettlingEmblem(CSpell& s, int f, const EmblemRow& row)
{
    int& offset = s.AnimWork[kScalar];
    // Thousandths of a pixel, so the emblem begins 50 pixels above its resting height, at y 450.
    if (f == 1)
        offset = -50000;
    const CSystem& system = *s.system;
    const int* pictures = s.pictures;
    constexpr int bx = 400, by = 500;

    const int emblemY = offset / 1000 + 500;
    if (row.underlay) {
        // The underlay is held at 100 from frame 34. Frame 80 continues from 500 - 400 = 100, but
        // additively, and reaches 0 at frame 100.
        if (f <= 79)
            AlphaDraw(system, 400, emblemY, 0.5, 0, pictures[0], CSystem::Min(3 * f, 100));
        else
            AddDraw(system, 400, emblemY, 0.5, 0, pictures[0], 500 - 5 * f);
    }
    AddDraw(system, 400, emblemY, 0.5, 0, pictures[0], f <= 79 ? 6 * f : 1215 - 12 * f);
    // The step is a square that shrinks towards frame 80: 39 * 39 = 1521 thousandths at frame 1, 1
    // at frame 77 and 0 at frame 79. The minimum keeps the emblem from passing its resting height.
    if (offset < 0)
        offset = std::min(offset + ((80 - f) / 2) * ((80 - f) / 2), 0);
    EmblemSparks(Pool(s.AnimWork, 0, 499), system, f, 80, offset, row.sparkHeight, pictures[1]);

    // Stars: { age, centre x, centre y, angle, radius, turn, size }; glints: { age, x, y, heading, speed, size,
    // size step, angle, strength, turn }.
    enum : int { kAge, kCx, kCy, kAngle, kRadius, kTurn, kSize };
    enum : int { kX = 1, kY, kHeading, kSpeed, kGSize, kGStep, kGAngle, kStrength, kGTurn };
    // Ten stars shedding one glint a frame for 49 frames make 490 glints, which fit the 1000
    // records without any being retired.
    const Pool stars(s.AnimWork, 500, 999), glints(s.AnimWork, 1000, 1999);
    if (f == 1) {
        for (int i = 0; i < 10; ++i) {
            int* p = stars.Spawn();
            p[kCx] = bx * 100;
            p[kCy] = by * 100;
            // Ten stars 36 degrees apart close the circle, so the step has to change with the
            // count.
            p[kAngle] = 36 * i - 2;
            p[kRadius] = 2000;
            p[kTurn] = 5;
            p[kSize] = 128;
        }
    }
    // The limit also keeps the column width below positive: 0.1 - 0.0025 * 40 would be 0 at frame
    // 90.
    if (f < 90) {
        stars.ForEachLive([&](int* p) {
            const ScreenPoint at = PolarFlat(p[kCx], p[kCy], p[kAngle], kRadiansPerDegree, p[kRadius], 3);
            const int x = at.x / 100, y = at.y / 100;
            if (f < 50) {
                AddDraw(
                    system, x, y, p[kSize] / 1000.0, Deg(8 * p[kAge]), pictures[4], CSystem::Min(255, 10 * p[kAge]));
                p[kAngle] += p[kTurn];
                p[kRadius] = p[kRadius] * 106 / 100;
                // Whole-number growth: 128 becomes 130, then 132. A size under 50 would lose its 2
                // percent to truncation and never grow.
                p[kSize] = p[kSize] * 102 / 100;
                if (int* g = glints.Spawn()) {
                    // The jitter is added to the unrounded point, so it is at most 6 hundredths of
                    // a pixel.
                    g[kX] = at.x + dx_get_rand(12) - 6;
                    g[kY] = at.y + dx_get_rand(12) - 6;
                    g[kHeading] = dx_get_rand(359);
                    g[kSpeed] = dx_get_rand(400) + 100;
                    g[kGSize] = dx_get_rand(200) + 10 * f + 200;
                    g[kGStep] = dx_get_rand(8) + 2;
                    g[kGAngle] = dx_get_rand(359);
                    g[kStrength] = dx_get_rand(150) + 100;
                    g[kGTurn] = 4 - dx_get_rand(8);
                }
            } else {
                AddDraw(system, x, y, p[kSize] / 1000.0, Deg(8 * p[kAge]), pictures[2], CSystem::Min(255, 555 - 6 * f));
                Blend(DX_BLEND_ADD, CSystem::Min(255, 10 * p[kAge]));
                // The column starts with no height at frame 50 and gains 1.4 a frame while it
                // thins, reaching 54.6 by 0.0025 at frame 89.
                DrawXY(system, x, y, 0.1 - 0.0025 * (f - 50), 1.4 * (f - 50), 0, pictures[2]);
            }
            ++p[kAge];
        });
    }
    glints.ForEachLive([&](int* g) {
        Blend(DX_BLEND_ADD, g[kStrength]);
        KitDraw(g[kX] / 100, g[kY] / 100, g[kGSize] / 12000.0, Deg(g[kGAngle]), pictures[2]);
        ++g[kAge];
        MoveAlong(g[kX], g[kY], g[kHeading], kRadiansPerDegree, g[kSpeed]);
        g[kGSize] += g[kGStep];
        g[kStrength] -= 10;
        g[kHeading] += g[kGTurn];
        g[kSpeed] = g[kSpeed] * 100 / 110;
    });

    Blend(DX_BLEND_ADD, f <= 79 ? 5 * f : 1215 - 12 * f);
    DrawXY(system, bx, by, 1.5, 0.5, 0, pictures[3]);
    // A second, larger copy of the ground picture in the same 3 to 1 proportion. It enters at 255
    // on the flash's first frame and fades out by frame 101.
    if (f >= 50) {
        Blend(DX_BLEND_ADD, CSystem::Min(255, 505 - 5 * f));
        DrawXY(system, bx, by, 7.6, 2.533, 0, pictures[3]);
    }
    if (f >= 50 && f <= 69)
        WhiteFlash(420 - 6 * f);
}

// Passed to both spark::Start and spark::Play, so the sparks are born and advanced by the same
// figures.
constexpr spark::Style kClawSparks{ 500, 3500, 5, 70, 110 };
constexpr spark::Style kGaleDust{ 500, 3500, 5, 70, 110, 100, 50, 4 };

} // namespace

void CSpell_00515::DrawFrame(int f)
{
    SealRings(*this, f, kSeal515);
}
void CSpell_00516::DrawFrame(int f)
{
    SealRings(*this, f, kSeal516);
}
void CSpell_00517::DrawFrame(int f)
{
    SettlingEmblem(*this, f, kEmblem517);
}
void CSpell_00518::DrawFrame(int f)
{
    SettlingEmblem(*this, f, kEmblem518);
}

void CSpell_00520::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // Claws: { age, x, y, direction, speed, acceleration, scale, growth, strength }.
    enum : int { kAge, kX, kY, kDir, kSpeed, kAccel, kScale, kGrowth, kStrength };
    const Pool claws(AnimWork, 0, 99);
    if (f == 0) {
        for (int i = 0; i < 2; ++i) {
            int* p = claws.Spawn();
            // The directions are 250 and 430 degrees, the latter equal to 70, so the claws come
            // from opposite sides.
            p[kDir] = 250 + 180 * i;
            const double d = Deg(p[kDir]);
            // Steps back 100 pixels from the target along the claw's direction, so that moving
            // forwards leads it to the target.
            p[kX] = int(((Float24(tx) - Float24(std::cos(d)) * 100) * 100).Trunc());
            p[kY] = int(((Float24(ty) - Float24(std::sin(d)) * 100) * 100).Trunc());
            // The claw first backs away, stands still at frame 8 and is back at its start after
            // frame 16. Frames 17 and 18 add 4500 and 5000, or 95 of the 100 pixels, so it arrives
            // as the flash begins. Changing speed, acceleration or distance alone breaks this
            // timing.
            p[kSpeed] = -4000;
            p[kAccel] = 500;
            p[kScale] = 100;
            p[kGrowth] = 4;
            p[kStrength] = 0;
        }
    }
    claws.ForEachLive([&](int* p) {
        // The pictures are drawn a quarter turn back from the direction of travel, which itself
        // stays fixed.
        const double angle = Deg(p[kDir] - 90);
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, angle, pictures[2], p[kStrength]);
        Draw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, angle, pictures[0]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerDegree, p[kSpeed]);
        if (f < 18)
            p[kScale] += p[kGrowth];
        // The cut comes after this frame's move: 5000 becomes 1666, and the branch below still
        // adds 500 on frames 18 and 19 before the drag takes over.
        if (f == 18)
            p[kSpeed] /= 3;
        if (f > 19) {
            p[kStrength] -= 5;
            p[kSpeed] = p[kSpeed] * 100 / 110;
        } else {
            p[kStrength] += 12;
            p[kSpeed] += p[kAccel];
        }
    });

    // Shards, double records in ints 2,000-9,999: { age, x, y, scale, scale step, angle, spin, width, width step,
    // length, length step, streak angle }.
    enum : int {
        kSx = 1,
        kSy,
        kSScale,
        kSScaleStep,
        kSAngle,
        kSpin,
        kWidth,
        kWidthStep,
        kLength,
        kLengthStep,
        kStreakAngle
    };
    // The bounds count records of 20 ints: 100 * 20 = 2000 and 499 * 20 + 19 = 9999. They cannot
    // be compared directly with the bounds of the other pools here, which use the default record
    // size.
    const Pool shards(AnimWork, 100, 499, 20);
    if (f == 17) {
        shards.Spawn(8, [&](int* p) {
            p[kSx] = (tx - dx_get_rand(120) + 60) * 100;
            p[kSy] = (ty - dx_get_rand(120) + 60) * 100;
            p[kSScale] = dx_get_rand(33) + 33;
            p[kSScaleStep] = dx_get_rand(1) + 1;
            p[kSAngle] = dx_get_rand(359);
            p[kSpin] = dx_get_rand(2) + 1;
            p[kWidth] = dx_get_rand(30) + 10;
            p[kWidthStep] = dx_get_rand(2) + 1;
            p[kLength] = dx_get_rand(30) + 120;
            p[kLengthStep] = -(dx_get_rand(2) + 4);
            p[kStreakAngle] = dx_get_rand(359);
        });
    }
    shards.ForEachLive([&](int* p) {
        const int x = p[kSx] / 100, y = p[kSy] / 100;
        AddDraw(*system, x, y, p[kSScale] / 100.0, Deg(p[kSAngle]), pictures[3], 400 - 30 * p[kAge]);
        // A second layer of the same picture, a third larger and turning half as fast again, so
        // the two slide over each other.
        Draw(*system, x, y, p[kSScale] / 75.0, Deg(1.5 * p[kSAngle]), pictures[3]);
        Blend(DX_BLEND_ADD, 255);
        // The length loses 4 to 6 a frame and goes negative while the shard lives on, so the
        // streak is dropped from then on.
        if (p[kLength] >= 0) {
            Repeated(2, [&] {
                DrawXYShaken(*system, x, y, p[kWidth] / 100.0, p[kLength] / 100.0, Deg(p[kStreakAngle]), pictures[1]);
            });
        }
        ++p[kAge];
        p[kSScale] += p[kSScaleStep];
        p[kSAngle] += p[kSpin];
        p[kWidth] += p[kWidthStep];
        p[kLength] += p[kLengthStep];
    });

    const Pool sparks(AnimWork, 2000, 2199, kClearOnSpawn);
    if (f >= 20 && f <= 24) {
        sparks.Spawn(10, [&](int* p) {
            const int x = (tx - dx_get_rand(60) + 30) * 100;
            const int y = (ty - dx_get_rand(60) + 30) * 100;
            spark::Start(p, x, y, kClawSparks);
        });
    }
    spark::Play(sparks, *system, pictures[4], kClawSparks);
    if (f >= 18 && f <= 27)
        WhiteFlash(280 - 10 * f);
    // Starts at 32 on the hit and falls by 2 a frame to 4, then is set to 0.
    system->ShakeAmplitude = f >= 18 && f <= 32 ? 2 * (34 - f) : 0;
}

void CSpell_00521::DrawFrame(int f)
{
    constexpr int cx = 400, cy = 280;
    const Pool dust(AnimWork, 2000, 2499, kClearOnSpawn);
    // At most 32 frames of 8 births give 256 records, within the pool's 500.
    if (f <= 31) {
        dust.Spawn(8, [&](int* p) {
            const int x = (430 - dx_get_rand(60)) * 100;
            const int y = (310 - dx_get_rand(60)) * 100;
            spark::Start(p, x, y, kGaleDust);
        });
    }
    spark::Play(dust, *system, pictures[1], kGaleDust);

    // The spiral emitter: { age, centre x, centre y, angle, radius, angle step, radius step }; streaks: { age, x,
    // y, direction, speed, scale, strength }.
    enum : int { kAge, kCx, kCy, kAngle, kRadius, kAngleStep, kRadiusStep };
    enum : int { kX = 1, kY, kDir, kSpeed, kScale, kStrength };
    const Pool emitter(AnimWork, 0, 99), streaks(AnimWork, 100, 1999);
    if (f == 1) {
        int* p = emitter.Spawn();
        p[kCx] = cx * 100;
        p[kCy] = cy * 100;
        p[kAngle] = 30;
        p[kRadius] = 2000;
        p[kAngleStep] = 10;
        p[kRadiusStep] = 240;
    }
    // One emitter leaves six streaks a frame, 282 by frame 47, so the 1900 records hold them
    // without retiring any.
    if (f < 48) {
        emitter.ForEachLive([&](int* p) {
            // Two steps a frame give a denser spiral, with points 10 degrees and 2.4 pixels of
            // radius apart. The last one lies about 243 pixels from the centre.
            for (int step = 0; step < 2; ++step) {
                const ScreenPoint at = Polar(p[kCx], p[kCy], p[kAngle], kRadiansPerDegree, p[kRadius]);
                ++p[kAge];
                p[kAngle] += p[kAngleStep];
                p[kRadius] += p[kRadiusStep];
                // Three directions a third of a turn apart, the same at every point, so the spiral
                // drifts away as three whole copies.
                for (const int dir : { 30, 150, 270 }) {
                    if (int* s = streaks.Spawn()) {
                        s[kX] = at.x;
                        s[kY] = at.y;
                        s[kDir] = dir;
                        s[kSpeed] = 1280;
                        s[kScale] = 5;
                        s[kStrength] = 255;
                    }
                }
            }
        });
    }
    streaks.ForEachLive([&](int* s) {
        AlphaDraw(*system, s[kX] / 100, s[kY] / 100, s[kScale] / 100.0, 0, pictures[0], s[kStrength]);
        ++s[kAge];
        MoveAlong(s[kX], s[kY], s[kDir], kRadiansPerDegree, s[kSpeed]);
        // These tests use the streak's own age, not the frame, because streaks are born over many
        // frames. Each slows from 1280 to 426, stops growing at the same age and fades soon after.
        if (s[kAge] == 18)
            s[kSpeed] /= 3;
        if (s[kAge] < 18)
            s[kScale] += 3;
        if (s[kAge] > 19)
            s[kStrength] -= 10;
    });

    // Rings at the centre, in whole pixels: { age, scale, angle, spin, strength, rising }.
    enum : int { kRScale = 1, kRAngle, kSpin, kRStrength, kRising };
    // Shared by both ring sets. The scale is fixed at birth, so rings born later are larger and
    // the growth comes from the succession, not from any one ring.
    const auto rings = [&](const Pool& pool, bool spawn, int scale, int spinSign, int step, int peak) {
        if (spawn) {
            if (int* r = pool.Spawn()) {
                r[kRScale] = scale;
                r[kRAngle] = dx_get_rand(359);
                r[kSpin] = spinSign * (dx_get_rand(10) + 10);
                r[kRStrength] = 0;
                r[kRising] = 1;
            }
        }
        pool.ForEachLive([&](int* r) {
            AddDraw(*system, cx, cy, r[kRScale] / 100.0, Deg(r[kRAngle]), pictures[2], r[kRStrength]);
            ++r[kAge];
            r[kRAngle] += r[kSpin];
            r[kRStrength] += r[kRising] ? step : -step;
            // Turns the rise into a fall once the peak is passed. With step 20 and peak 199 the
            // strength climbs to 200 in ten frames and then drops by 20 a frame.
            if (r[kRStrength] > peak)
                r[kRising] = 0;
        });
    };
    rings(Pool(AnimWork, 2500, 2999), f <= 29, 40 * f + 40, 1, 20, 199);
    // The slower set spins the other way and stays faint, peaking at 60. It grows to a scale of
    // 3.6 by frame 59, against 12 by frame 29 for the first.
    rings(Pool(AnimWork, 3000, 3499), f <= 59, 6 * f + 6, -1, 6, 59);
    system->ShakeAmplitude = f <= 69 ? (80 - f) / 5 : 0;
}
