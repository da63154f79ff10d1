/*
 * Checks how a battle's party units are rebuilt from the formation and how two slots trade places.
 * CreateFriends runs over a world that already holds units, so both replaced and untouched state
 * can be seen: units follow FormationSlots and the character records, while enemies and gauges
 * stay. SwapSlots moves units and gauges together.
 */
#include "support/battle_fixture.h"

#include <gtest/gtest.h>

TEST(PartyUnits, OneFreshUnitPerOccupiedFormationSlot)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    for (int roster : { 1, 2, 5 })
        world.Member(0, roster);
    world.party->FormationSlots[0] = 1;
    world.party->FormationSlots[1] = 2;
    world.party->FormationSlots[4] = 5;
    world.Member(7, 3); // a leftover unit in a slot the formation leaves empty
    world.Enemy(12);
    b.gauges[0] = 8000;

    b.CreateFriends();

    for (int slot = 0; slot < kPartySlots; ++slot)
        EXPECT_EQ(b.UnitId(slot), world.party->FormationSlots[slot]) << slot;
    EXPECT_EQ(b.units[0]->Slot, 0);
    EXPECT_EQ(b.units[4]->Slot, 4);
    EXPECT_NE(b.units[12], nullptr) << "enemy slots are left alone";
    EXPECT_EQ(b.gauges[0], 8000) << "gauges are left alone";
}

TEST(PartyUnits, CopiesTheRecordAsItStandsWithoutHealing)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Member(0, 7);
    CCharacter& record = world.Record(7);
    record.Hp = 0;
    record.Mp = 3;
    record.Tp = 1;
    record.Level = 12;
    record.HpRegen = 4;
    record.MpRegen = 6;
    record.StatFinal[kStatDownResist] = 35;
    world.party->FormationSlots[2] = 7;
    b.units[0]->EffectTable[10].value = 40; // an effect of the old unit

    b.CreateFriends();

    // Only formation slot 2 names roster 7, so the unit that stood in slot 0 must be gone and a
    // new one built in slot 2.
    ASSERT_EQ(b.units[0], nullptr);
    const CUnit& u = *b.units[2];
    EXPECT_EQ(u.Hp, 0);
    EXPECT_EQ(u.Mp, 3);
    EXPECT_EQ(u.Tp, 1);
    EXPECT_EQ(u.Level, 12);
    EXPECT_EQ(u.HpRegen, 4);
    EXPECT_EQ(u.MpRegen, 6);
    EXPECT_EQ(u.Name, record.ShortName);
    EXPECT_EQ(u.Side, 0);
    // One record value, StatFinal[kStatDownResist], fills each unit stat from that index to the
    // end.
    for (int stat = kStatDownResist; stat < kUnitStatCount; ++stat)
        EXPECT_EQ(u.Stats[stat], 35) << stat;
    EXPECT_EQ(u.EffectTable[10].value, 0);
}

TEST(PartyUnits, SwapCarriesTheGaugesWithTheUnits)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    CUnit* leader = &world.Member(0, 1);
    b.gauges[0] = 7000;
    b.SwapSlots(0, 5);
    EXPECT_EQ(b.units[5].get(), leader);
    EXPECT_EQ(b.units[0], nullptr);
    EXPECT_EQ(b.gauges[5], 7000);
    EXPECT_EQ(b.gauges[0], 5000);
    EXPECT_EQ(leader->Slot, 0) << "the unit's own slot stays as built";

    CUnit* second = &world.Member(1, 2);
    b.gauges[1] = 9000;
    // Slot 5 still holds the leader, so this pair swaps two occupied slots; the second call must
    // undo the first exactly.
    b.SwapSlots(1, 5);
    b.SwapSlots(1, 5);
    EXPECT_EQ(b.units[1].get(), second);
    EXPECT_EQ(b.gauges[1], 9000);

    b.gauges[2] = 1;
    b.gauges[3] = 2;
    b.SwapSlots(2, 3);
    EXPECT_EQ(b.gauges[2], 1) << "two empty slots change nothing";
}
