// The workshop chain at the shop: the repair request and the repair, what materials are for, the crafting machine
// and its repair, and the keeper joining the party.
#pragma once

#include "events/core/event_script.h"

/// The keeper names the price of the repair; the talk branches on whether the party already has it.
class CEvent40 final : public CScriptedEvent {
public:
    CEvent40(CEventList* list, int x, int y, int number);

protected:
    int NextStep(int step) const override;
};

/// The repair: the materials and the money go, the repaired item comes back.
class CEvent41 final : public CScriptedEvent {
public:
    CEvent41(CEventList* list, int x, int y, int number);

protected:
    void Settle() override;
};

extern const EventScript kMaterialsTalk;
extern const EventScript kMachineTalk;
extern const EventScript kKeeperJoinsTalk;

class CEvent42 final : public CScriptOnlyEvent<kMaterialsTalk, kTalkSymbolNone> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
class CEvent43 final : public CScriptOnlyEvent<kMachineTalk, kTalkSymbolNone> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};

/// The part for the crafting machine is handed over; crafting opens from the next visit of the shop.
class CEvent44 final : public CScriptedEvent {
public:
    CEvent44(CEventList* list, int x, int y, int number);

protected:
    void Settle() override;
};

class CEvent45 final : public CScriptOnlyEvent<kKeeperJoinsTalk, kTalkSymbolNone> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
