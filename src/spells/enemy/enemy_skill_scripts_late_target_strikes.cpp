// The enemy skills' strikes at the target: the orbs that fly in trailing light (20096), the closing fangs (20097),
// the waves that sweep the target's row (20098) and the falling drops (20099).
#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/layers.h"
#include "spells/action/spell_animation.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/strike_shapes.h"
#include "system/float24.h"
#include "system/system.h"

#include <cmath>

namespace {

constexpr fleck::Style kOrbFlecks{ 2500, 500, 70, 5, 200, 300, 110, 9 };
constexpr fleck::Style kFangFlecks{ 500, 500, 50, 5, 200, 300, 110, 15 };
/// The orb's sparks take the orb's shrinking size as their scale.
constexpr swirl_spark::Style kOrbSparks{ 1000, 1000, -1, 8, 2, 150, 100, 1, 10, 110, false };
constexpr slash::Style kFangSlashes{ true, 30, 10, 2, 1, 30, 120, 2, 4 };

namespace orb {
    // Positions and distances are in hundredths of a pixel and the direction is in degrees; the
    // size is divided by 2000 to give the drawing scale. Setting the age to 0 ends the orb.
    enum : int { kAge, kCentreX, kCentreY, kDistance, kDistanceStep, kDirection, kSize, kSizeStep };
}
namespace glow_trail {
    enum : int { kAge, kX, kY, kSize };
}
namespace fang {
    enum : int { kAge, kX, kY, kHeading, kSpeed, kAcceleration, kScale, kScaleStep, kStrength };
}
namespace wave {
    // The width sits at index 7, so ints 4 to 6 of a wave's record are left alone here.
    enum : int { kAge, kX, kY, kSpeed, kWidth = 7, kHeight };
}
namespace wave_spark {
    enum : int { kAge, kX, kY, kSpeed, kHeading, kScale, kStrength };
}
namespace drop {
    enum : int { kAge, kX, kY, kUnused, kFall, kScale, kStrength };
    /// A drop falls for 23 frames and splashes from its 24th.
    constexpr int kLanding = 24;
} // namespace drop

} // namespace

// The records stay in AnimWork between calls and the pools are only views built anew each frame,
// so their ranges must not overlap. Six orbs start, one every sixth frame from 0 to 30, and live
// 16 frames each: at most three fly at once, and the last is drawn on frame 45.
void CLateEnemySkill::DrawOrbStrike(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    const Pool flecks(AnimWork, 2000, 2199);
    if (frame >= 20 && frame <= 39)
        flecks.Spawn(6, [&](int* p) {
            const int x = (tx - dx_get_rand(60) + 30) * 100;
            fleck::Start(p, x, (ty - dx_get_rand(60) + 30) * 100, kOrbFlecks);
        });
    flecks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[fleck::kStrength]);
        fleck::Draw(*system, p, pictures[2]);
        fleck::Step(p, kOrbFlecks);
    });

    const Pool orbs(AnimWork, 0, 99), trails(AnimWork, 100, 999), sparks(AnimWork, 1000, 1999);
    if (frame < 36 && frame % 6 == 0) {
        using namespace orb;
        if (int* p = orbs.Spawn()) {
            p[kCentreX] = (tx - dx_get_rand(80) + 40) * 100;
            p[kCentreY] = (ty - dx_get_rand(80) + 10) * 100;
            p[kDistance] = dx_get_rand(60000) + 30000;
            // A sixteenth a frame brings the orb to its centre, bar the remainder of the division,
            // just as its age runs out: 48000 gives 16 steps of 3000.
            p[kDistanceStep] = p[kDistance] / 16;
            // Each orb comes in from its own quarter, by the record it takes.
            p[kDirection] = 90 * orbs.Number(p) + dx_get_rand(60);
            p[kSize] = p[kDistance] / 33 + 3000;
            p[kSizeStep] = p[kSize] / 20;
        }
    }
    orbs.ForEachLive([&](int* p) {
        using namespace orb;
        int x = p[kCentreX], y = p[kCentreY];
        MoveAlong(x, y, p[kDirection], kDegree, p[kDistance]);
        Blend(DX_BLEND_ALPHA, 255);
        Repeated(2, [&] { Draw(*system, x / 100, y / 100, p[kSize] / 2000.0, 0, pictures[0]); });
        ++p[kAge];
        p[kDistance] -= p[kDistanceStep];
        p[kSize] -= p[kSizeStep];
        if (int* t = trails.Spawn()) {
            t[glow_trail::kX] = x;
            t[glow_trail::kY] = y;
            t[glow_trail::kSize] = 2 * p[kSize];
        }
        sparks.Spawn(4, [&](int* s) {
            const int sx = x + dx_get_rand(40) - 20;
            // The age runs from 2 to 17 here, so the size passed on falls from 81 to 6 and stays
            // above 0.
            swirl_spark::Start(s, sx, y + dx_get_rand(40) - 20, 91 - 5 * p[kAge], kOrbSparks);
        });
        // The age starts at 1, so 17 comes after 16 updates. The test stands last because the
        // spark size above still reads the age.
        if (p[kAge] == 17)
            p[kAge] = 0;
    });
    trails.ForEachLive([&](int* p) {
        using namespace glow_trail;
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kSize] / 2000.0, 0, pictures[1], 40 - 2 * p[kAge]);
        ++p[kAge];
    });
    swirl_spark::Play(sparks, pictures[1], kOrbSparks);

    if (frame >= 20 && frame <= 31)
        WhiteFlash(120 - 6 * (frame - 20));
    else if (frame >= 32 && frame <= 51)
        WhiteFlash(120 - 6 * (frame - 32));
    // Written on every frame, so the 0 outside the two windows is what stops the shaking. It runs
    // from 18 down to 7, then from 19 down to 4.
    system->ShakeAmplitude = frame >= 20 && frame <= 31 ? 38 - frame : frame >= 32 && frame <= 47 ? 51 - frame : 0;
}

// Two fangs draw back, then close. With 500 added a frame, the speed climbs from -4000 to 0 by
// frame 8, which takes them from 100 to 280 pixels away; then they gain until, after the move of
// frame 18, each is about 5 pixels short of the target. The slashes start on frame 17, the flecks,
// flash and shake on frame 18.
void CLateEnemySkill::DrawFangStrike(int frame)
{
    using namespace fang;
    const int tx = TargetX(), ty = TargetY();
    const Pool fangs(AnimWork, 0, 99);
    if (frame == 0) {
        for (int i = 0; i < 2; ++i) {
            int* p = fangs.Spawn();
            // The headings 290 and 470 are opposite directions (470 is 110 plus a full turn), so
            // one fang starts below and to the left of the target and the other above and to the
            // right.
            p[kHeading] = 290 + 180 * i;
            // A fang starts 100 pixels behind the target along its heading.
            const double a = (Float24(p[kHeading]) * kDegree).Value();
            p[kX] = int(((Float24(tx) - Float24(std::cos(a)) * 100) * 100).Trunc());
            p[kY] = int(((Float24(ty) - Float24(std::sin(a)) * 100) * 100).Trunc());
            p[kSpeed] = -4000;
            p[kAcceleration] = 500;
            p[kScale] = 50;
            p[kScaleStep] = 4;
            p[kStrength] = 0;
        }
    }
    fangs.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        const double angle = (p[kHeading] - 90) * kDegree;
        Draw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, angle, pictures[2]);
        Draw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, angle, pictures[0]);
        ++p[kAge];
        // The move uses the speed kept from the frame before; the changes below count from the
        // next one. On frame 18 a fang still moves 5000, and 5000 / 3 + 500 = 2166 is kept for
        // frame 19.
        const ScreenPoint next = Polar(p[kX], p[kY], p[kHeading], kDegree, p[kSpeed]);
        p[kX] = next.x;
        p[kY] = next.y;
        if (frame < 18)
            p[kScale] += p[kScaleStep];
        // The drive slows to a third before the frame's acceleration.
        if (frame == 18)
            p[kSpeed] /= 3;
        if (frame < 20) {
            // Twenty steps of 12 bring the strength to 240 by frame 20; at 5 a frame it is back at
            // 0 after frame 67.
            p[kStrength] += 12;
            p[kSpeed] += p[kAcceleration];
        } else {
            p[kStrength] -= 5;
            p[kSpeed] = p[kSpeed] * 100 / 110;
        }
    });

    const Pool slashes(AnimWork, 100, 499, 20);
    if (frame == 17) {
        slashes.Spawn(8, [&](int* p) {
            const int x = (tx - dx_get_rand(120) + 60) * 100;
            slash::Start(p, x, (ty - dx_get_rand(120) + 60) * 100, kFangSlashes);
        });
    }
    slash::Play(slashes, *system, pictures[1], pictures[3], kFangSlashes);

    const Pool flecks(AnimWork, 1000, 1499);
    if (frame == 18)
        flecks.Spawn(80, [&](int* p) {
            const int x = (tx - dx_get_rand(240) + 120) * 100;
            fleck::Start(p, x, (ty - dx_get_rand(240) + 120) * 100, kFangFlecks);
        });
    flecks.ForEachLive([&](int* p) {
        // Each fleck is drawn twice from the same strength, first blended at half and then added
        // on top, so its step has to wait until both are done.
        Blend(DX_BLEND_ALPHA, p[fleck::kStrength] / 2);
        fleck::Draw(*system, p, pictures[6]);
        Blend(DX_BLEND_ADD, p[fleck::kStrength]);
        fleck::Draw(*system, p, pictures[5]);
        fleck::Step(p, kFangFlecks);
    });

    if (frame >= 18 && frame <= 27)
        WhiteFlash(100 - 10 * (frame - 18));
    system->ShakeAmplitude = frame >= 18 && frame <= 32 ? 2 * (34 - frame) : 0;
}

// Five waves start, one every fourth frame from 0 to 16, 100 pixels left of the screen's edge and
// within 80 pixels of the target's height. Each sheds up to five sparks a frame as it runs to the
// right.
void CLateEnemySkill::DrawWaveSweep(int frame)
{
    // The sparks the waves shed on earlier frames go first, so a spark is drawn from the frame after its birth.
    const Pool sparks(AnimWork, 100, 999);
    sparks.ForEachLive([&](int* p) {
        using namespace wave_spark;
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, 0, pictures[3], p[kStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kDegree, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 100 / 120;
        // The shrinking scale is what ends a spark, since its strength is not lowered: from a
        // start of 120 to 360 it loses about a twentieth a frame until it is below 20.
        p[kScale] = p[kScale] * 100 / 105;
        if (p[kScale] < 20)
            p[kAge] = 0;
    });

    using namespace wave;
    const Pool waves(AnimWork, 0, 99);
    if (frame < 20 && frame % 4 == 0) {
        if (int* p = waves.Spawn()) {
            p[kX] = -10000;
            p[kY] = (TargetY() - dx_get_rand(160) + 80) * 100;
            p[kSpeed] = 7000;
            p[kWidth] = 200;
            p[kHeight] = 500;
        }
    }
    waves.ForEachLive([&](int* p) {
        RollingWave(*system, p[kAge], p[kX], p[kY], p[kWidth], p[kHeight], pictures[5], pictures[4]);
        ++p[kAge];
        // Moving before the shedding puts the new sparks where the wave will be drawn on the next
        // frame, which is also the frame in which they first show.
        p[kX] += p[kSpeed];
        p[kSpeed] = p[kSpeed] * 110 / 100;
        p[kHeight] = p[kHeight] * 110 / 100;
        // Five waves shed more sparks than the range holds once the first have lived long: the rest are not started.
        sparks.Spawn(5, [&](int* s) {
            s[wave_spark::kX] = p[kX];
            s[wave_spark::kY] = p[kY];
            s[wave_spark::kSpeed] = dx_get_rand(2000) + 400;
            s[wave_spark::kHeading] = dx_get_rand(359);
            s[wave_spark::kScale] = dx_get_rand(240) + 120;
            s[wave_spark::kStrength] = dx_get_rand(150) + 200;
        });
    });
    system->ShakeAmplitude = frame <= 19 ? 20 : frame <= 29 ? 2 * (30 - frame) : 0;
}

// Four drops start on frames 0, 8, 16 and 24, between 210 and 270 pixels above the target. Each
// falls 0, 1, 2 and so on up to 21 pixels on successive frames, 231 in all, so it lands between 39
// pixels above the target's point and 21 below it.
void CLateEnemySkill::DrawDrops(int frame)
{
    using namespace drop;
    const Pool drops(AnimWork, 0, 99), droplets(AnimWork, 1000, 1499);
    if (frame < 30 && frame % 8 == 0) {
        if (int* p = drops.Spawn()) {
            p[kX] = (TargetX() - dx_get_rand(80) + 40) * 100;
            p[kY] = (TargetY() - dx_get_rand(60) - 210) * 100;
            p[kFall] = 0;
            p[kScale] = dx_get_rand(15) + 15;
            p[kStrength] = 0;
            p[kUnused] = 0;
        }
    }
    drops.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        if (p[kAge] < kLanding)
            KitDraw(p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[0]);
        else
            DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 33.0, p[kScale] / 100.0, 0, pictures[0]);
        ++p[kAge];
        // The age is raised first, so on reaching the landing age the drop stays put and the
        // droplets start from its resting place.
        if (p[kAge] < kLanding)
            p[kY] += p[kFall];
        p[kFall] += 100;
        // The drop of frame 0 has gained 1050 by frame 70 and the one of frame 24 has gained 690;
        // at 50 a frame they need 21 and 14 frames to come back to 0.
        p[kStrength] += frame < 70 ? 15 : -50;
        if (p[kAge] == kLanding)
            droplets.Spawn(8, [&](int* d) { curse_spark::Start(d, p[kX], p[kY], 300); });
    });
    curse_spark::Play(droplets, pictures[1], 3);
}
