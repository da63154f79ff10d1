// The one player of every scripted event: a step machine that plays an event from its rows (lines, special steps,
// pictures, tint, ending) on its stage. Bodies add only what no row can say, through a few hooks.
#pragma once

#include "events/event.h"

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

/// Everything that makes one event: its place, its steps (the message lines and the special steps; every other
/// message comes on its step's first frame), the pictures loaded from `images`[1], and its ending.
struct EventScript {
    TalkPlace place;
    std::span<const TalkLine> lines;
    int endStep;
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
};

/// An event played from its script. An event with an effect of its own overrides `Settle` (items, money),
/// `NextStep` (a branch) or, for a one-off drawing or a step no row describes, `OwnStep` and the frame hooks.
class CScriptedEvent : public CEvent {
public:
    int Run() override;

protected:
    CScriptedEvent(CEventList* list, int x, int y, int number, int symbolKind, const EventScript& script);
    /// The step after `step`: the next one the script lists.
    virtual int NextStep(int step) const;
    /// What the event hands over or takes on its last frame, besides its flags.
    virtual void Settle() {}
    /// Counts the frame and draws what lies under the step: the place, its fade, the portraits and the window.
    virtual void BeginFrame();
    /// A step the body plays itself: the frame's result, or nothing to let the script play the step.
    virtual std::optional<int> OwnStep() { return std::nullopt; }
    /// What the body draws over everything once the step has run.
    virtual void EndFrame() {}
    /// Loads the place and the script's pictures and sets the tint.
    void Load();
    /// A message line of the script; true on the frame it is dismissed.
    bool PlayLine(const TalkLine& line);

    const EventScript& script;

private:
    int PlayStep();
    int Entry();
    int Closing();
    bool PlaySpecial(const TalkStep& special);
    void DrawItemPicture(int slide, int alpha) const;
    const char* ItemText(const ItemWording& wording, int item, char (&buffer)[256]) const;
};

/// A talk that is its script and nothing more; each talk names its own class on it.
template <const EventScript& Script, int Symbol> class CScriptOnlyEvent : public CScriptedEvent {
public:
    CScriptOnlyEvent(CEventList* list, int x, int y, int number) : CScriptedEvent(list, x, y, number, Symbol, Script) {}
};

/// The marker symbols of the town talks (never drawn: the town starts them).
inline constexpr int kTalkSymbol = 5;
inline constexpr int kTalkSymbolNone = 0;
