// The scripts of roster characters 43 to 45: 710-713 (homing flowers, the rising spiral over a seal, eleven
// blooms, a shrinking sigil), 715-719 (comets, two volleys of lances, the seal and spiral) and 720-724 (the diagonal
// slash, an orb over a star field, glyphs around the ally).
#include "battle/battle.h"
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_33_48.h"
#include "spells/shapes/script_kit.h"
#include "system/screen.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>

namespace {

// CSpell_00717 plays both rows on every frame with the same frame number, target and AnimWork, so
// the two must not claim the same records.
constexpr VolleyRow kOuterVolley{ 5000, 20, 55, 5, false, 6, 8, 4, 60, 30, 5, 7 };
constexpr VolleyRow kTargetVolley{ 0, 0, 36, 6, true, 2, -1, 0, 50, 75, 1, 3 };

/// The seal and spiral of 711 and 718: where the seal and the spiral stand, the beam and the light columns 711
/// adds, and the colour of the box over the screen.
struct SealSpiralRow {
    bool beamAndColumns;
    // Red, green and blue, passed to dx_get_color in that order.
    int boxColour[3];
};
constexpr SealSpiralRow kHealingSeal{ true, { 255, 55, 255 } };
constexpr SealSpiralRow kSurgeSeal{ false, { 200, 50, 255 } };

// Paints one frame of the shared effect. Until frame 99 the seal turns and motes circle above it
// while a coloured box brightens; from frame 100 a white flash takes over and the seal and motes
// are no longer drawn. The caller supplies y, which is used for the seal and as the starting
// centre of new motes.
void SealSpiral(const CSystem& system, int* work, const int* pictures, int f, int y, const SealSpiralRow& row)
{
    // The angle, in tenths of a degree, lives in the work buffer because its step changes with f:
    // 1 degree on frame 0, 10.9 degrees on frame 99. It has to be cleared on frame 0.
    int& rotation = work[kScalar + 9];
    if (f == 0)
        rotation = 0;
    if (f <= 99) {
        const double scale = 0.6 + 0.01 * f;
        Blend(DX_BLEND_ADD, 10 * f);
        // A vertical scale of one third makes the round seal look as if it lies flat.
        DrawXY(system, 400, y, scale, scale / 3, Tenths(rotation), pictures[0]);
        if (row.beamAndColumns)
            DrawXYShaken(system, 400, y, 4.0, 50 - 0.5 * f, kQuarterTurn, pictures[2]);
        Blend(DX_BLEND_NONE, 255);
        rotation += f + 10;
    }
    // Motes: { age, x, y (the orbit's centre), angle (degrees), radius, speed, size (thousandths) }.
    enum : int { kAge, kX, kY, kAngle, kRadius, kSpeed, kSize };
    const Pool motes(work, 0, 999);
    if (f <= 100) {
        // The batch grows from 1 mote on frame 0 to 21 on frame 100. That asks for 1,071 motes in
        // total against 1,000 records, and no mote is freed here, so a higher rate would gain
        // little.
        motes.Spawn(f / 5 + 1, [&](int* p) {
            p[kX] = 40000;
            p[kY] = y * 100;
            p[kAngle] = dx_get_rand(359);
            p[kRadius] = dx_get_rand(18000) + 3000;
            p[kSpeed] = dx_get_rand(6) + 2;
            p[kSize] = dx_get_rand(200) + 100;
        });
    }
    if (f <= 99) {
        motes.ForEachLive([&](int* p) {
            const ScreenPoint at = PolarFlat(p[kX], p[kY], p[kAngle], kRadiansPerDegree, p[kRadius], 3);
            // The fade-in adds 10 per unit of age and stops at 190, so a new mote does not pop
            // into view.
            AddDraw(system, at.x / 100, at.y / 100, p[kSize] / 1000.0, Deg(8 * p[kAge]), pictures[1],
                std::min(190, 10 * p[kAge]));
            Blend(DX_BLEND_NONE, 255);
            ++p[kAge];
            // Raising the orbit's centre by 3.2 pixels a frame while the angle advances turns the
            // circle into a spiral. The centre belongs to the mote, so older motes stand higher.
            p[kY] -= 320;
            p[kAngle] += p[kSpeed];
            p[kRadius] = Decay(p[kRadius], 102, 100);
            p[kSize] = Decay(p[kSize], 101, 100);
        });
    }
    // Columns use records 1200-1499, clear of the motes at 0-999. One is started on each frame up
    // to 80, at a random x across 0 to 800.
    if (row.beamAndColumns) {
        const Pool columns(work, 1200, 1499);
        if (f <= 80) {
            if (int* p = columns.Spawn())
                pillar::Start(p, dx_get_rand(800));
        }
        pillar::Play(columns, system, pictures[3]);
    }
    // Multiplying before halving keeps the half steps: 0, 2, 5, 7 and so on, up to 147 on frame
    // 99. The flash that follows starts at 300 and reaches 0 on frame 120.
    if (f >= 40 && f <= 99)
        BlendScreen(DX_BLEND_ADD, 5 * (f - 40) / 2, dx_get_color(row.boxColour[0], row.boxColour[1], row.boxColour[2]));
    else if (f >= 100)
        WhiteFlash(300 - 15 * (f - 100));
}

} // namespace

void CSpell_00710::DrawFrame(int f)
{
    HomingStars(*system, AnimWork, pictures, f, TargetX(), TargetY(), { DX_BLEND_ALPHA, 9 });
}

void CSpell_00711::DrawFrame(int f)
{
    SealSpiral(*system, AnimWork, pictures, f, 400, kHealingSeal);
}

void CSpell_00712::DrawFrame(int f)
{
    // Blooms in whole pixels: { age, x, y }; sparks: spark records.
    enum : int { kAge, kX, kY };
    constexpr spark::Style kSparks{ 500, 2500, 5, 70, 110, 300, 200, 9 };
    const Pool blooms(AnimWork, 0, 99);
    const Pool sparks(AnimWork, 2000, 2499, kClearOnSpawn);
    // Frames 0, 5, ... 50 give the eleven blooms, placed at x 100 to 700 and y 160 to 480.
    if (f <= 50 && f % 5 == 0) {
        if (int* p = blooms.Spawn()) {
            p[kX] = dx_get_rand(600) + 100;
            p[kY] = dx_get_rand(320) + 160;
        }
    }
    blooms.ForEachLive([&](int* p) {
        const int age = p[kAge];
        AddDraw(*system, p[kX], p[kY], 0.5, 0, pictures[0], 320 - 12 * age);
        AddDraw(*system, p[kX], p[kY], 2 + 0.05 * age, 0, pictures[3], 320 - 24 * age);
        // Strength and height both reach zero at age 20, so the column thins out exactly as it
        // fades.
        Blend(DX_BLEND_ADD, 320 - 16 * age);
        DrawXYShaken(*system, p[kX], p[kY], 4.0, 3 - 0.15 * age, 0, pictures[2]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        // Testing the age just after its increment makes the burst happen once per bloom. The
        // factor 100 turns the bloom's whole pixels into the sparks' hundredths. Eleven bursts of
        // 24 need 264 of the 500 spark records.
        if (p[kAge] == 2)
            sparks.Spawn(24, [&](int* s) { spark::Start(s, p[kX] * 100, p[kY] * 100, kSparks); });
    });
    // Running this loop after the blooms lets a new burst be drawn on the frame it is born.
    sparks.ForEachLive([&](int* s) {
        AlphaDraw(*system, s[spark::kX] / 100, s[spark::kY] / 100, s[spark::kScale] / 100.0, Deg(s[spark::kAngle]),
            pictures[1], s[spark::kStrength]);
        spark::Step(s, kSparks);
    });
    // The tint climbs to 147 on frame 69, then the white flash cuts in at 300 and is gone by frame
    // 90. The shake stops on the frame the flash begins.
    if (f >= 10 && f <= 69)
        BlendScreen(DX_BLEND_ADD, 5 * (f - 10) / 2, dx_get_color(255, 55, 255));
    else if (f >= 70)
        WhiteFlash(300 - 15 * (f - 70));
    system->ShakeAmplitude = f <= 69 ? 8 : 0;
}

void CSpell_00713::DrawFrame(int f)
{
    // The scale falls from 15 to 3.4 over thirty frames, and nothing is drawn after that.
    if (f <= 29)
        AddDraw(*system, 400, 280, 15 - 0.4 * f, Deg(3 * f), pictures[0], 255);
}

void CSpell_00715::DrawFrame(int f)
{
    // Comets draws the effect and also returns the shake for this frame, so its result has to be
    // stored on each call.
    system->ShakeAmplitude = Comets(*system, AnimWork, pictures, f, { true });
}

void CSpell_00717::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    Volley(*system, AnimWork, pictures, f, tx, ty, kOuterVolley);
    Volley(*system, AnimWork, pictures, f, tx, ty, kTargetVolley);
    // The flash falls from 150 to 17 and then stops.
    if (f >= 60 && f <= 79)
        WhiteFlash(150 - 7 * (f - 60));
    system->ShakeAmplitude = f >= 10 && f <= 71 ? 12 : 0;
}

void CSpell_00718::DrawFrame(int f)
{
    // The spell is cast on the caster, but its seal stands on the party's row: the target moves to slot 0.
    if (f == 0)
        battle->targetSlot = 0;
    SealSpiral(*system, AnimWork, pictures, f, TargetY(), kSurgeSeal);
}

void CSpell_00720::DrawFrame(int f)
{
    DiagonalSlash(*system, AnimWork, pictures, f, TargetX(), TargetY(), { true });
}

void CSpell_00722::DrawFrame(int f)
{
    int& size = AnimWork[kScalar + 8];
    // Frame 0 neither draws nor rescales the orb, so the stored size is set before its first use.
    if (f == 1)
        size = 500;
    if (f >= 1) {
        // The scale steps in whole numbers, so the orb shows nothing until its size reaches 1,000.
        AddDraw(*system, 400, 300, double(size / 1000), 0, pictures[2], 255);
        size = Decay(size, 112, 100);
    }
    // Wheels in whole pixels: { age, x, y, scale (hundredths), -, angle (tenths), spin }.
    enum : int { kAge, kX, kY, kScale, kUnused, kAngle, kSpin };
    const Pool wheels(AnimWork, 0, 99);
    if (f == 0) {
        // Four wheels share the orb's centre and differ in size, starting angle and spin. A draw
        // of 0 or 1 decides the direction; the speed is 0.6 to 3 degrees a frame.
        wheels.Spawn(4, [&](int* p) {
            p[kX] = 400;
            p[kY] = 300;
            p[kScale] = dx_get_rand(150) + 100;
            p[kAngle] = dx_get_rand(3600);
            p[kSpin] = 6 + dx_get_rand(24);
            if (dx_get_rand(1) == 1)
                p[kSpin] = -p[kSpin];
        });
    }
    wheels.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX], p[kY], p[kScale] / 100.0, Tenths(p[kAngle]), pictures[0], 255);
        ++p[kAge];
        p[kScale] = Decay(p[kScale], 101, 100);
        p[kAngle] += p[kSpin];
    });
    // Stars: swirl records that leap once and drift.
    constexpr swirl::Style kStars{ 1200, 3600, true, false, false };
    const Pool stars(AnimWork, 500, 999, kClearOnSpawn);
    if (f <= 39) {
        stars.Spawn(10, [&](int* p) {
            // The spawn square grows by 16 pixels a frame on each side of (400, 300): a single
            // point on frame 0, 160 pixels each way on frame 10, 624 on frame 39.
            const int x = (400 + 16 * f - dx_get_rand(32 * f)) * 100;
            const int y = (300 + 16 * f - dx_get_rand(32 * f)) * 100;
            p[swirl::kX] = x;
            p[swirl::kY] = y;
            p[swirl::kSpeed] = dx_get_rand(3600) + 1200;
            p[swirl::kHeading] = dx_get_rand(3599);
            p[swirl::kSpin] = 32 - dx_get_rand(64);
            p[swirl::kScale] = dx_get_rand(400) + 24;
            p[swirl::kStrength] = dx_get_rand(120) + 200;
        });
    }
    swirl::Play(stars, *system, pictures[1], kStars);
}

void CSpell_00724::DrawFrame(int f)
{
    // Glyphs: { age, x, y (the ally), angle (degrees), radius, speed, scale (thousandths) }.
    enum : int { kAge, kX, kY, kAngle, kRadius, kSpeed, kScale };
    const Pool glyphs(AnimWork, 500, 999);
    if (f == 1) {
        for (int i = 0; i < 10; ++i) {
            if (int* p = glyphs.Spawn()) {
                p[kX] = TargetX() * 100;
                p[kY] = TargetY() * 100;
                // Steps of 36 degrees spread the ten glyphs evenly round the full circle, from -2
                // to 322.
                p[kAngle] = 36 * i - 2;
                p[kRadius] = 3600;
                p[kSpeed] = 5;
                p[kScale] = 200;
            }
        }
    }
    glyphs.ForEachLive([&](int* p) {
        const ScreenPoint at = PolarFlat(p[kX], p[kY], p[kAngle], kRadiansPerDegree, p[kRadius], 3);
        AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, Deg(8 * p[kAge]), pictures[2], 320 - 4 * p[kAge]);
        // The same picture is stretched into a thin upright streak, a quarter of the glyph's scale
        // wide. It sets no blend of its own and so depends on the state AddDraw has just left;
        // keep the two in this order.
        DrawXYShaken(*system, at.x / 100, at.y / 100, p[kScale] / 4000.0, 30.0, 0, pictures[2]);
        ++p[kAge];
        p[kAngle] += p[kSpeed];
        p[kRadius] = Decay(p[kRadius], 102, 100);
        p[kScale] = Decay(p[kScale], 102, 100);
    });
}

void CSpell_00716::DrawFrame(int f)
{
    const int ty = TargetY();
    // Frame 40 is the turning point: the scale jumps from 4.45 to 5.8 and the strength from 234 to
    // 400, after which both fall. The flash and the shake start on the same frame.
    AddDraw(*system, -320, ty - 30, f <= 39 ? 2.5 + 0.05 * f : 5.8 - 0.04 * (f - 40), 0, pictures[2],
        f <= 39 ? 6 * f : 640 - 6 * f);
    // Gusts in whole pixels: { age, x, y, angle (degrees), length }; fliers: { age, x, y, heading, speed, size }.
    enum : int { kAge, kX, kY, kAngle, kLength };
    enum : int { kHeading = 3, kSpeed, kSize };
    // Three separate record ranges. The gust and flier enums give different meanings to the same
    // offsets from 3 on, so a record must be read with the names of its own pool.
    const Pool gusts(AnimWork, 0, 99), fliers(AnimWork, 100, 199), sparks(AnimWork, 200, 999);
    if (f <= 28 && f % 2 == 0) {
        if (int* p = gusts.Spawn()) {
            p[kX] = dx_get_rand(500) + 200;
            p[kY] = 300;
            p[kAngle] = dx_get_rand(60) + 60;
            p[kLength] = dx_get_rand(2400) + 1200;
        }
    }
    gusts.ForEachLive([&](int* p) {
        const int age = p[kAge];
        // A gust shows twice: as a narrowing line before age 20, and as a full streak after age
        // 40. In between it is hidden but still ages.
        if (age < 20 || age > 40) {
            Blend(DX_BLEND_ADD, age < 20 ? 150 : 255);
            DrawXYShaken(*system, p[kX], p[kY], 3.0, age < 20 ? 1 - 0.05 * age : p[kLength] / 100.0, Deg(p[kAngle]),
                pictures[0]);
            Blend(DX_BLEND_NONE, 255);
        }
        ++p[kAge];
        // Shrinking begins while the gust is hidden, so it comes back already shortened: a length
        // of 1200 is 345 at age 41 and is drawn at 3.45. Taking 10 more each frame brings the
        // length quickly to zero, which frees the record.
        if (p[kAge] >= 31)
            p[kLength] = p[kLength] * 100 / 110 - 10;
        if (p[kLength] <= 0)
            p[kAge] = 0;
    });
    if (f <= 24 && f % 6 == 0) {
        if (int* p = fliers.Spawn()) {
            // Fliers wait 200 pixels beyond the left edge. The warning line below therefore comes
            // from off screen until the flight starts at age 40.
            p[kX] = -20000;
            p[kY] = (ty + 70 - dx_get_rand(240)) * 100;
            p[kHeading] = 0;
            p[kSpeed] = dx_get_rand(12000) + 12000;
            p[kSize] = dx_get_rand(180) + 180;
        }
    }
    fliers.ForEachLive([&](int* p) {
        const int age = p[kAge], x = p[kX] / 100, y = p[kY] / 100;
        if (age < 20) {
            Blend(DX_BLEND_ADD, 150);
            DrawXYShaken(*system, x, y, 6.0, 1 - 0.05 * age, Deg(p[kHeading]), pictures[0]);
        } else if (age >= 40) {
            Blend(DX_BLEND_ADD, 255);
            // The trail's height reaches zero at age 80; without this test it would go negative.
            if (age < 80)
                DrawXYShaken(*system, x, y, 10.0, 6 - 0.15 * (age - 40), Deg(p[kHeading]), pictures[0]);
            AddDraw(*system, x, y, p[kSize] / 130.0, 0, pictures[2], 255);
            AddDraw(*system, x, y, p[kSize] / 100.0, 0, pictures[1], 255);
        }
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        // A flier moves until it passes x = 1200 pixels and then stays there, drawn off screen and
        // giving no more sparks. At 12000 a frame the trip from -20000 takes twelve steps, at
        // 24000 six.
        if (p[kAge] >= 40 && p[kX] < 120000) {
            p[kX] += int(std::cos(Deg(p[kHeading])) * p[kSpeed]);
            // x is tested again after its move, so the step that crosses the limit leaves y alone.
            if (p[kX] < 120000)
                p[kY] += int(std::sin(Deg(p[kHeading])) * p[kSpeed]);
        }
        if (f >= 40 && p[kX] < 120000)
            head_trail::Emit(sparks, 6, p[kX], p[kY], 400, 2000, p[kSpeed] / 2, p[kHeading]);
    });
    RidingSparks(sparks, *system, pictures, 3, 3);
    if (f >= 40 && f <= 59)
        WhiteFlash(140 - 7 * (f - 40));
    system->ShakeAmplitude = f >= 40 && f <= 79 ? 80 - f : 0;
}

void CSpell_00719::DrawFrame(int f)
{
    const int ty = TargetY();
    // The outer seal reaches 150 on frame 15 and the inner one 200 on frame 20. Both hold until
    // frame 79 and then fade, ending on frames 105 and 120.
    Blend(DX_BLEND_ADD, f <= 79 ? std::min(10 * f, 150) : 150 - 6 * (f - 80));
    DrawXY(*system, 400, ty, 3.2, 3.2 / 3, Deg(5 * f), pictures[4]);
    Blend(DX_BLEND_ADD, f <= 79 ? std::min(10 * f, 200) : 200 - 5 * (f - 80));
    DrawXY(*system, 400, ty, 1.5, 0.5, Deg(3 * f), pictures[0]);
    Blend(DX_BLEND_NONE, 255);
    // Orbs: { age, x, y (the centre), radius, angle (degrees), -, size }; drops: { age, x, y }; glints: { age, x,
    // y (the centre), radius, angle, size, shrink, strength }.
    enum : int { kAge, kX, kY, kRadius, kAngle, kUnused, kSize };
    enum : int { kGSize = 5, kShrink, kStrength };
    const Pool orbs(AnimWork, 0, 99), drops(AnimWork, 100, 199), glints(AnimWork, 200, 999);
    if (f <= 12 && f % 4 == 0) {
        if (int* p = orbs.Spawn()) {
            p[kX] = 40000;
            p[kY] = ty * 100;
            p[kRadius] = 20000;
            // The record number sets the quarter, so the four orbs from frames 0, 4, 8 and 12
            // start 90 degrees apart. They go through the same steps, so they also come to rest a
            // quarter turn from each other.
            p[kAngle] = 90 * orbs.Number(p);
            p[kSize] = 60;
        }
    }
    // Frames since the turn at frame 80, negative before it; the tests for late >= 0 choose
    // between the steady look and the fade.
    const int late = f - 80;
    orbs.ForEachLive([&](int* p) {
        const ScreenPoint at = PolarFlat(p[kX], p[kY], p[kAngle], kRadiansPerDegree, p[kRadius], 3);
        const double sx = p[kSize] / 40.0, sy = p[kSize] / 120.0;
        // Each row holds strength, fade per frame and degrees turned per unit of age. The layers
        // lie on top of each other at different speeds, and all three are gone 37 frames after
        // frame 80.
        const int layers[3][3] = { { 255, 7, 6 }, { 180, 5, 4 }, { 128, 4, 2 } };
        for (const auto& [strength, fade, turn] : layers) {
            Blend(DX_BLEND_ALPHA, late >= 0 ? strength - fade * late : strength);
            DrawXY(*system, at.x / 100, at.y / 100, sx, sy, Deg(turn * p[kAge]), pictures[1]);
        }
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        // The orbit brakes smoothly: 28 degrees at age 1, 13 at age 10, 1 at age 24. From age 25
        // the integer division gives 0, so the orbs have stopped before they release their drops.
        if (p[kAge] < 30)
            p[kAngle] += (30 - p[kAge]) * (30 - p[kAge]) / 30;
        // The age equals 30 once, so an orb releases one drop, 120 pixels above itself.
        if (p[kAge] == 30) {
            if (int* d = drops.Spawn()) {
                d[kX] = at.x;
                d[kY] = at.y - 12000;
            }
        }
    });
    drops.ForEachLive([&](int* d) {
        AlphaDraw(*system, d[kX] / 100, d[kY] / 100, 0.5, 0, pictures[2], late >= 0 ? 255 - 7 * late : 6 * d[kAge]);
        ++d[kAge];
        // From age 4 on a drop adds one glint on each frame, with no end frame; the size of the
        // glint pool is what limits them.
        if (d[kAge] >= 4) {
            if (int* g = glints.Spawn()) {
                g[kX] = d[kX];
                g[kY] = d[kY];
                g[kRadius] = dx_get_rand(20000) + 20000;
                g[kAngle] = dx_get_rand(359);
                g[kGSize] = dx_get_rand(400) + 300;
                g[kShrink] = dx_get_rand(4) + 2;
                g[kStrength] = 1;
            }
        }
    });
    // Only glints 200-499 are drawn; those from 500 on wait unseen.
    Pool(AnimWork, 200, 499).ForEachLive([&](int* g) {
        if (f <= 79) {
            const ScreenPoint at = Polar(g[kX], g[kY], g[kAngle], kRadiansPerDegree, g[kRadius]);
            AddDraw(*system, at.x / 100, at.y / 100, g[kGSize] / 1000.0, 0, pictures[3], g[kStrength]);
            Blend(DX_BLEND_NONE, 255);
            ++g[kAge];
            // Dividing by 100 plus the shrink pulls the glint in towards its centre and makes it
            // smaller at the same rate. With a shrink of 4, a radius of 20800 becomes 20000.
            g[kRadius] = g[kRadius] * 100 / (g[kShrink] + 100);
            g[kGSize] = g[kGSize] * 100 / (g[kShrink] + 100);
            if (g[kStrength] < 400)
                g[kStrength] += 15;
            // On the last frame of the gathering the glints are scattered over the screen. From
            // frame 80 x and y are the drawn position rather than an orbit's centre, so they must
            // be replaced here. The new strength is 255, 305 or 355.
            if (f == 79) {
                g[kX] = dx_get_rand(80000);
                g[kY] = dx_get_rand(60000);
                g[kStrength] = dx_get_rand(2) * 50 + 255;
            }
        } else if (glints.Number(g) % 2 == 0) {
            AlphaDraw(*system, g[kX] / 100, g[kY] / 100, g[kGSize] / 300.0, 0, pictures[3], g[kStrength]);
            Blend(DX_BLEND_NONE, 255);
            ++g[kAge];
            g[kStrength] -= 6;
        }
    });
    if (f >= 40 && f <= 79)
        WhiteFlash(f - 40);
    else if (f >= 80 && f <= 94)
        WhiteFlash(100 - 6 * (f - 80));
    system->ShakeAmplitude = f >= 80 && f <= 89 ? 90 - f : 0;
}

void CSpell_00721::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // The number of strikes so far, kept in the work buffer because it has to last across frames.
    int& strikes = AnimWork[kScalar + 9];
    AddDraw(*system, tx, ty - 40, 1.0, 0, pictures[8], f <= 59 ? 6 * f : 300 - 10 * (f - 60));
    // Shards in whole pixels: { age, x, y, size, angle (degrees), strength, picture }.
    enum : int { kAge, kX, kY, kSize, kAngle, kStrength, kPicture };
    const Pool shards(AnimWork, 3000, 3099);
    if (f == 55) {
        shards.Spawn(50, [&](int* p) {
            p[kX] = tx;
            // The shards stay where they are born and differ in angle, size and picture (9 or 10).
            // Strengths of 255 to 510, losing 16 a frame, make them fade out one after another
            // within 32 frames.
            p[kY] = ty - 30;
            p[kSize] = dx_get_rand(250) + 150;
            p[kAngle] = dx_get_rand(359);
            p[kStrength] = dx_get_rand(255) + 255;
            p[kPicture] = dx_get_rand(1) + 9;
        });
    }
    shards.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(*system, p[kX], p[kY], p[kSize] / 100.0, p[kSize] / 250.0, Deg(p[kAngle]), pictures[p[kPicture]]);
        ++p[kAge];
        p[kStrength] -= 16;
    });
    const Pool motes(AnimWork, 3500, 3999, kClearOnSpawn);
    if (f >= 55 && f <= 64) {
        motes.Spawn(15, [&](int* p) {
            const int x = (tx + 240 - dx_get_rand(480)) * 100;
            const int y = (ty + 200 - dx_get_rand(480)) * 100;
            swirl::Start(p, x, y, swirl::kSparkRule);
        });
    }
    swirl::Play(motes, *system, pictures[6], swirl::kSparkRule);
    AddDraw(*system, tx, ty - 40, f <= 59 ? 4.5 : 5.6 + 0.08 * (f - 60), 0, pictures[2],
        f <= 59 ? 255 - 2 * f : 255 - 5 * (f - 60));
    // Bolts: { age, x, y, height (thousandths), height change, heading (degrees), speed }; rings: { age, x, y,
    // scale, angle, spin, strength }.
    enum : int { kHeight = 3, kHeightStep, kHeading, kSpeed };
    enum : int { kScale = 3, kRAngle, kSpin, kRStrength };
    const Pool bolts(AnimWork, 0, 19), rings(AnimWork, 20, 39), streaks(AnimWork, 50, 499);
    constexpr splinter::Style kStreaks{ 60, 500, 2, 10, 300, 1200, 20, 30, 180, 0, 320, 160 };
    // Counted from zero, the cap of eight ends the strikes on frame 28; the frame test alone would
    // allow fifteen, up to frame 56.
    if (f <= 59 && f % 4 == 0 && strikes < 8) {
        ++strikes;
        // The offset is drawn once and shared, so that bolt, ring and streaks meet at one place up
        // to 120 pixels from the target. The ring and streaks sit 40 pixels higher, and they do
        // not depend on a bolt record being free.
        const int dx = 12000 - dx_get_rand(24000);
        const int dy = 12000 - dx_get_rand(24000);
        if (int* b = bolts.Spawn()) {
            b[kX] = tx * 100 + dx;
            b[kY] = ty * 100 + dy;
            b[kHeight] = 2400;
            b[kHeightStep] = -30;
            b[kHeading] = dx_get_rand(359);
            b[kSpeed] = 20000;
        }
        const int rx = tx * 100 + dx, ry = ty * 100 + dy - 4000;
        if (int* r = rings.Spawn()) {
            r[kX] = rx;
            r[kY] = ry;
            r[kScale] = 66;
            r[kRAngle] = 0;
            r[kSpin] = 5;
            r[kRStrength] = 140;
        }
        streaks.Spawn(30, [&](int* s) { splinter::Start(s, rx, ry, kStreaks); });
    }
    bolts.ForEachLive([&](int* b) {
        Blend(DX_BLEND_ADD, 255);
        // Drawing twice in additive mode doubles the light beyond what a single pass at 255 gives.
        Repeated(2, [&] {
            DrawXYShaken(*system, b[kX] / 100, b[kY] / 100, 2.0, b[kHeight] / 1000.0, Deg(b[kHeading]), pictures[0]);
        });
        ++b[kAge];
        const ScreenPoint next = Along(b[kX], b[kY], Deg(b[kHeading]), b[kSpeed]);
        b[kX] = next.x;
        b[kY] = next.y;
        b[kHeight] += b[kHeightStep];
    });
    rings.ForEachLive([&](int* r) {
        AddDraw(*system, r[kX] / 100, r[kY] / 100, r[kScale] / 100.0, Deg(r[kRAngle]), pictures[3], r[kRStrength]);
        ++r[kAge];
        r[kRAngle] += r[kSpin];
        r[kRStrength] -= 4;
    });
    streaks.ForEachLive([&](int* s) {
        // splinter::Draw is not handed a strength, so the streak's own one is set through the
        // blend state first.
        Blend(DX_BLEND_ADD, s[splinter::kStrength]);
        splinter::Draw(*system, s, pictures[1], 100);
        splinter::Step(s, 14);
    });
    if (f >= 55 && f <= 64)
        WhiteFlash(120 - 12 * (f - 55));
    // Steady at 20, easing to 1 by frame 49, still for five frames, then growing from 20 to 38
    // while the flash fades on frames 55-64.
    system->ShakeAmplitude = f <= 29 ? 20 : f <= 49 ? 50 - f : f >= 55 && f <= 64 ? 2 * f - 90 : 0;
}

void CSpell_00723::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    if (f >= 40) {
        // Scale and strength both reach zero on frame 90, and so does the Blend strength set next,
        // so the whole burst ends together.
        AddDraw(*system, tx, 300, 10 - 0.2 * (f - 40), 0, pictures[0], 500 - 10 * (f - 40));
        Blend(DX_BLEND_ADD, 720 - 8 * f);
        Repeated(3, [&] { DrawXYShaken(*system, tx, ty, 2.0, 0.6666666666666666, 0, pictures[2]); });
        const double width = 6 + 0.018 * (f - 40);
        DrawXYShaken(*system, tx, ty, width, width / 3, 0, pictures[3]);
    }
    // Motes: { age, x, y (the orbit's centre), angle (degrees), radius, speed, scale, late strength }.
    enum : int { kAge, kX, kY, kAngle, kRadius, kSpeed, kScale, kLate };
    const Pool motes(AnimWork, 500, 999);
    if (f <= 32) {
        // Three motes on each of frames 0-32 make 99, well within the 500 records.
        motes.Spawn(3, [&](int* p) {
            p[kX] = tx * 100;
            p[kY] = ty * 100;
            p[kAngle] = dx_get_rand(359);
            p[kRadius] = dx_get_rand(18000) + 3000;
            p[kSpeed] = dx_get_rand(4) + 2;
            p[kScale] = dx_get_rand(450) + 150;
            p[kLate] = dx_get_rand(200) + 200;
        });
    }
    motes.ForEachLive([&](int* p) {
        const ScreenPoint at = PolarFlat(p[kX], p[kY], p[kAngle], kRadiansPerDegree, p[kRadius], 3);
        if (f <= 39) {
            AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, Deg(8 * p[kAge]), pictures[4],
                std::min(255, 10 * p[kAge]));
        } else {
            // From frame 40 the motes double in drawn size and switch from their age to the
            // strength fixed at spawn. At 10 a frame, values of 200 to 400 last 20 to 40 frames,
            // so they go out at different times.
            AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 500.0, Deg(8 * p[kAge]), pictures[4], p[kLate]);
            p[kLate] -= 10;
        }
        ++p[kAge];
        p[kY] -= 200;
        p[kAngle] += p[kSpeed];
        p[kRadius] = Decay(p[kRadius], 102, 100);
        p[kScale] = Decay(p[kScale], 103, 100);
    });
    // Sparks: swirl records with a scale of their own, slowing by 100 / 110 and freed once faded.
    constexpr swirl::Style kSparks{ 400, 800, false, false, false };
    const Pool sparks(AnimWork, 100, 499, kClearOnSpawn);
    if (f >= 40 && f <= 49) {
        sparks.Spawn(6, [&](int* p) {
            p[swirl::kX] = (tx + 120 - dx_get_rand(240)) * 100;
            p[swirl::kY] = dx_get_rand(600) * 100;
            p[swirl::kSpeed] = dx_get_rand(800) + 400;
            p[swirl::kHeading] = dx_get_rand(3599);
            p[swirl::kSpin] = 32 - dx_get_rand(64);
            // Later sparks are larger: 270 to 540 on frame 40, 324 to 648 on frame 49. The upper
            // end is always twice the lower.
            p[swirl::kScale] = 6 * f + dx_get_rand(6 * f + 30) + 30;
            p[swirl::kStrength] = dx_get_rand(120) + 200;
        });
    }
    swirl::Play(sparks, *system, pictures[1], kSparks);
    if (f >= 40 && f <= 51)
        WhiteFlash(120 - 10 * (f - 40));
    system->ShakeAmplitude = f >= 40 && f <= 69 ? 70 - f : 0;
}
