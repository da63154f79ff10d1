// The kinds of sub equipment a player collects for the rock gate that counts them: the workshop's new pieces and the
// shop's, with the player's buttons.
#pragma once

#include "support/replay.h"

namespace road {

/// The kinds of sub equipment the party ever obtained, as the rock gates count them.
int SubEquipmentKinds();

/// From the town's hub menu or idle on a floor, while fewer than `kinds` kinds are obtained: every chest holding a kind
/// the party never had, or a material the workshop's recipe of such a kind asks for beyond what the bag holds, opened
/// (`OpenChestsHolding`, deep zones included, so only for a party that wins there); back at the hub menu.
bool OpenChestsOfNewKinds(Replay& replay, int kinds);

/// From the town's hub menu or idle on a floor, while fewer than `kinds` kinds are obtained: every roaming enemy still
/// standing that drops a kind the party never had at every victory met and beaten on its floor (`EarnDrop`), so only
/// for a party that beats them; back at the hub menu.
bool BeatWanderersOfNewKinds(Replay& replay, int kinds);

/// From the town's hub menu or idle on a floor, while fewer than `kinds` kinds are obtained: every hidden lord still
/// standing whose battle hands over a kind the party never had at every victory met, where the party walks to it from
/// a lit warp point of its floor, and fought by the battle policy (a lost try taken again at the game-over screen's
/// rematch), so only for a party that beats them; back at the hub menu.
bool BeatHiddenLordsOfNewKinds(Replay& replay, int kinds);

/// From the town's hub menu or idle on a floor, while fewer than `kinds` kinds are obtained: each kind the party never
/// had that an enemy of a floor's random battles drops farmed there (`EarnDrop`, from the floor's grind point), then
/// each listed recipe of such a kind whose materials short are all dropped so farmed, and crafted; back at the hub
/// menu. A farm that runs out of battles fails.
bool FarmNewKinds(Replay& replay, int kinds);

/// From the town's hub menu or idle on a floor: every new piece the workshop can make crafted (`CraftNewPieces`),
/// then the pieces of the shop's sub equipment list the party never had bought, the cheapest first, while the money
/// lasts and fewer than `kinds` kinds are obtained; back at the hub menu.
bool CollectSubEquipment(Replay& replay, int kinds);

} // namespace road
