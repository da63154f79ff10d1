#include "floors/floor_rule_check.h"

#include "dungeon/event_list.h"
#include "floors/script_walk.h"
#include "party/party.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

using namespace map_object;

namespace {

constexpr int kFirstFloorOfMiddleGroup = 4;
constexpr int kFirstFloorOfLateGroup = 7;
/// Far more switch states than any floor has; a walk beyond it is cut short and said so.
constexpr size_t kMaxSwitchStates = 1 << 16;

using Flags = std::array<int, CEventList::kFlagCount>;
using Changes = std::vector<std::pair<int, int>>;

bool IsChest(int number)
{
    return number == kChest || number == kLockedChest || number == kOpenedChest || number == kOpenedLockedChest;
}

/// The cells a target names on the model's floor.
std::vector<Cell> Resolve(const FloorModel& model, const RuleTarget& target)
{
    using Kind = RuleTarget::Kind;
    std::vector<Cell> cells;
    switch (target.kind) {
    case Kind::Cell: cells.push_back({ target.x, target.y }); break;
    case Kind::Arrivals: cells = model.Entries(); break;
    case Kind::Everything:
        for (const FloorAnchor& anchor : model.input.anchors) {
            if (anchor.floor == model.input.floor)
                cells.push_back({ anchor.x, anchor.y });
        }
        for (const Marker& marker : model.markers) {
            if (!IsChest(marker.row->number))
                cells.push_back({ marker.row->x, marker.row->y });
        }
        break;
    case Kind::StairsUp:
    case Kind::StairsDown:
    case Kind::Waypoint:
    case Kind::Event:
        for (const Marker& marker : model.markers) {
            const PlacementRow& row = *marker.row;
            const bool match = (target.kind == Kind::StairsUp && row.number == kStairsUp && row.param == target.code)
                || (target.kind == Kind::StairsDown && row.number == kStairsDown && row.param == target.code)
                || (target.kind == Kind::Waypoint && row.number == kWaypoint && row.param == target.code)
                || (target.kind == Kind::Event && row.number == target.code);
            if (match)
                cells.push_back({ row.x, row.y });
        }
        break;
    }
    std::ranges::sort(cells);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

/// Marks the blocking cells the reached cells face: the party stands before them and can start them.
void AddFaced(const FloorModel& model, const Grid& reached, const Grid& shut, Grid& seen)
{
    for (int x = 1; x + 1 < CDungeon::kMapSize; ++x) {
        for (int y = 1; y + 1 < CDungeon::kMapSize; ++y) {
            if (reached[x][y])
                seen[x][y] = 1;
            if (!shut[x][y] || !model.Walkable({ x, y }))
                continue;
            for (const Cell d : kSteps) {
                if (reached[x + d.x][y + d.y])
                    seen[x][y] = 1;
            }
        }
    }
}

/// The floor's switches: live blocking markers whose rows write flags when used.
std::vector<const Marker*> Switches(const FloorModel& model)
{
    std::vector<const Marker*> switches;
    for (const Marker& marker : model.markers) {
        const PlacementRow& row = *marker.row;
        if (marker.triggerMode != CEvent::kTriggerBlock || row.number < kFirstStoryEvent)
            continue;
        const EventScript* script = ScriptOf(row.number, row.x, row.y, row.param);
        if (script && std::ranges::any_of(script->overlays, [](const OverlayRow& o) { return !o.stores.empty(); }))
            switches.push_back(&marker);
    }
    return switches;
}

/// Every cell reached or faced from the entries in the rule's state; with switches, in any state their uses lead to
/// from where the party stands when it uses them.
Grid Walk(const FloorModel& model, const FloorRule& rule, const std::vector<Cell>& entries, std::string& note)
{
    CEventList events;
    CParty party;
    events.party = &party;
    ArmFirstArrival(model.input.floor, events, party);
    for (const auto& [flag, value] : rule.flags)
        events.EventFlag[flag] = value;
    const std::vector<const Marker*> switches = rule.switches ? Switches(model) : std::vector<const Marker*>{};
    // A state is kept as the flags that differ from the first one.
    const Flags first = events.EventFlag;
    const auto differences = [&] {
        Changes changes;
        for (int n = 0; n < CEventList::kFlagCount; ++n) {
            if (events.EventFlag[n] != first[n])
                changes.push_back({ n, events.EventFlag[n] });
        }
        return changes;
    };
    const auto restore = [&](const Changes& changes) {
        events.EventFlag = first;
        for (const auto& [flag, value] : changes)
            events.EventFlag[flag] = value;
    };
    // The party can leave by any exit and come back by the row's entries or a waypoint it has reached, so every
    // state starts from those as well as from where a switch was used.
    std::vector<Cell> warps;
    for (const FloorAnchor& anchor : model.input.anchors) {
        if (anchor.floor == model.input.floor && anchor.kind == kTownWarp)
            warps.push_back({ anchor.x, anchor.y });
    }
    Grid seen{};
    std::map<Changes, std::set<Cell>> starts{ { Changes{}, { entries.begin(), entries.end() } } };
    std::deque<Changes> open{ Changes{} };
    std::set<Cell> warpsReached;
    while (!open.empty()) {
        if (starts.size() > kMaxSwitchStates) {
            note = " (switch states cut short)";
            break;
        }
        const Changes changes = open.front();
        open.pop_front();
        std::vector<Cell> from(starts[changes].begin(), starts[changes].end());
        from.insert(from.end(), entries.begin(), entries.end());
        from.insert(from.end(), warpsReached.begin(), warpsReached.end());
        restore(changes);
        const Grid shut = model.Shut({ events, rule.openRocks });
        const Grid reached = model.Reach(from, shut);
        AddFaced(model, reached, shut, seen);
        bool newWarp = false;
        for (const Cell warp : warps) {
            if (reached[warp.x][warp.y])
                newWarp |= warpsReached.insert(warp).second;
        }
        if (newWarp) {
            for (const auto& [state, cells] : starts) {
                if (state != changes && std::ranges::find(open, state) == open.end())
                    open.push_back(state);
            }
        }
        for (const Marker* marker : switches) {
            const PlacementRow& row = *marker->row;
            restore(changes);
            if (!events.RowHolds(row) || !events.IsLive(row.number))
                continue;
            WalkScript(*ScriptOf(row.number, row.x, row.y, row.param), row.param, events, party);
            const Changes after = differences();
            for (const Cell d : kSteps) {
                const Cell stand{ row.x + d.x, row.y + d.y };
                if (model.Walkable(stand) && reached[stand.x][stand.y] && starts[after].insert(stand).second
                    && std::ranges::find(open, after) == open.end())
                    open.push_back(after);
            }
        }
    }
    return seen;
}

} // namespace

void ArmFirstArrival(int floor, CEventList& events, CParty& party)
{
    events.party = &party;
    events.ArmNewGameFlags();
    if (floor >= kFirstFloorOfMiddleGroup)
        events.ArmFloors4To6Flags();
    if (floor >= kFirstFloorOfLateGroup) {
        events.ArmFloors7To21Flags();
        events.ArmAddedContentFlags();
    }
}

void CheckFloorRules(const FloorModel& model, std::vector<FloorFinding>& findings)
{
    for (const FloorRule& rule : model.input.rules) {
        if (rule.floor != model.input.floor)
            continue;
        std::vector<Cell> entries;
        for (const RuleTarget& entry : rule.entries) {
            const std::vector<Cell> cells = Resolve(model, entry);
            if (cells.empty())
                findings.push_back({ "T", rule.where + ": the entry " + entry.word + " names nothing on the floor" });
            entries.insert(entries.end(), cells.begin(), cells.end());
        }
        std::string note;
        const Grid seen = Walk(model, rule, entries, note);
        std::vector<Cell> excluded;
        for (const RuleTarget& target : rule.mustNotReach) {
            const std::vector<Cell> cells = Resolve(model, target);
            if (cells.empty())
                findings.push_back({ "T", rule.where + ": " + target.word + " names nothing on the floor" });
            for (const Cell c : cells) {
                excluded.push_back(c);
                if (seen[c.x][c.y])
                    findings.push_back({ "T", rule.where + ": " + target.word + " at " + Name(c) + " is reached" });
            }
        }
        for (const RuleTarget& target : rule.mustReach) {
            const std::vector<Cell> cells = Resolve(model, target);
            if (cells.empty())
                findings.push_back({ "T", rule.where + ": " + target.word + " names nothing on the floor" });
            for (const Cell c : cells) {
                if (!seen[c.x][c.y] && std::ranges::find(excluded, c) == excluded.end())
                    findings.push_back(
                        { "T", rule.where + ": " + target.word + " at " + Name(c) + " is not reached" + note });
            }
        }
    }
}
