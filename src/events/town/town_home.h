// The talks at the party's lodgings: the formation, reserve members, luring enemies, and the visitor who joins.
#pragma once

#include "events/core/event_script.h"

extern const EventScript kFormationTalk;
extern const EventScript kReserveTalk;
extern const EventScript kLuringTalk;
extern const EventScript kVisitorJoinsTalk;

class CEvent46 final : public CScriptOnlyEvent<kFormationTalk, kTalkSymbolNone> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
class CEvent47 final : public CScriptOnlyEvent<kReserveTalk, kTalkSymbolNone> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
class CEvent48 final : public CScriptOnlyEvent<kLuringTalk, kTalkSymbolNone> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
class CEvent52 final : public CScriptOnlyEvent<kVisitorJoinsTalk, kTalkSymbolNone> {
public:
    using CScriptOnlyEvent::CScriptOnlyEvent;
};
