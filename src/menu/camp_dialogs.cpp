// The camp's yes/no question and its refusal: a darkened screen, the alert window opening vertically, two lines,
// and for the question the two answers with a turning ring round the chosen one inside a box that holds them.
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "town/town.h"

#include <algorithm>

using party_draw::Blend;
using namespace camp;

void CMenu::DrawDialogWindow(const char* first, const char* second, int darkening, bool asking)
{
    const CSystem& s = *system;
    const int frame = s.SceneFrame;
    ScreenBox(0, 0, 0, DX_BLEND_ALPHA, darkening);
    const double opening = frame < 5 ? 0.2 * frame : 1.0;
    if (asking)
        s.DrawAlertBoxTo(s.AlertPicture, CSystem::AlertPlace::Centred, CSystem::kQuestionBoxBottom, opening);
    else
        s.DrawScaledRotated(400, 280, 1.0, opening, 0.0, s.AlertPicture, 0);
    const Blend fade(DX_BLEND_ALPHA, 50 * frame);
    dx_draw_text_formatted(128, 244, kWhite, s.Font16, "%s", first);
    dx_draw_text_formatted(128, 262, kWhite, s.Font16, "%s", second);
}

void CMenu::DrawQuestion(const char* first, const char* second, int darkening)
{
    DrawDialogWindow(first, second, darkening, true);
    system->DrawAnswers(system->YesNoCursor, town->AcsCircleS, system->SceneFrame, {});
}

// The refusal stands alone on a page of its own: the darkening under it turns dark through over its five frames,
// where the main page would show around the window with the screen effects off.
void CMenu::DrawRefusal(const char* line)
{
    const int frame = system->SceneFrame;
    DrawDialogWindow(line, " ", std::min(51 * frame, 255), false);
}
