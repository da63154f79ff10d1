/*
 * Runs an enemy's battle turn from rows keyed by its number. Construction picks traits and a stat
 * set by number and variant, then presets work entries. Each Think draws a number, counts the
 * turn, runs the upkeep rows and walks the rules in row order; the first rule whose tests hold
 * lets the draw pick a choice, whose action is queued before its changes apply. Tests run before
 * targets are resolved because a search test leaves its slot in foundSlot.
 */
#include "enemies/boss_enemy.h"

#include "battle/battle.h"
#include "enemies/boss_enemy_rows.h"
#include "platform/dx.h"
#include "tables/sorted_rows.h"

#include <algorithm>
#include <ranges>

namespace {

const EnemyTraits& TraitsOf(int number, int variant)
{
    // The class needs at least one row, since front() of an empty range is undefined, and its rows
    // must ascend by fromVariant. With rows from 0 and 3, variant 2 keeps the first and variant 5
    // takes the second.
    const auto own = RowsWithKey(kBossTraits, number, &EnemyTraits::number);
    // The last row whose first variant the variant reaches; a class with one row takes it for every variant.
    const EnemyTraits* chosen = &own.front();
    for (const EnemyTraits& traits : own)
        if (variant >= traits.fromVariant)
            chosen = &traits;
    return *chosen;
}

int64_t HpLine(const CUnit& unit, int percent)
{
    // Dividing first would turn any percent below 100 into 0. Max HP 250 at 33 percent gives 8250
    // / 100 = 82.
    return unit.Stats[kStatMaxHp] * percent / 100;
}

int EffectSum(const CUnit& unit, int entries)
{
    int sum = 0;
    // Bits 0 to 30 are the ones a non-negative int mask can hold, so entry 31 and up cannot be
    // named.
    for (int entry = 0; entry < 31; ++entry)
        if (entries & (1 << entry))
            sum += unit.EffectTable[entry].value;
    return sum;
}

bool AnyEffect(const CUnit& unit, int entries, bool lowered)
{
    for (int entry = 0; entry < 31; ++entry)
        if (entries & (1 << entry)) {
            const int value = unit.EffectTable[entry].value;
            // A value of 0 counts as neither raised nor lowered.
            if (lowered ? value < 0 : value >= 1)
                return true;
        }
    return false;
}

} // namespace

CBossEnemy::CBossEnemy(int number, CBattle* battle, int slot, int variant)
    : CRowEnemy(TraitsOf(number, variant), FindStatSet(kBossStatSets, number, variant), 1, battle, slot, variant)
{
    // When an entry is listed twice, the later row wins.
    for (const WorkPreset& preset : RowsWithKey(kBossPresets, number, &WorkPreset::number))
        AiWork[preset.entry] = preset.value;
}

void CBossEnemy::Think()
{
    const int r = dx_get_rand(99);
    // The rules get the value before the increment, while the work entry already holds turn + 1. A
    // WorkIs test on kTurnCounter therefore sees one more than TurnIs does.
    const int turn = AiWork[kTurnCounter]++;
    RunUpkeep(turn);
    RunRules(r, turn);
}

void CBossEnemy::RunUpkeep(int turn)
{
    // Steps run in row order before the rules, so a WorkIs test can read a count stored by
    // CountSlots in the same call.
    for (const BossUpkeep& step : RowsWithKey(kBossUpkeeps, Id, &BossUpkeep::number)) {
        switch (step.upkeep) {
        case Upkeep::AddStat: Stats[step.a] += step.b; break;
        case Upkeep::SetStatOnFirstTurn:
            if (turn == 0)
                Stats[step.a] = step.b;
            break;
        case Upkeep::CountSlots: AiWork[step.b] = CountTaken(step.a); break;
        case Upkeep::Hook: HookUpkeep(turn); break;
        }
    }
}

// Occupancy alone counts, not HP, and the enemy includes itself when its own slot is in the set.
int CBossEnemy::CountTaken(int slots) const
{
    int taken = 0;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if ((slots & (1 << slot)) && Battle->units[slot])
            ++taken;
    return taken;
}

void CBossEnemy::RunRules(int r, int turn)
{
    const auto rules = RowsWithKey(kBossRules, Id, &TurnRule::number);
    for (const TurnRule& rule : rules) {
        // Each rule starts again from r, so a DrawDecides in a rule that then failed does not
        // affect the next one.
        int decider = r;
        if (!std::ranges::all_of(rule.tests, [&](const RuleTest& test) { return Holds(test, turn, decider); }))
            continue;
        const auto choices = RowsWithKey(kBossChoices, std::pair{ Id, rule.rule }, [](const RuleChoice& c) {
            return std::pair{ c.number, c.rule };
        });
        for (const RuleChoice& choice : choices) {
            // Choices must ascend by below. With bounds 40 and 100, a decider of 39 takes the
            // first and 40 takes the second.
            if (decider >= choice.below)
                continue;
            // The target is drawn now, after r and any further draw of the rule's tests.
            int target = Slot;
            // The special markers must be sorted out before PickTarget, which is meant for target
            // modes only. foundSlot keeps its value between turns, so kFoundSlot belongs in a rule
            // whose test sets it.
            if (choice.target == kHookSlot)
                target = HookSlot(rule.rule);
            else if (choice.target == kFoundSlot)
                target = foundSlot;
            else if (choice.target >= kFixedSlot)
                target = choice.target - kFixedSlot;
            else if (choice.target != kItself)
                target = PickTarget(choice.target);
            const int level = choice.level == kHookLevel ? HookLevel(rule.rule, turn) : choice.level;
            // A negative target, such as foundSlot still at -1, queues nothing, yet the changes
            // below still apply.
            if (choice.action != kNoAction && target >= 0)
                Battle->PushAction(choice.action, Slot, target, level);
            for (const RuleChange& change : choice.changes)
                Apply(change, turn);
            return;
        }
        // A rule that holds ends the walk even when the decider reaches every bound; later rules
        // are not tried.
        return;
    }
}

bool CBossEnemy::Holds(const RuleTest& test, int turn, int& r)
{
    switch (test.check) {
    case Check::None: return true;
    case Check::TurnIs: return turn == test.a;
    // The divisor must not be 0. TurnMod(3, 1) holds on turns 1, 4 and 7.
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
    // Writes through the reference to the caller's decider, so the rule's below bounds must fit
    // the range of this draw, not that of r.
    case Check::DrawDecides: r = dx_get_rand(test.a); return true;
    case Check::SlotsAtMost: return CountTaken(test.a) <= test.b;
    case Check::SlotsAtLeast: return CountTaken(test.a) >= test.b;
    // Lowered entries offset raised ones here: 5 and -3 add up to 2.
    case Check::EffectSumBelow: return EffectSum(*Battle->units[Battle->actorSlot], test.a) < test.b;
    // Empty slots are skipped and this enemy's own effects are included; one low entry on one unit
    // is enough.
    case Check::SideEffectBelow:
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
            if (const CUnit* unit = Battle->units[slot].get())
                for (int entry = 0; entry < 31; ++entry)
                    if ((test.a & (1 << entry)) && unit->EffectTable[entry].value < test.b)
                        return true;
        return false;
    case Check::RaisedFrontMember:
        // Lowered entries do not pull a member below the line: only the raised ones count.
        for (int slot = 0; slot < kFrontSlots; ++slot)
            if (const CUnit* member = Battle->units[slot].get()) {
                int raised = 0;
                // The accuracy entry is the exclusive end. Values 20, -10 and 5 add up to 25.
                for (int entry = kEffectAttackChange; entry < kEffectAccuracyChange; ++entry)
                    raised += std::max(member->EffectTable[entry].value, 0);
                if (raised >= test.a) {
                    foundSlot = slot;
                    return true;
                }
            }
        return false;
    case Check::Hook: return HookHolds(test.a, turn);
    }
    return false;
}

void CBossEnemy::Apply(const RuleChange& change, int turn)
{
    switch (change.change) {
    case Change::None: break;
    case Change::SetWork: AiWork[change.a] = int(change.b); break;
    case Change::AddWork: AiWork[change.a] += int(change.b); break;
    case Change::SetStat: Stats[change.a] = change.b; break;
    case Change::AddStat: Stats[change.a] += change.b; break;
    // std::fill excludes its end, hence the + 1: SetStats(3, 5, v) writes stats 3, 4 and 5.
    case Change::SetStats: std::fill(Stats + change.a, Stats + change.b + 1, change.c); break;
    // With step 5 and floor 10, 12 becomes 10, and a stat already at 8 is lifted to 10.
    case Change::LowerStat: Stats[change.a] = std::max(Stats[change.a] - change.b, change.c); break;
    // With step 5 and cap 30, 50 drops to 30 at once and 20 becomes 15.
    case Change::LowerStatCapped: Stats[change.a] = std::min(Stats[change.a] - change.b, change.c); break;
    // Undoes Think's increment: on turn 4 the counter goes from 5 back to 4, so the next call sees
    // turn 4 again.
    case Change::RollBackTurn: AiWork[kTurnCounter] = turn; break;
    case Change::Drop: Battle->AddDrop(change.a); break;
    case Change::Hook: HookChange(change.a); break;
    }
}

// By default a rule with a Check::Hook test fails, and the walk moves on to the next rule.
bool CBossEnemy::HookHolds(int, int)
{
    return false;
}

int CBossEnemy::HookSlot(int)
{
    return Slot;
}

int CBossEnemy::HookLevel(int, int)
{
    return 1;
}

void CBossEnemy::HookChange(int) {}

void CBossEnemy::HookUpkeep(int) {}
