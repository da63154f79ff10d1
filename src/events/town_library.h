// The library chain at the status-up facility: the subclass stone, the request for the five stones, and the keeper
// joining the party when they are back.
#pragma once

#include "events/town_talk_script.h"

extern const TownTalkScript kSubclassTalk;
/// Arms the five stone battles.
extern const TownTalkScript kStonesRequestTalk;

using CEvent49 = CScriptedTalk<kSubclassTalk, kTalkSymbolNone>;
using CEvent50 = CScriptedTalk<kStonesRequestTalk, kTalkSymbolNone>;

/// The five stones are handed over and the keeper joins.
class CEvent51 final : public CTownTalk {
public:
    CEvent51(CEventList* list, int x, int y, int number);

protected:
    void Settle() override;
};
