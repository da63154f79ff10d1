// The scripts of roster character 30: 645 and 646 (a growing core throwing turning streaks, with shards or
// orbiting beams), 647 (rising motes on the ally) and 648 (pentagon rings spinning out of a dark disc).
#include "platform/dx.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

struct CoreStreakRow {
    int speed, strength, fadeFrom, fade;
};

constexpr CoreStreakRow kColdStreaks{ 1200, 80, 30, 8 };
constexpr CoreStreakRow kMysticStreaks{ 1600, 255, 40, 12 };

/// The growing core and its streaks turning out of the middle, the opening of 645 and 646.
void CoreAndStreaks(CSpell& s, int f, const CoreStreakRow& row)
{
    const CSystem& system = *s.system;
    AddDraw(system, 400, 280, 0.1 * f, 0, s.pictures[1], f < 40 ? 12 * f : 255 - 6 * (f - 40));
    // Streaks: { age, x, y, heading (tenths), speed, turn, -, width, length (hundredths), strength }.
    enum : int { kAge, kX, kY, kHeading, kSpeed, kTurn, kUnused, kWidth, kLength, kStrength };
    const Pool streaks(s.AnimWork, 0, 99);
    if (f <= 50) {
        streaks.Spawn(2, [&](int* p) {
            p[kX] = 40000;
            p[kY] = 28000;
            p[kHeading] = dx_get_rand(3600);
            p[kSpeed] = row.speed;
            p[kTurn] = dx_get_rand(48) - 24;
            p[kUnused] = 1;
            p[kWidth] = 100;
            p[kLength] = 1000;
            p[kStrength] = row.strength;
        });
    }
    streaks.ForEachLive([&](int* p) {
        // Turned a quarter, so the long side lies along the heading.
        AddXY(system, p[kX] / 100, p[kY] / 100, p[kWidth] / 100.0, p[kLength] / 100.0, Tenths(p[kHeading] + 900),
            s.pictures[0], p[kStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
        p[kHeading] += p[kTurn];
        p[kSpeed] = Decay(p[kSpeed], 106, 100);
        p[kLength] = Decay(p[kLength], 106, 100);
        if (p[kAge] >= row.fadeFrom)
            p[kStrength] -= row.fade;
    });
}

void FlashAndShake(CSpell& s, int f)
{
    if (f >= 30 && f <= 41)
        WhiteFlash(336 - 8 * f);
    s.system->ShakeAmplitude = f >= 30 && f <= 79 ? (80 - f) / 4 : 0;
}

} // namespace

void CSpell_00645::DrawFrame(int f)
{
    CoreAndStreaks(*this, f, kColdStreaks);
    const Pool shards(AnimWork, 100, 499, kClearOnSpawn);
    if (f >= 10 && f <= 49) {
        const int d = f - 10;
        shards.Spawn(5, [&](int* p) {
            const int x = (400 + 15 * d - dx_get_rand(30 * d)) * 100;
            const int y = (280 + 15 * d - dx_get_rand(30 * d)) * 100;
            SpawnGust(p, x, y, 15 * f + 50, 25 * f + 50);
        });
    }
    shards.ForEachLive([&](int* p) {
        using swirl::kScale, swirl::kStrength;
        const int x = p[swirl::kX] / 100, y = p[swirl::kY] / 100;
        AlphaDraw(*system, x, y, p[kScale] / 1000.0, 0, pictures[2], p[kStrength] / 2);
        AddDraw(*system, x, y, p[kScale] / 1000.0, 0, pictures[2], p[kStrength]);
        AddDraw(*system, x, y, p[kScale] / 1000.0, 0, pictures[3], p[kStrength] / 2);
        swirl::Step(p, kGust);
    });
    FlashAndShake(*this, f);
}

void CSpell_00646::DrawFrame(int f)
{
    CoreAndStreaks(*this, f, kMysticStreaks);
    // Orbiters: { age, centre x, centre y, angle (degrees), radius, step, scale }.
    enum : int { kAge, kCx, kCy, kAngle, kRadius, kStep, kScale };
    const Pool orbiters(AnimWork, 500, 999);
    if (f == 1) {
        for (int i = 0; i <= 9; ++i) {
            if (int* p = orbiters.Spawn()) {
                p[kCx] = 40000;
                p[kCy] = 28000;
                p[kAngle] = 36 * i - 2;
                p[kRadius] = 2000;
                p[kStep] = 5;
                p[kScale] = 200;
            }
        }
    }
    orbiters.ForEachLive([&](int* p) {
        const ScreenPoint at = PolarFlat(p[kCx], p[kCy], p[kAngle], kRadiansPerDegree, p[kRadius], 3);
        const int strength = 320 - 4 * p[kAge];
        AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, Deg(8 * p[kAge]), pictures[2], strength);
        AddXY(*system, at.x / 100, at.y / 100, p[kScale] / 2000.0, 30, 0, pictures[2], strength);
        ++p[kAge];
        p[kAngle] += p[kStep];
        p[kRadius] = Decay(p[kRadius], 106, 100);
        p[kScale] = Decay(p[kScale], 102, 100);
    });
    FlashAndShake(*this, f);
}

void CSpell_00647::DrawFrame(int f)
{
    TwinMotes(AnimWork, *system, pictures, f, TargetX(), TargetY());
}

void CSpell_00648::DrawFrame(int f)
{
    const bool live = f < 120;
    if (live) {
        AlphaDraw(*system, 400, 280, 1 + 0.02 * f, Deg(2 * f), pictures[3], 15 * f);
        if (f >= 30)
            AlphaDraw(*system, 400, 280, 0.025 * (f - 30), 0, pictures[4], 255);
        if (f <= 19)
            AddDraw(*system, 400, 280, 2 + f, 0, pictures[1], 400 - 30 * f);
    }
    const Pool debris(AnimWork, 100, 999, kClearOnSpawn);
    if (live)
        swirl::Play(debris, *system, pictures[0], kGust);

    // Ring points: { age, centre x, centre y, angle (tenths), radius, size, turn sign }; five a ring, a pentagon
    // whose corners come from their record numbers.
    struct RingRow {
        int frame, turned, radius, size, sign;
    };
    constexpr RingRow kRings[]
        = { { 0, 0, 8000, 200, 3 }, { 2, 1800, 10560, 300, -3 }, { 4, 0, 13939, 450, 3 }, { 6, 1800, 18399, 670, -3 },
              { 8, 0, 24286, 1000, 3 }, { 10, 1800, 32057, 1500, -3 }, { 12, 0, 42315, 2250, 3 } };
    enum : int { kAge, kCx, kCy, kAngle, kRadius, kSize, kSign };
    const Pool points(AnimWork, 0, 99);
    for (const RingRow& ring : kRings) {
        if (ring.frame != f || !live)
            continue;
        points.Spawn(5, [&](int* p) {
            p[kCx] = 40000;
            p[kCy] = 28000;
            p[kAngle] = 720 * points.Number(p) + ring.turned;
            p[kRadius] = ring.radius;
            p[kSize] = ring.size;
            p[kSign] = ring.sign;
        });
    }
    if (live) {
        points.ForEachLive([&](int* p) {
            const ScreenPoint at = Polar(p[kCx], p[kCy], p[kAngle], kRadiansPerTenth, p[kRadius]);
            AddDraw(
                *system, at.x / 100, at.y / 100, p[kSize] / (f < 30 ? 1600.0 : 1000.0), 0, pictures[0], 25 * p[kAge]);
            ++p[kAge];
            if (f < 30)
                return;
            // The rings spin faster and faster, every second one the other way.
            p[kAngle] += p[kSign] > 0 ? (2 * f - 60) / 3 : -((2 * f - 60) / 3);
            p[kRadius] = Decay(p[kRadius], 1014, 1000);
            p[kSize] = Decay(p[kSize], 1020, 1000);
            for (int i = 0; i < 2; ++i) {
                if (int* d = debris.Spawn())
                    SpawnFading(d, at.x, at.y, 400, 800, 50, 400);
            }
        });
    }
    if (f >= 30 && f <= 41)
        WhiteFlash(336 - 8 * f);
    if (f >= 100 && f <= 119)
        WhiteFlash(5 * (f - 100));
    if (f >= 120)
        WhiteFlash(180 - 18 * (f - 120));
    // Below 0 from frame 51: the frame clock still shakes a negative amplitude, harder as it falls.
    system->ShakeAmplitude = f >= 30 && f <= 49 ? 50 - f : f >= 50 && f <= 119 ? (50 - f) / 3 : 0;
}
