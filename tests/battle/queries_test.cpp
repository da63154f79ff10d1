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

// The tables a turn's passives and a hit's modifiers read must answer every skill as the look-ups one at a time do:
// a skill held twice counts with its first slot at level 1 or more, a slot at level 0 or with an id outside the
// table changes no skill of the table, and a member who has not joined, an enemy or an empty slot holds no skill.
TEST(BattleQueries, SkillTablesAnswerAsTheSingleLookUps)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Member(0, 1);
    world.Learn(1, 215, 0);
    world.Learn(1, 215, 3);
    world.Learn(1, 215, 5);
    world.Learn(1, -4, 2);
    world.Learn(1, kSkillIds, 6);
    world.Learn(1, kSkillIds - 1, 7);
    world.Member(2, 2);
    world.Learn(2, 215, 4);
    world.Learn(2, 1102, 1);
    world.Learn(2, 1102, 2);
    world.Member(3, 3);
    world.Learn(3, 1102, 2);
    world.party->JoinedFlag[3] = 0;
    world.Member(6, 4);
    world.Learn(4, 215, 9);
    world.party->JoinedFlag[48] = 1;
    world.Learn(48, 318, 5);
    world.Enemy(12, 48);
    const LearnedSkills front = b.FrontSkills();
    for (int id = 0; id < kSkillIds; ++id) {
        ASSERT_EQ(front.Level(id), b.FrontSkillLevel(id)) << id;
        for (int slot = -1; slot <= kSlotCount; ++slot)
            ASSERT_EQ(b.SlotSkills(slot).Level(id), b.SkillLevel(slot, id)) << slot << " " << id;
    }
    EXPECT_EQ(front.Level(215), 4);
    EXPECT_EQ(b.SlotSkills(0).Level(215), 3);
    EXPECT_EQ(front.Level(1102), 1);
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
