#include "support/route_driver.h"

#include "battle/battle.h"
#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/floor_layout.h"
#include "dungeon/placement_rows.h"
#include "dungeon/wanderer.h"
#include "events/core/script_stores.h"
#include "events/map/gate_rows.h"
#include "events/map/rock_gate_conditions.h"
#include "floors/story_route_file.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/achievement_leg.h"
#include "support/battle_policy.h"
#include "support/collection_leg.h"
#include "support/craft_leg.h"
#include "support/item_errands.h"
#include "support/main_road.h"
#include "support/points_plan.h"
#include "support/status_up_plan.h"
#include "support/town_leg.h"
#include "support/wipe_leg.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/town.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace route {
namespace {

    constexpr int kStairsUp = 1;
    constexpr int kStairsDown = 2;
    constexpr int kFloorsPerCode = 100;
    constexpr int kPlayFrames = 40000;
    /// The tries a story battle is given: the first and the game-over screen's rematches.
    constexpr int kStoryTries = 5;

    /// How the battles of the drive under way end; outside any drive (a chest run, a side road, a walk of a test's
    /// own) they are fought, as a player fights them. The walks take their fighter as a plain function, so the drive
    /// tells it here.
    Battles battles = Battles::Fought;
    /// What the drive under way granted, for its log.
    std::vector<std::string>* grantLog = nullptr;
    /// The random battle of a deep zone that beat the party on the walk under way, played out to the town's hub
    /// menu: the walk stops there without a failure, and the drive sets out on the step again as a player does.
    std::string deepZoneLoss;
    /// The battle of the step under way that beat the party, played out to the town by the game-over screen as a
    /// player plays it (a story battle after a whole series of tries, by the screen's other choice; any other at
    /// once): the drive makes the party stronger in the town and sets out on the step again.
    std::string lostBattle;
    /// The trips home a step is given after a lost battle; each one grinds longer than the one before it.
    constexpr int kTripsHome = 3;
    /// The number of the step the drive under way is playing, whether it walks there again, and whether the party
    /// is on the step's own way (not in a town leg's grind).
    int stepUnderWay = 0;
    bool walkingAgain = false;
    bool onTheWay = false;
    /// The random battle of the step's way that a member of the party fell in before it was won: the floor's
    /// ordinary fights are close, and before the next step the party grows in the town by `kLevelsAfterACloseFight`.
    std::string closeFight;
    constexpr int kLevelsAfterACloseFight = 3;
    /// The walks a step is given when the deep zone's battles beat the party: the first and the walks again from
    /// the town. A walk crosses a deep stretch without a battle about half the time and more (a few in 100 for the
    /// longest the story takes), so the tries stay few; each is logged.
    constexpr int kDeepZoneWalks = 8;
    /// The random battles the first trip home fights past the level the battle asks for; each later trip more.
    constexpr int kBattlesPerTripHome = 150;

    /// Whether nothing went wrong and no deep-zone battle sent the party home: the ways below are tried in turn
    /// only then.
    bool Undisturbed(Replay& r)
    {
        return r.Failure().empty() && deepZoneLoss.empty() && lostBattle.empty();
    }

    /// The warp point the party can use to reach `floor` that it has not used yet on this way: that floor's lit
    /// point, else the nearest lit one below; the first floor's in the end. Walking again to a cell in the floor's
    /// deep zone after a battle there sent the party home, the player sets out from the lit point of that zone
    /// nearest the cell: a far part is reached only by its own ways in, and the near part's point leads round
    /// through other floors and longer deep stretches.
    int BestPoint(Replay& r, int floor, std::set<int>& used, std::optional<Cell> cell)
    {
        const auto usable = [&](const WarpRow& row) {
            return !used.contains(row.code) && r.Events().EventFlag[row.code] == CEventList::kFlagDone;
        };
        int best = road::kFirstFloorPoint;
        for (const WarpRow& row : kWarpRows) {
            const int rowFloor = row.code / kFloorsPerCode;
            if (rowFloor <= floor && rowFloor > best / kFloorsPerCode && usable(row))
                best = row.code;
        }
        if (walkingAgain && cell && IsDeepZone(floor, cell->x, cell->y)) {
            int nearest = std::numeric_limits<int>::max();
            for (const WarpRow& row : kWarpRows) {
                const int distance = std::abs(row.x - cell->x) + std::abs(row.y - cell->y);
                if (row.code / kFloorsPerCode == floor && IsDeepZone(floor, row.x, row.y) && usable(row)
                    && distance < nearest) {
                    best = row.code;
                    nearest = distance;
                }
            }
        }
        used.insert(best);
        return best;
    }

    /// The first floors of the floor groups whose first arrival arms them, with the flag that tells it happened.
    struct FloorGroup {
        int firstFloor;
        int arrivalFlag;
    };
    constexpr FloorGroup kLaterGroups[] = { { 7, 700 }, { 4, 400 } };

    /// Whether the party has been in the floor group of `floor`: going there for the first time is a step of the
    /// route's own, which a way round must not take early.
    bool Entered(Replay& r, int floor)
    {
        const auto group
            = std::ranges::find_if(kLaterGroups, [&](const FloorGroup& g) { return floor >= g.firstFloor; });
        return group == std::end(kLaterGroups) || r.Events().EventFlag[group->arrivalFlag] != 0;
    }

    /// How often the party took each flight of stairs (floor, cell) on one way.
    using Taken = std::map<std::pair<int, Cell>, int>;

    /// The stairs the party takes next on its way to `floor`: the one it took least so far, as stairs to the same
    /// floor can land in parts of it that do not meet, and among those first one it walks to without crossing a
    /// marker. Elsewhere, stairs one floor nearer; on `floor` itself, stairs either way that it reaches without
    /// crossing a marker, each at most twice: a part of the floor that its own stairs do not reach can be the landing
    /// of stairs from the next floor, found by going back. Never stairs whose walk crosses more of the deep zone than
    /// the gauge, as it stands, lasts: the search for a way tries every part of the floors in turn, and their deep
    /// zones hold none that the story needs walked so.
    const CEvent* StairsToward(Replay& r, int floor, Taken& taken)
    {
        const int here = r.Dungeon().Floor;
        const CEvent* best = nullptr;
        int fewest = here == floor ? 2 * 2 : std::numeric_limits<int>::max();
        for (const auto& marker : r.Events().Markers) {
            const int number = marker ? marker->EventNumber : 0;
            const bool way = here == floor
                ? (number == kStairsUp && Entered(r, here + 1)) || (number == kStairsDown && Entered(r, here - 1))
                : number == (floor > here ? kStairsUp : kStairsDown);
            if (!way)
                continue;
            const bool plain = road::CanWalkTo(r, marker->X, marker->Y);
            if (!plain && (here == floor || !road::CanWalkOnto(r, marker->X, marker->Y)))
                continue;
            if (road::OutlastsTheGauge(
                    r.Dungeon(), road::DeepSteps(r.Dungeon(), road::WalkRoute(r, marker->X, marker->Y, !plain))))
                continue;
            const int cost = 2 * taken[{ here, Cell{ marker->X, marker->Y } }] + (plain ? 0 : 1);
            if (cost < fewest) {
                best = marker.get();
                fewest = cost;
            }
        }
        if (best)
            ++taken[{ here, Cell{ best->X, best->Y } }];
        return best;
    }

    /// Brings the party onto `floor` where it can walk to `cell` (anywhere on it without one; with `overMarkers`
    /// also over the markers in the way): by the floor's own stairs, or from the town. False without a failure when
    /// every way was tried.
    bool TryToReachFloor(Replay& r, int floor, std::optional<Cell> cell, bool overMarkers)
    {
        Taken taken;
        std::set<int> used;
        bool rested = false;
        for (int leg = 0; leg < 4 * 21; ++leg) {
            if (r.Sys().SceneCode == CSystem::kSceneDungeon && r.Dungeon().Floor == floor
                && (!cell
                    || (overMarkers ? road::CanWalkOnto(r, cell->x, cell->y) : road::CanWalkTo(r, cell->x, cell->y))))
                return true;
            if (road::InHubMenu(r)) {
                // The hub's own talks start whenever their conditions hold, the grants of a step among them.
                if (!road::ReachHubMenu(r) || !road::WarpToPoint(r, BestPoint(r, floor, used, cell)))
                    return false;
                continue;
            }
            // A party worn down on a long way goes home to rest and sets out again from the warp point it took.
            if (road::Worn(*r.harness().game().Party) && !rested) {
                rested = true;
                used.clear();
                if (!road::EscapeToTown(r))
                    return false;
                continue;
            }
            const CEvent* stairs = StairsToward(r, floor, taken);
            if (stairs) {
                if (!road::TakeStairs(r, stairs->X, stairs->Y, EndInVictory))
                    return false;
                continue;
            }
            if (!road::EscapeToTown(r))
                return false;
        }
        return false;
    }

    constexpr int kFloorDrop = 14;
    constexpr int kFirstMaterial = 500;
    constexpr int kLastMaterial = 599;
    /// Random battles an errand for enemy kinds may take, and those a drop errand takes at least before the chances
    /// its enemies held decide (`road::FightForDrop`).
    constexpr int kDropBattles = 300;
    constexpr int kRockGate = 13;

    /// Rock gate `gate`'s count of unlocked achievements met as a player meets it: the cells the workshop, the shop,
    /// battles fled or lost, steps and the clock earn are played for (`road::PlayForAchievements`), then the count is
    /// checked. False once the run failed, a gate play leaves shut among those.
    bool EarnAchievements(Replay& r, const GateRow& gate)
    {
        const int before = road::UnlockedAchievements(r);
        if (!road::PlayForAchievements(r))
            return false;
        const int earned = road::UnlockedAchievements(r);
        const std::string line = "the grind of rock " + std::to_string(gate.code) + " to " + std::to_string(gate.amount)
            + " achievements: " + std::to_string(earned) + " unlocked by play (was " + std::to_string(before) + ")";
        if (!GateOpens(gate.code, r.Events(), *r.harness().game().Party))
            return r.Fail("rock gate " + std::to_string(gate.code) + " is still shut: " + line);
        std::printf("earned: %s\n", line.c_str());
        return true;
    }

    /// Rock gate `gate`'s count of kinds of sub equipment met as a player meets it: the chests holding new kinds or
    /// the materials of their recipes opened (`road::OpenChestsOfNewKinds`), the wanderers and hidden lords that hand
    /// them over beaten (`road::BeatWanderersOfNewKinds`, `road::BeatHiddenLordsOfNewKinds`), the workshop's new pieces
    /// crafted and the shop's bought (`road::CollectSubEquipment`), the drops still short farmed on the floors whose
    /// random battles hand them over (`road::FarmNewKinds`), then the count is checked: where play falls short the
    /// replay fails, naming the kinds never had.
    bool EarnSubEquipmentKinds(Replay& r, const GateRow& gate)
    {
        const int before = road::SubEquipmentKinds();
        if (!road::OpenChestsOfNewKinds(r, gate.amount) || !road::BeatWanderersOfNewKinds(r, gate.amount)
            || !road::BeatHiddenLordsOfNewKinds(r, gate.amount) || !road::CollectSubEquipment(r, gate.amount)
            || !road::FarmNewKinds(r, gate.amount))
            return false;
        const int collected = road::SubEquipmentKinds();
        const std::string line = "the grind of rock " + std::to_string(gate.code) + " to " + std::to_string(gate.amount)
            + " kinds of sub equipment: " + std::to_string(collected) + " obtained by play (was "
            + std::to_string(before) + ")";
        if (collected >= gate.amount) {
            std::printf("earned: %s\n", line.c_str());
            return true;
        }
        std::string missing;
        for (int item = 200; item <= 399; ++item)
            if (EquipObtained[item] == 0 && EquipPrice[item] > 0)
                missing += " " + std::to_string(item);
        return r.Fail("rock gate " + std::to_string(gate.code) + " is still shut: play has not reached its "
            + std::to_string(gate.amount) + " kinds of sub equipment (" + line + "; never had:" + missing + ")");
    }

    /// The grind the shut rock gates of `floor` wait for, which the route takes as done: achievements and kinds of
    /// sub equipment played for; the gates of battles won, money, kinds of materials and crafts the story's play opens
    /// by itself. A gate still shut after its play fails the replay.
    void GrantGateGrind(Replay& r, int floor)
    {
        CParty& party = *r.harness().game().Party;
        for (const PlacementRow& row : kPlacementRows) {
            const auto gate = std::ranges::find(kGates, row.param, &GateRow::code);
            if (row.floor != floor || row.number != kRockGate || gate == std::end(kGates)
                || GateOpens(gate->code, r.Events(), party))
                continue;
            switch (gate->test) {
            case GateTest::SubEquipKinds:
                if (!EarnSubEquipmentKinds(r, *gate))
                    return;
                break;
            case GateTest::Achievements:
                if (!EarnAchievements(r, *gate))
                    return;
                break;
            case GateTest::BattlesWon:
            case GateTest::Money:
            case GateTest::MaterialKinds:
            case GateTest::Crafts:
                r.Fail("rock gate " + std::to_string(gate->code) + " on floor " + std::to_string(floor)
                    + " is still shut: play has not reached its " + std::to_string(gate->amount));
                return;
            default: break;
            }
        }
    }

    /// Takes the stairs or the floor drop on (x, y) of the floor the party stands on, until it stands idle on the
    /// floor they lead to.
    bool TakeWayOff(Replay& r, Cell at)
    {
        const int floor = r.Dungeon().Floor;
        const auto& markers = r.Events().Markers;
        const auto marker = std::ranges::find_if(markers, [&](const auto& m) {
            return m && m->X == at.x && m->Y == at.y && r.Events().IsLive(m->EventNumber)
                && (m->EventNumber == kStairsUp || m->EventNumber == kStairsDown || m->EventNumber == kFloorDrop);
        });
        if (marker == markers.end())
            return r.Fail("no stairs or drop at " + Name(at) + " on floor " + std::to_string(floor));
        if ((*marker)->EventNumber != kFloorDrop)
            return road::TakeStairs(r, at.x, at.y, EndInVictory);
        if (!road::WalkOnto(r, at.x, at.y, EndInVictory) || !PlayOut(r))
            return false;
        return r.Dungeon().Floor != floor || r.Fail("the drop at " + Name(at) + " left the party on its floor");
    }

    /// The way the route names to a step's cell: from the town to its warp point, then its stairs and drops in turn.
    bool FollowWay(Replay& r, const StoryStep& step)
    {
        if (!(road::InHubMenu(r) || road::EscapeToTown(r)) || !road::ReachHubMenu(r)
            || !road::WarpToPoint(r, step.wayPoint))
            return false;
        for (const auto& [floor, at] : step.way) {
            if (r.Dungeon().Floor != floor)
                return r.Fail("the way to " + Name(step.at) + " is on floor " + std::to_string(floor)
                    + ", the party on floor " + std::to_string(r.Dungeon().Floor));
            if (!TakeWayOff(r, at))
                return false;
        }
        return true;
    }

    /// The same, going round the markers on the way where any way does (the walk to a waypoint always goes over
    /// them); where the stairs tried lead to no part of the floor that holds the cell, by the way the route names
    /// for `step`; where no way goes round the markers, over them, their events played as a player's steps play
    /// them, and then the party is brought next to the cell.
    bool ReachFloor(
        Replay& r, int floor, std::optional<Cell> cell, bool overMarkers = false, const StoryStep* step = nullptr)
    {
        // Where the switches of the steps before left the party (a part whose way in they closed behind it), the
        // rock gates it opens are the way on: a search would lead it off and never back.
        if (cell && road::DungeonIdle(r) && r.Dungeon().Floor == floor && road::OnlyGatesInTheWay(r, cell->x, cell->y))
            return road::ClearTheWay(r, cell->x, cell->y, EndInVictory);
        if (TryToReachFloor(r, floor, cell, overMarkers))
            return true;
        if (Undisturbed(r) && step && step->wayPoint != 0
            && (!FollowWay(r, *step) || TryToReachFloor(r, floor, cell, overMarkers)))
            return Undisturbed(r);
        // The rock gates the route takes as opened by grind open here, where no other way does.
        if (Undisturbed(r) && cell)
            GrantGateGrind(r, floor);
        if (Undisturbed(r) && cell && TryToReachFloor(r, floor, cell, true))
            return road::ClearTheWay(r, cell->x, cell->y, EndInVictory);
        return Undisturbed(r)
            ? r.Fail("no way to " + (cell ? Name(*cell) : "anywhere") + " on floor " + std::to_string(floor))
            : false;
    }

    bool StartEventAt(Replay& r, const StoryStep& step)
    {
        if (r.Dungeon().IsBlockedByMarker(step.at.x, step.at.y) != 0)
            return road::UseBlocking(r, step.at.x, step.at.y, EndInVictory);
        return road::StepOnto(
            r, step.at.x, step.at.y,
            [&] { return r.Sys().SceneCode == CSystem::kSceneEvent || !r.Events().IsLive(step.number); }, EndInVictory);
    }

    /// A town talk: the hub's run as the hub menu comes up; a facility's by entering it, then back to the hub.
    bool PlayTownTalk(Replay& r, const StoryStep& step, bool alreadyDone)
    {
        if (!road::InHubMenu(r) && !road::EscapeToTown(r))
            return false;
        const int facility = TownTalkFacility(step.number);
        if (alreadyDone)
            return true;
        if (facility == 0)
            return road::ReachHubMenu(r);
        const CTown& town = *r.harness().game().Town;
        const std::string talk = "talk " + std::to_string(step.number);
        if (!r.PressUntil(
                DX_PAD_DOWN, 30, [&] { return town.HubCursor == facility - 1; }, "the row of " + talk)
            || !r.Press(DX_PAD_DECIDE)
            || !r.StepUntil(
                300, [&] { return r.Sys().SceneCode == CSystem::kSceneEvent; }, talk))
            return false;
        for (int guard = 0; guard < kPlayFrames; ++guard) {
            if (road::InHubMenu(r))
                return true;
            const bool talking = r.Sys().SceneCode == CSystem::kSceneEvent;
            if (!r.Press(talking ? DX_PAD_DECIDE : DX_PAD_CANCEL))
                return false;
        }
        return r.Fail("no way back to the hub after " + talk);
    }

    /// A party worn down by the battles of the way goes back to the town, as a player would: the next entry into
    /// the dungeon restores it. Not right after a switch: the trip home would leave the party on the other side of
    /// the gates it closed.
    bool RestWhenWorn(Replay& r, bool afterSwitch)
    {
        return afterSwitch || !road::Worn(*r.harness().game().Party) || !road::DungeonIdle(r) || road::EscapeToTown(r);
    }

    /// Before a walk from the floor's near part into its deep zone: the party walks to the zone's edge and meets a
    /// battle of the near part there with key M, as a player does before a crossing. The battle empties the
    /// encounter gauge that the way there filled, and a fresh gauge lasts across a short stretch of the deep zone,
    /// whose own enemies beat the party before its first command.
    bool EmptyTheGaugeBeforeTheDeepZone(Replay& r, Cell target)
    {
        const CDungeon& d = r.Dungeon();
        if (!road::DungeonIdle(r) || IsDeepZone(d.Floor, d.PosX, d.PosY))
            return true;
        auto route = road::WalkRoute(r, target.x, target.y);
        if (route.empty())
            route = road::WalkRoute(r, target.x, target.y, true);
        const auto deep = std::ranges::find_if(
            route, [&](const auto& cell) { return IsDeepZone(d.Floor, cell.first, cell.second); });
        if (deep == route.end())
            return true;
        if (deep != route.begin() && !road::WalkOnto(r, deep[-1].first, deep[-1].second, EndInVictory))
            return false;
        return road::StartRandomBattle(r) && EndInVictory(r) && PlayOut(r);
    }

    bool Play(Replay& r, const StoryStep& step, bool afterSwitch)
    {
        if (!RestWhenWorn(r, afterSwitch))
            return false;
        // A town talk's flags may have moved past what it writes: the talk it arms can play as soon as its own
        // condition holds, as the smith's second does amid the crafts for the achievements.
        const bool alreadyDone = std::ranges::all_of(step.writes, [&](const auto& write) {
            const int now = r.Events().EventFlag[write.first];
            return step.floor == 0 ? now >= write.second : now == write.second;
        });
        if (step.kind == StoryStep::Kind::FirstArrival)
            return ReachFloor(r, step.floor, std::nullopt) && PlayOut(r);
        if (step.kind == StoryStep::Kind::Drop)
            return road::EarnDrop(r, step.floor, step.item, step.count, kDropBattles);
        if (step.floor == 0)
            return PlayTownTalk(r, step, alreadyDone);
        if (alreadyDone && step.kind != StoryStep::Kind::Mechanism)
            return true;
        const Cell target = step.kind == StoryStep::Kind::Mechanism ? step.stand : step.at;
        if (!ReachFloor(r, step.floor, target, step.kind == StoryStep::Kind::Waypoint, &step)
            || !EmptyTheGaugeBeforeTheDeepZone(r, target))
            return false;
        switch (step.kind) {
        case StoryStep::Kind::Waypoint:
        case StoryStep::Kind::Chest: return road::WalkOnto(r, step.at.x, step.at.y, EndInVictory) && PlayOut(r);
        case StoryStep::Kind::Mechanism:
            return road::UseFacing(r, step.at.x, step.at.y, step.stand.x, step.stand.y, EndInVictory) && PlayOut(r);
        case StoryStep::Kind::Event:
            // The route takes the first option of every question (the solver walks the rows in order), while the
            // cursor opens where the last question left it: the player moves it back to the first beforehand.
            r.Sys().YesNoCursor = 0;
            return StartEventAt(r, step) && (r.Sys().SceneCode != CSystem::kSceneEvent || PlayOut(r));
        case StoryStep::Kind::FirstArrival:
        case StoryStep::Kind::Drop: break;
        }
        return true;
    }

    /// What a condition that `EarnByPlay` plays for is named in the log; the drive fails where play left it short.
    std::string Earned(Replay& r, const Condition& reached, const std::string& what)
    {
        if (!Holds(reached, r.Events(), *r.harness().game().Party))
            r.Fail(what + " is " + std::to_string(Measured(reached, r.Events(), *r.harness().game().Party)) + ", not "
                + std::to_string(reached.value) + ": play did not earn it");
        return what;
    }

    /// The item counts and enemy kinds a step takes as met, played for as a player does before it: an item the shop
    /// sells bought there with money won in battle, a material fought for in the random battles of the step's floor,
    /// where its enemies drop it, and the kinds by the same battles until enough fell.
    bool EarnByPlay(Replay& r, const StoryStep& step)
    {
        const CParty& party = *r.harness().game().Party;
        for (const Condition& c : step.granted) {
            const Condition reached{ c.measure, c.id, Compare::AtLeast, c.value };
            const auto held = [&] { return Holds(reached, r.Events(), party); };
            if (held())
                continue;
            const std::string what = "step " + std::to_string(step.number) + ": " + std::to_string(c.value)
                + (c.measure == Measure::ItemCount ? " of item " + std::to_string(c.id) : " enemy kinds beaten");
            if (c.measure == Measure::ItemCount && c.id < kFirstMaterial
                && !road::BuyUpTo(r, c.id, c.value, step.floor))
                return false;
            if (c.measure == Measure::ItemCount && c.id >= kFirstMaterial
                && !road::FightForDrop(r, step.floor, c.id, c.value, kDropBattles, what))
                return false;
            if (c.measure == Measure::DefeatedKinds && !road::FightUntil(r, step.floor, held, kDropBattles, what))
                return false;
        }
        return true;
    }

    /// Checks a grind condition the route took as met, as the grind would have met it: every count is earned by play
    /// (item counts and enemy kinds by `EarnByPlay`, a member's battle points by the town legs, drops, wanderers and
    /// defeats by the battles of the story's own play) and only checked, never written; short of its bound, the
    /// replay fails. Returns the line for the drive's log, with the count held.
    std::string Grant(Replay& r, const Condition& c)
    {
        CParty& party = *r.harness().game().Party;
        const Condition reached{ c.measure, c.id, Compare::AtLeast, c.value };
        const std::string amount = " to " + std::to_string(c.value)
            + (Holds(reached, r.Events(), party)
                    ? ", held by play (" + std::to_string(Measured(reached, r.Events(), party)) + ")"
                    : "");
        switch (c.measure) {
        case Measure::ItemCount: return Earned(r, reached, "count of item " + std::to_string(c.id)) + amount;
        case Measure::BattleCount: {
            // Earned by play: the town legs bring the member along until its points hold (`road::PointsWanted`).
            const CCharacter* member = party.Characters[c.id].get();
            const int points = member ? member->BattlePoints : 0;
            if (points < c.value)
                r.Fail("member " + std::to_string(c.id) + " holds " + std::to_string(points) + " battle points, "
                    + std::to_string(c.value) + " asked: the battles it was brought along to fell short");
            return "battle points of member " + std::to_string(c.id) + amount;
        }
        case Measure::DefeatedKinds: return Earned(r, reached, "enemy kinds beaten") + amount;
        case Measure::DropsCollected: return Earned(r, reached, "drops collected") + amount;
        case Measure::WandererVictories: return Earned(r, reached, "wanderers beaten") + amount;
        case Measure::DefeatCount: return Earned(r, reached, "defeats of enemy " + std::to_string(c.id)) + amount;
        default: break;
        }
        r.Fail("no way to grant a condition on measure " + std::to_string(int(c.measure)));
        return {};
    }

    std::string Describe(const StoryStep& step)
    {
        if (step.floor == 0)
            return "town talk " + std::to_string(step.number);
        return "step " + std::to_string(step.number) + " at " + Name(step.at) + " on floor "
            + std::to_string(step.floor);
    }

    /// How the drive's log tells a town talk's own condition met: things held (items the battles and chests hand over,
    /// money) among what the drive checked, a count on a line of its own.
    enum class TalkLog { Held, Count };

    /// The own conditions of the town talks, which play meets before the talk (town/conversation_chain.cpp): where
    /// `play` is given, the leg a player plays for it (crafts in the workshop, battles lost on purpose) runs from the
    /// town first; the others the story's play has met long before. Each is then checked, never written.
    struct TalkCondition {
        int talk;
        TalkLog log;
        const char* what;
        /// For things held, 1 while they are.
        int (*value)(const CParty& party);
        int bound;
        bool (*play)(Replay& r, int bound);
    };
    constexpr TalkCondition kTalkConditions[] = {
        { 41, TalkLog::Held, "items 561 and 567 and money 120",
            [](const CParty& p) { return int(EquipNum[561] >= 1 && EquipNum[567] >= 1 && p.Money >= 120); }, 1,
            nullptr },
        { 42, TalkLog::Held, "a material",
            [](const CParty&) {
                return int(
                    std::any_of(&EquipNum[kFirstMaterial], &EquipNum[kLastMaterial + 1], [](int n) { return n > 0; }));
            },
            1, nullptr },
        { 44, TalkLog::Held, "item 517", [](const CParty&) { return int(EquipNum[517] >= 1); }, 1, nullptr },
        { 45, TalkLog::Count, "items crafted", [](const CParty& p) { return int(p.ItemsCrafted); }, 10,
            road::CraftUntil },
        { 46, TalkLog::Count, "dives", [](const CParty& p) { return int(p.Dives); }, 1, nullptr },
        { 48, TalkLog::Count, "deepest floor", [](const CParty& p) { return int(p.DeepestFloor); }, 2, nullptr },
        { 49, TalkLog::Held, "item 802 obtained", [](const CParty&) { return int(EquipObtained[802] >= 1); }, 1,
            nullptr },
        { 50, TalkLog::Count, "state of achievement 25", [](const CParty& p) { return int(p.AchievementState[25]); }, 2,
            nullptr },
        { 52, TalkLog::Count, "wipes", [](const CParty& p) { return int(p.Wipes); }, 12, road::LoseUntil },
    };

    /// Plays for the own condition of the town talk `step` where a row of `kTalkConditions` names it and gives a leg,
    /// then checks that it holds; true at once for the other talks.
    bool EarnTalkCondition(Replay& r, const StoryStep& step, std::vector<std::string>& granted)
    {
        // A talk whose condition play met before its step has played already, as soon as the party came by its
        // facility (the smith's, amid the crafts): what it took may be gone since.
        if (!step.writes.empty() && std::ranges::all_of(step.writes, [&](const auto& write) {
                return r.Events().EventFlag[write.first] >= write.second;
            }))
            return true;
        const auto row = std::ranges::find(kTalkConditions, step.number, &TalkCondition::talk);
        if (row == std::end(kTalkConditions))
            return true;
        const CParty& party = *r.harness().game().Party;
        const int before = row->value(party);
        if (row->play && before < row->bound
            && !((road::InHubMenu(r) || road::EscapeToTown(r)) && road::ReachHubMenu(r) && row->play(r, row->bound)))
            return false;
        const int now = row->value(party);
        if (row->log == TalkLog::Held) {
            if (now < row->bound)
                return r.Fail(std::string(row->what) + " not held: play did not earn it");
            granted.push_back(Describe(step) + ": " + row->what + ", held by play");
            return true;
        }
        if (now < row->bound)
            return r.Fail(std::string("waits for ") + row->what + " at " + std::to_string(row->bound)
                + "; play brought " + std::to_string(now));
        std::printf(
            "earned: town talk %d: %s %d (was %d) against %d\n", step.number, row->what, now, before, row->bound);
        return true;
    }

    /// The front row's status-up steps and worn items, for the table of the story's fights.
    std::string FrontBuild(const CBattle& battle, const CParty& party)
    {
        std::string text;
        for (int slot = 0; slot < kFrontSlots; ++slot) {
            const CUnit* unit = battle.units[slot].get();
            if (!unit || unit->Id < 1 || unit->Id >= kRosterSize)
                continue;
            const CCharacter& c = *party.Characters[unit->Id];
            text += (text.empty() ? "" : "; ") + std::to_string(unit->Id) + " steps "
                + std::to_string(c.StatPoints[road::kHpRow]) + " HP / " + std::to_string(c.StatPoints[road::kAttackRow])
                + " attack / " + std::to_string(c.StatPoints[road::kMagicRow]) + " magic / "
                + std::to_string(c.StatPoints[road::kSpeedRow]) + " speed, worn";
            for (const int item : c.EquipSlots)
                text += " " + std::to_string(item);
        }
        return text;
    }

    /// The id of the wanderer a wanderer battle fights: the first one on the leader's cell; 0 when none stands there.
    int WandererMet(const CDungeon& d)
    {
        const auto met
            = std::ranges::find_if(d.Wanderers, [&](const auto& w) { return w && w->X == d.PosX && w->Y == d.PosY; });
        return met != d.Wanderers.end() ? (*met)->Id : 0;
    }

    /// The wanderer met, as "wanderer 30 (enemy 8002 Lv 14, 3800 HP behind defence 1380 and mind 1380) at (64, 53) on
    /// floor 3", for the log.
    std::string DescribeWanderer(const CBattle& battle, const CDungeon& d)
    {
        std::string text = "wanderer " + std::to_string(WandererMet(d));
        if (const CUnit* enemy = battle.units[kFirstEnemySlot + 1].get())
            text += " (enemy " + std::to_string(enemy->Id) + " Lv " + std::to_string(enemy->Level) + ", "
                + std::to_string(enemy->Stats[kStatMaxHp]) + " HP behind defence "
                + std::to_string(enemy->Stats[kStatDefence]) + " and mind " + std::to_string(enemy->Stats[kStatMind])
                + ")";
        return text + " at (" + std::to_string(d.PosX) + ", " + std::to_string(d.PosY) + ") on floor "
            + std::to_string(d.Floor);
    }

    /// The battle points the town leg before `step` works toward: those of the route's steps from it on (`ahead`, or
    /// the drive's own steps without it) bring their members along; those of `step` itself are due.
    road::PointsPlan PointsPlanAt(
        Replay& r, const StoryStep& step, std::span<const StoryStep> steps, std::span<const StoryStep> ahead)
    {
        const CParty& party = *r.harness().game().Party;
        const auto rest = ahead.empty() ? steps.subspan(size_t(&step - steps.data())) : ahead;
        return { road::PointsWanted(rest, party), road::PointsWanted({ &step, 1 }, party) };
    }

    /// The points due before a step, as "member 13 at 96 of 150", for the log.
    std::string DescribeDue(Replay& r, std::span<const road::PointsGoal> due)
    {
        const CParty& party = *r.harness().game().Party;
        std::string text;
        for (const road::PointsGoal& goal : due)
            text += (text.empty() ? "member " : ", member ") + std::to_string(goal.member) + " at "
                + std::to_string(party.Characters[goal.member]->BattlePoints) + " of " + std::to_string(goal.points);
        return text;
    }

    /// The battle points `step` asks for, held by play once its town leg is over: each logged as held, or the
    /// replay's failure naming the member that fell short.
    bool CheckPoints(Replay& r, const StoryStep& step, std::vector<std::string>& granted)
    {
        for (const Condition& condition : step.granted) {
            if (condition.measure != Measure::BattleCount)
                continue;
            const std::string held = Grant(r, condition);
            if (!r.Failure().empty())
                return false;
            granted.push_back(Describe(step) + ": " + held);
        }
        return true;
    }

    /// A town leg (`road::TownLeg`) whose own battles may beat the party on a chest run: the game-over screen
    /// brought it home, and the leg sets out again from there, grinding longer each time, a few times. False, with
    /// the replay's failure naming `what`, when it cannot be played.
    bool GrowInTown(Replay& r, int level, const road::PointsPlan& points, int atLeast, const std::string& what)
    {
        for (int again = 0;; ++again) {
            if (road::TownLeg(r, level, points, atLeast + again * kBattlesPerTripHome))
                return true;
            const std::string loss = lostBattle + deepZoneLoss;
            if (!r.Failure().empty() || loss.empty())
                return r.FailedWhile(what);
            if (again == kTripsHome)
                return r.Fail(what + ": its battles beat the party " + std::to_string(again + 1)
                    + " times; the last loss: " + loss);
            std::printf("home: %s set out again\n", what.c_str());
            lostBattle.clear();
            deepZoneLoss.clear();
        }
    }

    /// The battle's last screen pressed through until the battle scene is left. False, with the replay's failure
    /// naming `what`, when it is not.
    bool LeaveBattle(Replay& r, const std::string& what)
    {
        return r.PressUntil(
            DX_PAD_DECIDE, kPlayFrames, [&] { return r.Sys().SceneCode != CSystem::kSceneBattle; }, what);
    }

    /// The game-over screen's stage that offers a rematch or the way home.
    constexpr int kRematchOffer = 2;

    /// From a lost battle's game-over screen to the town's hub menu, as a player goes home: where the screen offers a
    /// rematch, its other choice. False, with the replay's failure, when the screen does not lead there.
    bool GoHomeBeaten(Replay& r, const CBattle& battle)
    {
        const bool offered = r.PressUntil(
            DX_PAD_DECIDE, kPlayFrames,
            [&] { return battle.defeatStage != 0 || r.Sys().SceneCode != CSystem::kSceneBattle; },
            "the game-over screen");
        return offered
            && (battle.defeatStage != kRematchOffer
                || r.PressUntil(
                    DX_PAD_DOWN, kPlayFrames, [&] { return battle.retryCursor == 1; }, "the way home"))
            && LeaveBattle(r, "the way home") && road::ReachHubMenu(r);
    }

    /// The running battle fought by the policy until the battle scene is left; `forced` ends it by the battle's own
    /// victory.
    bool FightOut(Replay& r, bool forced, bool* lost)
    {
        CBattle& battle = *r.harness().game().Battle;
        BattlePolicy policy(battle, RoadPolicy());
        r.Hold(0);
        const auto over = [&] {
            return r.Sys().SceneCode != CSystem::kSceneBattle || battle.state == CBattle::kStateVictory
                || battle.state == CBattle::kStateDefeat;
        };
        const bool wanderer = battle.battleType == kBattleWanderer;
        // The running event of a random battle is whatever event ran last.
        const CEvent* event = wanderer || battle.battleType == kBattleRandom ? nullptr : r.Events().RunningEvent.get();
        const CDungeon& d = r.Dungeon();
        std::string lineUp = wanderer ? DescribeWanderer(battle, d)
            : event                   ? "event " + std::to_string(event->EventNumber)
                    : "a random battle at (" + std::to_string(d.PosX) + ", " + std::to_string(d.PosY) + ") on floor "
                + std::to_string(d.Floor) + " with the gauge at " + std::to_string(d.EncounterGauge);
        bool told = false;
        std::string front;
        if (forced && wanderer && !over())
            std::printf("wanderer: %s, %s, ended by its own victory\n", lineUp.c_str(), LineUp(battle).c_str());
        if (forced && !over()) {
            // The scene clock restarts as the battle's own victory restarts it: the tally of battle points, wanderer
            // wins and drops runs on its first frame. Each one is told, so that a log shows any battle not fought.
            std::printf("forced: %s, %s\n", lineUp.c_str(), LineUp(battle).c_str());
            battle.state = CBattle::kStateVictory;
            r.Sys().SceneFrame = 0;
        }
        int frame = 0;
        int tries = 1;
        for (;; ++tries) {
            for (frame = 0; frame < kPlayFrames && !over(); ++frame) {
                // Read at the first command, before anyone falls: a lost battle's report names the line-up it began
                // with, and a won one the front row it began with.
                if (!told && battle.state == CBattle::kStateCommand) {
                    told = true;
                    lineUp += ", " + LineUp(battle);
                    front = FrontBuild(battle, *r.harness().game().Party);
                }
                const int press = policy.NextPress();
                if (!(press != 0 ? r.Press(press) : r.Step()))
                    return false;
            }
            if (battle.state != CBattle::kStateDefeat || battle.battleType != kBattleEventRetry || tries == kStoryTries)
                break;
            // A story battle lost is taken again as a player takes it: the game-over screen's rematch, which opens on
            // its first choice, restarts the battle with the party as it came.
            std::printf(
                "rematch: %s lost with%s after %d frames\n", lineUp.c_str(), StandingEnemies(battle).c_str(), frame);
            if (!r.PressUntil(
                    DX_PAD_DECIDE, kPlayFrames, [&] { return battle.state != CBattle::kStateDefeat; }, "the rematch"))
                return false;
            if (r.Sys().SceneCode != CSystem::kSceneBattle)
                return r.Fail("the game-over screen left the battle instead of the rematch: " + lineUp);
        }
        // The stage's log names every story battle fought, with its try and frames, for the table of the story's
        // fights.
        if (battle.state == CBattle::kStateVictory && event && !forced) {
            std::printf("fought: %s, won at try %d after %d frames\n", lineUp.c_str(), tries, frame);
            std::printf("front: %s\n", front.c_str());
        }
        if (battle.state == CBattle::kStateVictory && wanderer && !forced)
            std::printf("wanderer: %s, won after %d frames\n", lineUp.c_str(), frame);
        // A deep zone's battle won is told as one lost is, for the figures of the walks through the zones.
        if (battle.state == CBattle::kStateVictory && battle.battleType == kBattleRandom && !forced
            && IsDeepZone(d.Floor, d.PosX, d.PosY))
            std::printf("deep: %s, won after %d frames\n", lineUp.c_str(), frame);
        // A battle the story goes on from whatever its end, as floor 12's shadow of the lord met by the chapel's
        // guests: lost, the game-over screen hands the party back to the event, as a victory would.
        if (battle.state == CBattle::kStateDefeat && battle.battleType == kBattleEventGoesOn) {
            std::printf(
                "fought: %s, lost at try %d after %d frames; the story goes on\n", lineUp.c_str(), tries, frame);
            return LeaveBattle(r, "the defeat played out");
        }
        const bool inDrive = battles == Battles::Fought && stepUnderWay != 0;
        if (battle.state == CBattle::kStateDefeat) {
            // A deep zone's random battle beats the party before its first command and cannot be fled: as a player
            // does, the party goes home and sets out again (the drive takes the step again).
            const bool deep = inDrive && battle.battleType == kBattleRandom && IsDeepZone(d.Floor, d.PosX, d.PosY);
            // A grind or an errand goes on from the town after an ordinary battle lost: its loop sends the party out
            // again.
            if (!deep && (battle.battleType == kBattleRandom || wanderer) && lost) {
                *lost = true;
                return GoHomeBeaten(r, battle);
            }
            // Beaten before its first command, the party is named as it fell.
            if (!told)
                lineUp += ", " + LineUp(battle);
            // Outside a drive nothing takes the step again, so the loss fails there.
            if (!inDrive)
                return r.Fail("the battle was lost: " + lineUp + "; left standing:" + StandingEnemies(battle)
                    + " after " + std::to_string(frame) + " frames");
            // Any other battle lost on a drive sends a player home to grow stronger, a story battle once a whole
            // series of tries is lost, and the drive sets out on the step again.
            if (deep) {
                std::printf("deep: %s, lost after %d frames\n", lineUp.c_str(), frame);
                deepZoneLoss = lineUp;
            } else {
                lostBattle = (tries > 1 ? "all " + std::to_string(tries) + " tries of " : "") + lineUp
                    + "; left standing:" + StandingEnemies(battle) + " after " + std::to_string(frame) + " frames";
                std::printf("home: lost %s\n", lostBattle.c_str());
            }
            GoHomeBeaten(r, battle);
            return false;
        }
        // A random battle of the step's way won only after a member fell tells the drive the floor's fights are
        // close.
        if (battle.battleType == kBattleRandom && inDrive && onTheWay && battle.partyKnockouts > 0
            && closeFight.empty()) {
            closeFight = lineUp + ", " + std::to_string(battle.partyKnockouts) + " fallen";
            std::printf("close: %s, won after %d frames\n", closeFight.c_str(), frame);
        }
        if (!over())
            return r.Fail("the battle never ended: " + lineUp);
        return LeaveBattle(r, "the victory played out");
    }

} // namespace

StoryRoute CommittedRoute(int lastFloor, std::string& error)
{
#ifdef VORLAINE_STORY_ROUTE
    // The build solved every committed floor once and kept the route.
    constexpr int kFloors = 21;
    if (lastFloor >= kFloors) {
        StoryRoute route;
        if (!ReadStoryRoute(VORLAINE_STORY_ROUTE, route, error))
            return {};
        return route;
    }
#endif
    std::vector<FloorLayout> layouts(lastFloor + 1);
    StoryInput input;
    for (int floor = 1; floor <= lastFloor; ++floor) {
        bool found = false;
        if (!ReadFloorLayout(VORLAINE_FLOOR_LAYOUTS, floor, layouts[floor], found, error))
            return {};
        if (found)
            input.layouts[floor] = &layouts[floor];
    }
    return SolveStory(input);
}

std::string StandingEnemies(const CBattle& battle)
{
    std::string left;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        if (const CUnit* unit = battle.units[slot].get())
            left += " " + std::to_string(unit->Id) + " at " + std::to_string(unit->Hp) + " of "
                + std::to_string(unit->Stats[kStatMaxHp]) + " HP,";
    }
    return left;
}

bool EndInVictory(Replay& r)
{
    return FightOut(r, battles == Battles::Forced, nullptr);
}

bool FightByPolicy(Replay& r, bool forced, bool* lost)
{
    return FightOut(r, forced, lost);
}

bool PlayOut(Replay& r, Battles how)
{
    for (int frame = 0; frame < kPlayFrames; ++frame) {
        if (road::DungeonIdle(r) || road::InHubMenu(r))
            return true;
        const int scene = r.Sys().SceneCode;
        // An event that ends in the town (the ending, with the achievements it earns) is played out to the hub.
        if (scene == CSystem::kSceneTown)
            return road::ReachHubMenu(r);
        if (scene == CSystem::kSceneBattle) {
            if (!(how == Battles::Forced ? FightByPolicy(r, true) : EndInVictory(r)))
                return false;
            continue;
        }
        const CEvent* running = r.Events().RunningEvent.get();
        const bool stairs = scene == CSystem::kSceneEvent && running
            && (running->EventNumber == kStairsUp || running->EventNumber == kStairsDown);
        const bool busy = scene == CSystem::kSceneEvent
            || (scene == CSystem::kSceneDungeon
                && (r.Dungeon().DungeonState == CDungeon::kStateIntro
                    || r.Dungeon().DungeonState == CDungeon::kStateTpLoss));
        if (!(busy ? r.Press(stairs ? DX_PAD_CANCEL : DX_PAD_DECIDE) : r.Step()))
            return false;
    }
    return r.Fail("the events never played out");
}

bool ArriveOn(Replay& r, int floor, int x, int y)
{
    CDungeon& dungeon = r.Dungeon();
    dungeon.Floor = floor;
    dungeon.PosX = x;
    dungeon.PosY = y;
    dungeon.LoadFloor(floor);
    dungeon.DungeonState = CDungeon::kStateIntro;
    r.Sys().SceneCode = CSystem::kSceneDungeon;
    r.Sys().SceneFrame = 0;
    return PlayOut(r);
}

std::string GrantGrind(Replay& r, const Condition& condition)
{
    return Grant(r, condition);
}

bool Drive(Replay& r, std::span<const StoryStep> steps, std::vector<std::string>& granted, Battles how,
    std::span<const StoryStep> ahead)
{
    battles = how;
    grantLog = &granted;
    const struct Done {
        ~Done()
        {
            grantLog = nullptr;
            deepZoneLoss.clear();
            lostBattle.clear();
            closeFight.clear();
            stepUnderWay = 0;
            walkingAgain = false;
            onTheWay = false;
            battles = Battles::Fought;
        }
    } done;
    for (const StoryStep& step : steps) {
        stepUnderWay = step.number;
        if (!EarnByPlay(r, step))
            return r.FailedWhile(Describe(step));
        // Battle points are checked once the step's town leg has played for them.
        for (const Condition& condition : step.granted) {
            if (condition.measure != Measure::BattleCount)
                granted.push_back(Describe(step) + ": " + Grant(r, condition));
        }
        if (step.ownCondition && step.floor == 0 && !EarnTalkCondition(r, step, granted))
            return r.FailedWhile(Describe(step));
        // A story battle ahead is met with the party levelled and equipped in the town first, and rested: it sets
        // out from the town, whose return restores it, rather than walking on worn from the steps before.
        const auto levelFor = [&](const StoryStep& ahead) {
            const bool played = std::ranges::all_of(
                ahead.writes, [&](const auto& write) { return r.Events().EventFlag[write.first] == write.second; });
            return played ? 0 : road::LevelFor(ahead, r.Events(), *r.harness().game().Party);
        };
        // Right after a switch the party stays where it stands: the way the switch set may lead on only from there,
        // so the leg for the battle behind a switch comes before the switch, and the leg for the battle behind a row
        // of switches before the row's first. That one runs only where the party falls short of the battle: a trip
        // home that grinds nothing still trains and re-equips the party, which moves every battle after it.
        const bool afterSwitch = &step != steps.data() && (&step)[-1].kind == StoryStep::Kind::Mechanism;
        const StoryStep* behind = &step + 1;
        while (step.kind == StoryStep::Kind::Mechanism && behind != steps.data() + steps.size()
            && behind->kind == StoryStep::Kind::Mechanism)
            ++behind;
        const bool beforeSwitchedBattle
            = step.kind == StoryStep::Kind::Mechanism && behind != steps.data() + steps.size();
        const int behindLevel = beforeSwitchedBattle ? levelFor(*behind) : 0;
        const bool shortOfIt = behind == &step + 1 || behindLevel > road::FrontLevel(*r.harness().game().Party).paid;
        const int storyLevel = std::max(levelFor(step), shortOfIt ? behindLevel : 0);
        // A close fight on the way before grows the party a few levels past where it stands.
        const bool close = !closeFight.empty() && !afterSwitch && how == Battles::Fought;
        const int roadLevel = close ? road::FrontLevel(*r.harness().game().Party).now + kLevelsAfterACloseFight : 0;
        const int level = std::max(storyLevel, roadLevel);
        const road::PointsPlan points = PointsPlanAt(r, step, steps, ahead);
        const std::string due = DescribeDue(r, points.due);
        const std::int32_t wonBefore = r.harness().game().Party->BattlesWon;
        if (how == Battles::Fought && (level > 0 || !points.due.empty()) && !afterSwitch
            && !GrowInTown(r, level, points, 0, "the town leg before " + Describe(step)))
            return false;
        if (close) {
            std::printf("road: after %s, grown to level %d in front before %s\n", closeFight.c_str(),
                road::FrontLevel(*r.harness().game().Party).now, Describe(step).c_str());
            closeFight.clear();
        }
        // The log names what the points a step waits for cost, for the figures of the members brought along.
        if (!points.due.empty())
            std::printf("points: %s: %s; %d battles won by the leg before it\n", Describe(step).c_str(), due.c_str(),
                int(r.harness().game().Party->BattlesWon - wonBefore));
        if (!CheckPoints(r, step, granted) || !r.Failure().empty())
            return r.FailedWhile(Describe(step));
        // Only the step's own way tells a close fight, not the grinds of the trips home between its walks.
        const auto walkTheWay = [&] {
            onTheWay = true;
            const bool arrived = Play(r, step, afterSwitch);
            onTheWay = false;
            return arrived;
        };
        for (int walk = 1, trip = 1; !walkTheWay();) {
            if (!r.Failure().empty())
                return r.FailedWhile(Describe(step));
            if (!lostBattle.empty()) {
                if (trip > kTripsHome)
                    return r.Fail("the party lost " + std::to_string(kTripsHome + 1) + " times on " + Describe(step)
                        + ", going home to grow after each of the first " + std::to_string(kTripsHome)
                        + "; the last loss: " + lostBattle);
                // Home, the party grows as a player grows it after a defeat: a longer grind on the deepest floor
                // it wins on, its money spent in the shop and the status-up facility, then back to the step.
                const int longer = trip * kBattlesPerTripHome;
                std::printf("home: trip %d before %s, %d more battles\n", trip, Describe(step).c_str(), longer);
                lostBattle.clear();
                closeFight.clear();
                if (!GrowInTown(r, level, points, longer, "the trip home before " + Describe(step)))
                    return false;
                ++trip;
                continue;
            }
            if (deepZoneLoss.empty())
                return r.FailedWhile(Describe(step));
            if (walk == kDeepZoneWalks)
                return r.Fail("the deep zone's battles beat the party on " + std::to_string(walk) + " walks to "
                    + Describe(step) + ", the last " + deepZoneLoss);
            std::printf("deep: walk %d to %s ended in the town; setting out again\n", walk, Describe(step).c_str());
            deepZoneLoss.clear();
            walkingAgain = true;
            ++walk;
        }
        walkingAgain = false;
        // The event the arrival itself starts may already have moved on a flag the arrival armed; a town talk may
        // arm a talk whose own condition the money and drops of the town legs already meet, which then plays at once.
        const bool movedOn = step.kind == StoryStep::Kind::FirstArrival || step.floor == 0;
        for (const auto& [flag, value] : step.writes) {
            const int now = r.Events().EventFlag[flag];
            if (movedOn ? now < value : now != value)
                return r.Fail(Describe(step) + ": flag " + std::to_string(flag) + " is "
                    + std::to_string(r.Events().EventFlag[flag]) + ", the route wrote " + std::to_string(value));
        }
    }
    return true;
}

} // namespace route
