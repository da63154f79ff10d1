// The scripts of enemy skills 20000 to 20003 and of the arrow and storm series.
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/enemy/enemy_skill_classes_early.h"
#include "spells/enemy/enemy_skill_kit.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <algorithm>

namespace {

/// The line the arrows fly along, -70 degrees.
constexpr double kArrowLine = -70 * kRadiansPerDegree;
/// The impact's rays, for the poison drop and the arrows.
constexpr splinter::Style kDropRays{ 100, 240, 2, 10, 600, 400, 32, 32, 180, 0, 400, 200 };
constexpr splinter::Style kArrowRays{ 160, 320, 2, 10, 600, 400, 32, 32, 180, 0, 400, 200 };
constexpr centre_swirl::Style kStormSwirl{ 28, 64, 1, 1 };
constexpr debris::Style kDropDebris{ 1200, 600, 1400, 400, 20, 10, 200, 250, 60, 14 };

} // namespace

// Positions and speeds are held in hundredths of a pixel and divided by 100 only when drawn, so
// the integer steps keep their fractions. Everything hinges on frame 30, where the throw arrives,
// bounces and sets off the ring, burst, flash and shake.
void CSpell_20000::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kVX, kVY, kScale, kAngle, kStrength };
    // A second layout for the burst: ints 5 to 8 mean something else here than in the projectile.
    // That works because the two pools cover separate slot ranges.
    enum : int { kScaleX = 5, kScaleY, kTurn, kFade };
    const int tx = TargetX(), ty = TargetY();

    const Pool projectile(AnimWork, 0, 99);
    if (f == 1) {
        if (int* p = projectile.Spawn()) {
            p[kX] = (tx + 120) * 100;
            p[kY] = (ty - 30) * 100;
            // At -4 pixels a frame the 120 pixel offset is used up in 30 frames. With -16 pixels
            // upward and 1.2 of gravity a frame, the 29 steps before frame 30 leave it near (tx +
            // 4, ty - 7), so the bounce begins at the target. Changing one of these numbers means
            // retiming the impact.
            p[kVX] = -400;
            p[kVY] = -1600;
            p[kScale] = 100;
            p[kAngle] = dx_get_rand(359);
            p[kStrength] = 0;
        }
    }
    projectile.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, Deg(p[kAngle]), pictures[0], p[kStrength]);
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 600.0, Deg(p[kAngle]), pictures[1], p[kStrength]);
        ++p[kAge];
        p[kX] += p[kVX];
        p[kY] += p[kVY];
        p[kScale] += 15;
        p[kAngle] -= 6;
        p[kStrength] += 12;
        p[kVY] += 120;
        // The bounce off the target.
        if (f == 30)
            p[kVY] = -1600;
    });

    if (f >= 30) {
        const double s = 2.0 + 0.03 * (f - 30);
        // Reaches 3 at frame 66 and goes below 0 from frame 67.
        Blend(DX_BLEND_ADD, 255 - 7 * (f - 30));
        DrawXYShaken(*system, tx, ty, s, s / 3, 0, pictures[3]);
    }

    const Pool burst(AnimWork, 100, 199);
    if (f == 30) {
        burst.Spawn(20, [&](int* p) {
            p[kX] = tx * 100;
            p[kY] = ty * 100;
            p[kVX] = 700 - dx_get_rand(1400);
            p[kVY] = -300 - dx_get_rand(1050);
            p[kScaleX] = dx_get_rand(60) + 6;
            p[kScaleY] = dx_get_rand(60) + 6;
            p[kTurn] = dx_get_rand(359);
            p[kFade] = dx_get_rand(3) + 5;
        });
    }
    burst.ForEachLive([&](int* p) {
        // Each piece fades at its own rate of 5 to 8 a frame, so the burst thins out between about
        // 32 and 51 frames of age instead of vanishing at once.
        Blend(DX_BLEND_ADD, 255 - p[kFade] * p[kAge]);
        DrawXYShaken(
            *system, p[kX] / 100, p[kY] / 100, p[kScaleX] / 100.0, p[kScaleY] / 100.0, Deg(p[kTurn]), pictures[2]);
        ++p[kAge];
        p[kX] += p[kVX];
        p[kY] += p[kVY];
        p[kVY] += 50;
    });

    if (f >= 30 && f <= 39)
        WhiteFlash(320 - 8 * f);
    // Written on every frame, so the branch that yields 0 is what stops the shake. It falls from
    // 10 at frame 30 to 0 at frame 49.
    system->ShakeAmplitude = f >= 30 && f <= 49 ? (50 - f) / 2 : 0;
}

void CSpell_20001::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kVX, kVY, kScale, kStrength, kAngle };
    const int tx = TargetX(), ty = TargetY();
    // The width must outlive the call, so it sits in a work cell far above the sparks' slots. It
    // is in thousandths: 2000 draws at scale 2.0, the next frame 1818, then 1652.
    int& barWidth = AnimWork[99999];
    if (f == 1)
        barWidth = 2000;

    const Pool sparks(AnimWork, 0, 99);
    if (f <= 39) {
        if (int* p = sparks.Spawn()) {
            p[kX] = (tx + dx_get_rand(60) - 30) * 100;
            // The spawn height climbs 2 pixels a frame while the sparks themselves fall, so the
            // source rises up the target.
            p[kY] = (ty - dx_get_rand(40) - 2 * f) * 100;
            p[kVX] = 40 - dx_get_rand(80);
            p[kVY] = dx_get_rand(400);
            p[kScale] = dx_get_rand(66) + 33;
            p[kStrength] = 255;
            p[kAngle] = dx_get_rand(359);
        }
    }
    sparks.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kAngle]), pictures[0], p[kStrength]);
        ++p[kAge];
        p[kX] += p[kVX];
        p[kY] += p[kVY];
        p[kVY] += 8;
        p[kStrength] -= 10;
        // The slot number picks a turn of 1 to 4 degrees a frame, so neighbouring sparks spin at
        // different speeds without storing one.
        p[kAngle] += sparks.Number(p) % 4 + 1;
    });

    // The bar stands at height 200 whatever the caster's row.
    Blend(DX_BLEND_ADD, 20 * f);
    DrawXYShaken(*system, tx, 200, barWidth / 1000.0, 1.0, 0, pictures[1]);
    barWidth = barWidth * 100 / 110;
}

void CSpell_20002::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    FallingNeedle(*system, tx, ty, f, 1.5, pictures[0], pictures[1]);
    if (f >= 20)
        ImpactRing(*system, tx, ty, f, pictures[2]);
    // The rays keep to slots 100 to 199, clear of the ones the debris overwrites below.
    ImpactRays(Pool(AnimWork, 100, 199), *system, tx, ty, f, pictures[3], kDropRays);
    // The debris takes slots 0 to 47 outright, whatever they held, and is pulled upward.
    debris::Play(Pool(AnimWork, 0, 47), *system, tx, ty, f, pictures[4], kDropDebris);
    ImpactFlash(*system, f);
}

void CSpell_20003::DrawFrame(int f)
{
    MoteRings(*system, AnimWork, pictures, f, TargetX(), TargetY(), { 0, 1 });
}

void CArrowSkill::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kVX, kVY, kStrength, kScale, kAngle };
    // The projectile keeps its distance from the target in int 3, which the sparks use for their
    // sideways speed; the pools do not overlap.
    enum : int { kRadius = 3 };
    const int tx = TargetX(), ty = TargetY();

    // The rise ends at 171 on frame 19 and the fall starts from 180 on frame 20, so the two halves
    // join without a visible jump. The fall reaches 0 at frame 65.
    Blend(style.streakMode, f <= 19 ? std::min(180, 9 * f) : 260 - 4 * f);
    for (int i = 0; i < style.streakDraws; ++i)
        DrawXYShaken(*system, tx, ty, 2.0, 0.4 + 0.04 * f, kArrowLine, pictures[0]);
    Blend(DX_BLEND_NONE, 0);

    if (f >= 20)
        ImpactRing(*system, tx, ty, f, pictures[3]);
    ImpactRays(Pool(AnimWork, 100, 199), *system, tx, ty, f, pictures[2], kArrowRays);

    const Pool sparks(AnimWork, 200, 299);
    if (f == 20) {
        sparks.Spawn(40, [&](int* p) {
            p[kX] = (tx + 60 - dx_get_rand(120)) * 100;
            p[kY] = (ty + 40 - dx_get_rand(80)) * 100;
            p[kVX] = 400 - dx_get_rand(800);
            p[kVY] = -400 - dx_get_rand(1400);
            p[kStrength] = 128 + dx_get_rand(128);
            p[kScale] = 2 + dx_get_rand(14);
            p[kAngle] = dx_get_rand(359);
        });
    }
    sparks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        KitDraw(p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kAngle]), pictures[4]);
        ++p[kAge];
        p[kX] += p[kVX];
        p[kY] += p[kVY];
        p[kStrength] -= 4;
        // Upward speed is damped harder than sideways speed and there is no gravity, so the sparks
        // shoot up, slow down and hang while they fade.
        p[kVX] = p[kVX] * 100 / 103;
        p[kVY] = p[kVY] * 100 / 108;
    });

    // The projectile comes down the aiming line from 600 pixels out and passes through the target at frame 30.
    const Pool projectile(AnimWork, 0, 99);
    if (f == 20) {
        if (int* p = projectile.Spawn()) {
            p[kX] = tx * 100;
            p[kY] = ty * 100;
            p[kRadius] = 60000;
        }
    }
    projectile.ForEachLive([&](int* p) {
        // The stored position stays on the target and only the radius changes: 600 pixels at frame
        // 20, 0 at frame 30, then negative, which carries it out the other side. The -70 here must
        // match kArrowLine, or the picture would no longer point along its path.
        const ScreenPoint at = Polar(p[kX], p[kY], -70, kRadiansPerDegree, p[kRadius]);
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, at.x / 100, at.y / 100, 2.0, 0.66, kArrowLine, pictures[1]);
        ++p[kAge];
        p[kRadius] -= 6000;
    });

    ImpactFlash(*system, f);
}

void CStormSkill::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kRadius, kOrbit, kScaleX, kScaleY, kTurn, kOrbitSpeed };
    const int tx = TargetX(), ty = TargetY();

    // The swirl sits at the screen's centre, where the shake never moves it.
    centre_swirl::Play(Pool(AnimWork, 0, 99), pictures, f, kStormSwirl);

    const Pool shards(AnimWork, 300, 599);
    // Thirty frames of four shards make 120, well within the 300 slots.
    if (f >= 8 && f <= 37) {
        shards.Spawn(4, [&](int* p) {
            p[kX] = tx * 100;
            // Each shard circles its own centre, up to 100 pixels above the target, which spreads
            // the orbits into a column.
            p[kY] = (ty - dx_get_rand(100)) * 100;
            p[kRadius] = dx_get_rand(16000) + 8000;
            p[kOrbit] = dx_get_rand(359);
            p[kScaleX] = dx_get_rand(60) + 6;
            p[kScaleY] = dx_get_rand(60) + 6;
            p[kTurn] = dx_get_rand(359);
            p[kOrbitSpeed] = dx_get_rand(4) + 4;
        });
    }
    shards.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kX], p[kY], p[kOrbit], kRadiansPerDegree, p[kRadius]);
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(
            *system, at.x / 100, at.y / 100, p[kScaleX] / 100.0, p[kScaleY] / 100.0, Deg(p[kTurn]), pictures[0]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        // The radius grows by 4 percent a frame, doubling in about 18 frames. The shards do not
        // fade; they spiral outward at full strength.
        p[kRadius] = p[kRadius] * 104 / 100;
        p[kOrbit] += p[kOrbitSpeed];
    });

    // The pieces meet at their borders: 9 at frame 19, 10 through frame 39, 10 again at frame 40,
    // then down to 0 at frame 59.
    system->ShakeAmplitude = f <= 19 ? f / 2 : f <= 39 ? 10 : f <= 59 ? (60 - f) / 2 : 0;
}
