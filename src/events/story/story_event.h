// What the dungeon's story events add to the script player: portraits that change later in a step, stores made in
// the middle of a step, a line that stays under a flash or a wait, and join banners drawn from other picture slots.
// Each floor's events are thin classes on `CStoryEvent` with their rows in `events/story/floorNN_story_rows.h`.
#pragma once

#include "events/core/event_script.h"

#include <optional>
#include <span>

/// A portrait change at a frame of a step; slot `kEverySlot` clears every slot.
struct PortraitCue {
    int step;
    int frame;
    int slot;
    int id;
};
inline constexpr int kEverySlot = -1;
/// The slot of a cue that hides the message window instead of changing a portrait.
inline constexpr int kHideWindow = -2;

/// Stores made at a frame in the middle of a step (a path that opens while its line is still shown).
struct StepStore {
    int step;
    int frame;
    std::span<const Store> stores;
};

/// A picture loaded into `images`[slot] on the first frame, after the script's own: a file, an event figure's
/// picture, or another look of a roster character (look 0 its own built-in picture), in the size `large` or the face.
struct StoryPicture {
    int slot;
    const char* path = nullptr;
    int roster = 0;
    int look = 0;
    bool large = true;
    int figure = 0;
};

/// A step whose second line row is played instead of its first while `when` holds.
struct LineVersionRow {
    int step;
    Condition when;
};

/// The item banner in its scaled form: the band opening as a notice page, the item's line fading in, decide from 10.
struct ScaledItemBanner {
    int step;
    int item;
};

/// A picture that slides right by one pixel a frame over the first frames of its entrance and then rests.
struct SlidingPicture {
    int slot;
    int fromX;
    int fromY;
    bool centred;
};

/// Pictures that come in over an entrance step (sliding `slide` pixels, alpha `fadeIn` x frame), stand opaque
/// through `lastStep` and, when `closingStep` is set, fade over it at `closeStart` + `closePerFrame` x frame.
struct PictureScene {
    int entranceStep;
    int lastStep;
    int closingStep;
    std::span<const SlidingPicture> pictures;
    int slide = 40;
    int fadeIn = 6;
    int closeStart = 240;
    int closePerFrame = -12;
    bool closeAdditive = false;
};

/// The join banner's two pictures in their customary slots, for an event that loads nothing else.
inline constexpr StoryPicture kJoinLoads[]
    = { { .slot = 1, .path = "img1/Event/Join1.png" }, { .slot = 2, .path = "img1/Event/Join2.png" } };

/// A tutorial's mark over the view: it blinks in 20-frame beats over `blinkStep`, stands until `fadeStep`, and fades
/// out over that step by `fadePerFrame` a frame.
struct TutorialMark {
    int x;
    int y;
    int blinkStep;
    int fadeStep;
    int fadePerFrame;
};

/// The rows a story event has besides its script.
struct StoryRows {
    std::span<const PortraitCue> cues{};
    std::span<const StepStore> stores{};
    std::span<const StoryPicture> loads{};
    std::span<const LineVersionRow> versions{};
    std::span<const PictureScene> scenes{};
    std::span<const ScaledItemBanner> banners{};
    /// True when the window goes with the hand-off to the battle rather than at the battle's return.
    bool windowLeavesWithBattle = false;
    /// The `images` slots of the join banner's two pictures.
    int join1 = 1;
    int join2 = 2;
};

inline constexpr StoryRows kNoStoryRows{};

class CStoryEvent : public CScriptedEvent {
public:
    /// The rows besides the script, for the checks that read them.
    const StoryRows& Extras() const { return extras; }

protected:
    CStoryEvent(CEventList* list, int x, int y, int number, const MarkerKind& marker, int param,
        const EventScript& script, const StoryRows& extras = kNoStoryRows)
        : CScriptedEvent(list, x, y, number, marker, param, script),
          extras(extras)
    {
    }
    /// Loads the pictures the rows add on the first frame, then draws the frame.
    void BeginFrame() override;
    /// The scenes' pictures, the cues and the stores of this frame; a line shown under a flash or a wait; the
    /// line's other version; the join banner's own slots.
    std::optional<int> OwnStep() override;
    /// The script's listed steps and the scaled banners' steps, which no script row lists.
    int ListedNextStep(int step) const override;
    /// Hides the window on the frame of the hand-off when the rows say so.
    void EndFrame() override;
    /// The step's line row that `version` picks (0 the first row of the step, 1 the second).
    const TalkLine* LineVersion(int step, int version) const;
    /// Plays a line step from a given row and goes on when it is dismissed.
    int PlayLineVersion(const TalkLine& line);
    /// The frame under the veil at 200 with a drawing of the event's own between the portraits and the window.
    template <class Draw> void BeginFrameUnderWindow(Draw&& between)
    {
        ++StepFrame;
        DrawDungeonView();
        DrawBlackScreen(200);
        DrawPortraits();
        between();
        DrawWindowInFloorTint();
    }
    /// The message window in the floor's tint, while it is visible.
    void DrawWindowInFloorTint();
    /// Draws a sliding picture at alpha `alpha` (additive with `additive`), moved right by `offset`.
    void DrawSliding(const SlidingPicture& picture, int offset, int alpha, bool additive = false) const;
    /// Draws a scene's pictures as the current step shows them.
    void DrawScene(const PictureScene& scene) const;
    /// The frame of the tutorials that lift their veil, after the frame is counted: the dungeon at rest without
    /// the head-up display, the floor's title line or `ownTitle` in its place, the veil at `veil`, the portraits
    /// and the window.
    void DrawStoryViewFrame(int veil, const char* ownTitle = nullptr);
    /// The portraits, a full-screen box in `colour` at `alpha` (blended as `additive` says), then the window: for a
    /// flash or a fade that the portraits go under while the lines stay readable.
    void DrawPortraitsBoxAndWindow(int alpha, unsigned colour, bool additive);
    /// A picture centred at (x, y) at `alpha`, as the tutorials draw their marks.
    void DrawMark(int slot, int x, int y, int alpha) const;
    /// A tutorial's mark from `images`[slot] as the current step shows it.
    void DrawTutorialMark(int slot, const TutorialMark& mark) const;

    const StoryRows& extras;
};

/// A story event that is its rows and nothing more.
template <const EventScript& Script, const MarkerKind& Marker, const StoryRows& More = kNoStoryRows>
class CStoryTalk : public CStoryEvent {
public:
    CStoryTalk(CEventList* list, int x, int y, int number) : CStoryEvent(list, x, y, number, Marker, 0, Script, More) {}
};

/// A story battle: a battle marker whose parameter is its challenge level.
template <const EventScript& Script, const StoryRows& More = kNoStoryRows> class CStoryBattle : public CStoryEvent {
public:
    CStoryBattle(CEventList* list, int x, int y, int number, int param)
        : CStoryEvent(list, x, y, number, kBattleMarker, param, Script, More)
    {
    }
};

/// The customary pictures of a story event with a join: the alert band, then the join banner's two.
inline constexpr const char* kAlertAndJoinPictures[]
    = { "img1/Event/Alert.png", "img1/Event/Join1.png", "img1/Event/Join2.png" };

/// The three finds of the lost shrine, on floors 2, 3 and 4: whichever closes last arms its keeper on floor 5.
inline constexpr int kShrineFindEvents[] = { 214, 310, 416 };
inline constexpr Condition kAllShrineFindsDone{ Measure::DoneFlags, 0, Compare::AtLeast, 3, kShrineFindEvents };

inline constexpr unsigned kStoryWhite = 0xFFFFFF;
inline constexpr unsigned kStoryBlack = 0x000000;

inline constexpr MarkerKind kBlockedPathMarker{ CEvent::kTriggerBlock, 6, 1 };
