// The walk of a floor's states keeps what it reached from each start for the next walk of the same floor: a walk in
// other flags must still find its own way. A passage leads only where the flags place its markers, and a town warp
// back only into the states where the party has lit it.
#include "dungeon/event_list.h"
#include "dungeon/floor_layout.h"
#include "floors/floor_rule_check.h"
#include "party/party.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(MechanismWalkTest, ASecondWalkInOtherFlagsFindsItsOwnWay)
{
    // Floor 13's circle pair (50, 69) <> (50, 67) works from 70.0 to 80.0 degrees; the floor stands at 50.0, and at
    // 74.0 while flag 1327 is on. The circle alone joins the south room to the north one, whose corridor north
    // leads through gate 323, shut while its flag is 1.
    constexpr int kFloor = 13;
    FloorLayout layout;
    std::string error;
    ASSERT_TRUE(ParseFloorLayout("origin 48 64\n"
                                 "..#\n"
                                 "..#\n"
                                 "#####\n"
                                 "..#\n"
                                 ".....\n"
                                 "..#\n"
                                 "#####\n",
        "fixture", layout, error))
        << error;
    const PlacementRow rows[] = { { kFloor, 323, 50, 65, 0, kAlways, 0 } };
    const FloorAnchor arrival[] = { { kFloor, 48, 70, kStairsArrival } };
    const FloorCheckInput input{ kFloor, layout, rows, arrival };
    const FloorModel model(input);
    constexpr Cell kNorthRoom{ 48, 66 };
    constexpr Cell kBeyondGate{ 50, 64 };
    using Flags = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        Flags first;
        Flags second;
        bool northRoom;
        bool beyondGate;
    };
    const Case cases[] = {
        { "the circle wakes", { { 1327, 0 } }, { { 1327, 1 } }, true, true },
        { "the circle sleeps", { { 1327, 1 } }, { { 1327, 0 } }, false, false },
        { "the gate shuts", { { 1327, 1 }, { 323, 0 } }, { { 1327, 1 }, { 323, 1 } }, true, false },
        { "the gate opens", { { 1327, 1 }, { 323, 1 } }, { { 1327, 1 }, { 323, 0 } }, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto walk = [&](const Flags& flags) {
            CEventList events;
            CParty party;
            events.party = &party;
            for (const auto& [flag, value] : flags)
                events.EventFlag[flag] = value;
            bool cutShort = false;
            return WalkMechanisms(model, events, party, model.Entries(), {}, false, cutShort);
        };
        walk(c.first);
        const std::vector<MechanismState> states = walk(c.second);
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0].Seen(kNorthRoom), c.northRoom);
        EXPECT_EQ(states[0].Seen(kBeyondGate), c.beyondGate);
    }
}

TEST(MechanismWalkTest, APassageLeadsOnlyWhereTheFlagsPlaceItsMarkers)
{
    // Floor 9's passage of flag 928: until it is found, the secret passage on (41, 68) leads east to (43, 68); once
    // found, its two ends lead each way. Rock parts the west room from the east one.
    constexpr int kFloor = 9;
    FloorLayout layout;
    std::string error;
    ASSERT_TRUE(ParseFloorLayout("origin 38 67\n"
                                 "####.####\n"
                                 "####.####\n"
                                 "####.####\n",
        "fixture", layout, error))
        << error;
    const PlacementRow rows[] = { { kFloor, 5, 41, 68, 903, kIfNotDone, 928 }, { kFloor, 6, 43, 68, 902, kIfDone, 928 },
        { kFloor, 6, 41, 68, 903, kIfDone, 928 } };
    const FloorCheckInput input{ kFloor, layout, rows, {} };
    const FloorModel model(input);
    constexpr Cell kWest{ 38, 68 };
    constexpr Cell kEast{ 46, 68 };
    struct Case {
        int flag;
        Cell from;
        Cell to;
        bool reached;
    };
    const Case cases[] = {
        { CEventList::kFlagArmed, kWest, kEast, true },
        { CEventList::kFlagArmed, kEast, kWest, false },
        { CEventList::kFlagDone, kWest, kEast, true },
        { CEventList::kFlagDone, kEast, kWest, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.from) + " with 928 = " + std::to_string(c.flag));
        CEventList events;
        CParty party;
        ArmFirstArrival(kFloor, events, party);
        events.EventFlag[928] = c.flag;
        bool cutShort = false;
        const std::vector<MechanismState> states
            = WalkMechanisms(model, events, party, { c.from }, {}, false, cutShort);
        EXPECT_EQ(states[0].Seen(c.to), c.reached);
    }
}

TEST(MechanismWalkTest, ATownWarpLeadsBackOnlyInTheStatesThatLitIt)
{
    // Floor 19's first trio with both gates shut and its reset: gate B (1913) on the corridor parts the west room,
    // where the party comes in, from the east one, whose town warp the party lights only through B. Once lit, the
    // warp takes the party back into the states it can come to from there, not into the first one, which no use
    // leads back to.
    constexpr int kFloor = 19;
    FloorLayout layout;
    std::string error;
    ASSERT_TRUE(ParseFloorLayout("origin 10 10\n"
                                 "#####.....#####\n"
                                 "###############\n"
                                 "#####.....#####\n",
        "fixture", layout, error))
        << error;
    const PlacementRow rows[] = { { kFloor, 1910, 10, 10, 0, kAlways, 0 }, { kFloor, 1911, 10, 12, 0, kAlways, 0 },
        { kFloor, 1914, 17, 11, 0, kAlways, 0 }, { kFloor, 1913, 17, 11, 0, kAlways, 0 } };
    constexpr Cell kWarp{ 23, 10 };
    const FloorAnchor anchors[] = { { kFloor, kWarp.x, kWarp.y, kTownWarp } };
    const FloorCheckInput input{ kFloor, layout, rows, anchors };
    const FloorModel model(input);
    CEventList events;
    CParty party;
    events.party = &party;
    for (const int flag : { 1910, 1911, 1912, 1913, 1914 })
        events.EventFlag[flag] = CEventList::kFlagArmed;
    bool cutShort = false;
    const std::vector<MechanismState> states = WalkMechanisms(model, events, party, { { 12, 11 } }, {}, true, cutShort);
    EXPECT_FALSE(states[0].Seen(kWarp));
    EXPECT_TRUE(states[0].warps.empty());
    // The reset's state comes back round by the switch from the state with B open, with the warp lit.
    const auto reset = std::ranges::find_if(states, [](const MechanismState& state) {
        return std::ranges::find(state.changes, std::pair{ 1915, 1 }) != state.changes.end()
            && std::ranges::find(state.changes, std::pair{ 1912, 0 }) != state.changes.end();
    });
    ASSERT_NE(reset, states.end());
    EXPECT_TRUE(reset->warps.contains(kWarp));
    EXPECT_TRUE(reset->Seen(kWarp));
}

} // namespace
