#include "events/town/town_opening.h"

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/town/town_opening_rows.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/system.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kBackground = 0;
constexpr int kReveal = 1;
constexpr int kOpeningBand = 2;

constexpr const char* kOpeningPictures[] = { "img1/Event/EventGraph04.png", "img1/Event/Alert.png" };

/// `Work` entries: the sum of the two clear marks, and the music volume the fades return to.
constexpr int kClearedValue = 0;
constexpr int kSavedVolume = 1;

constexpr int kStart = 0;
constexpr int kFadeIn = 2;
constexpr int kFirstLine = 10;
constexpr int kLastStreetLine = 240;
constexpr int kMusicOut = 250;
constexpr int kRevealStep = 260;
constexpr int kLastRevealLine = 370;
constexpr int kMusicOutAgain = 380;
constexpr int kBackToStreet = 390;
constexpr int kLastLine = 800;
constexpr int kCloseDialogue = 810;
constexpr int kClosing = 1020;

constexpr int kOpeningFadeInFrames = 200;
constexpr int kCloseFrames = 60;
constexpr int kHardModeDecideFrame = 90;
constexpr int kRevealSlideFrames = 200;
/// The shortest the music fades last, whatever the volume.
constexpr int kMusicOutFrames = 100;
constexpr int kRevealFrames = 240;
constexpr int kSecondFadeFrames = 50;

constexpr int kRevealMusic = 1;

/// Roster numbers joined when the player takes the offer: every companion after one clear, and the last two as
/// well after the clear with every pillar event.
constexpr int kCompanionsAfterClear = 46;
constexpr int kCompanionsAfterFullClear = 48;
constexpr int kSkillPoints = 3;
constexpr int kReserveTalkEvent = 47;

constexpr EventScript kOpening{ .place = { "img1/Town/BackGround3.png", { 255, 225, 0 } },
    .lines = kOpeningLines,
    .endStep = kClosing,
    .pictures = kOpeningPictures,
    .thresholds = kOpeningThresholds };

} // namespace

CEvent30::CEvent30(CEventList* list, int x, int y, int number)
    : CScriptedEvent(list, x, y, number, kTalkSymbolNone, kOpening)
{
}

void CEvent30::BeginFrame()
{
    ++StepFrame;
    const int c = StepFrame;
    dx_draw_image(0, 0, images[kBackground], 0);
    if (Step >= kRevealStep && Step <= kMusicOutAgain)
        dx_draw_image(0, 0, images[kReveal], 1);
    if (Step == kFadeIn)
        DrawBlackScreen(300 - 2 * c);
    else if (Step == kCloseDialogue)
        DrawBlackScreen(5 * c);
    DrawPortraitsAndWindow();
    // Nothing of the town shows before the fade in.
    if (Step == kStart || Step == kOpeningOffer)
        DrawBlackScreen(255);
}

std::optional<int> CEvent30::OwnStep()
{
    const int c = StepFrame;
    switch (Step) {
    case kStart: ChooseStart(); break;
    case kOpeningOffer: AnswerOffer(); break;
    case kFadeIn:
        if (c == kOpeningFadeInFrames)
            GoTo(kFirstLine);
        break;
    case kFirstLine:
        if (c == 1)
            system->PlayBgm(kTownMusic);
        return std::nullopt;
    case kMusicOut:
        if (c == 1)
            Work[kSavedVolume] = system->BgmVolume;
        DrawBlackScreen(5 * c);
        if (FadeMusicOut(kMusicOutFrames)) {
            MessageVisible = 0;
            for (const int slot : { 0, 11, 10 })
                SetPortrait(slot, 0);
            GoTo(kRevealStep);
        }
        break;
    case kRevealStep:
        if (c == 1)
            system->PlayBgm(kRevealMusic);
        // A picture taller than the screen slides down into place.
        dx_draw_image(0, std::min(0, c - kRevealSlideFrames), images[kReveal], 1);
        DrawBlackScreen(255 - 5 * c);
        if (FadeMusicIn(kRevealFrames))
            GoTo(NextStep(Step));
        break;
    case kMusicOutAgain:
        DrawBlackScreen(5 * c);
        if (FadeMusicOut(kSecondFadeFrames)) {
            MessageVisible = 0;
            GoTo(kBackToStreet);
        }
        break;
    case kBackToStreet:
        if (c == 1)
            system->PlayBgm(kTownMusic);
        DrawBlackScreen(255 - 5 * c);
        if (FadeMusicIn(kSecondFadeFrames))
            GoTo(NextStep(Step));
        break;
    case kCloseDialogue: CloseDialogue(); break;
    case kOpeningHardModeNotice:
        if (DecideFrom(kHardModeDecideFrame))
            GoTo(kOpeningHardModeQuestion);
        break;
    case kOpeningHardModeQuestion: AnswerHardMode(); break;
    case kClosing: return c >= kCloseFrames ? -1 : 0;
    default: return std::nullopt;
    }
    return 0;
}

void CEvent30::ChooseStart()
{
    system->PlayBgm(kSilence);
    // Bytes 7 and 9 of the settings: the clear, and the clear with every pillar event. Only the ending writes them,
    // as 0 or 1; a damaged byte counts as one mark, never as more.
    const std::array<int, 3> marks = system->ReadClearMarks();
    Work[kClearedValue] = std::clamp(marks[0], 0, 1) + std::clamp(marks[2], 0, 1);
    if (Work[kClearedValue] >= 1) {
        // The offer starts on No whatever an earlier question left selected.
        system->YesNoCursor = 1;
        GoTo(kOpeningOffer);
    } else {
        GoTo(kFadeIn);
    }
}

void CEvent30::AnswerOffer()
{
    DrawYesNoPrompt(images[kOpeningBand], kCompanionOfferLines, StepFrame, true, true);
    const Answer answer = ReadYesNoAnswer(StepFrame);
    if (answer == Answer::None)
        return;
    if (answer == Answer::Yes) {
        // The companions keep the new game's records; they join neither the formation nor the skill points yet.
        const int last = Work[kClearedValue] >= 2 ? kCompanionsAfterFullClear : kCompanionsAfterClear;
        for (int member = 1; member <= last; ++member)
            Party()->JoinedFlag[member] = 1;
    }
    GoTo(kFadeIn);
}

int CEvent30::NextStep(int step) const
{
    // The three blocks of lines lead into the steps between them.
    for (const int boundary : { kLastStreetLine, kLastRevealLine, kLastLine }) {
        if (step == boundary)
            return boundary + 10;
    }
    return CScriptedEvent::NextStep(step);
}

bool CEvent30::FadeMusicOut(int minFrames)
{
    if (system->BgmVolume > 0)
        --system->BgmVolume;
    dx_set_sound_volume(system->BgmVolume, system->BgmHandle);
    return StepFrame >= minFrames && system->BgmVolume == 0;
}

bool CEvent30::FadeMusicIn(int minFrames)
{
    if (system->BgmVolume < Work[kSavedVolume])
        ++system->BgmVolume;
    dx_set_sound_volume(system->BgmVolume, system->BgmHandle);
    return StepFrame >= minFrames && system->BgmVolume >= Work[kSavedVolume];
}

void CEvent30::CloseDialogue()
{
    if (StepFrame < kCloseFrames)
        return;
    CParty& party = *Party();
    for (int member = 0; member < kRosterSize; ++member) {
        if (party.Joined(member) && party.Characters[member])
            party.Characters[member]->SkillPoints = kSkillPoints;
    }
    eventList->EventFlag[EventNumber] = 2;
    system->YesNoCursor = 1;
    GoTo(kOpeningHardModeNotice);
}

void CEvent30::AnswerHardMode()
{
    const Answer answer = ReadYesNoAnswer(StepFrame);
    if (answer == Answer::None)
        return;
    CParty& party = *Party();
    party.HardMode = answer == Answer::Yes ? 1 : 0;
    // The talk about reserve members is not played in hard mode.
    if (answer == Answer::Yes)
        eventList->EventFlag[kReserveTalkEvent] = 2;
    GoTo(kClosing);
}

void CEvent30::EndFrame()
{
    const int c = StepFrame;
    const int band = images[kOpeningBand];
    switch (Step) {
    case kCloseDialogue: DrawBlackScreen(5 * c); break;
    case kOpeningHardModeNotice:
        DrawBlackScreen(255);
        DrawNoticePage(band, kHardModeNoticeLines, c);
        break;
    case kOpeningHardModeQuestion:
        DrawBlackScreen(255);
        DrawYesNoPrompt(band, kHardModeQuestionLines, c, true, false);
        break;
    case kClosing:
        DrawBlackScreen(255);
        DrawYesNoPrompt(band, kHardModeClosingLines, c, true, false);
        DrawBlackScreen(5 * c);
        break;
    default: break;
    }
}
