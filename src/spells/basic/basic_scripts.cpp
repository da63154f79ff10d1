/*
 * Draws what a basic action adds to the common frame, chosen by its row's script. Strike keeps its
 * sparks in AnimWork and their owed steps in sparkStepsOwed, so it has to run on unseen frames
 * too, the burst frame above all; the other scripts keep nothing between frames.
 */
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/basic/basic_classes.h"
#include "system/system.h"

namespace {

constexpr int kStrikeBurstFrame = 20;
constexpr int kStrikeSparks = 30;
constexpr spark::Style kStrikeSpark{ 640, 2000, 5, 25, 116 };

} // namespace

void CBasicAction::DrawFrame(int frame)
{
    switch (animation.script) {
    case BasicScript::None: break;
    case BasicScript::Strike: DrawStrike(frame); break;
    case BasicScript::Gathering: DrawGathering(frame); break;
    case BasicScript::EscapeFade:
        dx_set_blend_mode(DX_BLEND_ALPHA, 5 * frame);
        FillScreen(dx_get_color(0, 0, 0));
        break;
    }
}

void CBasicAction::DrawStrike(int frame)
{
    const int flare = pictures[0], glow = pictures[1], sparkPicture = pictures[2];
    const int x = TargetX(), y = TargetY();
    if (frameSeen) {
        if (frame < kStrikeBurstFrame) {
            AddRotated(*system, x, y, 6.2 - 0.3 * frame, 0, glow, 10 * frame);
        } else {
            const int t = frame - kStrikeBurstFrame;
            AddRotated(*system, x, y, 5 + 0.03 * t, 0, glow, 128 - 6 * t);
            AddRotated(*system, x, y, 1.8 + 0.04 * t, 0, flare, 255 - 8 * t);
        }
    }
    const Pool sparks(AnimWork, 0, 99, kClearOnSpawn);
    if (frame == kStrikeBurstFrame) {
        sparks.Spawn(kStrikeSparks, [&](int* p) {
            // Positions are in hundredths of a pixel. dx_get_rand(40) gives 0 to 40, both
            // included, so a spark starts within 20 pixels of the target.
            const int px = (x + 20 - dx_get_rand(40)) * 100;
            const int py = (y + 20 - dx_get_rand(40)) * 100;
            spark::Start(p, px, py, kStrikeSpark);
        });
    }
    // Only the picture reads the sparks once they are out, and none is ever freed: an unseen frame leaves their step
    // to the next seen one, which takes every step owed before it draws them where they would be.
    if (!frameSeen) {
        // The burst frame counts too: with 20 and 21 unseen, frame 22 takes two steps before
        // drawing.
        if (frame >= kStrikeBurstFrame)
            ++sparkStepsOwed;
    } else {
        for (; sparkStepsOwed > 0; --sparkStepsOwed)
            sparks.ForEachLive([](int* p) { spark::Step(p, kStrikeSpark); });
        spark::Play(sparks, *system, sparkPicture, kStrikeSpark);
        if (frame >= 20 && frame <= 29)
            WhiteFlash(240 - 8 * frame);
    }
    // Written on unseen frames as well, so the shake still ends: 10 at frame 20, 0 at 39.
    system->ShakeAmplitude = frame >= 20 && frame <= 39 ? (40 - frame) / 2 : 0;
}

void CBasicAction::DrawGathering(int frame) const
{
    const int x = TargetX(), y = TargetY();
    if (frame <= 29) {
        for (int i = 0; i < 2; ++i)
            AddRotated(*system, x, y - 20, 1.0, 0, pictures[0], 8 * frame);
    }
    // The flash climbs to 70 at frame 29, then jumps to 120 on the hit frame, 30, and falls to 8
    // at 44.
    if (frame >= 15 && frame <= 29)
        WhiteFlash(5 * (frame - 15));
    if (frame >= 30 && frame <= 44)
        WhiteFlash(360 - 8 * frame);
}
