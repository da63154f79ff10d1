#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

class CEventList;
class CSystem;
class CDungeon;
class CParty;

/// One standing-picture slot: the picture shown, frames since it was set, and the picture sliding out.
struct PortraitSlot {
    int CurrentId = 0;
    int Fade = 0;
    int PreviousId = 0;
};

/// Base of every event class. An event object is either a marker on the current floor (held in
/// `CEventList::Markers`, never run) or the running event (`CEventList::RunningEvent`, run once per frame in
/// scene 4). Both are owned and deleted by the event list through this base.
///
/// The running event's script is a step machine over `Step` and `StepFrame`: the loading frame is the one frame on
/// which both are 0, `StepFrame` is raised before anything is drawn, and changing the step always restarts the
/// counter (`GoTo`). The protected helpers are the steps every script shares (event.cpp, event_frame.cpp).
class CEvent {
public:
    /// How the dungeon starts a marker: never (drawn only), on stepping onto the cell (1 and 2 alike), or on
    /// decide while facing the cell, which it blocks while the marker's flag is 1.
    static constexpr int kTriggerNone = 0;
    static constexpr int kTriggerStep = 1;
    static constexpr int kTriggerStepAlt = 2;
    static constexpr int kTriggerBlock = 3;
    /// The symbol kind of a battle marker, whose parameter is a level tested in hard mode.
    static constexpr int kSymbolBattle = 7;

    static constexpr int kPortraitSlots = 12;
    static constexpr int kPictureSlots = 128;
    static constexpr int kWorkSize = 10000;
    /// The most cp932 bytes a message holds.
    static constexpr int kMessageCapacity = 999;

    /// An enemy of an event battle: its slot (12-16), number and variant.
    struct EventEnemy {
        int slot;
        int number;
        int variant;
    };

    /// `SpeakerId` values below the roster numbers.
    static constexpr int kNarration = -1;
    static constexpr int kTintedWindow = 0;

    /// The dungeon view's veil between its fades.
    static constexpr int kVeil = 200;
    /// A fade to or from black over the screen, 5 steps of alpha a frame.
    static constexpr int kFadeFrames = 60;
    /// Music numbers: none, and the town's.
    static constexpr int kSilence = 0;
    static constexpr int kTownMusic = 10;

    CEvent() = default;
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;
    /// Frees the message pictures and every picture and sound the script loaded.
    virtual ~CEvent();

    /// One frame of the running event. 0 goes on; 1 or more returns to the dungeon (2 also deletes the marker in
    /// slot `CurrentMarker`); -1 returns to the town; other values do nothing.
    virtual int Run() { return 0; }
    /// The running event's battle was lost and the party goes back to the town: whatever the event changed for the
    /// battle alone is put back.
    virtual void BattleLost() {}

    /// Shows a new message (UTF-8, "@" breaks the line), cut to `kMessageCapacity` cp932 bytes on a character
    /// boundary; the reveal and the face slide-in restart.
    void SetMessage(std::string_view text, int speakerId);
    /// Draws the message window once in the tint (r, g, b) and counts the reveal on.
    void DrawMessageWindow(int r, int g, int b);
    /// Slides a picture into a slot (the same id slides in again over its own copy) and asks the party to load a
    /// roster member's large portrait.
    void SetPortrait(int slot, int id);
    /// Sets every slot whose id differs from the given one, loading nothing.
    void SetAllPortraits(const std::array<int, kPortraitSlots>& ids);
    /// Draws all slots once, outer slots last on each side, and advances their fades.
    void DrawPortraits();

    CEventList* eventList = nullptr;
    CSystem* system = nullptr;
    CDungeon* dungeon = nullptr;
    /// The class's number, also the index of the event's own `EventFlag`.
    int EventNumber = 0;
    /// The placement parameter; 0 for classes that take none.
    int Param = 0;
    /// 0 or 1 by class; nothing reads it.
    int ClassConstant = 0;
    int TriggerMode = 0;
    int SymbolKind = 0;
    int X = 0;
    int Y = 0;
    int Step = 0;
    int StepFrame = 0;
    int MessageVisible = 0;
    std::string MessageText;
    int RevealFrame = 0;
    /// -1 narration, 0 a tinted window, 1-99 a roster member, 100 and up the face `images`[id - 99].
    int SpeakerId = 0;
    int MessageBase = 0;
    int MessageFrame = 0;
    std::array<int, kWorkSize> Work{};
    std::array<PortraitSlot, kPortraitSlots> Portraits{};
    std::array<int, kPictureSlots> images{};
    std::array<int, kPictureSlots> sounds{};

protected:
    /// What every event class's constructor sets: the owner and its neighbours, the number, parameter and cell,
    /// and the class's three constants.
    void Place(
        CEventList* list, int x, int y, int number, int param, int triggerMode, int symbolKind, int classConstant = 0);

    // The frame every script follows.

    /// The first frame of the running event, the one frame on which `Step` and `StepFrame` are both 0.
    bool IsLoadingFrame() const { return Step == 0 && StepFrame == 0; }
    /// Loads the message base and frame; a body calls it on its loading frame with its own pictures.
    void LoadMessagePictures();
    /// Loads a picture into `images`[slot] (freed with the event).
    void LoadImage(int slot, const char* path);
    /// Goes to a step; the step's counter restarts, so its first frame sees 1.
    void GoTo(int step)
    {
        Step = step;
        StepFrame = 0;
    }
    /// The dungeon view behind the event.
    void DrawDungeonView();
    /// The portraits, then the message window in the floor tint while it is visible.
    void DrawPortraitsAndWindow();
    /// The dungeon frame after loading: counts the frame, draws the view, the veil of that count (`StandardVeil`, a
    /// closing step's with `closingStep`), the portraits and the window.
    void BeginDungeonFrame(bool closingStep);
    /// The veil of the dungeon frame: fading in over step 0, fading out over a closing step, 200 otherwise.
    int StandardVeil(bool closingStep) const;
    /// A black box over the whole screen at `alpha` (clamped to 0-255 by the drawing).
    static void DrawBlackScreen(int alpha);
    /// The town frame after loading: counts the frame, draws the background `images`[0], the fade in from black
    /// during step 0, the portraits and the window.
    void BeginTownFrame();

    // Steps every script shares; each returns true on the frame its step is over, and the body then goes on.

    /// A line of dialogue: the message at frame `messageFrame`; decide accepted from frame 8 for a message of
    /// frame 1, else from eight frames after the message.
    bool DialogueStep(std::string_view text, int speakerId, int messageFrame = 1);
    /// Decide at frame `frame` or later.
    bool DecideFrom(int frame) const;
    /// A notice page over the scene: the alert band `band` opening, then the lines; decide from `decideFrame`.
    /// With `openingFrame` the band starts opening and the lines fading in only at that frame of the step.
    bool NoticePage(int band, std::span<const char* const> lines, int decideFrame, int openingFrame = 0);
    bool NoticePage(int band, std::initializer_list<const char*> lines, int decideFrame)
    {
        return NoticePage(band, std::span(lines.begin(), lines.size()), decideFrame);
    }
    /// The notice page's drawing alone, at counter c of its band.
    void DrawNoticePage(int band, std::span<const char* const> lines, int c) const;

    enum class Answer { None, Yes, No };
    /// Draws the alert prompt of a yes/no question at counter c; `tintSelected` draws the selected choice and the
    /// cursor ring in the floor tint. From c = 10 the prompt rests (as the closing fade of the stairs draws it).
    void DrawYesNoPrompt(int band, const char* line, int c, bool tintSelected) const
    {
        DrawYesNoPrompt(band, std::span(&line, 1), c, tintSelected, true);
    }
    /// The same prompt with several lines, 18 pixels apart; a band that does not open stands at full size at once.
    /// `options` names the two option pictures when they are not the system's はい and いいえ.
    void DrawYesNoPrompt(int band, std::span<const char* const> lines, int c, bool tintSelected, bool bandOpens,
        const std::array<int, 2>* options = nullptr) const;
    /// Reads the answer from c = 10: left or right toggles (no answer that frame), then decide, then cancel.
    Answer ReadYesNoAnswer(int c) const;

    struct EventBattle {
        int bgmCode;
        int battleType;
        std::span<const EventEnemy> enemies;
        /// The step the battle gives the event back to; 0 for the step ten after the hand-off.
        int returnStep = 0;
    };
    /// The hand-off to the battle: the screen darkens and tiles in over 60 frames; at frame 60 the battle is set
    /// up with its retry snapshots, the scene switches to the battle and the script moves to the next step.
    void StartEventBattle(const EventBattle& battle);
    /// The step after a battle, every frame: portraits out and the window hidden (or a blank message) at frame 1,
    /// a boss's record written (`bossEnemy` 0 for none), the floor music, and the black box lifting.
    void AfterBattleStep(int bossEnemy, bool shadowBoss = false, bool blankMessage = false);
    /// The join banner of a member; decide from frame 120.
    bool JoinBanner(int member, int join1 = 1, int join2 = 2);
    /// The banner leaving, 80 frames.
    bool JoinBannerExit(int member, int join1 = 1, int join2 = 2);
    /// The join banner with its own lines, centred one under the other, for a join of more than one member.
    bool JoinBanner(std::span<const char* const> lines, int join1 = 1, int join2 = 2);
    bool JoinBannerExit(std::span<const char* const> lines, int join1 = 1, int join2 = 2);
    /// The member joins unless already joined: EXP := the party's total, three skill points.
    void JoinMember(int member);
    /// The item banner: the band at (0, 234) and the lines from y 264, 18 pixels apart, at alpha `alpha`.
    void DrawBanner(int band, int alpha, std::initializer_list<const char*> lines) const;
    /// The item banner's showing step, decide from frame 10.
    bool ItemBanner(int band, const char* text);
    /// The item banner's leaving step: alpha 255 - `fadePerFrame` x counter, over `frames` frames.
    bool ItemBannerExit(int band, const char* text, int frames = 10, int fadePerFrame = 40);
    /// An item handed over: key items are set to 1 when 0, others added (up to the bag's limit).
    static void GiveItem(int item, int count, bool keyItem);
    /// A closing step: every portrait out at frame 1; true from frame `frames` on.
    bool ClosingStep(int frames = 20);
    /// The town's last step: a black box of 5 x counter after the step; true at frame 60.
    bool TownClosingStep();

    CParty* Party() const;
    /// The picture a portrait or speaker id names: a roster member's large portrait (1-99) or `images`[id - base]
    /// for ids of 100 and up; 0 when there is none.
    int PortraitPicture(int id) const;

private:
    void DrawSpeaker();
    void DrawRevealedText();
};
