/*
 * Checks the event flags and the placement rows that turn them into markers on a floor. The arming
 * methods write EventFlag, RowHolds picks the rows whose condition fits those flags, and
 * PlaceFloorEvents fills Markers from a floor's rows, while RunningEvent is held apart from the
 * slots. A flag of 1 is live and 2 is done; several cases try 0 and 3 as well, to show that only
 * the exact value counts. Other cases walk the rows of floors 1 to 21 and check the order that
 * closed and used forms, and gates and their inert markers, must keep.
 */
#include "dungeon/placement_rows.h"
#include "dungeon_world.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

std::set<int> ArmedFlags(const CEventList& events)
{
    // Collects every flag that is not 0, so a done flag of 2 would be listed too; comparing the
    // size then also catches flags armed by mistake.
    std::set<int> armed;
    for (int n = 0; n < CEventList::kFlagCount; ++n) {
        if (events.EventFlag[n] != 0)
            armed.insert(n);
    }
    return armed;
}

class EventListTest : public testing::Test {
protected:
    // Must stay declared before the reference below, which is bound to this world's event list
    // during construction.
    DungeonWorld world;
    CEventList& events = *world.eventList;
};

TEST_F(EventListTest, ANewGameArmsTheMapObjectsAndFloorsOneToThree)
{
    events.ArmNewGameFlags();
    const std::set<int> armed = ArmedFlags(events);
    // The blocks add up to 118 flags. The two lists below probe their edges: 37 is armed and 38 is
    // not, and 46 and 47 are armed between 45 and 48.
    EXPECT_EQ(armed.size(), 38u + 2 + 11 + 18 + 8 + 14 + 10 + 17);
    for (int n : { 0, 14, 37, 46, 47, 131, 182, 199, 219, 286, 326, 383, 399 })
        EXPECT_EQ(events.EventFlag[n], 1) << n;
    for (int n : { 38, 45, 48, 130, 181, 323, 400 })
        EXPECT_EQ(events.EventFlag[n], 0) << n;
}

TEST_F(EventListTest, FloorFourArmsEvent420OnlyForAJoinedRosterTwelveAndNeverOverADone420)
{
    // The three calls work on the same flags without a reset: first nobody has joined at roster
    // 12, then that member has, and last 420 is already done and must not fall back to 1.
    events.ArmFloors4To6Flags();
    EXPECT_EQ(events.EventFlag[420], 0);
    EXPECT_EQ(events.EventFlag[425], 0) << "gate A of the floor-4 switch starts open";
    EXPECT_EQ(events.EventFlag[426], 1);
    world.party->JoinedFlag[12] = 1;
    events.ArmFloors4To6Flags();
    EXPECT_EQ(events.EventFlag[420], 1);
    events.EventFlag[420] = 2;
    events.ArmFloors4To6Flags();
    EXPECT_EQ(events.EventFlag[420], 2);
}

TEST_F(EventListTest, FloorSevenArmingFollowsEvent513AndOpensTheFirstGatesOfFloorEleven)
{
    for (int flag513 : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(flag513);
        // Zeroing all flags lets each value of 513 be judged alone; otherwise a 714 armed in one
        // pass could still be set in the next.
        events.EventFlag = {};
        events.EventFlag[513] = flag513;
        events.ArmFloors7To21Flags();
        EXPECT_EQ(events.EventFlag[714], flag513 >= 2 ? 1 : 0);
    }
    // These flags are the ones left by the last pass, where 513 was 3. Of the pair 1116 and 1117
    // only the second is armed, while 1912 and 1913 are both armed.
    for (int n : { 1116, 1120, 1124 })
        EXPECT_EQ(events.EventFlag[n], 0) << n;
    for (int n : { 1115, 1117, 1118, 1119, 1121, 1122, 1123, 1125, 1126, 1912, 1913, 1916, 1917, 1920, 1921 })
        EXPECT_EQ(events.EventFlag[n], 1) << n;
}

TEST_F(EventListTest, AddedContentReArmsDoneFlagsAndClears1610OnlyBeforeTheEnding)
{
    events.ArmFloors7To21Flags();
    // Done flags are planted after the floors are armed, so that the next call has to bring 825
    // and 2020 back from 2 to 1 and drop 1710 to 0.
    events.EventFlag[825] = 2;
    events.EventFlag[2020] = 2;
    events.EventFlag[1710] = 2;
    events.ArmAddedContentFlags();
    EXPECT_EQ(events.EventFlag[53], 2);
    EXPECT_EQ(events.EventFlag[825], 1);
    EXPECT_EQ(events.EventFlag[2020], 1);
    EXPECT_EQ(events.EventFlag[1710], 0);
    EXPECT_EQ(events.EventFlag[1610], 0);

    // The same call leaves 1610 alone once 2014 is 1.
    events.EventFlag[1610] = 1;
    events.EventFlag[2014] = 1;
    events.ArmAddedContentFlags();
    EXPECT_EQ(events.EventFlag[1610], 1);
}

TEST_F(EventListTest, EveryFloorHasItsRowCount)
{
    // Indexed by floor number, with an unused 0 in front. The loop runs to 22, one past the table,
    // so the condition in the expectation both guards the index and demands no rows for floors 0
    // and 22.
    constexpr int kRows[22]
        = { 0, 67, 49, 76, 69, 60, 53, 74, 128, 145, 109, 145, 116, 174, 170, 88, 160, 80, 81, 117, 73, 9 };
    for (int floor = 0; floor <= 22; ++floor)
        EXPECT_EQ(int(CEventList::FloorRows(floor).size()), floor >= 1 && floor <= 21 ? kRows[floor] : 0) << floor;
}

// Rows whose condition holds, by (number, x, y), for one floor.
std::multiset<int> PlacedNumbers(const CEventList& events, int floor)
{
    // Only the number is kept, and a multiset is needed because many rows share one: floor 1 alone
    // places number 3 fifteen times.
    std::multiset<int> numbers;
    for (const PlacementRow& row : CEventList::FloorRows(floor)) {
        if (events.RowHolds(row))
            numbers.insert(row.number);
    }
    return numbers;
}

TEST_F(EventListTest, ChestsWaypointsAndPassagesShowTheFormTheirFlagChooses)
{
    // Floor 1: 15 chests, 3 locked chests and 2 secret passages.
    for (int flag : { 0, 1, 3 }) {
        // Flags 182 to 199 are the 18 of the 15 chests and 3 locked chests. The values 0, 1 and 3
        // must all show the closed forms, since only 2 means done.
        events.EventFlag = {};
        for (int n = 182; n <= 199; ++n)
            events.EventFlag[n] = flag;
        events.EventFlag[128] = flag;
        const std::multiset<int> placed = PlacedNumbers(events, 1);
        EXPECT_EQ(placed.count(3), 15u) << flag;
        EXPECT_EQ(placed.count(4), 3u);
        EXPECT_EQ(placed.count(7) + placed.count(8), 0u);
        EXPECT_EQ(placed.count(5), 2u);
    }
    // The other flags still hold 3 from the last pass, so just these three change form: one 3
    // becomes a 7, one 4 becomes an 8, and one of the two 5s disappears.
    events.EventFlag[190] = 2;
    events.EventFlag[184] = 2;
    events.EventFlag[128] = 2;
    std::multiset<int> placed = PlacedNumbers(events, 1);
    EXPECT_EQ(placed.count(3), 14u);
    EXPECT_EQ(placed.count(7), 1u);
    EXPECT_EQ(placed.count(8), 1u);
    EXPECT_EQ(placed.count(5), 1u);
    EXPECT_EQ(placed.count(6), 2u);
    EXPECT_EQ(placed.count(100), 1u) << "story events are placed whatever their flag";

    events.EventFlag[201] = 2;
    placed = PlacedNumbers(events, 2);
    EXPECT_EQ(placed.count(10), 1u);
    EXPECT_EQ(placed.count(11), 1u);
}

TEST_F(EventListTest, EveryPairPutsItsClosedFormRightBeforeItsUsedFormOnOneCell)
{
    for (int floor = 1; floor <= 21; ++floor) {
        const auto rows = CEventList::FloorRows(floor);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].condition != kIfNotDone)
                continue;
            SCOPED_TRACE(testing::Message() << "floor " << floor << " row " << i);
            // Has to stop the test rather than just report, because the next lines read row i + 1.
            ASSERT_LT(i + 1, rows.size());
            EXPECT_EQ(rows[i + 1].condition, kIfDone);
            EXPECT_EQ(rows[i + 1].flag, rows[i].flag);
            // Number 5 is exempt: the used form of a passage may lie on another cell than its
            // closed form.
            if (rows[i].number != 5) {
                EXPECT_TRUE(rows[i + 1].x == rows[i].x && rows[i + 1].y == rows[i].y);
            }
        }
    }
}

TEST_F(EventListTest, EveryGateCellHoldsItsInertMarkerFirst)
{
    // gate marker -> the gates it lies under
    const std::map<int, std::set<int>> kGates = { { 325, { 323, 324 } }, { 427, { 425, 426 } }, { 932, { 930, 931 } },
        { 1118, { 1116, 1117 } }, { 1122, { 1120, 1121 } }, { 1126, { 1124, 1125 } }, { 1914, { 1912, 1913 } },
        { 1918, { 1916, 1917 } }, { 1922, { 1920, 1921 } } };
    for (int floor = 1; floor <= 21; ++floor) {
        const auto rows = CEventList::FloorRows(floor);
        for (size_t i = 0; i < rows.size(); ++i) {
            bool isGate = false;
            for (const auto& [marker, gates] : kGates)
                isGate = isGate || gates.contains(rows[i].number);
            if (!isGate)
                continue;
            SCOPED_TRACE(testing::Message() << "floor " << floor << " gate " << rows[i].number);
            ASSERT_GT(i, 0u);
            // Each gate row needs its own marker row directly before it. Gate 323, for example,
            // must follow a row of number 325 on the same cell, and so must gate 324.
            EXPECT_TRUE(kGates.contains(rows[i - 1].number) && kGates.at(rows[i - 1].number).contains(rows[i].number));
            EXPECT_TRUE(rows[i - 1].x == rows[i].x && rows[i - 1].y == rows[i].y);
        }
    }
}

TEST_F(EventListTest, FloorPlacementEmptiesTheSlotsButLeavesTheRunningEvent)
{
    world.Marker(0, 1, 1, 500, CEvent::kTriggerStep);
    world.Marker(999, 1, 1, 500, CEvent::kTriggerStep);
    events.RunningEvent = std::make_unique<TestEvent>(&events, 0, 0, 501, 0, 1);
    events.PlaceFloorEvents(3);
    // Slot 0 may already hold one of floor 3's own markers, so only the planted number 500 is
    // ruled out. Floor 3 has 76 rows, so the far slot 999 is expected to be empty.
    EXPECT_TRUE(events.Markers[0] == nullptr || events.Markers[0]->EventNumber != 500); // the floor's own rows
    EXPECT_EQ(events.Markers[999], nullptr);
    EXPECT_NE(events.RunningEvent, nullptr);
}

TEST_F(EventListTest, StartingANumberWithoutAClassStillEndsTheRunningEvent)
{
    events.RunningEvent = std::make_unique<TestEvent>(&events, 0, 0, 501, 0, 1);
    // Number 15 has no class, so nothing replaces the old event: starting it clears RunningEvent,
    // and placing it leaves the slot null.
    events.StartEvent(15, 3, 4, 0);
    EXPECT_EQ(events.RunningEvent, nullptr);
    events.PlaceEvent(15, 3, 4, 0);
    EXPECT_EQ(events.Markers[0], nullptr);
}

TEST_F(EventListTest, OnlyAFlagOfExactlyOneMakesAMarkerLive)
{
    for (int value : { 0, 2, 3 }) {
        events.EventFlag[700] = value;
        EXPECT_FALSE(events.IsLive(700)) << value;
    }
    events.EventFlag[700] = 1;
    EXPECT_TRUE(events.IsLive(700));
    EXPECT_FALSE(events.IsLive(10001)) << "beyond the flags: never live";
    EXPECT_FALSE(events.IsLive(-1));
}

} // namespace
