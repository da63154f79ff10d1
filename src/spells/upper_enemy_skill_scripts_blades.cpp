// The enemy skills that cut or pierce: the blades sweeping across the screen, the great blade through the target
// with its smoke and spikes, and the lance.
#include "platform/dx.h"
#include "spells/blade_sweep.h"
#include "spells/layers.h"
#include "spells/smoke_bursts.h"
#include "spells/turning_rays.h"
#include "spells/upper_enemy_skills.h"
#include "system/system.h"

namespace {

// clang-format off
//                                            y below  speed       blend           slow fade
constexpr impact_smoke::Style kLanceSmoke{         30,  500, 2500, DX_BLEND_ADD,   110, 15 };
constexpr impact_smoke::Style kBladeSmoke{          0, 2600, 3000, DX_BLEND_ALPHA, 120, 12 };
// clang-format on
constexpr smoke_burst::Style kGlowingSmoke{ 60, 60, true };
constexpr splinter::Style kSpikes{ 60, 600, 2, 10, 300, 1600, 20, 30, 180, 0, 560, 320 };

/// The great blade comes down from 240 degrees off the target, 600 pixels out.
constexpr double kBladeBearing = 4.1887896;
/// The lance flies along a line 24 degrees below the horizontal.
constexpr double kLanceLine = 0.41887896;

/// The lance's position in hundredths lives past the records.
enum : int { kLanceY = 99998, kLanceX = 99999 };

} // namespace

void CLateEnemySkill::DrawSweepingBlades(int frame)
{
    using namespace blade_sweep;
    if (frame < 32 && frame % 3 == 0) {
        if (int* p = Heads(AnimWork).Spawn()) {
            // Each starts 500 pixels from (480, 320) opposite its heading and heads back across it, 24 degrees off.
            const int h = dx_get_rand(3599);
            const ScreenPoint at = Polar(48000, 32000, h + 1800, kRadiansPerTenth, 50000);
            p[kX] = at.x;
            p[kY] = at.y;
            p[kHeading] = h + 240;
            // Later blades are faster, larger and stronger: the speed lies between 4600 and 11500
            // at frame 3 and between 10000 and 25000 at frame 30. Angle, scale and turn below are
            // computed from heading and speed, so those two must be set first.
            p[kSpeed] = (dx_get_rand(150) + 100) * (200 * frame + 4000) / 100;
            p[kAngle] = p[kHeading] + 20;
            p[kScale] = p[kSpeed] / 70;
            p[kTurn] = -p[kSpeed] / 180;
            p[kStrength] = 2 * frame + 100;
        }
    }
    Play(AnimWork, *system, pictures, 2);
    // Six flashes start 8 frames apart but last 10, so neighbours overlap for two frames: at frame
    // 8 the first still gives 16 while the second opens at 80. The last ends at frame 49, with the
    // shake.
    for (int start = 0; start <= 40; start += 8) {
        if (frame >= start && frame <= start + 9)
            WhiteFlash(80 - 8 * (frame - start));
    }
    system->ShakeAmplitude = frame <= 49 ? 18 : 0;
}

void CLateEnemySkill::DrawGreatBlade(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    // Smoke, burst and spikes each need a range of AnimWork to themselves (1200-1499, 2000-2099,
    // 1000-1199), or they would overwrite each other's records. All start on frame 10, ahead of
    // their drawing in that frame.
    const Pool smoke(AnimWork, 1200, 1499);
    if (frame == 10)
        impact_smoke::Start(smoke, tx, ty, kBladeSmoke);
    impact_smoke::Play(smoke, *system, pictures[4], kBladeSmoke);
    const Pool burst(AnimWork, 2000, 2099, 20);
    if (frame == 10)
        smoke_burst::Start(burst, tx, ty, kGlowingSmoke);
    smoke_burst::Play(burst, *system, pictures[4], kGlowingSmoke);
    if (frame == 10) {
        using namespace blade_sweep;
        if (int* p = Heads(AnimWork).Spawn()) {
            // 600 pixels at 240 degrees is 300 left and about 520 up; the 220 added to x leaves
            // the blade 80 pixels left of the target. Heading 900, in tenths of a degree, points
            // straight down.
            const ScreenPoint at = Along(tx * 100, ty * 100, kBladeBearing, 60000);
            p[kX] = at.x + 22000;
            p[kY] = at.y;
            p[kHeading] = 900;
            p[kSpeed] = 8000;
            p[kAngle] = 920;
            // Dividing by 30, where the sweeping blades divide by 70, makes this one more than
            // twice as large for its speed: 266 instead of 114.
            p[kScale] = p[kSpeed] / 30;
            p[kTurn] = -p[kSpeed] / 180;
            p[kStrength] = 255;
        }
    }
    blade_sweep::Play(AnimWork, *system, pictures, 1);
    const Pool spikes(AnimWork, 1000, 1199);
    if (frame == 10) {
        spikes.Spawn(60, [&](int* p) { splinter::Start(p, tx * 100, ty * 100 - 3000, kSpikes); });
        if (int* p = spikes.Spawn())
            splinter::StartGreat(p, tx * 100, ty * 100 - 3000);
    }
    spikes.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength]);
        splinter::Draw(*system, p, pictures[2], 100);
        Blend(DX_BLEND_NONE, 255);
        splinter::Step(p, 20);
    });
    if (frame >= 10 && frame <= 29)
        WhiteFlash(160 - 8 * (frame - 10));
    // Written every frame, so the shake runs down from 30 at frame 10 to 1 at frame 39 and is then
    // set to 0 instead of lingering.
    system->ShakeAmplitude = frame >= 10 && frame <= 39 ? 40 - frame : 0;
}

void CLateEnemySkill::DrawLance(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    int& lanceX = AnimWork[kLanceX];
    int& lanceY = AnimWork[kLanceY];
    // The two ints carry the lance from frame to frame, so this must run before the first draw at
    // frame 10. The start lies about 731 pixels left of the aimed point and 325 above it.
    if (frame == 1) {
        // 800 pixels back along its line from the point 40 pixels above the target.
        const ScreenPoint start = Along(tx * 100, ty * 100 - 4000, kLanceLine, -80000);
        lanceX = start.x;
        lanceY = start.y;
    }
    const Pool smoke(AnimWork, 200, 499);
    if (frame == 18)
        impact_smoke::Start(smoke, tx, ty, kLanceSmoke);
    impact_smoke::Play(smoke, *system, pictures[5], kLanceSmoke);
    if (frame >= 10) {
        AddDraw(*system, tx, ty - 40, 4 + 0.03 * (frame - 10), 0, pictures[6], 255 - 5 * (frame - 10));
        Blend(DX_BLEND_NONE, 255);
    }
    const Pool streaks(AnimWork, 500, 599);
    if (frame >= 17 && frame <= 23)
        streaks.Spawn(3, [&](int* p) { turning_ray::Start(p, tx, ty - 40); });
    turning_ray::Play(streaks, *system, pictures[7]);
    if (frame >= 10 && frame <= 49) {
        Blend(DX_BLEND_ADD, 320 - 6 * frame);
        for (int i = 0; i < 4; ++i)
            Draw(*system, tx, ty - 40, 0.4 + 0.005 * frame, 0, pictures[4]);
        Blend(DX_BLEND_NONE, 255);
    }
    if (frame >= 10 && frame <= 29) {
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, lanceX / 100, lanceY / 100, 1.6, 2.4 - 0.03 * frame, kLanceLine, pictures[3]);
        Blend(DX_BLEND_NONE, 255);
        // The move follows the draw: the lance has flown 720 pixels when drawn at frame 16 and 840
        // at frame 17, so it passes the aimed point between them, just as the streaks begin.
        const ScreenPoint next = Along(lanceX, lanceY, kLanceLine, 12000);
        lanceX = next.x;
        lanceY = next.y;
    }
    if (frame >= 10 && frame <= 25)
        WhiteFlash(160 - 10 * (frame - 10));
    system->ShakeAmplitude = frame >= 10 && frame <= 34 ? 2 * (35 - frame) : 0;
}
