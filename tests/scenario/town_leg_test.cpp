// The town leg from a new game, with the player's buttons only: random battles until the EXP pays for the level
// asked for, then the town turns it into levels, a formation of every joined member, skills, equipment and, with
// the money left, status-ups of HP and attack or magic.
#include "battle/battle.h"
#include "party/character.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/town_leg.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <span>

namespace {

struct FormationGear {
    std::int64_t price = 0; ///< of the items the formation wears
    int skillPoints = 0;
    int levels = 0;
};

FormationGear Worn(const CParty& party)
{
    FormationGear front;
    for (const int member : party.FormationSlots) {
        if (member == 0)
            continue;
        const CCharacter& c = *party.Characters[member];
        for (const int id : c.EquipSlots)
            front.price += EquipPrice[id];
        front.skillPoints += c.SkillPoints;
        front.levels += c.Level;
    }
    return front;
}

TEST(TownLegTest, LevelsArrangesTrainsAndEquipsTheFormationFromANewGame)
{
    GameHarness harness(HarnessData::Generated, 20261214);
    Replay replay(harness, "town-leg");
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    CParty& party = *harness.game().Party;
    // Three members join outside the formation, as the story's joins leave them; member 6 comes at a level above
    // the first four and belongs in the front row.
    for (const int member : { 5, 6, 7 })
        party.JoinedFlag[member] = 1;
    party.Characters[6]->Level = 12;
    party.Characters[6]->RecalcStats(1);
    // The hub's talk about the party's growth follows at once.
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    constexpr int kLevel = 4;
    ASSERT_LT(road::FrontLevel(party).now, kLevel);
    const FormationGear before = Worn(party);
    const std::int64_t spent = party.ShopSpent;

    ASSERT_TRUE(road::TownLeg(replay, kLevel)) << replay.Failure();

    EXPECT_TRUE(road::InHubMenu(replay));
    EXPECT_GE(road::FrontLevel(party).now, kLevel);
    EXPECT_LT(std::ranges::find(party.FormationSlots, 6), party.FormationSlots + 4)
        << "the strongest member stands in the front row";
    const FormationGear after = Worn(party);
    // The first floor's shop sells one item of each kind the leg buys, so nothing bought is replaced: all of the
    // money the shop took is worn (with what the battles dropped).
    EXPECT_GT(party.ShopSpent, spent);
    EXPECT_GE(after.price - before.price, party.ShopSpent - spent);
    // Each level brings a skill point; the skill page took some of them.
    EXPECT_LT(after.skillPoints, before.skillPoints + after.levels - before.levels);
    for (const int member : party.FormationSlots) {
        if (member == 0)
            continue;
        const CCharacter& c = *party.Characters[member];
        EXPECT_EQ(c.Hp, c.StatFinal[0]) << "member " << c.Number << " not rested";
    }
    // What the shop left went into steps of each front member's HP and its attack or magic, whichever is its higher,
    // until the money bought no more; the HP steps among them.
    EXPECT_GT(party.StatusUpsBought, 0);
    int hpSteps = 0;
    for (const int member : std::span(party.FormationSlots, 4)) {
        const CCharacter& c = *party.Characters[member];
        const int row = c.StatFinal[kStatMagic] > c.StatFinal[kStatAttack] ? 3 : 1;
        hpSteps += c.StatPoints[0];
        for (const int bought : { 0, row })
            EXPECT_LT(party.Money, CParty::StatusUpCost(bought, c.StatPoints[bought], c.CostPercent))
                << "member " << member << ", row " << bought;
    }
    EXPECT_GT(hpSteps, 0);

    // The next battle holds every joined member: four in front, the rest in the reserve to step in.
    ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
    ASSERT_TRUE(road::StartRandomBattle(replay)) << replay.Failure();
    const CBattle& battle = *harness.game().Battle;
    std::set<int> standing;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        if (battle.units[slot])
            standing.insert(battle.units[slot]->Id);
    }
    EXPECT_EQ(standing, (std::set<int>{ 1, 2, 3, 4, 5, 6, 7 }));
    EXPECT_TRUE(battle.units[0] && battle.units[1] && battle.units[2] && battle.units[3]);
}

} // namespace
