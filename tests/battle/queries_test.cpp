#include "support/battle_fixture.h"

#include <gtest/gtest.h>

TEST(BattleQueries, SkillLevelsComeFromJoinedPartyRecordsOnly)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Member(0, 1);
    world.Learn(1, 215, 0); // a slot holding the skill at level 0 does not count
    world.Learn(1, 215, 3);
    world.Member(6, 2);
    world.Learn(2, 215, 4);
    // An enemy whose number equals a joined roster number still has no skills.
    world.party->JoinedFlag[48] = 1;
    world.Learn(48, 215, 5);
    world.Enemy(12, 48);
    EXPECT_EQ(b.SkillLevel(0, 215), 3);
    EXPECT_EQ(b.SkillLevel(1, 215), 0);
    EXPECT_EQ(b.SkillLevel(12, 215), 0);
    EXPECT_EQ(b.FrontSkillLevel(215), 3);
    EXPECT_EQ(b.PartySkillLevel(215), 4);
    world.party->JoinedFlag[1] = 0;
    EXPECT_EQ(b.SkillLevel(0, 215), 0);
}

TEST(BattleQueries, EquipmentAndPresence)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Member(5, 9);
    world.Equip(9, 312);
    world.Enemy(13, 9);
    EXPECT_EQ(b.HasEquipment(5, 312), 1);
    EXPECT_EQ(b.HasEquipment(13, 312), 0);
    EXPECT_EQ(b.IsInParty(9), 1);
    EXPECT_EQ(b.IsInFront(9), 0);
    EXPECT_EQ(b.UnitId(13), 9);
    EXPECT_EQ(b.UnitId(14), 0);
}

TEST(BattleQueries, HpBands)
{
    BattleWorld world;
    constexpr struct {
        int64_t hp;
        int band;
    } kCases[] = { { 1200, 1 }, { 1000, 1 }, { 999, 2 }, { 750, 2 }, { 749, 3 }, { 500, 3 }, { 499, 4 }, { 250, 4 },
        { 249, 5 }, { 0, 5 }, { -50, 1 } };
    for (const auto& c : kCases)
        EXPECT_EQ(world.battle->HpBand(c.hp, 1000), c.band) << c.hp;
}
