// Both boss rushes played from their sign-post through every stage of the one battle to the prize: the strong
// formation fights each stage's real enemies, whose last one to fall brings in the next, until the final stage's
// victory hands the party back to the event.
#include "battle/battle.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "support/boss_fight.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Stage = std::array<int, 5>; ///< the enemy numbers of slots 12 to 16 as the stage comes in

struct RushCase {
    std::string name;
    int event;
    int firstType;
    std::vector<Stage> stages;
    int64_t finalExp; ///< what the final stage's knock-out pools
};

Stage Alone(int number)
{
    return { 0, number, 0, 0, 0 };
}

const RushCase kRushes[] = {
    { "TheFirstRush", 2020, 100,
        { Alone(9001), Alone(9032), Alone(9040), Alone(9050), Alone(9060), Alone(9075), Alone(9140), Alone(9150),
            Alone(9160), { 0, 9180, 0, 9181, 9182 }, Alone(9200), Alone(9201) },
        160'000 },
    { "TheStrongRush", 2021, 200,
        { Alone(9301), Alone(9302), Alone(9303), Alone(9304), Alone(9305), Alone(9306), Alone(9307), Alone(9308),
            Alone(9309), { 0, 9310, 0, 9311, 9312 }, Alone(9313), Alone(9314) },
        500'000 },
};

class BossRushFight : public BossFightTest, public testing::WithParamInterface<RushCase> {
protected:
    static constexpr int kPrize = 316;
    static constexpr int kPressLimit = 5000;

    /// Presses decide for the player until `done` holds.
    bool PressUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < kPressLimit; ++i) {
            if (done())
                return true;
            harness.Press(DX_PAD_DECIDE);
        }
        return false;
    }

    Stage Standing() const
    {
        Stage ids{};
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
            ids[slot - kFirstEnemySlot] = battle.units[slot] ? battle.units[slot]->Id : 0;
        return ids;
    }
};

TEST_P(BossRushFight, EveryStageComesInWithItsRealEnemiesAndTheVictoryGivesThePrize)
{
    const RushCase& rush = GetParam();
    SeatStrongParty();
    EquipNum[kPrize] = 0;
    system.SceneCode = CSystem::kSceneEvent;
    events.StartEvent(rush.event, 10, 10, 0);
    ASSERT_TRUE(PressUntil([&] { return system.SceneCode == CSystem::kSceneBattle; }));
    ASSERT_EQ(battle.battleType, rush.firstType);
    WatchEnemySlots();

    std::vector<Stage> seen;
    int lastType = -1;
    ASSERT_TRUE(FightUntil([&] {
        if (battle.battleType != lastType) {
            lastType = battle.battleType;
            seen.push_back(Standing());
        }
        return Won() || Lost();
    }));
    ASSERT_TRUE(Won());
    EXPECT_EQ(seen, rush.stages);
    EXPECT_EQ(lastType, rush.firstType + int(rush.stages.size()) - 1);
    EXPECT_EQ(battle.expPool, rush.finalExp) << "only the final stage's knock-out pays";
    for (const Stage& stage : rush.stages) {
        for (const int number : stage) {
            if (number == 0)
                continue;
            EXPECT_EQ(party.DefeatCount[number], 0) << "a rush keeps no record of " << number;
        }
    }
    ExpectNoActionReplaced();

    ASSERT_TRUE(PressUntil([&] { return system.SceneCode == CSystem::kSceneEvent; }));
    ASSERT_TRUE(PressUntil([&] { return events.RunningEvent == nullptr; }));
    EXPECT_EQ(EquipNum[kPrize], 1);
    EXPECT_EQ(events.EventFlag[rush.event], 2);
}

INSTANTIATE_TEST_SUITE_P(
    Boss, BossRushFight, testing::ValuesIn(kRushes), [](const auto& info) { return info.param.name; });

} // namespace
