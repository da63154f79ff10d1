// The scripts of roster characters 2 and 3: 505 (homing stars), 506 (a burst of rocks and swirls), 507 (a beam
// that swells past the screen), 510 (a rising double spiral) and the rising motes under rings of 508 and 511.
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <algorithm>
#include <cstdint>

namespace {

// The burst is started with this style and stepped with a copy that differs only in its fade, so a
// change here alters both how petals are born and how they move.
constexpr spark::Style kStarBurst{ 500, 2500, 5, 70, 110 };
// Spells 508 and 511 pass this same row to MoteRings, so an edit here changes both.
constexpr MoteRingsRow kMoteRings{ 0, 1 };

} // namespace

void CSpell_00505::DrawFrame(int f)
{
    HomingStars(*system, AnimWork, pictures, f, TargetX(), TargetY(), { DX_BLEND_ADD, 15 });
}

// State that must survive between calls sits in work. Positions, radii and speeds are hundredths
// of a pixel, divided by 100 only for drawing. Missiles run first because they feed the trails and
// sparks, whose passes follow and so draw new records in the same frame. The row affects only the
// petals: how they blend and how fast they fade.
void HomingStars(CSystem& system, int* work, const int* pictures, int f, int tx, int ty, const HomingStarsRow& row)
{
    // Missiles: { age, anchor x, anchor y, radius, radius step, angle, size, size step }; trails: { age, x, y,
    // scale }; sparks: { age, x, y, heading, speed, size, size step, angle, strength, turn }.
    enum : int { kAge, kAx, kAy, kRadius, kRadiusStep, kAngle, kSize, kSizeStep };
    // These names hold only for records of their own pool: index 3 is a spark's heading, but in a
    // trail it is the scale.
    enum : int { kX = 1, kY, kHeading, kSpeed, kSSize, kSSizeStep, kSAngle, kStrength, kTurn };
    // The bounds are record numbers in one shared array, so the ranges must stay disjoint. A spark
    // fills ten ints, indexes 0 to 9.
    const Pool missiles(work, 0, 99), trails(work, 100, 999), sparks(work, 1000, 1999);
    if (f <= 15 && f % 5 == 0) {
        if (int* p = missiles.Spawn()) {
            const int j = missiles.Number(p);
            p[kAx] = (tx + 40 - dx_get_rand(80)) * 100;
            p[kAy] = (ty + 10 - dx_get_rand(80)) * 100;
            p[kRadius] = dx_get_rand(60000) + 30000;
            // A sixteenth per frame closes the radius in 16 steps: 48000 loses 3000 a frame and
            // ends at 0. The age limit that retires the missile has to agree with this divisor.
            p[kRadiusStep] = p[kRadius] / 16;
            // The slot number spreads the missiles a quarter turn apart before the random part is
            // added: slots 0 and 1 with draws of 20 and 50 start at 20 and 140 degrees.
            p[kAngle] = 90 * j + dx_get_rand(60);
            p[kSize] = p[kRadius] / 33 + 3000;
            p[kSizeStep] = p[kSize] / 20;
        }
    }
    missiles.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kAx], p[kAy], p[kAngle], kRadiansPerDegree, p[kRadius]);
        Repeated(2, [&] { AlphaDraw(system, at.x / 100, at.y / 100, p[kSize] / 2000.0, 0, pictures[0], 255); });
        ++p[kAge];
        p[kRadius] -= p[kRadiusStep];
        p[kSize] -= p[kSizeStep];
        if (int* t = trails.Spawn()) {
            t[kX] = at.x;
            t[kY] = at.y;
            t[3] = 2 * p[kSize];
        }
        sparks.Spawn(4, [&](int* s) {
            s[kX] = at.x + dx_get_rand(40) - 20;
            s[kY] = at.y + dx_get_rand(40) - 20;
            s[kHeading] = dx_get_rand(359);
            s[kSpeed] = dx_get_rand(1000) + 1000;
            // The age has already been advanced, so sparks are born smaller as the missile nears
            // home. At the last age, 17, this gives 91 - 85 = 6, still above zero.
            s[kSSize] = 91 - 5 * p[kAge];
            s[kSSizeStep] = dx_get_rand(8) + 2;
            s[kSAngle] = dx_get_rand(359);
            s[kStrength] = dx_get_rand(150) + 100;
            s[kTurn] = 4 - dx_get_rand(8);
        });
        if (p[kAge] >= 17)
            p[kAge] = 0; // home at its anchor
    });
    trails.ForEachLive([&](int* t) {
        AddDraw(system, t[kX] / 100, t[kY] / 100, t[3] / 2000.0, 0, pictures[1], 40 - 2 * t[kAge]);
        ++t[kAge];
    });
    sparks.ForEachLive([&](int* s) {
        Blend(DX_BLEND_ADD, s[kStrength]);
        KitDraw(s[kX] / 100, s[kY] / 100, s[kSSize] / 1000.0, Deg(s[kSAngle]), pictures[1]);
        ++s[kAge];
        MoveAlong(s[kX], s[kY], s[kHeading], kRadiansPerDegree, s[kSpeed]);
        s[kSSize] += s[kSSizeStep];
        s[kStrength] -= 10;
        s[kHeading] += s[kTurn];
        // Integer drag: a speed of 1100 becomes 1000, then 909.
        s[kSpeed] = s[kSpeed] * 100 / 110;
    });

    const Pool burst(work, 2000, 2199, kClearOnSpawn);
    if (f >= 20 && f <= 33) {
        burst.Spawn(8, [&](int* p) {
            const int x = (tx + 30 - dx_get_rand(60)) * 100;
            const int y = (ty + 30 - dx_get_rand(60)) * 100;
            spark::Start(p, x, y, kStarBurst);
        });
    }
    spark::Style petals = kStarBurst;
    petals.fade = row.petalFade;
    burst.ForEachLive([&](int* p) {
        // The other branch reads the same spark record by hand, so its scaling of position, size
        // and angle depends on the field units spark::Start writes.
        if (row.petalBlend == DX_BLEND_ADD)
            spark::Draw(system, p, pictures[2]);
        else
            AlphaDraw(system, p[spark::kX] / 100, p[spark::kY] / 100, p[spark::kScale] / 100.0,
                p[spark::kAngle] * kRadiansPerDegree, pictures[2], p[spark::kStrength]);
        spark::Step(p, petals);
    });
    // Two flashes back to back: the first falls from 120 to 54, then frame 32 jumps back to 120
    // and fades to 6.
    if (f >= 20 && f <= 31)
        WhiteFlash(240 - 6 * f);
    else if (f >= 32 && f <= 51)
        WhiteFlash(312 - 6 * f);
    // Assigned on every frame, with 0 outside the two bursts, so the shake ends without separate
    // cleanup. It runs 18 down to 7, then 19 down to 4.
    system.ShakeAmplitude = f >= 20 && f <= 31 ? 38 - f : f >= 32 && f <= 47 ? 51 - f : 0;
}

void CSpell_00506::DrawFrame(int f)
{
    // The flash scale compounds from frame to frame, so it is kept in the work array and seeded on
    // frame 1.
    int& flash = AnimWork[kScalar];
    if (f == 1)
        flash = 60;
    constexpr int cx = 400, cy = 280;
    // Rocks: { age, x, y, heading, speed, size, size step, strength, turn }; afterimages: { age, x, y, size,
    // strength }; swirls: { age, x, y, heading, speed, size, strength, turn }.
    enum : int { kAge, kX, kY, kHeading, kSpeed, kSize, kSizeStep, kStrength, kTurn };
    enum : int { kASize = 3, kAStrength };
    enum : int { kWHeading = 3, kWSpeed, kWSize, kWStrength, kWTurn };
    const Pool rocks(AnimWork, 0, 999), afterimages(AnimWork, 1000, 2999), swirls(AnimWork, 3000, 3099);
    if (f < 90) {
        rocks.Spawn(10, [&](int* p) {
            p[kX] = cx * 100;
            p[kY] = cy * 100;
            p[kHeading] = dx_get_rand(359);
            const int o = dx_get_rand(1200);
            p[kSpeed] = o + 600;
            p[kSize] = 100;
            // Slow rocks grow faster. A draw of 400 gives speed 1000 and step 13; the largest
            // draw, 1200, gives -200 / 60 = -3, plus 3, so the step bottoms out at 0 and a rock
            // does not shrink.
            p[kSizeStep] = (1000 - o) / 60 + 3;
            p[kStrength] = 80;
            p[kTurn] = dx_get_rand(3) + 1;
        });
    }
    const auto drawRock = [&](int x, int y, int size) {
        Blend(DX_BLEND_ADD, 80);
        // Rocks move and leave afterimages from the start but stay unseen until frame 25, so they
        // are already scattered when they first appear.
        if (f >= 25)
            KitDraw(x / 100, y / 100, size / 5000.0, Deg(80), pictures[0]);
    };
    // Each rock leaves an afterimage; none is freed before the afterimages' own pass, so one run spawns them all.
    Pool::Run afterimageRun = afterimages.SpawnRun();
    rocks.ForEachLive([&](int* p) {
        drawRock(p[kX], p[kY], p[kSize]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        p[kSize] += p[kSizeStep];
        p[kHeading] += p[kTurn];
        p[kSpeed] = p[kSpeed] * 106 / 100;
        // Retires a rock 80 pixels beyond an 800 by 600 area. Speed gains 6 percent a frame, so
        // without this test the coordinates would run away and the pool would fill.
        if (p[kX] < -8000 || p[kX] > 88000 || p[kY] < -8000 || p[kY] > 68000)
            p[kAge] = 0;
        // This follows the move, so the afterimage takes the new position, and a rock retired just
        // above still leaves a last one.
        if (int* a = afterimageRun.Spawn()) {
            a[kX] = p[kX];
            a[kY] = p[kY];
            a[kASize] = p[kSize];
            a[kAStrength] = 80;
        }
    });
    afterimages.ForEachLive([&](int* a) {
        drawRock(a[kX], a[kY], a[kASize]);
        if (++a[kAge] > 4)
            a[kAge] = 0;
    });
    // At most 18 swirls are born, on frames 0, 4 and so on to 68, so the 100 records hold them all
    // without retiring any.
    if (f <= 70 && f % 4 == 0) {
        if (int* p = swirls.Spawn()) {
            p[kX] = cx * 100;
            p[kY] = cy * 100;
            p[kWHeading] = dx_get_rand(359);
            p[kWSpeed] = dx_get_rand(20) + 340;
            p[kWSize] = 800;
            p[kWStrength] = 10;
            p[kWTurn] = dx_get_rand(8) + 2;
        }
    }
    swirls.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kWStrength]);
        KitDraw(p[kX] / 100, p[kY] / 100, p[kWSize] / 5000.0, Deg(p[kWHeading]), pictures[1]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kWHeading], kRadiansPerDegree, p[kWSpeed]);
        // The heading is also the drawing angle, so the picture turns at the same rate as its path
        // curves.
        p[kWHeading] += p[kWTurn];
        p[kWStrength] += 30;
        // The cap stops the 9 percent growth at a drawn scale of 26000 / 5000 = 5.2.
        p[kWSize] = std::min(p[kWSize] * 109 / 100, 26000);
        p[kWSpeed] = p[kWSpeed] * 107 / 100;
    });
    if (f < 40) {
        AddDraw(*system, cx, cy, flash / 100.0, 0, pictures[2], 20 * f + 60);
        flash = flash * 116 / 100;
    }
    if (f <= 24)
        WhiteFlash(10 * f);
    else if (f <= 39)
        WhiteFlash(280 - 7 * f);
    else if (f >= 80 && f <= 109)
        WhiteFlash(8 * f - 640);
    system->ShakeAmplitude = f <= 39 ? f / 4 : f <= 108 ? 10 : 0;
}

void CSpell_00507::DrawFrame(int f)
{
    if (f == 1)
        beam = 100;
    constexpr int cx = 400, cy = 280;
    // The strength 300 - 6f reaches 0 at frame 50, just as this branch stops.
    if (f < 50)
        AddDraw(*system, cx, cy, 15 - 0.4 * f, Deg(3 * f), pictures[0], 300 - 6 * f);
    if (f >= 30) {
        Blend(DX_BLEND_ADD, 1500 - 10 * f);
        DrawXYShaken(*system, cx, cy, 2.0, 0.2 + 0.02 * (f - 40), 0, pictures[1]);
        // The beam is drawn before it grows. Its unit is a ten-thousandth, so the seed of 100 is a
        // scale of 0.01.
        Draw(*system, cx, cy, double(beam) / 10000, 0, pictures[2]);
        // The beam swells a thousand times past the screen's width and is held there, so its scale stays an int
        // once multiplied by the picture's size.
        constexpr std::int64_t kCap = 10'000'000;
        beam = Grow(beam, (f - 30) / 4 + 100, 100, kCap);
        // A second percentage on top of the growth above, 10 percent at frame 90. It needs its own
        // cap because it is applied after Grow has limited the value.
        if (f >= 70)
            beam = std::min(((f - 70) / 2) * beam / 100 + beam, kCap);
    }

    // Sparks at the centre: { age, size, angle (tenths), turn, strength, fade }; rays: { age, length, x factor,
    // y factor, strength, fade, growth, angle }.
    enum : int { kAge, kSize, kAngle, kTurn, kStrength, kFade };
    enum : int { kLength = 1, kXFactor, kYFactor, kRStrength, kRFade, kGrowth, kRAngle };
    const Pool sparks(AnimWork, 500, 599), rays(AnimWork, 1000, 1199);
    if (f >= 31 && f <= 99) {
        sparks.Spawn(2, [&](int* p) {
            // The spawn window keeps this positive: 37 at frame 31, rising to 377 at frame 99.
            p[kSize] = 5 * f - 118;
            p[kAngle] = dx_get_rand(3599);
            p[kTurn] = 8 - dx_get_rand(16);
            p[kStrength] = 3 * f + 96;
            p[kFade] = -12 - dx_get_rand(6);
        });
    }
    sparks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(*system, cx, cy, p[kSize] / 100.0, 2.0, Tenths(p[kAngle]), pictures[4]);
        ++p[kAge];
        p[kSize] = p[kSize] * 100 / 104;
        p[kAngle] += p[kTurn];
        p[kStrength] += p[kFade];
        // Fading frees the record. The brightest spark, 393 losing 12 a frame, lasts 33 frames, so
        // two births a frame keep at most 66 of the 100 records busy.
        if (p[kStrength] < 1)
            p[kAge] = 0;
    });
    if (f >= 30 && f <= 99) {
        if (int* p = rays.Spawn()) {
            p[kLength] = 0;
            p[kXFactor] = dx_get_rand(90) + 10;
            p[kYFactor] = dx_get_rand(90) + 10;
            p[kRStrength] = 5 * f + dx_get_rand(64);
            p[kRFade] = -10 - dx_get_rand(5);
            // Rays are freed by length, not by strength, so growth must stay positive. Frame 30
            // gives at least 8, which passes 599 after 75 frames.
            p[kGrowth] = dx_get_rand(8) + f - 22;
            p[kRAngle] = dx_get_rand(359);
        }
    }
    rays.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kRStrength]);
        const double length = p[kLength] / 100.0;
        DrawXYShaken(
            *system, cx, cy, length * p[kXFactor] / 100, length * p[kYFactor] / 100, Deg(p[kRAngle]), pictures[3]);
        ++p[kAge];
        p[kRStrength] += p[kRFade];
        p[kLength] += p[kGrowth];
        if (p[kLength] > 599)
            p[kAge] = 0;
    });
    if (f >= 30 && f <= 39)
        WhiteFlash(400 - 10 * f);
    // The shake climbs to 13 by frame 99, jumps to 20 at frame 100 and then dies away by one a
    // frame.
    system->ShakeAmplitude = f >= 30 && f <= 99 ? (f - 30) / 5 : f >= 100 && f <= 119 ? 120 - f : 0;
}

void CSpell_00508::DrawFrame(int f)
{
    MoteRings(*system, AnimWork, pictures, f, TargetX(), TargetY(), kMoteRings);
}

void CSpell_00511::DrawFrame(int f)
{
    MoteRings(*system, AnimWork, pictures, f, TargetX(), TargetY(), kMoteRings);
}

void CSpell_00510::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    enum : int { kAge, kX, kY, kSpeedX, kSpeedY, kScale, kStrength, kAngle };
    const Pool sparkles(AnimWork, 0, 99);
    if (f < 60) {
        if (int* p = sparkles.Spawn()) {
            p[kX] = (tx + dx_get_rand(60) - 30) * 100;
            // The birth height climbs two pixels a frame, the same rate at which the heads below
            // rise, so the sparkles follow the spiral up.
            p[kY] = (ty - dx_get_rand(40) - 2 * f) * 100;
            p[kSpeedX] = 40 - dx_get_rand(80);
            p[kSpeedY] = dx_get_rand(400);
            p[kScale] = dx_get_rand(66) + 33;
            p[kStrength] = 255;
            p[kAngle] = dx_get_rand(359);
        }
    }
    sparkles.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kAngle]), pictures[0], p[kStrength]);
        ++p[kAge];
        p[kX] += p[kSpeedX];
        p[kY] += p[kSpeedY];
        p[kSpeedY] += 8;
        p[kStrength] -= 10;
        // The slot number picks a spin of 1 to 4 degrees a frame, so no field is needed for it.
        p[kAngle] += sparkles.Number(p) % 4 + 1;
    });

    // Heads: { age, centre x, centre y, angle, radius, turn }; dots: { age, x, y, strength }.
    enum : int { kCx = 1, kCy, kHAngle, kRadius, kTurn };
    enum : int { kDStrength = 3 };
    const Pool heads(AnimWork, 100, 109), dots(AnimWork, 110, 999);
    if (f == 1) {
        for (int i = 0; i < 2; ++i) {
            int* p = heads.Spawn();
            p[kCx] = tx * 100;
            p[kCy] = (ty + 30) * 100;
            p[kHAngle] = dx_get_rand(359);
            p[kRadius] = 6600 + 2000 * i;
            // Opposite signs and unequal rates make the two heads cross at changing places.
            p[kTurn] = i == 0 ? 11 : -9;
        }
    }
    // Dots are drawn before the heads add new ones, so a new dot first shows on the next frame, at
    // its full 255.
    dots.ForEachLive([&](int* d) {
        AddDraw(*system, d[kX] / 100, d[kY] / 100, 0.04, 0, pictures[2], d[kDStrength]);
        ++d[kAge];
        d[kDStrength] -= 8;
    });
    const auto dot = [&](ScreenPoint at) {
        if (int* d = dots.Spawn()) {
            d[kX] = at.x;
            d[kY] = at.y;
            d[kDStrength] = 255;
        }
    };
    heads.ForEachLive([&](int* p) {
        const ScreenPoint at = PolarFlat(p[kCx], p[kCy], p[kHAngle], kRadiansPerDegree, p[kRadius], 3);
        // Full strength holds through frame 54, then drops by 10 a frame to 0 at frame 80.
        AddDraw(*system, at.x / 100, at.y / 100, 0.25, 0, pictures[1], CSystem::Min(255, 800 - 10 * f));
        ++p[kAge];
        // Saved before the turn is applied, because the extra dots are placed on either side of
        // the old angle.
        const int previous = p[kHAngle];
        p[kCy] -= 200;
        p[kHAngle] += p[kTurn];
        dot(at);
        // Fills the gaps between head positions. With turn -9 the dots fall at 3, 0 and -3
        // degrees, then -6, -9 and -12, evenly spaced. The centre has already risen, so these two
        // sit slightly higher than the middle dot.
        for (const int step : { -p[kTurn] / 3, p[kTurn] / 3 })
            dot(PolarFlat(p[kCx], p[kCy], previous + step, kRadiansPerDegree, p[kRadius], 3));
    });
}
