// The scripts of roster character 28: 635 (a core falling onto the target and bursting), 636 (orbs spiralling
// out of the middle), 637 (an orbit of orbs at the left edge firing wide beams) and 638 (orbs, streaks and dust).
#include "platform/dx.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

/// Orbs leaving the screen's middle, each along 40 degrees more than the one before: { age, x, y, direction
/// (tenths), speed, turn, size }.
namespace outward_orb {
    // Positions and speeds are in hundredths of a pixel, divided by 100 only for drawing. The age
    // slot is counted up by StepSpiralOrb, and both scripts take an orb's strength from it, so
    // orbs fade in.
    enum : int { kAge, kX, kY, kDir, kSpeed, kTurn, kSize };
}

// The direction comes from the record number: record 2 starts at 800 tenths, or 80 degrees, and
// record 9 at 3600, the same way as record 0. The random turn bends each path by up to 6 degrees a
// frame either way.
void SpawnSpiralOrb(const Pool& pool, int speedBase)
{
    using namespace outward_orb;
    if (int* p = pool.Spawn()) {
        p[kX] = 40000;
        p[kY] = 28000;
        p[kDir] = 400 * pool.Number(p);
        p[kSpeed] = dx_get_rand(800) + speedBase;
        p[kTurn] = 60 - dx_get_rand(120);
        p[kSize] = dx_get_rand(120) + 120;
    }
}

// Called after an orb is drawn, so the new place shows one frame later. The move uses the old
// direction; the turn counts from the next step.
void StepSpiralOrb(int* p, int speedGrowth, int sizeGrowth)
{
    using namespace outward_orb;
    ++p[kAge];
    MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerTenth, p[kSpeed]);
    p[kDir] += p[kTurn];
    p[kSpeed] = Decay(p[kSpeed], speedGrowth, 100);
    p[kSize] = Decay(p[kSize], sizeGrowth, 100);
}

} // namespace

void CSpell_00635::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // Kept in the work area because the fall adds up from frame to frame. It sits far above the
    // record numbers of the pools below, which share the same array and must not overlap.
    int& height = AnimWork[99999];
    if (f == 0)
        height = 356;
    if (f < 40) {
        AddDraw(*system, tx, ty - height, 5 - 0.1 * f, 0, pictures[1], 255);
        AddDraw(*system, tx, ty - height, 1 - 0.02 * f, Deg(5 * f), pictures[0], 255);
        // Whole-number halves speed the fall up by one pixel every second frame. By frame 39 they
        // have taken off 361, so the core is drawn at height 356 - 361 = -5, just below the target
        // point; a new start height or fall length needs this sum redone.
        height -= f / 2;
    } else {
        const int g = f - 40;
        AddDraw(*system, tx, ty - 40, 4 + 0.04 * g, 0, pictures[1], 300 - 10 * g);
        AddDraw(*system, tx, ty - 40, 4.0, 0, pictures[1], 800 - 18 * g);
    }

    const Pool flares(AnimWork, 100, 199);
    if (f == 40)
        SpawnBeams(flares, 32, tx, ty, 100, 200, 3, 0, 12);
    PlayBeams(flares, *system, pictures);

    // Ring glows: { age, centre x, centre y, radius, direction (degrees), size, strength, fade }; they stand still.
    const Pool glows(AnimWork, 200, 499);
    if (f >= 40 && f <= 44) {
        const int g = f - 40;
        glows.Spawn(12, [&](int* p) {
            p[1] = tx * 100;
            p[2] = ty * 100;
            // The ring widens with each batch: 100 to 180 pixels from the target at frame 40, 124
            // to 216 at frame 44.
            p[3] = 10000 + 600 * g + dx_get_rand(8000 + 300 * g);
            p[4] = dx_get_rand(359);
            p[5] = dx_get_rand(50) + 10;
            // Strength and fade together set how long a glow shows: 320 losing 18 a frame is used
            // up in 18 frames, 560 losing 12 in 47.
            p[6] = dx_get_rand(240) + 320;
            p[7] = dx_get_rand(6) + 12;
        });
    }
    glows.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[1], p[2], p[4], kRadiansPerDegree, p[3]);
        AddDraw(*system, at.x / 100, at.y / 100, p[5] / 35.0, 0, pictures[1], p[6]);
        AddDraw(*system, at.x / 100, at.y / 100, p[5] / 150.0, 0, pictures[2], p[6]);
        ++p[0];
        p[5] += 1;
        p[6] -= p[7];
    });
    const Pool sparks(AnimWork, 500, 999);
    if (f >= 40 && f <= 47) {
        sparks.Spawn(14, [&](int* p) {
            const int x = (tx + 130 - dx_get_rand(260)) * 100;
            // The box runs from 90 below to 170 above the target, so its middle is 40 above, where
            // the burst is drawn.
            const int y = (ty + 90 - dx_get_rand(260)) * 100;
            spark_rule::Spawn(p, x, y, 200, 120);
        });
    }
    spark_rule::Play(sparks, *system, pictures[1], 300, DX_BLEND_ADD, -5);
    if (f >= 40 && f <= 54)
        WhiteFlash(440 - 8 * f);
    // Written on every frame, so the shake drops from 20 to 1 and is then put back to 0.
    system->ShakeAmplitude = f >= 40 && f <= 59 ? 60 - f : 0;
}

void CSpell_00636::DrawFrame(int f)
{
    using namespace outward_orb;
    const Pool orbs(AnimWork, 0, 99);
    if (f <= 72 && f % 5 == 0)
        SpawnSpiralOrb(orbs, 400);
    // From frame 80 the orbs are neither drawn nor moved. They vanish on the very frame the flash
    // jumps from 116 to 255, which hides the cut; move both limits together.
    if (f < 80) {
        orbs.ForEachLive([&](int* p) {
            const int a = p[kAge], x = p[kX] / 100, y = p[kY] / 100;
            // The size is copied into a double so the divisions below keep their fractions; as
            // whole numbers 200 / 330 would give a scale of 0.
            const double angle = Tenths(p[kDir]), size = p[kSize];
            AddDraw(*system, x, y, size / 330, angle, pictures[1], 25 * a);
            AlphaDraw(*system, x, y, size / 1000, angle, pictures[0], 25 * a);
            AddDraw(*system, x, y, size / 500, angle, pictures[1], 10 * a);
            AddXYF(*system, x, y, size / 400, size / 1200, Deg(20 * a), pictures[2], 25 * a);
            AddXYF(*system, x, y, size / 300, size / 900, Deg(-12 * a), pictures[2], 25 * a);
            StepSpiralOrb(p, 106, 106);
        });
    }
    if (f >= 50 && f <= 79)
        WhiteFlash(4 * f - 200);
    if (f >= 80)
        WhiteFlash(255 - 12 * (f - 80));
    system->ShakeAmplitude = f >= 20 && f <= 79 ? f / 6 : 0;
}

void CSpell_00637::DrawFrame(int f)
{
    const int ty = TargetY();
    const Pool beams(AnimWork, 100, 199);
    if (f >= 30 && f <= 50) {
        // Heights spread from 120 below to 200 above the target's row, centred on the orbit's own
        // middle at ty - 40.
        for (int i = 0; i < 2; ++i)
            wide_slash::Spawn(beams, ty + 120 - dx_get_rand(320), 40, 100);
    }
    wide_slash::Play(beams, *system, pictures[4]);

    // Orbit: { age, centre x, centre y, radius, angle (degrees), size }, on an ellipse three times as tall as wide.
    const Pool orbit(AnimWork, 0, 99);
    if (f == 0) {
        for (int i = 0; i <= 5; ++i) {
            if (int* p = orbit.Spawn()) {
                p[1] = 8000;
                p[2] = (ty - 40) * 100;
                p[3] = 8000;
                p[4] = 60 * i;
                p[5] = 40;
            }
        }
    }
    orbit.ForEachLive([&](int* p) {
        // Polar is called twice because the axes differ: x comes from a third of the radius, y
        // from all of it. At a radius of 12000 the orbit reaches 40 pixels sideways and 120 up and
        // down.
        const int x = Polar(p[1], p[2], p[4], kRadiansPerDegree, p[3] / 3.0).x / 100;
        const int y = Polar(p[1], p[2], p[4], kRadiansPerDegree, p[3]).y / 100;
        // From frame 80 the orb layers drop their age-based strengths and share this one, fading
        // together from 255 to 5 at frame 90.
        const int a = p[0], late = 255 - 25 * (f - 80);
        const auto strength = [&](int early) { return f < 80 ? early : late; };
        AddDraw(*system, x, y, p[5] / 66.0, 0, pictures[1], strength(12 * a));
        AddDraw(*system, x, y, p[5] / 100.0, 0, pictures[0], strength(20 * a));
        AddDraw(*system, x, y, p[5] / 100.0, 0, pictures[1], strength(8 * a));
        AddDraw(*system, x + 40, y, 0.5, 0, pictures[2], strength(8 * a));
        // Strength 0 hides the beam until frame 30; it then starts at 480 and reaches 0 at frame
        // 70.
        AddXY(*system, x, y, 2.0, 8 - 0.1 * (f - 30), 0, pictures[3], f < 30 ? 0 : 840 - 12 * f);
        ++p[0];
        p[3] += 140;
        p[4] += 4;
    });
    if (f >= 30 && f <= 41)
        WhiteFlash(420 - 10 * f);
    system->ShakeAmplitude = f >= 30 && f <= 49 ? 50 - f : 0;
}

void CSpell_00638::DrawFrame(int f)
{
    using namespace outward_orb;
    const Pool dust(AnimWork, 100, 499, kClearOnSpawn);
    if (f >= 50 && f <= 59) {
        const int g = f - 50;
        dust.Spawn(15, [&](int* p) {
            // The spread grows with g: the first batch starts exactly in the middle, the last up
            // to 324 pixels to either side.
            const int x = (400 + 36 * g - dx_get_rand(72 * g)) * 100;
            const int y = (280 + 36 * g - dx_get_rand(72 * g)) * 100;
            SpawnGust(p, x, y, 4 * f + 50, 4 * f + 50);
        });
    }
    dust.ForEachLive([&](int* p) {
        const int x = p[swirl::kX] / 100, y = p[swirl::kY] / 100, strength = p[swirl::kStrength];
        AlphaDraw(*system, x, y, p[swirl::kScale] / 1000.0, 0, pictures[4], strength / 2);
        AddDraw(*system, x, y, p[swirl::kScale] / 1000.0, 0, pictures[4], strength);
        swirl::Step(p, kGust);
    });

    // Streaks: { age, centre x, centre y, radius, angle (degrees), -, width, length (hundredths), divisor }.
    const Pool streaks(AnimWork, 1200, 1499);
    if (f == 50) {
        streaks.Spawn(20, [&](int* p) {
            p[1] = dx_get_rand(800) * 100;
            p[2] = dx_get_rand(600) * 100;
            p[3] = dx_get_rand(24000) + 12000;
            p[4] = dx_get_rand(359);
            p[6] = 400;
            p[7] = dx_get_rand(300) + 200;
            p[8] = dx_get_rand(4) + 104;
        });
    }
    streaks.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[1], p[2], p[4], kRadiansPerDegree, p[3]);
        AddXY(*system, at.x / 100, at.y / 100, p[6] / 100.0, p[7] / 100.0, Deg(p[4]), pictures[3], 255);
        ++p[0];
        // Strength stays at 255, so a streak goes away by shrinking. Multiplying first keeps the
        // precision: 500 with divisor 104 becomes 480, while dividing first would give 400.
        p[7] = p[7] * 100 / p[8];
    });

    const Pool orbs(AnimWork, 0, 99);
    if (f <= 36 && f % 3 == 0)
        SpawnSpiralOrb(orbs, 600);
    // The orbs stop at frame 55 under the flash, which starts at 200 on frame 50 and is still at
    // 150 here.
    if (f < 55) {
        orbs.ForEachLive([&](int* p) {
            const int a = p[kAge], x = p[kX] / 100, y = p[kY] / 100;
            AddDraw(*system, x, y, p[kSize] / 330.0, Tenths(p[kDir]), pictures[1], 12 * a);
            AlphaDraw(*system, x, y, p[kSize] / 1000.0, Tenths(p[kDir]), pictures[0], 25 * a);
            StepSpiralOrb(p, 112, 103);
        });
    }
    if (f >= 50 && f <= 69)
        WhiteFlash(700 - 10 * f);
    system->ShakeAmplitude = f >= 50 && f <= 79 ? 80 - f : 0;
}
