// The scripted town talks of the workshop, the library and the lodgings: one step machine that plays a talk from
// its rows (lines, special steps, pictures, tint, ending) in the town-conversation frame.
#pragma once

#include "events/event.h"

#include <array>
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

/// Pictures several talks load after their background: the alert band alone, or the join banner's two.
inline constexpr const char* kAlertPicture[] = { "img1/Event/Alert.png" };
inline constexpr const char* kJoinPictures[] = { "img1/Event/Join1.png", "img1/Event/Join2.png" };

/// The usual opening: the first speaker slides in and speaks at frame 20.
inline constexpr LateMessage kFirstMessageAfterPortrait[] = { { 10, 20 } };

/// Everything that makes one talk: its place, its steps (the message lines and the special steps; every other
/// message comes on its step's first frame), the pictures loaded from `images`[1], and its ending.
struct TownTalkScript {
    TalkPlace place;
    std::span<const TalkLine> lines;
    int endStep;
    std::span<const char* const> pictures{};
    std::span<const TalkStep> steps{};
    std::span<const LateMessage> lateMessages{};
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

/// A town talk played from its script. A talk with an effect of its own overrides `Settle` (items, money) or
/// `NextStep` (a branch).
class CTownTalk : public CEvent {
public:
    int Run() override;

protected:
    CTownTalk(CEventList* list, int x, int y, int number, int symbolKind, const TownTalkScript& script);
    /// The step after `step`: the next one the script lists.
    virtual int NextStep(int step) const;
    /// What the talk hands over or takes on its last frame, besides its flags.
    virtual void Settle() {}

    const TownTalkScript& script;

private:
    void Load();
    int Entry();
    int Closing();
    bool PlaySpecial(const TalkStep& special);
    bool PlayLine(const TalkLine& line);
    void DrawItemPicture(int slide, int alpha) const;
    const char* ItemText(const ItemWording& wording, int item, char (&buffer)[256]) const;
};

/// A talk that is its script and nothing more.
template <const TownTalkScript& Script, int Symbol> class CScriptedTalk final : public CTownTalk {
public:
    CScriptedTalk(CEventList* list, int x, int y, int number) : CTownTalk(list, x, y, number, Symbol, Script) {}
};

/// The marker symbols of the town talks (never drawn: the town starts them).
inline constexpr int kTalkSymbol = 5;
inline constexpr int kTalkSymbolNone = 0;
