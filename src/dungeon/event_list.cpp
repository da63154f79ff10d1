/*
 * Fills the marker slots of a floor from the placement table, holds the running event and tells
 * which event numbers are live. PlaceFloorEvents clears the slots, tests the floor's rows against
 * EventFlag through RowHolds and hands those that hold to PlaceEvent. Row conditions are read at
 * that moment, so a later flag change does not by itself add or remove a marker.
 */
#include "dungeon/event_list.h"

#include "dungeon/event_factory.h"
#include "dungeon/placement_rows.h"
#include "platform/dx.h"
#include "tables/sorted_rows.h"

#include <algorithm>

namespace {
// Symbol pictures by index; no symbol file carries the number 11, and from index 16 on the file numbers run one
// below the index.
constexpr const char* kSymbolPaths[CEventList::kSymbolPictureCount] = {
    "img1/Event/EventSymbol00.png",
    "img1/Event/EventSymbol01.png",
    "img1/Event/EventSymbol02.png",
    "img1/Event/EventSymbol03.png",
    "img1/Event/EventSymbol04.png",
    "img1/Event/EventSymbol05.png",
    "img1/Event/EventSymbol06.png",
    "img1/Event/EventSymbol07.png",
    "img1/Event/EventSymbol08.png",
    "img1/Event/EventSymbol09.png",
    "img1/Event/EventSymbol10.png",
    "img1/Spell/045.png",
    "img1/Event/EventSymbol12.png",
    "img1/Event/EventSymbol13.png",
    "img1/Event/EventSymbol14.png",
    "img1/Spell/039.png",
    "img1/Event/EventSymbol15.png",
    "img1/Event/EventSymbol16.png",
    "img1/Dungeon/WalkShadow.png",
};
} // namespace

CEventList::CEventList()
{
    for (int i = 0; i < kSymbolPictureCount; ++i)
        SymbolPictures[i] = dx_load_image(kSymbolPaths[i]);
}

CEventList::~CEventList() = default;

void CEventList::ClearMarkers()
{
    for (auto& marker : Markers)
        marker.reset();
}

void CEventList::PlaceEvent(int number, int x, int y, int param)
{
    // The search ends after one attempt. With slots 0 and 1 taken, a number without a class tries
    // slot 2 and leaves it for the next call.
    for (auto& slot : Markers) {
        if (slot)
            continue;
        // A number without a class leaves this slot empty and tries no later one.
        slot = CreateEvent(this, number, x, y, param);
        return;
    }
}

void CEventList::StartEvent(int number, int x, int y, int param)
{
    // The old event is destroyed before the new one is constructed; the assignment alone would
    // build the new one while the old still existed.
    RunningEvent.reset();
    RunningEvent = CreateEvent(this, number, x, y, param);
}

bool CEventList::IsLive(int number) const
{
    // The range tests come first, so a number such as -1 or 10000 answers false instead of
    // indexing outside EventFlag.
    return number >= 0 && number < kFlagCount && EventFlag[number] == kFlagArmed;
}

std::span<const PlacementRow> CEventList::FloorRows(int floor)
{
    return RowsWithKey(kPlacementRows, floor, &PlacementRow::floor);
}

bool CEventList::RowHolds(const PlacementRow& row) const
{
    switch (row.condition) {
    case PlacementCondition::Always: return true;
    case PlacementCondition::IfNotDone: return EventFlag[row.flag] != kFlagDone;
    case PlacementCondition::IfDone: return EventFlag[row.flag] == kFlagDone;
    }
    return false;
}

void CEventList::PlaceFloorEvents(int floor)
{
    ClearMarkers();
    for (const PlacementRow& row : FloorRows(floor)) {
        if (RowHolds(row))
            PlaceEvent(row.number, row.x, row.y, row.param);
    }
}
