#include "dungeon/event_factory.h"

#include "events/event.h"

std::unique_ptr<CEvent> CreateEvent(CEventList*, int, int, int, int)
{
    return nullptr;
}
