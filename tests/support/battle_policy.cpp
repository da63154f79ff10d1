#include "support/battle_policy.h"

#include "battle/battle.h"
#include "enemies/boss_enemy_rows.h"
#include "platform/dx.h"
#include "spells/basic/basic_rows.h"
#include "support/game_harness.h"
#include "tables/screen_labels.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kTenthDefenceSkill = 261;
/// The passives that add to the MP a concentrate gathers: half the maximum when low, two per level, the whole
/// gain again per level, one per level.
constexpr int kConcentrateRefill = 214;
constexpr int kConcentrateBonus = 233;
constexpr int kConcentrateMultiplier = 259;
constexpr int kConcentrateExtra = 284;
/// The ailment entries (poison to instant death) and the stat change entries (attack to evasion) of a unit.
constexpr int kAilmentCount = kEffectInstantDeath + 1;
constexpr int kStatChangeCount = kEffectEvasionChange - kEffectAttackChange + 1;
/// A fight longer than this many rounds of the front row's plain attacks is worth a turn spent on stats.
constexpr int64_t kLongFightRounds = 3;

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

/// The plain attack the command menu gives a member: with the weapon, or by magic when that stat is the higher.
DamageTerms PlainAttack(const CBattle& battle, int actor)
{
    const bool magical = battle.GetStat(actor, kStatAttack, 0, 0) < battle.GetStat(actor, kStatMagic, 0, 0);
    const BasicActionRow& row = *std::ranges::find(kBasicActionRows, magical ? 10001 : 10000, &BasicActionRow::number);
    DamageTerms terms;
    terms.number = row.number;
    terms.TargetKind = row.targetKind;
    terms.elements[row.element] = 1;
    terms.attackCoef = row.attackCoef;
    terms.magicCoef = row.magicCoef;
    terms.defenceRatio = row.defenceRatio;
    terms.mindRatio = row.mindRatio;
    terms.power = row.power;
    return terms;
}

/// What the strike takes from the unit in `slot` by the battle's own damage rule without the random factor, however
/// much HP the unit has left; a heal counts as nothing.
int64_t FullDamageTo(const CBattle& battle, const DamageTerms& strike, int actor, int slot)
{
    return std::max<int64_t>(battle.ForecastDamage(strike, actor, slot), 0);
}

/// The damage of the strike, at most the HP the unit has left.
int64_t DamageTo(const CBattle& battle, const DamageTerms& strike, int actor, int slot)
{
    return std::min<int64_t>(FullDamageTo(battle, strike, actor, slot), battle.units[slot]->Hp);
}

/// The damage of the strike over every enemy it hits when aimed at `aimed`: one, that one's row, or all.
int64_t ExpectedDamage(const CBattle& battle, const DamageTerms& strike, int actor, int aimed)
{
    int64_t total = 0;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        const bool hit = strike.TargetKind == kTargetAllOpponents
            || (strike.TargetKind == kTargetOneOpponent ? slot == aimed : BackRow(slot) == BackRow(aimed));
        if (hit && battle.units[slot])
            total += DamageTo(battle, strike, actor, slot);
    }
    return total;
}

/// The MP the concentrate command gives the member in `actor`, by its regeneration and the passives that add to it.
int64_t ConcentrateGain(const CBattle& battle, int actor)
{
    const CUnit& unit = *battle.units[actor];
    const auto level = [&](int skill) { return int64_t(battle.SkillLevel(actor, skill)); };
    int64_t cost = -2 * int64_t(unit.MpRegen);
    if (level(kConcentrateRefill) >= 1 && unit.Mp <= unit.Stats[kStatMaxMp] * 33 / 100 && unit.Tp >= 5)
        cost -= unit.Stats[kStatMaxMp] * 50 / 100;
    cost -= 2 * level(kConcentrateBonus);
    cost += level(kConcentrateMultiplier) * cost;
    cost -= level(kConcentrateExtra);
    return -cost;
}

/// Whether the enemy's rows keep a strike at the party for the turn it stands alone: a rule that holds only while
/// at most one unit of its group stands, and a choice of that rule aimed at the front row.
bool StrikesAlone(int enemyNumber)
{
    static const std::vector<int> strikers = [] {
        const auto alone = [](const RuleChoice& choice) {
            const auto rule = std::ranges::find_if(
                kBossRules, [&](const TurnRule& r) { return r.number == choice.number && r.rule == choice.rule; });
            return rule != std::end(kBossRules) && std::ranges::any_of(rule->tests, [](const RuleTest& test) {
                return test.check == Check::SlotsAtMost && test.b <= 1;
            });
        };
        std::vector<int> numbers;
        for (const RuleChoice& choice : kBossChoices) {
            const bool strike = choice.target >= CUnit::kPickFrontTowardFirst && choice.target <= CUnit::kPickForemost;
            if (strike && alone(choice))
                numbers.push_back(choice.number);
        }
        return numbers;
    }();
    return std::ranges::find(strikers, enemyNumber) != strikers.end();
}

/// Whether the enemy `companion`, while it stands, brings the unit in `slot` back as soon as it falls: a rule of its
/// rows that holds once that slot alone is empty, answered on its own side instead of by a strike at the party.
bool BringsBack(int companion, int slot)
{
    static const std::vector<std::pair<int, int>> answers = [] {
        const auto strikes = [](const TurnRule& rule) {
            return std::ranges::any_of(kBossChoices, [&](const RuleChoice& choice) {
                return choice.number == rule.number && choice.rule == rule.rule
                    && choice.target >= CUnit::kPickFrontTowardFirst && choice.target <= CUnit::kPickForemost;
            });
        };
        std::vector<std::pair<int, int>> pairs;
        for (const TurnRule& rule : kBossRules) {
            for (const RuleTest& test : rule.tests) {
                const bool oneSlotEmpty = test.check == Check::SlotsAtMost && test.b == 0 && test.a > 0
                    && std::has_single_bit(unsigned(test.a));
                if (oneSlotEmpty && !strikes(rule))
                    pairs.emplace_back(rule.number, std::countr_zero(unsigned(test.a)));
            }
        }
        return pairs;
    }();
    return std::ranges::find(answers, std::pair{ companion, slot }) != answers.end();
}

/// Whether the row changes how the whole table plays instead of taking a turn.
bool IsSwitch(PolicyMove move)
{
    return move == PolicyMove::Focus || move == PolicyMove::Finish || move == PolicyMove::GuardThinner
        || move == PolicyMove::SpareMp || move == PolicyMove::Stall || move == PolicyMove::LastStand;
}

/// The value of the table's switch row of that move; 0 without one.
int SwitchValue(const PolicyTable& table, PolicyMove move)
{
    const auto row = std::ranges::find(table, move, &PolicyRow::move);
    return row == table.end() ? 0 : row->value;
}

} // namespace

PolicyTable PlainPolicy()
{
    return { { PolicyMove::Heal, 50 }, { PolicyMove::StepIn }, { PolicyMove::StrongestSpell }, { PolicyMove::Attack } };
}

PolicyTable RoadPolicy()
{
    constexpr int kOutclassingLevels = 20;
    constexpr int kLosingPercent = 50;
    constexpr int kMpKeptOnTheRoad = 50;
    constexpr int kStallTurns = 2 * kFrontSlots;
    constexpr int kRelievedBelow = 2;
    return { { PolicyMove::Flee, kOutclassingLevels }, { PolicyMove::FleeUnhurt },
        { PolicyMove::FleeLosing, kLosingPercent }, { PolicyMove::Heal, 50 }, { PolicyMove::Rescue },
        { PolicyMove::StepIn }, { .move = PolicyMove::Buff, .onStall = true, .storyAtOnce = true },
        { .move = PolicyMove::Debuff, .onStall = true }, { .move = PolicyMove::Concentrate, .onStall = true },
        { PolicyMove::StrongestSpell }, { .move = PolicyMove::Relieve, .value = kRelievedBelow, .onStall = true },
        { PolicyMove::Attack }, { PolicyMove::Finish }, { PolicyMove::SpareMp, kMpKeptOnTheRoad },
        { PolicyMove::Stall, kStallTurns }, { PolicyMove::LastStand } };
}

BattlePolicy::BattlePolicy(const CBattle& battle, PolicyTable table)
    : battle(battle),
      table(std::move(table)),
      focusHarm(std::ranges::find(this->table, PolicyMove::Focus, &PolicyRow::move) != this->table.end()),
      finish(std::ranges::find(this->table, PolicyMove::Finish, &PolicyRow::move) != this->table.end()),
      guardThinner(std::ranges::find(this->table, PolicyMove::GuardThinner, &PolicyRow::move) != this->table.end()),
      lastStand(std::ranges::find(this->table, PolicyMove::LastStand, &PolicyRow::move) != this->table.end()),
      spareMp(SwitchValue(this->table, PolicyMove::SpareMp)),
      stallTurns(SwitchValue(this->table, PolicyMove::Stall))
{
}

int BattlePolicy::NextPress()
{
    if (battle.state != CBattle::kStateCommand) {
        // A new turn plans afresh; a new battle forgets the spell lists it read.
        plan = {};
        pressedSpell = false;
        swapDecided = -1;
        if (battle.state == CBattle::kStateOpening) {
            surveyActor = -1;
            partyHpAtStart = enemyHpAtStart = 0;
            enemyHpByTurn.clear();
            stalled = false;
            raised = false;
            mpAtConcentrate.clear();
            gatheredMp.clear();
        }
        return 0;
    }
    if (partyHpAtStart == 0) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const CUnit* unit = battle.units[slot].get();
            if (unit && (slot < kFrontSlots || slot >= kFirstEnemySlot))
                (slot < kPartySlots ? partyHpAtStart : enemyHpAtStart) += unit->Stats[kStatMaxHp];
        }
    }
    switch (battle.commandState) {
    case CBattle::kMenuMain: return MainMenuPress();
    case CBattle::kMenuAttack: {
        const int index = battle.commandSubCursor;
        return OpponentPress(kFirstEnemySlot + index, FocusedEnemy());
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
    // Named one by one: the lambdas below use them, which clang (the sanitizer build's) refuses of a structured
    // binding.
    const auto mostHurt = MostHurtMember();
    const int hurt = mostHurt.first;
    const int64_t percent = mostHurt.second;
    // The first row that can play decides between the escape, the spell list, the swap and the plain attack.
    const auto choose = [&](bool spellsBarred) {
        plan.spellMenu = false;
        for (const PolicyRow& row : table) {
            if (IsSwitch(row.move) || !InPlay(row))
                continue;
            if (row.move == PolicyMove::Flee || row.move == PolicyMove::FleeUnhurt
                || row.move == PolicyMove::FleeLosing) {
                plan.flee = row.move == PolicyMove::Flee ? Outclassed(row.value)
                    : row.move == PolicyMove::FleeUnhurt ? battle.battleType == kBattleRandom && UnhurtStands()
                                                         : Losing(row.value);
                if (plan.flee)
                    break;
                continue;
            }
            if (row.move == PolicyMove::Attack || (row.move == PolicyMove::StepIn && PlanStepIn())
                || (row.move == PolicyMove::Relieve && PlanRelieve(row.value))
                || (row.move == PolicyMove::Rest && PlanRest(row.value)))
                break;
            // The spell list is opened only for a row whose occasion stands.
            const bool occasion = row.move == PolicyMove::Heal                   ? hurt >= 0 && percent < row.value
                : row.move == PolicyMove::Rescue                                 ? MemberInReach() >= 0
                : row.move == PolicyMove::Cure                                   ? AiledMember(~0u, row.value) >= 0
                : row.move == PolicyMove::Buff || row.move == PolicyMove::Debuff ? LongFight()
                : row.move == PolicyMove::Concentrate                            ? actor.Mp < actor.Stats[kStatMaxMp]
                                                                                 : true;
            if (row.move == PolicyMove::StepIn || row.move == PolicyMove::Relieve || row.move == PolicyMove::Rest
                || spellsBarred || !occasion)
                continue;
            plan.spellMenu = true;
            break;
        }
    };
    if (!plan.chosen) {
        plan.chosen = true;
        NoteTurn();
        // What the last concentrate really left: drains and costs between the turns count as a player sees them.
        if (const auto before = mpAtConcentrate.find(actor.Id); before != mpAtConcentrate.end()) {
            // At its maximum, the MP says only that the gain was cut short.
            if (actor.Mp < actor.Stats[kStatMaxMp])
                gatheredMp[actor.Id] = std::max<int64_t>(actor.Mp - before->second, 0);
            mpAtConcentrate.erase(before);
        }
        choose(actor.EffectTable[kEffectSilence].value >= 1);
    }
    if (pressedSpell) {
        // The decide on the spell command left the main menu open: a member without spells.
        pressedSpell = false;
        choose(true);
    }
    const int wanted = plan.flee ? labels::kEscape
        : plan.swap              ? labels::kSwap
        : plan.concentrate       ? labels::kConcentrate
        : plan.spellMenu         ? labels::kSpell
                                 : labels::kAttack;
    if (battle.commandCursor != wanted)
        return DX_PAD_DOWN;
    pressedSpell = wanted == labels::kSpell;
    if (wanted == labels::kConcentrate)
        mpAtConcentrate[actor.Id] = actor.Mp;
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
    return front < kFrontSlots && reserve < kPartySlots && PlanSwap(front, reserve);
}

bool BattlePolicy::PlanSwap(int front, int reserve)
{
    if (reserve < 0)
        return false;
    plan.swap = true;
    plan.front = front;
    plan.reserve = reserve;
    return true;
}

bool BattlePolicy::FitToStepIn(int slot) const
{
    const CUnit* unit = battle.units[slot].get();
    return unit && unit->Hp > 0 && unit->EffectTable[kEffectHeaviness].value < 1;
}

bool BattlePolicy::PlanRelieve(int ratio)
{
    const int actor = battle.actorSlot;
    const int target = FocusedEnemy();
    const int64_t own = FullDamageTo(battle, PlainAttack(battle, actor), actor, target);
    int64_t most = std::max<int64_t>(own, 1) * ratio - 1;
    int relief = -1;
    for (int slot = kFrontSlots; slot < kPartySlots; ++slot) {
        if (!FitToStepIn(slot))
            continue;
        if (const int64_t damage = FullDamageTo(battle, PlainAttack(battle, slot), slot, target); damage > most) {
            most = damage;
            relief = slot;
        }
    }
    return PlanSwap(actor, relief);
}

bool BattlePolicy::PlanRest(int percent)
{
    const int actor = battle.actorSlot;
    const CUnit& own = *battle.units[actor];
    const auto share = [](const CUnit& unit) { return unit.Hp * 100 / std::max<int64_t>(unit.Stats[kStatMaxHp], 1); };
    if (share(own) >= percent)
        return false;
    const int target = FocusedEnemy();
    const int64_t blow = FullDamageTo(battle, PlainAttack(battle, actor), actor, target);
    int relief = -1;
    for (int slot = kFrontSlots; slot < kPartySlots; ++slot) {
        if (!FitToStepIn(slot) || share(*battle.units[slot]) <= share(own)
            || 2 * FullDamageTo(battle, PlainAttack(battle, slot), slot, target) < blow)
            continue;
        if (relief < 0 || battle.units[slot]->Hp > battle.units[relief]->Hp)
            relief = slot;
    }
    return PlanSwap(actor, relief);
}

void BattlePolicy::NoteTurn()
{
    if (stallTurns <= 0)
        return;
    int64_t standing = 0;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        if (const CUnit* unit = battle.units[slot].get())
            standing += unit->Hp;
    }
    enemyHpByTurn.push_back(standing);
    const auto recent = enemyHpByTurn.end() - std::min<ptrdiff_t>(stallTurns, ssize(enemyHpByTurn));
    stalled = recent != enemyHpByTurn.begin()
        && *std::min_element(recent, enemyHpByTurn.end()) >= *std::min_element(enemyHpByTurn.begin(), recent);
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
            const bool restores
                = spell->attackCoef < 0 || spell->magicCoef < 0 || spell->defenceCoef < 0 || spell->mindCoef < 0;
            SpellView& view = survey[size_t(index)];
            view.number = spell->number;
            view.kind = spell->TargetKind;
            view.mpCost = spell->mpCost;
            view.heal = restores && (AimsAtAllies(view.kind) || view.kind == kTargetSelf);
            // An ailment entry written below 1 clears the ailment; a stat change entry adds its percent.
            for (int a = 0; a < kAilmentCount; ++a) {
                if (spell->effects[a].amount < 0)
                    view.cures |= 1u << a;
            }
            for (int k = 0; k < kStatChangeCount; ++k) {
                const SpellEffect& effect = spell->effects[kEffectAttackChange + k];
                if (effect.amount > 0 && effect.chance > 0)
                    view.raises |= 1u << k;
                if (effect.amount < 0 && effect.chance > 0) {
                    view.lowers |= 1u << k;
                    view.lowerChance = std::max(view.lowerChance, effect.chance);
                }
            }
            // A spell of power 0 or without coefficients does no damage, whatever the rule would compute.
            if (spell->power > 0 && spell->HasCoefficients())
                view.strike = TermsOf(*spell);
        }
    }
    return std::ranges::all_of(surveyed, [](bool seen) { return seen; });
}

bool BattlePolicy::ChooseSpell()
{
    // Named one by one: the lambdas below use them, which clang (the sanitizer build's) refuses of a structured
    // binding.
    const auto mostHurt = MostHurtMember();
    const int hurt = mostHurt.first;
    const int64_t percent = mostHurt.second;
    const auto choose = [this](size_t index, int target) {
        plan.spellIndex = int(index);
        plan.target = target;
        return true;
    };
    const auto targetFor = [&](const SpellView& view) {
        if (AimsAtOpponents(view.kind))
            return FocusedEnemy();
        return view.kind == kTargetOneAlly ? hurt : -1;
    };

    for (const PolicyRow& row : table) {
        if (!InPlay(row))
            continue;
        switch (row.move) {
        case PolicyMove::Attack: return false;
        case PolicyMove::Flee:
        case PolicyMove::FleeUnhurt:
        case PolicyMove::FleeLosing: break; // decided on the main menu
        case PolicyMove::Focus:
        case PolicyMove::Finish:
        case PolicyMove::GuardThinner:
        case PolicyMove::SpareMp:
        case PolicyMove::Stall:
        case PolicyMove::LastStand: break; // switches of the whole table
        case PolicyMove::Heal:
            if (hurt < 0 || percent >= row.value)
                break;
            for (size_t i = 0; i < survey.size(); ++i) {
                const SpellView& view = survey[i];
                if (view.heal && Affordable(view) && (view.kind != kTargetSelf || hurt == battle.actorSlot))
                    return choose(i, targetFor(view));
            }
            break;
        case PolicyMove::Rescue: {
            const int endangered = MemberInReach();
            if (endangered < 0)
                break;
            for (size_t i = 0; i < survey.size(); ++i) {
                const SpellView& view = survey[i];
                const bool reaches = AimsAtAllies(view.kind) || endangered == battle.actorSlot;
                if (view.heal && reaches && Affordable(view))
                    return choose(i, view.kind == kTargetOneAlly ? endangered : -1);
            }
            break;
        }
        case PolicyMove::Cure:
            for (size_t i = 0; i < survey.size(); ++i) {
                const SpellView& view = survey[i];
                const int ailed = AiledMember(view.cures, row.value);
                const bool reaches = AimsAtAllies(view.kind) || (view.kind == kTargetSelf && ailed == battle.actorSlot);
                if (view.cures == 0 || ailed < 0 || !reaches || !Affordable(view))
                    continue;
                return choose(i, view.kind == kTargetOneAlly ? ailed : -1);
            }
            break;
        case PolicyMove::Buff:
            if (!LongFight())
                break;
            for (size_t i = 0; i < survey.size(); ++i) {
                const SpellView& view = survey[i];
                const bool ownSide = AimsAtAllies(view.kind) || view.kind == kTargetSelf;
                if (view.raises == 0 || !ownSide || !Affordable(view))
                    continue;
                if (const int member = UnraisedMember(view.raises, view.kind); member >= 0) {
                    raised = true;
                    return choose(i, view.kind == kTargetOneAlly ? member : -1);
                }
            }
            break;
        case PolicyMove::Debuff: {
            if (!LongFight())
                break;
            const int focused = FocusedEnemy();
            const CUnit& enemy = *battle.units[focused];
            for (size_t i = 0; i < survey.size(); ++i) {
                const SpellView& view = survey[i];
                if (view.lowers == 0 || !AimsAtOpponents(view.kind) || !Affordable(view))
                    continue;
                // Worth the turn while one of its changes is not on the enemy yet and the enemy does not shrug it off.
                for (int k = 0; k < kStatChangeCount; ++k) {
                    if ((view.lowers & (1u << k)) && enemy.EffectTable[kEffectAttackChange + k].value >= 0
                        && enemy.Stats[kStatDownResist + k] < view.lowerChance)
                        return choose(i, focused);
                }
            }
            break;
        }
        case PolicyMove::StrongestSpell: {
            // Weighed against what it does to the enemies as they stand: a mind or an affinity that blunts a spell
            // of great power makes a weaker one, or the plain attack, the better choice.
            const int actor = battle.actorSlot;
            const int target = FocusedEnemy();
            int64_t most = ExpectedDamage(battle, PlainAttack(battle, actor), actor, target);
            size_t best = survey.size();
            for (size_t i = 0; i < survey.size(); ++i) {
                const SpellView& view = survey[i];
                if (!AimsAtOpponents(view.kind) || view.strike.power <= 0 || !Affordable(view) || Spares(view))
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
        case PolicyMove::Rest:
            if (PlanRest(row.value))
                return false;
            break;
        case PolicyMove::Relieve:
            if (PlanRelieve(row.value))
                return false;
            break;
        case PolicyMove::Concentrate:
            if (ConcentratePays()) {
                plan.concentrate = true;
                return false;
            }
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

bool BattlePolicy::ConcentratePays() const
{
    const int actor = battle.actorSlot;
    const CUnit& unit = *battle.units[actor];
    const int64_t maxMp = unit.Stats[kStatMaxMp];
    const auto gathered = gatheredMp.find(unit.Id);
    const int64_t reckoned = ConcentrateGain(battle, actor);
    const int64_t gain
        = std::min({ gathered == gatheredMp.end() ? reckoned : std::min(reckoned, gathered->second), maxMp - unit.Mp });
    if (gain <= 0)
        return false;
    const int target = FocusedEnemy();
    int64_t now = ExpectedDamage(battle, PlainAttack(battle, actor), actor, target);
    for (const SpellView& view : survey) {
        if (AimsAtOpponents(view.kind) && view.strike.power > 0 && Affordable(view))
            now = std::max(now, ExpectedDamage(battle, view.strike, actor, target));
    }
    // A spell out of reach is worth its damage over the turns spent gathering its MP and its own.
    for (const SpellView& view : survey) {
        if (!AimsAtOpponents(view.kind) || view.strike.power <= 0 || view.number == 0 || view.mpCost <= unit.Mp
            || view.mpCost > maxMp)
            continue;
        const int64_t turns = (view.mpCost - unit.Mp + gain - 1) / gain + 1;
        if (ExpectedDamage(battle, view.strike, actor, target) > now * turns)
            return true;
    }
    return false;
}

bool BattlePolicy::UnhurtStands() const
{
    // One member's weak attack leaves no enemy unhurt while another in front still hurts it.
    const auto hurts = [&](int enemy) {
        for (int member = 0; member < kFrontSlots; ++member) {
            const CUnit* unit = battle.units[member].get();
            if (unit && unit->Hp > 0 && DamageTo(battle, PlainAttack(battle, member), member, enemy) > 1)
                return true;
        }
        return false;
    };
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (unit && unit->Hp > 1 && !hurts(slot))
            return true;
    }
    return false;
}

bool BattlePolicy::Losing(int percent) const
{
    if (battle.battleType != kBattleRandom || partyHpAtStart <= 0 || enemyHpAtStart <= 0)
        return false;
    const auto hp = [&](int first, int end) {
        int64_t sum = 0;
        for (int slot = first; slot < end; ++slot) {
            if (const CUnit* unit = battle.units[slot].get())
                sum += unit->Hp;
        }
        return sum;
    };
    // Only the front row fights back: the reserve's HP, however large, does not keep a battle from being lost.
    const int64_t party = hp(0, kFrontSlots);
    // Compared as fractions: the front row's share of its HP against the enemies' share of theirs.
    return party * 100 < partyHpAtStart * percent
        && party * enemyHpAtStart < hp(kFirstEnemySlot, kSlotCount) * partyHpAtStart;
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

int BattlePolicy::FocusedEnemy() const
{
    const int actor = battle.actorSlot;
    const DamageTerms attack = PlainAttack(battle, actor);
    // Under `LastStand`, an enemy that a companion standing brings back as soon as it falls is left for last: its
    // fall is undone before it pays. Of the others, those that strike once alone are the only ones aimed at while
    // another stands.
    std::vector<int> aimed;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        if (battle.units[slot])
            aimed.push_back(slot);
    }
    if (lastStand) {
        const auto broughtBack = [&](int slot) {
            return std::ranges::any_of(
                aimed, [&](int other) { return other != slot && BringsBack(battle.units[other]->Id, slot); });
        };
        std::vector<int> kept;
        std::ranges::copy_if(aimed, std::back_inserter(kept), [&](int slot) { return !broughtBack(slot); });
        if (!kept.empty())
            aimed = std::move(kept);
        const auto strikes = [&](int slot) { return StrikesAlone(battle.units[slot]->Id); };
        if (std::ranges::any_of(aimed, strikes) && !std::ranges::all_of(aimed, strikes))
            std::erase_if(aimed, [&](int slot) { return !strikes(slot); });
    }
    int focused = -1;
    double most = -1.0;
    for (const int slot : aimed) {
        const CUnit* unit = battle.units[slot].get();
        const int64_t hit = std::max<int64_t>(DamageTo(battle, attack, actor, slot), 1);
        const int64_t turns = (std::max<int64_t>(unit->Hp, 1) + hit - 1) / hit;
        if (!focusHarm) {
            const auto nearer = [&](const CUnit& other) {
                const int64_t otherHit = std::max<int64_t>(DamageTo(battle, attack, actor, focused), 1);
                const int64_t otherTurns = (std::max<int64_t>(other.Hp, 1) + otherHit - 1) / otherHit;
                return finish && turns != otherTurns ? turns < otherTurns : unit->Hp < other.Hp;
            };
            if (focused < 0 || nearer(*battle.units[focused]))
                focused = slot;
            continue;
        }
        const int64_t harm = std::max(battle.GetStat(slot, kStatAttack, 1, 1), battle.GetStat(slot, kStatMagic, 1, 1));
        const double weight = double(std::max<int64_t>(harm, 1)) / double(turns);
        // Of equal weights, the one nearer its fall.
        if (weight > most || (weight == most && unit->Hp < battle.units[focused]->Hp)) {
            most = weight;
            focused = slot;
        }
    }
    return focused < 0 ? kFirstEnemySlot : focused;
}

bool BattlePolicy::LongFight() const
{
    const int focused = FocusedEnemy();
    if (!battle.units[focused])
        return false;
    int64_t standing = 0;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        if (const CUnit* unit = battle.units[slot].get())
            standing += unit->Hp;
    }
    int64_t round = 0;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        if (battle.units[slot])
            round += DamageTo(battle, PlainAttack(battle, slot), slot, focused);
    }
    return standing > kLongFightRounds * std::max<int64_t>(round, 1);
}

bool BattlePolicy::Sparing() const
{
    return spareMp > 0 && battle.battleType == kBattleRandom && !LongFight();
}

bool BattlePolicy::Spares(const SpellView& view) const
{
    const CUnit& actor = *battle.units[battle.actorSlot];
    return Sparing() && (actor.Mp - view.mpCost) * 100 < actor.Stats[kStatMaxMp] * spareMp;
}

int BattlePolicy::AiledMember(unsigned cures, int percent) const
{
    int ailed = -1;
    int64_t lowest = percent;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (!unit)
            continue;
        bool carries = false;
        for (int a = 0; a < kAilmentCount; ++a)
            carries = carries || ((cures & (1u << a)) && unit->EffectTable[a].value >= 1);
        const int64_t hp = unit->Hp * 100 / std::max<int64_t>(unit->Stats[kStatMaxHp], 1);
        if (carries && hp < lowest) {
            lowest = hp;
            ailed = slot;
        }
    }
    return ailed;
}

int BattlePolicy::UnraisedMember(unsigned raises, int kind) const
{
    const auto lacks = [&](int slot) {
        const CUnit* unit = battle.units[slot].get();
        for (int k = 0; unit && k < kStatChangeCount; ++k) {
            if ((raises & (1u << k)) && unit->EffectTable[kEffectAttackChange + k].value <= 0)
                return true;
        }
        return false;
    };
    if (kind == kTargetSelf)
        return lacks(battle.actorSlot) ? battle.actorSlot : -1;
    int chosen = -1;
    int64_t strongest = -1;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        if (!lacks(slot))
            continue;
        const int64_t power = std::max(battle.GetStat(slot, kStatAttack, 1, 1), battle.GetStat(slot, kStatMagic, 1, 1));
        if (power > strongest) {
            strongest = power;
            chosen = slot;
        }
    }
    return chosen;
}

int BattlePolicy::MemberInReach() const
{
    int endangered = -1;
    // In a random battle a heal that cannot lift the member out of reach is a turn lost; a boss acts mostly by its
    // skills, which its plain attack overstates, so a heal there still buys the member a turn.
    const bool savable = battle.battleType == kBattleRandom;
    for (int member = 0; member < kFrontSlots; ++member) {
        const CUnit* unit = battle.units[member].get();
        if (!unit || (endangered >= 0 && unit->Hp >= battle.units[endangered]->Hp))
            continue;
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
            if (!battle.units[slot])
                continue;
            const int64_t hit = FullDamageTo(battle, PlainAttack(battle, slot), slot, member);
            if (hit >= unit->Hp && (!savable || hit < unit->Stats[kStatMaxHp])) {
                endangered = member;
                break;
            }
        }
    }
    return endangered;
}

std::pair<int, int64_t> BattlePolicy::MostHurtMember() const
{
    std::pair<int, int64_t> most{ -1, std::numeric_limits<int64_t>::max() };
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (!unit)
            continue;
        int64_t percent = unit->Hp * 100 / std::max<int64_t>(unit->Stats[kStatMaxHp], 1);
        // The member who thins defences out is what a long fight hangs on: kept higher than the rest.
        if (guardThinner && battle.SkillLevel(slot, kTenthDefenceSkill) >= 1)
            percent = percent * 2 / 3;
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
