#include "floors/script_walk.h"

#include "dungeon/event_factory.h"
#include "dungeon/event_list.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

/// Longer than any script: a walk past it is a loop of jumps.
constexpr int kMaxSteps = 1000;

void Apply(std::span<const Store> stores, int param, CEventList& events, CParty& party)
{
    for (Store store : stores) {
        if (store.id == kOwnParam)
            store.id = param;
        ApplyStores({ &store, 1 }, events, party);
    }
}

int ListedNext(const EventScript& script, int step)
{
    int next = script.stage == EventStage::Town ? script.endStep : std::numeric_limits<int>::max();
    ForEachListedStep(script, [&](int listed) {
        if (listed > step)
            next = std::min(next, listed);
    });
    return next;
}

int Next(const EventScript& script, int step, const CEventList& events, const CParty& party)
{
    for (const Jump& jump : script.jumps) {
        if (jump.from == step && Holds(jump.when, events, party))
            return jump.to;
    }
    return ListedNext(script, step);
}

} // namespace

int WalkScript(const EventScript& script, int param, CEventList& events, CParty& party)
{
    int battles = 0;
    int step = 0;
    for (int walked = 0; walked < kMaxSteps; ++walked) {
        if (step == kEndsEvent || step == std::numeric_limits<int>::max())
            return battles;
        if (script.stage == EventStage::Town && step == script.endStep && step != 0)
            return battles;
        const auto ending = std::ranges::find(script.endings, step, &Ending::step);
        if (ending != script.endings.end()) {
            Apply(ending->firstFrameStores, param, events, party);
            Apply(ending->stores, param, events, party);
            return battles;
        }
        const auto battle = std::ranges::find_if(
            script.battles, [&](const BattleRow& row) { return row.step == step && Holds(row.when, events, party); });
        battles += battle != script.battles.end() ? 1 : 0;
        const auto after = std::ranges::find(script.afterBattles, step, &AfterBattleRow::step);
        if (after != script.afterBattles.end() && after->ends) {
            Apply(after->endStores, param, events, party);
            return battles;
        }
        const auto overlay = std::ranges::find(script.overlays, step, &OverlayRow::step);
        if (overlay != script.overlays.end()) {
            Apply(overlay->stores, param, events, party);
            if (overlay->result != 0)
                return battles;
        }
        step = Next(script, step, events, party);
    }
    return battles;
}

const EventScript* ScriptOf(int number, int x, int y, int param)
{
    CEventList events;
    const std::unique_ptr<CEvent> event = CreateEvent(&events, number, x, y, param);
    const auto* scripted = dynamic_cast<const CScriptedEvent*>(event.get());
    return scripted ? &scripted->Rows() : nullptr;
}
