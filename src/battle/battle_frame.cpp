// The battle's per-frame entry, the opening, the time flow, the playback of one action and the escape.
#include "battle/battle.h"
#include "battle/battle_math.h"
#include "battle/unit_vitals.h"
#include "dungeon/dungeon.h"
#include "party/character.h"
#include "party/party.h"
#include "persistence/field_bounds.h"
#include "platform/dx.h"
#include "spells/roster/roster_rule_rows.h"
#include "system/system.h"
#include "tables/subclass_skill_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kOpeningFrames = 60;
constexpr int kTintStep = 3;

void TintKey(int key, int& component, int step)
{
    if (dx_check_key(key))
        component = std::clamp(component + step, 0, 255);
}

/// Adds to each stat change of the mask, past the usual cap of 100.
void AddToStats(CUnit& u, passive_rule::StatMask stats, int amount)
{
    for (int e = 10; e <= 16; ++e)
        if (stats & passive_rule::EntryBit(e))
            u.EffectTable[e].value += amount;
}

/// Raises what a foe knocked out by the spell gives by the reward's percent of it, truncated.
void RaiseSpoil(CUnit& foe, const hit_rules::KillReward& reward)
{
    const auto raised = [&](int value) { return int(value + int64_t(value) * reward.percent / 100); };
    switch (reward.spoil) {
    case hit_rules::Spoil::Money: foe.MoneyReward = raised(foe.MoneyReward); break;
    case hit_rules::Spoil::Exp: foe.ExpReward = raised(foe.ExpReward); break;
    case hit_rules::Spoil::Drops:
        for (DropEntry& drop : foe.DropTable)
            if (drop.item >= 0)
                drop.rate = raised(drop.rate);
        break;
    }
}

} // namespace

void CBattle::Frame()
{
    UpdateState();
    // An update that changed the state is followed by the draw of the new one in the same frame.
    DrawState();
    ReadTintKeys();
}

void CBattle::UndrawnFrame()
{
    UpdateState();
    // The action's own frame moves the playback on as it draws: it runs, told that nobody sees it, and the scene
    // around it does not.
    if (state == kStateAction) {
        if (currentSpell)
            currentSpell->frameSeen = false;
        PlayActionFrame(false);
        if (currentSpell)
            currentSpell->frameSeen = true;
    }
    ReadTintKeys();
}

void CBattle::UpdateState()
{
    switch (state) {
    case kStateOpening: UpdateStart(); break;
    case kStateTime: UpdateTime(); break;
    case kStateCommand: UpdateCommand(); break;
    case kStateAction: UpdateExecute(); break;
    case kStateAfterAction: UpdateAfterAction(); break;
    case kStateVictory: UpdateVictory(); break;
    case kStateDefeat: UpdateDefeat(); break;
    case kStateEscaped: UpdateFled(); break;
    default: break;
    }
}

void CBattle::DrawState()
{
    switch (state) {
    case kStateOpening: DrawStart(); break;
    case kStateTime: DrawTime(); break;
    case kStateCommand: DrawCommand(); break;
    case kStateAction: DrawExecute(); break;
    case kStateAfterAction: DrawAfterAction(); break;
    case kStateVictory: DrawVictory(); break;
    case kStateDefeat: DrawDefeat(); break;
    default: break;
    }
}

void CBattle::ReadTintKeys()
{
    if (!dungeon)
        return;
    FloorColour& tint = dungeon->FloorTint;
    TintKey(DX_KEY_1, tint.r, kTintStep);
    TintKey(DX_KEY_2, tint.g, kTintStep);
    TintKey(DX_KEY_3, tint.b, kTintStep);
    TintKey(DX_KEY_Q, tint.r, -kTintStep);
    TintKey(DX_KEY_W, tint.g, -kTintStep);
    TintKey(DX_KEY_E, tint.b, -kTintStep);
}

void CBattle::UpdateStart()
{
    using namespace passive_rule;
    if (system->SceneFrame == 1) {
        for (int slot = 0; slot < kFrontSlots; ++slot) {
            if (units[slot])
                AddWithin(party->Characters[units[slot]->Id]->BattlePoints, 1, field_bounds::kCounter);
        }
        // Stat changes of the opening are added without the usual cap of 100.
        for (int i = 0; i < kPartySlots; ++i) {
            const LearnedSkills skills = SlotSkills(i);
            for (const StartChance& start : { kQuickStart, kDoubleGaugeStart })
                if (const int l = skills.Level(start.skill);
                    l >= 1 && dx_get_rand(99) < (start.perLevel ? start.chance * l : start.chance))
                    gauges[i] = start.gauge;
            for (const OpeningRaise& raise : kOpeningRaises) {
                const int l = skills.Level(raise.skill);
                if (l < 1)
                    continue;
                AddToStats(*units[i], raise.stats, raise.perLevel ? raise.percent * l : raise.percent);
                for (int other = 0; other < kFrontSlots; ++other) {
                    if (raise.othersPercent != 0 && i < kFrontSlots && other != i && units[other])
                        AddToStats(*units[other], raise.stats, raise.othersPercent);
                }
            }
        }
        if (FrontSkillLevel(kCommandStart.skill) >= 1) {
            for (int slot = 0; slot < kFrontSlots; ++slot) {
                if (!units[slot] || gauges[slot] >= kGaugeReady)
                    continue;
                if (dx_get_rand(99) < kCommandStart.chance)
                    gauges[slot] = kCommandStart.gauge;
            }
        }
    }
    if (system->SceneFrame >= kOpeningFrames) {
        // Only the front row acts: a party with nobody there cannot fight and loses as a fallen front row does.
        const bool frontEmpty = std::all_of(units, units + kFrontSlots, [](const auto& u) { return !u; });
        state = frontEmpty ? kStateDefeat : kStateTime;
        system->SceneFrame = 0;
    }
}

void CBattle::UpdateTime()
{
    if (ServeQueue())
        return;
    RegenerateReserve();
    if (TakeReadyUnit())
        return;
    TimeTick();
}

bool CBattle::ServeQueue()
{
    // The time state looks here on every frame, nearly always at an empty queue: compared whole first, in one call
    // instead of a comparison per entry that the fuzz build traces; indexed, an entry costs one sanitizer check less.
    static const BattleAction kEmptyQueue[kQueueLength] = {};
    for (;;) {
        if (std::memcmp(queue, kEmptyQueue, sizeof queue) == 0)
            return false;
        int index = 0;
        while (index < kQueueLength && queue[index].number == -1)
            ++index;
        if (index == kQueueLength)
            return false;
        const BattleAction action = queue[index];
        const bool actorStands = action.actor >= 0 && action.actor < kSlotCount && units[action.actor];
        const bool targetValid = action.target >= 0 && action.target < kSlotCount;
        // An actor knocked out after queueing loses its action before its constructor runs (some draw random
        // numbers).
        if (!actorStands) {
            RemoveAction(index);
            continue;
        }
        if (targetValid) {
            CreateSpell(action.number, action.level, this);
            actorSlot = action.actor;
            targetSlot = action.target;
        }
        RemoveAction(index);
        if (!targetValid || !currentSpell) {
            // An action that cannot be made still ends its actor's turn as one with the base's defaults would:
            // a ready actor left full would be taken again every frame, and time would never move.
            gauges[action.actor] = kDefaultGaugeAfter;
            std::fill_n(targetFlags, kSlotCount, 0);
            continue;
        }
        animateResult = hitStage = hitFrames = 0;
        RollHits();
        ComputeDamage();
        InflictEffects();
        state = kStateAction;
        system->SceneFrame = 0;
        currentSpell->LoadLook();
        return true;
    }
}

void CBattle::RegenerateReserve()
{
    for (int slot = kFrontSlots; slot < kPartySlots; ++slot) {
        if (!units[slot] || gauges[slot] < kGaugeReady)
            continue;
        CUnit& u = *units[slot];
        HealBelowMax(u, u.Stats[kStatMaxHp] * u.HpRegen / 100);
        RaiseMp(u, u.MpRegen);
        gauges[slot] = kGaugeStart;
    }
}

bool CBattle::TakeReadyUnit()
{
    int best = 0;
    int ready = -1;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (units[slot] && gauges[slot] > best) {
            best = gauges[slot];
            ready = slot;
        }
    }
    if (ready < 0 || best < kGaugeReady || (ready >= kFrontSlots && ready < kFirstEnemySlot))
        return false;
    actorSlot = ready;
    BeginTurn(ready);
    RefreshAllPassives();
    if (ready < kFrontSlots) {
        state = kStateCommand;
        system->SceneFrame = 0;
    } else {
        // The enemy's action is served by the next update; one that queues nothing is taken again then.
        units[ready]->Think();
    }
    return true;
}

void CBattle::TimeTick()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!units[slot] || units[slot]->EffectTable[kEffectPoison].value < 1)
            continue;
        CUnit& u = *units[slot];
        int64_t rate = slot < kPartySlots ? 40 : (u.BossFlag >= 1 ? 6 : 100);
        rate = GaugeStep(GetStat(slot, kStatSpeed, 0, 1)) * rate / 100;
        if (slot < kPartySlots)
            rate = (u.EffectTable[kEffectPoison].value / 100 + 100) * rate / 100;
        const int64_t loss = u.Stats[kStatMaxHp] * rate / 10000;
        u.Hp -= std::max<int64_t>(loss, 1);
        if (u.Hp <= 0)
            u.Hp = 1;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!units[slot])
            continue;
        CUnit& u = *units[slot];
        for (int ailment = kEffectPoison; ailment <= kEffectInstantDeath; ++ailment) {
            EffectEntry& entry = u.EffectTable[ailment];
            if (entry.value < 1)
                continue;
            int64_t d = GaugeStep(GetStat(slot, kStatSpeed, 0, 1));
            const int64_t e = u.Stats[kStatAilmentResist + ailment] * 3 / 2;
            d += d * e / 100;
            using passive_rule::kAilmentRecovery;
            if (const int l = SkillLevel(slot, kAilmentRecovery.skill); l >= 1)
                d += (l * kAilmentRecovery.perLevel + kAilmentRecovery.base) * d / 100;
            const int64_t left = entry.value - d;
            if (left < 0)
                entry = EffectEntry{};
            else
                entry.value = int(left);
        }
    }
    AdvanceGauges();
}

void CBattle::UpdateExecute()
{
    if (hitStage >= 1)
        hitFrames += 1;
    if (animateResult >= 1 && hitStage == 0)
        HitStep();
    if (animateResult == 2 && hitStage == 2) {
        ReactToKnockout();
        system->SceneFrame = 0;
        state = kStateAfterAction;
    }
}

void CBattle::HitStep()
{
    using namespace passive_rule;
    hitStage = 1;
    std::fill_n(knockedOut, kSlotCount, 0);
    if (!currentSpell)
        return;
    CSpell& spell = *currentSpell;
    spell.OnHit();
    ApplyDamage();
    MarkKnockouts();

    CUnit* actor = actorSlot >= 0 && actorSlot < kSlotCount ? units[actorSlot].get() : nullptr;
    if (actor) {
        EffectEntry& boost = actor->EffectTable[kEffectBoost];
        if (boost.value != 0) {
            if (boost.extra >= 1)
                boost.extra -= 1;
            else
                boost.value = 0;
        }
    }
    if (targetSlot >= 0 && targetSlot < kSlotCount && knockedOut[targetSlot] >= 1 && units[targetSlot]) {
        for (const hit_rules::KillReward& reward : roster_rules::kKillRewards)
            if (reward.spell == spell.number)
                RaiseSpoil(*units[targetSlot], reward);
    }
    if (!actor) {
        // A rule that deleted its caster (a boss-rush stage) still hands the slot the gauge after acting.
        if (spell.gaugeAfter != -1)
            gauges[actorSlot] = spell.gaugeAfter;
        return;
    }
    if (spell.attackCoef >= 1 || spell.magicCoef >= 1) {
        for (const TurnRaise& raise : kMomentum)
            if (const int l = SkillLevel(actorSlot, raise.skill); l >= 1)
                RaiseStats(*actor, raise.stats, PercentAt(raise, l));
    }
    if (const int l = SkillLevel(actorSlot, kConcentrateGauge.skill); l >= 1 && spell.number == 10060)
        spell.gaugeAfter += kConcentrateGauge.perLevel * l;
    if (spell.gaugeAfter != -1)
        gauges[actorSlot] = spell.gaugeAfter;
    if (SkillLevel(actorSlot, kFollowThrough.skill) >= 1 && gauges[actorSlot] < kGaugeReady)
        gauges[actorSlot] += (kGaugeReady - gauges[actorSlot]) * kFollowThrough.numerator / kFollowThrough.denominator;
    if (actorSlot < kFrontSlots)
        ChargeActionCost(*actor);
}

void CBattle::ChargeActionCost(CUnit& actor)
{
    using namespace passive_rule;
    const CSpell& spell = *currentSpell;
    const auto clampMp = [&actor] { actor.Mp = std::clamp<int64_t>(actor.Mp, 0, actor.Stats[kStatMaxMp]); };
    bool waived = false;
    // The waiver's draw comes before the cost test: a free action draws too.
    const auto freeCast = std::ranges::find_if(
        kFreeCasts, [&](const ScaledPercent& row) { return SkillLevel(actorSlot, row.skill) >= 1; });
    if (freeCast != std::end(kFreeCasts) && SkillLevel(actorSlot, kEchoAction.skill) == 0)
        waived = dx_get_rand(99) < freeCast->percent && spell.mpCost >= 1;
    if (!waived) {
        actor.Mp -= spell.mpCost;
        clampMp();
    }
    // Roster 25 pays extra for every spell below 999 but 620, borrowed ones and waived ones included.
    if (actor.Id == kBorrowedSurcharge.roster && spell.number < 999 && spell.number != 620) {
        actor.Mp
            -= kBorrowedSurcharge.mp - kBorrowedSurcharge.perLevel * SkillLevel(actorSlot, kBorrowedSurcharge.skill);
        clampMp();
    }
}

void CBattle::UpdateFled()
{
    WriteBackPartyFled();
    Reset();
    AddWithin(party->Escapes, 1, field_bounds::kCounter);
    dungeon->DiveEscapes += 1;
    system->SceneCode = CSystem::kSceneDungeon;
    system->SceneFrame = 0;
    ResumeDungeon();
}

void CBattle::ResumeDungeon()
{
    dungeon->DungeonState = CDungeon::kStateAfterBattle;
    dungeon->EncounterGauge = 0;
    dungeon->WalkPose = 0;
    dungeon->SparkleTimer = 100;
}
