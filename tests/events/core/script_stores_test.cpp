// What the scripts test and store, as the player, the solver and the story tests read them.
#include "dungeon/dungeon_world.h"
#include "events/core/script_stores.h"
#include "party/character.h"
#include "tables/equip_list.h"

#include <gtest/gtest.h>

namespace {

// Runs conditions and stores against a real world. GoogleTest builds a new fixture for each test,
// so flags and party records start afresh, but the item tables are globals and have to be cleared
// by hand.
class ScriptStoresTest : public testing::Test {
protected:
    // Runs after the world member is built, so the tests start with an empty bag whatever that
    // construction left in the tables.
    void SetUp() override
    {
        std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
        std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
    }
    // The leading :: is required: inside the class the plain name finds this one-argument member
    // and hides the free function.
    bool Holds(const Condition& condition) const { return ::Holds(condition, *world.eventList, *world.party); }
    void Apply(std::initializer_list<Store> stores) { ApplyStores(stores, *world.eventList, *world.party); }

    DungeonWorld world;
};

TEST_F(ScriptStoresTest, ConditionsReadTheirOwnCounters)
{
    // Flags 719 and 816 hold 2 and 3 and count as done; 817 holds 1 and does not, nor does 720,
    // which is not set here. That gives the 2 the last case expects.
    static constexpr int kPartners[] = { 719, 720, 816, 817 };
    world.eventList->EventFlag[513] = 3;
    world.eventList->EventFlag[719] = 2;
    world.eventList->EventFlag[816] = 3;
    world.eventList->EventFlag[817] = 1;
    EquipNum[13] = 2;
    EquipObtained[219] = 1;
    // A value of 2 separates an exact comparison with 1 from a test for any non-zero flag.
    world.party->JoinedFlag[9] = 2;
    world.party->Characters[12]->BattlePoints = 49;
    // Two entries above zero make two kinds, however many times each was beaten.
    world.party->DefeatCount[8001] = 1;
    world.party->DefeatCount[8002] = 4;
    world.party->DropsReceived = 30;
    world.party->WanderersDefeated = 1;
    // One row per check. The world is set up once above and the rows only read it, so their order
    // does not matter; the name is printed when a row fails.
    struct Case {
        const char* name;
        Condition condition;
        bool holds;
    };
    const Case cases[] = {
        { "always", {}, true },
        { "flag at least 2 counts 3 as done", { Measure::Flag, 513, Compare::AtLeast, 2 }, true },
        { "flag equal", { Measure::Flag, 513, Compare::Equal, 2 }, false },
        { "two items are below three", { Measure::ItemCount, 13, Compare::Below, 3 }, true },
        { "obtained", { Measure::Obtained, 219, Compare::Equal, 1 }, true },
        { "battles one short", { Measure::BattleCount, 12, Compare::AtLeast, 50 }, false },
        { "joined exactly 1", { Measure::Joined, 9, Compare::Equal, 1 }, false },
        { "kinds beaten", { Measure::DefeatedKinds, 0, Compare::AtLeast, 2 }, true },
        { "a boss record", { Measure::DefeatCount, 8002, Compare::AtLeast, 4 }, true },
        { "drops", { Measure::DropsCollected, 0, Compare::AtLeast, 31 }, false },
        { "wanderers", { Measure::WandererVictories, 0, Compare::NotEqual, 0 }, true },
        { "two of four partners done", { Measure::DoneFlags, 0, Compare::Equal, 2, kPartners }, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Holds(c.condition), c.holds) << c.name;
}

TEST_F(ScriptStoresTest, ItemStoresMarkTheFindAndNeverGoBelowZero)
{
    // Subtracting 3 from these 2 must stop at 0 instead of reaching -1.
    EquipNum[13] = 2;
    EquipNum[850] = 4;
    // The ItemSetIfZero rows name no count: 851 starts empty and becomes 1, while 850 keeps its 4
    // but is still marked obtained.
    Apply({ { StoreKind::ItemSubtract, 13, 3 }, { StoreKind::ItemSetIfZero, 850 }, { StoreKind::ItemSetIfZero, 851 },
        { StoreKind::ItemAdd, 561, 2 }, { StoreKind::ItemSet, 320, 1 }, { StoreKind::ItemZero, 818 } });
    EXPECT_EQ(EquipNum[13], 0);
    EXPECT_EQ(EquipNum[850], 4) << "a key item already held keeps its count";
    EXPECT_EQ(EquipObtained[850], 1);
    EXPECT_EQ(EquipNum[851], 1);
    EXPECT_EQ(EquipNum[561], 2);
    EXPECT_EQ(EquipObtained[561], 1);
    EXPECT_EQ(EquipNum[320], 1);
    EXPECT_EQ(EquipObtained[320], 1);
}

TEST_F(ScriptStoresTest, StoresUnderAConditionAreMadeOnlyWhileItHolds)
{
    world.eventList->EventFlag[413] = 2;
    // The first store carries no condition and is made regardless. The second passes because flag
    // 413 is 2; the third fails because flag 412 was left unset, so 514 stays 0.
    Apply({ { StoreKind::Flag, 220, 2 }, { StoreKind::Flag, 513, 1, { Measure::Flag, 413, Compare::AtLeast, 2 } },
        { StoreKind::Flag, 514, 1, { Measure::Flag, 412, Compare::AtLeast, 2 } } });
    EXPECT_EQ(world.eventList->EventFlag[220], 2);
    EXPECT_EQ(world.eventList->EventFlag[513], 1);
    EXPECT_EQ(world.eventList->EventFlag[514], 0);
}

TEST_F(ScriptStoresTest, AJoinGivesTheTotalExperienceOnlyOnceAndBossRecordsTakeTheAverageOrAFixedValue)
{
    // Too large for 32 bits, so the copy into the member's Exp must keep the full width.
    world.party->TotalExp = 7'000'000'000;
    world.party->JoinedFlag[25] = 0;
    world.Member(0, 1).Level = 30;
    world.party->DefeatCount[9001] = 1;
    // kAverageLevel asks for the party's average at the time of the store, while a plain number
    // such as 100 is written as it is.
    Apply({ { StoreKind::Join, 25 }, { StoreKind::BossRecord, 9001, kAverageLevel },
        { StoreKind::BossRecord, 9301, 100 } });
    EXPECT_EQ(world.party->JoinedFlag[25], 1);
    EXPECT_EQ(world.party->Characters[25]->Exp, 7'000'000'000);
    EXPECT_EQ(world.party->Characters[25]->SkillPoints, 3);
    EXPECT_EQ(world.party->DefeatCount[9001], world.party->AverageLevel());
    EXPECT_EQ(world.party->DefeatCount[9301], 100);

    // Cleared so that a second grant would show up as 3 again.
    world.party->Characters[25]->SkillPoints = 0;
    Apply({ { StoreKind::Join, 25 } });
    EXPECT_EQ(world.party->Characters[25]->SkillPoints, 0) << "a member already joined is left as it is";
}

} // namespace
