// The library chain at the status-up facility: the subclass stone, the request for the five stones, and the keeper
// joining the party when they are back.
#pragma once

#include "events/core/event_script.h"

extern const EventScript kSubclassTalk;
/// Arms the five stone battles.
extern const EventScript kStonesRequestTalk;

class CEvent49 final : public CScriptOnlyEvent<kSubclassTalk, kTalkSymbolNone> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
class CEvent50 final : public CScriptOnlyEvent<kStonesRequestTalk, kTalkSymbolNone> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};

/// The five stones are handed over and the keeper joins.
class CEvent51 final : public CScriptedEvent {
public:
    CEvent51(CEventList* list, int x, int y, int number);

protected:
    void Settle() override;
};
