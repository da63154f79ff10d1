// The preparation for a long fight: the formation lined up for it, and the camp's pages that line it up and rest the
// party, pressed as a player presses them.
#include "dungeon/dungeon.h"
#include "party/character.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/rush_preparation.h"
#include "support/stage_saves.h"
#include "support/stat_world.h"
#include "system/system.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

/// The enemies' HP and the party's members standing at each turn, and the still turns the last one ends on.
struct StillCase {
    const char* name;
    std::vector<std::pair<std::int64_t, int>> turns;
    int still;
};

class StallWatchTest : public testing::TestWithParam<StillCase> {};

TEST_P(StallWatchTest, TurnsInWhichNeitherSideHurtsTheOtherAreCounted)
{
    road::StallWatch watch;
    int still = -1;
    for (const auto& [enemyHp, standing] : GetParam().turns)
        still = watch.Note(enemyHp, standing);
    EXPECT_EQ(still, GetParam().still);
}

// clang-format off
const StillCase kStillCases[] = {
    // A lone attacker whose blows take the least a blow takes, one HP each.
    { "OneHpABlow", { { 1000, 1 }, { 999, 1 }, { 998, 1 }, { 997, 1 } }, 3 },
    // The enemy winning back what the blows take stands still as well.
    { "HealedBack", { { 1000, 2 }, { 999, 2 }, { 1000, 2 }, { 999, 2 } }, 3 },
    // Two HP in one turn is a blow that hurts: the stretch starts again from it.
    { "ABlowThatHurts", { { 1000, 1 }, { 999, 1 }, { 997, 1 }, { 996, 1 } }, 1 },
    // A member falling is the enemy hurting the party.
    { "AMemberFalls", { { 1000, 2 }, { 1000, 2 }, { 1000, 1 } }, 0 },
    // A member brought back takes nothing from the stretch.
    { "AMemberBack", { { 1000, 1 }, { 1000, 2 }, { 1000, 2 } }, 2 },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Preparation, StallWatchTest, testing::ValuesIn(kStillCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StallWatchStageTest, ANewEnemyStartsTheStretchAgain)
{
    road::StallWatch watch;
    for (int turn = 0; turn < 5; ++turn)
        watch.Note(1000, 1);
    watch.NewEnemy();
    // The next enemy's HP stands above the last one's: its first turn begins a stretch, it does not extend one.
    EXPECT_EQ(watch.Note(50'000, 1), 0);
    EXPECT_EQ(watch.Note(50'000, 1), 1);
}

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

// A fight given up is left as a player leaves it: the game closed and started again, and the save made before it
// loaded from the title.
TEST(CampPreparationTest, AGameStartedAgainLoadsTheSaveMadeBeforeIt)
{
    GameHarness harness(HarnessData::Generated, 20261226);
    Replay replay(harness, "restart");
    ASSERT_TRUE(road::StartNewGame(replay) && road::ReachHubMenu(replay)) << replay.Failure();
    std::array<int, kFormationSlots> saved;
    std::ranges::copy(harness.game().Party->FormationSlots, saved.begin());
    ASSERT_TRUE(road::SaveToSlot(replay, stage::kSaveSlot)) << replay.Failure();
    std::array<int, kFormationSlots> changed = saved;
    std::swap(changed[0], changed[1]);
    ASSERT_TRUE(road::LineUp(replay, changed)) << replay.Failure();

    harness.Restart();
    EXPECT_EQ(replay.Sys().SceneCode, CSystem::kSceneTitle);
    ASSERT_TRUE(road::LoadFromTitle(replay, stage::kSaveSlot)) << replay.Failure();
    EXPECT_TRUE(std::ranges::equal(harness.game().Party->FormationSlots, saved))
        << testing::PrintToString(harness.game().Party->FormationSlots);
}

} // namespace
