// Every scripted event the factory makes, checked against the story's own numbers: each step its rows declare is
// reached from its first step by its own transitions, each line that waits longer (or shorter) than the usual eight
// frames after its message waits as long as its scene says, each battle gives the event back on the step its scene
// names, and each guest battle sets its guests and the party's units as its own scene says.
#include "dungeon/dungeon_world.h"
#include "dungeon/event_factory.h"
#include "events/story/story_event.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

constexpr int kHighestCheckedEvent = 10001;
constexpr int kUsualDecideGuard = 8;

/// A line whose decide comes at another frame than eight frames after its message.
struct GuardRow {
    int event;
    int step;
    int decideFrame;
};

// clang-format off
constexpr GuardRow kGuards[] = {
    { 114, 270, 40 },   // the path clears under a white flash
    { 118, 90, 40 },    // the picture crosses the screen
    { 123, 30, 40 },    // the picture slides in
    { 215, 90, 60 },    // the sweep of the two pictures plays before the line can go
    { 311, 80, 30 },    // the two speakers cross to the left
    { 417, 200, 16 },   // the second portrait comes in seven frames after the first
    { 812, 260, 28 },
    { 914, 130, 20 },   // the flash plays to its end
    { 1114, 60, 240 },  // the fade through black
    { 1114, 100, 30 },  // the magenta flash
    { 1212, 140, 60 },
    { 918, 40, 25 }, { 920, 40, 25 }, { 926, 40, 25 },  // the root is cut
    { 2110, 520, 368 }, { 2111, 520, 368 }, { 2112, 520, 368 }, { 2113, 520, 368 },  // the short light
    { 2110, 1020, 368 }, { 2111, 1020, 368 }, { 2112, 1020, 368 }, { 2113, 1020, 368 },  // the last light
};
// clang-format on

/// A branch an event's own code takes where no row of its script says so.
struct CodeBranchRow {
    int event;
    int from;
    int to;
};

constexpr CodeBranchRow kCodeBranches[] = {
    { 220, 0, 200 }, // items 824 and 825 both held: the exchange
    { 420, 0, 200 }, // member 12 seasoned by fifty battles and event 320 done
    { 513, 340, 400 }, { 513, 340, 800 }, // the two answers of the choice
    { 813, 0, 200 }, { 1019, 0, 200 }, { 1111, 0, 200 }, { 1211, 0, 200 }, // the long scenes of seasoned talks
};

/// A step a row shared with another event declares, which this event's scene leaves out.
struct LeftOutRow {
    int event;
    int step;
};

constexpr LeftOutRow kLeftOut[] = {
    { 1613, 70 }, // the second seal lord goes from step 60 straight to the battle at 80
};

/// A battle and the step it gives its event back to.
struct HandOffRow {
    int event;
    int step;
    int returnStep;
};

// clang-format off
constexpr HandOffRow kHandOffs[] = {
    { 111, 190, 200 }, { 118, 180, 190 }, { 120, 80, 90 },
    { 212, 160, 170 }, { 215, 130, 140 }, { 217, 120, 130 },
    { 311, 180, 190 }, { 317, 80, 90 }, { 319, 350, 360 }, { 320, 170, 180 },
    { 412, 280, 290 }, { 413, 170, 180 }, { 415, 80, 90 },
    { 511, 120, 130 }, { 515, 170, 180 },
    { 610, 180, 190 }, { 613, 430, 440 },
    { 718, 1070, 1080 }, { 721, 140, 150 },
    { 814, 320, 330 }, { 815, 200, 210 },
    { 913, 200, 210 }, { 913, 400, 410 }, { 924, 220, 230 },
    { 1010, 301, 310 },  // handed over from the step after 300, the talk resumes at 310
    { 1211, 270, 280 }, { 1212, 120, 130 }, { 1212, 520, 530 },
    { 1314, 450, 460 },
    { 1412, 110, 120 }, { 1413, 80, 90 },
    { 1510, 80, 90 }, { 1511, 200, 210 },
    { 1610, 140, 150 }, { 1613, 80, 90 },
    { 1710, 50, 60 },
    { 1810, 120, 130 }, { 1811, 90, 100 },
    { 2010, 80, 90 }, { 2011, 80, 90 }, { 2013, 260, 270 },
    // the rushes
    { 2020, 110, 120 }, { 2021, 100, 110 },
    // the five stones
    { 516, 100, 110 }, { 614, 60, 70 }, { 615, 80, 90 }, { 716, 90, 100 }, { 717, 100, 110 },
    // the shadow bosses
    { 134, 10, 20 }, { 327, 10, 20 }, { 428, 10, 20 }, { 521, 10, 20 }, { 620, 10, 20 }, { 730, 10, 20 },
    { 1420, 10, 20 }, { 1512, 10, 20 }, { 1614, 10, 20 }, { 1812, 10, 20 }, { 2022, 10, 20 }, { 2023, 10, 20 },
    // the hidden bosses and the two minor bosses of floor 12
    { 933, 60, 70 }, { 1127, 60, 70 }, { 1415, 60, 70 }, { 1615, 60, 70 }, { 1216, 100, 110 }, { 1217, 60, 70 },
};
// clang-format on

/// The guests of one battle: which front units they set aside, and each guest's slot, roster and level.
struct GuestBattleRow {
    int event;
    int step;
    GuestSlots slots;
    std::vector<GuestRow> guests;
};

const GuestBattleRow kGuestBattles[] = {
    { 319, 350, GuestSlots::Taken, { { 0, 44, 54, 100 }, { 1, 42, 54, 100 } } },
    { 913, 400, GuestSlots::Every, { { 0, 45, 56, 100 }, { 1, 46, 56, 100 } } },
    { 1212, 520, GuestSlots::Taken,
        { { 0, 44, 60, 100 }, { 1, 42, 56, 100 }, { 2, 45, 58, 100 }, { 3, 46, 57, 100 } } },
};

struct CheckedEvent {
    int number;
    std::unique_ptr<CEvent> event;
    const CScriptedEvent* scripted;
};

std::vector<CheckedEvent> EveryScriptedEvent(DungeonWorld& world)
{
    std::vector<CheckedEvent> events;
    for (int number = 1; number <= kHighestCheckedEvent; ++number) {
        std::unique_ptr<CEvent> event = CreateEvent(world.eventList.get(), number, 1, 1, 0);
        if (const auto* scripted = dynamic_cast<const CScriptedEvent*>(event.get()))
            events.push_back({ number, std::move(event), scripted });
    }
    return events;
}

/// Every step a row of the event names: lines, special steps, battles and their returns, endings, flashes, waits,
/// late messages and longer waits, counts, and the story rows' banners, cues, versions and stores.
std::set<int> DeclaredSteps(const CScriptedEvent& event)
{
    const EventScript& script = event.Rows();
    std::set<int> steps;
    ForEachListedStep(script, [&](int step) { steps.insert(step); });
    for (const LateMessage& late : script.lateMessages)
        steps.insert(late.step);
    for (const LineThreshold& threshold : script.thresholds)
        steps.insert(threshold.step);
    for (const LayerRow& layer : script.layers)
        steps.insert(layer.step);
    for (const WorkCount& count : script.counts)
        steps.insert(count.step);
    if (const auto* story = dynamic_cast<const CStoryEvent*>(&event)) {
        const StoryRows& extras = story->Extras();
        for (const ScaledItemBanner& banner : extras.banners)
            steps.insert(banner.step);
        for (const PortraitCue& cue : extras.cues)
            steps.insert(cue.step);
        for (const LineVersionRow& version : extras.versions)
            steps.insert(version.step);
        for (const StepStore& store : extras.stores)
            steps.insert(store.step);
    }
    return steps;
}

bool EndsAt(const EventScript& script, int step)
{
    if (step == kEndsEvent || step == std::numeric_limits<int>::max())
        return true;
    if (script.stage == EventStage::Town && step == script.endStep && step != 0)
        return true;
    if (std::ranges::find(script.endings, step, &Ending::step) != script.endings.end())
        return true;
    const auto overlay = std::ranges::find(script.overlays, step, &OverlayRow::step);
    if (overlay != script.overlays.end() && overlay->result != 0)
        return true;
    const auto after = std::ranges::find(script.afterBattles, step, &AfterBattleRow::step);
    return after != script.afterBattles.end() && after->ends;
}

/// The steps the event can go to when `step` ends: a battle's return, every jump up to the first that always
/// holds, the next listed step when no jump always holds, and the step the event's own code picks in the state the
/// world is in.
std::vector<int> NextSteps(const CScriptedEvent& event, int number, int step)
{
    const EventScript& script = event.Rows();
    std::vector<int> next;
    for (const BattleRow& battle : script.battles) {
        if (battle.step == step)
            next.push_back(battle.ReturnStep());
    }
    if (!next.empty())
        return next;
    const bool town = script.stage == EventStage::Town;
    if (town && step == 0 && std::ranges::find(script.lines, 0, &TalkLine::step) == script.lines.end())
        return { 10 };
    next.push_back(event.StepAfter(step));
    for (const CodeBranchRow& branch : kCodeBranches) {
        if (branch.event == number && branch.from == step)
            next.push_back(branch.to);
    }
    for (const Jump& jump : script.jumps) {
        if (jump.from != step)
            continue;
        next.push_back(jump.to);
        if (jump.when.measure == Measure::Always && jump.alsoWhen.empty())
            return next;
    }
    next.push_back(event.ListedStepAfter(step));
    return next;
}

std::set<int> ReachedSteps(const CScriptedEvent& event, int number)
{
    std::set<int> reached{ 0 };
    std::vector<int> open{ 0 };
    while (!open.empty()) {
        const int step = open.back();
        open.pop_back();
        if (EndsAt(event.Rows(), step))
            continue;
        for (const int next : NextSteps(event, number, step)) {
            if (reached.insert(next).second)
                open.push_back(next);
        }
    }
    return reached;
}

/// The frame from which decide ends the line of `step`, as the rows play it.
int DecideFrameOf(const EventScript& script, int step)
{
    const auto threshold = std::ranges::find(script.thresholds, step, &LineThreshold::step);
    if (threshold != script.thresholds.end())
        return threshold->decideFrame;
    const auto late = std::ranges::find(script.lateMessages, step, &LateMessage::step);
    return late != script.lateMessages.end() && late->frame > 1 ? late->frame + kUsualDecideGuard : kUsualDecideGuard;
}

class ScriptCheck : public testing::Test {
protected:
    DungeonWorld world;
    std::vector<CheckedEvent> events = EveryScriptedEvent(world);
};

TEST_F(ScriptCheck, EveryDeclaredStepIsReachedFromTheFirstStep)
{
    ASSERT_FALSE(events.empty());
    for (const CheckedEvent& checked : events) {
        const std::set<int> reached = ReachedSteps(*checked.scripted, checked.number);
        std::ostringstream skipped;
        for (const int step : DeclaredSteps(*checked.scripted)) {
            const bool leftOut = std::ranges::any_of(
                kLeftOut, [&](const LeftOutRow& row) { return row.event == checked.number && row.step == step; });
            if (!reached.contains(step) && !leftOut)
                skipped << ' ' << step;
        }
        EXPECT_EQ(skipped.str(), "") << "event " << checked.number << " never plays these declared steps";
    }
}

TEST_F(ScriptCheck, EveryLineWaitsForDecideAsLongAsItsSceneSays)
{
    std::map<int, const CScriptedEvent*> byNumber;
    for (const CheckedEvent& checked : events)
        byNumber[checked.number] = checked.scripted;
    for (const GuardRow& guard : kGuards) {
        SCOPED_TRACE(testing::Message() << "event " << guard.event << " step " << guard.step);
        ASSERT_TRUE(byNumber.contains(guard.event));
        const EventScript& script = byNumber[guard.event]->Rows();
        EXPECT_NE(std::ranges::find(script.lines, guard.step, &TalkLine::step), script.lines.end());
        EXPECT_EQ(DecideFrameOf(script, guard.step), guard.decideFrame);
    }
    // A longer wait no scene gives is a line held back by mistake. The town's talks are not scenes of the dungeon.
    for (const CheckedEvent& checked : events) {
        if (checked.scripted->Rows().stage == EventStage::Town)
            continue;
        for (const LineThreshold& threshold : checked.scripted->Rows().thresholds) {
            const bool given = std::ranges::any_of(kGuards,
                [&](const GuardRow& guard) { return guard.event == checked.number && guard.step == threshold.step; });
            EXPECT_TRUE(given) << "event " << checked.number << " holds the line of step " << threshold.step
                               << " until frame " << threshold.decideFrame;
        }
    }
}

TEST_F(ScriptCheck, EveryBattleGivesTheEventBackOnTheStepItsSceneNames)
{
    std::set<std::pair<int, int>> met;
    for (const CheckedEvent& checked : events) {
        const EventScript& script = checked.scripted->Rows();
        for (const BattleRow& battle : script.battles) {
            SCOPED_TRACE(testing::Message() << "event " << checked.number << " battle of step " << battle.step);
            met.insert({ checked.number, battle.step });
            const auto row = std::ranges::find_if(
                kHandOffs, [&](const HandOffRow& r) { return r.event == checked.number && r.step == battle.step; });
            if (row == std::end(kHandOffs)) {
                ADD_FAILURE() << "a battle no scene names, returning to " << battle.ReturnStep();
                continue;
            }
            EXPECT_EQ(battle.ReturnStep(), row->returnStep);
            EXPECT_NE(std::ranges::find(script.afterBattles, row->returnStep, &AfterBattleRow::step),
                script.afterBattles.end())
                << "no step after the battle at " << row->returnStep;
        }
    }
    for (const HandOffRow& row : kHandOffs)
        EXPECT_TRUE(met.contains({ row.event, row.step })) << "event " << row.event << " has no battle at " << row.step;
}

TEST_F(ScriptCheck, EveryGuestBattleSetsItsGuestsAsItsSceneSays)
{
    std::set<std::pair<int, int>> met;
    for (const CheckedEvent& checked : events) {
        for (const BattleRow& battle : checked.scripted->Rows().battles) {
            if (battle.guests.empty())
                continue;
            SCOPED_TRACE(testing::Message() << "event " << checked.number << " battle of step " << battle.step);
            met.insert({ checked.number, battle.step });
            const auto row = std::ranges::find_if(kGuestBattles,
                [&](const GuestBattleRow& r) { return r.event == checked.number && r.step == battle.step; });
            ASSERT_NE(row, std::end(kGuestBattles)) << "guests no scene names";
            EXPECT_EQ(battle.guestSlots, row->slots);
            ASSERT_EQ(battle.guests.size(), row->guests.size());
            for (size_t i = 0; i < row->guests.size(); ++i) {
                const GuestRow& have = battle.guests[i];
                const GuestRow& want = row->guests[i];
                EXPECT_EQ(std::tie(have.slot, have.roster, have.level, have.bonus),
                    std::tie(want.slot, want.roster, want.level, want.bonus))
                    << "guest " << i;
            }
        }
    }
    for (const GuestBattleRow& row : kGuestBattles)
        EXPECT_TRUE(met.contains({ row.event, row.step })) << "event " << row.event << " has no guests at " << row.step;
}

} // namespace
