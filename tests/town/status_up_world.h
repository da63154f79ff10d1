// The status-up facility open on the generated game of FacilityWorldTest (roster numbers 1, 2, 4 and 5 joined, 3 a
// gap in the character lists), with the sounds named and the grid pointed at a roster number.
#pragma once

#include "facility_world.h"
#include "town/status_up.h"

/// The first of the skill slots a style fills.
constexpr int kFirstStyleSlot = 40;

class StatusUpWorldTest : public FacilityWorldTest {
protected:
    StatusUpWorldTest()
    {
        // The facility's later talks: the first item 802 would start one in the middle of a test.
        for (int talk : { 49, 50, 51 })
            events.EventFlag[talk] = 2;
    }
    void OpenStatusUp() { ASSERT_NO_FATAL_FAILURE(Open(CTown::kStatusUp, town.StatusUpState)); }
    /// The grid cursor onto roster number n, which the first seven rows of the lists hold.
    void Point(int n)
    {
        town.StatusUpTopRow = 0;
        town.StatusUpPos = n - 1;
    }
    /// From the menu's row `row`, the character list's decide on roster number n.
    void Choose(int row, int n)
    {
        town.StatusUpState = StatusUpFacility::kMenu;
        town.StatusUpMenu = row;
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        Point(n);
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    }
};
