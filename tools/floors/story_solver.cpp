#include "floors/story_solver.h"

#include "dungeon/event_list.h"
#include "events/gate_rows.h"
#include "events/stairs_rows.h"
#include "floors/floor_rule_check.h"
#include "floors/script_walk.h"
#include "party/party.h"
#include "tables/equip_list.h"
#include "town/town.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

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
    default: return "";
    }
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
        events.ArmNewGameFlags();
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            if (!input.layouts[floor])
                continue;
            inputs[floor] = std::make_unique<FloorCheckInput>(
                FloorCheckInput{ floor, *input.layouts[floor], input.placements, input.anchors });
            models[floor] = std::make_unique<FloorModel>(*inputs[floor]);
        }
        judge = [this](const Condition& condition, const CEventList& flags, const CParty& members) {
            const bool storyItem = condition.measure == Measure::ItemCount && condition.id >= kFirstSpecialItem
                && condition.id <= kLastSpecialItem;
            if (!IsGrind(condition.measure) || storyItem || condition.compare == Compare::NotEqual)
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
            if (StartTownTalk(false) || LightWaypoint() || StartFloorEvent() || ArmFloorGroup() || StartTownTalk(true))
                continue;
            break;
        }
        route.endingReached = events.EventFlag[kEndingFlag] >= CEventList::kFlagArmed;
        // Mechanisms (played without the veil) never come to an end of their own.
        for (const int number : route.reached) {
            const EventRows rows = RowsOf(number, 0, 0, 0);
            if (events.EventFlag[number] < CEventList::kFlagDone && rows.script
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
    /// Where the party can stand on every drawn floor with the flags as they are.
    void WalkFloors()
    {
        std::array<std::set<Cell>, kLastFloor + 1> entries;
        for (const FloorAnchor& anchor : input.anchors) {
            if (anchor.floor == 1 && anchor.kind == kTownWarp)
                entries[1].insert({ anchor.x, anchor.y });
        }
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            for (const Marker* marker : Rows(floor, kWaypoint)) {
                if (events.EventFlag[marker->row->param] == CEventList::kFlagDone)
                    entries[floor].insert({ marker->row->x, marker->row->y });
            }
        }
        reach = {};
        for (bool grew = true; grew;) {
            grew = false;
            for (int floor = 1; floor <= kLastFloor; ++floor) {
                if (!models[floor] || entries[floor].empty())
                    continue;
                bool cutShort = false;
                reach[floor] = WalkMechanisms(*models[floor], events, party,
                    { entries[floor].begin(), entries[floor].end() }, OpenRocks(floor), true, cutShort);
                // Until its first arrival a floor group is only seen from its entry: the party does not yet walk on
                // through it to other floors.
                for (const Marker& marker : models[floor]->markers)
                    grew |= Arrived(floor) && Leave(floor, marker, entries);
            }
        }
    }

    /// Adds the cell a reached stairs or drop leads to; true when it is new.
    bool Leave(int floor, const Marker& marker, std::array<std::set<Cell>, kLastFloor + 1>& entries)
    {
        const PlacementRow& row = *marker.row;
        if (!Seen(floor, { row.x, row.y }) || !events.RowHolds(row))
            return false;
        int to = 0;
        Cell landing{};
        if (row.number == kStairsUp || row.number == kStairsDown) {
            const StairsRow* stairs = Stairs(row.number, row.param);
            if (!stairs)
                return false;
            to = stairs->floor;
            landing = { stairs->x, stairs->y };
        } else if (row.number == kFloorDrop) {
            to = row.param == kDropUpward ? floor + 1 : floor - 1;
            landing = row.param == kDropToSixteen ? kDropToSixteenLanding
                : row.param == kDropUpward        ? kDropUpwardLanding
                                                  : Cell{ row.x, row.y };
        } else {
            return false;
        }
        if (to < 1 || to > kLastFloor)
            return false;
        if (!models[to]) {
            route.unbuiltFloors.insert(to);
            return false;
        }
        return entries[to].insert(landing).second;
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

    /// Lights the first waypoint the party can reach on a floor it has played on, as it passes there, without
    /// using the floor's mechanisms.
    bool LightWaypoint()
    {
        int deepest = 1;
        for (const StoryStep& step : route.steps)
            deepest = std::max(deepest, step.floor);
        for (int floor = 1; floor <= deepest; ++floor) {
            if (!Arrived(floor))
                continue;
            for (const Marker* marker : Rows(floor, kWaypoint)) {
                const PlacementRow& row = *marker->row;
                const bool seen = std::ranges::any_of(reach[floor], [&](const MechanismState& state) {
                    return state.parent < 0 && state.Seen({ row.x, row.y });
                });
                if (events.EventFlag[row.param] != CEventList::kFlagDone && seen) {
                    events.EventFlag[row.param] = CEventList::kFlagDone;
                    route.steps.push_back({ StoryStep::Kind::Waypoint, floor, { row.x, row.y }, row.param, {},
                        { { row.param, CEventList::kFlagDone } } });
                    return true;
                }
            }
        }
        return false;
    }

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

    bool StartFloorEvent()
    {
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            if (!models[floor]) {
                route.undrawnFloors.insert(floor);
                continue;
            }
            if (!Arrived(floor))
                continue;
            for (int state = 0; state < int(reach[floor].size()); ++state) {
                for (const Marker& marker : models[floor]->markers) {
                    const PlacementRow& row = *marker.row;
                    if (!IsStory(marker) || !reach[floor][state].Seen({ row.x, row.y }))
                        continue;
                    if (Try(floor, &reach[floor][state], marker, walkedRows.Of(row.number, row.x, row.y, row.param)))
                        return true;
                }
            }
        }
        return false;
    }

    /// Plays an event in a mechanism state when it is armed there (a town talk whenever it waits: the party can
    /// always go back to the town, and the talk's own condition is taken as met); keeps what it did when it changed the
    /// story.
    bool Try(int floor, const MechanismState* state, const Marker& marker, const EventRows& rows)
    {
        const auto before = events.EventFlag;
        if (state) {
            for (const auto& [flag, value] : state->changes)
                events.EventFlag[flag] = value;
        }
        const bool armed = !marker.row || (events.RowHolds(*marker.row) && events.IsLive(rows.number));
        if (armed && !rows.script)
            route.unbuiltEvents.insert(rows.number);
        if (!armed || !rows.script || IsMechanism(marker, rows)) {
            events.EventFlag = before;
            return false;
        }
        const auto inState = events.EventFlag;
        stepGrants.clear();
        WalkScript(rows, events, party, judge);
        const std::string_view flags(
            reinterpret_cast<const char*>(events.EventFlag.data()), sizeof(int) * events.EventFlag.size());
        if (events.EventFlag == inState || !seenStates.insert(std::hash<std::string_view>{}(flags)).second) {
            events.EventFlag = before;
            return false;
        }
        if (state)
            AddMechanismUses(floor, *state, before);
        const Cell at = marker.row ? Cell{ marker.row->x, marker.row->y } : Cell{};
        route.steps.push_back({ StoryStep::Kind::Event, floor, at, rows.number, {}, Writes(inState), stepGrants });
        return true;
    }

    /// The switches and resets used on the way to a mechanism state, first use first.
    void AddMechanismUses(int floor, const MechanismState& state, const std::array<int, CEventList::kFlagCount>& first)
    {
        const auto valueIn = [&](const MechanismState& in, int flag) {
            const auto change = std::ranges::find(in.changes, flag, &std::pair<int, int>::first);
            return change != in.changes.end() ? change->second : first[flag];
        };
        std::vector<StoryStep> uses;
        for (const MechanismState* at = &state; at->parent >= 0; at = &reach[floor][at->parent]) {
            const MechanismState& parent = reach[floor][at->parent];
            std::set<int> touched;
            for (const auto& [flag, value] : at->changes)
                touched.insert(flag);
            for (const auto& [flag, value] : parent.changes)
                touched.insert(flag);
            FlagChanges writes;
            for (const int flag : touched) {
                if (valueIn(*at, flag) != valueIn(parent, flag))
                    writes.push_back({ flag, valueIn(*at, flag) });
            }
            uses.push_back({ StoryStep::Kind::Mechanism, floor, at->usedAt, at->used, at->stand, writes });
        }
        route.steps.insert(route.steps.end(), uses.rbegin(), uses.rend());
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
    std::set<int> armedGroups;
    std::set<size_t> seenStates;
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
        case StoryStep::Kind::Event:
            line += step.floor == kTownFloor ? "town: talk " + std::to_string(step.number)
                                             : "floor " + std::to_string(step.floor) + ": event "
                    + std::to_string(step.number) + " at " + Name(step.at);
            break;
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
