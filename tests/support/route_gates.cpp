#include "support/route_gates.h"

#include "dungeon/placement_rows.h"
#include "events/map/gate_rows.h"
#include "events/map/rock_gate_conditions.h"
#include "party/party.h"
#include "support/achievement_leg.h"
#include "support/collection_leg.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace route {
namespace {

    constexpr int kRockGate = 13;

    /// Rock gate `gate`'s count of unlocked achievements met as a player meets it: the cells the workshop, the shop,
    /// battles fled or lost, steps and the clock earn are played for (`road::PlayForAchievements`), then the count is
    /// checked. False once the run failed, a gate play leaves shut among those.
    bool EarnAchievements(Replay& r, const GateRow& gate)
    {
        const int before = road::UnlockedAchievements(r);
        if (!road::PlayForAchievements(r))
            return false;
        const int earned = road::UnlockedAchievements(r);
        const std::string line = "the grind of rock " + std::to_string(gate.code) + " to " + std::to_string(gate.amount)
            + " achievements: " + std::to_string(earned) + " unlocked by play (was " + std::to_string(before) + ")";
        if (!GateOpens(gate.code, r.Events(), *r.harness().game().Party))
            return r.Fail("rock gate " + std::to_string(gate.code) + " is still shut: " + line);
        std::printf("earned: %s\n", line.c_str());
        return true;
    }

    /// Rock gate `gate`'s count of kinds of sub equipment met as a player meets it: the chests holding new kinds or
    /// the materials of their recipes opened (`road::OpenChestsOfNewKinds`), the wanderers and hidden lords that hand
    /// them over beaten (`road::BeatWanderersOfNewKinds`, `road::BeatHiddenLordsOfNewKinds`), the workshop's new pieces
    /// crafted and the shop's bought (`road::CollectSubEquipment`), the drops still short farmed on the floors whose
    /// random battles hand them over (`road::FarmNewKinds`), then the count is checked: where play falls short the
    /// replay fails, naming the kinds never had.
    bool EarnSubEquipmentKinds(Replay& r, const GateRow& gate)
    {
        const int before = road::SubEquipmentKinds();
        if (!road::OpenChestsOfNewKinds(r, gate.amount) || !road::BeatWanderersOfNewKinds(r, gate.amount)
            || !road::BeatHiddenLordsOfNewKinds(r, gate.amount) || !road::CollectSubEquipment(r, gate.amount)
            || !road::FarmNewKinds(r, gate.amount))
            return false;
        const int collected = road::SubEquipmentKinds();
        const std::string line = "the grind of rock " + std::to_string(gate.code) + " to " + std::to_string(gate.amount)
            + " kinds of sub equipment: " + std::to_string(collected) + " obtained by play (was "
            + std::to_string(before) + ")";
        if (collected >= gate.amount) {
            std::printf("earned: %s\n", line.c_str());
            return true;
        }
        std::string missing;
        for (int item = 200; item <= 399; ++item)
            if (EquipObtained[item] == 0 && EquipPrice[item] > 0)
                missing += " " + std::to_string(item);
        return r.Fail("rock gate " + std::to_string(gate.code) + " is still shut: play has not reached its "
            + std::to_string(gate.amount) + " kinds of sub equipment (" + line + "; never had:" + missing + ")");
    }

} // namespace

void GrantGateGrind(Replay& r, int floor)
{
    CParty& party = *r.harness().game().Party;
    for (const PlacementRow& row : kPlacementRows) {
        const auto gate = std::ranges::find(kGates, row.param, &GateRow::code);
        if (row.floor != floor || row.number != kRockGate || gate == std::end(kGates)
            || GateOpens(gate->code, r.Events(), party))
            continue;
        switch (gate->test) {
        case GateTest::SubEquipKinds:
            if (!EarnSubEquipmentKinds(r, *gate))
                return;
            break;
        case GateTest::Achievements:
            if (!EarnAchievements(r, *gate))
                return;
            break;
        case GateTest::BattlesWon:
        case GateTest::Money:
        case GateTest::MaterialKinds:
        case GateTest::Crafts:
            r.Fail("rock gate " + std::to_string(gate->code) + " on floor " + std::to_string(floor)
                + " is still shut: play has not reached its " + std::to_string(gate->amount));
            return;
        default: break;
        }
    }
}

} // namespace route
