/*
 * Decides whether a rock gate opens, shows its message and, in CEvent14, takes the party to
 * another floor. A gate's row, found by code, names a test with its ids or amount; GateOpens
 * checks it against the party, the event flags and the equipment tables. CEvent13 waits 20 frames,
 * shows the text, then whitens the view if the gate opens or ends after a short pause if it does
 * not. CEvent14 darkens the view, writes the explored map, changes the floor and leaves the
 * loading to ArriveOnFloor.
 */
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/map/gate_rows.h"
#include "events/map/map_objects.h"
#include "events/map/rock_gate_conditions.h"
#include "party/party.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <cstdint>

namespace {

// Needs kGates sorted by code. The result points into the table, so it is never owned by the
// caller.
const GateRow* FindGate(int code)
{
    const auto it = std::ranges::lower_bound(kGates, code, {}, &GateRow::code);
    return it != std::end(kGates) && it->code == code ? &*it : nullptr;
}

// Counts ids, not copies, with both bounds included: 500 to 599 covers 100 ids, and an item whose
// entry is 3 adds 1.
int CountObtained(int first, int last)
{
    int count = 0;
    for (int item = first; item <= last; ++item)
        count += EquipObtained[item] >= 1 ? 1 : 0;
    return count;
}

template <std::size_t N> int CountDone(const CEventList& events, const std::array<int, N>& flags)
{
    int count = 0;
    for (int flag : flags)
        count += events.EventFlag[flag] >= CEventList::kFlagDone ? 1 : 0;
    return count;
}

/// True when every non-zero id passes.
template <class Pass> bool AllIds(const std::array<int, 4>& ids, Pass pass)
{
    // Zero marks an unused place, so a row with four zeros passes without the test being called.
    for (int id : ids) {
        if (id != 0 && !pass(id))
            return false;
    }
    return true;
}

} // namespace

bool GateOpens(int code, const CEventList& events, const CParty& party)
{
    const GateRow* gate = FindGate(code);
    if (!gate)
        return false;
    const auto& ids = gate->ids;
    switch (gate->test) {
    case GateTest::Never: return false;
    case GateTest::BattlesWon: return party.BattlesWon >= gate->amount;
    case GateTest::Money: return party.Money >= std::int64_t{ gate->amount };
    case GateTest::Joined: return AllIds(ids, [&](int member) { return party.Joined(member); });
    case GateTest::MaterialKinds: return CountObtained(500, 599) >= gate->amount;
    case GateTest::SubEquipKinds: return CountObtained(200, 399) >= gate->amount;
    case GateTest::Achievements: {
        int unlocked = 0;
        for (int state : party.AchievementState)
            unlocked += state >= 2 ? 1 : 0;
        return unlocked >= gate->amount;
    }
    // Here amount is the value each flag must reach, not a number of flags: two ids with amount 2
    // need both flags at 2 or more.
    case GateTest::FlagsDone: return AllIds(ids, [&](int flag) { return events.EventFlag[flag] >= gate->amount; });
    case GateTest::Obtained: return AllIds(ids, [](int item) { return EquipObtained[item] >= 1; });
    case GateTest::Owned: return AllIds(ids, [](int item) { return EquipNum[item] >= 1; });
    case GateTest::Crafts: return party.ItemsCrafted >= gate->amount;
    case GateTest::Companions: {
        int joined = 0;
        // Members count from 1 to 48, both included; number 0 is not asked about.
        for (int member = 1; member <= 48; ++member)
            joined += party.Joined(member) ? 1 : 0;
        return joined >= gate->amount;
    }
    case GateTest::ShadowBosses: return CountDone(events, kShadowBossFlags) >= gate->amount;
    // Needs the complete set and ignores amount: a single flag below kFlagDone keeps the gate
    // shut.
    case GateTest::HiddenBosses:
        return CountDone(events, kHiddenBossFlags) == static_cast<int>(kHiddenBossFlags.size());
    }
    return false;
}

const char* GateMessage(int code, const CEventList& events, const CParty& party)
{
    const GateRow* gate = FindGate(code);
    if (!gate)
        return kGateDefault;
    if (gate->switchNotice)
        return GateOpens(code, events, party) ? gate->text : kGateDefault;
    return gate->text;
}

int CEvent13::Run()
{
    if (IsLoadingFrame())
        LoadAlert();
    ++StepFrame;
    DrawDungeonView();
    DrawPortraitsAndWindow();
    switch (Step) {
    case 0:
        if (StepFrame >= 20)
            GoTo(10);
        return 0;
    case 10:
        // The test runs again on the frame the dialogue ends, so the outcome follows the state at
        // that moment and not the one at which the text opened.
        if (DialogueStep(GateMessage(Param, *eventList, *Party()), kTintedWindow))
            GoTo(GateOpens(Param, *eventList, *Party()) ? 100 : 20);
        return 0;
    case 20: return StepFrame >= 10 ? 1 : 0;
    default: FadeBox(5 * StepFrame, true); return StepFrame >= 50 ? 2 : 0;
    }
}

int CEvent14::Run()
{
    if (IsLoadingFrame())
        LoadAlert();
    ++StepFrame;
    DrawDungeonView();
    FadeBox(5 * StepFrame);
    if (StepFrame < 60)
        return 0;
    // Must come before Floor changes, since the map is written under the floor number passed here.
    // The departure place is taken now for the same reason: ArriveOnFloor needs it to send the
    // party back.
    dungeon->WriteExploredMap(dungeon->Floor);
    const Departure from = DeparturePlace();
    switch (Param) {
    case 1701:
        --dungeon->Floor;
        dungeon->PosX = 60;
        dungeon->PosY = 65;
        break;
    case 1400:
        ++dungeon->Floor;
        dungeon->PosX = 71;
        dungeon->PosY = 95;
        break;
    // Other codes go down one floor and keep x and y; the two cases above also set the landing
    // cell.
    default: --dungeon->Floor; break;
    }
    ArriveOnFloor(from);
    return 1;
}
