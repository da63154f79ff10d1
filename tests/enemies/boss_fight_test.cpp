// Every map enemy and boss of floors 1 to 7 fought to victory by a strong formation and to defeat by a weak one, in
// the battle's real states, every action it queues a real one.
#include "battle/battle.h"
#include "party/party.h"
#include "support/boss_fight.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kRoaming[] = { 8001, 8002, 8040, 8060, 8061, 8070, 8090, 8100, 8101, 8150, 8160, 8170 };
constexpr int kBosses[] = { 9001, 9002, 9003, 9004, 9030, 9031, 9032, 9037, 9040, 9041, 9042, 9050, 9051, 9060, 9061,
    9070, 9071, 9072, 9073, 9074, 9075 };

std::vector<int> AllEnemies()
{
    std::vector<int> all(std::begin(kRoaming), std::end(kRoaming));
    all.insert(all.end(), std::begin(kBosses), std::end(kBosses));
    return all;
}

class EveryBossFight : public BossFightTest, public testing::WithParamInterface<int> {};

TEST_P(EveryBossFight, FallsToTheStrongFormationAfterActing)
{
    SeatStrongParty();
    Start(GetParam(), BattleTypeOf(GetParam()));
    ASSERT_TRUE(FightUntil([&] { return Won() || Lost(); }));
    EXPECT_TRUE(Won());
    EXPECT_FALSE(standIn->Log().empty()) << "the enemy never had a turn";
    ExpectNoActionReplaced();
}

TEST_P(EveryBossFight, DefeatsTheWeakFormation)
{
    SeatWeakParty();
    Start(GetParam(), BattleTypeOf(GetParam()));
    ASSERT_TRUE(FightUntil([&] { return Won() || Lost(); }));
    EXPECT_TRUE(Lost());
    ExpectNoActionReplaced();
}

INSTANTIATE_TEST_SUITE_P(Boss, EveryBossFight, testing::ValuesIn(AllEnemies()),
    [](const auto& info) { return "Enemy" + std::to_string(info.param); });

using RevivalFight = BossFightTest;

TEST_F(RevivalFight, E9042RisesOnceFromItsFirstKnockOutAndFallsForGoodToTheSecond)
{
    // One member: after the revival only it is ready before the risen boss, so the boss gets a turn of its own.
    SeatStrongParty(1);
    Start(9042, kBattleEventRetry);
    size_t revivedAt = 0;
    bool revived = false;
    ASSERT_TRUE(FightUntil([&] {
        const CUnit* boss = battle.units[kSlot].get();
        if (!revived && boss && boss->AiWork[20] == 1) {
            revived = true;
            revivedAt = standIn->Log().size();
            EXPECT_EQ(boss->Hp, 1);
        }
        return Won() || Lost();
    }));
    ASSERT_TRUE(revived);
    EXPECT_TRUE(Won());
    EXPECT_GT(standIn->Log().size(), revivedAt) << "it acts again after rising";
    EXPECT_EQ(party.DefeatCount[9042], 1);
    EXPECT_EQ(battle.expPool, 880) << "the rewards come with the second knock-out only";
    EXPECT_EQ(battle.moneyPool, 400);
    for (size_t i = revivedAt; i < standIn->Log().size(); ++i) {
        const RecordingStandIn::Entry& e = standIn->Log()[i];
        const int turn = e.turn - 1;
        EXPECT_EQ(e.action.number, turn % 2 == 0 ? 20045 : 582) << "turn " << turn;
    }
}

} // namespace
