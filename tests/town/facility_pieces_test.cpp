// The roster grid every facility's character list walks: two columns over RosterList, the cursor within seven rows
// and the list scrolling under it, gaps walkable, stopping at both ends.
#include "system/system.h"
#include "town/facility_pieces.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Roster numbers 1 to `last` + 1 joined except the gaps, as CParty::BuildRosterList lays them out.
std::array<std::int32_t, 100> Roster(int last, std::initializer_list<int> gaps = {})
{
    std::array<std::int32_t, 100> list{};
    list.fill(-1);
    for (int i = 0; i <= last; ++i)
        list[i] = i + 1;
    for (int g : gaps)
        list[g] = 0;
    return list;
}

TEST(RosterGridTest, MovesWithinSevenRowsScrollsAndStopsAtTheEnds)
{
    constexpr int U = CSystem::kInputUp, D = CSystem::kInputDown, L = CSystem::kInputLeft, R = CSystem::kInputRight;
    struct Case {
        const char* name;
        int last; // RosterListLast
        int cursor, top, input;
        bool moves;
        int cursorAfter, topAfter;
    };
    const Case cases[] = {
        { "UpInsideTheWindow", 40, 5, 2, U, true, 3, 2 },
        { "UpFromTheFirstVisibleRowScrolls", 40, 1, 2, U, true, 1, 1 },
        { "UpOnTheListsFirstRowStops", 40, 1, 0, U, false, 1, 0 },
        { "DownInsideTheWindow", 40, 10, 0, D, true, 12, 0 },
        { "DownFromTheSeventhRowScrolls", 40, 12, 0, D, true, 12, 1 },
        { "DownPastTheLastEntryStops", 40, 12, 14, D, false, 12, 14 },
        { "DownOntoTheLastEntry", 40, 8, 15, D, true, 10, 15 },
        { "DownUnderTheLastEntryStops", 40, 9, 15, D, false, 9, 15 },
        { "RightSwitchesToTheRightColumn", 40, 4, 0, R, true, 5, 0 },
        { "LeftAlsoSwitchesToTheRightColumn", 40, 4, 0, L, true, 5, 0 },
        { "RightOnTheRightColumnGoesLeft", 40, 5, 0, R, true, 4, 0 },
        { "NoRightEntryPastTheEnd", 40, 12, 14, R, false, 12, 14 },
        { "OneCharacterCannotMove", 0, 0, 0, D, false, 0, 0 },
        // Record 99 is never listed, so the walk ends at index 97 even on a full list.
        { "FullListStopsAtItsLastRow", 97, 12, 42, D, false, 12, 42 },
        { "FullListReachesItsLastRow", 97, 10, 42, D, true, 12, 42 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = Roster(c.last);
        int cursor = c.cursor, top = c.top;
        EXPECT_EQ(RosterGridMove(list.data(), c.input, cursor, top), c.moves);
        EXPECT_EQ(cursor, c.cursorAfter);
        EXPECT_EQ(top, c.topAfter);
    }
}

TEST(RosterGridTest, GapsAreEntriesTheCursorRestsOn)
{
    const auto list = Roster(9, { 2, 3 });
    int cursor = 0, top = 0;
    ASSERT_TRUE(RosterGridMove(list.data(), CSystem::kInputDown, cursor, top));
    EXPECT_EQ(RosterGridEntry(list.data(), cursor, top), 0);
    ASSERT_TRUE(RosterGridMove(list.data(), CSystem::kInputRight, cursor, top));
    EXPECT_EQ(RosterGridEntry(list.data(), cursor, top), 0);
    ASSERT_TRUE(RosterGridMove(list.data(), CSystem::kInputDown, cursor, top));
    EXPECT_EQ(RosterGridEntry(list.data(), cursor, top), 6);
}

} // namespace
