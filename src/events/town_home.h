// The talks at the party's lodgings: the formation, reserve members, luring enemies, and the visitor who joins.
#pragma once

#include "events/town_talk_script.h"

extern const TownTalkScript kFormationTalk;
extern const TownTalkScript kReserveTalk;
extern const TownTalkScript kLuringTalk;
extern const TownTalkScript kVisitorJoinsTalk;

using CEvent46 = CScriptedTalk<kFormationTalk, kTalkSymbolNone>;
using CEvent47 = CScriptedTalk<kReserveTalk, kTalkSymbolNone>;
using CEvent48 = CScriptedTalk<kLuringTalk, kTalkSymbolNone>;
using CEvent52 = CScriptedTalk<kVisitorJoinsTalk, kTalkSymbolNone>;
