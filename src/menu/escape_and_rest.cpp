// The escape page, which ends the expedition and returns to the town, and the rest page, which turns TP into MP.
// Both work only when the camp was opened in the dungeon.
#include "dungeon/dungeon.h"
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/system.h"
#include "town/town.h"

#include <algorithm>

using namespace camp;

namespace {

constexpr int kEscapeFrames = 60;
constexpr int kRestExchangeFrame = 30;
constexpr int kRestFrames = 60;
constexpr int kRefusalDeaf = 10;

// Grows by 40 a frame, so 120 at frame 3, and holds at 200 from frame 5.
int QuestionDarkening(int frame)
{
    return frame < 5 ? 40 * frame : 200;
}

} // namespace

// Shared by the escape and rest pages, each passing its own state. Cursor 0 is yes and 1 is no.
// Deciding on no leaves the page just as cancel does, so it is tested first, and the plain decide
// after it can only mean yes.
void CMenu::UpdateQuestion(int& state)
{
    CSystem& s = *system;
    if (s.GetInput(CSystem::kInputRight) || s.GetInput(CSystem::kInputLeft)) {
        s.YesNoCursor = s.YesNoCursor == 0 ? 1 : 0;
        s.PlaySe(s.SeSelect);
    } else if (s.GetInput(CSystem::kInputCancel) || (s.GetInput(CSystem::kInputDecide) && s.YesNoCursor == 1)) {
        SetState(MenuPage, kPageMain, s.SeCancel);
    } else if (s.GetInput(CSystem::kInputDecide)) {
        SetState(state, kActing);
        // Back to no, so that a yes given here is not left standing for the next question.
        s.YesNoCursor = 1;
    }
}

void CMenu::UpdateRefusal(int& state)
{
    CSystem& s = *system;
    // A press during frames 0 to 9 is ignored, so the notice stays up for at least ten frames.
    if (s.SceneFrame >= kRefusalDeaf && (s.GetInput(CSystem::kInputDecide) || s.GetInput(CSystem::kInputCancel))) {
        state = kAsking;
        SetState(MenuPage, kPageMain);
    }
}

// Acting waits out 60 frames while DrawEscape's veil, growing by 5 a frame, reaches 255 at frame
// 51, so the scene changes under full black.
void CMenu::UpdateEscape()
{
    if (EscapeState == kAsking)
        UpdateQuestion(EscapeState);
    else if (EscapeState == kRefused)
        UpdateRefusal(EscapeState);
    else if (EscapeState == kActing && system->SceneFrame >= kEscapeFrames)
        FoldDiveAndRestoreEntryFormation();
}

void CMenu::FoldDiveAndRestoreEntryFormation()
{
    CParty& p = *party;
    CDungeon& d = *dungeon;
    // The records must be raised before DiveWins and DiveEscapes are zeroed below. A dive that
    // falls short of a record leaves it as it was.
    p.BestDiveExp = std::max(p.BestDiveExp, d.DiveExp);
    p.BestDiveMoney = std::max(p.BestDiveMoney, d.DiveMoney);
    p.BestDiveDrops = std::max(p.BestDiveDrops, d.DiveItems);
    p.BestDiveVictories = std::max(p.BestDiveVictories, d.DiveWins);
    p.BestDiveEscapes = std::max(p.BestDiveEscapes, d.DiveEscapes);
    for (int i = 0; i < kFormationSlots; ++i) {
        const int n = p.EntryFormation[i];
        // Copied before the check, so a slot that was empty at entry is emptied again, and changes
        // of order made during the dive are undone. The refill of HP, MP and TP below covers the
        // members of the entry formation.
        p.FormationSlots[i] = n;
        if (n <= 0 || n >= kRosterSize || !p.Characters[n])
            continue;
        CCharacter& c = *p.Characters[n];
        c.Hp = c.StatFinal[0];
        c.Mp = c.StatFinal[1];
        c.Tp = c.StatFinal[2];
    }
    system->SceneCode = CSystem::kSceneTown;
    d.WriteExploredMap(d.Floor);
    system->SceneFrame = 0;
    // The scene is left from inside the escape page, so the camp's page, state and cursor are put
    // back by hand to where the main page begins.
    MenuPage = kPageMain;
    MainState = kMainEntering;
    MainCursor = 0;
    EscapeState = kAsking;
    d.DiveWins = 0;
    d.DiveEscapes = 0;
    town->HubCursor = 0;
}

void CMenu::UpdateRest()
{
    CSystem& s = *system;
    if (RestState == kAsking) {
        UpdateQuestion(RestState);
    } else if (RestState == kRefused) {
        UpdateRefusal(RestState);
    } else if (RestState == kActing) {
        if (s.SceneFrame == kRestExchangeFrame)
            RestExchange();
        if (s.SceneFrame >= kRestFrames) {
            RestState = kAsking;
            SetState(MenuPage, kPageMain);
        }
    }
}

void CMenu::RestExchange()
{
    CParty& p = *party;
    for (int i = 0; i < kFormationSlots; ++i) {
        const int n = p.FormationSlots[i];
        if (n <= 0 || n >= kRosterSize || !p.Characters[n])
            continue;
        CCharacter& c = *p.Characters[n];
        const int64_t maxMp = c.StatFinal[1];
        // One TP buys two MP; an odd deficit spends a whole TP on its last point.
        if (c.Mp < maxMp && c.Tp >= 1) {
            // With MP 95 of 100 and TP 10, 3 TP are spent and MP reaches 101, which the clamp
            // below cuts to 100. With TP 2, both are spent and MP ends at 99.
            const int64_t spent = std::min(c.Tp, (maxMp - c.Mp + 1) / 2);
            c.Tp -= spent;
            c.Mp += 2 * spent;
        }
        c.Mp = std::min(c.Mp, maxMp);
    }
}

void CMenu::DrawEscape()
{
    DrawMainActive(kEntryEscape);
    const int frame = system->SceneFrame;
    if (EscapeState == kAsking)
        DrawQuestion("ダンジョン探索を中止し、Kestrelleに帰還します。", "よろしいですか？", QuestionDarkening(frame));
    else if (EscapeState == kActing)
        ScreenBox(0, 0, 0, DX_BLEND_ALPHA, 5 * frame);
    else if (EscapeState == kRefused)
        DrawRefusal("Kestrelleでダンジョン脱出を行うことは出来ません！");
}

void CMenu::DrawRest()
{
    DrawMainActive(kEntryRest);
    // From frame 30, when UpdateRest makes the exchange, the white falls by 4 a frame and is gone
    // at frame 60, just as the page is left.
    const int frame = system->SceneFrame;
    if (RestState == kAsking)
        DrawQuestion(
            "ＭＰが減っているキャラのＴＰを消費し、ＭＰ回復を行います。", "よろしいですか？", QuestionDarkening(frame));
    else if (RestState == kActing)
        ScreenBox(255, 255, 255, DX_BLEND_ADD, frame < 30 ? 9 * frame : 240 - 4 * frame);
    else if (RestState == kRefused)
        DrawRefusal("Kestrelleで休憩を行う事は出来ません！");
}
