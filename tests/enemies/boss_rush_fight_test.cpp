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

Stage OnlyBoss(int number)
{
    return { 0, number, 0, 0, 0 };
}

const RushCase kRushes[] = {
    { "TheFirstRush", 2020, 100,
        { OnlyBoss(9001), OnlyBoss(9032), OnlyBoss(9040), OnlyBoss(9050), OnlyBoss(9060), OnlyBoss(9075),
            OnlyBoss(9140), OnlyBoss(9150), OnlyBoss(9160), { 0, 9180, 0, 9181, 9182 }, OnlyBoss(9200),
            OnlyBoss(9201) },
        160'000 },
    { "TheStrongRush", 2021, 200,
        { OnlyBoss(9301), OnlyBoss(9302), OnlyBoss(9303), OnlyBoss(9304), OnlyBoss(9305), OnlyBoss(9306),
            OnlyBoss(9307), OnlyBoss(9308), OnlyBoss(9309), { 0, 9310, 0, 9311, 9312 }, OnlyBoss(9313),
            OnlyBoss(9314) },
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
