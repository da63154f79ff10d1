/*
 * Moves a step number through an event's script and makes the stores met on the way. WalkScript
 * applies what belongs to a step, stops if that step ends the event, and otherwise asks Next,
 * which weighs the event's own code against the jump rows and the listed steps. Conditions of rows
 * and stores go through the caller's judge. StoresMade gathers the same tables without judging
 * them, so a new source of stores in the walk must be added there too. RowsOf and RowsOfEvent
 * fetch the tables from an event, and WalkedRows keeps them between walks.
 */
#include "floors/script_walk.h"

#include "dungeon/event_factory.h"
#include "dungeon/event_list.h"
#include "events/story/floor04_story_rows.h"
#include "events/story/floor08_story_rows.h"
#include "events/story/floor10_story_rows.h"
#include "events/story/floor12_story_rows.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace {

/// Longer than any script: a walk past it is a loop of jumps.
constexpr int kMaxSteps = 1000;

/// The events whose own code, not a jump row, chooses the long scene from the first step: the conditions it reads.
struct CodeBranch {
    int number;
    SeasonedRows rows;
};
// Next looks here only at step 0: when all conditions of an entry hold, the walk goes to its
// `longScene` before any jump row is tried.
constexpr CodeBranch kCodeBranches[] = {
    { 420, { kEvent420Ready, kEvent420CompleteStep } },
    { 813, kEvent813Rows },
    { 1019, kEvent1019Rows },
    { 1111, kEvent1111Rows },
    { 1211, kEvent1211Seasons },
};

/// What the town talks' own code hands over or takes at their end, which no row of theirs says: the keeper's repair
/// turns the broken find into the mended one, and the library keeper keeps the five stones.
struct CodeHandOver {
    // Compared with the event number of the rows, both in the closing and in StoresMade.
    int talk;
    std::span<const Store> stores;
};
constexpr Store kRepairStores[] = { { StoreKind::ItemSet, 819, 1 }, { StoreKind::ItemZero, 818 } };
constexpr Store kStonesKept[] = { { StoreKind::ItemZero, 841 }, { StoreKind::ItemZero, 842 },
    { StoreKind::ItemZero, 843 }, { StoreKind::ItemZero, 844 }, { StoreKind::ItemZero, 845 } };
constexpr CodeHandOver kCodeHandOvers[] = { { 41, kRepairStores }, { 51, kStonesKept } };

// Stores are judged and made one at a time, so a store's condition sees what the stores before it
// in the span have written.
void Apply(std::span<const Store> stores, int param, CEventList& events, CParty& party, const ConditionJudge& judge)
{
    // A copy, since the id and the condition are changed below while the row itself stays as it
    // is.
    for (Store store : stores) {
        if (store.id == kOwnParam)
            store.id = param;
        if (!judge(store.when, events, party))
            continue;
        // The judge has decided, perhaps taking a condition as met that the flags do not meet;
        // clearing it lets that answer stand.
        store.when = {};
        ApplyStores({ &store, 1 }, events, party);
    }
}

/// The town talk's closing: the member joins, the gift is handed over, the talk is done and its flags armed.
void CloseTownTalk(const EventRows& rows, CEventList& events, CParty& party, const ConditionJudge& judge)
{
    const EventScript& script = *rows.script;
    if (script.joinMember > 0) {
        const Store join{ StoreKind::Join, script.joinMember };
        Apply({ &join, 1 }, rows.param, events, party, judge);
    }
    if (script.gift > 0) {
        const Store gift{ StoreKind::ItemAdd, script.gift, 1 };
        Apply({ &gift, 1 }, rows.param, events, party, judge);
    }
    const auto handOver = std::ranges::find(kCodeHandOvers, rows.number, &CodeHandOver::talk);
    if (handOver != std::end(kCodeHandOvers))
        Apply(handOver->stores, rows.param, events, party, judge);
    // Written after the stores, and before the armed flags: a talk that lists its own number in
    // `armed` ends armed, not done.
    events.EventFlag[rows.number] = CEventList::kFlagDone;
    for (const int flag : script.armed)
        events.EventFlag[flag] = CEventList::kFlagArmed;
}

// The smallest listed step above `step`. A town script is capped by its end step: with end step 9
// and steps 2, 5 and 12 listed, 2 leads to 5 and 5 leads to 9. Elsewhere the largest int means
// that nothing follows, and WalkScript ends on it.
int ListedNext(const EventScript& script, int step)
{
    int next = script.stage == EventStage::Town ? script.endStep : std::numeric_limits<int>::max();
    ForEachListedStep(script, [&](int listed) {
        if (listed > step)
            next = std::min(next, listed);
    });
    return next;
}

// The first jump in row order whose conditions all hold wins, so the order of the rows matters. A
// jump may lead backwards.
int NextByRows(
    const EventScript& script, int step, const CEventList& events, const CParty& party, const ConditionJudge& judge)
{
    const auto holds = [&](const Condition& condition) { return judge(condition, events, party); };
    for (const Jump& jump : script.jumps) {
        if (jump.from == step && holds(jump.when) && std::ranges::all_of(jump.alsoWhen, holds))
            return jump.to;
    }
    return ListedNext(script, step);
}

/// The rows' next step as the judge reads them, unless the event's own code branches elsewhere than its rows do.
int Next(const EventRows& rows, int step, const CEventList& events, const CParty& party, const ConditionJudge& judge)
{
    const auto branch = std::ranges::find(kCodeBranches, rows.number, &CodeBranch::number);
    if (step == 0 && branch != std::end(kCodeBranches)
        && std::ranges::all_of(branch->rows.all, [&](const Condition& c) { return judge(c, events, party); }))
        return branch->rows.longScene;
    const int byRows = NextByRows(*rows.script, step, events, party, judge);
    if (!rows.event)
        return byRows;
    // The event's own answer counts only where it differs from the rows read with the game's test,
    // Holds. If both say 3 while the judge's reading says 5, the walk goes to 5; if the event says
    // 7 and the rows 3, its code has branched and the walk goes to 7. The event must therefore
    // have been made on the same flags as `events`.
    const int own = rows.event->StepAfter(step);
    return own != NextByRows(*rows.script, step, events, party, Holds) ? own : byRows;
}

} // namespace

// Needs rows with a script; the caller must sort out events without one. `events` and `party` keep
// the changes after the return.
int WalkScript(const EventRows& rows, CEventList& events, CParty& party, const ConditionJudge& judge)
{
    const EventScript& script = *rows.script;
    const auto apply = [&](std::span<const Store> stores) { Apply(stores, rows.param, events, party, judge); };
    int battles = 0;
    int step = 0;
    for (int walked = 0; walked < kMaxSteps; ++walked) {
        if (step == kEndsEvent || step == std::numeric_limits<int>::max())
            return battles;
        // These come first, so the endings, battles and jumps of the same step are judged on the
        // flags they leave. A step visited again makes them again.
        for (const StepStore& stores : rows.stepStores) {
            if (stores.step == step)
                apply(stores.stores);
        }
        if (script.stage == EventStage::Town && step == script.endStep && step != 0) {
            CloseTownTalk(rows, events, party, judge);
            return battles;
        }
        const auto ending = std::ranges::find(script.endings, step, &Ending::step);
        if (ending != script.endings.end()) {
            // Made before the ending's other stores, whose conditions can depend on them.
            apply(ending->firstFrameStores);
            apply(ending->stores);
            return battles;
        }
        const auto battle = std::ranges::find_if(
            script.battles, [&](const BattleRow& row) { return row.step == step && judge(row.when, events, party); });
        // Counted before the row after the battle is looked at, so a battle that ends the event is
        // still in the result. One visit to a step counts one battle at most.
        battles += battle != script.battles.end() ? 1 : 0;
        const auto after = std::ranges::find(script.afterBattles, step, &AfterBattleRow::step);
        if (after != script.afterBattles.end() && after->ends) {
            apply(after->endStores);
            return battles;
        }
        const auto overlay = std::ranges::find(script.overlays, step, &OverlayRow::step);
        if (overlay != script.overlays.end()) {
            apply(overlay->stores);
            // An overlay with result 0 makes its stores and lets the walk go on.
            if (overlay->result != 0)
                return battles;
        }
        step = Next(rows, step, events, party, judge);
    }
    return battles;
}

// Conditions are copied along but not tested, so the list can hold stores that exclude each other
// in a single walk.
std::vector<Store> StoresMade(const EventRows& rows)
{
    std::vector<Store> made;
    const auto note = [&](std::span<const Store> stores) {
        for (Store store : stores) {
            if (store.id == kOwnParam)
                store.id = rows.param;
            made.push_back(store);
        }
    };
    for (const StepStore& stores : rows.stepStores)
        note(stores.stores);
    // Without a script only the stores in the middle of steps can be told.
    if (!rows.script)
        return made;
    const EventScript& script = *rows.script;
    for (const Ending& ending : script.endings) {
        note(ending.firstFrameStores);
        note(ending.stores);
    }
    for (const AfterBattleRow& after : script.afterBattles)
        note(after.endStores);
    for (const OverlayRow& overlay : script.overlays)
        note(overlay.stores);
    if (script.stage != EventStage::Town)
        return made;
    // From here on this mirrors CloseTownTalk, including its direct flag writes; a change to one
    // belongs in the other.
    if (script.joinMember > 0)
        made.push_back({ StoreKind::Join, script.joinMember });
    if (script.gift > 0)
        made.push_back({ StoreKind::ItemAdd, script.gift, 1 });
    const auto handOver = std::ranges::find(kCodeHandOvers, rows.number, &CodeHandOver::talk);
    if (handOver != std::end(kCodeHandOvers))
        note(handOver->stores);
    made.push_back({ StoreKind::Flag, rows.number, CEventList::kFlagDone });
    for (const int flag : script.armed)
        made.push_back({ StoreKind::Flag, flag, CEventList::kFlagArmed });
    return made;
}

// Toggled flags count as written, and a flag that several stores write appears once for each.
std::vector<int> FlagsWritten(const EventRows& rows)
{
    std::vector<int> flags;
    for (const Store& store : StoresMade(rows)) {
        if (store.kind == StoreKind::Flag || store.kind == StoreKind::ToggleFlag)
            flags.push_back(store.id);
    }
    return flags;
}

EventRows RowsOf(int number, int x, int y, int param, CEventList* walked)
{
    // Filled only when the caller gives no flags. Declared before the event so that it outlives
    // it, and gone on return, which is why the event is kept only with `walked`.
    std::optional<CEventList> own;
    const std::shared_ptr<CEvent> event = CreateEvent(walked ? walked : &own.emplace(), number, x, y, param);
    EventRows rows = RowsOfEvent(event.get(), number, param);
    // Shares ownership with `event` while pointing at its scripted part, so the event lives as
    // long as the rows or a copy of them.
    if (const auto* scripted = dynamic_cast<const CScriptedEvent*>(event.get()); scripted && walked)
        rows.event = std::shared_ptr<const CScriptedEvent>(event, scripted);
    return rows;
}

// A null event fails both casts and gives rows with `built` false, no script and no stores.
EventRows RowsOfEvent(const CEvent* event, int number, int param)
{
    EventRows rows{ number, param, event != nullptr };
    if (const auto* scripted = dynamic_cast<const CScriptedEvent*>(event))
        rows.script = &scripted->Rows();
    if (const auto* story = dynamic_cast<const CStoryEvent*>(event))
        rows.stepStores = story->Extras().stores;
    return rows;
}

// Makes the event on the first call for a key and returns the kept rows afterwards. Map entries do
// not move when others are added, so the reference holds as long as this object does.
const EventRows& WalkedRows::Of(int number, int x, int y, int param)
{
    const auto [found, added] = made.try_emplace({ number, x, y, param });
    if (added)
        found->second = RowsOf(number, x, y, param, &walked);
    return found->second;
}
