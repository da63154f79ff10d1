// A long fight without a rest met as a careful player meets it: the formation lined up for it on the camp's
// formation page, the camp's rest taken on its cell's doorstep, and the fight tried again from the town when it is
// lost. Everything goes through the game's own buttons.
#pragma once

#include "floors/story_solver.h"
#include "party/party.h"
#include "support/replay.h"

#include <array>
#include <cstdint>

namespace road {

/// The formation for a long fight from the one the town lined up (`formation`, strongest first): the same members,
/// with the strongest healer brought into the front row in place of its weakest member, who waits first in the
/// reserve. Unchanged where no member of the formation heals or a healer stands in front already.
std::array<int, kFormationSlots> LongFightFormation(
    const CParty& party, const std::array<int, kFormationSlots>& formation);

/// How long a fight has stood still, read from what the battle shows as a party member's turn comes: a turn is still
/// while the enemies have lost at most one HP a turn (the least a blow takes) since the still stretch began and no
/// member of the party has fallen in it.
class StallWatch {
public:
    /// Notes the enemies' HP and the party's members standing as a turn comes; returns the turns in a row that have
    /// stood still.
    int Note(std::int64_t enemyHp, int standing);
    /// A new enemy came: the still stretch starts over from it.
    void NewEnemy() { still = -1; }

private:
    int still = -1;
    std::int64_t enemyAtStart = 0;
    int standingAtStart = 0;
};

/// On the camp's formation page, from the hub or idle on a floor: slots swapped until the formation is `wanted`,
/// which holds the same members; back where the camp was opened.
bool LineUp(Replay& replay, const std::array<int, kFormationSlots>& wanted);

/// On the camp's rest page, idle on a floor: TP turned into MP for every member below its MP; back on the floor.
bool RestAtCamp(Replay& replay);

/// The event of `step`, a long fight, from the hub: by the floor's deepest lit warp point to its cell's doorstep, the
/// formation lined up for it and a rest, then onto the cell and the fight by the battle policy; lost, the party is
/// back in the town and sets out again, a few times. The party saves in the town before it sets out: a fight that
/// stands still, neither side able to hurt the other, is given up as a player gives it up, by closing the game and
/// loading that save, and counts as a try lost. Played out until the party stands idle again.
bool MeetPrepared(Replay& replay, const StoryStep& step);

} // namespace road
