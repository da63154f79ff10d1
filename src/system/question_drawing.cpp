/*
 * Draws the stretched box and the two answers of a yes/no question. Both methods are const and
 * keep no animation state: the caller passes the opening or the frame count on each call.
 * DrawAlertBoxTo leaves blend and brightness alone, while DrawAnswers sets both and resets them at
 * its end.
 */
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"

#include <algorithm>

namespace {
constexpr int kAlertCentreX = 400;
constexpr int kAlertCentreY = 280;
constexpr int kAlertCornerTop = 234;
constexpr int kAnswerX = 500;
constexpr int kAnswerStep = 150;
constexpr int kAnswerY = 350;
constexpr int kGrowFrames = 7;
constexpr double kRingScale = 0.66;
} // namespace

void CSystem::DrawAlertBoxTo(int picture, AlertPlace place, int bottom, double opening) const
{
    int w = 0, h = 0;
    dx_get_image_size(picture, &w, &h);
    // A picture without a height draws nothing, which also keeps the division below from dividing
    // by zero.
    if (h <= 0)
        return;
    const int top = place == AlertPlace::Centred ? kAlertCentreY - h / 2 : kAlertCornerTop;
    // Never below 1, so a tall box keeps its size. With h 100, Centred and bottom 430, top is 230,
    // stretch 2.0 and the middle row 330.
    const double stretch = double(std::max(bottom - top, h)) / h;
    DrawScaledRotated(kAlertCentreX, top + int(stretch * h) / 2, 1.0, stretch * opening, 0.0, picture, 0);
}

void CSystem::DrawAnswers(int cursor, int ring, int frame, const AnswerLook& look) const
{
    const bool growing = frame < kGrowFrames;
    const double angle = growing ? (frame - kGrowFrames) * 6 * kDegree : 0.0;
    const int answers[2] = { look.yes >= 0 ? look.yes : Choice_Yes, look.no >= 0 ? look.no : Choice_No };
    const bool fading = look.strength < 255;
    dx_set_blend_mode(fading ? DX_BLEND_ALPHA : DX_BLEND_NONE, look.strength);
    for (int choice = 0; choice < 2; ++choice) {
        const bool chosen = choice == cursor;
        if (chosen)
            dx_set_draw_bright(look.chosenR, look.chosenG, look.chosenB);
        else
            dx_set_draw_bright(128, 128, 128);
        // Frame 6 gives 0.84 and 0.6 at -6 degrees; frame 7 settles at 1.0 and 0.66, upright.
        const double scale = growing ? (chosen ? 0.14 : 0.1) * frame : (chosen ? 1.0 : 0.66);
        DrawScaledRotated(kAnswerX + kAnswerStep * choice, kAnswerY, scale, scale, angle, answers[choice], 0);
    }
    if (look.ringTinted)
        dx_set_draw_bright(look.chosenR, look.chosenG, look.chosenB);
    else
        dx_set_draw_bright(255, 255, 255);
    dx_set_blend_mode(DX_BLEND_ADD, look.strength);
    const double turn = (PlaySeconds * 60 + SecondFrame) * kDegree;
    DrawScaledRotated(kAnswerX + kAnswerStep * cursor, kAnswerY, kRingScale, kRingScale, turn, ring, 0);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    dx_set_draw_bright(255, 255, 255);
}
