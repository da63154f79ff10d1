/*
 * Plays an event from tables of data, one frame per call to Run. Each frame raises the step's
 * frame counter and draws the stage, then looks the current step up in the script's tables in a
 * fixed order and plays the first entry that fits. A finished step usually goes through GoOn,
 * which takes the first jump whose conditions hold or else the next listed step. A result of 0
 * keeps the event running, and other values end it. Guests seated for a battle are remembered in
 * `Work` until the step after the battle dismisses them.
 */
#include "events/core/event_script.h"

#include "battle/battle_start.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// Matches the town veil, 300 - 5 * 60 = 0, so the first line starts on a fully lit background.
constexpr int kFadeInFrames = 60;
constexpr int kCloseFrame = 60;
constexpr int kNoticeVeil = 180;

constexpr int kItemPictureFrames = 80;
constexpr int kItemSlideFrames = 40;
constexpr int kPlateX = -240;
constexpr int kPlateY = -140;
constexpr int kItemX = 340;
constexpr int kItemY = 300;

constexpr int kTimeSkipFrames = 160;
constexpr int kTimeSkipTurn = 80;
constexpr int kTimeSkipClear = 60;

// The frame on which the first page's veil gets to its full 180, at 6 a frame; the band opens only
// then.
constexpr int kFirstPageOpening = 30;

// Where the guests of a battle are listed until they leave: a count, then each guest's roster.
constexpr int kGuestWork = 9900;
constexpr int kMaxGuests = 4;
constexpr int kGuestLevelAfter = 1;

constexpr int kNoticeClearFrame = 20;
constexpr int kNoticeFadeFrame = 60;
constexpr int kNoticeDecideFrame = 80;

constexpr ItemWording kHandedMaterial{ "素材アイテム「", "」を渡した。" };

std::span<const char* const> PageLines(const TalkStep& special)
{
    // Lines stop at the first null, or at the end of the array if there is none. The span points
    // into `special` and copies nothing.
    const auto end = std::find(special.lines.begin(), special.lines.end(), nullptr);
    return { special.lines.begin(), end };
}

} // namespace

CScriptedEvent::CScriptedEvent(CEventList* list, int x, int y, int number, int symbolKind, const EventScript& script)
    : script(script)
{
    Place(list, x, y, number, 0, kTriggerStep, symbolKind);
}

CScriptedEvent::CScriptedEvent(
    CEventList* list, int x, int y, int number, const MarkerKind& marker, int param, const EventScript& script)
    : script(script)
{
    Place(list, x, y, number, param, marker.triggerMode, marker.symbolKind, marker.classConstant);
}

int CScriptedEvent::Run()
{
    // Loading must come before BeginFrame, because a town stage draws `images`[0] on the very
    // first frame.
    if (IsLoadingFrame())
        Load();
    BeginFrame();
    const int result = PlayStep();
    EndFrame();
    return result;
}

void CScriptedEvent::BeginFrame()
{
    switch (script.stage) {
    case EventStage::Town: BeginTownFrame(); break;
    case EventStage::DungeonVeil: {
        const bool closing = std::ranges::find(script.endings, Step, &Ending::step) != script.endings.end();
        BeginDungeonFrame(closing);
        break;
    }
    case EventStage::DungeonNoVeil:
        // The other two stages raise the counter in their own frame functions; without this line a
        // step here would stay on the same frame.
        ++StepFrame;
        DrawDungeonView();
        DrawPortraitsAndWindow();
        break;
    }
    // Once shown, the item stays at rest, opaque, under everything the later steps draw.
    if (script.itemPicture.step > 0 && Step > script.itemPicture.step)
        DrawItemPicture(kItemSlideFrames, 255);
}

// Table order is priority: a step listed in two tables plays from the earlier one. Layers are the
// exception, since they are drawn and the search goes on, so they can accompany any later kind of
// step.
int CScriptedEvent::PlayStep()
{
    if (const std::optional<int> own = OwnStep())
        return *own;
    for (const LayerRow& layer : script.layers) {
        if (layer.step == Step)
            DrawLayer(layer);
    }
    if (Step == 0 && !LineOf(0))
        return Entry();
    if (script.stage == EventStage::Town && Step == script.endStep)
        return Closing();
    for (const Ending& ending : script.endings) {
        if (ending.step == Step)
            return PlayEnding(ending);
    }
    for (const BattleRow& battle : script.battles) {
        // A row whose condition fails is passed over, so several rows can share a step and let
        // their conditions pick the fight. If none holds, the step falls through to the tables
        // below.
        if (battle.step == Step && Holds(battle.when, *eventList, *Party())) {
            StartEventBattle({ battle.music, battle.type, battle.enemies, battle.ReturnStep() });
            // StartEventBattle changes Step only on the frame it launches the battle, which makes
            // this the single frame for seating guests, after the friends have been created. The
            // return step must therefore differ from the battle's own step.
            if (Step != battle.step)
                PlaceGuests(battle);
            return 0;
        }
    }
    for (const AfterBattleRow& row : script.afterBattles) {
        if (row.step == Step) {
            return PlayAfterBattle(row);
        }
    }
    for (const OverlayRow& overlay : script.overlays) {
        if (overlay.step == Step)
            return PlayOverlay(overlay);
    }
    for (const TalkStep& special : script.steps) {
        if (special.step == Step)
            return PlaySpecial(special) ? GoOn() : 0;
    }
    if (const TalkLine* line = LineOf(Step))
        return PlayLine(*line) ? GoOn() : 0;
    return GoOn();
}

int CScriptedEvent::GoOn()
{
    // Measured before NextStep, so the jump conditions of this same step can already test
    // `Work`[0].
    for (const WorkCount& count : script.counts) {
        if (count.step == Step)
            Work[0] = Measured(count.measure, *eventList, *Party());
    }
    const int next = NextStep(Step);
    if (next == kEndsEvent)
        return 1;
    GoTo(next);
    return 0;
}

void CScriptedEvent::DrawLayer(const LayerRow& layer) const
{
    if (StepFrame >= layer.until)
        return;
    const AlphaSegment* segment = &layer.segments[0];
    for (const AlphaSegment& later : layer.segments) {
        // The last segment already reached wins, so segments must be listed in rising order of
        // `from`. A later one with `from` 0 counts as unused.
        if (later.from > 0 && later.from <= StepFrame)
            segment = &later;
    }
    const int frames = StepFrame - segment->from;
    // perTwoFrames is multiplied before the halving to keep odd steps: 5 over 3 frames gives 15 /
    // 2 = 7, where halving first would give 6.
    VeilScreen(layer.additive ? DX_BLEND_ADD : DX_BLEND_ALPHA,
        segment->start + segment->perFrame * frames + segment->perTwoFrames * frames / 2, layer.colour);
}

int CScriptedEvent::PlayOverlay(const OverlayRow& overlay)
{
    VeilScreen(
        overlay.additive ? DX_BLEND_ADD : DX_BLEND_ALPHA, overlay.start + overlay.perFrame * StepFrame, overlay.colour);
    if (StepFrame < overlay.frames)
        return 0;
    // Runs once, on the overlay's last frame. The stores go first so that the temperature and the
    // jumps in GoOn see the new values.
    Apply(overlay.stores);
    if (overlay.temperature)
        dungeon->ComputeFloorTemperature();
    if (overlay.result == 0)
        return GoOn();
    Settle();
    return overlay.result;
}

const TalkLine* CScriptedEvent::LineOf(int step) const
{
    const auto line = std::ranges::find(script.lines, step, &TalkLine::step);
    return line == script.lines.end() ? nullptr : &*line;
}

int CScriptedEvent::PlayAfterBattle(const AfterBattleRow& row)
{
    AfterBattleStep(0, false, row.window == AfterBattleWindow::Blank);
    if (StepFrame == 1) {
        DismissGuests();
        ApplyRecords(row);
        // Has to follow AfterBattleStep, which starts the floor's music on this same frame and
        // would otherwise undo the silence.
        if (row.silence)
            system->PlayBgm(kSilence);
    }
    // With a line, its portrait and message arrive on resumeFrame and decide moves on. Without
    // one, resumeFrame itself finishes the step; `ends` and endStores count only in that case.
    const TalkLine* line = LineOf(Step);
    if (!line) {
        if (StepFrame < row.resumeFrame)
            return 0;
        if (row.ends) {
            Apply(row.endStores);
            return 1;
        }
        return GoOn();
    }
    if (StepFrame == row.resumeFrame && line->slot >= 0)
        SetPortrait(line->slot, line->portrait);
    if (DialogueStep(line->text, line->speaker, row.resumeFrame))
        return GoOn();
    return 0;
}

void CScriptedEvent::PlaceGuests(const BattleRow& row)
{
    CParty& party = *Party();
    CBattleStart& battle = *system->battleStart;
    int placed = 0;
    for (const GuestRow& guest : row.guests) {
        // Emptied before the checks below, so with this setting a slot is cleared even when its
        // guest is then skipped.
        if (row.guestSlots == GuestSlots::Every)
            battle.EmptySlot(guest.slot);
        if (guest.roster < 1 || guest.roster >= kRosterSize || party.Joined(guest.roster)
            || !party.Characters[guest.roster] || placed >= kMaxGuests)
            continue;
        CCharacter& record = *party.Characters[guest.roster];
        // Only seated guests are listed, without gaps: if the second of three is skipped, the
        // others take `Work`[9901] and `Work`[9902] and the count is 2.
        Work[kGuestWork + 1 + placed] = guest.roster;
        record.Level = guest.level;
        std::fill_n(record.BonusAlloc, kBonusAllocKinds, guest.bonus);
        // Level and bonuses must be set before this, and the guest is seated only after it, with
        // the new stats in the record.
        record.RecalcStats(1);
        battle.SeatGuest(guest.slot, record);
        ++placed;
    }
    Work[kGuestWork] = placed;
}

void CScriptedEvent::DismissGuests()
{
    CParty& party = *Party();
    for (int i = 0; i < std::clamp(Work[kGuestWork], 0, kMaxGuests); ++i) {
        const int roster = Work[kGuestWork + 1 + i];
        if (roster < 1 || roster >= kRosterSize || !party.Characters[roster])
            continue;
        CCharacter& record = *party.Characters[roster];
        record.Level = kGuestLevelAfter;
        std::fill_n(record.BonusAlloc, kBonusAllocKinds, 0);
        record.RecalcStats(1);
    }
    // A zero count makes a second call do nothing until guests are placed again.
    Work[kGuestWork] = 0;
}

void CScriptedEvent::Apply(std::span<const Store> stores)
{
    // Taken by value, so putting the event's own Param in place of kOwnParam leaves the script's
    // table unchanged for the next use.
    for (Store store : stores) {
        if (store.id == kOwnParam)
            store.id = Param;
        ApplyStores({ &store, 1 }, *eventList, *Party());
    }
}

void CScriptedEvent::ApplyRecords(const AfterBattleRow& row)
{
    CParty& party = *Party();
    for (const int enemy : row.records) {
        const Store record{ StoreKind::BossRecord, enemy, row.recordValue };
        ApplyStores({ &record, 1 }, *eventList, party);
    }
}

int CScriptedEvent::PlayEnding(const Ending& ending)
{
    if (StepFrame == 1)
        Apply(ending.firstFrameStores);
    if (!ClosingStep(ending.frames))
        return 0;
    Apply(ending.stores);
    Settle();
    return ending.result;
}

void CScriptedEvent::Load()
{
    if (script.loadsMessagePictures)
        LoadMessagePictures();
    // A town talk sets its place's tint and draws its background from `images`[0]; a dungeon event keeps the
    // floor's tint and loads its own pictures from slot 0.
    int slot = 0;
    if (script.stage == EventStage::Town) {
        const TalkTint tint = script.place.tint;
        dungeon->FloorTint = { tint.r, tint.g, tint.b };
        // The background takes slot 0, so a town script's own pictures start at 1. Slots named in
        // a script, such as bandSlot, must allow for that.
        LoadImage(slot++, script.place.background);
    }
    for (const char* picture : script.pictures)
        LoadImage(slot++, picture);
}

int CScriptedEvent::Entry()
{
    if (script.stage != EventStage::Town)
        return StepFrame >= script.openingWait ? GoOn() : 0;
    if (StepFrame == 1 && script.place.townMusic)
        system->PlayBgm(kTownMusic);
    if (StepFrame >= kFadeInFrames)
        GoTo(10);
    return 0;
}

int CScriptedEvent::NextStep(int step) const
{
    const CParty& party = *Party();
    const auto holds = [&](const Condition& condition) { return Holds(condition, *eventList, party); };
    // The first jump that holds is taken, so narrower conditions belong ahead of broader ones from
    // the same step.
    for (const Jump& jump : script.jumps) {
        if (jump.from == step && holds(jump.when) && std::ranges::all_of(jump.alsoWhen, holds))
            return jump.to;
    }
    return ListedNextStep(step);
}

int CScriptedEvent::ListedNextStep(int step) const
{
    // Finds the lowest listed step above the current one, whatever the order of the tables: with
    // 10, 40 and 20 listed, 10 leads to 20. In a town endStep is the upper limit, so it follows
    // the last listed step and higher ones are not reached this way.
    int next = script.stage == EventStage::Town ? script.endStep : std::numeric_limits<int>::max();
    ForEachListedStep(script, [&](int listed) {
        if (listed > step)
            next = std::min(next, listed);
    });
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
            if (StepFrame == messageFrame)
                SetMessage(line.text, line.speaker);
            // A threshold counts from the start of the step and replaces the usual eight-frame
            // wait after the message.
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
        // Slides 40 pixels in 40 frames and stops at the position BeginFrame uses for later steps,
        // so the picture does not jump when the step changes.
        DrawItemPicture(std::min(c, kItemSlideFrames), 6 * c);
        return c >= kItemPictureFrames;
    case TalkStepKind::TimeSkip:
        // Black is reached on frame 51, so portraits and window vanish unseen on frame 60. From
        // frame 80 the veil falls from 255 by 5 a frame and is 0 on frame 131.
        DarkenScreen(c < kTimeSkipTurn ? 5 * c : 255 - 5 * (c - kTimeSkipTurn));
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
        DarkenScreen(CSystem::Min(6 * c, kNoticeVeil));
        return NoticePage(band, PageLines(special), kFirstPageOpening + 8, kFirstPageOpening);
    case TalkStepKind::NoticePage: DarkenScreen(kNoticeVeil); return NoticePage(band, PageLines(special), 8);
    case TalkStepKind::VeilLift: DarkenScreen(kNoticeVeil - 6 * c); return c >= 30;
    case TalkStepKind::JoinBanner: return JoinBanner(special.value);
    case TalkStepKind::JoinBannerExit: return JoinBannerExit(special.value);
    case TalkStepKind::ItemBannerQuickExit:
        return ItemBannerExit(band, ItemText(script.itemBanner, special.value, text), 10, 40);
    case TalkStepKind::Wait: return c >= special.value;
    case TalkStepKind::TextBanner: return ItemBanner(band, special.lines[0]);
    case TalkStepKind::TextBannerExit: return ItemBannerExit(band, special.lines[0], 20, 50);
    case TalkStepKind::LateNotice:
        if (c == kNoticeClearFrame)
            SetAllPortraits({});
        if (c >= kNoticeFadeFrame)
            DrawBanner(band, 50 * (c - kNoticeFadeFrame), { special.lines[0], special.lines[1] });
        return DecideFrom(kNoticeDecideFrame);
    }
    // A kind with no case above counts as finished, so the event moves on instead of stalling.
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
    if (!TownClosingStep())
        return 0;
    // Reached only on the last closing frame, so the gift is handed over once.
    if (script.gift > 0)
        GiveItem(script.gift, 1, false);
    eventList->EventFlag[EventNumber] = 2;
    // Armed after the event's own flag is set to 2, so an event that lists its own number ends at
    // 1.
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

const char* CScriptedEvent::ItemText(const ItemWording& wording, int item, char (&buffer)[256]) const
{
    const CEquipList* list = system->equipList;
    // A missing list, an item out of range or an entry without a name leaves the name empty, and
    // the wording around it is still written.
    const char* name = list && item > 0 && item < kItemIds && list->EquipName[item] ? list->EquipName[item] : "";
    std::snprintf(buffer, sizeof buffer, "%s%s%s", wording.before, name, wording.after);
    return buffer;
}
