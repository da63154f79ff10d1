// Every scripted event the factory makes, read through its rows: lines that fit the message window as the story
// bible allows them, and jumps and endings that lead to steps the script has.
#include "dungeon/dungeon_world.h"
#include "dungeon/event_factory.h"
#include "events/core/event_script.h"
#include "support/window_lines.h"

#include <gtest/gtest.h>
#include <set>
#include <string_view>

namespace {

// The town talks were written for the full window; the dungeon's story lines keep to three rows, four for narration.
constexpr int kTownLines = 5;
constexpr int kStoryLines = 3;
constexpr int kNarrationLines = 4;
constexpr int kHighestEvent = 10001;

/// The steps a script lists, of every kind, and the step after each battle, where the battle returns.
std::set<int> ListedSteps(const EventScript& script)
{
    std::set<int> steps{ 0, script.endStep };
    ForEachListedStep(script, [&](int step) { steps.insert(step); });
    for (const BattleRow& row : script.battles)
        steps.insert(row.ReturnStep());
    return steps;
}

TEST(StoryRowsTest, EveryScriptedEventsLinesFitAndItsJumpsLand)
{
    DungeonWorld world;
    int scripted = 0;
    for (int number = 1; number <= kHighestEvent; ++number) {
        const std::unique_ptr<CEvent> event = CreateEvent(world.eventList.get(), number, 1, 1, 0);
        const auto* scriptedEvent = dynamic_cast<const CScriptedEvent*>(event.get());
        if (!scriptedEvent)
            continue;
        ++scripted;
        const EventScript& script = scriptedEvent->Rows();
        const bool town = script.stage == EventStage::Town;
        for (const TalkLine& line : script.lines) {
            SCOPED_TRACE(testing::Message() << "event " << number << " step " << line.step);
            ExpectMessageFits(
                line.text, town ? kTownLines : (line.speaker == CEvent::kNarration ? kNarrationLines : kStoryLines));
        }
        const std::set<int> steps = ListedSteps(script);
        for (const Jump& jump : script.jumps) {
            EXPECT_TRUE(steps.contains(jump.from))
                << "event " << number << " jumps from a step it lacks: " << jump.from;
            EXPECT_TRUE(jump.to == kEndsEvent || steps.contains(jump.to))
                << "event " << number << " jumps to a step it lacks: " << jump.to;
        }
    }
    EXPECT_GT(scripted, 0);
}

} // namespace
