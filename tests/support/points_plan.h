// The battle points the story asks of its members: some steps wait until a member has won so many battles, which only
// the formation earns (a reserve slot one point a won battle, the front row three). A player who wants a member's
// points brings that member along; the town legs keep such members in the formation until their points hold.
#pragma once

#include "floors/story_solver.h"
#include "party/party.h"

#include <span>
#include <vector>

namespace road {

/// The battle points a step asks of a member.
struct PointsGoal {
    int member;
    int points;
};

/// What a town leg does for battle points: the goals of the steps ahead, whose members the formation brings along,
/// and those the step at hand asks for, which the leg grinds for until they hold.
struct PointsPlan {
    std::vector<PointsGoal> ahead;
    std::vector<PointsGoal> due;
};

/// The battle points `steps` ask of members who have joined and do not hold them yet: one goal a member, the most
/// any of the steps asks. A goal already held is none: the points never go down.
std::vector<PointsGoal> PointsWanted(std::span<const StoryStep> steps, const CParty& party);

/// Whether every member of `goals` holds its points.
bool PointsHeld(std::span<const PointsGoal> goals, const CParty& party);

} // namespace road
