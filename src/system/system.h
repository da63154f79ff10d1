// The service hub every manager holds a pointer to: the scene switch, frame counters, input, screen shake, the
// player's options, the frame-rate counter, the music, and the pictures and sounds every scene shares.
#pragma once

#include "persistence/settings_notice.h"
#include "persistence/slot_commit.h"
#include "platform/dx.h"

#include <array>
#include <cstdint>
#include <span>

class CTitle;
class CTown;
class CMenu;
class CParty;
class CDungeon;
class CBattle;
class CBattleReadAhead;
class CBattleStart;
class CEventList;
class CClassSkill;
class CEquipList;

class CSystem {
public:
    // Scene codes stored in SceneCode.
    static constexpr int kSceneTitle = 0;
    static constexpr int kSceneTown = 1;
    static constexpr int kSceneDungeon = 2;
    static constexpr int kSceneBattle = 3;
    static constexpr int kSceneEvent = 4;
    static constexpr int kSceneMenu = 5;
    static constexpr int kSceneQuit = 10;

    // InputCode values of GetInput.
    static constexpr int kInputUp = 1;
    static constexpr int kInputDown = 2;
    static constexpr int kInputLeft = 3;
    static constexpr int kInputRight = 4;
    static constexpr int kInputDecide = 5;
    static constexpr int kInputCancel = 6;
    static constexpr int kInputMap = 7;
    static constexpr int kInputFifth = 8;

    static constexpr int kButtonCount = 8;
    static constexpr int kDigitCells = 13;
    static constexpr int kDigitDot = 10;
    static constexpr int kDigitSeparator = 11;
    static constexpr int kChoiceBarVariants = 9;
    static constexpr int kElemIconCount = 27;
    static constexpr int kWipeCellCount = 60;

    /// Needs the platform started; touches no other manager. Loads the shared pictures and sounds.
    CSystem();

    CTitle* title = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;
    CBattleReadAhead* battleReadAhead = nullptr; ///< the battle, for the openings that read its pictures ahead
    CBattleStart* battleStart = nullptr; ///< the battle, for the events that hand over to it
    CEventList* eventList = nullptr;
    CClassSkill* classSkill = nullptr;
    CEquipList* equipList = nullptr;

    /// 0 title, 1 town, 2 dungeon, 3 battle, 4 event, 5 camp menu, 10 quit; other values run no scene. A change
    /// takes effect from the next frame.
    int SceneCode = 0;
    /// Frames since the current scene or state began; raised by 1 before the scene runs.
    int SceneFrame = 0;
    int PlaySeconds = 0;
    /// Frame within the current second, 0-59.
    int SecondFrame = 0;
    int ScratchInts[10000] = {};
    /// Marker slot (0-999) of the running marker event; a result of 2 deletes that marker.
    int CurrentMarker = 0;
    int Font16 = -1;
    int Font32 = -1;
    /// Per button, in the order decide, cancel, map, fifth, up, down, right, left (not the InputCode order).
    int InputTrigger[kButtonCount] = {};
    int InputHold[kButtonCount] = {};
    /// Screen-shake amplitude in pixels; 0 is none. ShakeX/ShakeY are this frame's offsets.
    int ShakeAmplitude = 0;
    int ShakeX = 0;
    int ShakeY = 0;

    // Options (the settings file stores them in its own byte order).
    int BgmVolume = 32; ///< 0-255
    int SeVolume = 16; ///< 0-255
    int BattleActive = 1;
    int ScreenEffects = 1; ///< 1 runs the blur and glow pass
    int BlurStrength = 80; ///< 0-150
    int GlowStrength = 10; ///< 0-50
    int DungeonEffects = 0; ///< 0 the dungeon's special effects are drawn ("ON"), 1 they are not ("OFF")

    int Fps = 0;
    int FpsLastSample = 0;
    int FpsFrames = 0;
    int TextSpeed = 1; ///< 1-5
    int BgmHandle = -1;
    /// BgmCode of the music playing; 0 is silence.
    int CurrentBgm = 0;

    // Digit sprites: cells 0-9 the digits, 10 a dot, 11 and 12 further glyphs.
    int NumberL[kDigitCells] = {};
    int NumberM[kDigitCells] = {};
    int NumberS[kDigitCells] = {};
    int NumberSS[kDigitCells] = {};
    /// Index 0 is the plain bar, 1-8 its variants (ChoiceBar_L[7] is "ChoiceBar_L7.png").
    int ChoiceBar_S[kChoiceBarVariants] = {};
    int ChoiceBar_M[kChoiceBarVariants] = {};
    int ChoiceBar_L[kChoiceBarVariants] = {};
    /// Cell k is the icon of stat slot k.
    int ElemIcon[kElemIconCount] = {};
    int NBase = -1;
    int Triangle = -1;
    /// The alert box; the town swaps in the box of each screen it shows, the other scenes draw what it holds.
    int AlertPicture = -1;
    /// Puts the title's own alert box in AlertPicture, in place of whichever town screen's box it holds.
    void LoadTitleAlert();
    int Choice_Yes = -1;
    int Choice_No = -1;
    /// The cursor of every yes/no question: 0 yes, 1 no. Each question sets it to 1 before asking.
    int YesNoCursor = 1;

    // Every yes/no question of the game: its box and its two answers, the はい at (500, 350) and the いいえ at
    // (650, 350) with the cursor ring round the chosen one.

    /// Where a scene puts its alert box: centred at (400, 280), or with its corner at (0, 234).
    enum class AlertPlace { Centred, Cornered };
    /// The row the box of a question reaches down to: an alert box is not tall enough for the answers under its
    /// lines, so a question's box runs on from the alert box's top past the cursor ring.
    static constexpr int kQuestionBoxBottom = 430;
    /// How a question draws its answers; the defaults are the plain white ones.
    struct AnswerLook {
        int chosenR = 255, chosenG = 255, chosenB = 255; ///< brightness of the chosen answer
        bool ringTinted = false; ///< the ring in the chosen answer's brightness too
        int strength = 255; ///< below 255 the answers fade out (alpha) and the ring with them
        int yes = -1, no = -1; ///< answer pictures in place of Choice_Yes and Choice_No
    };
    /// The alert box `picture` stretched down from its place's top to `bottom` (a box that holds more than its
    /// lines), opened to `opening` (0 to 1) of that height about its middle, under the caller's blend and brightness.
    void DrawAlertBoxTo(int picture, AlertPlace place, int bottom, double opening) const;
    /// The two answers growing and turning in over frames 0 to 6, the ring `ring` turning one degree a frame round
    /// the one `cursor` (0 yes, 1 no) chooses; leaves blend none and full brightness.
    void DrawAnswers(int cursor, int ring, int frame, const AnswerLook& look) const;
    /// 0 clear, 1 covered: ten columns of 80 px by six rows of 100 px.
    int WipeCells[kWipeCellCount] = {};
    int SeSelect = -1;
    int SeDecide = -1;
    int SeCancel = -1;
    int SeError = -1;
    /// Nothing loads these; playing them makes no sound.
    int SpareSe[3] = { -1, -1, -1 };

    // Per-frame services, called by the frame loop in this order before the scene runs.

    /// SceneFrame + 1, play time, and this frame's shake offsets (four random draws while shaking).
    void UpdateClocks();
    void UpdateFps();
    /// Hold counters and key repeat of the eight buttons from the pad state.
    void UpdateInput();

    /// 1 when the button of that InputCode (1 up, 2 down, 3 left, 4 right, 5 decide, 6 cancel, 7 map, 8 fifth)
    /// triggered this frame: on its first held frame and on every fourth from the 32nd. 0 for any other code.
    int GetInput(int inputCode) const;

    // Drawing. None of these touches the blend mode or the draw brightness.

    /// Top-left at (x, y); any non-zero shake adds this frame's shake offsets.
    void DrawImage(int x, int y, int picture, int trans, int shake) const;
    /// Centred at (x, y); any non-zero shake adds this frame's shake offsets.
    void DrawRotated(int x, int y, double scale, double angle, int picture, int trans, int mirror, int shake) const;
    /// Rotates the picture, then stretches it along the screen axes (a sheared shape), in single precision. Never
    /// shakes; the last argument is not read.
    void DrawScaledRotatedF(int x, int y, double scaleX, double scaleY, double angle, int picture, int unused) const;
    /// DrawScaledRotatedF of each layer's picture in order, under the layer's blend mode and strength; the blend mode
    /// is left as it was. Pictures of one size are sampled together.
    void DrawScaledRotatedLayersF(
        int x, int y, double scaleX, double scaleY, double angle, std::span<const platform::PictureLayer> layers) const;
    /// Scales the picture, then rotates it (a rotated rectangle), in hundredths of a pixel. Shakes only when shake
    /// is exactly 1.
    void DrawScaledRotated(int x, int y, double scaleX, double scaleY, double angle, int picture, int shake) const;
    /// Digit sprites of a value 0 to 10^16 - 1. size: 0 NumberSS, 1 NumberS, 2 NumberL, 3 NumberM. align 0 puts
    /// the first digit at x, 1 the units digit at x. Anything else draws nothing.
    void DrawNumber(int64_t value, int x, int y, int size, int align) const;
    /// Decimal digits of value (1-16); 0 for 10^16 and more; -1 for negative values.
    static int CountDigits(int64_t value);
    static int Max(int a, int b) { return a < b ? b : a; }
    static int Min(int a, int b) { return b < a ? b : a; }
    static int Abs(int a) { return a < 0 ? -a : a; }

    // Tile wipe, music and sound effects.

    /// Mode 1 covers one random clear cell, mode 0 uncovers one random covered cell, other modes change nothing;
    /// then draws the cover. Called once a frame during a transition.
    void TileWipe(int mode);
    /// Switches the music; the same code again keeps the track playing; 0 (or an unknown code) is silence.
    void PlayBgm(int bgmCode);
    /// Plays a sound once from its start at SeVolume.
    void PlaySe(int sound) const;

    // Settings and save files.

    /// Reads the seven options from save/sys.vqs. A missing file keeps the values already held. A damaged one (not
    /// the 106 bytes the game writes, or an option outside its range) keeps them as well and is written again with
    /// them and its clear marks, and the player is told the settings were reset.
    void LoadSettings();
    /// Writes the seven options to save/sys.vqs, keeping the clear marks of bytes 7-9. Returns false when the file
    /// cannot be written, and says so, with the system's reason, on standard error and to the player.
    bool SaveSettings();
    /// The three clear marks of save/sys.vqs as the ending wrote them: cleared, cleared in hard mode, cleared with
    /// every pillar event, each 0 or 1: a damaged mark above 1 reads as 1, one the file does not hold (missing or
    /// short file) as 0.
    std::array<int, 3> ReadClearMarks() const;
    /// Writes the seven options held now and these three clear marks to save/sys.vqs (a missing file is made).
    /// Returns false (and says so on standard error) when the file cannot be written.
    bool SaveClearMarks(const std::array<int, 3>& marks);
    /// What the player is told of the settings file, and for how many more frames.
    SettingsNotice settingsNotice;
    /// Draws the settings notice over the bottom of the frame while it lasts, counting the frame.
    void ShowSettingsNotice();
    // Save slots, defined in src/persistence. CommitSlot writes the whole slot and says what the slot holds after,
    // and why the disk refused; SaveSlot is true only when it holds this save, confirmed on disk. LoadSlot returns
    // false, changing nothing, for a slot it cannot read.
    SaveReport CommitSlot(int slot);
    bool SaveSlot(int slot) { return CommitSlot(slot).commit == SlotCommit::Done; }
    bool SaveSlotHeader(int slot);
    void LoadSlotHeader(int slot);
    bool LoadSlot(int slot);
    bool SaveCharacter(int slot, int rosterNumber);
    void LoadCharacter(int slot, int rosterNumber);
    bool SaveFloorMaps(int slot, int floor);
    bool LoadFloorMaps(int slot, int floor);

private:
    bool WriteSettingsFile(const std::array<int, 3>& clearMarks);
};
