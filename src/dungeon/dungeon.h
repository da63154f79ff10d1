#pragma once

#include "dungeon/wanderer.h"

#include <array>
#include <cstdint>
#include <memory>

class CSystem;
class CParty;
class CTown;
class CBattleStart;
class CBattleReadAhead;
class CMenu;
class CEventList;
class CEvent;
class CCharacter;
struct CellRange;
struct ScreenOffset;

/// The floor's colour, 0 to 255 each; used as draw brightness by the dungeon, the battle and the message windows.
struct FloorColour {
    int r;
    int g;
    int b;
};

/// Scene 2: the leader walking a floor of 128 x 128 cells, with everything that says where the party stands in
/// the dungeon. One instance for the whole run.
/// The temperature (tenths of a degree) of floor 13 or 14 with the flags of its switches as they stand; 500 on any
/// other floor.
int FloorTemperatureOf(int floor, const CEventList& events);

class CDungeon {
public:
    static constexpr int kMapSize = 128;
    static constexpr int kWandererSlots = 100;
    static constexpr int kDefeatMarkCount = 1000;
    /// A defeated wanderer's `DefeatMarks` entry; it counts down by 1 at every dungeon entry from the town.
    static constexpr int kDefeatMarkStart = 13;

    /// `DungeonState` values.
    static constexpr int kStateIntro = 0;
    static constexpr int kStateIdle = 1;
    static constexpr int kStateWalking = 2;
    static constexpr int kStateFullMap = 3;
    static constexpr int kStateRandomBattle = 4;
    static constexpr int kStateAfterBattle = 5;
    static constexpr int kStateTpLoss = 6;
    static constexpr int kStatePartyLost = 7;
    static constexpr int kStateToCamp = 10;
    static constexpr int kStateFromCamp = 11;
    static constexpr int kStateWandererBattle = 12;
    static constexpr int kStateHardModeRefusal = 20;
    static constexpr int kStatePushBack = 21;
    /// The stairs or a fall did not enter `RefusedFloor`, whose map is damaged: its notice until decide or cancel.
    static constexpr int kStateFloorRefused = 22;

    /// `Facing` and neighbour-mask bits.
    static constexpr int kUp = 1;
    static constexpr int kRight = 2;
    static constexpr int kDown = 4;
    static constexpr int kLeft = 8;

    using Layer = std::array<std::array<int, kMapSize>, kMapSize>;

    CDungeon();
    ~CDungeon();
    CDungeon(const CDungeon&) = delete;
    CDungeon& operator=(const CDungeon&) = delete;

    /// Replaces everything that belongs to the floor. The caller sets `Floor` (and the cell) first: the map files
    /// are read for the argument, while the markers, the music and the wanderers follow `Floor`.
    void LoadFloor(int floor);
    /// Reads data/TDnn.txt, MDnn.txt and ODnn.txt into the three layers. A missing walkable or decoration file, or
    /// a floor outside 1 to 40, leaves all-zero layers and says so on standard error; a missing explored file
    /// means nothing explored.
    void ReadFloorMaps(int floor);
    /// True, with a message on stderr, when the floor's walkable or decoration map is there but is not a floor map
    /// (the start-up check saw it whole, so it was damaged since): the caller keeps the party out of the floor
    /// instead of letting it walk an empty one.
    bool FloorMapsDamaged(int floor) const;
    /// Writes `ExploredMap` to data/ODnn.txt ("#" explored, "." not, CR LF line ends), replacing the file whole.
    /// Returns false (and says so on standard error) when it could not be written.
    bool WriteExploredMap(int floor);
    /// Up 1, right 2, down 4, left 8 for each neighbour holding 1 in the layer (0 walkable, 1 explored); the
    /// explored layer adds 16 for the cell itself. Any other layer gives 0.
    int NeighbourMask(int x, int y, int layer) const;
    /// Marks the cell (if walkable) and its walkable 4-neighbours explored; `NewlyExplored` says which neighbours
    /// this call revealed.
    void MarkExplored(int x, int y);
    /// Plays the music of `Floor`.
    void PlayFloorBgm();
    /// Rebuilds `FloorTemperature` from 500 and the switch flags of the current floor (13 or 14).
    void ComputeFloorTemperature();
    /// 1 when a live marker with trigger mode 3 stands on the cell.
    int IsBlockedByMarker(int x, int y) const;
    static constexpr bool InMap(int x, int y) { return x >= 0 && y >= 0 && x < kMapSize && y < kMapSize; }
    /// True when the cell of the current floor lies in its far zone (slower gauge, stronger enemies).
    bool InDeepZone(int x, int y) const;

    /// One frame of scene 2: the state machine, then the drawing while the scene is still 2. Always 0.
    int Frame();
    /// One frame of the state machine.
    void Update();

    /// One whole frame of the dungeon screen in states 0-7, 10, 11, 20 and 21 (nothing in the others). Events call
    /// it first in each of their frames. Not free of side effects: it advances the atmosphere's particles one step
    /// and, in state 4, covers one more wipe tile, so it must run exactly once per frame.
    void Draw();
    /// The dungeon at rest as the tutorials that lift their veil show it: without the explored cells' sparkles and
    /// the head-up display, and with the floor's title line only when `titleLine` is set.
    void DrawStoryView(bool titleLine);
    /// The cell view around the leader, scrolled by frame and facing as during a step; (0, 0) draws it at rest.
    void DrawView(int frame, int facing);
    /// The fading rings on the cells the last step revealed.
    void DrawExploreSparkles();
    /// Frame, floor number, encounter gauge, mini-map and its marker icons.
    void DrawHud();
    /// The explored floor with the leader and the marker icons, offset by (offsetX, offsetY).
    void DrawFullMap(int offsetX, int offsetY);
    /// The floor's 240-frame title sequence, by `SceneFrame`.
    void DrawFloorIntro();
    /// The floor group's overlay, particles and blur, and the temperature line of floors 13-15.
    void DrawAtmosphere();

    CSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CBattleStart* battle = nullptr; ///< the battle, for the openings that hand over to it
    CBattleReadAhead* battleReadAhead = nullptr; ///< the battle, for the openings that read its pictures ahead
    CMenu* menu = nullptr;
    CEventList* eventList = nullptr;

    int DungeonState = kStateIntro;
    int Floor = 1;
    int PosX = 50;
    int PosY = 50;
    int EncounterGauge = 0;
    int EncounterRate = 20;
    int Facing = kDown;
    /// The floor the last refusal kept the party out of, named by its notice.
    int RefusedFloor = 0;
    /// Indexed [x][y]: x is the column of the floor map files, y their line.
    Layer WalkableMap{};
    Layer DecorationMap{};
    Layer ExploredMap{};
    /// Up, right, down, left: 1 when the last exploration step revealed that neighbour.
    std::array<int, 4> NewlyExplored{};
    int SparkleTimer = 18;
    FloorColour FloorTint{ 255, 255, 255 };
    std::array<int8_t, kDefeatMarkCount> DefeatMarks{};
    std::array<std::unique_ptr<CWanderer>, kWandererSlots> Wanderers;
    int DiveWins = 0;
    int DiveEscapes = 0;
    int TpLossStep = 0;
    int TpLossSlot = 0;
    int PartyLostStep = 0;
    int MapScrollX = 400;
    int MapScrollY = -100;
    int64_t DiveExp = 0;
    int64_t DiveMoney = 0;
    int DiveItems = 0;

    int GridPicture = 0;
    std::array<int, 16> WalkTiles{};
    int TileShadow = 0;
    /// Pn of the floor folder in slot n; G likewise (a `DecorationMap` value is the index of the G drawn there).
    std::array<int, 17> FloorPieces{};
    std::array<int, 10> FloorGrounds{};
    std::array<int, 4> IntroTitles{};
    int FloorTitle = 0;
    int FloorCircle = 0;
    int FloorBigCircle = 0;
    std::array<int, 7> MiniMapPieces{};
    int Backdrop = 0;
    int BackdropGlow = 0;
    int FloorBackground = 0;
    int IntroMarker = 0;
    std::array<int, 32> LeaderSheet{};

    int WalkPose = 0;
    int AnimTick = 0;
    std::array<std::array<int, 20>, 1000> AtmosphereParticles{};
    int BlurScreen = 0;
    /// Tenths of a degree.
    int FloorTemperature = 500;

    /// The return to the town: the entry formation back in place with full HP, MP and TP.
    void RestoreEntryFormation();
    /// The return to the town: each expedition counter raises the party's best record of its kind.
    void FoldDiveRecords();
    /// The party's way home when it is lost or the game is won: the explored map written, the markers gone, the
    /// entry formation back, the records folded, the expedition's counters cleared and the town's hub at its first
    /// facility.
    void ReturnToTown();

private:
    /// Creates the current floor's wanderers that pass their condition, in their listed entries.
    void PlaceWanderers();

    void UpdateIntro();
    void UpdateIdle();
    void UpdateWalking();
    void UpdateFullMap();
    void UpdateRandomBattle();
    void UpdateAfterBattle();
    void UpdateTpLoss();
    void UpdatePartyLost();
    void UpdateToCamp();
    void UpdateFromCamp();
    void UpdateWandererBattle();
    /// A notice's state: from its 10th frame decide or cancel closes it into `nextState`.
    void CloseNotice(int nextState);
    void UpdatePushBack();

    /// CurrentMarker := slot, scene 4, and the marker's twin becomes the running event.
    void StartMarker(int slot);
    /// Starts the live markers of the leader's cell (on a step only those with a trigger mode), in slot order.
    void StartMarkersHere(bool stepOn);
    bool RefusedInHardMode(const CEvent& marker) const;
    /// The gauge growth of one completed step.
    int GaugeGain() const;
    /// The first wanderer in slot order standing on the leader's cell.
    const CWanderer* WandererHere() const;
    /// The character in a formation slot; null for an empty slot.
    CCharacter* FormationMember(int slot) const;
    bool AnyMemberOutOfTp() const;

    /// Decoration, markers, wanderers and the leader, cell by cell so that later rows overdraw earlier ones.
    void DrawViewObjects(const CellRange& range, ScreenOffset scroll);
    void DrawLeader();
    /// "nＦ　name" at the top-left in every drawn state but the intro.
    void DrawFloorTitleLine();
    /// The fade, wipe, message or map of the transient state.
    void DrawStateOverlay();
    void DrawTpLossOverlay();
    void DrawPartyLostOverlay();
    /// Floors 4-6: the scene drawn so far, blurred, laid over itself.
    void BlurDrawnScene();
    /// Marker icons of the maps: the markers inside the range at their map cells.
    void DrawMapIcons(const CellRange& range, int originX, int originY);
};
