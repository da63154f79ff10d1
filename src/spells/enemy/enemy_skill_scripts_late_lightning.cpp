// The enemy skills' screen-wide light and lightning: slashes over a flickering white with bursts from the centre
// (20111), the spinning ring, glow and rising motes at the target (20117), glows, dark streaks and rings closing on
// the target before a pillar (20121), and the rising point and the fifteen bolts (20122).
#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/spell_animation.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/stretched_rings.h"
#include "spells/shapes/strike_shapes.h"
#include "system/system.h"

#include <algorithm>

namespace {

constexpr slash::Style kScreenSlashes{ false, 8, 10, 10, 10, 50, 100, 8, 8 };
constexpr swirl_spark::Style kEmbers{ 1000, 1000, 12, 2, 1, 50, 250, 2, 10, 113, false };
constexpr swirl_spark::Style kBoltSparks{ 1500, 1500, 120, 5, 2, 100, 150, 2, 15, 113, true };

/// A burst grows, turns and brightens from the screen's centre to the end: ints { age, x, y (pixels), scale
/// (hundredths), its step, angle (degrees), spin, strength, picture slot }.
namespace centre_burst {
    enum : int { kAge, kX, kY, kScale, kScaleStep, kAngle, kSpin, kStrength, kPicture };
}

/// A glow drifts and brightens by 40 a frame until it passes 255, then fades by 10: ints { age, x, y (hundredths),
/// speed, heading (degrees), size (three hundredths), size step, strength, phase }.
namespace drifting_glow {
    enum : int { kAge, kX, kY, kSpeed, kHeading, kSize, kSizeStep, kStrength, kFading };
}

/// A dark streak flies at the target from 600 pixels out, shrinking: ints { age, x, y (hundredths), heading
/// (degrees), speed, size (two hundredths) }.
namespace dark_streak {
    enum : int { kAge, kX, kY, kHeading, kSpeed, kSize };
}

/// The rising point of the bolts' skill, in pixels, past every record; a beam's head lies 100 records after it.
constexpr int kPointX = 99990;
constexpr int kPointY = 99991;
constexpr int kHeadOffset = 100;
/// The bolts start from empty ranges: at frame 30 every record of the first phase is cleared at once.
constexpr int kBoltsFrame = 30;
constexpr int kClearedInts = 50000;

namespace beam {
    enum : int { kAge, kX, kY, kAngle, kSpeed };
}
namespace trail {
    enum : int { kAge, kX, kY };
}

/// The system's scaled draw without the shake.
void DrawXYStill(const CSystem& system, int x, int y, double scaleX, double scaleY, double angle, int picture)
{
    system.DrawScaledRotated(x, y, scaleX, scaleY, angle, picture, 0);
}

} // namespace

void CLateEnemySkill::DrawScreenSlashes(int frame)
{
    const Pool slashes(AnimWork, 0, 99, 20);
    if (frame <= 39) {
        slashes.Spawn(2, [](int* p) {
            const int x = (dx_get_rand(680) + 60) * 100;
            slash::Start(p, x, (dx_get_rand(520) + 40) * 100, kScreenSlashes);
        });
    }
    slash::Play(slashes, *system, pictures[1], 0, kScreenSlashes);

    using namespace centre_burst;
    const Pool bursts(AnimWork, 2000, 2099);
    if (frame < 30 && frame % 2 == 0) {
        if (int* p = bursts.Spawn()) {
            p[kX] = 400;
            p[kY] = 300;
            p[kScale] = 1;
            p[kScaleStep] = dx_get_rand(20) + 30;
            p[kAngle] = dx_get_rand(359);
            p[kSpin] = 4 - dx_get_rand(8);
            p[kStrength] = dx_get_rand(32);
            p[kPicture] = dx_get_rand(1) + 2;
        }
    }
    bursts.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        KitDraw(p[kX], p[kY], p[kScale] / 100.0, p[kAngle] * kDegree, pictures[p[kPicture]]);
        ++p[kAge];
        p[kScale] += p[kScaleStep];
        p[kAngle] += p[kSpin];
        p[kStrength] += 3;
    });
    if (frame <= 49)
        WhiteFlash(100 - 10 * (frame % 5));
    system->ShakeAmplitude = frame <= 49 ? (50 - frame) / 2 : 0;
}

void CLateEnemySkill::DrawRisingGlints(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    Blend(DX_BLEND_ADD, frame < 40 ? 12 * frame : 255 - 25 * (frame - 40));
    DrawXY(*system, tx, ty, 0.75, 0.25, 6 * frame * kDegree, pictures[0]);
    Blend(DX_BLEND_ADD, frame < 40 ? 4 * frame : 160 - 25 * (frame - 40));
    DrawXY(*system, tx, ty, 9.0, 3.0, 0, pictures[3]);
    AddDraw(*system, tx, ty, 3.5 + 0.03 * frame, 0, pictures[2], 255 - 12 * frame);

    using namespace glint;
    const Pool glints(AnimWork, 500, 999, 20);
    if (frame < 40) {
        glints.Spawn(3, [&](int* p) {
            const int x = (tx + dx_get_rand(200) - 100) * 100;
            const int y = (ty + dx_get_rand(40) - 20) * 100;
            Start(p, x, y, 200);
        });
    }
    glints.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kAngle] * kDegree, pictures[1], p[kStrength]);
        Step(p);
    });
}

void CLateEnemySkill::DrawDarkStreaks(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    if (frame >= 45) {
        Blend(DX_BLEND_ADD, 600 - 20 * (frame - 45));
        DrawXYShaken(*system, tx, ty - 40, 2.0, 10 - 0.33 * (frame - 45), kQuarterTurn, pictures[3]);
    }
    {
        using namespace drifting_glow;
        const Pool glows(AnimWork, 200, 399);
        if (frame < 36) {
            if (int* p = glows.Spawn()) {
                p[kX] = tx * 100 + 6000 - dx_get_rand(12000);
                p[kY] = ty * 100 + 6000 - dx_get_rand(12000);
                p[kSpeed] = dx_get_rand(150) + 50;
                p[kHeading] = dx_get_rand(359);
                p[kSize] = dx_get_rand(100) + 100;
                p[kSizeStep] = dx_get_rand(10) + 10;
                p[kStrength] = 0;
                p[kFading] = 0;
            }
        }
        glows.ForEachLive([&](int* p) {
            Blend(DX_BLEND_ADD, p[kStrength]);
            DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kSize] / 300.0, p[kSize] / 300.0, 0, pictures[1]);
            ++p[kAge];
            MoveAlong(p[kX], p[kY], p[kHeading], kDegree, p[kSpeed]);
            p[kSize] += p[kSizeStep];
            p[kStrength] += p[kFading] ? -10 : 40;
            if (!p[kFading] && p[kStrength] >= 255)
                p[kFading] = 1;
        });
    }
    {
        using namespace dark_streak;
        const Pool streaks(AnimWork, 400, 999);
        if (frame < 30) {
            streaks.Spawn(6, [&](int* p) {
                const ScreenPoint from = Polar(tx, ty, dx_get_rand(359), kDegree, 600);
                p[kX] = from.x * 100;
                p[kY] = from.y * 100;
                p[kSpeed] = 3000;
                p[kSize] = dx_get_rand(80) + 80;
                p[kHeading] = HeadingDegrees(ty * 100 - p[kY], tx * 100 - p[kX], 3.14159265);
            });
        }
        streaks.ForEachLive([&](int* p) {
            // The only subtractive layer of these skills: the streaks darken what lies under them.
            Blend(DX_BLEND_SUB, 500);
            Draw(*system, p[kX] / 100, p[kY] / 100, p[kSize] / 200.0, p[kHeading] * kDegree, pictures[2]);
            ++p[kAge];
            MoveAlong(p[kX], p[kY], p[kHeading], kDegree, p[kSpeed]);
            p[kSize] -= 6;
            if (p[kSize] <= 0)
                p[kAge] = 0;
        });
    }
    {
        using namespace stretched_ring;
        const Pool rings(AnimWork, 0, 199);
        if (frame < 44 && frame % 2 == 0) {
            if (int* p = rings.Spawn()) {
                p[kX] = tx;
                p[kY] = ty;
                p[kSize] = 0;
                p[kStretchX] = dx_get_rand(90) + 10;
                p[kStretchY] = dx_get_rand(90) + 10;
                p[kStrength] = dx_get_rand(150) + 250;
                p[kStrengthStep] = -dx_get_rand(10) - 8;
                p[kSizeStep] = dx_get_rand(30) + 10;
                p[kAngle] = dx_get_rand(359);
            }
        }
        rings.ForEachLive([&](int* p) {
            stretched_ring::Draw(*system, p, pictures[0], p[kStrength]);
            Step(p);
        });
    }
    system->ShakeAmplitude = frame <= 29 ? frame / 2 : frame <= 44 ? 15 : 0;
    if (frame >= 45 && frame <= 59)
        WhiteFlash(270 - 18 * (frame - 45));
}

void CLateEnemySkill::DrawFallingBolts(int frame)
{
    int& pointX = AnimWork[kPointX];
    int& pointY = AnimWork[kPointY];
    if (frame == 0) {
        pointX = 400;
        pointY = 700;
    }
    if (frame == kBoltsFrame)
        std::fill_n(AnimWork, kClearedInts, 0);

    if (frame < kBoltsFrame) {
        Blend(DX_BLEND_ADD, 450 - 15 * frame);
        DrawXYStill(*system, 400, 300, 1.0, 4.5 - 0.15 * frame, kQuarterTurn, pictures[11]);
        pointY -= 80;
        const Pool embers(AnimWork, 0, 999);
        embers.Spawn(20, [&](int* p) {
            const int x = (pointX + dx_get_rand(60) - 30) * 100;
            swirl_spark::Start(p, x, (pointY + dx_get_rand(60) - 30) * 100, 6, kEmbers);
        });
        swirl_spark::Play(embers, pictures[10], kEmbers);
        WhiteFlash(8 * frame);
    } else if (frame < 90) {
        const Pool beams(AnimWork, 0, 99), heads(AnimWork, 100, 199);
        const Pool trails(AnimWork, 1000, 1999), sparks(AnimWork, 2000, 3999);
        if (frame < 75 && frame % 3 == 0) {
            using namespace beam;
            if (int* p = beams.Spawn()) {
                int* head = heads.Record(beams.Number(p) + kHeadOffset);
                p[kX] = dx_get_rand(80000);
                p[kY] = -4000;
                p[kAngle] = dx_get_rand(60) + 60;
                head[kAge] = 1;
                head[kX] = p[kX];
                head[kY] = p[kY];
                head[kAngle] = p[kAngle];
                head[kSpeed] = dx_get_rand(4000) + 8000;
            }
        }
        beams.ForEachLive([&](int* p) {
            using namespace beam;
            Blend(DX_BLEND_ADD, 450 - 15 * p[kAge]);
            DrawXYStill(*system, p[kX] / 100, p[kY] / 100, 2.5, 6 - 0.2 * p[kAge], p[kAngle] * kDegree, pictures[0]);
            ++p[kAge];
        });
        heads.ForEachLive([&](int* p) {
            using namespace beam;
            ++p[kAge];
            MoveAlong(p[kX], p[kY], p[kAngle], kDegree, p[kSpeed]);
            if (int* t = trails.Spawn()) {
                t[trail::kX] = p[kX];
                t[trail::kY] = p[kY];
            }
            sparks.Spawn(8, [&](int* s) {
                const int x = p[kX] + 3000 - dx_get_rand(6000);
                swirl_spark::Start(s, x, p[kY] + 3000 - dx_get_rand(6000), 60, kBoltSparks);
            });
        });
        swirl_spark::Play(sparks, pictures[3], kBoltSparks);
        trails.ForEachLive([&](int* p) {
            using namespace trail;
            const int x = p[kX] / 100, y = p[kY] / 100, age = p[kAge];
            // The first picture turns with the trail's own x, read as degrees; the second with the frame.
            AddDraw(*system, x, y, 0.15 + 0.07 * age, p[kX] * kDegree, pictures[2], 500 - 40 * age);
            Blend(DX_BLEND_ADD, 500 - 30 * age);
            Repeated(2, [&] { Draw(*system, x, y, 0.3 + 0.012 * age, 3 * frame * kDegree, pictures[4]); });
            ++p[kAge];
            if (p[kAge] >= 15)
                p[kAge] = 0;
        });
        if (frame <= 35)
            WhiteFlash(120 - 20 * (frame - 30));
        else if (frame >= 70)
            WhiteFlash(12 * (frame - 70));
    } else if (frame <= 94) {
        WhiteFlash(120 - 20 * (frame - 90));
    }
    system->ShakeAmplitude = frame >= 30 && frame <= 79 ? 20 : 0;
}
