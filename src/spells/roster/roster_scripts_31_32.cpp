// The scripts of roster character 31: 650 (growing rings and flares around a dark centre), 651 (six comets
// strewing stars and sparks), 652 (a focus closing on the target, then blades and splinters), 653 (gas clouds
// drifting over the row) and 654 (rising motes on the caster); and of roster character 32: 655 (a rising star
// bursting into halos and rays), 656 (a mass falling onto the row and two waves running out of it), 657 (wind
// columns and motes) and 658 (rising motes on the ally).
#include "platform/dx.h"
#include "spells/enemy/enemy_skill_kit.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

constexpr TrailBurstRow kWaves{ 0, 99, true, { 0, 3 }, 100, { 2, 1 }, 4, { 5, 6 }, { 6, 3 }, 1, 2, 6000, 7000 };

/// Halos and flares that widen from (400, y) in whole pixels and fade (650, 655): { age, x, y, scale
/// (thousandths), growth, strength, angle (degrees), picture }.
void SpawnHalo(const Pool& pool, int y, int growthBase, int growthRange, int pictureChoice)
{
    if (int* p = pool.Spawn()) {
        p[1] = 400;
        p[2] = y;
        p[3] = 100;
        p[4] = growthBase + dx_get_rand(growthRange);
        p[5] = 300 + dx_get_rand(160);
        p[6] = dx_get_rand(359);
        p[7] = 2 + (pictureChoice > 0 ? dx_get_rand(pictureChoice) : 0);
    }
}

void PlayHalos(const Pool& pool, const CSystem& system, const int* pictures, int divisor)
{
    pool.ForEachLive([&](int* p) {
        AddDraw(system, p[1], p[2], p[3] / 1000.0, Deg(p[6]), pictures[p[7]], p[5] / divisor);
        ++p[0];
        p[3] += p[4];
        p[5] -= 16;
    });
}

} // namespace

void CSpell_00650::DrawFrame(int f)
{
    // Rings: { age, x, y (whole pixels), scale (hundredths) }; each grows by its own size a frame.
    const Pool rings(AnimWork, 0, 99), flares(AnimWork, 100, 299);
    if (f <= 50 && f % 5 == 0) {
        if (int* p = rings.Spawn()) {
            p[1] = 400;
            p[2] = 280;
            p[3] = 100;
        }
    }
    rings.ForEachLive([&](int* p) {
        AddDraw(*system, p[1], p[2], p[3] / 100.0, 0, pictures[1], 255);
        ++p[0];
        p[3] += 100;
    });
    if (f <= 49)
        SpawnHalo(flares, 280, 70, 120, 1);
    PlayHalos(flares, *system, pictures, 4);
    AlphaDraw(*system, 400, 280, 0.66 + 0.015 * f, 0, pictures[0], f < 50 ? 25 * f : 1500 - 25 * f);
    system->ShakeAmplitude = f <= 29 ? (30 - f) / 2 : 0;
}

void CSpell_00651::DrawFrame(int f)
{
    // Comets: { age, x, y, heading (degrees), speed, scale (hundredths) }; stars: { age, x, y, scale
    // (thousandths), growth time }.
    enum : int { kAge, kX, kY, kHeading, kSpeed, kScale };
    const Pool comets(AnimWork, 0, 99), sparks(AnimWork, 100, 499), stars(AnimWork, 500, 999);
    if (f == 0) {
        for (int i = 0; i <= 5; ++i) {
            if (int* p = comets.Spawn()) {
                p[kX] = 40000;
                p[kY] = 28000;
                p[kHeading] = 60 * i;
                p[kSpeed] = 3000;
                p[kScale] = 128;
            }
        }
    }
    stars.ForEachLive([&](int* p) {
        AlphaDraw(*system, p[kX] / 100, p[kY] / 100, p[3] / 1000.0, 0, pictures[2], 255);
        const int age = ++p[kAge];
        if (age <= p[4])
            p[3] += 120;
        else if (age >= p[4] + 15)
            p[3] = p[3] * 100 / 112;
    });
    comets.ForEachLive([&](int* p) {
        AlphaDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kHeading]), pictures[0], 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        if (p[kAge] >= 20)
            return;
        // The spark rule, but larger from the start.
        sparks.Spawn(2, [&](int* s) {
            using namespace swirl;
            s[kX] = p[kX];
            s[kY] = p[kY];
            s[kSpeed] = 1200 + dx_get_rand(3600);
            s[kHeading] = dx_get_rand(3599);
            s[kSpin] = 32 - dx_get_rand(64);
            s[kScale] = 200 + dx_get_rand(200);
            s[kStrength] = 200 + dx_get_rand(120);
        });
        if (int* s = stars.Spawn()) {
            s[kX] = p[kX] + 10000 - dx_get_rand(20000);
            s[kY] = p[kY] + 10000 - dx_get_rand(20000);
            s[3] = 100;
            s[4] = 3 + dx_get_rand(12);
        }
    });
    spark_rule::Play(sparks, *system, pictures[1], 1000, DX_BLEND_ADD, -5);
    system->ShakeAmplitude = f <= 29 ? (30 - f) / 2 : 0;
}

void CSpell_00652::DrawFrame(int f)
{
    const int px = TargetX(), py = TargetY() - 40;
    if (f <= 9)
        AddDraw(*system, px, py, 10 - f, 0, pictures[0], 255);
    else
        AddDraw(*system, px, py, 0.6, 0, pictures[3], 480 - 8 * f);
    const Pool blades(AnimWork, 100, 199), splinters(AnimWork, 1000, 1099);
    if (f == 10)
        SpawnBeams(blades, 32, px, py, 100, 200, 1, 0, 16);
    PlayBeams(blades, *system, pictures);
    if (f == 10)
        shards::Spawn(splinters, 80, px, py, 1200, 4800);
    shards::Play(splinters, *system, pictures[2]);
    if (f >= 10 && f <= 21)
        WhiteFlash(176 - 8 * f);
    system->ShakeAmplitude = f >= 10 && f <= 31 ? (32 - f) * 2 / 3 : 0;
}

void CSpell_00653::DrawFrame(int f)
{
    const int ty = TargetY();
    // Clouds are puffs: each fades in by its step to 90 and out by half of it.
    using namespace puff;
    const Pool clouds(AnimWork, 0, 99);
    if (f <= 29)
        clouds.Spawn(4, [&](int* p) { Start(p, ty, 10, 60); });
    clouds.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100;
        AddDraw(*system, x, y, p[kSize] / 90.0, Deg(p[kAngle]), pictures[0], 2 * p[kStrength] / 3);
        AlphaDraw(*system, x, y, p[kSize] / 140.0, Deg(p[kAngle]), pictures[1], p[kStrength] / 2);
        Step(p);
    });
}

void CSpell_00654::DrawFrame(int f)
{
    TwinMotes(AnimWork, *system, pictures, f, TargetX(), TargetY());
}

void CSpell_00655::DrawFrame(int f)
{
    if (f < 30)
        AddDraw(*system, 400, 300 - 3 * f, 0.4, 0, pictures[0], 14 * f);
    else
        AddDraw(*system, 400, 210, 0.4, 0, pictures[0], 750 - 10 * f);
    const Pool halos(AnimWork, 0, 99), rays(AnimWork, 500, 799);
    if (f >= 30 && f <= 69)
        SpawnHalo(halos, 210, 150, 100, 0);
    PlayHalos(halos, *system, pictures, 6);
    if (f >= 31 && f <= 59) {
        for (int i = 0; i < 4; ++i)
            ray::Spawn(rays, 50, 320);
    }
    ray::Play(rays, *system, pictures[1], 400, 210);
    if (f >= 30 && f <= 41)
        WhiteFlash(336 - 8 * f);
    system->ShakeAmplitude = f >= 30 && f <= 79 ? (80 - f) / 4 : 0;
}

void CSpell_00656::DrawFrame(int f)
{
    const int ty = TargetY();
    AddDraw(*system, 400, -160, 3 + 0.05 * f, 0, pictures[10], f < 60 ? 10 * f : 255 - 25 * (f - 60));
    if (f >= 30) {
        Blend(DX_BLEND_ALPHA, 480 - 6 * f);
        DrawXYShaken(*system, 400, ty, 2, 2.0 / 3, 0, pictures[10]);
        const double s = 6 + 0.05 * (f - 30);
        Blend(DX_BLEND_ALPHA, 700 - 10 * f);
        DrawXYShaken(*system, 400, ty, s, s / 3, 0, pictures[13]);
    }
    if (f >= 20 && f <= 29)
        AddDraw(*system, 400, ty + 80 * (f - 20) - 800, 3, 0, pictures[11], 255);
    if (f >= 30 && f <= 34)
        AddXY(*system, 400, ty, 3, 3 - 0.6 * (f - 30), 0, pictures[11], 255);
    const Pool columns(AnimWork, 1500, 1799);
    if (f >= 20 && f <= 40)
        column::Spawn(columns, dx_get_rand(800) * 100, 60, 80, 100, 150);
    column::Play(columns, *system, pictures[12]);
    if (f == 30) {
        const Pool waves(AnimWork, 0, 99);
        for (const int heading : { 0, 1800 }) {
            if (int* p = waves.Spawn()) {
                p[1] = 40000;
                p[2] = ty * 100;
                p[3] = 5000;
                p[4] = heading;
                p[5] = 0;
                p[6] = 56;
            }
        }
    }
    TrailBurst(AnimWork, *system, pictures, kWaves);
    if (f >= 30 && f <= 39)
        WhiteFlash(600 - 15 * f);
    system->ShakeAmplitude = f >= 30 && f <= 59 ? 60 - f : 0;
}

void CSpell_00657::DrawFrame(int f)
{
    const Pool columns(AnimWork, 200, 299), motes(AnimWork, 0, 199);
    if (f <= 40 && f % 4 == 0)
        column::Spawn(columns, (TargetX() + 100 - dx_get_rand(200)) * 100, 60, 80, 100, 150);
    column::Play(columns, *system, pictures[1]);
    if (f <= 39)
        SpawnMote(motes, TargetX(), TargetY(), 1000, 1500);
    rising_mote::Play(motes, *system, pictures[0], { 102 });
}

void CSpell_00658::DrawFrame(int f)
{
    TwinMotes(AnimWork, *system, pictures, f, TargetX(), TargetY());
}
