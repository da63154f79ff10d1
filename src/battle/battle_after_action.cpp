// The one update after every action: fallen units leave (or come back), rewards are pooled, damaged members react,
// the actor's after-action skills apply, shock is spent, and the battle is won, lost or goes on.
#include "battle/battle.h"
#include "battle/unit_vitals.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/system.h"
#include "tables/passive_rule_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>

namespace {

// This enemy gets up again the first time it falls; KnockOutUnits compares the unit's Id with it.
constexpr int kRevivingEnemy = 9042;
// Index into AiWork. It is 0 until the first revival and 1 afterwards, so a second fall takes the
// ordinary path.
constexpr int kReviveMark = 20;
constexpr int kMaxDefeatCount = 999;

/// A boss-rush series: its stage numbers, the final stage's fixed rewards per enemy and the stage action.
struct RushSeries {
    // Both ends are inclusive and are compared with battleType.
    int first;
    int last;
    // Lies inside first..last and need not equal last: 111 within 100 to 199.
    int finalStage;
    // Paid once for each enemy felled in the final stage, instead of the unit's own reward; three
    // enemies at 160000 pool 480000.
    int64_t exp;
    int64_t money;
    int stageAction;
    bool releasesPicture;
};
constexpr RushSeries kRushSeries[] = {
    { 100, 199, 111, 160000, 40000, 20172, true },
    { 200, 299, 211, 500000, 128000, 20173, false },
};

// Null means an ordinary battle. Type 250 fails the first range and returns the second series; the
// ranges don't overlap, so table order doesn't matter.
const RushSeries* RushOf(int battleType)
{
    for (const RushSeries& series : kRushSeries) {
        if (battleType >= series.first && battleType <= series.last)
            return &series;
    }
    return nullptr;
}

} // namespace

// knockedOut and pendingHp carry the action's results through these steps and are cleared only
// after the last reader, so the order of the calls matters.
void CBattle::UpdateAfterAction()
{
    // Fetched before KnockOutUnits, which may destroy this very unit; the pointer must not be used
    // after that call.
    CUnit* actor = actorSlot >= 0 && actorSlot < kSlotCount ? units[actorSlot].get() : nullptr;
    static_assert(passive_rule::kDeathHarvest.cause == passive_rule::Cause::DeathKill);
    if (actor && SkillLevel(actorSlot, passive_rule::kDeathHarvest.skill) >= 1) {
        // Enemies felled by instant death while they still had HP.
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
            // Has to run while the fallen enemies are still in their slots. Remaining HP tells
            // instant death from ordinary damage, which leaves less than 1.
            if (!units[slot] || units[slot]->Hp < 1 || knockedOut[slot] == 0)
                continue;
            // Applied once per such enemy and at level 1, whatever level the actor has: two
            // enemies mean two surges.
            ApplySurge(*actor, passive_rule::kDeathHarvest, 1);
        }
    }
    KnockOutUnits();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (pendingHp[slot] > 1)
            ReactToHit(slot);
    }
    ActorAfterActionPassives();
    RefreshAllPassives();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (units[slot] && units[slot]->EffectTable[kEffectShock].value >= 1) {
            // The size of the shock value doesn't matter: any value from 1 up halves the gauge
            // once, 30000 to 15000, and then the whole entry is reset.
            gauges[slot] /= 2;
            units[slot]->EffectTable[kEffectShock] = EffectEntry{};
        }
    }
    std::fill_n(knockedOut, kSlotCount, 0);
    std::fill_n(pendingHp, kSlotCount, 0);
    system->SceneFrame = 0;

    // Takes a half-open slot range. Defeat tests the front slots alone, so members waiting in the
    // back rows don't prevent it.
    const auto empty = [this](int first, int end) {
        return std::all_of(units + first, units + end, [](const auto& u) { return !u; });
    };
    // Victory first: both sides falling at once wins the battle.
    if (empty(kFirstEnemySlot, kSlotCount))
        state = kStateVictory;
    else if (empty(0, kFrontSlots))
        state = kStateDefeat;
    else
        state = kStateTime;
}

// Handles slots flagged exactly 1. A removed unit keeps its flag for the passives that follow,
// while a unit that stays has it cleared and so doesn't count as a kill.
void CBattle::KnockOutUnits()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (knockedOut[slot] != 1 || !units[slot])
            continue;
        // This reference dies with units[slot].reset(), so everything needed from the unit is read
        // before that.
        CUnit& u = *units[slot];
        if (slot < kPartySlots) {
            units[slot].reset();
            partyKnockouts += 1;
            continue;
        }
        // Tested ahead of the rush and reward code, so the first fall pays nothing.
        if (u.Id == kRevivingEnemy && u.AiWork[kReviveMark] == 0) {
            knockedOut[slot] = 0;
            u.Hp = 1;
            u.AiWork[kReviveMark] = 1;
            gauges[slot] = 20000;
            PushAction(20056, slot, slot, 10);
            continue;
        }
        if (const RushSeries* rush = RushOf(battleType)) {
            if (battleType == rush->finalStage) {
                expPool += rush->exp;
                moneyPool += rush->money;
                units[slot].reset();
                continue;
            }
            // Recounted for every fallen enemy and includes the enemy itself. If three fall
            // together the counts are 3, 2 and 1: two are removed and the third stays. If another
            // enemy still stands, all the fallen ones go.
            const auto present = std::count_if(
                units + kFirstEnemySlot, units + kSlotCount, [](const auto& other) { return bool(other); });
            if (present >= 2) {
                units[slot].reset();
                continue;
            }
            // The stage's last enemy stays with 1 HP to bring in the next stage.
            knockedOut[slot] = 0;
            u.Hp = 1;
            if (rush->releasesPicture && u.Picture != 0) {
                dx_delete_image(u.Picture);
                // Zero stands for no picture, so the handle isn't deleted a second time.
                u.Picture = 0;
            }
            gauges[slot] = 50000;
            PushAction(rush->stageAction, slot, slot, 1);
            continue;
        }
        expPool += u.ExpReward;
        moneyPool += u.MoneyReward;
        RollDrops(slot);
        // The range check protects the array index, and the count stops at 999.
        if (u.Id >= 0 && u.Id < kEnemyNumbers)
            party->DefeatCount[u.Id] = std::min(party->DefeatCount[u.Id] + 1, kMaxDefeatCount);
        units[slot].reset();
    }
}

// Reads knockedOut as KnockOutUnits left it, so it must run before the flags are cleared.
void CBattle::ActorAfterActionPassives()
{
    // An enemy actor has no skills; an actor knocked out by its own action has no unit left.
    if (actorSlot < 0 || actorSlot >= kPartySlots || !units[actorSlot])
        return;
    CUnit& a = *units[actorSlot];
    const auto level = [this](int skill) { return SkillLevel(actorSlot, skill); };
    const bool enemyFell
        = std::any_of(knockedOut + kFirstEnemySlot, knockedOut + kSlotCount, [](int k) { return k == 1; });

    using namespace passive_rule;
    static_assert(kActAgainOnKill.cause == GaugeCause::Kill);
    if (level(kActAgainOnKill.skill) >= 1 && enemyFell)
        gauges[actorSlot] = kActAgainOnKill.gauge;
    // One cause holds per action, so surges for a kill and surges for no kill never apply
    // together.
    const Cause happened = enemyFell ? Cause::Kill : Cause::NoKill;
    for (const Surge& surge : kActionSurges)
        if (const int l = level(surge.skill); l >= 1 && surge.cause == happened)
            ApplySurge(a, surge, l);
    if (!currentSpell)
        return;
    const CSpell& spell = *currentSpell;
    if (level(kOverheat.skill) >= 1 && (spell.attackCoef >= 1 || spell.magicCoef >= 1))
        a.EffectTable[kEffectOverheat].value += 1;
    if (const int l = level(kElementGuard.skill); l >= 1) {
        // Guard entries lie in a row, one per element. The level is assigned rather than added, so
        // repeated casts don't stack it.
        for (int e = 0; e < kElementCount; ++e) {
            if (spell.elements[e] != 0)
                a.EffectTable[kEffectElementGuard + e].value = l;
        }
    }
    // The random draw is made only when the skill is present.
    if (const int l = level(kEchoAction.skill); l >= 1 && dx_get_rand(99) < PercentAt(kEchoAction, l)) {
        if (targetSlot >= 0 && targetSlot < kSlotCount && units[targetSlot]) {
            if (spell.mpCost >= 0)
                a.Mp += spell.mpCost;
            PushAction(spell.number, actorSlot, targetSlot, spell.level);
            return;
        }
        // With the old target gone, the lowest occupied enemy slot takes the repeat: if 12 is
        // empty and 14 and 15 stand, it goes to 14. With no enemy left nothing is queued.
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
            if (units[slot]) {
                a.Mp += spell.mpCost;
                PushAction(spell.number, actorSlot, slot, spell.level);
                return;
            }
        }
    }
}
