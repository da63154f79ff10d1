#pragma once

class CEventList;
class CSystem;
class CDungeon;

/// Base of every event class. An event object is either a marker on the current floor (held in
/// `CEventList::Markers`, never run) or the running event (`CEventList::RunningEvent`, run once per frame in
/// scene 4). Both are owned and deleted by the event list through this base.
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

    CEvent() = default;
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;
    virtual ~CEvent() = default;

    /// One frame of the running event. 0 goes on; 1 or more returns to the dungeon (2 also deletes the marker in
    /// slot `CurrentMarker`); -1 returns to the town; other values do nothing.
    virtual int Run() { return 0; }

    CEventList* eventList = nullptr;
    CSystem* system = nullptr;
    CDungeon* dungeon = nullptr;
    /// The class's number, also the index of the event's own `EventFlag`.
    int EventNumber = 0;
    /// The placement parameter; 0 for classes that take none.
    int Param = 0;
    int TriggerMode = 0;
    int SymbolKind = 0;
    int X = 0;
    int Y = 0;

protected:
    /// What every event class's constructor sets: the owner and its neighbours, the number, parameter and cell,
    /// and the class's constant trigger mode and symbol.
    void Place(CEventList* list, int x, int y, int number, int param, int triggerMode, int symbolKind);
};
