#include "support/recording_stand_in.h"

#include "battle/unit.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kPlainAttack = 10000;
constexpr int kTurnCounter = 99;

} // namespace

void RecordingStandIn::Watch()
{
    const CUnit* now = battle.units[slot].get();
    if (now != unit) {
        unit = now;
        turns = 0;
    }
    if (!unit || unit->AiWork[kTurnCounter] == turns)
        return;
    turns = unit->AiWork[kTurnCounter];
    // One call queues at most one action, at the end of the queue; what the battle itself queued for the enemy
    // (a revival) stands before it or has been served already.
    auto last = std::find_if(std::rbegin(battle.queue), std::rend(battle.queue),
        [this](const BattleAction& a) { return a.number != -1 && a.actor == slot; });
    if (last == std::rend(battle.queue))
        return;
    const bool replace = !Buildable(*last);
    log.push_back({ turns, *last, replace });
    if (replace)
        last->number = kPlainAttack;
}

std::vector<int> RecordingStandIn::Replaced() const
{
    std::vector<int> numbers;
    for (const Entry& e : log)
        if (e.replaced && std::ranges::find(numbers, e.action.number) == numbers.end())
            numbers.push_back(e.action.number);
    return numbers;
}

bool RecordingStandIn::Buildable(const BattleAction& action)
{
    if (auto known = buildable.find(action.number); known != buildable.end())
        return known->second;
    // A battle of its own with plain copies of the units, so that building the action changes nothing in the fight.
    CBattle probe;
    probe.system = battle.system;
    probe.party = battle.party;
    for (int s = 0; s < kSlotCount; ++s) {
        if (!battle.units[s])
            continue;
        auto copy = std::make_unique<CUnit>();
        const CUnit& from = *battle.units[s];
        copy->Battle = &probe;
        copy->Side = from.Side;
        copy->Id = from.Id;
        copy->Slot = s;
        copy->Level = from.Level;
        copy->Hp = from.Hp;
        copy->Mp = from.Mp;
        copy->Tp = from.Tp;
        std::copy(std::begin(from.Stats), std::end(from.Stats), copy->Stats);
        probe.units[s] = std::move(copy);
    }
    probe.actorSlot = action.actor;
    probe.targetSlot = action.target;
    probe.CreateSpell(action.number, action.level, &probe);
    const bool built = probe.currentSpell != nullptr;
    buildable[action.number] = built;
    return built;
}
