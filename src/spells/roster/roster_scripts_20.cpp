// The scripts of roster character 20: 595 (a shrinking seal and claws, bursting into rings and shards, with
// climbers rising from below), 596 (converging orbs and spiralling petals over halos), 597 (a coil of bolts laid
// around the target) and 598 (rising motes on the caster).
#include "platform/dx.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

// Builds four animations out of work-area pools that are filled in fixed frame windows and then
// stepped once per call, so frames must be played in order from 0. 595 gathers claws and a
// shrinking seal until frame 34 and bursts at 35; 596 brings its orbs together just as the flash
// of frame 32 begins, with petals climbing around the same centre. 597 winds a widening coil and
// lets sparks blow around it, while 598 hands its whole frame to TwinMotes. Positions change unit
// between pools: some records hold whole pixels, others hundredths, so the division at the draw
// has to match the spawn.
void CSpell_00595::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    if (f <= 34)
        AddDraw(*system, tx, ty - 40, 35 - f, 0, pictures[2], 255);

    const Pool rings(AnimWork, 100, 199), splinters(AnimWork, 0, 99);
    // The spawn runs on this one frame, right after the seal has shrunk to scale 1, while the play
    // call below runs each frame to carry the beams on.
    if (f == 35)
        SpawnBeams(rings, 32, tx, ty - 40, 100, 200, 3, 0, 16);
    PlayBeams(rings, *system, pictures);
    if (f == 35)
        shards::Spawn(splinters, 80, tx, ty - 40, 1200, 4800);
    shards::Play(splinters, *system, pictures[4]);

    // Claws: { age, x, y (whole pixels), size, width share, height share, strength, strength step, size step, angle }.
    enum : int { kAge, kX, kY, kSize, kWShare, kHShare, kCStrength, kCStep, kSizeStep, kCAngle };
    const Pool claws(AnimWork, 1000, 1199);
    if (f <= 28 && f % 2 == 0) {
        claws.Spawn(2, [&](int* p) {
            p[kX] = tx;
            p[kY] = ty;
            p[kSize] = 800 + dx_get_rand(200);
            p[kWShare] = 10 + dx_get_rand(90);
            p[kHShare] = 10 + dx_get_rand(90);
            p[kCStrength] = 250 + dx_get_rand(150);
            p[kCStep] = -8 - dx_get_rand(10);
            // The step is -70 or -71. With a starting size of 800 to 1000 a claw lasts 12 to 15
            // frames before its size falls below 0 and its record is freed.
            p[kSizeStep] = -70 - dx_get_rand(1);
            p[kCAngle] = dx_get_rand(359);
        });
    }
    claws.ForEachLive([&](int* p) {
        const double size = p[kSize] / 100.0;
        // The two shares are percentages of the size, giving each claw its own proportions: size
        // 800 with a width share of 50 draws at 8 x 50 / 100 = 4.
        AddXY(*system, p[kX], p[kY], size * p[kWShare] / 100, size * p[kHShare] / 100, Deg(p[kCAngle]), pictures[0],
            f < 30 ? p[kCStrength] * f / 60 : p[kCStrength]);
        ++p[kAge];
        p[kCStrength] += p[kCStep];
        p[kSize] += p[kSizeStep];
        if (p[kSize] < 0)
            p[kAge] = 0;
    });

    // Climbers: { age, x, y, heading (tenths), speed, size, turn }; each leaves a spark every second frame.
    enum : int { kCHeading = 3, kCSpeed, kCSize, kCTurn };
    const Pool climbers(AnimWork, 200, 299);
    const Pool sparks(AnimWork, 300, 999, kClearOnSpawn);
    if (f <= 30 && f % 2 == 0) {
        if (int* p = climbers.Spawn()) {
            p[kX] = dx_get_rand(800) * 100;
            p[kY] = 70000;
            p[kCSpeed] = 400 + dx_get_rand(400);
            p[kCSize] = 20 + dx_get_rand(40);
            if (dx_get_rand(1) == 0) {
                // 2700 tenths is straight up on a screen whose y grows downwards. A climber that
                // leans to one side is given a turn towards the other, so its path bends back.
                p[kCHeading] = 2700 + dx_get_rand(240);
                p[kCTurn] = -5 - dx_get_rand(10);
            } else {
                p[kCHeading] = 2700 - dx_get_rand(240);
                p[kCTurn] = 5 + dx_get_rand(10);
            }
        }
    }
    climbers.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kCSize] / 66.0, 0, pictures[1], 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kCHeading], kRadiansPerTenth, p[kCSpeed]);
        p[kCHeading] += p[kCTurn];
        // The speed grows by a tenth and a little more each frame: 400 becomes 443, then 490.
        p[kCSpeed] = (p[kCSpeed] + 3) * 110 / 100;
        if (p[kAge] % 2 == 0) {
            // The climber has already moved on here, so the spark is born where the climber will
            // be drawn in the next frame.
            if (int* s = sparks.Spawn())
                SpawnGust(s, p[kX], p[kY], 12 * (f - 20) + 50, 200);
        }
    });
    PlayEmbers(sparks, *system, pictures[1], 660);
    if (f >= 35 && f <= 44)
        WhiteFlash(450 - 10 * f);
    system->ShakeAmplitude = f >= 35 && f <= 59 ? 60 - f : 0;
}

void CSpell_00596::DrawFrame(int f)
{
    // Halos: { age, x, y (whole pixels), size, size step, angle (degrees), angle step, strength, strength step }.
    enum : int { kAge, kX, kY, kSize, kSizeStep, kAngle, kAngleStep, kStrength, kStrengthStep };
    const Pool halos(AnimWork, 0, 99);
    if (f <= 85 && f % 5 == 0) {
        if (int* p = halos.Spawn()) {
            p[kX] = 400;
            p[kY] = 360;
            p[kSize] = 50 + dx_get_rand(12);
            p[kSizeStep] = 12;
            p[kAngle] = dx_get_rand(359);
            p[kAngleStep] = 4;
            // At 10 less a frame, a halo fades out after 15 to 30 frames.
            p[kStrength] = 150 + dx_get_rand(150);
            p[kStrengthStep] = -10;
        }
    }
    halos.ForEachLive([&](int* p) {
        // The height is a third of the width, which makes the halo lie flat; orbs and petals are
        // flattened by the same third.
        AddXYF(*system, 400, 360, p[kSize] / 100.0, p[kSize] / 300.0, Deg(p[kAngle]), pictures[1], p[kStrength]);
        ++p[kAge];
        p[kSize] += p[kSizeStep];
        p[kAngle] += p[kAngleStep];
        p[kStrength] += p[kStrengthStep];
    });

    // Orbs: { age, x, y, distance, angle (degrees), size, spin (degrees) }.
    enum : int { kDistance = 3, kOAngle, kOSize, kSpin };
    const Pool orbs(AnimWork, 100, 199);
    if (f == 0) {
        for (int k = 0; k <= 7; ++k) {
            if (int* p = orbs.Spawn()) {
                p[kX] = 40000;
                p[kY] = 36000;
                p[kDistance] = 32000;
                p[kOAngle] = 45 * k;
                p[kOSize] = 48;
                p[kSpin] = dx_get_rand(359);
            }
        }
    }
    // The distance of 32000 loses 1000 a frame and would be 0 at frame 32, so the last drawing, at
    // frame 31, is 10 pixels from the centre. After that the records stay in the pool but are no
    // longer drawn or moved.
    if (f < 32) {
        orbs.ForEachLive([&](int* p) {
            // The offset is taken around 0, 0 so that the division by 3 flattens the circle alone
            // and leaves the centre's y untouched.
            const ScreenPoint off = Polar(0, 0, p[kOAngle], kRadiansPerDegree, p[kDistance]);
            const int x = (off.x + p[kX]) / 100, y = (off.y / 3 + p[kY]) / 100;
            AddDraw(*system, x, y, 1, 0, pictures[10], 25 * f);
            AddDraw(*system, x, y, p[kOSize] / 100.0, Deg(p[kSpin]), pictures[0], 25 * f);
            AddDraw(*system, x, y, p[kOSize] / 15.0, Deg(p[kSpin]), pictures[2], 12 * f);
            ++p[kAge];
            p[kDistance] -= 1000;
            p[kOAngle] += 5;
            p[kOSize] -= 1;
            p[kSpin] += 8;
        });
    }

    // Petals: { age, x, y (whole pixels), orbit angle (degrees), rise, growth, radius, picture, angle (degrees) }.
    enum : int { kTheta = 3, kRise, kGrowth, kRadius, kPicture, kPAngle };
    const auto spawnPetals = [&](const Pool& pool, int count, int radiusBase, int radiusRange) {
        pool.Spawn(count, [&](int* p) {
            p[kTheta] = dx_get_rand(359);
            p[kRise] = 4 + dx_get_rand(10);
            p[kGrowth] = 3 + dx_get_rand(5);
            // A negative range draws a negative offset, so the first petals may start across their circle.
            p[kRadius] = radiusBase + dx_get_rand(radiusRange);
            p[kPicture] = 3;
            p[kPAngle] = dx_get_rand(359);
            const ScreenPoint at = Polar(0, 0, p[kTheta], kRadiansPerDegree, p[kRadius]);
            p[kX] = at.x + 320;
            p[kY] = at.y / 3 + 360;
        });
    };
    const auto playPetals = [&](const Pool& pool, int strengthBase, int strengthStep, int turn) {
        pool.ForEachLive([&](int* p) {
            const double scale = 0.2 + 0.01 * p[kAge];
            // The age sets the fade: the outer petals start at 600 and reach 0 at age 60, the
            // inner ones start at 200 and reach 0 at age 50.
            const int strength = strengthBase - strengthStep * p[kAge];
            AddDraw(*system, p[kX], p[kY], scale, Deg(p[kPAngle]), pictures[p[kPicture]], strength);
            AddDraw(*system, p[kX], p[kY], scale, Deg(p[kPAngle]), pictures[2], strength);
            ++p[kAge];
            const ScreenPoint at = Polar(0, 0, p[kTheta], kRadiansPerDegree, p[kRadius]);
            p[kX] = at.x + 400;
            // The height is worked out afresh from the age instead of being added up, so a petal
            // with rise 10 is 200 pixels up at age 20, plus its place on the flattened circle.
            p[kY] = 360 - p[kAge] * p[kRise] + at.y / 3;
            p[kTheta] += turn;
            p[kRadius] += p[kGrowth];
        });
    };
    const Pool outer(AnimWork, 2000, 2999), inner(AnimWork, 1000, 1999);
    if (f >= 30 && f <= 69)
        spawnPetals(outer, 10, 2 * f - 40, 5 * (f - 50));
    playPetals(outer, 600, 10, 5);
    if (f <= 69)
        spawnPetals(inner, 8, 5 * f + 50, 4 * f - 8);
    // The turn has the opposite sign to that of the outer petals, so the two groups spiral against
    // each other.
    playPetals(inner, 200, 4, -5);
    if (f >= 32 && f <= 51)
        WhiteFlash(624 - 12 * f);
    // The shake doubles from 5 to 10 at frame 32, together with the flash and the meeting of the
    // orbs.
    system->ShakeAmplitude = f <= 5 ? f : f <= 31 ? 5 : f <= 89 ? 10 : f <= 101 ? 100 - f : 0;
}

void CSpell_00597::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    const Pool sparks(AnimWork, 1000, 1499, kClearOnSpawn);
    if (f <= 39) {
        sparks.Spawn(4, [&](int* p) {
            const int x = (tx + 120 - dx_get_rand(240)) * 100;
            // Sparks start in a tall strip, from 30 pixels below the target's y to 570 above it.
            const int y = (ty + 30 - dx_get_rand(600)) * 100;
            SpawnGust(p, x, y, 6 * f + 30, 6 * f + 30);
        });
    }
    swirl::Play(sparks, *system, pictures[3], kGust);

    // Coil: { age, x, y, distance, angle (degrees), size, bolt length, strength, picture }.
    enum : int { kAge, kX, kY, kDistance, kAngle, kSize, kBolt, kStrength, kPicture };
    const Pool coil(AnimWork, 100, 499);
    if (f <= 29) {
        if (int* p = coil.Spawn()) {
            p[kX] = tx * 100;
            p[kY] = ty * 100;
            // The radius depends on the frame of birth, from 100 pixels at frame 0 to 245 at frame
            // 29, and stays fixed afterwards; with 20 degrees between neighbouring slots, 18 bolts
            // make one turn of the spiral.
            p[kDistance] = 10000 + 500 * f;
            p[kAngle] = 20 * coil.Number(p);
            p[kSize] = 60;
            p[kBolt] = 600;
            p[kStrength] = 300;
            p[kPicture] = 1 + dx_get_rand(1);
        }
    }
    coil.ForEachLive([&](int* p) {
        const ScreenPoint at = PolarFlat(p[kX], p[kY], p[kAngle], kRadiansPerDegree, p[kDistance], 3);
        const int x = at.x / 100, y = at.y / 100, bolt = pictures[p[kPicture]];
        AddXY(*system, x, y, p[kSize] / 100.0, p[kSize] / 300.0, 0, pictures[0], p[kStrength]);
        // A long, faint copy at a quarter of the strength lies under two short ones at full
        // strength. The stretch shrinks from 6 by about a twentieth a frame, while the strength
        // runs out after 30 frames.
        AddXY(*system, x, y, 2, p[kBolt] / 100.0, -1.5707961, bolt, p[kStrength] / 4);
        AddXY(*system, x, y, 2, 1, -1.5707961, bolt, p[kStrength]);
        AddXY(*system, x, y, 2, 1, -1.5707961, bolt, p[kStrength]);
        ++p[kAge];
        p[kBolt] = p[kBolt] * 100 / 105;
        p[kStrength] -= 10;
    });
    system->ShakeAmplitude = f <= 49 ? (50 - f) / 2 : 0;
}

void CSpell_00598::DrawFrame(int f)
{
    TwinMotes(AnimWork, *system, pictures, f, TargetX(), TargetY());
}
