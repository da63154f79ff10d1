// A long fight without a rest met as a careful player meets it: the formation lined up for it on the camp's
// formation page, the camp's rest taken on its cell's doorstep, and the fight tried again from the town when it is
// lost. Everything goes through the game's own buttons.
#pragma once

#include "floors/story_solver.h"
#include "party/party.h"
#include "support/replay.h"

#include <array>

namespace road {

/// The formation for a long fight from the one the town lined up (`formation`, strongest first): the same members,
/// with the strongest healer brought into the front row in place of its weakest member, who waits first in the
/// reserve. Unchanged where no member of the formation heals or a healer stands in front already.
std::array<int, kFormationSlots> LongFightFormation(
    const CParty& party, const std::array<int, kFormationSlots>& formation);

/// On the camp's formation page, from the hub or idle on a floor: slots swapped until the formation is `wanted`,
/// which holds the same members; back where the camp was opened.
bool LineUp(Replay& replay, const std::array<int, kFormationSlots>& wanted);

/// On the camp's rest page, idle on a floor: TP turned into MP for every member below its MP; back on the floor.
bool RestAtCamp(Replay& replay);

/// The event of `step`, a long fight, from the hub: by the floor's deepest lit warp point to its cell's doorstep, the
/// formation lined up for it and a rest, then onto the cell and the fight by the battle policy; lost, the party is
/// back in the town and sets out again, a few times. Played out until the party stands idle again.
bool MeetPrepared(Replay& replay, const StoryStep& step);

} // namespace road
