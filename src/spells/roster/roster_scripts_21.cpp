// The scripts of roster character 21: 600, 601 and 602 share one script (a beam and an emblem over the target,
// globes swelling at its feet, orbiters circling out on a flattened orbit, rising motes); 602 adds light pillars
// after the globes and 601 rays around the target after the motes.
#include "platform/dx.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

struct BountyRow {
    bool beamFades; ///< the beam fades out from frame 80 instead of holding
    int orbitGrowth; ///< radius gained a frame
    int turnTimesTwo, turnCap; ///< the orbit's turn: min(turnTimesTwo x frame / 2 + 4, cap)
    int trailSpeedStep, trailSpeedSpread; ///< trail speed 1,200 + step x f + random(spread x f + 3,600)
    int trailScaleStep, trailScaleSpread; ///< trail scale 40 + step x f + random(spread x f + 120)
    bool pillars, rays;
    int shakeFrom, lateDivisor; ///< the shake rises from shakeFrom and falls by (95 - f) / lateDivisor after 70
};

constexpr BountyRow kGold{ false, 120, 4, 70, 8, 24, 1, 6, false, false, 0, 4 };
constexpr BountyRow kPlunder{ true, 100, 3, 60, 1, 0, 0, 0, false, true, 30, 5 };
constexpr BountyRow kWisdom{ true, 100, 3, 60, 1, 0, 0, 0, true, false, 30, 5 };

void Bounty(CSpell& s, int f, const BountyRow& row)
{
    const CSystem& system = *s.system;
    int* work = s.AnimWork;
    const int* pictures = s.pictures;
    const int tx = s.TargetX(), ty = s.TargetY();
    int& beam = work[99900];
    if (f == 0)
        beam = 4000;
    AddXY(system, tx, 300, beam / 1000.0, 2, 0, pictures[5], row.beamFades && f >= 80 ? 1200 - 12 * f : 20 * f);
    beam = CSystem::Max(beam * 100 / 108, 80);
    AddXY(system, tx, ty - 40, 1.2 + 0.02 * f, 1.2 + 0.02 * f, 0, pictures[6], CSystem::Min(2 * f, 128));

    const Pool swells(work, 100, 199);
    if (f <= 50)
        swell::Spawn(swells, tx, ty, 160, 80, 24, 24);
    swell::Play(swells, system, pictures, 6);
    if (row.pillars) {
        const Pool pillars(work, 1200, 1499);
        if (f <= 70 && f % 2 == 0)
            column::Spawn(pillars, (tx + 140 - dx_get_rand(280)) * 100, 60, 80, 100, 150);
        column::Play(pillars, system, pictures[7]);
    }

    // Orbiters: { age, x, y, radius, angle (tenths), scale (hundredths) }.
    enum : int { kAge, kX, kY, kRadius, kAngle, kScale };
    const Pool orbiters(work, 0, 99), trails(work, 200, 999);
    if (f == 0) {
        for (int k = 0; k <= 3; ++k) {
            if (int* p = orbiters.Spawn()) {
                p[kX] = tx * 100;
                p[kY] = (ty - 50) * 100;
                p[kRadius] = 9000;
                p[kAngle] = 900 * k;
                p[kScale] = 33;
            }
        }
    }
    orbiters.ForEachLive([&](int* p) {
        const ScreenPoint at = PolarFlat(p[kX], p[kY], p[kAngle], kRadiansPerTenth, p[kRadius], 3);
        AddDraw(system, at.x / 100, at.y / 100, p[kScale] / 100.0, 0, pictures[4], f < 80 ? 8 * f : 1200 - 12 * f);
        ++p[kAge];
        p[kRadius] += row.orbitGrowth;
        p[kAngle] += CSystem::Min(row.turnTimesTwo * f / 2 + 4, row.turnCap);
        if (p[kAge] % 2 == 0 && f < 80) {
            if (int* t = trails.Spawn()) {
                using namespace swirl;
                t[kX] = at.x;
                t[kY] = at.y;
                t[kSpeed] = 1200 + row.trailSpeedStep * f + dx_get_rand(row.trailSpeedSpread * f + 3600);
                t[kHeading] = dx_get_rand(3599);
                t[kSpin] = 32 - dx_get_rand(64);
                t[kScale] = 40 + row.trailScaleStep * f + dx_get_rand(row.trailScaleSpread * f + 120);
                t[kStrength] = 200 + dx_get_rand(120);
            }
        }
    });
    spark_rule::Play(trails, system, pictures[7], 1000, DX_BLEND_ADD, f < 80 ? -10 : -15);

    const Pool motes(work, 1000, 1199);
    if (f <= 69)
        SpawnMote(motes, tx, ty, 1000, 1500);
    rising_mote::Play(motes, system, pictures[8], { 104 });

    if (row.rays) {
        // Rays: { age, x, y, distance, angle (degrees), -, width, length (hundredths) }; they stand and thin out.
        const Pool rays(work, 1200, 1499);
        if (f <= 65 && f % 5 == 0) {
            if (int* p = rays.Spawn()) {
                p[1] = tx * 100;
                p[2] = ty * 100;
                p[3] = 12000 + dx_get_rand(24000);
                p[4] = dx_get_rand(359);
                p[6] = 80 + dx_get_rand(120);
                p[7] = 400;
            }
        }
        rays.ForEachLive([&](int* p) {
            const ScreenPoint at = Polar(p[1], p[2], p[4], kRadiansPerDegree, p[3]);
            AddXY(system, at.x / 100, at.y / 100, p[6] / 100.0, p[7] / 100.0, Deg(p[4]), pictures[5], 255);
            ++p[0];
            p[6] = p[6] * 100 / 120;
        });
    }
    if (f >= 70 && f <= 84)
        WhiteFlash(680 - 8 * f);
    int shake = 0;
    if (f >= row.shakeFrom && f <= 69)
        shake = (f - row.shakeFrom) / 4;
    else if (f >= 70 && f <= 94)
        shake = (95 - f) / row.lateDivisor;
    s.system->ShakeAmplitude = shake;
}

} // namespace

void CSpell_00600::DrawFrame(int f)
{
    Bounty(*this, f, kGold);
}

void CSpell_00601::DrawFrame(int f)
{
    Bounty(*this, f, kPlunder);
}

void CSpell_00602::DrawFrame(int f)
{
    Bounty(*this, f, kWisdom);
}
