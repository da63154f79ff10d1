// The legs of the game's main road, played with the player's buttons only and driven by what the game shows:
// each leg waits for the state it needs, presses, and says (through the replay's failure) where it got stuck.
// Talks and events met on the way are clicked through with decide, so the legs hold whether or not a talk of the
// town or the dungeon exists yet.
#pragma once

#include "dungeon/dungeon.h"
#include "platform/dx.h"
#include "support/replay.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace road {

/// The four ways the party faces and steps: the facing code, the pad button and the step.
struct Direction {
    int facing;
    int pad;
    int dx;
    int dy;
};
inline constexpr std::array<Direction, 4> kDirections
    = { { { CDungeon::kUp, DX_PAD_UP, 0, -1 }, { CDungeon::kRight, DX_PAD_RIGHT, 1, 0 },
        { CDungeon::kDown, DX_PAD_DOWN, 0, 1 }, { CDungeon::kLeft, DX_PAD_LEFT, -1, 0 } } };

/// Frames a leg allows for the talks and events it clicks through on its way; the town's opening conversation is
/// the longest of them.
inline constexpr int kTalkFrames = 20000;

/// The warp point of the first floor: a floor's points are numbered from its floor times a hundred.
inline constexpr int kFirstFloorPoint = 100;

/// How a battle fought by the legs ended: back on the floor, won or fled, or in the town after the game over.
enum class BattleEnd { Won, Fled, Lost, Stuck };

/// Chooses `command` (a row of the battle's command list) for every member, and the first enemy where it asks for a
/// target, and clicks through the rest until the battle is over. A battle in which no enemy hurts the party for a
/// few rounds (enemies that only heal their own side never beat a party that only concentrates) is left as a player
/// leaves it: fled where it is a random battle, else fought out with attacks.
BattleEnd Fight(Replay& replay, int command);

/// Whether the town's hub menu is up.
bool InHubMenu(Replay& replay);
/// Whether the party stands idle on a floor.
bool DungeonIdle(Replay& replay);
/// From the start of the run (the title's intro) through the new game into the town scene.
bool StartNewGame(Replay& replay);
/// Presses decide while an event runs or an achievement lists its rewards, and waits otherwise, until the town's hub
/// menu has stood for a moment.
bool ReachHubMenu(Replay& replay, int maxFrames = kTalkFrames);
/// Hub menu → the facility of hub row `row`, the talks it starts clicked through, until its menu is up (`state`,
/// the facility's state field, at 1).
bool EnterFacility(Replay& replay, int row, const int& state);
/// Hub menu → dungeon entry → floor 1, until the party stands idle on it.
bool EnterFirstFloor(Replay& replay);
/// Hub menu → dungeon entry → the warp point of `code` (a lit waypoint's code, 100 for floor 1), until the party
/// stands idle on its floor.
bool WarpToPoint(Replay& replay, int code);
/// The cells a walk of `WalkTo` (with `overMarkers`, of `WalkOnto`) steps on to reach (x, y), the first step first
/// and (x, y) last (a warp tile on the way followed by its landing); empty when the party stands there or no such
/// walk reaches it.
std::vector<std::pair<int, int>> WalkRoute(Replay& replay, int x, int y, bool overMarkers = false);
/// Whether a walk of `WalkTo` reaches the cell from where the party stands.
bool CanWalkTo(Replay& replay, int x, int y);
/// How many of `cells` lie in the deep zone of the floor the party stands on.
int DeepSteps(const CDungeon& dungeon, std::span<const std::pair<int, int>> cells);
/// Whether `deepSteps` steps in the deep zone are likely to start a battle there from the gauge as it stands: each
/// such step adds 1 to n + 1 (n is 55 % of the floor's rate, less the formation's skills that slow the gauge), and
/// battles start above 400.
bool OutlastsTheGauge(const CDungeon& dungeon, int deepSteps);
/// Plain attacks (decide on the first command, decide on the first enemy) until the battle is over and the party
/// is back on the floor, idle.
bool WinBattle(Replay& replay);
/// How the walks below end the battles they meet: `WinBattle`, or a test's own way.
using Fighter = bool (*)(Replay& replay);
/// Whether a walk of `WalkOnto` reaches the cell.
bool CanWalkOnto(Replay& replay, int x, int y);
/// Whether a walk of `WalkOnto` reaches the cell where no walk of `WalkTo` does, opening only rock gates on the way.
bool OnlyGatesInTheWay(Replay& replay, int x, int y);
/// Walks onto the stairs on (x, y) (over the markers in the way where no route goes round them), answers Yes, and waits
/// until the party stands idle on the floor they lead to.
bool TakeStairs(Replay& replay, int x, int y, Fighter fight = WinBattle);
/// Walks to a cell along walkable cells that no live marker holds (the cell itself may hold one). Battles met on
/// the way are won by `fight` and events clicked through. At the edge of a deep zone whose stretch the gauge is
/// unlikely to last, the party first empties the gauge with a battle fought outside it (key M). True once the party
/// stands on the cell, or when the cell's own marker started an event (the event is left running).
bool WalkTo(Replay& replay, int x, int y, Fighter fight = WinBattle);
/// The same, stepping onto the markers in the way (chests, waypoints: their events are clicked through) where no
/// route goes round them, and opening the rock gates whose condition holds; never over stairs, a drop or a marker that
/// blocks and stays shut.
bool WalkOnto(Replay& replay, int x, int y, Fighter fight = WinBattle);
/// The part of `WalkOnto` that steps onto (or opens) the markers in the way, until a walk of `WalkTo` reaches the
/// cell; the party stays where the last of them left it.
bool ClearTheWay(Replay& replay, int x, int y, Fighter fight = WinBattle);
/// Walks onto (x, y) until `started` holds (tested first): a battle met on the last step, or a party already there,
/// leaves it on the cell with the cell's event not started, which starts only as the party steps on again.
bool StepOnto(Replay& replay, int x, int y, const std::function<bool()>& started, Fighter fight = WinBattle);
/// A neighbour of (x, y) that no blocking marker holds and the party can walk to.
std::optional<std::pair<int, int>> FreeNeighbour(Replay& replay, int x, int y);
/// Walks to (standX, standY), faces the neighbour cell (x, y) and presses decide; true once its event runs.
bool UseFacing(Replay& replay, int x, int y, int standX, int standY, Fighter fight = WinBattle);
/// The same from a free neighbour of the blocking marker on (x, y).
bool UseBlocking(Replay& replay, int x, int y, Fighter fight = WinBattle);
/// Fills the encounter gauge with key M, then steps to a neighbour cell, in the zone the party stands in where one
/// is free: the idle frame after the step starts a random battle. True once the battle scene runs.
bool StartRandomBattle(Replay& replay);
/// Random battles in which every member only concentrates, until the party falls; true once the town's hub menu is
/// up after the game over.
bool FallInBattle(Replay& replay, int maxBattles);
/// Walks onto the floor's first up stairs, answers Yes, and waits until the party stands idle on the next floor.
bool ClimbStairs(Replay& replay);
/// Camp menu in the dungeon → escape → Yes, until the town's hub menu is up (talks clicked through).
bool EscapeToTown(Replay& replay);
/// Hub → save facility → save to the slot (the question starts on No) → back to the hub menu.
bool SaveToSlot(Replay& replay, int slot);
/// Hub → camp menu → options → return to the title → Yes, until the title's menu is up.
bool QuitToTitle(Replay& replay);
/// Title menu → load → the slot → Yes, until the hub menu is up.
bool LoadFromTitle(Replay& replay, int slot);
/// One change on the title's options page: `presses` presses of left or right (or decide) on a row.
struct OptionPress {
    int row;
    int pad;
    int presses;
};
/// Title menu → options → the changes, staying on the options page (nothing is written yet).
bool EditTitleOptions(Replay& replay, std::span<const OptionPress> changes);
/// The same, then cancel, which writes the settings file; back on the title's menu.
bool ChangeTitleOptions(Replay& replay, std::span<const OptionPress> changes);
/// Waits for the title's menu (skipping the intro with decide).
bool ReachTitleMenu(Replay& replay);

} // namespace road
