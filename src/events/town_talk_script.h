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
    /// "特殊アイテム「%s」を手に入れた！" on the alert band for item `value`, decide from 10.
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

struct TalkTint {
    int r;
    int g;
    int b;
};

/// Everything that makes one talk: its pictures (`images`[0] the background, then `pictures` from `images`[1]),
/// the tint written into the floor tint on the first frame, the town music on entry, its steps, and its ending.
struct TownTalkScript {
    const char* background;
    std::span<const char* const> pictures;
    TalkTint tint;
    bool townMusic;
    /// The frame of step 10 on which its message appears (the portrait comes at frame 1).
    int firstMessageFrame;
    std::span<const TalkLine> lines;
    std::span<const TalkStep> steps;
    int endStep;
    /// The `images` slot of the alert band of the banners and notices.
    int bandSlot = 0;
    TalkItemPicture itemPicture{};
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
