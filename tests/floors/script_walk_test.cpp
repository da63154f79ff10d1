// The checker's walk of an event's rows: it takes the step the game's player would take.
#include "dungeon/event_list.h"
#include "floors/script_walk.h"
#include "party/party.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptWalkTest, AJumpIsTakenOnlyWhenEveryConditionHolds)
{
    // From step 0 the script goes on to step 20 when flags 500 and 501 are both 1, else to step 10, the next listed.
    static constexpr Condition kAlso[] = { { Measure::Flag, 501, Compare::Equal, 1 } };
    static constexpr Jump kJumps[] = { { 0, 20, { Measure::Flag, 500, Compare::Equal, 1 }, kAlso } };
    static constexpr Store kShort[] = { { StoreKind::Flag, 502, 1 } };
    static constexpr Store kLong[] = { { StoreKind::Flag, 502, 2 } };
    static constexpr Ending kEndings[] = { { 10, kShort }, { 20, kLong } };
    EventScript script;
    script.stage = EventStage::DungeonNoVeil;
    script.jumps = kJumps;
    script.endings = kEndings;
    struct Case {
        int first;
        int also;
        int ending;
    };
    const Case cases[] = { { 0, 0, 1 }, { 1, 0, 1 }, { 0, 1, 1 }, { 1, 1, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.also));
        CEventList events;
        CParty party;
        events.EventFlag[500] = c.first;
        events.EventFlag[501] = c.also;
        WalkScript({ 0, 0, true, &script }, events, party);
        EXPECT_EQ(events.EventFlag[502], c.ending);
    }
}

TEST(ScriptWalkTest, KeptEventsServeEachMarkerItsOwn)
{
    // Two temperature switches share a number; each toggles the flag its marker's parameter names.
    CEventList events;
    CParty party;
    events.party = &party;
    WalkedRows walked(events);
    events.EventFlag[1319] = 1;
    WalkScript(walked.Of(1316, 22, 31, 1318), events, party);
    WalkScript(walked.Of(1316, 38, 48, 1319), events, party);
    EXPECT_EQ(events.EventFlag[1318], 1);
    EXPECT_EQ(events.EventFlag[1319], 0);
}

} // namespace
