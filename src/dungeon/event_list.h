#pragma once

#include "events/core/event.h"

#include <array>
#include <memory>
#include <span>

class CSystem;
class CTown;
class CParty;
class CDungeon;
struct PlacementRow;

/// The state of all scripted content: one flag per event number, the markers of the current floor and the
/// running event. Built once at start-up; the four neighbour pointers are stored by the start-up wiring.
class CEventList {
public:
    static constexpr int kFlagCount = 10000;
    static constexpr int kMarkerSlots = 1000;
    static constexpr int kSymbolPictureCount = 19;

    /// Flag values: 0 off, 1 armed (markers of the number are live), 2 done, 3 done by the second outcome.
    static constexpr int kFlagOff = 0;
    static constexpr int kFlagArmed = 1;
    static constexpr int kFlagDone = 2;

    /// All flags 0, every slot empty, no running event; loads the symbol pictures.
    CEventList();
    ~CEventList();
    CEventList(const CEventList&) = delete;
    CEventList& operator=(const CEventList&) = delete;

    /// Arms the flags of a new game (sets to 1 only; callers start from all-zero flags).
    void ArmNewGameFlags();
    /// Arms floors 4 to 6; the stairs call it on the first arrival on floor 4.
    void ArmFloors4To6Flags();
    /// Arms floors 7 to 21; the stairs call it on the first arrival on floor 7, then `ArmAddedContentFlags`.
    void ArmFloors7To21Flags();
    /// Arms the later additions and sets flag 53 to 2; re-arms flags that stood at 2.
    void ArmAddedContentFlags();

    /// Deletes every marker, then places the floor's rows whose condition holds, in table order from slot 0.
    void PlaceFloorEvents(int floor);
    /// Creates the event of a number as a marker in the first empty slot; nothing for a number without a class or
    /// when every slot is taken.
    void PlaceEvent(int number, int x, int y, int param);
    /// Deletes the running event, then creates the event of a number as the new running event (none for a number
    /// without a class). Sets neither `SceneCode` nor `CurrentMarker`: callers do, before the call.
    void StartEvent(int number, int x, int y, int param);
    /// Deletes every marker and empties its slot.
    void ClearMarkers();
    /// True while the flag of an event number is 1: its markers are drawn, block and start.
    bool IsLive(int number) const;
    /// The placement rows of a floor in table order; empty outside 1 to 21.
    static std::span<const PlacementRow> FloorRows(int floor);
    /// Whether a placement row's condition holds for the current flags.
    bool RowHolds(const PlacementRow& row) const;
    /// Draws the symbol of a marker kind (or 100/101 for a wanderer) standing on the cell whose screen centre is
    /// (x, y). A symbol that draws ends in blend none and white brightness; one that draws nothing changes nothing.
    void DrawEventSymbol(int symbol, int x, int y, int param) const;

    CSystem* system = nullptr;
    CTown* town = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    std::array<int, kFlagCount> EventFlag{};
    std::array<std::unique_ptr<CEvent>, kMarkerSlots> Markers;
    std::unique_ptr<CEvent> RunningEvent;
    std::array<int, kSymbolPictureCount> SymbolPictures{};
};
