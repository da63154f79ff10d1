// Battles lost on purpose with the player's buttons, as a player loses them for the town's talk about losses and the
// achievements that count them: nothing is written, every loss is a battle the party lost.
#pragma once

#include "support/replay.h"

namespace road {

/// From the town's hub menu or idle on a floor: the party walks from a lit point of floor 8 into the floor's deep
/// zone, whose enemies outclass it until late in the story, and meets a battle there in which every member only
/// concentrates; the game-over screen sends it home, which counts the loss. Again until the party has lost `wipes`
/// times in all; back at the hub menu. Fails, saying why, when the point is not lit, the zone is out of reach or its
/// battles no longer beat the party.
bool LoseUntil(Replay& replay, int wipes);

} // namespace road
