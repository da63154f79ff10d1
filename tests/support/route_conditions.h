// The conditions the story's route takes as met before a step, met by play before it and then checked, never
// written: item counts and enemy kinds fought for or bought, a town talk's own condition played for, and the grind
// counts checked as the grind would have met them.
#pragma once

#include "floors/story_solver.h"
#include "support/replay.h"

#include <string>
#include <vector>

namespace route {

/// Random battles an errand for enemy kinds may take, and those a drop errand takes at least before the chances its
/// enemies held decide (`road::FightForDrop`).
inline constexpr int kDropBattles = 300;

/// The item counts and enemy kinds `step` takes as met, played for as a player does before it: an item the shop
/// sells bought there with money won in battle, a material fought for in the random battles of the step's floor,
/// where its enemies drop it, and the kinds by the same battles until enough fell.
bool EarnByPlay(Replay& replay, const StoryStep& step);

/// Checks a grind condition the route took as met, as the grind would have met it: every count is earned by play
/// (item counts and enemy kinds by `EarnByPlay`, a member's battle points by the town legs, drops, wanderers and
/// defeats by the battles of the story's own play) and only checked, never written; short of its bound, the replay
/// fails. Returns the line for the drive's log, with the count held.
std::string Grant(Replay& replay, const Condition& condition);

/// The step as the logs and failures name it.
std::string Describe(const StoryStep& step);

/// Plays for the own condition of the town talk `step` where the talks' table names it and gives a leg, then checks
/// that it holds (logged in `granted` or on a line of its own); true at once for the other talks.
bool EarnTalkCondition(Replay& replay, const StoryStep& step, std::vector<std::string>& granted);

} // namespace route
