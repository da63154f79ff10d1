// The event factory against the game's table of event numbers: each of the 284 numbers makes its own class, with the
// parameter only where the class takes one, and no other number makes anything.
#include "battle/number_runs.h"
#include "dungeon/event_factory.h"
#include "events/core/event.h"
#include "events/map/map_object_world.h"

#include <gtest/gtest.h>

namespace {

// clang-format off
constexpr NumberRun kEventNumbers[] = {
    { 1, 14 }, { 30, 35 }, { 37, 37 }, { 40, 52 },
    { 100, 100 }, { 110, 125 }, { 127, 127 }, { 130, 134 }, { 200, 200 }, { 210, 220 }, { 300, 300 }, { 310, 327 },
    { 400, 400 }, { 410, 413 }, { 415, 422 }, { 424, 428 }, { 510, 517 }, { 520, 521 }, { 610, 616 }, { 619, 620 },
    { 700, 700 }, { 710, 723 }, { 729, 730 }, { 810, 825 }, { 910, 915 }, { 917, 926 }, { 929, 933 },
    { 1000, 1000 }, { 1010, 1021 }, { 1110, 1127 }, { 1130, 1130 }, { 1140, 1145 }, { 1210, 1214 }, { 1216, 1217 },
    { 1300, 1300 }, { 1310, 1317 }, { 1350, 1350 }, { 1352, 1352 }, { 1410, 1413 }, { 1415, 1417 }, { 1420, 1420 },
    { 1510, 1512 }, { 1600, 1600 }, { 1610, 1615 }, { 1710, 1710 }, { 1810, 1812 }, { 1900, 1900 }, { 1910, 1922 },
    { 2010, 2013 }, { 2020, 2023 }, { 2110, 2113 }, { 10001, 10001 },
};
// Both ends of a run count, so { 1, 6 } is six numbers and { 111, 111 } is one. Each run here lies
// inside a run of kEventNumbers. The test looks in this table only for numbers found in that one,
// so an entry listed here alone would never be checked.
constexpr NumberRun kTakeTheParameter[] = {
    { 1, 6 }, { 9, 10 }, { 12, 14 },
    { 111, 111 }, { 118, 118 }, { 120, 120 }, { 134, 134 }, { 212, 212 }, { 215, 215 }, { 217, 217 }, { 311, 311 },
    { 317, 317 }, { 319, 320 }, { 327, 327 },
    { 412, 413 }, { 415, 415 }, { 428, 428 }, { 511, 511 }, { 515, 516 }, { 521, 521 }, { 610, 610 }, { 613, 615 },
    { 620, 620 }, { 716, 718 }, { 721, 721 },
    { 730, 730 }, { 814, 815 }, { 913, 913 }, { 924, 924 }, { 933, 933 }, { 1010, 1010 }, { 1127, 1127 },
    { 1211, 1212 }, { 1216, 1217 },
    { 1314, 1314 }, { 1316, 1317 }, { 1350, 1350 }, { 1412, 1413 }, { 1415, 1415 }, { 1420, 1420 }, { 1510, 1512 },
    { 1610, 1610 }, { 1613, 1615 }, { 1710, 1710 }, { 1810, 1812 }, { 2010, 2011 }, { 2013, 2013 }, { 2020, 2023 },
};
// clang-format on
static_assert(CountRunNumbers(kEventNumbers) == 284);
// The counts catch a dropped number or a widened run at compile time. Swapping one number for
// another keeps the count, and only the test below notices it.
static_assert(CountRunNumbers(kTakeTheParameter) == 78);

TEST(EventFactory, EveryListedNumberMakesItsOwnEventAndNoOtherNumberMakesOne)
{
    DungeonWorld world;
    // Any value but 0 works: an event that takes no parameter must hold 0, so the two outcomes
    // stay apart.
    constexpr int kParam = 567;
    // The loop also covers 0, the gaps between runs (15 to 29, for example) and the numbers past
    // the last entry, 10001.
    for (int number = 0; number <= 20000; ++number) {
        SCOPED_TRACE(number);
        const auto event = CreateEvent(world.eventList.get(), number, 12, 34, kParam);
        if (!InRuns(kEventNumbers, number)) {
            EXPECT_EQ(event, nullptr);
            continue;
        }
        // An ASSERT, since the lines below read through the pointer.
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->EventNumber, number);
        // Event 6 must hold 567, while event 7, which is listed but takes no parameter, must hold
        // 0.
        EXPECT_EQ(event->Param, InRuns(kTakeTheParameter, number) ? kParam : 0);
        EXPECT_EQ(event->X, 12);
        EXPECT_EQ(event->Y, 34);
        // The call hands over only the list, yet the event must point at the same system and
        // dungeon that the world owns.
        EXPECT_EQ(event->system, world.system.get());
        EXPECT_EQ(event->dungeon, world.dungeon.get());
    }
}

} // namespace
