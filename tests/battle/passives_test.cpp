/*
 * Checks which passive entries a unit holds after RefreshPassives. Each test places members,
 * teaches skills, refreshes a slot and reads its EffectTable, where an entry depends on the
 * holder's own skills, on who stands in front or in reserve, or on the state of the whole battle.
 * A refresh writes its results into the unit, so a change of skills or places shows only after the
 * next one. The last test holds RefreshAllPassives to the results of the single refreshes.
 */
#include "support/battle_fixture.h"

#include <gtest/gtest.h>
#include <vector>

class PassivesTest : public testing::Test {
protected:
    int Entry(int slot, int entry) { return world.Unit(slot).EffectTable[entry].value; }
    BattleWorld world;
    // Must stay declared after world: members are initialised in declaration order, and this
    // reference is taken from world.
    CBattle& b = *world.battle;
};

TEST_F(PassivesTest, ClearsEveryEntryFirstAndLeavesEnemiesAlone)
{
    // Sets both value and extra, as a refresh has to clear the two together.
    world.Member(0, 1).EffectTable[150] = { 3, 3 };
    world.Enemy(12).EffectTable[110].value = 4;
    b.RefreshPassives(0);
    b.RefreshPassives(12);
    EXPECT_EQ(Entry(0, 150), 0);
    EXPECT_EQ(world.Unit(0).EffectTable[150].extra, 0);
    EXPECT_EQ(Entry(12, 110), 4);
}

TEST_F(PassivesTest, CompanionPassivesCountNamedRostersInTheFrontOtherThanTheHolder)
{
    world.Member(0, 8);
    world.Member(1, 9);
    world.Member(2, 15);
    world.Member(6, 19); // reserve: does not count
    world.Learn(8, 224, 2);
    world.Learn(47, 337, 1);
    world.Member(3, 48);
    b.RefreshPassives(0);
    // Level 2 times two companions gives 4. Rosters 9 and 15 count from the front; roster 8 is the
    // holder itself and roster 19 waits in slot 6.
    EXPECT_EQ(Entry(0, 106), 2 * 2);
    EXPECT_EQ(world.Unit(0).EffectTable[106].extra, 100);
}

// Each passive that needs a named roster somewhere in the party: given to a holder of its skill with that roster
// where it must stand, withheld with the roster on the other side of the row, and never given without the skill.
TEST(PassivePresenceTest, EachRosterPassiveNeedsItsSkillAndItsRosterWhereItMustStand)
{
    struct Case {
        int entry, skill, roster;
        bool front; // where the roster must stand: the front row, else the reserve
        int extra;
    };
    const Case cases[] = {
        { 100, 204, 28, false, 100 },
        { 101, 211, 2, false, 100 },
        { 110, 241, 33, true, 0 },
        { 113, 253, 17, true, 0 },
        { 115, 264, 4, true, 0 },
        { 123, 292, 40, true, 0 },
    };
    for (const Case& c : cases) {
        for (const bool learned : { true, false }) {
            for (const bool placedFront : { true, false }) {
                SCOPED_TRACE(testing::Message() << "entry " << c.entry << (learned ? " learned" : " not learned")
                                                << (placedFront ? ", roster in front" : ", roster in reserve"));
                // A new world for each combination, so no skill, unit or entry of an earlier one
                // can give or withhold the passive.
                BattleWorld world;
                world.Member(0, 1);
                // Slot 1 belongs to the front row of slots 0 to 3, slot 5 to the reserve.
                world.Member(placedFront ? 1 : 5, c.roster);
                if (learned)
                    world.Learn(1, c.skill, 3);
                world.battle->RefreshPassives(0);
                const EffectEntry& got = world.Unit(0).EffectTable[c.entry];
                // Entry 100, for example, wants roster 28 in reserve: with skill 204 learned, slot
                // 5 gives value 3 and extra 100, and slot 1 gives 0 and 0.
                const bool given = learned && placedFront == c.front;
                EXPECT_EQ(got.value, given ? 3 : 0);
                EXPECT_EQ(got.extra, given ? c.extra : 0);
            }
        }
    }
}

// One companion stands in front, so the value expected is the level alone: 3 x 1 = 3. How the
// value grows with more companions is covered by the test of entry 106 above.
TEST(PassivePresenceTest, EachCompanionPassiveGrowsWithItsSkillAndItsCompanionsInFront)
{
    struct Case {
        int entry, skill, companion, extra;
    };
    const Case cases[] = {
        { 106, 224, 8, 100 },
        { 111, 246, 35, 0 },
        { 114, 260, 30, 0 },
        { 116, 267, 41, 0 },
        { 118, 275, 24, 0 },
        { 122, 289, 39, 0 },
        { 128, 337, 48, 0 },
    };
    for (const Case& c : cases) {
        for (const bool learned : { true, false }) {
            SCOPED_TRACE(testing::Message() << "entry " << c.entry << (learned ? " learned" : " not learned"));
            BattleWorld world;
            world.Member(0, 1);
            world.Member(2, c.companion);
            if (learned)
                world.Learn(1, c.skill, 3);
            world.battle->RefreshPassives(0);
            const EffectEntry& got = world.Unit(0).EffectTable[c.entry];
            EXPECT_EQ(got.value, learned ? 3 : 0);
            EXPECT_EQ(got.extra, learned ? c.extra : 0);
        }
    }
}

TEST_F(PassivesTest, PresenceAndConditionEntries)
{
    world.Member(0, 1);
    world.Member(5, 28);
    world.Member(1, 33);
    world.Learn(1, 204, 2); // roster 28 waits in the reserve
    world.Learn(1, 241, 3); // roster 33 stands in front
    world.Learn(1, 272, 1);
    world.Learn(1, 303, 1);
    world.Unit(0).EffectTable[16].value = -10; // evasion alone does not give 117
    world.Unit(0).EffectTable[14].value = -5;
    b.RefreshPassives(0);
    EXPECT_EQ(Entry(0, 100), 2);
    EXPECT_EQ(Entry(0, 110), 3);
    EXPECT_EQ(Entry(0, 117), 1) << "entry 14 counts";
    EXPECT_EQ(Entry(0, 126), 1);
    EXPECT_EQ(Entry(0, 102), 0) << "nobody in front holds 215 yet";
    // Roster 1 never learns 215. The 2 expected in its entry 102 can therefore come only from
    // roster 2 in slot 2.
    world.Member(2, 2);
    world.Learn(2, 215, 2);
    // Only entry 14 is put back. The test leaves entry 16 at the -10 set earlier, so the next
    // refresh shows that a lowered entry 16 does not keep 117.
    world.Unit(0).EffectTable[14].value = 0;
    b.RefreshPassives(0);
    EXPECT_EQ(Entry(0, 117), 0);
    EXPECT_EQ(Entry(0, 102), 2) << "a front member's 215 serves everyone";
}

// The three skills are at level 1, so the entries show bare counts: one enemy has a lowered entry
// 11, two units are poisoned, one on each side, and the party has two knockouts. The poisoned
// member stands in slot 4, outside the front row.
TEST_F(PassivesTest, BattleWideCounts)
{
    world.Member(0, 1);
    world.Learn(1, 219, 1);
    world.Learn(1, 222, 1);
    world.Learn(1, 283, 1);
    world.Enemy(12).EffectTable[11].value = -5;
    world.Enemy(13).EffectTable[kEffectPoison].value = 10;
    world.Member(4, 2).EffectTable[kEffectPoison].value = 10;
    b.partyKnockouts = 2;
    b.RefreshPassives(0);
    EXPECT_EQ(Entry(0, 104), 1);
    EXPECT_EQ(Entry(0, 105), 2);
    EXPECT_EQ(Entry(0, 119), 2);
}

TEST_F(PassivesTest, FormationEntriesNeedAFullFrontRow)
{
    for (int s = 0; s < 4; ++s)
        world.Member(s, s + 1);
    world.Learn(1, 301, 2);
    world.Learn(4, 300, 1);
    // Rosters 1 and 2 both know 288, so the different results in slots 0 and 1 come from where
    // they stand, not from who has learned it.
    world.Learn(2, 288, 1);
    world.Learn(1, 288, 1);
    for (int s = 0; s < 4; ++s)
        b.RefreshPassives(s);
    EXPECT_EQ(Entry(0, 125), 2);
    EXPECT_EQ(Entry(3, 124), 1);
    EXPECT_EQ(Entry(1, 121), 1);
    EXPECT_EQ(Entry(0, 121), 0) << "the holder in slot 0 itself does not get it";
    // Roster 1 keeps skill 301 and its place in slot 0; the gap in slot 2 alone must take entry
    // 125 away.
    b.units[2].reset();
    b.RefreshPassives(0);
    EXPECT_EQ(Entry(0, 125), 0);
}

TEST_F(PassivesTest, Roster47ShieldsTheOthersTwiceAsWellFromTheFront)
{
    world.Member(4, 47);
    world.Learn(47, 338, 2);
    world.Learn(47, 339, 1);
    world.Member(0, 1);
    b.RefreshPassives(0);
    b.RefreshPassives(4);
    EXPECT_EQ(Entry(0, 129), 2);
    EXPECT_EQ(Entry(0, 130), 1);
    EXPECT_EQ(Entry(4, 129), 0) << "roster 47 itself never gets it";
    // Slot 1 is empty, so the swap simply brings roster 47 from the reserve to the front. The
    // levels stay 2 and 1, and the entries of slot 0 double from 2 and 1 to 4 and 2.
    b.SwapSlots(4, 1);
    b.RefreshPassives(0);
    EXPECT_EQ(Entry(0, 129), 4);
    EXPECT_EQ(Entry(0, 130), 2);
}

// A turn refreshes every slot at once with the front row's levels looked up once: each unit, front or reserve, must
// end with the entries its own refresh gives, and a front row that changed must be seen by the next refresh.
TEST_F(PassivesTest, RefreshingEverySlotAtOnceGivesEachSlotsOwnRefresh)
{
    world.Member(0, 1);
    world.Member(1, 2);
    world.Member(5, 3);
    world.Enemy(12).EffectTable[110].value = 4;
    world.Learn(2, 215, 2);
    world.Learn(1, 318, 3);
    world.Learn(3, 215, 5); // in the reserve: does not count
    // In round 0 the front holds 215 at level 2 and 318 at level 3. After the exchange roster 3
    // brings 215 at level 5 to the front, which beats roster 2's level 2, and 318 leaves with
    // roster 1, so entry 127 falls from 3 to 0.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        b.RefreshAllPassives();
        // Copied out before the single refreshes, which write to the same entries and would
        // overwrite the results to compare.
        std::vector<int> together;
        for (int slot : { 0, 1, 5, 12 })
            for (int entry : { 102, 127, 110 })
                together.push_back(Entry(slot, entry));
        for (int slot : { 0, 1, 5, 12 })
            b.RefreshPassives(slot);
        std::vector<int> alone;
        for (int slot : { 0, 1, 5, 12 })
            for (int entry : { 102, 127, 110 })
                alone.push_back(Entry(slot, entry));
        EXPECT_EQ(together, alone);
        // Fixed numbers are needed besides the comparison, which would also pass if both ways of
        // refreshing were wrong alike, for instance by keeping the levels of round 0.
        EXPECT_EQ(Entry(5, 102), round == 0 ? 2 : 5);
        EXPECT_EQ(Entry(5, 127), round == 0 ? 3 : 0);
        // The reserve member and roster 1 change places.
        world.Member(0, 3);
        world.Learn(3, 215, 5);
        world.Member(5, 1);
        world.Learn(1, 318, 3);
    }
}
