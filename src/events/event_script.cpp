/*
 * Plays a talk in the town from its rows, one frame per `Run`: the place is drawn, the current
 * step plays over it, and the body's `EndFrame` comes last. Step 0 fades in and leads to step 10;
 * from there each finished step moves to the next higher one listed, until the end step hands over
 * the gift, writes the flags and returns to the town. A body can take over a step through
 * `OwnStep` or add its own effects in `Settle`.
 */
#include "events/event_script.h"

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "platform/dx.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kFadeInFrames = 60;
constexpr int kTownMusic = 10;
constexpr int kCloseFrame = 60;
constexpr int kNoticeVeil = 180;

constexpr int kItemPictureFrames = 80;
constexpr int kItemSlideFrames = 40;
// Both x values lie 40 pixels left of rest: after the slide the plate stands at -200 and the item
// at 380, less the script's `shiftLeft`.
constexpr int kPlateX = -240;
constexpr int kPlateY = -140;
constexpr int kItemX = 340;
constexpr int kItemY = 300;

constexpr int kTimeSkipFrames = 160;
constexpr int kTimeSkipTurn = 80;
constexpr int kTimeSkipClear = 60;

constexpr int kFirstPageOpening = 30;

constexpr ItemWording kHandedMaterial{ "素材アイテム「", "」を渡した。" };

// The blend mode is put back to none, so that what is drawn next does not inherit the box's alpha.
void BlackBox(int alpha)
{
    dx_set_blend_mode(DX_BLEND_ALPHA, alpha);
    dx_draw_box(0, 0, 800, 600, 0, 1);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}

// The page ends at the first null, so two texts followed by nulls give two lines. The span points
// into the row itself, which must outlive it.
std::span<const char* const> PageLines(const TalkStep& special)
{
    const auto end = std::find(special.lines.begin(), special.lines.end(), nullptr);
    return { special.lines.begin(), end };
}

} // namespace

// The script is kept by reference, not copied, so it must outlive the event.
CScriptedEvent::CScriptedEvent(CEventList* list, int x, int y, int number, int symbolKind, const EventScript& script)
    : script(script)
{
    Place(list, x, y, number, 0, kTriggerStep, symbolKind);
}

int CScriptedEvent::Run()
{
    // Comes before any drawing, which uses the images loaded here.
    if (IsLoadingFrame())
        Load();
    BeginFrame();
    const int result = PlayStep();
    EndFrame();
    return result;
}

void CScriptedEvent::BeginFrame()
{
    BeginTownFrame();
    // Once shown, the item stays at rest, opaque, under everything the later steps draw.
    if (script.itemPicture.step > 0 && Step > script.itemPicture.step)
        DrawItemPicture(kItemSlideFrames, 255);
}

int CScriptedEvent::PlayStep()
{
    // A returned 0 still counts as a step played by the body; only an empty optional lets the rows
    // have it.
    if (const std::optional<int> own = OwnStep())
        return *own;
    if (Step == 0)
        return Entry();
    if (Step == script.endStep)
        return Closing();
    // Special steps are looked up before lines, so a special step hides a line with the same
    // number.
    for (const TalkStep& special : script.steps) {
        if (special.step == Step) {
            if (PlaySpecial(special))
                GoTo(NextStep(Step));
            return 0;
        }
    }
    for (const TalkLine& line : script.lines) {
        if (line.step == Step) {
            if (PlayLine(line))
                GoTo(NextStep(Step));
            return 0;
        }
    }
    // A step without a row, such as 10 in a script that starts at 20, moves on within a single
    // frame.
    GoTo(NextStep(Step));
    return 0;
}

void CScriptedEvent::Load()
{
    const TalkTint tint = script.place.tint;
    dungeon->FloorTint = { tint.r, tint.g, tint.b };
    LoadMessagePictures();
    LoadImage(0, script.place.background);
    // Slot 0 holds the background, so the first picture is slot 1; the slot numbers in the script
    // count this way.
    int slot = 1;
    for (const char* picture : script.pictures)
        LoadImage(slot++, picture);
}

int CScriptedEvent::Entry()
{
    if (StepFrame == 1 && script.place.townMusic)
        system->PlayBgm(kTownMusic);
    if (StepFrame >= kFadeInFrames)
        GoTo(10);
    return 0;
}

// Takes the smallest listed step above `step`, so rows need not be sorted. With lines at 10 and
// 30, a special step at 20 and the end at 40, step 10 leads to 20 and step 30 to 40.
int CScriptedEvent::NextStep(int step) const
{
    int next = script.endStep;
    for (const TalkLine& line : script.lines) {
        if (line.step > step)
            next = std::min(next, line.step);
    }
    for (const TalkStep& special : script.steps) {
        if (special.step > step)
            next = std::min(next, special.step);
    }
    return next;
}

bool CScriptedEvent::PlayLine(const TalkLine& line)
{
    if (StepFrame == 1 && line.slot >= 0)
        SetPortrait(line.slot, line.portrait);
    int messageFrame = 1;
    for (const LateMessage& late : script.lateMessages) {
        if (late.step == Step)
            messageFrame = late.frame;
    }
    for (const LineThreshold& threshold : script.thresholds) {
        if (threshold.step == Step) {
            // `DialogueStep` is bypassed for a step with a threshold, so the message has to be set
            // here.
            if (StepFrame == messageFrame)
                SetMessage(line.text, line.speaker);
            return DecideFrom(threshold.decideFrame);
        }
    }
    return DialogueStep(line.text, line.speaker, messageFrame);
}

bool CScriptedEvent::PlaySpecial(const TalkStep& special)
{
    const int c = StepFrame;
    const int band = images[script.bandSlot];
    char text[256];
    switch (special.kind) {
    case TalkStepKind::ItemPicture:
        // The slide stops after 40 frames and the alpha passes 255 at frame 43; the pictures then
        // rest until frame 80.
        DrawItemPicture(std::min(c, kItemSlideFrames), 6 * c);
        return c >= kItemPictureFrames;
    case TalkStepKind::TimeSkip:
        // The alpha reaches 255 at frame 51, starts to fall from 255 at frame 80 and is 0 at frame
        // 131. The window and portraits go at frame 60, while black covers them.
        BlackBox(c < kTimeSkipTurn ? 5 * c : 255 - 5 * (c - kTimeSkipTurn));
        if (c == kTimeSkipClear) {
            MessageVisible = 0;
            SetAllPortraits({});
        }
        return c >= kTimeSkipFrames;
    case TalkStepKind::ItemBanner: return ItemBanner(band, ItemText(script.itemBanner, special.value, text));
    case TalkStepKind::ItemBannerExit:
        return ItemBannerExit(band, ItemText(script.itemBanner, special.value, text), 20, 50);
    case TalkStepKind::HandOverNotice: return NoticePage(band, { ItemText(kHandedMaterial, special.value, text) }, 8);
    case TalkStepKind::FirstNoticePage:
        // The veil gains 6 a frame and reaches 180 at frame 30, just as the page opens.
        BlackBox(CSystem::Min(6 * c, kNoticeVeil));
        return NoticePage(band, PageLines(special), kFirstPageOpening + 8, kFirstPageOpening);
    case TalkStepKind::NoticePage: BlackBox(kNoticeVeil); return NoticePage(band, PageLines(special), 8);
    // Starts from the notice pages' 180 and reaches 0 at frame 30, when the step ends, so neither
    // end shows a jump.
    case TalkStepKind::VeilLift: BlackBox(kNoticeVeil - 6 * c); return c >= 30;
    case TalkStepKind::JoinBanner: return JoinBanner(special.value);
    case TalkStepKind::JoinBannerExit: return JoinBannerExit(special.value);
    }
    return true;
}

int CScriptedEvent::Closing()
{
    if (StepFrame == 1 && script.joinMember > 0) {
        SetAllPortraits({});
        JoinMember(script.joinMember);
    }
    if (StepFrame == 1 && script.doneOnFirstFrame)
        eventList->EventFlag[EventNumber] = 2;
    // Everything below runs once, on the frame the closing is over.
    if (!TownClosingStep())
        return 0;
    if (script.gift > 0)
        GiveItem(script.gift, 1, false);
    eventList->EventFlag[EventNumber] = 2;
    // Written after the event's own flag, so a script that arms its own number leaves it at 1, not
    // 2. `Settle` follows and sees all these flags already set.
    for (const int flag : script.armed)
        eventList->EventFlag[flag] = 1;
    Settle();
    return -1;
}

void CScriptedEvent::DrawItemPicture(int slide, int alpha) const
{
    const TalkItemPicture& look = script.itemPicture;
    dx_set_blend_mode(DX_BLEND_ALPHA, alpha);
    dx_draw_image(slide + kPlateX - look.shiftLeft, kPlateY, images[look.plateSlot], 1);
    system->DrawScaledRotated(slide + kItemX - look.shiftLeft, kItemY, 1.0, 1.0, 0.0, images[look.itemSlot], 0);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}

// An unknown item or a missing list gives an empty name between the two wordings. Text beyond 255
// bytes is cut off, and the result is `buffer` itself, valid only as long as the caller's array.
const char* CScriptedEvent::ItemText(const ItemWording& wording, int item, char (&buffer)[256]) const
{
    const CEquipList* list = system->equipList;
    const char* name = list && item > 0 && item < kItemIds && list->EquipName[item] ? list->EquipName[item] : "";
    std::snprintf(buffer, sizeof buffer, "%s%s%s", wording.before, name, wording.after);
    return buffer;
}
