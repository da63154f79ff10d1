#include "support/route_driver.h"

#include "dungeon/event_list.h"
#include "dungeon/floor_layout.h"
#include "floors/story_route_file.h"
#include "party/character.h"
#include "party/party.h"
#include "support/drive_state.h"
#include "support/points_plan.h"
#include "support/route_conditions.h"
#include "support/route_steps.h"
#include "support/town_leg.h"

#include <algorithm>
#include <cstdio>

namespace route {
namespace {

    /// The trips home a step is given after a lost battle; each one grinds longer than the one before it.
    constexpr int kTripsHome = 3;
    /// The levels a close fight on the step's way (`DriveState::closeFight`) has the party grow before the next step.
    constexpr int kLevelsAfterACloseFight = 3;
    /// The walks a step is given when the deep zone's battles beat the party: the first and the walks again from
    /// the town. A walk crosses a deep stretch without a battle about half the time and more (a few in 100 for the
    /// longest the story takes), so the tries stay few; each is logged.
    constexpr int kDeepZoneWalks = 8;
    /// The random battles the first trip home fights past the level the battle asks for; each later trip more.
    constexpr int kBattlesPerTripHome = 150;

    /// The battle points the town leg before `step` works toward: those of the route's steps from it on (`ahead`, or
    /// the drive's own steps without it) bring their members along; those of `step` itself are due.
    road::PointsPlan PointsPlanAt(
        Replay& r, const StoryStep& step, std::span<const StoryStep> steps, std::span<const StoryStep> ahead)
    {
        const CParty& party = *r.harness().game().Party;
        const auto rest = ahead.empty() ? steps.subspan(size_t(&step - steps.data())) : ahead;
        return { road::PointsWanted(rest, party), road::PointsWanted({ &step, 1 }, party) };
    }

    /// The points due before a step, as "member 13 at 96 of 150", for the log.
    std::string DescribeDue(Replay& r, std::span<const road::PointsGoal> due)
    {
        const CParty& party = *r.harness().game().Party;
        std::string text;
        for (const road::PointsGoal& goal : due)
            text += (text.empty() ? "member " : ", member ") + std::to_string(goal.member) + " at "
                + std::to_string(party.Characters[goal.member]->BattlePoints) + " of " + std::to_string(goal.points);
        return text;
    }

    /// The battle points `step` asks for, held by play once its town leg is over: each logged as held, or the
    /// replay's failure naming the member that fell short.
    bool CheckPoints(Replay& r, const StoryStep& step, std::vector<std::string>& granted)
    {
        for (const Condition& condition : step.granted) {
            if (condition.measure != Measure::BattleCount)
                continue;
            const std::string held = Grant(r, condition);
            if (!r.Failure().empty())
                return false;
            granted.push_back(Describe(step) + ": " + held);
        }
        return true;
    }

    /// A town leg (`road::TownLeg`) whose own battles may beat the party on a chest run: the game-over screen
    /// brought it home, and the leg sets out again from there, grinding longer each time, a few times. False, with
    /// the replay's failure naming `what`, when it cannot be played.
    bool GrowInTown(
        Replay& r, DriveState& drive, int level, const road::PointsPlan& points, int atLeast, const std::string& what)
    {
        for (int again = 0;; ++again) {
            if (road::TownLeg(r, level, points, atLeast + again * kBattlesPerTripHome))
                return true;
            const std::string loss = drive.lostBattle + drive.deepZoneLoss;
            if (!r.Failure().empty() || loss.empty())
                return r.FailedWhile(what);
            if (again == kTripsHome)
                return r.Fail(what + ": its battles beat the party " + std::to_string(again + 1)
                    + " times; the last loss: " + loss);
            std::printf("home: %s set out again\n", what.c_str());
            drive.lostBattle.clear();
            drive.deepZoneLoss.clear();
        }
    }

} // namespace

StoryRoute CommittedRoute(int lastFloor, std::string& error)
{
#ifdef VORLAINE_STORY_ROUTE
    // The build solved every committed floor once and kept the route.
    constexpr int kFloors = 21;
    if (lastFloor >= kFloors) {
        StoryRoute route;
        if (!ReadStoryRoute(VORLAINE_STORY_ROUTE, route, error))
            return {};
        return route;
    }
#endif
    std::vector<FloorLayout> layouts(lastFloor + 1);
    StoryInput input;
    for (int floor = 1; floor <= lastFloor; ++floor) {
        bool found = false;
        if (!ReadFloorLayout(VORLAINE_FLOOR_LAYOUTS, floor, layouts[floor], found, error))
            return {};
        if (found)
            input.layouts[floor] = &layouts[floor];
    }
    return SolveStory(input);
}

std::string GrantGrind(Replay& r, const Condition& condition)
{
    return Grant(r, condition);
}

bool Drive(Replay& r, std::span<const StoryStep> steps, std::vector<std::string>& granted, Battles how,
    std::span<const StoryStep> ahead)
{
    DriveState drive;
    drive.battles = how;
    const DriveScope underWay(drive);
    for (const StoryStep& step : steps) {
        drive.stepUnderWay = step.number;
        if (!EarnByPlay(r, step))
            return r.FailedWhile(Describe(step));
        // Battle points are checked once the step's town leg has played for them.
        for (const Condition& condition : step.granted) {
            if (condition.measure != Measure::BattleCount)
                granted.push_back(Describe(step) + ": " + Grant(r, condition));
        }
        if (step.ownCondition && step.floor == 0 && !EarnTalkCondition(r, step, granted))
            return r.FailedWhile(Describe(step));
        // A story battle ahead is met with the party levelled and equipped in the town first, and rested: it sets
        // out from the town, whose return restores it, rather than walking on worn from the steps before.
        const auto levelFor = [&](const StoryStep& ahead) {
            const bool played = std::ranges::all_of(
                ahead.writes, [&](const auto& write) { return r.Events().EventFlag[write.first] == write.second; });
            return played ? 0 : road::LevelFor(ahead, r.Events(), *r.harness().game().Party);
        };
        // Right after a switch the party stays where it stands: the way the switch set may lead on only from there,
        // so the leg for the battle behind a switch comes before the switch, and the leg for the battle behind a row
        // of switches before the row's first. That one runs only where the party falls short of the battle: a trip
        // home that grinds nothing still trains and re-equips the party, which moves every battle after it.
        const bool afterSwitch = &step != steps.data() && (&step)[-1].kind == StoryStep::Kind::Mechanism;
        const StoryStep* behind = &step + 1;
        while (step.kind == StoryStep::Kind::Mechanism && behind != steps.data() + steps.size()
            && behind->kind == StoryStep::Kind::Mechanism)
            ++behind;
        const bool beforeSwitchedBattle
            = step.kind == StoryStep::Kind::Mechanism && behind != steps.data() + steps.size();
        const int behindLevel = beforeSwitchedBattle ? levelFor(*behind) : 0;
        const bool shortOfIt = behind == &step + 1 || behindLevel > road::FrontLevel(*r.harness().game().Party).paid;
        const int storyLevel = std::max(levelFor(step), shortOfIt ? behindLevel : 0);
        // A close fight on the way before grows the party a few levels past where it stands.
        const bool close = !drive.closeFight.empty() && !afterSwitch && how == Battles::Fought;
        const int roadLevel = close ? road::FrontLevel(*r.harness().game().Party).now + kLevelsAfterACloseFight : 0;
        const int level = std::max(storyLevel, roadLevel);
        const road::PointsPlan points = PointsPlanAt(r, step, steps, ahead);
        const std::string due = DescribeDue(r, points.due);
        const std::int32_t wonBefore = r.harness().game().Party->BattlesWon;
        if (how == Battles::Fought && (level > 0 || !points.due.empty()) && !afterSwitch
            && !GrowInTown(r, drive, level, points, 0, "the town leg before " + Describe(step)))
            return false;
        if (close) {
            std::printf("road: after %s, grown to level %d in front before %s\n", drive.closeFight.c_str(),
                road::FrontLevel(*r.harness().game().Party).now, Describe(step).c_str());
            drive.closeFight.clear();
        }
        // The log names what the points a step waits for cost, for the figures of the members brought along.
        if (!points.due.empty())
            std::printf("points: %s: %s; %d battles won by the leg before it\n", Describe(step).c_str(), due.c_str(),
                int(r.harness().game().Party->BattlesWon - wonBefore));
        if (!CheckPoints(r, step, granted) || !r.Failure().empty())
            return r.FailedWhile(Describe(step));
        // Only the step's own way tells a close fight, not the grinds of the trips home between its walks.
        const auto walkTheWay = [&] {
            drive.onTheWay = true;
            const bool arrived = Play(r, drive, step, afterSwitch);
            drive.onTheWay = false;
            return arrived;
        };
        for (int walk = 1, trip = 1; !walkTheWay();) {
            if (!r.Failure().empty())
                return r.FailedWhile(Describe(step));
            if (!drive.lostBattle.empty()) {
                if (trip > kTripsHome)
                    return r.Fail("the party lost " + std::to_string(kTripsHome + 1) + " times on " + Describe(step)
                        + ", going home to grow after each of the first " + std::to_string(kTripsHome)
                        + "; the last loss: " + drive.lostBattle);
                // Home, the party grows as a player grows it after a defeat: a longer grind on the deepest floor
                // it wins on, its money spent in the shop and the status-up facility, then back to the step.
                const int longer = trip * kBattlesPerTripHome;
                std::printf("home: trip %d before %s, %d more battles\n", trip, Describe(step).c_str(), longer);
                drive.lostBattle.clear();
                drive.closeFight.clear();
                if (!GrowInTown(r, drive, level, points, longer, "the trip home before " + Describe(step)))
                    return false;
                ++trip;
                continue;
            }
            if (drive.deepZoneLoss.empty())
                return r.FailedWhile(Describe(step));
            if (walk == kDeepZoneWalks)
                return r.Fail("the deep zone's battles beat the party on " + std::to_string(walk) + " walks to "
                    + Describe(step) + ", the last " + drive.deepZoneLoss);
            std::printf("deep: walk %d to %s ended in the town; setting out again\n", walk, Describe(step).c_str());
            drive.deepZoneLoss.clear();
            drive.walkingAgain = true;
            ++walk;
        }
        drive.walkingAgain = false;
        // The event the arrival itself starts may already have moved on a flag the arrival armed; a town talk may
        // arm a talk whose own condition the money and drops of the town legs already meet, which then plays at once.
        const bool movedOn = step.kind == StoryStep::Kind::FirstArrival || step.floor == 0;
        for (const auto& [flag, value] : step.writes) {
            const int now = r.Events().EventFlag[flag];
            if (movedOn ? now < value : now != value)
                return r.Fail(Describe(step) + ": flag " + std::to_string(flag) + " is "
                    + std::to_string(r.Events().EventFlag[flag]) + ", the route wrote " + std::to_string(value));
        }
    }
    return true;
}

} // namespace route
