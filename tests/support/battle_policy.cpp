#include "support/battle_policy.h"

#include "battle/battle.h"
#include "platform/dx.h"
#include "spells/basic_action_rows.h"
#include "support/game_harness.h"
#include "tables/screen_labels.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace {

constexpr int kTenthDefenceSkill = 261;
constexpr int kHalfDefenceSkill = 296;

bool BackRow(int enemySlot)
{
    return enemySlot >= kFirstEnemySlot + 3;
}

bool AimsAtOpponents(int kind)
{
    return kind >= kTargetOneOpponent && kind <= kTargetAllOpponents;
}

bool AimsAtAllies(int kind)
{
    return kind >= kTargetOneAlly && kind <= kTargetOwnSide;
}

Strike StrikeOf(const CSpell& spell)
{
    Strike strike{ spell.TargetKind, spell.attackCoef, spell.magicCoef, spell.defenceCoef, spell.mindCoef,
        spell.defenceRatio, spell.mindRatio, spell.power, 0u };
    for (int e = 0; e < kElementCount; ++e) {
        if (spell.elements[e] >= 1)
            strike.elements |= 1u << e;
    }
    return strike;
}

/// The plain attack the command menu gives the actor: with the weapon, or by magic when that stat is the higher.
Strike PlainAttack(const CBattle& battle)
{
    const int actor = battle.actorSlot;
    const bool magical = battle.GetStat(actor, kStatAttack, 0, 0) < battle.GetStat(actor, kStatMagic, 0, 0);
    const BasicActionRow& row = *std::ranges::find(kBasicActionRows, magical ? 10001 : 10000, &BasicActionRow::number);
    return { row.targetKind, row.attackCoef, row.magicCoef, 0, 0, row.defenceRatio, row.mindRatio, row.power,
        1u << row.element };
}

/// What the strike takes from the unit in `slot` by the battle's damage rule, without the random factor and the
/// passive skills' chain but for the ones that cut the target's defences: the caster's stats by the coefficients
/// against the target's defence and mind by the ratios, times the power, divided by the lowest affinity among the
/// elements; at most the HP the unit has left.
int64_t DamageTo(const CBattle& battle, const Strike& strike, int actor, int slot)
{
    const CUnit& target = *battle.units[slot];
    const auto stat = [&](int unit, int which) { return battle.GetStat(unit, which, 1, 1); };
    const int64_t offence = stat(actor, kStatAttack) * strike.attackCoef / 100
        + stat(actor, kStatMagic) * strike.magicCoef / 100 + stat(actor, kStatDefence) * strike.defenceCoef / 100
        + stat(actor, kStatMind) * strike.mindCoef / 100;
    int64_t defence
        = stat(slot, kStatDefence) * strike.defenceRatio / 100 + stat(slot, kStatMind) * strike.mindRatio / 100;
    // The actor's passives that thin the target's defences out.
    if (battle.SkillLevel(actor, kTenthDefenceSkill) >= 1)
        defence /= 10;
    if (battle.SkillLevel(actor, kHalfDefenceSkill) >= 1)
        defence /= 2;
    int64_t damage = (offence - defence) * strike.power / 100;
    if (offence >= 1 && damage <= 0)
        damage = 1;
    int affinity = 500;
    for (int e = 0; e < kElementCount; ++e) {
        if (strike.elements & (1u << e))
            affinity = std::min(affinity, int(target.Stats[kStatAffinity + e]));
    }
    return std::clamp<int64_t>(damage * 100 / std::max(affinity, 1), 0, target.Hp);
}

/// The damage of the strike over every enemy it hits when aimed at `aimed`: one, that one's row, or all.
int64_t ExpectedDamage(const CBattle& battle, const Strike& strike, int actor, int aimed)
{
    int64_t total = 0;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        const bool hit = strike.kind == kTargetAllOpponents
            || (strike.kind == kTargetOneOpponent ? slot == aimed : BackRow(slot) == BackRow(aimed));
        if (hit && battle.units[slot])
            total += DamageTo(battle, strike, actor, slot);
    }
    return total;
}

} // namespace

PolicyTable PlainPolicy()
{
    return { { PolicyMove::Heal, 50 }, { PolicyMove::StepIn }, { PolicyMove::StrongestSpell }, { PolicyMove::Attack } };
}

PolicyTable RoadPolicy()
{
    constexpr int kOutclassingLevels = 20;
    PolicyTable table = PlainPolicy();
    table.insert(table.begin(), { { PolicyMove::Flee, kOutclassingLevels }, { PolicyMove::FleeUnhurt } });
    return table;
}

BattlePolicy::BattlePolicy(const CBattle& battle, PolicyTable table) : battle(battle), table(std::move(table)) {}

int BattlePolicy::NextPress()
{
    if (battle.state != CBattle::kStateCommand) {
        // A new turn plans afresh; a new battle forgets the spell lists it read.
        plan = {};
        pressedSpell = false;
        swapDecided = -1;
        if (battle.state == CBattle::kStateOpening)
            surveyActor = -1;
        return 0;
    }
    switch (battle.commandState) {
    case CBattle::kMenuMain: return MainMenuPress();
    case CBattle::kMenuAttack: {
        const int index = battle.commandSubCursor;
        return OpponentPress(kFirstEnemySlot + index, WeakestEnemy());
    }
    case CBattle::kMenuSpellList: return SpellListPress();
    case CBattle::kMenuSpellConfirm: return DX_PAD_DECIDE;
    case CBattle::kMenuSpellOpponent: return OpponentPress(battle.commandTarget, plan.target);
    case CBattle::kMenuSpellAlly: return AllyPress(battle.commandTarget, plan.target);
    case CBattle::kMenuSwapFirst:
    case CBattle::kMenuSwapSecond: return SwapPress();
    case CBattle::kMenuSwapRunning: return 0;
    default: return DX_PAD_CANCEL; // the inspect page is never the policy's
    }
}

int BattlePolicy::MainMenuPress()
{
    const CUnit& actor = *battle.units[battle.actorSlot];
    const auto [hurt, percent] = MostHurtMember();
    // The first row that can play decides between the escape, the spell list, the swap and the plain attack.
    const auto choose = [&](bool spellsBarred) {
        plan.spellMenu = false;
        for (const PolicyRow& row : table) {
            if (row.move == PolicyMove::Flee || row.move == PolicyMove::FleeUnhurt) {
                plan.flee = row.move == PolicyMove::Flee ? Outclassed(row.value) : Unhurt();
                if (plan.flee)
                    break;
                continue;
            }
            if (row.move == PolicyMove::Attack || (row.move == PolicyMove::StepIn && PlanStepIn()))
                break;
            const bool healNeeded = hurt >= 0 && percent < row.value;
            if (row.move == PolicyMove::StepIn || spellsBarred || (row.move == PolicyMove::Heal && !healNeeded))
                continue;
            plan.spellMenu = true;
            break;
        }
    };
    if (!plan.chosen) {
        plan.chosen = true;
        choose(actor.EffectTable[kEffectSilence].value >= 1);
    }
    if (pressedSpell) {
        // The decide on the spell command left the main menu open: a member without spells.
        pressedSpell = false;
        choose(true);
    }
    const int wanted = plan.flee ? labels::kEscape
        : plan.swap              ? labels::kSwap
        : plan.spellMenu         ? labels::kSpell
                                 : labels::kAttack;
    if (battle.commandCursor != wanted)
        return DX_PAD_DOWN;
    pressedSpell = wanted == labels::kSpell;
    return DX_PAD_DECIDE;
}

int BattlePolicy::SwapPress()
{
    const int page = battle.commandState;
    if (swapDecided == page)
        plan.swap = false;
    // A refused swap backs out to the main menu, and the turn goes to the next rule that plays.
    if (!plan.swap)
        return DX_PAD_CANCEL;
    const bool first = page == CBattle::kMenuSwapFirst;
    const int press = first ? FormationGridPress(battle.commandSubCursor, plan.front)
                            : FormationGridPress(battle.commandTarget, plan.reserve);
    if (press != 0)
        return press;
    swapDecided = page;
    return DX_PAD_DECIDE;
}

bool BattlePolicy::PlanStepIn()
{
    const auto stands = [&](int slot) { return bool(battle.units[slot]); };
    int front = 0;
    while (front < kFrontSlots && stands(front))
        ++front;
    // The reserve stands in the order the formation gives it; a heavy member cannot be moved.
    int reserve = kFrontSlots;
    while (
        reserve < kPartySlots && (!stands(reserve) || battle.units[reserve]->EffectTable[kEffectHeaviness].value >= 1))
        ++reserve;
    if (front == kFrontSlots || reserve == kPartySlots)
        return false;
    plan.swap = true;
    plan.front = front;
    plan.reserve = reserve;
    return true;
}

int BattlePolicy::SpellListPress()
{
    if (pressedSpell && plan.spellIndex >= 0) {
        // The decide on the chosen entry was refused: give up the spell for this turn.
        pressedSpell = false;
        plan.spellMenu = false;
        return DX_PAD_CANCEL;
    }
    pressedSpell = false;
    if (!Survey())
        return DX_PAD_DOWN;
    if (plan.spellIndex < 0 && !ChooseSpell()) {
        plan.spellMenu = false;
        return DX_PAD_CANCEL;
    }
    if (battle.commandSubCursor != plan.spellIndex)
        return DX_PAD_DOWN;
    pressedSpell = true;
    return DX_PAD_DECIDE;
}

int BattlePolicy::OpponentPress(int cursorSlot, int wantedSlot) const
{
    if (wantedSlot < 0 || cursorSlot == wantedSlot)
        return DX_PAD_DECIDE;
    // Up and down cross between the rows, right goes round within one.
    return BackRow(cursorSlot) != BackRow(wantedSlot) ? DX_PAD_DOWN : DX_PAD_RIGHT;
}

int BattlePolicy::AllyPress(int cursorSlot, int wantedSlot) const
{
    return wantedSlot < 0 || cursorSlot == wantedSlot ? DX_PAD_DECIDE : DX_PAD_RIGHT;
}

bool BattlePolicy::Survey()
{
    const int actorId = battle.units[battle.actorSlot]->Id;
    const std::vector<int> list(battle.spellList, battle.spellList + battle.spellCount);
    if (actorId != surveyActor || list != surveyedList) {
        surveyActor = actorId;
        surveyedList = list;
        survey.assign(list.size(), SpellView{});
        surveyed.assign(list.size(), false);
    }
    const int index = battle.commandSubCursor;
    if (index >= 0 && index < int(survey.size()) && !surveyed[size_t(index)]) {
        surveyed[size_t(index)] = true;
        if (const CSpell* spell = battle.currentSpell.get()) {
            const bool lowers
                = spell->attackCoef < 0 || spell->magicCoef < 0 || spell->defenceCoef < 0 || spell->mindCoef < 0;
            SpellView& view = survey[size_t(index)];
            view.number = spell->number;
            view.kind = spell->TargetKind;
            view.mpCost = spell->mpCost;
            view.heal = lowers && (AimsAtAllies(view.kind) || view.kind == kTargetSelf);
            // A spell of power 0 or without coefficients does no damage, whatever the rule would compute.
            if (spell->power > 0 && spell->HasCoefficients())
                view.strike = StrikeOf(*spell);
        }
    }
    return std::ranges::all_of(surveyed, [](bool seen) { return seen; });
}

bool BattlePolicy::ChooseSpell()
{
    const auto [hurt, percent] = MostHurtMember();
    const auto choose = [this](size_t index, int target) {
        plan.spellIndex = int(index);
        plan.target = target;
        return true;
    };
    const auto targetFor = [&](const SpellView& view) {
        if (AimsAtOpponents(view.kind))
            return WeakestEnemy();
        return view.kind == kTargetOneAlly ? hurt : -1;
    };
    for (const PolicyRow& row : table) {
        switch (row.move) {
        case PolicyMove::Attack: return false;
        case PolicyMove::Flee:
        case PolicyMove::FleeUnhurt: break; // decided on the main menu
        case PolicyMove::Heal:
            if (hurt < 0 || percent >= row.value)
                break;
            for (size_t i = 0; i < survey.size(); ++i) {
                const SpellView& view = survey[i];
                if (view.heal && Affordable(view) && (view.kind != kTargetSelf || hurt == battle.actorSlot))
                    return choose(i, targetFor(view));
            }
            break;
        case PolicyMove::StrongestSpell: {
            // Weighed against what it does to the enemies as they stand: a mind or an affinity that blunts a spell
            // of great power makes a weaker one, or the plain attack, the better choice.
            const int actor = battle.actorSlot;
            const int target = WeakestEnemy();
            int64_t most = ExpectedDamage(battle, PlainAttack(battle), actor, target);
            size_t best = survey.size();
            for (size_t i = 0; i < survey.size(); ++i) {
                const SpellView& view = survey[i];
                if (!AimsAtOpponents(view.kind) || view.strike.power <= 0 || !Affordable(view))
                    continue;
                if (const int64_t damage = ExpectedDamage(battle, view.strike, actor, target); damage > most) {
                    most = damage;
                    best = i;
                }
            }
            if (best < survey.size())
                return choose(best, targetFor(survey[best]));
            break;
        }
        case PolicyMove::StepIn:
            if (PlanStepIn())
                return false;
            break;
        case PolicyMove::Spell:
            for (size_t i = 0; i < survey.size(); ++i) {
                if (survey[i].number == row.value && Affordable(survey[i]))
                    return choose(i, targetFor(survey[i]));
            }
            break;
        }
    }
    return false;
}

bool BattlePolicy::Unhurt() const
{
    if (battle.battleType != kBattleRandom)
        return false;
    const Strike attack = PlainAttack(battle);
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (unit && unit->Hp > 1 && DamageTo(battle, attack, battle.actorSlot, slot) <= 1)
            return true;
    }
    return false;
}

bool BattlePolicy::Outclassed(int levels) const
{
    if (battle.battleType != kBattleRandom)
        return false;
    int front = 0;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        if (const CUnit* unit = battle.units[slot].get())
            front = std::max(front, unit->Level);
    }
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        if (const CUnit* unit = battle.units[slot].get(); unit && unit->Level >= front + levels)
            return true;
    }
    return false;
}

int BattlePolicy::WeakestEnemy() const
{
    int weakest = -1;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (unit && (weakest < 0 || unit->Hp < battle.units[weakest]->Hp))
            weakest = slot;
    }
    return weakest < 0 ? kFirstEnemySlot : weakest;
}

std::pair<int, int64_t> BattlePolicy::MostHurtMember() const
{
    std::pair<int, int64_t> most{ -1, std::numeric_limits<int64_t>::max() };
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (!unit)
            continue;
        const int64_t percent = unit->Hp * 100 / std::max<int64_t>(unit->Stats[kStatMaxHp], 1);
        if (percent < most.second)
            most = { slot, percent };
    }
    return most;
}

bool BattlePolicy::Affordable(const SpellView& view) const
{
    return view.number != 0 && battle.units[battle.actorSlot]->Mp >= view.mpCost;
}

int FormationGridPress(int cursor, int wanted)
{
    constexpr int kColumns = 4;
    if (cursor % kColumns != wanted % kColumns)
        return DX_PAD_RIGHT;
    return cursor / kColumns != wanted / kColumns ? DX_PAD_UP : 0;
}

std::string LineUp(const CBattle& battle)
{
    const auto side = [&](const char* name, int first, int end) {
        std::string text = name;
        const char* separator = " ";
        for (int slot = first; slot < end; ++slot) {
            if (const CUnit* unit = battle.units[slot].get()) {
                text += separator + std::to_string(unit->Id) + " Lv " + std::to_string(unit->Level);
                separator = ", ";
            }
        }
        return text;
    };
    return side("enemies", kFirstEnemySlot, kSlotCount) + "; party" + side("", 0, kPartySlots);
}

bool PlayByPolicy(GameHarness& harness, BattlePolicy& policy, int maxFrames, const std::function<bool()>& done,
    const std::function<void()>& watch)
{
    const int start = harness.Frames();
    while (harness.Frames() - start < maxFrames && !harness.Ended()) {
        if (done())
            return true;
        if (const int press = policy.NextPress())
            harness.Press(press);
        else
            harness.Step();
        watch();
    }
    return done();
}
