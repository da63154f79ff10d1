#include "events/story/floor20_story.h"

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kOpaque = 255;
constexpr int kBannerFadePerFrame = 50;

// The three clear marks of the settings file: cleared, cleared in hard mode, cleared with every pillar done.
constexpr int kClearedMark = 0;
constexpr int kHardModeMark = 1;
constexpr int kPillarsMark = 2;

} // namespace

void CEvent2013::BeginFrame()
{
    if (Step < kEvent2013LastDungeonStep) {
        CStoryEvent::BeginFrame();
        return;
    }
    ++StepFrame;
    if (Step <= kEvent2013LastDungeonStep)
        DrawDungeonView();
    DrawBlackScreen(kVeil);
    if (Step >= kEvent2013WhiteFrom && Step <= kEvent2013WhiteOutStep)
        VeilScreen(DX_BLEND_ALPHA, kOpaque, kStoryWhite);
    else if (Step >= kEvent2013AltarFrom && Step < kEvent2013EpilogueFrom)
        dx_draw_image(0, 0, images[kEvent2013AltarSlot], 0);
    else if (Step >= kEvent2013EpilogueFrom)
        dx_draw_image(0, 0, images[kEvent2013EpilogueSlot], 0);
    const int fade = Step == kEvent2013FadeStep ? StepFrame : Step >= kEvent2013BlackFrom ? kOpaque : 0;
    DrawPortraitsBoxAndWindow(fade, kStoryBlack, false);
}

std::optional<int> CEvent2013::OwnStep()
{
    if (Step == kEvent2013AltarFrom && StepFrame == 1)
        system->PlayBgm(kEvent2013EpilogueMusic);
    return CStoryEvent::OwnStep();
}

void CEvent2013::EndFrame()
{
    CStoryEvent::EndFrame();
    if (Step == kEvent2013WhiteOutStep)
        DrawBlackScreen(StepFrame - kEvent2013WhiteOutDarkens);
}

void CEvent2013::Settle()
{
    CParty& party = *Party();
    // The pillars are read before they stand again: the mark says how this game was won.
    const bool everyPillar = Holds(kEveryPillarDone, *eventList, party);
    std::array<int, 3> marks = system->ReadClearMarks();
    marks[kClearedMark] = std::max(marks[kClearedMark], 1);
    if (party.HardMode >= 1) {
        marks[kHardModeMark] = 1;
        party.HardMode = 0;
    }
    if (everyPillar)
        marks[kPillarsMark] = 1;
    // A settings file that cannot be written is reported by the writer; the game is won all the same.
    system->SaveClearMarks(marks);
    if (everyPillar)
        ApplyStores(kEvent2013PillarsReturn, *eventList, party);
    dungeon->ReturnToTown();
}

std::optional<int> CBossRush::OwnStep()
{
    if (Step == reward.step && DecideFrom(reward.decideFrame)) {
        GoTo(NextStep(Step));
        return 0;
    }
    return CStoryEvent::OwnStep();
}

void CBossRush::EndFrame()
{
    CStoryEvent::EndFrame();
    if (Step != reward.step || StepFrame < reward.fadeFrom)
        return;
    char text[256];
    DrawBanner(images[script.bandSlot], kBannerFadePerFrame * (StepFrame - reward.fadeFrom),
        { ItemText(script.itemBanner, reward.item, text) });
}
