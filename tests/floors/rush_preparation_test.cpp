// The preparation for a long fight: the formation lined up for it, and the camp's pages that line it up and rest the
// party, pressed as a player presses them.
#include "dungeon/dungeon.h"
#include "party/character.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/rush_preparation.h"
#include "support/stat_world.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

constexpr int kAllyHeal = 502;

/// A formation as the town lines it up, with the healers among it and the member strengths (HP by attack).
struct LongFightCase {
    const char* name;
    std::array<int, kFormationSlots> formation;
    std::vector<std::pair<int, int>> healers; ///< member, attack
    std::array<int, kFormationSlots> wanted;
};

class LongFightFormationTest : public testing::TestWithParam<LongFightCase>, protected StatWorld {
protected:
    LongFightFormationTest()
    {
        // Member m is stronger than member m + 1, and nobody heals unless the case says so.
        for (int member = 1; member <= kFormationSlots; ++member) {
            CCharacter& c = *party.Characters[member];
            c.Number = member;
            std::ranges::fill(c.SkillSlots, SkillSlot{});
            c.StatFinal[kStatMaxHp] = 10'000;
            c.StatFinal[kStatAttack] = 1'000 * (kFormationSlots + 1 - member);
            c.StatFinal[kStatMagic] = 0;
            party.JoinedFlag[member] = 1;
        }
    }
};

TEST_P(LongFightFormationTest, TheStrongestHealerTakesTheWeakestFrontPlace)
{
    const LongFightCase& c = GetParam();
    for (const auto& [member, attack] : c.healers) {
        party.Characters[member]->SkillSlots[0] = { kAllyHeal, 1 };
        party.Characters[member]->StatFinal[kStatAttack] = attack;
    }
    EXPECT_EQ(road::LongFightFormation(party, c.formation), c.wanted);
}

// clang-format off
const LongFightCase kLongFightCases[] = {
    // The weakest of the front row (5) waits first in the reserve; the others keep their order.
    { "HealerInTheReserve", { 2, 5, 3, 4, 6, 7, 1, 8, 9, 10, 11, 12 }, { { 1, 500 } },
        { 2, 3, 4, 1, 5, 6, 7, 8, 9, 10, 11, 12 } },
    { "TheStrongerOfTwoHealers", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }, { { 9, 500 }, { 11, 20'000 } },
        { 1, 2, 3, 11, 4, 5, 6, 7, 8, 9, 10, 12 } },
    { "AHealerInFrontAlready", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }, { { 2, 500 }, { 9, 20'000 } },
        { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 } },
    { "NoHealer", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }, {},
        { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 } },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Preparation, LongFightFormationTest, testing::ValuesIn(kLongFightCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CampPreparationTest, TheFormationPageLinesUpAndTheRestTurnsTpIntoMp)
{
    GameHarness harness(HarnessData::Generated, 20261225);
    Replay replay(harness, "camp-preparation");
    ASSERT_TRUE(road::StartNewGame(replay) && road::ReachHubMenu(replay)) << replay.Failure();
    CParty& party = *harness.game().Party;

    // The new game's four members, lined up anew: swaps within the front row, between the rows and out of a slot left
    // empty.
    ASSERT_EQ(party.FormationSlots[3], 4) << testing::PrintToString(party.FormationSlots);
    const std::array<int, kFormationSlots> wanted{ 2, 4, 0, 3, 0, 0, 0, 0, 0, 1, 0, 0 };
    ASSERT_TRUE(road::LineUp(replay, wanted)) << replay.Failure();
    EXPECT_TRUE(std::ranges::equal(party.FormationSlots, wanted)) << testing::PrintToString(party.FormationSlots);
    EXPECT_TRUE(road::InHubMenu(replay));

    ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
    // An odd deficit costs a whole TP for its last MP; a member of the reserve rests as well.
    CCharacter& front = *party.Characters[party.FormationSlots[0]];
    CCharacter& reserve = *party.Characters[party.FormationSlots[9]];
    front.Mp = front.StatFinal[kStatMaxMp] - 5;
    reserve.Mp = reserve.StatFinal[kStatMaxMp] - 4;
    const auto frontTp = front.Tp;
    const auto reserveTp = reserve.Tp;
    ASSERT_TRUE(road::RestAtCamp(replay)) << replay.Failure();
    EXPECT_EQ(front.Mp, front.StatFinal[kStatMaxMp]);
    EXPECT_EQ(front.Tp, frontTp - 3);
    EXPECT_EQ(reserve.Mp, reserve.StatFinal[kStatMaxMp]);
    EXPECT_EQ(reserve.Tp, reserveTp - 2);
    EXPECT_TRUE(road::DungeonIdle(replay));
}

} // namespace
