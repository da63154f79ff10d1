#include "floors/floor_rule_check.h"

#include "dungeon/event_list.h"
#include "floors/script_walk.h"
#include "party/party.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <limits>
#include <set>
#include <span>
#include <unordered_map>

using namespace map_object;

namespace {

constexpr int kFirstFloorOfMiddleGroup = 4;
constexpr int kFirstFloorOfLateGroup = 7;
/// Far more switch states than any floor has; a walk beyond it is cut short and said so.
constexpr size_t kMaxMechanismStates = 1 << 16;

using Flags = std::array<int, CEventList::kFlagCount>;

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

/// The reached cells and the blocking cells they face: the party stands before those and can start them. The cells
/// on the map's border are left out.
void AddFaced(const FloorModel& model, const CellSet& reached, const std::vector<Cell>& shut, MechanismState& state)
{
    static const CellSet inside = [] {
        CellSet cells;
        for (int x = 1; x + 1 < CDungeon::kMapSize; ++x) {
            for (int y = 1; y + 1 < CDungeon::kMapSize; ++y)
                cells.set(FloorModel::At({ x, y }));
        }
        return cells;
    }();
    *state.seen |= reached & inside;
    for (const Cell c : shut) {
        if (!inside[FloorModel::At(c)] || !model.Walkable(c))
            continue;
        for (const Cell d : kSteps) {
            if (reached[FloorModel::At({ c.x + d.x, c.y + d.y })])
                state.seen->set(FloorModel::At(c));
        }
    }
}

template <typename T> void SortUnique(std::vector<T>& items)
{
    std::ranges::sort(items);
    items.erase(std::unique(items.begin(), items.end()), items.end());
}

/// Sets of small numbers as bits, a row for each state of a switch walk, all rows in one block: the starts and the
/// warps of the states.
class BitRows {
public:
    explicit BitRows(size_t count) : width((count + 63) / 64), words(width) {}
    void AddRow() { words.resize(words.size() + width); }
    /// Adds `n` to the row; true when it is new.
    bool Set(size_t row, size_t n)
    {
        std::uint64_t& word = words[row * width + n / 64];
        const std::uint64_t bit = std::uint64_t{ 1 } << (n % 64);
        const bool added = (word & bit) == 0;
        word |= bit;
        return added;
    }
    /// Adds those of row `other` to the row; true when one is new.
    bool Add(size_t row, size_t other)
    {
        bool added = false;
        for (size_t i = 0; i < width; ++i) {
            added |= (words[other * width + i] & ~words[row * width + i]) != 0;
            words[row * width + i] |= words[other * width + i];
        }
        return added;
    }
    /// Calls `use` for each number of the row, in order.
    template <typename Use> void ForEach(size_t row, const Use& use) const
    {
        for (size_t i = row * width; i < (row + 1) * width; ++i) {
            for (std::uint64_t left = words[i]; left != 0; left &= left - 1)
                use((i - row * width) * 64 + size_t(std::countr_zero(left)));
        }
    }
    /// Calls `use` for each number of the row that the same row of `done` does not hold, in order, and adds them
    /// there.
    template <typename Use> void ForEachNew(size_t row, BitRows& done, const Use& use) const
    {
        for (size_t i = row * width; i < (row + 1) * width; ++i) {
            for (std::uint64_t left = words[i] & ~done.words[i]; left != 0; left &= left - 1)
                use((i - row * width) * 64 + size_t(std::countr_zero(left)));
            done.words[i] |= words[i];
        }
    }

private:
    size_t width;
    std::vector<std::uint64_t> words;
};

/// The floor's switches and resets: blocking markers whose rows write flags when used.
std::vector<const Marker*> Mechanisms(const FloorModel& model)
{
    std::vector<const Marker*> mechanisms;
    for (const Marker& marker : model.markers) {
        const PlacementRow& row = *marker.row;
        if (marker.triggerMode != CEvent::kTriggerBlock || row.number < kFirstStoryEvent)
            continue;
        const EventScript* script = marker.rows.script;
        if (script && std::ranges::any_of(script->overlays, [](const OverlayRow& o) { return !o.stores.empty(); }))
            mechanisms.push_back(&marker);
    }
    return mechanisms;
}

/// The states of a walk are looked up by their changes once per use of a mechanism.
struct ChangesHash {
    size_t operator()(const FlagChanges& changes) const
    {
        size_t hash = changes.size();
        for (const auto& [flag, value] : changes)
            hash = hash * 1000003u ^ (size_t(flag) << 2 | size_t(value));
        return hash;
    }
};

/// The flags of a walk moved from state to state by their changes alone, so that a use of a mechanism costs what it
/// writes and not a copy and a comparison of every flag: the floors with temperature switches have hundreds of
/// states.
class FlagStates {
public:
    explicit FlagStates(CEventList& events) : events(events), first(events.EventFlag) {}
    FlagStates(const FlagStates&) = delete;
    FlagStates& operator=(const FlagStates&) = delete;
    /// Puts the first flags back whatever the walk changed.
    ~FlagStates() { events.EventFlag = first; }

    /// From the first flags to a state's.
    void Enter(const FlagChanges& changes)
    {
        for (const auto& [flag, value] : changes)
            events.EventFlag[flag] = value;
    }
    /// From the flags that differ by `changes` back to the first ones.
    void Leave(const FlagChanges& changes)
    {
        for (const auto& [flag, value] : changes)
            events.EventFlag[flag] = first[flag];
    }
    /// The flags as they differ from the first ones, in `differences`, after a walk from the state of `changes` that
    /// wrote no flag but those of `written`; both lists in order of the flags.
    void Differences(const FlagChanges& changes, const std::vector<int>& written, FlagChanges& differences) const
    {
        differences.clear();
        auto change = changes.begin();
        auto write = written.begin();
        while (change != changes.end() || write != written.end()) {
            int flag = 0;
            if (write == written.end() || (change != changes.end() && change->first < *write)) {
                flag = (change++)->first;
            } else {
                flag = *write++;
                if (change != changes.end() && change->first == flag)
                    ++change;
            }
            if (events.EventFlag[flag] != first[flag])
                differences.push_back({ flag, events.EventFlag[flag] });
        }
    }

private:
    CEventList& events;
    const Flags first;
};

} // namespace

std::vector<MechanismState> WalkMechanisms(const FloorModel& model, CEventList& events, CParty& party,
    const std::vector<Cell>& entries, const std::set<int>& openRocks, bool useMechanisms, bool& cutShort)
{
    const std::vector<const Marker*> mechanisms = useMechanisms ? Mechanisms(model) : std::vector<const Marker*>{};
    std::vector<std::vector<int>> written;
    // A state is walked again each time the party comes into it on a new cell; where each mechanism leads from it is
    // kept from the first time, as long as the mechanisms write nothing but flags: the walk puts back only those.
    bool flagsOnly = true;
    for (const Marker* mechanism : mechanisms) {
        flagsOnly &= std::ranges::all_of(StoresMade(mechanism->rows),
            [](const Store& store) { return store.kind == StoreKind::Flag || store.kind == StoreKind::ToggleFlag; });
        std::vector<int> flags = FlagsWritten(mechanism->rows);
        std::erase_if(flags, [](int flag) { return flag < 0 || flag >= CEventList::kFlagCount; });
        SortUnique(flags);
        written.push_back(std::move(flags));
    }
    std::vector<std::vector<int>> leadsTo{ std::vector<int>(mechanisms.size(), -1) };
    FlagStates flags(events);
    std::vector<Cell> warps;
    for (const FloorAnchor& anchor : model.input.anchors) {
        if (anchor.floor == model.input.floor && anchor.kind == kTownWarp)
            warps.push_back({ anchor.x, anchor.y });
    }
    SortUnique(warps);
    std::vector<MechanismState> states(1);
    // The cells a state is entered on (its starts) are the entries and the cells beside the mechanisms: each state
    // holds them, and the warps it has lit, as bits in the order of the cells.
    std::vector<Cell> startCells = entries;
    for (const Marker* mechanism : mechanisms) {
        for (const Cell d : kSteps)
            startCells.push_back({ mechanism->row->x + d.x, mechanism->row->y + d.y });
    }
    SortUnique(startCells);
    const auto slotOf = [&](Cell c) { return size_t(std::ranges::lower_bound(startCells, c) - startCells.begin()); };
    std::vector<std::array<size_t, std::size(kSteps)>> standSlots(mechanisms.size());
    for (size_t m = 0; m < mechanisms.size(); ++m) {
        for (size_t d = 0; d < std::size(kSteps); ++d)
            standSlots[m][d] = slotOf({ mechanisms[m]->row->x + kSteps[d].x, mechanisms[m]->row->y + kSteps[d].y });
    }
    BitRows starts(startCells.size());
    for (const Cell entry : entries)
        starts.Set(0, slotOf(entry));
    BitRows lit(warps.size());
    // What a state's walk reached so far and from which starts and warps: a state walked again walks only from
    // those that are new, as a start reaches the same cells whichever others come with it.
    std::vector<std::unique_ptr<CellSet>> reachedSoFar(1);
    BitRows startsWalked(startCells.size());
    BitRows warpsWalked(warps.size());
    std::unordered_map<FlagChanges, int, ChangesHash> index{ { FlagChanges{}, 0 } };
    std::deque<int> open{ 0 };
    std::vector<bool> queued{ true };
    const auto enqueue = [&](int state) {
        if (!queued[state]) {
            queued[state] = true;
            open.push_back(state);
        }
    };
    int arrivals = 0;
    cutShort = false;
    std::vector<Cell> from;
    FlagChanges after;
    while (!open.empty()) {
        if (states.size() > kMaxMechanismStates) {
            cutShort = true;
            break;
        }
        const int at = open.front();
        open.pop_front();
        queued[at] = false;
        from.clear();
        starts.ForEachNew(at, startsWalked, [&](size_t slot) { from.push_back(startCells[slot]); });
        if (!reachedSoFar[at]) {
            reachedSoFar[at] = std::make_unique<CellSet>();
            from.insert(from.end(), entries.begin(), entries.end());
        }
        lit.ForEachNew(at, warpsWalked, [&](size_t warp) { from.push_back(warps[warp]); });
        flags.Enter(states[at].changes);
        const std::vector<Cell> shut = model.ShutCells({ events, openRocks });
        CellSet& reached = *reachedSoFar[at];
        model.AddReached(from, shut, FloorTemperatureOf(model.input.floor, events), model.Placed(events), reached);
        AddFaced(model, reached, shut, states[at]);
        // A warp reached here is lit from now on: the states this one leads to start from it as well.
        for (size_t warp = 0; warp < warps.size(); ++warp) {
            if (reached[FloorModel::At(warps[warp])])
                lit.Set(at, warp);
        }
        for (size_t m = 0; m < mechanisms.size(); ++m) {
            const PlacementRow& row = *mechanisms[m]->row;
            std::array<size_t, std::size(kSteps)> stands{};
            size_t standCount = 0;
            for (size_t d = 0; d < std::size(kSteps); ++d) {
                const Cell stand{ row.x + kSteps[d].x, row.y + kSteps[d].y };
                if (model.Walkable(stand) && reached[FloorModel::At(stand)])
                    stands[standCount++] = standSlots[m][d];
            }
            if (standCount == 0 || !events.RowHolds(row) || !events.IsLive(row.number))
                continue;
            int to = leadsTo[at][m];
            if (to < 0) {
                WalkScript(mechanisms[m]->rows, events, party);
                flags.Differences(states[at].changes, written[m], after);
                flags.Leave(after);
                flags.Enter(states[at].changes);
                auto found = index.find(after);
                if (found == index.end()) {
                    found = index.emplace(after, int(states.size())).first;
                    MechanismState next;
                    next.changes = after;
                    states.push_back(std::move(next));
                    for (BitRows* rows : { &starts, &lit, &startsWalked, &warpsWalked })
                        rows->AddRow();
                    reachedSoFar.emplace_back();
                    queued.push_back(false);
                    leadsTo.emplace_back(mechanisms.size(), -1);
                }
                to = found->second;
                if (flagsOnly)
                    leadsTo[at][m] = to;
            }
            for (const size_t stand : std::span(stands).first(standCount)) {
                if (starts.Set(size_t(to), stand)) {
                    states[to].arrivals.push_back({ at, row.number, { row.x, row.y }, startCells[stand], arrivals++ });
                    enqueue(to);
                }
            }
            if (to != at && lit.Add(size_t(to), size_t(at)))
                enqueue(to);
        }
        flags.Leave(states[at].changes);
    }
    for (size_t state = 0; state < states.size(); ++state)
        lit.ForEach(state, [&](size_t warp) { states[state].warps.insert(warps[warp]); });
    return states;
}

std::vector<MechanismUse> UsesToward(const FloorModel& model, CEventList& events, const std::vector<Cell>& entries,
    const std::set<int>& openRocks, const std::vector<MechanismState>& states, int state, Cell target)
{
    FlagStates flags(events);
    std::vector<MechanismUse> uses;
    // The walk reached each cell of a state from the entries or from cells the party came to by earlier uses, and
    // made each use in a state it had come into by an earlier one: the uses followed back, each found before the
    // one after it, come to the first state. In a later state the party may also leave the floor and come back by
    // an entry, once it is in that state.
    int before = std::numeric_limits<int>::max();
    const Cell goal = target;
    for (int at = state; at >= 0 && at < int(states.size());) {
        std::vector<Cell> from = entries;
        std::ranges::copy_if(states[at].warps, std::back_inserter(from), [&](Cell warp) { return warp != goal; });
        flags.Enter(states[at].changes);
        const std::vector<Cell> shut = model.ShutCells({ events, openRocks });
        const int temperature = FloorTemperatureOf(model.input.floor, events);
        const PlacedLinks placed = model.Placed(events);
        const auto reaches = [&](const std::vector<Cell>& starts) {
            MechanismState seen;
            AddFaced(model, model.Reached(starts, shut, temperature, placed), shut, seen);
            return seen.Seen(target);
        };
        const bool fromEntries = reaches(from);
        const std::vector<MechanismUse>& into = states[at].arrivals;
        auto use = into.end();
        if (at != 0 || !fromEntries) {
            use = std::ranges::find_if(
                into, [&](const MechanismUse& a) { return a.order < before && reaches({ a.stand }); });
            if (use == into.end() && fromEntries && !into.empty() && into.front().order < before)
                use = into.begin();
        }
        flags.Leave(states[at].changes);
        if (use == into.end())
            break;
        uses.push_back(*use);
        target = use->stand;
        at = use->from;
        before = use->order;
    }
    std::ranges::reverse(uses);
    return uses;
}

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
        CEventList events;
        CParty party;
        ArmFirstArrival(model.input.floor, events, party);
        for (const auto& [flag, value] : rule.flags)
            events.EventFlag[flag] = value;
        bool cutShort = false;
        const std::vector<MechanismState> states
            = WalkMechanisms(model, events, party, entries, rule.openRocks, rule.switches, cutShort);
        const std::string note = cutShort ? " (mechanism states cut short)" : "";
        const auto reached = [&](Cell c) {
            return std::ranges::any_of(states, [&](const MechanismState& state) { return state.Seen(c); });
        };
        std::vector<Cell> excluded;
        for (const RuleTarget& target : rule.mustNotReach) {
            const std::vector<Cell> cells = Resolve(model, target);
            if (cells.empty())
                findings.push_back({ "T", rule.where + ": " + target.word + " names nothing on the floor" });
            for (const Cell c : cells) {
                excluded.push_back(c);
                if (reached(c))
                    findings.push_back({ "T", rule.where + ": " + target.word + " at " + Name(c) + " is reached" });
            }
        }
        for (const RuleTarget& target : rule.mustReach) {
            const std::vector<Cell> cells = Resolve(model, target);
            if (cells.empty())
                findings.push_back({ "T", rule.where + ": " + target.word + " names nothing on the floor" });
            for (const Cell c : cells) {
                if (!reached(c) && std::ranges::find(excluded, c) == excluded.end())
                    findings.push_back(
                        { "T", rule.where + ": " + target.word + " at " + Name(c) + " is not reached" + note });
            }
        }
    }
}
