// What a player does for an item or a tally the story asks of the party before a step: buys the item in the shop
// with money won in battle, beats the roaming enemy that carries it, or fights a floor's random battles until it
// drops or the tally is reached. Everything goes through the game's own buttons; nothing is written into the party.
#pragma once

#include "support/replay.h"

#include <functional>
#include <string>

namespace road {

/// Random battles of `floor`, from the party's place there or the lit warp point `point` (0: the floor's last lit
/// waypoint outside the deep zone; a point inside the deep zone keeps the battles there), fought by the battle policy,
/// home to rest whenever the party is worn and back by the same point, until `done` holds; fails naming `what` once
/// `maxBattles` have been fought without it. The party is left where the last battle left it.
bool FightUntil(Replay& replay, int floor, const std::function<bool()>& done, int maxBattles, const std::string& what,
    int point = 0);

/// The same until `count` of `item`, which only the enemies' drops hand over, is in the bag. The errand gives up at
/// once where no enemy of the floor's random battles drops the item; else after `maxBattles` only once the enemies it
/// beat held so many chances of the item by their drop rates that the drops would have come in all but one errand in
/// a million (right after `maxBattles` when none of those it met held any, and after ten times `maxBattles` in any
/// case): a rare drop is fought for as long as its rarity asks, not for a count of battles sized for another item.
bool FightForDrop(
    Replay& replay, int floor, int item, int count, int maxBattles, const std::string& what, int point = 0);

/// The roaming enemy of the party's floor whose drops hold `item`; 0 when none stands there.
int CarrierOf(Replay& replay, int item);

/// `count` of `item` in the bag: what is missing bought in the shop, its price first won in random battles of
/// `floor` on top of the money at hand. Ends at the hub menu.
bool BuyUpTo(Replay& replay, int item, int count, int floor);

/// `count` of an item only battles hand over, on `floor`: the roaming enemy there that carries it beaten, else
/// random battles until it drops (`FightForDrop`).
bool EarnDrop(Replay& replay, int floor, int item, int count, int maxBattles);

} // namespace road
