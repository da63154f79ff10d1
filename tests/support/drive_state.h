// What a drive of the story's route tells the battles and walks it sets off, and what they tell it back: how its
// battles end, the step under way, and the battles that sent the party home.
#pragma once

#include "support/replay.h"
#include "support/route_driver.h"

#include <string>

namespace route {

/// Frames the drive allows any one battle, event or talk to play out in.
inline constexpr int kPlayFrames = 40000;

/// The drive under way.
struct DriveState {
    /// How the drive's battles end.
    Battles battles = Battles::Fought;
    /// The number of the step the drive is playing, whether it walks there again, and whether the party is on the
    /// step's own way (not in a town leg's grind).
    int stepUnderWay = 0;
    bool walkingAgain = false;
    bool onTheWay = false;
    /// The random battle of a deep zone that beat the party on the walk under way, played out to the town's hub
    /// menu: the walk stops there without a failure, and the drive sets out on the step again as a player does.
    std::string deepZoneLoss;
    /// The battle of the step under way that beat the party, played out to the town by the game-over screen as a
    /// player plays it (a story battle after a whole series of tries, by the screen's other choice; any other at
    /// once): the drive makes the party stronger in the town and sets out on the step again.
    std::string lostBattle;
    /// The random battle of the step's way that a member of the party fell in before it was won: the floor's
    /// ordinary fights are close, and before the next step the party grows in the town.
    std::string closeFight;
};

/// The drive under way, which the route's fighters (`EndInVictory`, `FightByPolicy`) read: the walks and legs take
/// their fighter as a plain function and hand it no drive. Null outside any drive (a chest run, a side road, a walk
/// of a test's own), whose battles are fought as a player fights them.
DriveState* DriveUnderWay();

/// Makes a drive's state the drive under way while it lives.
class DriveScope {
public:
    explicit DriveScope(DriveState& state);
    ~DriveScope();
    DriveScope(const DriveScope&) = delete;
    DriveScope& operator=(const DriveScope&) = delete;

private:
    DriveState* outer;
};

} // namespace route
