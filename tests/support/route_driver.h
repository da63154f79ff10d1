// Replays a story solver's route through the real game, headless, with the player's buttons: it walks the party to
// each step's cell (taking stairs or the town's warp points between floors), faces and uses switches, plays every
// event out with decide, fights every battle by the battle policy (the party made ready in the town first), enters the
// facility of a town talk, and after each step checks that the game holds the flags the solver wrote.
#pragma once

#include "floors/story_solver.h"
#include "support/replay.h"

#include <span>
#include <string>
#include <vector>

class CBattle;

namespace route {

/// The solver's route over the layouts of floors 1 to `lastFloor` committed in the source tree; an empty route, with
/// `error` saying why, when one cannot be read.
StoryRoute CommittedRoute(int lastFloor, std::string& error);

/// How the battles of a drive end: fought by the battle policy, with the party made ready in the town before each
/// story battle; or by the battle's own victory, for a test whose party stands where the story would never bring it.
enum class Battles { Fought, Forced };

/// Fights the running battle by the battle policy (its table that flees random battles far above the party) through
/// the battle's own input (`forced` ends it by the battle's own victory instead, each one told in the log) and plays
/// the victory out, until the battle scene is left. A story battle lost is taken again by the game-over screen's
/// rematch, a few times, each try logged. Given `lost`, a random or wanderer battle lost is played out to the town's
/// hub menu and told there. In a fought drive any other battle lost (a story battle once its tries are spent) sends
/// the party home by the game-over screen, as a player goes home, and false is returned without a failure: the drive
/// makes the party stronger in the town and sets out on its step again (a deep zone's random battle, which no level
/// the story brings wins, only walks again). Outside a drive a battle lost fails with its event, its enemies and the
/// party's levels.
bool FightByPolicy(Replay& replay, bool forced = false, bool* lost = nullptr);

/// The enemies standing, as " 9121 at 5176 of 188000 HP,": what a report of a lost battle names.
std::string StandingEnemies(const CBattle& battle);

/// The battle ended as the drive under way says (fought outside any drive), by `FightByPolicy`.
bool EndInVictory(Replay& replay);

/// Plays out what runs until the party stands idle on a floor or at the town's hub menu: events and the floor's
/// intro with decide, a member's leaving for want of TP and a stairs question
/// with decide and cancel, battles ended by `EndInVictory`, and the town an event ends in (the ending's) up to its hub
/// menu. `Battles::Forced` ends every battle by its own victory instead, for a test of the floors whose new game's
/// party stands where the story would never bring it.
bool PlayOut(Replay& replay, Battles how = Battles::Fought);

/// Puts the party on (x, y) of `floor` as a flight of stairs makes it arrive there, then plays out what the arrival
/// starts (the floor's intro, a step-on event).
bool ArriveOn(Replay& replay, int floor, int x, int y);

/// Makes a grind condition the route takes as met hold in the game, as the grind would have: the count raised to the
/// condition's bound. Returns what it granted, for the run's log. A member's battle points are only checked: the
/// replay fails where play left them short.
std::string GrantGrind(Replay& replay, const Condition& condition);

/// Plays the steps in order from where the party stands (idle on a floor or at the town's hub menu), granting each
/// step's grind conditions first (each grant described in `granted`), its battles ended as `how` says. The items and
/// enemy kinds a step takes as met, the items of a drop step and of a town talk are earned by play instead
/// (support/item_errands.h) and only checked: play that falls short fails the step. A member's battle points are
/// earned, not granted: the town legs bring along the members whose points a step from here to the end of `ahead`
/// (the route from these steps on; the steps themselves without it) asks for, grind for the points of the step at
/// hand until they hold, and the drive fails if they do not. A battle lost on a step sends the party home, where a
/// town leg grinds longer on each trip, and it sets out on the step again, a few times (a walk that a deep zone's
/// battle sends home sets out again from the zone's lit waypoint nearest the step); a random battle of a step's way
/// won only after a member fell grows the party a few levels in the town before the next step. False, with the
/// replay's failure naming the step (and a battle lost, its event and line-up), as soon as one cannot be played or
/// leaves other flags than the route's.
bool Drive(Replay& replay, std::span<const StoryStep> steps, std::vector<std::string>& granted,
    Battles how = Battles::Fought, std::span<const StoryStep> ahead = {});

} // namespace route
