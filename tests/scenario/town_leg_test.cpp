// The town leg from a new game, with the player's buttons only: random battles until the EXP pays for the level
// asked for, then the town turns it into levels, skills and equipment the party wears.
#include "party/character.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/town_leg.h"
#include "tables/equip_list.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

struct FrontGear {
    std::int64_t price = 0; ///< of the items the front members wear
    int skillPoints = 0;
    int levels = 0;
};

FrontGear Front(const CParty& party)
{
    FrontGear front;
    for (int slot = 0; slot < 4; ++slot) {
        const CCharacter& c = *party.Characters[party.FormationSlots[slot]];
        for (const int id : c.EquipSlots)
            front.price += EquipPrice[id];
        front.skillPoints += c.SkillPoints;
        front.levels += c.Level;
    }
    return front;
}

TEST(TownLegTest, LevelsTrainsAndEquipsTheFrontMembersFromANewGame)
{
    GameHarness harness(HarnessData::Generated, 20261214);
    Replay replay(harness, "town-leg");
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    const CParty& party = *harness.game().Party;
    constexpr int kLevel = 4;
    ASSERT_LT(road::FrontLevel(party).now, kLevel);
    const FrontGear before = Front(party);
    const std::int64_t spent = party.ShopSpent;

    ASSERT_TRUE(road::TownLeg(replay, kLevel)) << replay.Failure();

    EXPECT_TRUE(road::InHubMenu(replay));
    EXPECT_GE(road::FrontLevel(party).now, kLevel);
    const FrontGear after = Front(party);
    // The first floor's shop sells one item of each kind the leg buys, so nothing bought is replaced: all of the
    // money the shop took is worn.
    EXPECT_GT(party.ShopSpent, spent);
    EXPECT_EQ(after.price - before.price, party.ShopSpent - spent);
    // Each level brings a skill point; the skill page took some of them.
    EXPECT_LT(after.skillPoints, before.skillPoints + after.levels - before.levels);
    for (int slot = 0; slot < 4; ++slot) {
        const CCharacter& c = *party.Characters[party.FormationSlots[slot]];
        EXPECT_EQ(c.Hp, c.StatFinal[0]) << "member " << c.Number << " not rested";
    }
}

} // namespace
