// Every scripted event the factory makes, read through its rows: lines that fit the message window as the story
// bible allows them, and jumps and endings that lead to steps the script has.
#include "dungeon/dungeon_world.h"
#include "dungeon/event_factory.h"
#include "events/cp932_width.h"
#include "events/event_script.h"

#include <gtest/gtest.h>
#include <set>
#include <string_view>

namespace {

constexpr int kWindowLineWidth = 72;
// The town talks were written for the full window; the dungeon's story lines keep to three rows, four for narration.
constexpr int kTownLines = 5;
constexpr int kStoryLines = 3;
constexpr int kNarrationLines = 4;
constexpr int kHighestEvent = 10001;

/// The steps a script lists, of every kind.
std::set<int> ListedSteps(const EventScript& script)
{
    std::set<int> steps{ 0, script.endStep };
    for (const TalkLine& line : script.lines)
        steps.insert(line.step);
    for (const TalkStep& step : script.steps)
        steps.insert(step.step);
    for (const BattleRow& row : script.battles)
        steps.insert({ row.step, row.step + 10 });
    for (const AfterBattleRow& row : script.afterBattles)
        steps.insert(row.step);
    for (const Ending& ending : script.endings)
        steps.insert(ending.step);
    for (const OverlayRow& overlay : script.overlays)
        steps.insert(overlay.step);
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
            const std::string_view text = line.text;
            int rows = 0;
            for (std::size_t start = 0; start <= text.size(); ++rows) {
                const std::size_t end = std::min(text.find('@', start), text.size());
                const std::string_view row = text.substr(start, end - start);
                EXPECT_FALSE(row.empty()) << "row " << rows;
                EXPECT_LE(cp932::TextWidth(row), kWindowLineWidth) << row;
                EXPECT_EQ(row.find('%'), std::string_view::npos) << row;
                start = end + 1;
            }
            const int allowed
                = town ? kTownLines : (line.speaker == CEvent::kNarration ? kNarrationLines : kStoryLines);
            EXPECT_LE(rows, allowed) << text;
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
