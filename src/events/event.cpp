/*
 * Ties an event to its list, cell and trigger; `list` must not be null, as its neighbours are read
 * here.
 */
#include "events/event.h"

#include "dungeon/event_list.h"

void CEvent::Place(CEventList* list, int x, int y, int number, int param, int triggerMode, int symbolKind)
{
    eventList = list;
    system = list->system;
    dungeon = list->dungeon;
    EventNumber = number;
    Param = param;
    TriggerMode = triggerMode;
    SymbolKind = symbolKind;
    X = x;
    Y = y;
}
