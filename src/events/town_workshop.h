// The workshop chain at the shop: the repair request and the repair, what materials are for, the crafting machine
// and its repair, and the keeper joining the party.
#pragma once

#include "events/town_talk_script.h"

/// The keeper names the price of the repair; the talk branches on whether the party already has it.
class CEvent40 final : public CTownTalk {
public:
    CEvent40(CEventList* list, int x, int y, int number);

protected:
    int NextStep(int step) const override;
};

/// The repair: the materials and the money go, the repaired item comes back.
class CEvent41 final : public CTownTalk {
public:
    CEvent41(CEventList* list, int x, int y, int number);

protected:
    void Settle() override;
};

extern const TownTalkScript kMaterialsTalk;
extern const TownTalkScript kMachineTalk;
extern const TownTalkScript kKeeperJoinsTalk;

using CEvent42 = CScriptedTalk<kMaterialsTalk, kTalkSymbolNone>;
using CEvent43 = CScriptedTalk<kMachineTalk, kTalkSymbolNone>;

/// The part for the crafting machine is handed over; crafting opens from the next visit of the shop.
class CEvent44 final : public CTownTalk {
public:
    CEvent44(CEventList* list, int x, int y, int number);

protected:
    void Settle() override;
};

using CEvent45 = CScriptedTalk<kKeeperJoinsTalk, kTalkSymbolNone>;
