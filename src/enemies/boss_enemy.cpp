#include "enemies/boss_enemy.h"

#include "battle/battle.h"
#include "enemies/boss_enemy_rows.h"
#include "platform/dx.h"

#include <algorithm>
#include <ranges>

namespace {

const EnemyTraits& TraitsOf(int number, int variant)
{
    auto own = std::ranges::equal_range(kBossTraits, number, {}, &EnemyTraits::number);
    // The last row whose first variant the variant reaches; a class with one row takes it for every variant.
    const EnemyTraits* chosen = &own.front();
    for (const EnemyTraits& traits : own)
        if (variant >= traits.fromVariant)
            chosen = &traits;
    return *chosen;
}

int64_t HpLine(const CUnit& unit, int percent)
{
    return unit.Stats[kStatMaxHp] * percent / 100;
}

bool AnyEffect(const CUnit& unit, int entries, bool lowered)
{
    for (int entry = 0; entry < 31; ++entry)
        if (entries & (1 << entry)) {
            const int value = unit.EffectTable[entry].value;
            if (lowered ? value < 0 : value >= 1)
                return true;
        }
    return false;
}

} // namespace

CBossEnemy::CBossEnemy(int number, CBattle* battle, int slot, int variant)
    : CRowEnemy(TraitsOf(number, variant), FindStatSet(kBossStatSets, number, variant), 1, battle, slot, variant)
{
}

void CBossEnemy::Think()
{
    const int r = dx_get_rand(99);
    const int turn = AiWork[kTurnCounter]++;
    RunRules(r, turn);
}

void CBossEnemy::RunRules(int r, int turn)
{
    auto rules = std::ranges::equal_range(kBossRules, Id, {}, &TurnRule::number);
    for (const TurnRule& rule : rules) {
        if (!std::ranges::all_of(rule.tests, [&](const RuleTest& test) { return Holds(test, turn); }))
            continue;
        auto choices = std::ranges::equal_range(kBossChoices, std::pair{ Id, rule.rule }, {}, [](const RuleChoice& c) {
            return std::pair{ c.number, c.rule };
        });
        for (const RuleChoice& choice : choices) {
            if (r >= choice.below)
                continue;
            // The target is drawn now, after r and any further draw of the rule's tests.
            int target = Slot;
            if (choice.target == kHookSlot)
                target = HookSlot(rule.rule);
            else if (choice.target != kItself)
                target = PickTarget(choice.target);
            if (target >= 0)
                Battle->PushAction(choice.action, Slot, target, choice.level);
            for (const RuleChange& change : choice.changes)
                Apply(change);
            return;
        }
        return;
    }
}

bool CBossEnemy::Holds(const RuleTest& test, int turn)
{
    switch (test.check) {
    case Check::None: return true;
    case Check::TurnIs: return turn == test.a;
    case Check::TurnMod: return turn % test.a == test.b;
    case Check::TurnAtLeast: return turn >= test.a;
    case Check::HpBelow: return Hp < HpLine(*this, test.a);
    case Check::HpAtMost: return Hp <= HpLine(*this, test.a);
    case Check::HpAtLeast: return Hp >= HpLine(*this, test.a);
    case Check::HpAbove: return Hp > HpLine(*this, test.a);
    case Check::WorkIs: return AiWork[test.a] == test.b;
    case Check::WorkAtLeast: return AiWork[test.a] >= test.b;
    case Check::WorkAtMost: return AiWork[test.a] <= test.b;
    // The effects are read through the battle's acting unit, which is this enemy while it thinks.
    case Check::AnyEffectSet: return AnyEffect(*Battle->units[Battle->actorSlot], test.a, false);
    case Check::AnyEffectLowered: return AnyEffect(*Battle->units[Battle->actorSlot], test.a, true);
    case Check::Draw: return dx_get_rand(test.a) < test.b;
    case Check::Hook: return HookHolds(test.a, turn);
    }
    return false;
}

void CBossEnemy::Apply(const RuleChange& change)
{
    switch (change.change) {
    case Change::None: break;
    case Change::SetWork: AiWork[change.a] = int(change.b); break;
    case Change::AddWork: AiWork[change.a] += int(change.b); break;
    case Change::SetStat: Stats[change.a] = change.b; break;
    case Change::LowerStat: Stats[change.a] = std::max(Stats[change.a] - change.b, change.c); break;
    case Change::Drop: Battle->AddDrop(change.a); break;
    case Change::Hook: HookChange(change.a); break;
    }
}

bool CBossEnemy::HookHolds(int, int)
{
    return false;
}

int CBossEnemy::HookSlot(int)
{
    return Slot;
}

void CBossEnemy::HookChange(int) {}
