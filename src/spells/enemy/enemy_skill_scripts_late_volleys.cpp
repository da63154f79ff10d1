// The enemy skills' sweeps, volleys and impacts: spinning motes sweeping the target's row (20078), projectiles raining
// down along it and bursting where they land (20083), and a streak striking the target from the upper left with
// sparks and debris (20086).
#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/layers.h"
#include "spells/action/spell_animation.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/strike_shapes.h"
#include "system/system.h"

namespace {

/// A mote circles its own centre, moving along the row: ints { age, centre x, centre y (hundredths), radius,
/// place on the orbit (degrees), x scale, y scale (hundredths), angle (degrees), orbit step, strength }.
namespace orbit_mote {
    enum : int { kAge, kX, kY, kRadius, kPlace, kScaleX, kScaleY, kAngle, kStep, kStrength };
}

/// A projectile flies in toward its landing point and bursts there: ints { age, landing x, landing y (hundredths),
/// distance, direction (degrees, also its drawing angle), approach, size, phase, fade, burst strength }.
namespace projectile {
    enum : int { kAge, kX, kY, kDistance, kDirection, kApproach, kSize, kPhase, kFade, kStrength };
    constexpr int kFlying = 0, kBurst = 1;
} // namespace projectile

/// A point on a circle about (x, y) at a distance, in hundredths, turned into pixels.
ScreenPoint OnCircle(const int* p, int distance, int direction)
{
    const ScreenPoint at = Polar(p[1], p[2], direction, kDegree, distance);
    return { at.x / 100, at.y / 100 };
}

namespace impact {
    enum : int { kAge, kX, kY };
}

/// The streak that crosses the impact point: ints { age, x, y (hundredths), distance, direction (degrees), its
/// change a frame, size }.
namespace crossing_streak {
    enum : int { kAge, kX, kY, kDistance, kDirection, kStep, kSize };
}

constexpr fleck::Style kDebris{ 4000, 2000, 30, 5, 200, 300, 120, 15 };
constexpr splinter::Style kImpactSparks{ 50, 600, 2, 14, 300, 1200, 60, 30, 359, 0, 400, 200 };

} // namespace

void CLateEnemySkill::DrawOrbitingMotes(int frame)
{
    using namespace orbit_mote;
    const Pool motes(AnimWork, 300, 599);
    if (frame <= 19) {
        const int ty = TargetY();
        motes.Spawn(4, [&](int* p) {
            p[kX] = 100 * (100 + 40 * frame - dx_get_rand(200));
            p[kY] = 100 * ty;
            p[kRadius] = dx_get_rand(8000) + 2000;
            p[kPlace] = dx_get_rand(359);
            p[kScaleX] = dx_get_rand(60) + 6;
            p[kScaleY] = dx_get_rand(60) + 6;
            p[kAngle] = dx_get_rand(359);
            p[kStep] = dx_get_rand(4) + 4;
            p[kStrength] = dx_get_rand(100) + 150;
        });
    }
    motes.ForEachLive([&](int* p) {
        const ScreenPoint at = OnCircle(p, p[kRadius], p[kPlace]);
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(*system, at.x, at.y, p[kScaleX] / 100.0, p[kScaleY] / 100.0, p[kAngle] * kDegree, pictures[0]);
        ++p[kAge];
        p[kPlace] += p[kStep];
        p[kStrength] -= 6;
    });
    system->ShakeAmplitude = frame <= 39 ? (40 - frame) / 4 : 0;
}

void CLateEnemySkill::DrawVolley(int frame)
{
    using namespace projectile;
    const Pool shots(AnimWork, 0, 299);
    if (frame <= 45) {
        const int ty = TargetY();
        shots.Spawn(2, [&](int* p) {
            p[kX] = 100 * (100 + 30 * frame - dx_get_rand(200));
            p[kY] = 100 * (ty + 70 - dx_get_rand(140));
            p[kDistance] = 60000;
            p[kDirection] = 280 - dx_get_rand(20);
            p[kApproach] = dx_get_rand(6000) + 6000;
            p[kSize] = dx_get_rand(40) + 15;
            p[kPhase] = kFlying;
            p[kFade] = dx_get_rand(6) + 6;
            p[kStrength] = 360;
        });
    }
    shots.ForEachLive([&](int* p) {
        if (p[kPhase] != kBurst)
            return;
        const ScreenPoint at = OnCircle(p, p[kDistance], p[kDirection]);
        Blend(DX_BLEND_ADD, p[kStrength] / 2);
        DrawXY(*system, at.x, at.y, 0.4, 0.4 / 3, 0, pictures[5]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
    });
    shots.ForEachLive([&](int* p) {
        const double angle = p[kDirection] * kDegree;
        if (p[kPhase] == kFlying) {
            const ScreenPoint at = OnCircle(p, p[kDistance], p[kDirection]);
            AddDraw(*system, at.x, at.y, p[kSize] / 75.0, angle, pictures[3], 255);
            AlphaDraw(*system, at.x, at.y, p[kSize] / 100.0, angle, pictures[1], 255);
            Blend(DX_BLEND_NONE, 255);
            ++p[kAge];
            p[kDistance] -= p[kApproach];
            if (p[kDistance] <= 15000) {
                p[kDistance] = 0;
                p[kPhase] = kBurst;
            }
        }
        // A projectile that lands in this pass bursts in it too, at its landing point, and ages twice.
        if (p[kPhase] == kBurst) {
            const ScreenPoint at = OnCircle(p, p[kDistance], p[kDirection]);
            AddDraw(*system, at.x, at.y, p[kSize] / 75.0, angle, pictures[4], p[kStrength]);
            AlphaDraw(*system, at.x, at.y, p[kSize] / 100.0, angle, pictures[2], p[kStrength]);
            Blend(DX_BLEND_NONE, 255);
            Blend(DX_BLEND_ALPHA, p[kStrength]);
            DrawXY(*system, at.x, at.y, 0.25, 0.25 / 3, 0, pictures[0]);
            Blend(DX_BLEND_NONE, 255);
            ++p[kAge];
            p[kStrength] -= p[kFade];
        }
    });
    system->ShakeAmplitude = frame <= 29 ? 10 : 0;
}

void CLateEnemySkill::DrawImpactStreak(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    if (frame <= 19) {
        Blend(DX_BLEND_ADD, 10 * frame);
        Repeated(2, [&] { Draw(*system, tx - 120, ty - 360, 2 + 0.05 * frame, 0, pictures[6]); });
        Blend(DX_BLEND_NONE, 255);
    }
    const Pool points(AnimWork, 5000, 5099), streaks(AnimWork, 5100, 5199);
    const Pool sparks(AnimWork, 5200, 5999), debris(AnimWork, 6000, 6999);
    if (frame == 20) {
        if (int* p = points.Spawn()) {
            p[impact::kX] = 100 * (tx + 20 - dx_get_rand(40));
            p[impact::kY] = 100 * (ty - 20 - dx_get_rand(40));
        }
    }
    // The impact point's age starts every other emitter.
    points.ForEachLive([&](int* p) {
        using namespace impact;
        const int age = p[kAge];
        if (age >= 10) {
            AddDraw(*system, p[kX] / 100, p[kY] / 100, 2.0, 0, pictures[6], 240 - 10 * (age - 10));
            Blend(DX_BLEND_NONE, 255);
            AddDraw(*system, p[kX] / 100, p[kY] / 100, 2 + 0.1 * (age - 10), 0, pictures[8], 200 - 10 * (age - 10));
            Blend(DX_BLEND_NONE, 255);
        }
        if (age == 1) {
            if (int* s = streaks.Spawn()) {
                s[crossing_streak::kX] = p[kX];
                s[crossing_streak::kY] = p[kY];
                s[crossing_streak::kDistance] = 200000;
                s[crossing_streak::kDirection] = 240;
                s[crossing_streak::kStep] = -40000;
                s[crossing_streak::kSize] = 128;
            }
        }
        if (age == 5) {
            sparks.Spawn(30, [&](int* s) { splinter::Start(s, p[kX], p[kY], kImpactSparks); });
            debris.Spawn(12, [&](int* d) { fleck::Start(d, p[kX], p[kY], kDebris); });
        }
        ++p[kAge];
    });
    streaks.ForEachLive([&](int* p) {
        using namespace crossing_streak;
        const ScreenPoint at = OnCircle(p, p[kDistance], p[kDirection]);
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, at.x, at.y, p[kSize] / 60.0, p[kSize] / 30.0, p[kDirection] * kDegree, pictures[4]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        p[kDistance] += p[kStep];
    });
    debris.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[fleck::kStrength]);
        fleck::Draw(*system, p, pictures[7]);
        fleck::Step(p, kDebris);
    });
    sparks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength]);
        splinter::Draw(*system, p, pictures[5], 100);
        Blend(DX_BLEND_NONE, 255);
        splinter::Step(p, 14);
    });
    if (frame >= 20 && frame <= 39)
        WhiteFlash(320 - 8 * frame);
    system->ShakeAmplitude = frame >= 20 && frame <= 43 ? 44 - frame : 0;
}
