// The enemy skills' cores and bursts at fixed points of the screen: the collapsing core with its white-out, the
// swelling rings with rays, and the growing picture with turning rays.
#include "platform/dx.h"
#include "spells/light_pillars.h"
#include "spells/roster_script_kit.h"
#include "spells/smoke_bursts.h"
#include "spells/turning_rays.h"
#include "spells/upper_enemy_skills.h"
#include "system/system.h"

namespace {

// clang-format off
//                                                      height     strength  drifts growth
constexpr light_pillar::Style kRisingPillars{            120, 360, 100, 150, false, light_pillar::Growth::Doubling };
// clang-format on
constexpr smoke_burst::Style kCoreSmoke{ 200, 200, false };

/// The core's size S (thousandths) and its decrement D live past the records.
enum : int { kCoreStep = 99998, kCoreSize = 99999 };

/// A point on the flat ellipse around (400, y) in hundredths: a random bearing, and a radius of 0.8 to 1.2 times
/// spread hundredths, drawn in that order.
ScreenPoint OnEllipse(int y, int spread)
{
    // The bearing and the radius are drawn in separate statements because C++ leaves the order of
    // a call's arguments open; inside the PolarFlat call the two draws could swap and change every
    // later random value.
    const int a = dx_get_rand(359);
    // The product comes before the division: with spread 5000 and a draw of 20, 100 * 5000 / 100
    // gives 5000, or 50 pixels. A spread of 0 puts the point on the centre.
    const int d = (dx_get_rand(40) + 80) * spread / 100;
    return PolarFlat(40000, y, a, kDegree, d, 3);
}

} // namespace

// Runs the whole effect from the frame number plus what AnimWork carries between calls, so it must
// be called once per frame from 0. Each layer has its own range there: sparks 0 to 199, flecks 200
// to 999, pillars 1000 to 1499, smoke 2000 to 2099. A new layer needs a range that overlaps none
// of these.
void CLateEnemySkill::DrawCollapsingCore(int frame)
{
    int& size = AnimWork[kCoreSize];
    int& step = AnimWork[kCoreStep];
    // Frame 0 draws the core at strength 0, and whatever it does to size and step is overwritten
    // here.
    if (frame == 1) {
        size = 1000;
        step = 30;
    }
    if (frame <= 119) {
        const Pool smoke(AnimWork, 2000, 2099, 20);
        if (frame == 0)
            smoke_burst::Start(smoke, TargetX(), TargetY(), kCoreSmoke);
        smoke_burst::Play(smoke, *system, pictures[5], kCoreSmoke, CSystem::Min(frame / 7, 24));
        // The decrement truncates back to 30, so the core shrinks through 0 at frame 34 and grows back turned.
        Blend(DX_BLEND_ADD, 15 * frame);
        // The height is a third of the width, which lays the core flat: at frame 11 size is 700,
        // so it is drawn 0.7 wide and about 0.23 high.
        DrawXY(*system, 400, 360, size / 1000.0, size / 3000.0, frame * kDegree * 6, pictures[0]);
        Blend(DX_BLEND_NONE, 255);
        step = step * 100 / 97;
        // The size changes after the draw, so frame 1 shows 1000, frame 2 shows 970 and frame 119
        // shows -2540.
        size -= step;
        // Strength and width both start from 0 at frame 26, so the picture comes in without a
        // jump. Drawing it twice adds its light twice.
        if (frame >= 26) {
            Blend(DX_BLEND_ADD, 20 * (frame - 26));
            for (int i = 0; i < 2; ++i)
                DrawXYShaken(*system, 400, 200, (frame - 26) * 0.003, 1.2, 0, pictures[1]);
            Blend(DX_BLEND_NONE, 255);
        }
        if (frame <= 19) {
            // The strength stays above 255 up to frame 4 and is still 110 at frame 19, while the
            // width goes from 1 to 20.
            Blend(DX_BLEND_ADD, 300 - 10 * frame);
            DrawXY(*system, 400, 360, frame + 1, (frame + 1) / 3.0, 0, pictures[2]);
            Blend(DX_BLEND_NONE, 255);
        }
        DrawEllipseSparks(frame);
        DrawRisingFlecks(frame);
        const Pool pillars(AnimWork, 1000, 1499);
        // Even frames only, with one pillar at a time up to frame 67, two up to 107 and three
        // after that.
        if (frame >= 28 && frame % 2 == 0) {
            pillars.Spawn((frame - 28) / 40 + 1, [&](int* p) {
                // Only x is used, so the centre height is passed as 0; each pillar starts at the
                // fixed height 90000. The spread widens by 5 pixels a frame from 0 at frame 28.
                const ScreenPoint at = OnEllipse(0, (frame - 28) * 500);
                light_pillar::Start(p, at.x, 90000, kRisingPillars);
            });
        }
        // Stands outside the spawning condition so that the pillars already started also move on
        // odd frames.
        light_pillar::Play(pillars, *system, pictures[4], kRisingPillars);
    }
    // The white climbs from 0 to 190 by frame 119, covering the moment the drawing above stops,
    // then goes on from 100 and reaches 0 at frame 130.
    if (frame >= 100)
        WhiteFlash(frame <= 119 ? 10 * (frame - 100) : 100 - 10 * (frame - 120));
    // Assigned on every frame, so the shaking ends by itself at frame 120. The amplitude is 0 up
    // to frame 37, 1 from 38 and 11 at the end; CSystem::UpdateClocks turns it into offsets.
    system->ShakeAmplitude = frame >= 30 && frame <= 119 ? (frame - 30) / 8 : 0;
}

// Starts ten sparks a frame for 15 frames on an ellipse that widens by 50 pixels a frame around
// the core's centre. New sparks are drawn in the same call, before their first fade.
void CLateEnemySkill::DrawEllipseSparks(int frame)
{
    enum : int { kAge, kX, kY, kScale, kStrength, kFade };
    const Pool sparks(AnimWork, 0, 199);
    if (frame <= 14) {
        sparks.Spawn(10, [&](int* p) {
            const ScreenPoint at = OnEllipse(36000, frame * 5000);
            p[kX] = at.x;
            p[kY] = at.y;
            p[kScale] = dx_get_rand(25) + 5;
            p[kStrength] = 200 - dx_get_rand(150);
            p[kFade] = -15;
        });
    }
    sparks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        for (int i = 0; i < 3; ++i)
            DrawXY(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kScale] / 300.0, 0, pictures[3]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        // The starting strength is 50 to 200, so at 15 a frame even the brightest spark falls
        // below 0 after 14 frames.
        p[kStrength] += p[kFade];
    });
}

// Starts flecks from frame 28 on an ellipse that widens half as fast as the pillars' one, and ends
// each fleck once its width is used up.
void CLateEnemySkill::DrawRisingFlecks(int frame)
{
    enum : int { kAge, kX, kY, kSpeedY, kWidth, kHeight, kStrength };
    const Pool flecks(AnimWork, 200, 999);
    if (frame >= 28) {
        // Two a frame at first, three from frame 58, four from 88 and five from 118.
        flecks.Spawn((frame - 28) / 30 + 2, [&](int* p) {
            const ScreenPoint at = OnEllipse(33000, (frame - 28) * 250);
            p[kX] = at.x;
            p[kY] = at.y;
            // Negative is upwards, and later flecks are faster: v lies between -150 and -450 at
            // frame 28 and between -600 and -1800 at frame 118, before the factor of 0.6 to 1.4
            // below.
            const int v = -5 * frame - 10 - dx_get_rand(10 * frame + 20);
            p[kSpeedY] = (dx_get_rand(80) + 60) * v / 100;
            p[kWidth] = dx_get_rand(50) + 20;
            p[kHeight] = dx_get_rand(360) + 120;
            p[kStrength] = dx_get_rand(150) + 100;
        });
    }
    flecks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, 0, pictures[4]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        p[kY] += p[kSpeedY];
        // A width of 20 to 70 thousandths losing 2 a frame gives a life of 11 to 36 frames.
        p[kWidth] -= 2;
        // Grows by about 6 percent a frame, so the fleck stretches as it thins: 120 becomes 127.
        p[kHeight] = p[kHeight] * 100 / 94;
        if (p[kWidth] < 0)
            p[kAge] = 0;
    });
}

// Runs two layers from the same centre for 50 frames of spawning: one ring a frame and five rays a
// frame. Ring positions are whole pixels, ray positions hundredths.
void CLateEnemySkill::DrawSwellingRings(int frame)
{
    enum : int { kAge, kX, kY, kScale, kGrowth, kAngle, kSpin, kStrength, kPhase };
    const Pool rings(AnimWork, 0, 499);
    if (frame <= 49) {
        if (int* p = rings.Spawn()) {
            p[kX] = 400;
            p[kY] = 280;
            p[kScale] = 1;
            // Later rings grow faster, from 5 a frame at frame 0 to 29 at frame 49, so they catch
            // up with the earlier ones.
            p[kGrowth] = frame / 2 + 5;
            p[kAngle] = dx_get_rand(359);
            p[kSpin] = 0;
            p[kStrength] = 0;
            p[kPhase] = 0;
        }
    }
    rings.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        KitDraw(p[kX], p[kY], p[kScale] / 100.0, Deg(p[kAngle]), pictures[0]);
        ++p[kAge];
        p[kScale] += p[kGrowth];
        p[kAngle] += p[kSpin];
        // It brightens to 80 and then fades for good, while it keeps growing.
        p[kStrength] += p[kPhase] == 0 ? 10 : -10;
        // The phase changes once and never back; without it the strength would hover around 80. A
        // ring is drawn at 0, 10 and so on up to 80, then at 70, and is back at 0 after 16
        // updates.
        if (p[kPhase] == 0 && p[kStrength] >= 80)
            p[kPhase] = 1;
    });
    // Carries on after kAge, kX and kY of the enum above, so slots 3 to 7 mean something else in a
    // ray than in a ring. The two pools must not share records.
    enum : int { kHeading = 3, kSpeed, kRayStrength, kFade, kRayScale };
    const Pool rays(AnimWork, 1000, 1999);
    if (frame <= 49) {
        rays.Spawn(5, [&](int* p) {
            p[kX] = 40000;
            p[kY] = 28000;
            p[kHeading] = dx_get_rand(359);
            // The divisor is 33 to 99, never 0. The speed is 505 to 1515 hundredths at frame 0 and
            // 1742 to 5227 at frame 49.
            p[kSpeed] = (2500 * frame + 50000) / (dx_get_rand(66) + 33);
            p[kRayStrength] = 128;
            // Between -6 and -12 a frame, so a ray starting at 128 is dark after 11 to 22 frames.
            p[kFade] = -dx_get_rand(6) - 6;
            p[kRayScale] = dx_get_rand(15) + 5;
        });
    }
    rays.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kRayStrength]);
        for (int i = 0; i < 2; ++i)
            Draw(*system, p[kX] / 100, p[kY] / 100, p[kRayScale] / 100.0, Deg(p[kHeading] + 90), pictures[1]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        p[kRayStrength] += p[kFade];
    });
}

// The growing picture follows the target, while the rays start from the fixed point (400, 280).
// Three rays a frame are started in frames 2 to 24, 69 in all, and Play must go on being called
// afterwards to move them.
void CLateEnemySkill::DrawGrowingRays(int frame)
{
    AddDraw(*system, TargetX(), TargetY() - 40, 0.8 * frame, 0, pictures[1], 255 - frame);
    const Pool rays(AnimWork, 500, 599);
    if (frame >= 2 && frame <= 24)
        rays.Spawn(3, [](int* p) { turning_ray::Start(p, 400, 280); });
    turning_ray::Play(rays, *system, pictures[0]);
}
