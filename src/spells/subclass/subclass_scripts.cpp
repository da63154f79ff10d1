// The four families of sub-class animations that share one design each (the backdrop-only family draws nothing of
// its own).
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/shapes/strike_shapes.h"
#include "spells/subclass/subclass_classes.h"
#include "spells/subclass/subclass_shared_scripts.h"
#include "system/system.h"

namespace {

constexpr double kSixtyDegrees = 60 * kRadiansPerDegree;

/// Rising glow motes, in thousandths: the angle turns once, to the "next" angle, on the first update.
namespace glow_mote {
    enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kAngle, kNextAngle, kStrength };
}

/// Curse circle: the dust that the circle throws up (its motes are drifters whose kind is their brightness).
namespace dust {
    enum : int { kAge, kX, kY, kSpeedY, kScale, kLife };
}

/// Incense motes: they brighten by their step until past 89, then fade by half the step.
namespace incense {
    enum : int { kAge, kX, kY, kSpeed, kHeading, kSize, kStrength, kStrengthStep, kPhase, kAngle };
}

constexpr spark::Style kSigilSpark{ 500, 2000, 10, 120, 120 };

} // namespace

void CSubclassAction::DrawFrame(int frame)
{
    switch (animation.family) {
    case SubclassFamily::BackdropOnly: break;
    case SubclassFamily::RisingGlow: DrawRisingGlow(frame); break;
    case SubclassFamily::TiltedSigil: DrawTiltedSigil(frame); break;
    case SubclassFamily::CurseCircle: DrawCurseCircle(frame); break;
    case SubclassFamily::DriftingIncense: DrawIncense(frame); break;
    case SubclassFamily::Strike: break;
    }
}

void CSubclassAction::DrawRisingGlow(int frame)
{
    using namespace glow_mote;
    const RisingGlowRow& member = FamilyRow(kRisingGlowRows, number);
    const int tx = TargetX(), ty = TargetY();
    for (int i = 0; i < member.glowDraws; ++i)
        AddRotated(*system, tx, ty - 40, 1.6, 0, pictures[1], frame <= 29 ? 8 * frame : 420 - 6 * frame);

    const Pool motes(AnimWork, 0, 199, kClearOnSpawn);
    if (frame < 40) {
        if (int* p = motes.Spawn()) {
            p[kX] = (tx + dx_get_rand(140) - 70) * 1000;
            p[kY] = (ty + dx_get_rand(200) - 140) * 1000;
            p[kHeading] = 2400 + dx_get_rand(600);
            p[kSpeed] = 2400 + dx_get_rand(2400);
            p[kScale] = 1000 + dx_get_rand(1500);
            p[kAngle] = dx_get_rand(3599);
            p[kNextAngle] = dx_get_rand(400) - 200;
            p[kStrength] = 255 + dx_get_rand(200);
        }
    }
    motes.ForEachLive([&](int* p) {
        AddRotated(*system, p[kX] / 1000, p[kY] / 1000, p[kScale] / 1000.0, p[kAngle] * kRadiansPerTenth, pictures[0],
            p[kStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 100 / 102;
        p[kScale] = p[kScale] * 100 / 110;
        p[kAngle] = p[kNextAngle];
        p[kStrength] -= 5;
    });
}

void CSubclassAction::DrawTiltedSigil(int frame)
{
    const TiltedSigilRow& member = FamilyRow(kTiltedSigilRows, number);
    const int tx = TargetX(), ty = TargetY();
    if (frame <= 19) {
        AddRotated(*system, tx, ty - 40, 2.8 - 0.1 * frame, kSixtyDegrees, pictures[0], 8 * frame);
    } else {
        AddRotated(*system, tx, ty - 40, 0.8, kSixtyDegrees, pictures[0], 355 - 5 * frame);
        for (int i = 0; i < member.innerDraws; ++i)
            AddRotated(*system, tx, ty - 40, 1.2, kSixtyDegrees, pictures[1], 355 - 5 * frame);
    }

    const Pool sparks(AnimWork, 1000, 1099, kClearOnSpawn);
    if (frame == 20) {
        sparks.Spawn(40, [&](int* p) {
            const int x = (tx + 30 - dx_get_rand(60)) * 100;
            const int y = (ty - 10 - dx_get_rand(60)) * 100;
            spark::Start(p, x, y, kSigilSpark);
        });
    }
    spark::Play(sparks, *system, pictures[2], kSigilSpark);
    if (frame >= 20 && frame <= 29)
        WhiteFlash(240 - 8 * frame);
}

void CSubclassAction::DrawCurseCircle(int frame)
{
    const CurseCircleRow& member = FamilyRow(kCurseCircleRows, number);
    PlayCurseCircle(*system, AnimWork, pictures, frame, TargetY(), { member.additiveSeal, 1, 1000.0 });
}

void PlayCurseCircle(CSystem& system, int* work, const int* pictures, int frame, int ty, const CurseCircleStyle& style)
{
    const int c = frame <= 29 ? 12 * frame : 600 - 10 * frame;
    const double turn = 3 * frame * kRadiansPerDegree;
    for (int i = 0; i < 2; ++i) {
        dx_set_blend_mode(DX_BLEND_ALPHA, c);
        system.DrawScaledRotatedF(400, ty, 1.2, 0.4, turn, pictures[1], 0);
    }
    if (style.additiveSeal) {
        dx_set_blend_mode(DX_BLEND_ADD, frame <= 29 ? 7 * frame : 380 - 6 * frame);
        system.DrawScaledRotatedF(400, ty - 60, 1.2, 1.2, turn, pictures[2], 0);
    } else {
        for (int i = 0; i < 2; ++i) {
            dx_set_blend_mode(DX_BLEND_ALPHA, c);
            system.DrawScaledRotatedF(400, ty - 60, 1.2, 1.2, turn, pictures[2], 0);
        }
    }

    const Pool sparks(work, 1000, 1499);
    if (frame < 30)
        sparks.Spawn(1, [&](int* p) { curse_spark::Start(p, 40000, ty * 100, 300); });
    curse_spark::Play(sparks, pictures[0], 3);
    {
        using namespace dust;
        const Pool grains(work, 100, 999, kClearOnSpawn);
        const auto start = [](int* p) {
            p[kSpeedY] = -dx_get_rand(480);
            p[kScale] = 30 + dx_get_rand(200);
            p[kLife] = 100 + dx_get_rand(100);
        };
        if (frame <= 30) {
            grains.Spawn(2, [&](int* p) {
                p[kX] = 44800 - dx_get_rand(9600);
                p[kY] = ty * 100 - dx_get_rand(24000) + 5000;
                start(p);
            });
            grains.Spawn(4, [&](int* p) {
                p[kX] = 1400 * frame - dx_get_rand(2800 * frame) + 40000;
                p[kY] = ty * 100 - dx_get_rand(20000) + 5000;
                start(p);
            });
        }
        grains.ForEachLive([&](int* p) {
            AddRotated(system, p[kX] / 100, p[kY] / 100, p[kScale] / style.dustSizeDivisor, 0,
                pictures[style.dustPicture], 255);
            ++p[kAge];
            p[kY] += p[kSpeedY];
            p[kSpeedY] = p[kSpeedY] * 100 / 105;
            p[kScale] = p[kScale] * 100 / 110;
            p[kLife] -= 10;
            if (p[kLife] < 0)
                p[kAge] = 0;
        });
    }
    system.ShakeAmplitude = frame <= 39 ? (40 - frame) / 3 : 0;
}

void CSubclassAction::DrawIncense(int frame)
{
    const IncenseRow& member = FamilyRow(kIncenseRows, number);
    PlayIncense(*system, AnimWork, frame, TargetY(), member.first, pictures[0], member.second, pictures[1]);
}

void PlayIncense(const CSystem& system, int* work, int frame, int ty, const IncenseDraw& first, int firstPicture,
    const IncenseDraw& second, int secondPicture)
{
    using namespace incense;
    const Pool motes(work, 0, 99, kClearOnSpawn);
    if (frame < 30) {
        motes.Spawn(4, [&](int* p) {
            p[kX] = (50 + dx_get_rand(750)) * 100;
            p[kY] = (ty + 100 - dx_get_rand(200)) * 100;
            p[kSpeed] = 400 + dx_get_rand(400);
            p[kHeading] = dx_get_rand(359);
            p[kSize] = 10 + dx_get_rand(60);
            p[kStrengthStep] = 4 + dx_get_rand(2);
            p[kAngle] = dx_get_rand(359);
        });
    }
    const auto drawOne = [&](const int* p, const IncenseDraw& d, int picture) {
        dx_set_blend_mode(d.blend, d.strengthTimes * p[kStrength] / d.strengthPer);
        system.DrawRotated(p[kX] / 100, p[kY] / 100, double(p[kSize]) / d.sizeDivisor, p[kAngle] * kRadiansPerDegree,
            picture, 1, 0, 1);
    };
    motes.ForEachLive([&](int* p) {
        drawOne(p, first, firstPicture);
        drawOne(p, second, secondPicture);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 95 / 100;
        if (p[kPhase] == 0) {
            p[kStrength] += p[kStrengthStep];
            if (p[kStrength] > 89)
                p[kPhase] = 1;
        } else {
            p[kStrength] -= p[kStrengthStep] / 2;
        }
    });
}
