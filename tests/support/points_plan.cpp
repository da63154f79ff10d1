/*
 * Turns the battle-count conditions of story steps into one goal a member, then tests such goals
 * against the party's current points.
 */
#include "support/points_plan.h"

#include "events/core/script_stores.h"
#include "party/character.h"

#include <algorithm>

namespace road {

std::vector<PointsGoal> PointsWanted(std::span<const StoryStep> steps, const CParty& party)
{
    std::vector<PointsGoal> goals;
    for (const StoryStep& step : steps) {
        for (const Condition& c : step.granted) {
            // The range check comes first, since the id indexes both party arrays.
            const bool joined
                = c.id >= 1 && c.id < kRosterSize && party.JoinedFlag[c.id] == 1 && party.Characters[c.id];
            if (c.measure != Measure::BattleCount || c.compare != Compare::AtLeast || !joined
                || party.Characters[c.id]->BattlePoints >= c.value)
                continue;
            // Asks of 10 and 25 for one member merge into a single goal of 25.
            const auto goal = std::ranges::find(goals, c.id, &PointsGoal::member);
            if (goal == goals.end())
                goals.push_back({ c.id, c.value });
            else
                goal->points = std::max(goal->points, c.value);
        }
    }
    return goals;
}

bool PointsHeld(std::span<const PointsGoal> goals, const CParty& party)
{
    // An empty list counts as held; a goal whose member has no character does not.
    return std::ranges::all_of(goals, [&](const PointsGoal& goal) {
        const CCharacter* c = party.Characters[goal.member].get();
        return c && c->BattlePoints >= goal.points;
    });
}

} // namespace road
