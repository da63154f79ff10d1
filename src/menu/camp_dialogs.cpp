// The camp's yes/no question and its refusal: a darkened screen, the alert window opening vertically, two lines,
// and for the question the two answers with a turning ring behind the chosen one.
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "town/town.h"

#include <algorithm>

using party_draw::Blend;
using party_draw::Brightness;
using namespace camp;

void CMenu::DrawDialogWindow(const char* first, const char* second, int darkening)
{
    const CSystem& s = *system;
    const int frame = s.SceneFrame;
    ScreenBox(0, 0, 0, DX_BLEND_ALPHA, darkening);
    s.DrawScaledRotated(400, 280, 1.0, frame < 5 ? 0.2 * frame : 1.0, 0.0, s.AlertPicture, 0);
    const Blend fade(DX_BLEND_ALPHA, 50 * frame);
    dx_draw_text_formatted(128, 244, kWhite, s.Font16, "%s", first);
    dx_draw_text_formatted(128, 262, kWhite, s.Font16, "%s", second);
}

void CMenu::DrawQuestion(const char* first, const char* second, int darkening)
{
    const CSystem& s = *system;
    const int frame = s.SceneFrame;
    DrawDialogWindow(first, second, darkening);
    {
        const Blend glow(DX_BLEND_ADD, 255);
        const int turn = s.PlaySeconds * 60 + s.SecondFrame;
        s.DrawScaledRotated(500 + 150 * s.YesNoCursor, 350, 0.66, 0.66, turn * kDegree, town->AcsCircleS, 0);
    }
    const int answers[2] = { s.Choice_Yes, s.Choice_No };
    const double angle = frame < 7 ? (frame - 7) * 6 * kDegree : 0.0;
    for (int k = 0; k < 2; ++k) {
        const bool chosen = s.YesNoCursor == k;
        const double scale = frame < 7 ? (chosen ? 0.14 : 0.1) * frame : (chosen ? 1.0 : 0.66);
        const Brightness dim(chosen ? 255 : 128);
        s.DrawScaledRotated(500 + 150 * k, 350, scale, scale, angle, answers[k], 0);
    }
}

// The refusal stands alone on a page of its own: the darkening under it turns dark through over its five frames,
// where the main page would show around the window with the screen effects off.
void CMenu::DrawRefusal(const char* line)
{
    const int frame = system->SceneFrame;
    DrawDialogWindow(line, " ", std::min(51 * frame, 255));
}
