// The one player of every scripted event: a step machine that plays an event from its rows (lines, special steps,
// pictures, tint, ending) on its stage. Bodies add only what no row can say, through a few hooks.
#pragma once

#include "events/core/event.h"
#include "events/core/script_stores.h"

#include <array>
#include <optional>
#include <span>

/// One message step: who speaks, the portrait slid in on the step's first frame (slot -1 for none) and the text
/// ("@" breaks the line).
struct TalkLine {
    int step;
    int speaker;
    int slot;
    int portrait;
    const char* text;
};

enum class TalkStepKind {
    /// The item and the plate behind it slide in over 80 frames; both stay at rest for the rest of the talk.
    ItemPicture,
    /// The screen goes black and clears again over 160 frames; at 60 the window and every portrait go.
    TimeSkip,
    /// The script's item banner on the alert band for item `value`, decide from 10.
    ItemBanner,
    /// The same banner fading out over 20 frames.
    ItemBannerExit,
    /// "素材アイテム「%s」を渡した。" as a notice page for item `value`, decide from 8.
    HandOverNotice,
    /// The first notice page: the veil darkens to 180, the band opens from frame 30, decide from 38.
    FirstNoticePage,
    /// A further notice page over the veil at 180, decide from 8.
    NoticePage,
    /// The veil under the notice pages lifts over 30 frames.
    VeilLift,
    /// The join banner of member `value`, decide from 120.
    JoinBanner,
    /// The join banner leaving, 80 frames.
    JoinBannerExit,
    /// The item banner leaving quickly: 255 - 40 x frame, over 10 frames.
    ItemBannerQuickExit,
    /// Nothing but the frame for `value` frames.
    Wait,
    /// A banner of the fixed text `lines`[0] on the alert band, decide from 10.
    TextBanner,
    /// That banner fading out over 20 frames.
    TextBannerExit,
    /// A two-line notice over the last message: every portrait out at frame 20, the band and `lines` fading in
    /// from frame 60, decide from 80.
    LateNotice,
};

/// A step that is not a message; `lines` holds a notice page's lines (unused entries null).
struct TalkStep {
    int step;
    TalkStepKind kind;
    int value = 0;
    std::array<const char*, 4> lines{};
};

/// The item picture of a talk: its step, the `images` slots of the plate and the item, and how far left of the
/// usual resting place both come to rest.
struct TalkItemPicture {
    int step = 0;
    int plateSlot = 0;
    int itemSlot = 0;
    int shiftLeft = 0;
};

/// A banner text around an item's name.
struct ItemWording {
    const char* before;
    const char* after;
};

inline constexpr ItemWording kGotSpecialItem{ "特殊アイテム「", "」を手に入れた！" };
inline constexpr ItemWording kReceivedSpecialItem{ "特殊アイテム「", "」を貰った！" };
inline constexpr ItemWording kGotSubEquipment{ "サブ装備「", "」を手に入れた！" };

struct TalkTint {
    int r;
    int g;
    int b;
};

/// Where a talk takes place: the background (`images`[0]), the tint written into the floor tint on the first
/// frame, and whether the town music is (re)started on entry.
struct TalkPlace {
    const char* background;
    TalkTint tint;
    bool townMusic = false;
};

/// A message step whose message waits for its portrait to slide in: set on `frame`, decide from eight frames later.
struct LateMessage {
    int step;
    int frame;
};

/// A line whose decide waits longer than eight frames after its message: a pause in the story or someone arriving.
struct LineThreshold {
    int step;
    int decideFrame;
};

/// Pictures several talks load after their background: the alert band alone, or the join banner's two.
inline constexpr const char* kAlertPicture[] = { "img1/Event/Alert.png" };
inline constexpr const char* kJoinPictures[] = { "img1/Event/Join1.png", "img1/Event/Join2.png" };

/// The usual opening: the first speaker slides in and speaks at frame 20.
inline constexpr LateMessage kFirstMessageAfterPortrait[] = { { 10, 20 } };

/// Where an event is played: over the town's background, over the dungeon view under the veil (fading in over the
/// opening wait and out over each closing step), or over the bare dungeon view (the mechanisms).
enum class EventStage { Town, DungeonVeil, DungeonNoVeil };

/// Where a step goes when it ends, taken from the first row of its step whose conditions hold; without one, the
/// next step the script lists. Conditions are read once, when the step ends (the opening wait, a dismissed line).
struct Jump {
    int from;
    int to;
    Condition when{};
    /// Further conditions that must all hold with `when`.
    std::span<const Condition> alsoWhen{};
};

/// A count an event keeps in its work slot 0 for the rest of its run: what `measure` reads (its comparison aside),
/// taken when step `step` ends.
struct WorkCount {
    int step;
    Condition measure;
};

/// A guest who fights one battle in a front slot in the party member's place while its own roster has not joined:
/// its record is raised to `level` with every allocated bonus at `bonus` for the battle, and after it (also when the
/// battle is lost) left at level 1 with no bonus, whatever it held before.
struct GuestRow {
    int slot;
    int roster;
    int level;
    int bonus;
};

/// Which of the party's front units a guest battle sets aside.
enum class GuestSlots {
    /// Only those whose slot a guest takes: a joined guest's slot keeps the party's own unit.
    Taken,
    /// Every guest's slot, a joined guest's too, which then stays empty.
    Every,
};

/// The hand-off to an event battle: its music, enemies (slot, number, variant), type and guests. Of several rows of
/// one step the first whose condition holds is fought.
struct BattleRow {
    int step;
    int music;
    std::span<const CEvent::EventEnemy> enemies;
    int type = 1;
    std::span<const GuestRow> guests{};
    Condition when{};
    GuestSlots guestSlots = GuestSlots::Taken;
    /// The step after the battle when it is not the step ten on.
    int returnStep = 0;

    constexpr int ReturnStep() const { return returnStep > 0 ? returnStep : step + 10; }
};

/// The step a script goes to in order to end the event at once, with result 1, on the frame its step ends.
inline constexpr int kEndsEvent = -1;

/// A full-screen box over the frame (a flash or a fade) at alpha `start` + `perFrame` x frame; at frame `frames`,
/// after that frame's box, the stores are made and the step ends (the event too, with `result`, when it is not 0,
/// after the body's `Settle`).
struct OverlayRow {
    int step;
    int frames;
    int start;
    int perFrame;
    bool additive = true;
    unsigned colour = 0xFFFFFF;
    std::span<const Store> stores{};
    int result = 0;
    /// True when the stores change a temperature switch: the floor's temperature is worked out again after them.
    bool temperature = false;
};

/// A part of a layer's fade: from frame `from` on, alpha `start` + `perFrame` x (frame - `from`), plus
/// `perTwoFrames` x (frame - `from`) / 2 for a flash that grows by a half a frame (halving toward zero).
struct AlphaSegment {
    int from;
    int start;
    int perFrame;
    int perTwoFrames = 0;
};

/// A full-screen box drawn over a step's frames before the step plays (a flash under a line), while the frame is
/// below `until`; its alpha follows the last segment that has begun.
struct LayerRow {
    int step;
    int until;
    std::array<AlphaSegment, 2> segments;
    bool additive = true;
    unsigned colour = 0xFFFFFF;
};

/// The window during the step after a battle: hidden, or blank (a space, no face) until the next line.
enum class AfterBattleWindow { Hidden, Blank };

/// The step after a battle: at its first frame the portraits go, the window hides or blanks, the records are written
/// (each := the party's average level, or 100 for shadow and rift bosses) and the floor music plays (or silence);
/// the black box lifts over it. Dialogue resumes with the step's own line at `resumeFrame`; a step without a line
/// goes on at `resumeFrame`, or, with `endStores`, makes them and ends the event there.
struct AfterBattleRow {
    int step;
    std::span<const int> records{};
    int recordValue = kAverageLevel;
    AfterBattleWindow window = AfterBattleWindow::Hidden;
    bool silence = false;
    int resumeFrame = 120;
    std::span<const Store> endStores{};
    bool ends = false;
};

/// A closing step: every portrait out at frame 1 and the veil fading; `firstFrameStores` at frame 1, `stores` at
/// `frames`, when the event ends with `result`.
struct Ending {
    int step;
    std::span<const Store> stores{};
    std::span<const Store> firstFrameStores{};
    int frames = 20;
    int result = 1;
};

/// How the dungeon starts a marker and what it draws for it.
struct MarkerKind {
    int triggerMode;
    int symbolKind;
    int classConstant = 0;
};

inline constexpr MarkerKind kConversationMarker{ CEvent::kTriggerStep, 5 };
inline constexpr MarkerKind kBattleMarker{ CEvent::kTriggerStep, CEvent::kSymbolBattle };
inline constexpr MarkerKind kHiddenMarker{ CEvent::kTriggerStep, 0 };

/// Everything that makes one event: its place, its steps (the message lines and the special steps; every other
/// message comes on its step's first frame), the pictures loaded from `images`[1], and its ending.
struct EventScript {
    TalkPlace place{};
    std::span<const TalkLine> lines{};
    int endStep = 0;
    std::span<const char* const> pictures{};
    std::span<const TalkStep> steps{};
    std::span<const LateMessage> lateMessages{};
    std::span<const LineThreshold> thresholds{};
    /// The `images` slot of the alert band of the banners and notices.
    int bandSlot = 0;
    ItemWording itemBanner = kGotSpecialItem;
    TalkItemPicture itemPicture{};
    /// An item handed over when the talk ends (0 for none), counted only then and up to the bag's limit.
    int gift = 0;
    /// The member who joins on the end step's first frame (0 for none); every portrait then slides out.
    int joinMember = 0;
    /// Flags armed when the talk ends.
    std::span<const int> armed{};
    /// True when the talk's own flag is set done on the end step's first frame rather than on its last.
    bool doneOnFirstFrame = false;

    EventStage stage = EventStage::Town;
    /// The frames of the dungeon stages' opening wait, after which the script goes on to its first step.
    int openingWait = 20;
    std::span<const Jump> jumps{};
    std::span<const BattleRow> battles{};
    std::span<const AfterBattleRow> afterBattles{};
    /// The closing steps of the dungeon stages (several exits, several endings).
    std::span<const Ending> endings{};
    std::span<const OverlayRow> overlays{};
    std::span<const LayerRow> layers{};
    std::span<const WorkCount> counts{};
    /// False for a marker that only draws (it loads nothing, not even the message window).
    bool loadsMessagePictures = true;
};

/// Calls `visit` with the step of every row the script lists, of every kind that a step can be.
template <class Visit> void ForEachListedStep(const EventScript& script, Visit&& visit)
{
    for (const TalkLine& line : script.lines)
        visit(line.step);
    for (const TalkStep& special : script.steps)
        visit(special.step);
    for (const BattleRow& battle : script.battles)
        visit(battle.step);
    for (const AfterBattleRow& row : script.afterBattles)
        visit(row.step);
    for (const Ending& ending : script.endings)
        visit(ending.step);
    for (const OverlayRow& overlay : script.overlays)
        visit(overlay.step);
}

/// An event played from its script. An event with an effect of its own overrides `Settle` (items, money),
/// `NextStep` (a branch) or, for a one-off drawing or a step no row describes, `OwnStep` and the frame hooks.
class CScriptedEvent : public CEvent {
public:
    int Run() override;
    /// The rows the event plays, for the checks that read every script.
    const EventScript& Rows() const { return script; }
    /// The step after `step` in the state the event reads now, its own branches included, for the checks that
    /// walk every script.
    int StepAfter(int step) const { return NextStep(step); }
    /// The step the rows list after `step`, jumps aside, for the same checks.
    int ListedStepAfter(int step) const { return ListedNextStep(step); }
    void BattleLost() override { DismissGuests(); }

protected:
    CScriptedEvent(CEventList* list, int x, int y, int number, int symbolKind, const EventScript& script);
    /// A dungeon event: its marker's kind and parameter (a battle marker's challenge level).
    CScriptedEvent(
        CEventList* list, int x, int y, int number, const MarkerKind& marker, int param, const EventScript& script);
    /// The step after `step`: the first of its jumps whose condition holds, else the next one the script lists.
    virtual int NextStep(int step) const;
    /// What the event hands over or takes on its last frame, besides its flags.
    virtual void Settle() {}
    /// Counts the frame and draws what lies under the step: the place, its fade, the portraits and the window.
    virtual void BeginFrame();
    /// The step after `step` that the rows list, without the jumps.
    virtual int ListedNextStep(int step) const;
    /// A step the body plays itself: the frame's result, or nothing to let the script play the step.
    virtual std::optional<int> OwnStep() { return std::nullopt; }
    /// What the body draws over everything once the step has run.
    virtual void EndFrame() {}
    /// Loads the place and the script's pictures and sets the tint.
    void Load();
    /// A message line of the script; true on the frame it is dismissed.
    bool PlayLine(const TalkLine& line);
    /// The banner text `wording` makes around the name of `item`, written into `buffer`.
    const char* ItemText(const ItemWording& wording, int item, char (&buffer)[256]) const;

    const EventScript& script;

private:
    int PlayStep();
    int Entry();
    int Closing();
    int PlayEnding(const Ending& ending);
    /// The step after a battle; the frame's result.
    int PlayAfterBattle(const AfterBattleRow& row);
    void ApplyRecords(const AfterBattleRow& row);
    int PlayOverlay(const OverlayRow& overlay);
    /// Puts the guests of the battle just handed over into their slots; their rosters are kept in `Work` until
    /// `DismissGuests`.
    void PlaceGuests(const BattleRow& battle);
    /// Leaves the guests' records at level 1 with no bonus.
    void DismissGuests();
    /// Makes the stores, with `kOwnParam` read as the event's parameter.
    void Apply(std::span<const Store> stores);
    void DrawLayer(const LayerRow& layer) const;
    /// Ends the step: to the next step, or the event's end (result 1) when the script says so.
    int GoOn();
    const TalkLine* LineOf(int step) const;
    bool PlaySpecial(const TalkStep& special);
    void DrawItemPicture(int slide, int alpha) const;
};

/// A talk that is its script and nothing more; each talk names its own class on it.
template <const EventScript& Script, int Symbol> class CScriptOnlyEvent : public CScriptedEvent {
public:
    CScriptOnlyEvent(CEventList* list, int x, int y, int number) : CScriptedEvent(list, x, y, number, Symbol, Script) {}
};

/// The marker symbols of the town talks (never drawn: the town starts them).
inline constexpr int kTalkSymbol = 5;
inline constexpr int kTalkSymbolNone = 0;
