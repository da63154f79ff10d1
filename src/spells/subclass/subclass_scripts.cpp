// The four families of sub-class animations that share one design each (the backdrop-only family draws nothing of
// its own).
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/shapes/curse_circle.h"
#include "spells/shapes/drifting_incense.h"
#include "spells/shapes/strike_shapes.h"
#include "spells/subclass/subclass_classes.h"
#include "system/system.h"

namespace {

constexpr double kSixtyDegrees = 60 * kRadiansPerDegree;

/// Rising glow motes, in thousandths: the angle turns once, to the "next" angle, on the first update.
namespace glow_mote {
    // Heading and both angles are in tenths of a degree, not thousandths, and kStrength is the
    // blend strength as it stands.
    enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kAngle, kNextAngle, kStrength };
}

constexpr spark::Style kSigilSpark{ 500, 2000, 10, 120, 120 };

} // namespace

// Picks the script by family, and each script finds its own row by number. Strikes draw through
// DrawFrame in their own classes, so their case is empty here.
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
    // The glow climbs 8 a frame to 232 at frame 29, goes on at 240 on frame 30 and falls 6 a frame
    // to 0 at frame 70. Drawing it glowDraws times adds the light up.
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
        // Integer steps take about 2% off the speed and 9% off the scale a frame, so a mote slows
        // and shrinks as it rises: a scale of 2000 becomes 1818, then 1652.
        p[kSpeed] = p[kSpeed] * 100 / 102;
        p[kScale] = p[kScale] * 100 / 110;
        // The first draw has already used the random angle; from here on the mote stays turned by
        // at most 20 degrees either way, as kNextAngle doesn't change.
        p[kAngle] = p[kNextAngle];
        p[kStrength] -= 5;
    });
}

void CSubclassAction::DrawTiltedSigil(int frame)
{
    const TiltedSigilRow& member = FamilyRow(kTiltedSigilRows, number);
    const int tx = TargetX(), ty = TargetY();
    // The sigil shrinks from 2.8 to 0.9 by frame 19 while its strength climbs to 152, then jumps
    // to 255 on frame 20, together with the sparks and the flash, and fades to 0 at frame 71.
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
    // No target x is passed because the circle stands around x 400. The dust uses picture 1, which
    // is also the ring's; the row sets just the seal's blend.
    PlayCurseCircle(*system, AnimWork, pictures, frame, TargetY(), { member.additiveSeal, 1, 1000.0 });
}

void CSubclassAction::DrawIncense(int frame)
{
    const IncenseRow& member = FamilyRow(kIncenseRows, number);
    PlayIncense(*system, AnimWork, frame, TargetY(), member.first, pictures[0], member.second, pictures[1]);
}
