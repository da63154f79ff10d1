// Where a town leg's money goes at the status-up facility: steps of each front member's HP, its attack or magic, and
// its speed while it is slower than the enemies of the floors the party has reached.
#pragma once

#include <cstdint>
#include <vector>

class CParty;

namespace road {

/// Rows of the status-up facility's stat list and of the level-up facility's allocation page alike: both lists are a
/// member's points in one order (HP, attack, defence, magic, mind, speed, ...), and the row is the index into them.
inline constexpr int kHpRow = 0;
inline constexpr int kAttackRow = 1;
inline constexpr int kMagicRow = 3;
inline constexpr int kSpeedRow = 5;

/// The steps a member is to buy on a row of the status-up facility's stat list.
struct Steps {
    int member;
    int row;
    int count = 0;
};

/// The steps the party's money buys: for each front member its HP, its attack or magic (whichever is the higher) and
/// its speed, a step at a time to the step that costs least, an HP or speed step weighed at half its cost (a member
/// that stands, or acts first, keeps hitting), a speed step only while the member stays slower than `wantedSpeed`,
/// until the money buys none.
std::vector<Steps> PlanSteps(const CParty& party, std::int64_t wantedSpeed);

/// The speed the front row is to reach once the party has lit a waypoint on `deepestFloor`: that of the fastest common
/// enemy the random battles up to that floor may bring, deep zones and enemies above `frontLevel` aside, and half
/// again, which the enemies' own skills add in battle.
std::int64_t WantedSpeed(int deepestFloor, int frontLevel);

} // namespace road
