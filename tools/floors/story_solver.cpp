#include "floors/story_solver.h"

#include "dungeon/event_list.h"
#include "dungeon/floor_rows.h"
#include "events/map/chest_contents.h"
#include "events/map/gate_rows.h"
#include "events/map/stairs_rows.h"
#include "floors/floor_rule_check.h"
#include "floors/script_walk.h"
#include "floors/walk_journal.h"
#include "party/party.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/town.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <string_view>
#include <tuple>

using namespace map_object;

namespace {

constexpr int kLastFloor = 21;
constexpr int kTownFloor = 0;
/// Set by the ending.
constexpr int kEndingFlag = 2014;
/// The first floors of the groups whose flags the first arrival arms.
constexpr int kMiddleGroup = 4;
constexpr int kLateGroup = 7;
/// Floor drops whose landing is not the same cell one floor down.
constexpr int kDropToSixteen = 1701;
constexpr Cell kDropToSixteenLanding{ 60, 65 };
constexpr int kDropUpward = 1400;
constexpr Cell kDropUpwardLanding{ 71, 95 };
/// The special items: the story hands them over, so the counts of them are read as they stand.
constexpr int kFirstSpecialItem = 800;
constexpr int kLastSpecialItem = 899;
/// Far more events than the story has: a solve past it is going round in circles.
constexpr int kMaxStarts = 5000;
/// The warp point of floor 1's entry from the town.
constexpr int kFirstFloorPoint = 100;

/// The special items only a battle hands over, and the floor where it is fought: a wanderer of floors 4 and 5 drops
/// the first while it was never obtained, floor 14's battles the second.
struct DropRow {
    int item;
    int floor;
};
constexpr DropRow kStoryDrops[] = { { 820, 4 }, { 849, 14 } };

bool IsSpecialItem(int item)
{
    return item >= kFirstSpecialItem && item <= kLastSpecialItem;
}

/// The hidden bosses are optional lords whose levels lie far past the story's own: a player leaves them for the
/// post-game, when the party has grown to meet them, so the route takes them only once the ending has been played.
/// Nothing before the ending waits for them (their flags open only the crown's rock gates of floor 21).
bool LeftForThePostGame(int number, const CEventList& events)
{
    return std::ranges::find(kHiddenBossFlags, number) != kHiddenBossFlags.end()
        && events.EventFlag[kEndingFlag] < CEventList::kFlagArmed;
}

bool IsGrind(Measure measure)
{
    switch (measure) {
    case Measure::BattleCount:
    case Measure::ItemCount:
    case Measure::DefeatedKinds:
    case Measure::DropsCollected:
    case Measure::WandererVictories: return true;
    default: return false;
    }
}

const char* MeasureName(Measure measure)
{
    switch (measure) {
    case Measure::BattleCount: return "battle points of member";
    case Measure::ItemCount: return "count of item";
    case Measure::DefeatedKinds: return "enemy kinds beaten";
    case Measure::DropsCollected: return "drops collected";
    case Measure::WandererVictories: return "wanderers beaten";
    case Measure::DefeatCount: return "defeats of enemy";
    default: return "";
    }
}

/// Whether play can grow a grind count as the party stands: a member's battle points grow only in the formation,
/// which a member who has not joined never stands in, so the step that asks for them waits for the join.
bool GrowsNow(const Condition& condition, const CParty& party)
{
    return condition.measure != Measure::BattleCount
        || (condition.id >= 1 && condition.id < kRosterSize && party.JoinedFlag[condition.id] == 1);
}

/// A roaming map enemy: beating it is grind, where a boss's record is written by its event.
bool IsWandererEnemy(int enemy)
{
    return std::ranges::find(kWandererRows, enemy, &WandererRow::enemyNumber) != std::end(kWandererRows);
}

bool IsGrind(GateTest test)
{
    switch (test) {
    case GateTest::BattlesWon:
    case GateTest::Money:
    case GateTest::MaterialKinds:
    case GateTest::SubEquipKinds:
    case GateTest::Achievements:
    case GateTest::Crafts: return true;
    default: return false;
    }
}

const char* TestName(GateTest test)
{
    switch (test) {
    case GateTest::BattlesWon: return "battles won";
    case GateTest::Money: return "money";
    case GateTest::MaterialKinds: return "material kinds";
    case GateTest::SubEquipKinds: return "sub-equipment kinds";
    case GateTest::Achievements: return "achievements";
    case GateTest::Crafts: return "items crafted";
    default: return "";
    }
}

const StairsRow* Stairs(int number, int code)
{
    const std::span<const StairsRow> rows = number == kStairsUp ? std::span(kUpStairs) : std::span(kDownStairs);
    const auto it = std::ranges::find(rows, code, &StairsRow::code);
    return it != rows.end() ? &*it : nullptr;
}

/// The item and roster tables the stores write live outside the flags; the solve puts them back when it ends.
class SavedItems {
public:
    SavedItems()
    {
        std::copy(std::begin(EquipNum), std::end(EquipNum), num.begin());
        std::copy(std::begin(EquipObtained), std::end(EquipObtained), obtained.begin());
        std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
        std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
    }
    ~SavedItems()
    {
        std::ranges::copy(num, std::begin(EquipNum));
        std::ranges::copy(obtained, std::begin(EquipObtained));
    }
    SavedItems(const SavedItems&) = delete;
    SavedItems& operator=(const SavedItems&) = delete;

private:
    std::array<std::int32_t, std::size(EquipNum)> num{};
    std::array<std::int32_t, std::size(EquipObtained)> obtained{};
};

class StorySolver {
public:
    explicit StorySolver(const StoryInput& input) : input(input)
    {
        events.party = &party;
        if (input.start)
            StartFrom(*input.start);
        else
            events.ArmNewGameFlags();
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            if (!input.layouts[floor])
                continue;
            inputs[floor] = std::make_unique<FloorCheckInput>(
                FloorCheckInput{ floor, *input.layouts[floor], input.placements, input.anchors });
            models[floor] = std::make_unique<FloorModel>(*inputs[floor]);
            for (const Marker& marker : models[floor]->markers) {
                if (IsStory(marker))
                    storyMarkers.emplace(marker.row->number, std::pair{ floor, &marker });
            }
        }
        NoteWantedItems();
        judge = [this](const Condition& condition, const CEventList& flags, const CParty& members) {
            if (!TakenAsGrind(condition) || !GrowsNow(condition, members))
                return Holds(condition, flags, members);
            route.assumed.insert(std::string(MeasureName(condition.measure)) + " " + std::to_string(condition.id)
                + (condition.compare == Compare::Below ? " grown past " : " reaches ")
                + std::to_string(condition.value));
            const bool known = std::ranges::any_of(stepGrants, [&](const Condition& grant) {
                return grant.measure == condition.measure && grant.id == condition.id
                    && grant.compare == condition.compare && grant.value == condition.value;
            });
            if (!known)
                stepGrants.push_back(condition);
            return condition.compare != Compare::Below;
        };
    }

    StoryRoute Solve()
    {
        for (int starts = 0; starts < kMaxStarts; ++starts) {
            WalkFloors();
            NoteReached();
            // The party plays a floor group only after its first arrival, which arms its flags (over some an earlier
            // event set), and arrives only once nothing below is left to do: a playthrough can start there.
            // An event that puts back what an earlier one did (an orb of a trio standing again) waits until nothing
            // else goes on: it moves the story only when the other choice opens something.
            if (StartTownTalk(false) || LightWaypoint() || OpenChest() || GrantDrop() || StartFloorEvent(false)
                || OpenWayOut() || ArmFloorGroup() || StartTownTalk(true)) {
                settled = route.steps.size();
                continue;
            }
            if (StartFloorEvent(true))
                continue;
            break;
        }
        route.endingReached = events.EventFlag[kEndingFlag] >= CEventList::kFlagArmed;
        // What was put back after the last step that moved the story on led nowhere: no replay needs it.
        route.steps.resize(settled);
        // Mechanisms (played without the veil) never come to an end of their own.
        for (const int number : route.reached) {
            const EventRows rows = RowsOf(number, 0, 0, 0);
            if (!finished.contains(number) && events.EventFlag[number] < CEventList::kFlagDone && rows.script
                && rows.script->stage != EventStage::DungeonNoVeil)
                route.unfinished.insert(number);
        }
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            if (!models[floor]) {
                route.undrawnFloors.insert(floor);
                continue;
            }
            for (const Marker& marker : models[floor]->markers) {
                const int number = marker.row->number;
                if (IsStory(marker) && !route.reached.contains(number))
                    route.neverReached.insert(number);
            }
        }
        return std::move(route);
    }

private:
    /// The story of a later game: its flags, members and items, with every floor group arrived at.
    void StartFrom(const StoryState& start)
    {
        std::copy_n(start.flags.begin(), std::min(start.flags.size(), size_t(CEventList::kFlagCount)),
            events.EventFlag.begin());
        for (const int member : start.joined) {
            if (member > 0 && member < kRosterSize)
                party.JoinedFlag[member] = 1;
        }
        for (const auto& [item, count] : start.items)
            GainItem(item, count);
        armedGroups = { kMiddleGroup, kLateGroup };
    }

    /// The items a story condition or a rock gate reads that the solver must come by: any item whose obtained mark
    /// is read, and the special items whose count is read (other counts are grind).
    void NoteWantedItems()
    {
        const auto note = [&](const Condition& c) {
            if (c.measure == Measure::Obtained || (c.measure == Measure::ItemCount && IsSpecialItem(c.id)))
                wanted.insert(c.id);
        };
        const auto noteScript = [&](int number, int x, int y, int param) {
            const EventRows rows = RowsOf(number, x, y, param);
            if (!rows.script)
                return;
            for (const Jump& jump : rows.script->jumps) {
                note(jump.when);
                std::ranges::for_each(jump.alsoWhen, note);
            }
            for (const BattleRow& battle : rows.script->battles)
                note(battle.when);
        };
        for (int talk = 0; talk < kFirstStoryEvent; ++talk) {
            if (TownTalkFacility(talk) >= 0)
                noteScript(talk, 0, 0, 0);
        }
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            if (!models[floor])
                continue;
            for (const Marker& marker : models[floor]->markers) {
                if (IsStory(marker))
                    noteScript(marker.row->number, marker.row->x, marker.row->y, marker.row->param);
            }
        }
        for (const GateRow& gate : kGates) {
            if (gate.test == GateTest::Obtained || gate.test == GateTest::Owned)
                wanted.insert(gate.ids.begin(), gate.ids.end());
        }
        wanted.erase(0);
    }

    /// Opens the first chest the party can reach that holds a wanted item it never had.
    bool OpenChest()
    {
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            if (!models[floor] || !Arrived(floor))
                continue;
            for (const MechanismState& state : reach[floor]) {
                for (const Marker* marker : Rows(floor, kChest)) {
                    const PlacementRow& row = *marker->row;
                    const ChestFind find = LookUpChest(row.param);
                    if (!wanted.contains(find.item) || EquipObtained[find.item] != 0 || !state.Seen({ row.x, row.y }))
                        continue;
                    const auto before = events.EventFlag;
                    for (const auto& [flag, value] : state.changes)
                        events.EventFlag[flag] = value;
                    if (!events.RowHolds(row)) {
                        events.EventFlag = before;
                        continue;
                    }
                    AddMechanismUses(floor, state, { row.x, row.y }, before);
                    GainItem(find.item, find.count);
                    events.EventFlag[row.param] = CEventList::kFlagDone;
                    StoryStep step{ StoryStep::Kind::Chest, floor, { row.x, row.y }, row.param, {},
                        { { row.param, CEventList::kFlagDone } } };
                    step.item = find.item;
                    step.count = find.count;
                    NameWay(step, { row.x, row.y }, before);
                    route.steps.push_back(step);
                    return true;
                }
            }
        }
        return false;
    }

    /// Takes a wanted item that only a battle hands over as dropped once the party fights where it drops. A player
    /// fights a floor's battles from a lit waypoint of it, going home to rest and back: where none is lit yet, one it
    /// reaches is lit first.
    bool GrantDrop()
    {
        for (const DropRow& drop : kStoryDrops) {
            if (!wanted.contains(drop.item) || EquipObtained[drop.item] != 0 || !models[drop.floor]
                || !Arrived(drop.floor) || reach[drop.floor].empty())
                continue;
            if (!LitWaypointOn(drop.floor) && LightWaypointOn(drop.floor))
                return true;
            GainItem(drop.item, 1);
            route.assumed.insert(
                "item " + std::to_string(drop.item) + " dropped on floor " + std::to_string(drop.floor));
            StoryStep step{ StoryStep::Kind::Drop, drop.floor, {}, drop.item };
            step.item = drop.item;
            step.count = 1;
            route.steps.push_back(step);
            return true;
        }
        return false;
    }

    /// Where the party can stand on every drawn floor with the flags as they are.
    void WalkFloors()
    {
        std::array<std::set<Cell>, kLastFloor + 1> entries;
        entryPoint = {};
        // From the town the party arrives on the first floor's warp point, or on a lit waypoint's: a town warp
        // cell whose waypoint is not lit is no way in.
        for (const WarpRow& point : input.warpPoints) {
            if (point.code == kFirstFloorPoint) {
                entries[1].insert({ point.x, point.y });
                entryPoint[1].emplace(Cell{ point.x, point.y }, kFirstFloorPoint);
            }
        }
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            for (const Marker* marker : Rows(floor, kWaypoint)) {
                if (events.EventFlag[marker->row->param] == CEventList::kFlagDone) {
                    entries[floor].insert({ marker->row->x, marker->row->y });
                    entryPoint[floor].emplace(Cell{ marker->row->x, marker->row->y }, marker->row->param);
                }
            }
        }
        reach = {};
        // The flags stay as they are through the walk: a floor is walked again only from entries it was not yet.
        walkedFrom = {};
        for (std::unique_ptr<CellSet>& cells : walkedNow)
            cells = std::make_unique<CellSet>();
        for (bool grew = true; grew;) {
            grew = false;
            for (int floor = 1; floor <= kLastFloor; ++floor) {
                if (!models[floor] || entries[floor].empty() || entries[floor] == walkedFrom[floor])
                    continue;
                walkedFrom[floor] = entries[floor];
                bool cutShort = false;
                const std::vector<Cell> from(entries[floor].begin(), entries[floor].end());
                reach[floor] = WalkMechanisms(*models[floor], events, party, from, OpenRocks(floor), true, cutShort);
                // The walk of many states may come back into its first state by a town warp lit in another: where
                // the party stands with the flags as they are is walked without that.
                *walkedNow[floor]
                    = *WalkMechanisms(*models[floor], events, party, from, OpenRocks(floor), false, cutShort)
                           .front()
                           .seen;
                for (const MechanismState& state : reach[floor]) {
                    for (const auto& [flag, value] : state.changes)
                        mechanismFlags.insert(flag);
                }
                // Until its first arrival a floor group is only seen from its entry: the party does not yet walk on
                // through it to other floors.
                for (const Marker& marker : models[floor]->markers)
                    grew |= Arrived(floor) && Leave(floor, marker, entries);
            }
        }
    }

    /// Where a stairs or drop marker leads while its row holds: the floor (0 for none drawn) and the landing.
    std::pair<int, Cell> Destination(int floor, const Marker& marker)
    {
        const PlacementRow& row = *marker.row;
        const bool way = row.number == kStairsUp || row.number == kStairsDown || row.number == kFloorDrop;
        if (!way || !events.RowHolds(row))
            return {};
        int to = 0;
        Cell landing{};
        if (row.number == kStairsUp || row.number == kStairsDown) {
            const StairsRow* stairs = Stairs(row.number, row.param);
            if (!stairs)
                return {};
            to = stairs->floor;
            landing = { stairs->x, stairs->y };
        } else {
            to = row.param == kDropUpward ? floor + 1 : floor - 1;
            landing = row.param == kDropToSixteen ? kDropToSixteenLanding
                : row.param == kDropUpward        ? kDropUpwardLanding
                                                  : Cell{ row.x, row.y };
        }
        if (to < 1 || to > kLastFloor || LandsInALaterPart(to, landing))
            return {};
        if (!models[to]) {
            route.unbuiltFloors.insert(to);
            return {};
        }
        return { to, landing };
    }

    /// A part of a floor whose battles the party that passes there in the story cannot survive is entered only once
    /// the ending has been played, as the hidden lords are met.
    bool LandsInALaterPart(int floor, Cell landing) const
    {
        return events.EventFlag[kEndingFlag] < CEventList::kFlagArmed
            && std::ranges::any_of(input.laterLandings,
                [&](const LaterLanding& later) { return later.floor == floor && later.at == landing; });
    }

    /// Adds the cell a stairs or drop the party walks to with the flags as they are leads to; true when it is new.
    /// One reached only in another state of the floor's mechanisms waits for `OpenWayOut`, which lists the uses.
    bool Leave(int floor, const Marker& marker, std::array<std::set<Cell>, kLastFloor + 1>& entries)
    {
        if (!WalksTo(floor, { marker.row->x, marker.row->y }))
            return false;
        const auto [to, landing] = Destination(floor, marker);
        return to != 0 && entries[to].insert(landing).second;
    }

    /// Where the party walks on `floor` from `from` with the flags as they are, using no mechanism.
    CellSet WalkFrom(int floor, const std::vector<Cell>& from)
    {
        bool cutShort = false;
        return *WalkMechanisms(*models[floor], events, party, from, OpenRocks(floor), false, cutShort).front().seen;
    }

    /// Names the way to `target` on the floor of `step` when no lit warp point of that floor reaches it, walked with
    /// the flags of `flags`: the fewest stairs and drops from a lit warp point. A replay that finds no stairs of its
    /// own to the cell takes it: the part of a floor reached only by a drop, or by stairs from another floor's
    /// far side.
    void NameWay(StoryStep& step, Cell target, const std::array<int, CEventList::kFlagCount>& flags)
    {
        const int floor = step.floor;
        if (floor == kTownFloor || !WalksTo(floor, target))
            return;
        const auto kept = events.EventFlag;
        events.EventFlag = flags;
        std::vector<Cell> points;
        for (const auto& [entry, point] : entryPoint[floor])
            points.push_back(entry);
        if (points.empty() || !WalkFrom(floor, points)[FloorModel::At(target)])
            FindWay(step, target);
        events.EventFlag = kept;
    }

    /// A search over the parts of the floors the party walks from each entry alone, from the lit warp points out
    /// along the stairs and drops, until a part of the step's floor holds `target`.
    void FindWay(StoryStep& step, Cell target)
    {
        struct Part {
            int floor;
            Cell entry;
            /// The stairs or drop on the part it was reached from (index `from`; -1 for a warp point).
            Cell by;
            int from;
        };
        std::vector<Part> parts;
        std::set<std::pair<int, Cell>> queued;
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            if (!models[floor])
                continue;
            for (const auto& [entry, point] : entryPoint[floor]) {
                if (queued.insert({ floor, entry }).second)
                    parts.push_back({ floor, entry, {}, -1 });
            }
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            const Part part = parts[i];
            const CellSet seen = WalkFrom(part.floor, { part.entry });
            if (part.floor == step.floor && seen[FloorModel::At(target)]) {
                for (int at = int(i); parts[at].from >= 0; at = parts[at].from)
                    step.way.insert(step.way.begin(), { parts[parts[at].from].floor, parts[at].by });
                int root = int(i);
                while (parts[root].from >= 0)
                    root = parts[root].from;
                step.wayPoint = entryPoint[parts[root].floor].at(parts[root].entry);
                return;
            }
            if (!Arrived(part.floor))
                continue;
            for (const Marker& marker : models[part.floor]->markers) {
                const Cell at{ marker.row->x, marker.row->y };
                const auto [to, landing]
                    = seen[FloorModel::At(at)] ? Destination(part.floor, marker) : std::pair{ 0, Cell{} };
                if (to != 0 && queued.insert({ to, landing }).second)
                    parts.push_back({ to, landing, at, int(i) });
            }
        }
    }

    /// Uses the mechanisms on the way to a stairs or drop that leads to a cell the party cannot stand on yet, where
    /// the flags as they are shut the way to it: the way on that a walk of the floor in all its states found.
    bool OpenWayOut()
    {
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            if (!models[floor] || !Arrived(floor))
                continue;
            for (const Marker& marker : models[floor]->markers) {
                const Cell at{ marker.row->x, marker.row->y };
                if (WalksTo(floor, at))
                    continue;
                const auto [to, landing] = Destination(floor, marker);
                // A way once opened that still does not take the party there is not tried again from the same flags.
                if (to != 0 && !Seen(to, landing) && waysTried.insert({ floor, at, StoryKey(false) }).second
                    && UseWayTo(floor, at))
                    return true;
            }
        }
        return false;
    }

    /// The rock gates of a floor that open for the party: the flags open some, grind is taken as done for others.
    std::set<int> OpenRocks(int floor)
    {
        std::set<int> open;
        for (const Marker* marker : Rows(floor, kRockGate)) {
            const int code = marker->row->param;
            const auto gate = std::ranges::find(kGates, code, &GateRow::code);
            if (gate != std::end(kGates) && IsGrind(gate->test)) {
                open.insert(code);
                route.assumed.insert("rock " + std::to_string(code) + ": " + TestName(gate->test) + " reach "
                    + std::to_string(gate->amount));
            }
        }
        return open;
    }

    std::vector<const Marker*> Rows(int floor, int number) const
    {
        std::vector<const Marker*> rows;
        if (models[floor]) {
            for (const Marker& marker : models[floor]->markers) {
                if (marker.row->number == number)
                    rows.push_back(&marker);
            }
        }
        return rows;
    }

    bool Seen(int floor, Cell c) const
    {
        return std::ranges::any_of(reach[floor], [&](const MechanismState& state) { return state.Seen(c); });
    }

    /// A marker the party starts by stepping on it, facing it or arriving on it.
    static bool IsStory(const Marker& marker)
    {
        return marker.row->number >= kFirstStoryEvent && marker.triggerMode != CEvent::kTriggerNone;
    }

    /// Every story event armed on a cell the party can reach, in some state of the floor's mechanisms.
    void NoteReached()
    {
        const auto flags = events.EventFlag;
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            for (const MechanismState& state : reach[floor]) {
                for (const auto& [flag, value] : state.changes)
                    events.EventFlag[flag] = value;
                for (const Marker& marker : models[floor]->markers) {
                    const PlacementRow& row = *marker.row;
                    if (IsStory(marker) && state.Seen({ row.x, row.y }) && events.RowHolds(row)
                        && events.IsLive(row.number))
                        route.reached.insert(row.number);
                }
                events.EventFlag = flags;
            }
        }
    }

    /// Whether the party has arrived in the group of `floor`: the first floors are there from the start.
    bool Arrived(int floor) const
    {
        return floor < kMiddleGroup || armedGroups.contains(floor >= kLateGroup ? kLateGroup : kMiddleGroup);
    }

    /// Lights the first waypoint the party can reach on a floor it has played on, as it passes there: one it walks
    /// to with the flags as they are, or one some state of the floor's walk reaches, after the uses that take it
    /// there.
    bool LightWaypoint()
    {
        int deepest = 1;
        for (const StoryStep& step : route.steps)
            deepest = std::max(deepest, step.floor);
        for (int floor = 1; floor <= deepest; ++floor) {
            if (Arrived(floor) && LightWaypointOn(floor))
                return true;
        }
        return false;
    }

    /// Lights the first waypoint of `floor` the party can reach, as `LightWaypoint` does.
    bool LightWaypointOn(int floor)
    {
        for (const Marker* marker : Rows(floor, kWaypoint)) {
            const PlacementRow& row = *marker->row;
            const Cell at{ row.x, row.y };
            const auto before = events.EventFlag;
            if (events.EventFlag[row.param] != CEventList::kFlagDone
                && (WalksTo(floor, at) || (Seen(floor, at) && UseWayTo(floor, at)))) {
                events.EventFlag[row.param] = CEventList::kFlagDone;
                route.steps.push_back({ StoryStep::Kind::Waypoint, floor, { row.x, row.y }, row.param, {},
                    { { row.param, CEventList::kFlagDone } } });
                NameWay(route.steps.back(), at, before);
                return true;
            }
        }
        return false;
    }

    bool LitWaypointOn(int floor) const
    {
        return std::ranges::any_of(Rows(floor, kWaypoint),
            [&](const Marker* marker) { return events.EventFlag[marker->row->param] == CEventList::kFlagDone; });
    }

    /// Whether the party walks to `cell` from the floor's entries with the flags as they are, using no mechanism.
    bool WalksTo(int floor, Cell cell) const { return (*walkedNow[floor])[FloorModel::At(cell)]; }

    bool ArmFloorGroup()
    {
        for (const int group : { kMiddleGroup, kLateGroup }) {
            if (armedGroups.contains(group) || reach[group].empty())
                continue;
            armedGroups.insert(group);
            const auto state = std::make_shared<StoryState>(Snapshot());
            const auto before = events.EventFlag;
            if (group == kMiddleGroup) {
                events.ArmFloors4To6Flags();
            } else {
                events.ArmFloors7To21Flags();
                events.ArmAddedContentFlags();
            }
            route.steps.push_back(
                { StoryStep::Kind::FirstArrival, group, {}, 0, {}, Writes(before), {}, false, state });
            return true;
        }
        return false;
    }

    StoryState Snapshot() const
    {
        StoryState state{ { events.EventFlag.begin(), events.EventFlag.end() }, {}, {} };
        for (int member = 0; member < kRosterSize; ++member) {
            if (party.JoinedFlag[member] != 0)
                state.joined.push_back(member);
        }
        for (int item = 0; item < kItemIds; ++item) {
            if (EquipNum[item] != 0)
                state.items.push_back({ item, EquipNum[item] });
        }
        return state;
    }

    /// The first town talk that waits and plays: those with a condition of their own only when nothing else goes
    /// on, as the condition is taken as met, or when a talk without one waits for them in the same facility.
    bool StartTownTalk(bool conditional)
    {
        for (int talk = 0; talk < kFirstStoryEvent; ++talk) {
            if (TownTalkFacility(talk) < 0 || !TalkWaits(talk))
                continue;
            const int first = TownTalkWaitsFor(talk);
            if (first >= 0 && events.EventFlag[first] != CEventList::kFlagDone) {
                if (!conditional && TalkWaits(first) && PlayTownTalk(first))
                    return true;
                continue;
            }
            if (TownTalkHasOwnCondition(talk) == conditional && PlayTownTalk(talk))
                return true;
        }
        return false;
    }

    bool TalkWaits(int talk) const
    {
        const int flag = events.EventFlag[talk];
        return TownTalkWaitsUntilDone(talk) ? flag != CEventList::kFlagDone : flag == CEventList::kFlagArmed;
    }

    bool PlayTownTalk(int talk)
    {
        const EventRows& rows = walkedRows.Of(talk, 0, 0, 0);
        if (!rows.built || !Try(kTownFloor, nullptr, {}, rows))
            return false;
        if (TownTalkHasOwnCondition(talk)) {
            route.assumed.insert("the own condition of town talk " + std::to_string(talk));
            route.steps.back().ownCondition = true;
        }
        return true;
    }

    bool StartFloorEvent(bool putsBack)
    {
        // Where one of two choices cancels the other, the other choice's share of the story is seen before one of
        // them is taken.
        if (putsBack) {
            ForEachArmedEvent([&](int, const MechanismState& state, const Marker&, const EventRows& rows) {
                Glimpse(state, rows);
                return false;
            });
        }
        return ForEachArmedEvent([&](int floor, const MechanismState& state, const Marker& marker,
                                     const EventRows& rows) { return Try(floor, &state, marker, rows, putsBack); });
    }

    /// Calls `play` for every story marker armed on a cell the party reaches, in every state, until it returns true.
    template <typename Play> bool ForEachArmedEvent(const Play& play)
    {
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            if (!models[floor]) {
                route.undrawnFloors.insert(floor);
                continue;
            }
            if (!Arrived(floor))
                continue;
            // A play not taken puts every flag back, so the markers armed in a state are told apart in one go.
            std::vector<const Marker*> armed;
            for (const MechanismState& state : reach[floor]) {
                armed.clear();
                const FlagChanges left = EnterState(state);
                for (const Marker& marker : models[floor]->markers) {
                    const PlacementRow& row = *marker.row;
                    if (IsStory(marker) && state.Seen({ row.x, row.y }) && events.RowHolds(row)
                        && events.IsLive(row.number))
                        armed.push_back(&marker);
                }
                LeaveState(left);
                for (const Marker* marker : armed) {
                    const PlacementRow& row = *marker->row;
                    if (play(floor, state, *marker, walkedRows.Of(row.number, row.x, row.y, row.param)))
                        return true;
                }
            }
        }
        return false;
    }

    /// Plays an event that may be one of two choices and takes nothing back from it but what the other choice would
    /// have shown: the events it arms on cells the party reaches count as reached, and it as finished if it ends.
    void Glimpse(const MechanismState& state, const EventRows& rows)
    {
        if (!rows.script)
            return;
        const auto grants = stepGrants;
        const FlagChanges left = EnterState(state);
        const WalkJournal kept(Targets(rows), events, party);
        WalkScript(rows, events, party, judge);
        if (events.EventFlag[rows.number] >= CEventList::kFlagDone)
            finished.insert(rows.number);
        // An event armed by the walk had its flag moved from 0 to armed by it.
        for (const auto& [flag, value] : kept.Writes(events)) {
            if (value != CEventList::kFlagArmed || kept.FlagBefore(flag, events) != 0)
                continue;
            const auto [first, last] = storyMarkers.equal_range(flag);
            for (auto at = first; at != last; ++at) {
                const auto& [number, placed] = *at;
                const auto& [floor, marker] = placed;
                if (events.RowHolds(*marker->row) && Seen(floor, { marker->row->x, marker->row->y }))
                    route.reached.insert(number);
            }
        }
        kept.Restore(events, party);
        LeaveState(left);
        stepGrants = grants;
    }

    /// Sets the flags of a mechanism state; returns those it changed with the values they had.
    FlagChanges EnterState(const MechanismState& state)
    {
        FlagChanges left;
        for (const auto& [flag, value] : state.changes) {
            left.push_back({ flag, events.EventFlag[flag] });
            events.EventFlag[flag] = value;
        }
        return left;
    }

    void LeaveState(const FlagChanges& left)
    {
        for (auto change = left.rbegin(); change != left.rend(); ++change)
            events.EventFlag[change->first] = change->second;
    }

    /// What a walk of the rows can write, worked out once for each.
    const WalkTargets& Targets(const EventRows& rows)
    {
        const auto [found, added] = targets.try_emplace(&rows);
        if (added)
            found->second = TargetsOf(rows);
        return found->second;
    }

    /// Plays an event in a mechanism state when it is armed there (a town talk whenever it waits: the party can
    /// always go back to the town, and the talk's own condition is taken as met); keeps what it did when it brought
    /// the story to a state it never was in, the mechanisms' flags aside. One that puts a flag back below where it
    /// stood is kept only with `putsBack`.
    bool Try(int floor, const MechanismState* state, const Marker& marker, const EventRows& rows, bool putsBack = false)
    {
        const FlagChanges left = state ? EnterState(*state) : FlagChanges{};
        const bool armed = !marker.row || (events.RowHolds(*marker.row) && events.IsLive(rows.number));
        if (armed && !rows.script)
            route.unbuiltEvents.insert(rows.number);
        if (!armed || !rows.script || IsMechanism(marker, rows) || LeftForThePostGame(rows.number, events)) {
            LeaveState(left);
            return false;
        }
        const WalkJournal kept(Targets(rows), events, party);
        stepGrants.clear();
        WalkScript(rows, events, party, judge);
        const FlagChanges writes = kept.Writes(events);
        const bool lowers = std::ranges::any_of(writes, [&](const std::pair<int, int>& write) {
            return write.second < kept.FlagBefore(write.first, events) && !mechanismFlags.contains(write.first);
        });
        if (writes.empty() || (lowers && !putsBack) || !seenStates.insert(StoryKey()).second) {
            kept.Restore(events, party);
            LeaveState(left);
            return false;
        }
        if (events.EventFlag[rows.number] >= CEventList::kFlagDone)
            finished.insert(rows.number);
        // The flags before the state was entered, for the uses and the way that lead to the event.
        auto before = events.EventFlag;
        for (const auto& [flag, value] : writes)
            before[flag] = kept.FlagBefore(flag, events);
        for (auto change = left.rbegin(); change != left.rend(); ++change)
            before[change->first] = change->second;
        const Cell at = marker.row ? Cell{ marker.row->x, marker.row->y } : Cell{};
        if (state)
            AddMechanismUses(floor, *state, at, before);
        route.steps.push_back({ StoryStep::Kind::Event, floor, at, rows.number, {}, writes, stepGrants });
        if (marker.row)
            NameWay(route.steps.back(), at, before);
        return true;
    }

    /// Uses the mechanisms on the way to `cell`, into the first state of the floor's walk that reaches it after
    /// uses the route can list; false when none does.
    bool UseWayTo(int floor, Cell cell)
    {
        const auto before = events.EventFlag;
        for (const MechanismState& state : reach[floor]) {
            if (!state.Seen(cell) || AddMechanismUses(floor, state, cell, before) == 0)
                continue;
            for (const auto& [flag, value] : state.changes)
                events.EventFlag[flag] = value;
            return true;
        }
        return false;
    }

    /// The switches and resets used on the way to where the party reaches `target` in a mechanism state, first use
    /// first, with the flags of the walk before any was used (`first`); returns how many.
    size_t AddMechanismUses(
        int floor, const MechanismState& state, Cell target, const std::array<int, CEventList::kFlagCount>& first)
    {
        const std::vector<MechanismState>& states = reach[floor];
        const auto kept = events.EventFlag;
        events.EventFlag = first;
        const std::vector<MechanismUse> uses
            = UsesToward(*models[floor], events, { walkedFrom[floor].begin(), walkedFrom[floor].end() },
                OpenRocks(floor), states, int(&state - states.data()), target);
        events.EventFlag = kept;
        const auto valueIn = [&](const MechanismState& in, int flag) {
            const auto change = std::ranges::find(in.changes, flag, &std::pair<int, int>::first);
            return change != in.changes.end() ? change->second : first[flag];
        };
        for (size_t i = 0; i < uses.size(); ++i) {
            const MechanismState& before = states[uses[i].from];
            const MechanismState& after = i + 1 < uses.size() ? states[uses[i + 1].from] : state;
            std::set<int> touched;
            for (const auto& [flag, value] : before.changes)
                touched.insert(flag);
            for (const auto& [flag, value] : after.changes)
                touched.insert(flag);
            FlagChanges writes;
            for (const int flag : touched) {
                if (valueIn(after, flag) != valueIn(before, flag))
                    writes.push_back({ flag, valueIn(after, flag) });
            }
            route.steps.push_back(
                { StoryStep::Kind::Mechanism, floor, uses[i].at, uses[i].number, uses[i].stand, writes });
        }
        return uses.size();
    }

    /// The story's flags as a key, those the floors' mechanisms move left out with `withoutMechanisms`: a switch
    /// thrown is no new story.
    size_t StoryKey(bool withoutMechanisms = true) const
    {
        auto flags = events.EventFlag;
        if (withoutMechanisms) {
            for (const int flag : mechanismFlags)
                flags[flag] = 0;
        }
        const std::string_view bytes(reinterpret_cast<const char*>(flags.data()), sizeof(int) * flags.size());
        return std::hash<std::string_view>{}(bytes);
    }

    /// The flags that differ from `before`, with their values now.
    FlagChanges Writes(const std::array<int, CEventList::kFlagCount>& before) const
    {
        FlagChanges writes;
        for (int flag = 0; flag < CEventList::kFlagCount; ++flag) {
            if (events.EventFlag[flag] != before[flag])
                writes.push_back({ flag, events.EventFlag[flag] });
        }
        return writes;
    }

    /// Switches and resets are used on the way to a state (see `WalkMechanisms`), not as story.
    static bool IsMechanism(const Marker& marker, const EventRows& rows)
    {
        return marker.triggerMode == CEvent::kTriggerBlock
            && std::ranges::any_of(rows.script->overlays, [](const OverlayRow& o) { return !o.stores.empty(); });
    }

    const StoryInput& input;
    SavedItems savedItems;
    CParty party;
    CEventList events;
    WalkedRows walkedRows{ events };
    std::array<std::unique_ptr<FloorCheckInput>, kLastFloor + 1> inputs;
    std::array<std::unique_ptr<FloorModel>, kLastFloor + 1> models;
    std::array<std::vector<MechanismState>, kLastFloor + 1> reach;
    /// The cells each floor's walk started from.
    std::array<std::set<Cell>, kLastFloor + 1> walkedFrom;
    /// Where the party walks on each floor from those cells with the flags as they are, using no mechanism.
    std::array<std::unique_ptr<CellSet>, kLastFloor + 1> walkedNow;
    /// The warp point of each entry that is a lit waypoint (or floor 1's entry from the town), by floor.
    std::array<std::map<Cell, int>, kLastFloor + 1> entryPoint;
    /// The stairs and drops whose way was opened, by floor, cell and the flags it was opened from.
    std::set<std::tuple<int, Cell, size_t>> waysTried;
    std::set<int> armedGroups;
    std::set<size_t> seenStates;
    /// How many steps the route held after the last one that was not a put-back.
    size_t settled = 0;
    /// The flags some floor's switches or resets write.
    std::set<int> mechanismFlags;
    /// Events that came to their end at some step (a trio's orb may stand again later).
    std::set<int> finished;
    std::set<int> wanted;
    /// What a walk of each event's rows can write, by the rows `walkedRows` keeps.
    std::map<const EventRows*, WalkTargets> targets;
    /// The story markers of the drawn floors by their numbers, with their floors.
    std::multimap<int, std::pair<int, const Marker*>> storyMarkers;
    ConditionJudge judge;
    /// The grind conditions taken as met by the event being played.
    std::vector<Condition> stepGrants;
    StoryRoute route;
};

std::string Numbers(const std::set<int>& numbers)
{
    std::string text;
    for (const int n : numbers)
        text += (text.empty() ? "" : " ") + std::to_string(n);
    return text.empty() ? "none" : text;
}

} // namespace

bool TakenAsGrind(const Condition& condition)
{
    const bool storyItem = condition.measure == Measure::ItemCount && IsSpecialItem(condition.id);
    const bool grind
        = IsGrind(condition.measure) || (condition.measure == Measure::DefeatCount && IsWandererEnemy(condition.id));
    return grind && !storyItem && condition.compare != Compare::NotEqual;
}

StoryRoute SolveStory(const StoryInput& input)
{
    return StorySolver(input).Solve();
}

std::vector<FloorFinding> JudgeStory(const StoryRoute& route)
{
    std::vector<FloorFinding> findings;
    const std::set<int> dead(std::begin(kKnownDeadEvents), std::end(kKnownDeadEvents));
    const bool built = route.unbuiltFloors.empty() && route.unbuiltEvents.empty() && route.undrawnFloors.empty();
    if (built && !route.endingReached)
        findings.push_back({ "L5", "the story stops before the ending and before any floor not built yet" });
    if (!built || !route.endingReached)
        return findings;
    std::set<int> unexpected;
    std::ranges::set_difference(route.neverReached, dead, std::inserter(unexpected, unexpected.end()));
    if (!unexpected.empty())
        findings.push_back({ "L5", "no route reaches the events " + Numbers(unexpected) });
    for (const int number : dead) {
        if (route.reached.contains(number))
            findings.push_back({ "L5", "the event " + std::to_string(number) + ", dead by design, is reached" });
    }
    return findings;
}

std::string DescribeRoute(const StoryRoute& route, bool everyStep)
{
    std::string text;
    int index = 0;
    for (const StoryStep& step : route.steps) {
        ++index;
        if (!everyStep)
            continue;
        std::string line = std::to_string(index) + ". ";
        switch (step.kind) {
        case StoryStep::Kind::Mechanism:
            line += "floor " + std::to_string(step.floor) + ": use " + std::to_string(step.number) + " at "
                + Name(step.at) + " from " + Name(step.stand);
            break;
        case StoryStep::Kind::Waypoint:
            line += "floor " + std::to_string(step.floor) + ": waypoint " + std::to_string(step.number) + " at "
                + Name(step.at);
            break;
        case StoryStep::Kind::FirstArrival:
            line += "floor " + std::to_string(step.floor) + ": first arrival arms the floor group";
            break;
        case StoryStep::Kind::Chest:
            line += "floor " + std::to_string(step.floor) + ": chest " + std::to_string(step.number) + " at "
                + Name(step.at) + " holds item " + std::to_string(step.item);
            break;
        case StoryStep::Kind::Drop:
            line += "floor " + std::to_string(step.floor) + ": item " + std::to_string(step.item) + " dropped";
            break;
        case StoryStep::Kind::Event:
            line += step.floor == kTownFloor ? "town: talk " + std::to_string(step.number)
                                             : "floor " + std::to_string(step.floor) + ": event "
                    + std::to_string(step.number) + " at " + Name(step.at);
            break;
        }
        if (step.wayPoint != 0) {
            line += ", from warp point " + std::to_string(step.wayPoint);
            for (const auto& [floor, at] : step.way)
                line += " by floor " + std::to_string(floor) + " " + Name(at);
        }
        text += line + "\n";
    }
    text += "route: " + std::to_string(route.steps.size()) + " steps, the ending "
        + (route.endingReached ? "passed" : "not reached") + "\n";
    for (const std::string& assumed : route.assumed)
        text += "assumed: " + assumed + "\n";
    text += "not built yet: floors " + Numbers(route.unbuiltFloors) + "; events " + Numbers(route.unbuiltEvents) + "\n";
    text += "not drawn yet: floors " + Numbers(route.undrawnFloors) + "\n";
    text += "never reached on drawn floors: " + Numbers(route.neverReached) + "\n";
    text += "reached, never finished: " + Numbers(route.unfinished) + "\n";
    return text;
}
