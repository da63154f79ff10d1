// The temperature puzzle: the crystal that explains it, the switches that raise or lower the floor's temperature,
// the circles that only work inside their window, and the reset of both floors.
#pragma once

#include "events/core/event_script.h"
#include "events/map/temperature_rows.h"

#include <string>

/// The pair of the circle `id` and whether the id is the pair's first circle; null for an id without a pair.
const CirclePair* FindCirclePair(int id, bool& first);
/// The notice of a circle whose window is not met.
std::string CircleWindowText(const CirclePair& pair);

extern const EventScript kCrystalScript;
extern const EventScript kTemperatureSwitchScript;
extern const EventScript kTemperatureResetScript;
extern const EventScript kCircleScript;

class CEvent1315 final : public CScriptedEvent {
public:
    CEvent1315(CEventList* list, int x, int y, int number)
        : CScriptedEvent(list, x, y, number, kConversationMarker, 0, kCrystalScript)
    {
    }
};

/// Toggles the switch flag named by its parameter.
class CEvent1316 final : public CScriptedEvent {
public:
    CEvent1316(CEventList* list, int x, int y, int number, int param)
        : CScriptedEvent(list, x, y, number, { kTriggerBlock, 56, 1 }, param, kTemperatureSwitchScript)
    {
    }
};

/// A warp circle: its parameter is its id in the pairs' table.
class CEvent1317 final : public CScriptedEvent {
public:
    CEvent1317(CEventList* list, int x, int y, int number, int param)
        : CScriptedEvent(list, x, y, number, { kTriggerStep, 8 }, param, kCircleScript)
    {
    }

protected:
    std::optional<int> OwnStep() override;
};

class CEvent1350 final : public CScriptedEvent {
public:
    CEvent1350(CEventList* list, int x, int y, int number, int param)
        : CScriptedEvent(list, x, y, number, { kTriggerBlock, 59, 1 }, param, kTemperatureResetScript)
    {
    }
};
