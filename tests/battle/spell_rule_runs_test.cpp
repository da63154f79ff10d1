// The spells' effect rows, and the rules around a spell that read rows of their own, run in a small battle: every
// member cast at level 1 and a higher level lands on the units its row's target kind names, with the amount, the
// chance against a plain and a resistant target, and the duration its rows give, so a class that writes its own
// number, drops the level or hits another set of units fails here.
#include "battle/battle_math.h"
#include "spells/basic/basic_rows.h"
#include "spells/basic/concentrate_skill_rows.h"
#include "spells/enemy/enemy_rule_rows.h"
#include "spells/enemy/enemy_skill_rows_early.h"
#include "spells/enemy/enemy_skill_rows_late.h"
#include "spells/roster/roster_rows_01_16.h"
#include "spells/roster/roster_rows_17_32.h"
#include "spells/roster/roster_rows_33_48.h"
#include "spells/roster/roster_rule_rows.h"
#include "spells/subclass/subclass_rows.h"
#include "spells/subclass/subclass_rule_rows.h"
#include "support/battle_scene.h"
#include "support/caster_fixture.h"
#include "support/scripted_random.h"
#include "tables/reward_bonus_rows.h"
#include "tables/subclass_skill_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <span>
#include <utility>
#include <vector>

// Named, as the battle's tests are built as one unit and share their anonymous namespace.
namespace spell_rule_runs {

/// Level 1 and a level past it: the per-level steps, the half-level steps and rows from a level all show.
constexpr int kLevels[] = { 1, 4 };

/// A family of spells whose effect rows the battle writes into the action at its construction.
struct EffectFamily {
    const char* name;
    std::span<const ActionEffectRow> effects;
    /// The target kind the family's rows give the action: a foe's cast takes its enemy row's where that row sets one.
    int (*targetKind)(int number, bool enemyCaster);
    /// Whether the family holds an enemy branch for the action: a foe's cast then writes the enemy-stage rows too.
    bool (*enemyBranch)(int number);
    /// Foes cast the family's actions (the enemy skills); members cast the others, and foes too where they have an
    /// enemy branch.
    bool enemySkills;
};

/// The target kind of a row, or a foe's cast's where the family's enemy row sets one.
int CastKind(std::span<const EnemyRow> enemies, int number, int rowKind, bool enemyCaster)
{
    if (const EnemyRow* enemy = FindRow(enemies, number); enemyCaster && enemy && enemy->targetKind != kKeep)
        return enemy->targetKind;
    return rowKind;
}

template <const ActionTables& tables> int TableKind(int number, bool enemyCaster)
{
    return CastKind(tables.enemies, number, RequiredRow(tables.rows, number).targetKind, enemyCaster);
}

template <const ActionTables& tables> bool TableBranch(int number)
{
    return FindRow(tables.enemies, number) != nullptr;
}

int SubclassKind(int number, bool enemyCaster)
{
    return CastKind(kSubclassEnemyRows, number, RequiredRow(kSubclassActionRows, number).targetKind, enemyCaster);
}

bool SubclassBranch(int number)
{
    return FindRow(kSubclassEnemyRows, number) != nullptr;
}

int BasicKind(int number, bool)
{
    return RequiredRow(kBasicActionRows, number).targetKind;
}

bool NoBranch(int)
{
    return false;
}

const EffectFamily kEffectFamilies[] = {
    { "roster 1-16", roster_rows::kEffectRows01to16, TableKind<kRoster01to16Tables>, TableBranch<kRoster01to16Tables>,
        false },
    { "roster 17-32", roster_rows::kEffectRows17to32, TableKind<kRoster17to32Tables>, TableBranch<kRoster17to32Tables>,
        false },
    { "roster 33-48", roster_rows::kEffectRows33to48, TableKind<kRoster33to48Tables>, TableBranch<kRoster33to48Tables>,
        false },
    { "sub-class", kSubclassEffectRows, SubclassKind, SubclassBranch, false },
    { "basic", kBasicEffectRows, BasicKind, NoBranch, false },
    { "enemy early", enemy_skill_rows::kEnemySkillEffectRows, TableKind<kEnemySkillTables>,
        TableBranch<kEnemySkillTables>, true },
    { "enemy late", late_skill_rows::kLateSkillEffectRows, TableKind<kLateSkillTables>, TableBranch<kLateSkillTables>,
        true },
};

/// The record a family's rows give the action of `number` at `level`, for a caster without skills or equipment:
/// amount = amount + per level x L + per half x ((L - 1) / 2), chance = chance + per level x L, each added to
/// what the rows before it wrote or written over it; the enemy-stage rows only where `enemyStage`.
std::vector<SpellEffect> RowRecord(std::span<const ActionEffectRow> rows, int number, int level, bool enemyStage)
{
    std::vector<SpellEffect> record(kSpellEffectCount);
    for (const RowStage stage : { RowStage::Party, RowStage::Enemy, RowStage::After })
        for (const ActionEffectRow& row : rows) {
            if (row.number != number || row.stage != stage || level < row.minLevel
                || (stage == RowStage::Enemy && !enemyStage))
                continue;
            SpellEffect& e = record[row.entry];
            const int amount = row.amount + row.amountPerLevel * level + row.amountPerHalf * ((level - 1) / 2);
            const int chance = row.chance + row.chancePerLevel * level;
            e.amount = row.amountOp == FieldOp::Set ? amount : e.amount + amount;
            e.chance = row.chanceOp == FieldOp::Set ? chance : e.chance + chance;
            if (row.duration >= 0)
                e.duration = row.duration;
        }
    return record;
}

bool IsAilment(int entry)
{
    return entry >= kEffectPoison && entry <= kEffectInstantDeath;
}

bool IsStatChange(int entry)
{
    return entry >= kEffectAttackChange && entry <= kEffectEvasionChange;
}

/// An ailment given or a stat lowered: these roll their chance against the target's resistance.
bool Rolled(int entry, int amount)
{
    return (IsAilment(entry) && amount >= 1) || (IsStatChange(entry) && amount <= -1);
}

int ResistanceSlot(int entry)
{
    return IsAilment(entry) ? kStatAilmentResist + entry : kStatDownResist + entry - kEffectAttackChange;
}

/// The unit an action of target kind `kind` is aimed at: a member casts from slot 0 at the foe in slot 12 or the
/// ally in slot 1, a foe from slot 12 at the member in slot 0 or its fellow in slot 13.
int AimedAt(int kind, bool enemyCaster)
{
    const bool atOwnSide = kind >= kTargetOneAlly && kind <= kTargetOwnSide;
    if (enemyCaster)
        return atOwnSide ? 13 : 0;
    return atOwnSide ? 1 : 12;
}

/// Whether an action of target kind `kind` aimed at `target` reaches `slot`, read from the kinds' meaning: the party's
/// side is hit in its front, the foes' side whole or in the row of the target.
bool Reaches(int kind, bool enemyCaster, int target, int slot)
{
    const bool partyFront = slot < kFrontSlots;
    const bool foes = slot >= kFirstEnemySlot;
    const bool targetsRow = foes && (slot <= 14) == (target <= 14);
    switch (kind) {
    case kTargetSelf: return slot == (enemyCaster ? kFirstEnemySlot : 0);
    case kTargetOneOpponent:
    case kTargetOneAlly: return slot == target;
    case kTargetOpponentRow:
    case kTargetOpponentRowFalloff: return enemyCaster ? partyFront : targetsRow;
    case kTargetAllOpponents: return enemyCaster ? partyFront : foes;
    case kTargetOwnRow:
    case kTargetOwnRowToo: return enemyCaster ? targetsRow : partyFront;
    case kTargetOwnSide: return enemyCaster ? foes : partyFront;
    case kTargetEveryone: return partyFront || foes;
    default: return false;
    }
}

/// The slots of the units of every cast, in the order the battle goes through them.
constexpr int kCastSlots[] = { 0, 1, 5, 12, 13, 15 };

/// The world of one cast: the caster in slot 0 (a member, roster 1) or slot 12 (a foe) aiming at `target`, a front
/// ally in slot 1 and a reserve member in slot 5, two more foes, in slot 13 and behind them in 15.
struct CastWorld : CasterWorld {
    CastWorld(bool enemyCaster, int target) : CasterWorld(enemyCaster ? kFirstEnemySlot : 0)
    {
        Member(1, 2);
        Member(5, 3);
        Enemy(13);
        Enemy(15);
        battle->targetSlot = target;
        for (int k = 0; k < std::ssize(kCastSlots); ++k)
            std::ranges::copy(Unit(kCastSlots[k]).EffectTable, start[k].begin());
    }

    /// Every unit as it stood, then every ailment the action cures set on all of them, and `resistance` against
    /// each entry the action rolls.
    void Prepare(const std::vector<SpellEffect>& record, int resistance)
    {
        for (int k = 0; k < std::ssize(kCastSlots); ++k) {
            CUnit& u = Unit(kCastSlots[k]);
            std::ranges::copy(start[k], u.EffectTable);
            for (int j = 0; j < kSpellEffectCount; ++j) {
                if (IsAilment(j) && record[j].amount < 0)
                    u.EffectTable[j].value = 500;
                if (Rolled(j, record[j].amount))
                    u.Stats[ResistanceSlot(j)] = resistance;
            }
        }
    }

    std::array<std::array<EffectEntry, kEffectCount>, std::size(kCastSlots)> start;
};

/// Builds the action as the battle does; a class that draws its own extra rows finds every draw at the top of its
/// range, which none of them takes, so only the rows show.
void Build(CasterWorld& w, int number, int level)
{
    platform::SetRandomHook([](int n) { return n; });
    w.battle->CreateSpell(number, level, w.battle.get());
    platform::SetRandomHook(nullptr);
    ASSERT_TRUE(w.battle->currentSpell) << number << " has a class";
}

/// One landing of the cast its row's target kind `kind` aims: each rolled entry's chance, less the resistance, met by
/// a roll one below it (`lands`) or at it; what lands is the amount moved toward 0 by half the resistance in
/// percent, at the middle of its spread. The rest is written on every unit reached without a roll.
void ExpectLanding(CastWorld& w, const std::vector<SpellEffect>& record, int kind, int resistance, bool lands)
{
    CBattle& b = *w.battle;
    const bool enemyCaster = b.actorSlot >= kFirstEnemySlot;
    w.Prepare(record, resistance);
    std::vector<std::pair<int, int>> script;
    std::vector<std::array<EffectEntry, kEffectCount>> want;
    for (const int slot : kCastSlots) {
        std::array<EffectEntry, kEffectCount>& table = want.emplace_back();
        std::ranges::copy(w.Unit(slot).EffectTable, table.begin());
        if (!Reaches(kind, enemyCaster, b.targetSlot, slot))
            continue;
        for (int j = 0; j < kSpellEffectCount; ++j) {
            const int a = record[j].amount;
            EffectEntry& e = table[j];
            if (a == 0)
                continue;
            if (!Rolled(j, a)) {
                if (IsAilment(j))
                    e.value = 0;
                else if (IsStatChange(j))
                    e.value = std::min(e.value + a, 100);
                else
                    e = { a, record[j].duration };
                continue;
            }
            const int moved = a - resistance / 2 * a / 100;
            const int chance = moved == 0 ? 0 : std::max(record[j].chance - resistance, 0);
            const int roll = lands ? std::max(std::min(chance, 100) - 1, 0) : std::min(chance, 99);
            script.push_back({ 99, roll });
            if (roll >= chance)
                continue;
            script.push_back({ 20, 10 });
            e.value = IsAilment(j) ? std::max(e.value, moved) : std::clamp(e.value + moved, -50, 100);
        }
    }
    {
        ScriptedRandom rolls(script);
        b.InflictEffects();
        EXPECT_TRUE(rolls.Exhausted()) << "a roll for each ailment and lowering on each unit reached";
    }
    // Compared whole, and reported entry by entry only where they differ: hundreds of casts check every entry.
    for (int k = 0; k < std::ssize(kCastSlots); ++k)
        for (int j = 0; j < kEffectCount; ++j)
            if (const EffectEntry& got = w.Unit(kCastSlots[k]).EffectTable[j];
                got.value != want[k][j].value || got.extra != want[k][j].extra)
                ADD_FAILURE() << "slot " << kCastSlots[k] << " entry " << j << " holds " << got.value << " ("
                              << got.extra << "), not " << want[k][j].value << " (" << want[k][j].extra << ")";
}

/// The numbers of a family's rows, each once.
std::vector<int> Members(std::span<const ActionEffectRow> rows)
{
    std::vector<int> numbers;
    for (const ActionEffectRow& row : rows)
        if (std::ranges::find(numbers, row.number) == numbers.end())
            numbers.push_back(row.number);
    return numbers;
}

TEST(SpellRuleRuns, EverySpellsEffectRowsLandAsTheirRowsSay)
{
    for (const EffectFamily& family : kEffectFamilies)
        for (const int number : Members(family.effects))
            for (const bool enemyCaster : { false, true }) {
                const bool branch = family.enemyBranch(number);
                if (enemyCaster != family.enemySkills && !(enemyCaster && branch))
                    continue;
                for (const int level : kLevels) {
                    SCOPED_TRACE(testing::Message() << family.name << " " << number << " at level " << level
                                                    << (enemyCaster ? " cast by a foe" : " cast by a member"));
                    const std::vector<SpellEffect> record
                        = RowRecord(family.effects, number, level, enemyCaster && branch);
                    const int kind = family.targetKind(number, enemyCaster);
                    CastWorld w(enemyCaster, AimedAt(kind, enemyCaster));
                    Build(w, number, level);
                    // The record the action carries: amount, chance and duration of every entry.
                    for (int j = 0; j < kSpellEffectCount; ++j)
                        if (const SpellEffect& got = w.battle->currentSpell->effects[j]; got.amount != record[j].amount
                            || got.chance != record[j].chance || got.duration != record[j].duration)
                            ADD_FAILURE() << "entry " << j << " carries " << got.amount << " at " << got.chance
                                          << " % for " << got.duration << ", not " << record[j].amount << " at "
                                          << record[j].chance << " % for " << record[j].duration;
                    // Who it lands on, and how, as the battle aims it.
                    CBattle& b = *w.battle;
                    b.MarkTargets(b.currentSpell->TargetKind, b.targetSlot, b.actorSlot);
                    for (const int resistance : { 0, 20 })
                        for (const bool lands : { true, false }) {
                            SCOPED_TRACE(testing::Message()
                                << "resistance " << resistance << (lands ? ", rolls below" : ", rolls at the chance"));
                            ExpectLanding(w, record, kind, resistance, lands);
                        }
                }
            }
}

// ---- the sub-class actions' records -------------------------------------------------------------------------------

/// The record the sub-class rows give the action of `row` at `level` for a caster without skills or equipment that
/// carries an `OverheatLevel` of `overheat`: the action row, its level steps and the power scaling; a foe's values
/// over them where the enemy rows hold the action.
void SubclassRecord(CSpell& want, const SubclassActionRow& row, int level, int overheat, bool enemyCaster)
{
    want.mpCost = overheat + row.baseCost + row.costPerLevel * (level - 1);
    want.TargetKind = row.targetKind;
    want.elements[row.element] = 1;
    want.attackCoef = row.attackCoef;
    want.magicCoef = row.magicCoef;
    want.defenceRatio = row.defenceRatio;
    want.mindRatio = row.mindRatio;
    want.accuracy = row.accuracy;
    want.gaugeAfter = row.gaugeAfter;
    for (const SubclassLevelStep& step : kSubclassLevelSteps)
        if (step.number == row.number)
            want.*step.field += step.step * ((level - step.from) / step.every);
    if (row.number == subclass_rules::kFlowerBlessingGauge.spell)
        want.gaugeAfter = hit_rules::At(subclass_rules::kFlowerBlessingGauge.gauge, level);
    want.power = level >= 2 ? row.power + row.power * 50 / 1000 * (level - 1) : row.power;
    const EnemyRow* enemy = FindRow(kSubclassEnemyRows, row.number);
    if (!enemy || !enemyCaster)
        return;
    want.mpCost = 0;
    if (enemy->clearElement)
        want.elements[row.element] = 0;
    for (const auto& [field, value] :
        { std::pair{ &CSpell::TargetKind, enemy->targetKind }, std::pair{ &CSpell::attackCoef, enemy->attackCoef },
            std::pair{ &CSpell::magicCoef, enemy->magicCoef }, std::pair{ &CSpell::defenceCoef, enemy->defenceCoef },
            std::pair{ &CSpell::mindCoef, enemy->mindCoef }, std::pair{ &CSpell::defenceRatio, enemy->defenceRatio },
            std::pair{ &CSpell::mindRatio, enemy->mindRatio }, std::pair{ &CSpell::power, enemy->power },
            std::pair{ &CSpell::accuracy, enemy->accuracy }, std::pair{ &CSpell::gaugeAfter, enemy->gaugeAfter } })
        if (value != kKeep)
            want.*field = value;
}

TEST(SpellRuleRuns, EverySubclassActionsRecordIsItsRowsAtEachLevelForMembersAndFoes)
{
    // The level steps show from level 2 on, the fifth level's own step at 5.
    for (const SubclassActionRow& row : kSubclassActionRows)
        for (const bool enemyCaster : { false, true })
            for (const int level : { 1, 4, 5 }) {
                SCOPED_TRACE(testing::Message()
                    << row.number << " at level " << level << (enemyCaster ? " cast by a foe" : " cast by a member"));
                CasterWorld w(enemyCaster ? kFirstEnemySlot : 0);
                const CSpell& got = w.Cast(row.number, level);
                CSpell want;
                SubclassRecord(want, row, level, kCasterOverheat, enemyCaster);
                EXPECT_EQ(got.mpCost, want.mpCost);
                EXPECT_EQ(got.TargetKind, want.TargetKind);
                EXPECT_TRUE(std::ranges::equal(got.elements, want.elements)) << "element flags";
                EXPECT_EQ(got.attackCoef, want.attackCoef);
                EXPECT_EQ(got.magicCoef, want.magicCoef);
                EXPECT_EQ(got.defenceCoef, want.defenceCoef);
                EXPECT_EQ(got.mindCoef, want.mindCoef);
                EXPECT_EQ(got.defenceRatio, want.defenceRatio);
                EXPECT_EQ(got.mindRatio, want.mindRatio);
                EXPECT_EQ(got.power, want.power);
                EXPECT_EQ(got.accuracy, want.accuracy);
                EXPECT_EQ(got.gaugeAfter, want.gaugeAfter);
            }
}

// ---- the lowerings a spell draws as it is built -------------------------------------------------------------------

TEST(SpellRuleRuns, EveryDrawnLoweringLowersTheStatsItsDrawsPickByItsRow)
{
    struct Case {
        const hit_rules::DrawnLowering& row;
        bool enemyCaster;
    };
    for (const Case& c : { Case{ roster_rules::kFlameWaveLowering, false },
             Case{ roster_rules::kFlameWaveLowering, true }, Case{ enemy_rules::kCometLowering, true } })
        for (const int level : kLevels) {
            SCOPED_TRACE(testing::Message()
                << c.row.spell << " at level " << level << (c.enemyCaster ? " cast by a foe" : " cast by a member"));
            // The draws pick every second stat of the row: 0 for the first, the top of the range for the next, 0,
            // then 1, and so on.
            std::vector<std::pair<int, int>> script;
            std::vector<int> picked;
            for (int k = 0; k < 7; ++k) {
                if ((c.row.stats & (1u << k)) == 0)
                    continue;
                const int n = int(script.size());
                script.push_back({ c.row.drawTop, n % 2 == 0 ? 0 : n % 4 == 1 ? c.row.drawTop : 1 });
                if (n % 2 == 0)
                    picked.push_back(k);
            }
            CasterWorld w(c.enemyCaster ? kFirstEnemySlot : 0);
            {
                ScriptedRandom draws(script);
                w.battle->CreateSpell(c.row.spell, level, w.battle.get());
                EXPECT_TRUE(draws.Exhausted()) << "one draw a stat";
            }
            for (int k = 0; k < 7; ++k) {
                const bool lowered = std::ranges::find(picked, k) != picked.end();
                const SpellEffect& e = w.battle->currentSpell->effects[kEffectAttackChange + k];
                EXPECT_EQ(e.amount, lowered ? c.row.amount : 0) << "stat " << k;
                EXPECT_EQ(e.chance, lowered ? hit_rules::At(c.row.chance, level) : 0) << "stat " << k;
            }
        }
}

// ---- the equipment that carries an ailment with its wearer's attacks ---------------------------------------------

TEST(SpellRuleRuns, EveryStrikingPieceLandsItsRowsAilmentWithTheWearersAttacks)
{
    for (const passive_rule::ItemStrike& strike : passive_rule::kItemStrikes)
        for (const int attack : { 10000, 10001 }) {
            SCOPED_TRACE(testing::Message() << "item " << strike.item << " with " << attack);
            std::vector<SpellEffect> record(kSpellEffectCount);
            record[strike.ailment] = { strike.amount, 100, strike.chance };
            CastWorld w(false, 12);
            w.Equip(1, strike.item);
            Build(w, attack, 1);
            const SpellEffect& got = w.battle->currentSpell->effects[strike.ailment];
            EXPECT_EQ(got.amount, strike.amount);
            EXPECT_EQ(got.chance, strike.chance);
            w.battle->MarkTargets(w.battle->currentSpell->TargetKind, 12, 0);
            for (const int resistance : { 0, 20 })
                for (const bool lands : { true, false }) {
                    SCOPED_TRACE(testing::Message() << "resistance " << resistance << (lands ? ", lands" : ""));
                    ExpectLanding(w, record, kTargetOneOpponent, resistance, lands);
                }
        }
}

// ---- the healer's and the enchanter's skills on the heals, cures and raises they cast ---------------------------

/// What a cast left on the ally in slot 1: the HP change it is to take (negative heals), its poison and fear, and
/// its attack, defence and mind changes.
struct HealLook {
    int64_t pending;
    int poison, fear;
    int attack, defence, mind;
};

/// The member in slot 0, holding `skill` at `level` (none at level 0), casts `spell` at level 1 on the ally in slot
/// 1 (HP 500 of 1,000, poisoned and afraid where `ailing`): the damage and the effects as the battle works them out,
/// the random factor at the middle of its range and any chance of the chain met by `roll`.
HealLook Heal(int spell, int skill, int level, bool ailing, int roll = 99)
{
    CasterWorld w;
    w.Member(1, 2).Hp = 500;
    if (ailing)
        w.Unit(1).EffectTable[kEffectPoison].value = w.Unit(1).EffectTable[kEffectFear].value = 500;
    if (level >= 1)
        w.Learn(1, skill, level);
    CBattle& b = *w.battle;
    b.targetSlot = 1;
    Build(w, spell, 1);
    b.MarkTargets(b.currentSpell->TargetKind, 1, 0);
    platform::SetRandomHook([roll](int n) { return n == 99 ? roll : n / 2; });
    b.ComputeDamage();
    b.InflictEffects();
    platform::SetRandomHook(nullptr);
    const CUnit& ally = w.Unit(1);
    return { b.pendingHp[1], ally.EffectTable[kEffectPoison].value, ally.EffectTable[kEffectFear].value,
        ally.EffectTable[kEffectAttackChange].value, ally.EffectTable[kEffectAttackChange + 1].value,
        ally.EffectTable[kEffectAttackChange + 3].value };
}

TEST(SpellRuleRuns, TheHealersAndEnchantersSkillsWorkOnTheirCastsByTheirRows)
{
    using namespace passive_rule;
    // A heal (1340), a cure of poison and fear (1341) and a raise of attack and magic (1350), all at level 1.
    constexpr int kHealSpell = 1340, kCureSpell = 1341, kRaiseSpell = 1350;
    const HealLook heal = Heal(kHealSpell, 0, 0, true);
    const HealLook cure = Heal(kCureSpell, 0, 0, true);
    const HealLook raise = Heal(kRaiseSpell, 0, 0, false);
    ASSERT_LT(heal.pending, 0) << "the heal heals";
    ASSERT_EQ(heal.poison, 500) << "the plain heal cures nothing";
    ASSERT_EQ(cure.pending, 0);
    ASSERT_GT(raise.attack, 0);
    for (const int level : { 1, 3 }) {
        SCOPED_TRACE(testing::Message() << "skill level " << level);
        EXPECT_EQ(Heal(kHealSpell, kHealingHand.skill, level, true).pending,
            RaisedBy(heal.pending, PercentAt(kHealingHand, level)))
            << "the healing given";
        // The heal's cure: a roll below the chance frees the ally of every ailment, one at it of none.
        const int cureChance = PercentAt(kHealingCure, level);
        const HealLook cured = Heal(kHealSpell, kHealingCure.skill, level, true, cureChance - 1);
        EXPECT_EQ(cured.poison + cured.fear, 0) << "a heal that also cures";
        const HealLook uncured = Heal(kHealSpell, kHealingCure.skill, level, true, cureChance);
        EXPECT_EQ(uncured.poison + uncured.fear, 1000) << "a heal whose cure did not come";
        // A cure that frees the ally heals a share of its HP; a cure with nothing to free, none.
        EXPECT_EQ(Heal(kCureSpell, kCureHeal.skill, level, true).pending,
            cure.pending - 1000 * PercentAt(kCureHeal, level) / 100);
        EXPECT_EQ(Heal(kCureSpell, kCureHeal.skill, level, false).pending, cure.pending);
        // The healed ally's defence and mind rise.
        const HealLook guarded = Heal(kHealSpell, kHealedGuard.skill, level, true);
        EXPECT_EQ(guarded.defence, kHealedGuard.stats & kDefence ? PercentAt(kHealedGuard, level) : 0);
        EXPECT_EQ(guarded.mind, kHealedGuard.stats & kMind ? PercentAt(kHealedGuard, level) : 0);
        EXPECT_EQ(guarded.attack, kHealedGuard.stats & kAttack ? PercentAt(kHealedGuard, level) : 0);
        // A raise heals a share of the ally's HP, and lands stronger.
        EXPECT_EQ(Heal(kRaiseSpell, kRaiseHeal.skill, level, false).pending,
            raise.pending - 1000 * PercentAt(kRaiseHeal, level) / 100);
        EXPECT_EQ(Heal(kRaiseSpell, kStrongerRaises.skill, level, false).attack,
            raise.attack + raise.attack * PercentAt(kStrongerRaises, level) / 100);
    }
}

// ---- concentrate and the skills that act on it ------------------------------------------------------------------

/// What concentrating left: the MP cost (negative: MP gained), the HP the holder is to heal, its TP, its next-hit
/// boost and attack change, and the MP and attack change of the front ally in slot 1 (roster member 12).
struct FocusLook {
    int cost;
    int64_t pending;
    int64_t tp;
    EffectEntry boost;
    int ownAttack;
    int64_t allyMp;
    int allyAttack;
};

/// The member in slot 0 (HP 600 and MP `mp` of 1,000 and 100, TP 10, regenerating 10 HP and 5 MP), holding `skill`
/// at `level` (none at level 0), concentrates beside member 12 (MP 50, attack lowered by 40).
FocusLook Concentrate(int skill, int level, int64_t mp = 33)
{
    CasterWorld w;
    CUnit& holder = w.Unit(0);
    holder.Hp = 600;
    holder.Mp = mp;
    holder.Tp = 10;
    holder.HpRegen = 10;
    holder.MpRegen = 5;
    CUnit& ally = w.Member(1, concentrate::kCheeredMember);
    ally.Mp = 50;
    ally.EffectTable[kEffectAttackChange].value = -40;
    if (level >= 1)
        w.Learn(1, skill, level);
    Build(w, 10060, 1);
    w.battle->currentSpell->OnHit();
    return { w.battle->currentSpell->mpCost, w.battle->pendingHp[0], holder.Tp, holder.EffectTable[kEffectBoost],
        holder.EffectTable[kEffectAttackChange].value, ally.Mp, ally.EffectTable[kEffectAttackChange].value };
}

TEST(SpellRuleRuns, TheConcentrateSkillsActByTheirRows)
{
    using namespace concentrate;
    const FocusLook plain = Concentrate(0, 0);
    ASSERT_EQ(plain.cost, -kMpRegenTimes * 5) << "concentrating gives twice the MP regeneration";
    for (const int level : { 1, 3 }) {
        SCOPED_TRACE(testing::Message() << "skill level " << level);
        // The refills, at or below their mark and with the TP to pay; the MP one not above its mark.
        const FocusLook mpRefill = Concentrate(kMpRefill.skill, level);
        EXPECT_EQ(mpRefill.cost, plain.cost - 100 * kMpRefill.percentOfMax / 100);
        EXPECT_EQ(mpRefill.tp, 10 - kMpRefill.tpCost);
        EXPECT_EQ(Concentrate(kMpRefill.skill, level, 100 * kMpRefill.atOrBelowPercent / 100 + 1).cost, plain.cost);
        const FocusLook hpRefill = Concentrate(kHpRefill.skill, level);
        ASSERT_LE(600, 1000 * kHpRefill.atOrBelowPercent / 100);
        EXPECT_EQ(hpRefill.pending, -1000 * kHpRefill.percentOfMax / 100);
        EXPECT_EQ(hpRefill.tp, 10 - kHpRefill.tpCost);
        // The MP gained: more per level, multiplied, more after the multiplier.
        EXPECT_EQ(Concentrate(kMoreMp.skill, level).cost, plain.cost - kMoreMp.base - kMoreMp.perLevel * level);
        EXPECT_EQ(Concentrate(kMpMultiplier.skill, level).cost,
            plain.cost * (kMpMultiplier.base + kMpMultiplier.perLevel * level));
        EXPECT_EQ(Concentrate(kLateMp.skill, level).cost, plain.cost - kLateMp.base - kLateMp.perLevel * level);
        // The heal of the regeneration, the boost of the next hit.
        EXPECT_EQ(Concentrate(kRegenHeal.skill, level).pending,
            -1000 * 10 * (kRegenHeal.base + kRegenHeal.perLevel * level) / 100);
        const EffectEntry boost = Concentrate(kNextHitBoost.skill, level).boost;
        EXPECT_EQ(boost.value, kNextHitBoost.base + kNextHitBoost.perLevel * level);
        EXPECT_EQ(boost.extra, 1) << "for one action";
        // The ally's lowering taken over, its MP and the cheer of member 12.
        const FocusLook takeOver = Concentrate(kTakeOverLowering.skill, level);
        const int share = (kTakeOverLowering.base + kTakeOverLowering.perLevel * level) * -40 / 100;
        EXPECT_EQ(takeOver.ownAttack, std::max(share, kTakeOverFloor));
        EXPECT_EQ(takeOver.allyAttack, -40 - share);
        EXPECT_EQ(Concentrate(kFrontMp.skill, level).allyMp, 50 + kFrontMp.base + kFrontMp.perLevel * level);
        EXPECT_EQ(Concentrate(kCheer.skill, level).allyAttack, -40 + kCheer.base + kCheer.perLevel * level);
    }
}

// ---- the wards of the others' resistance -------------------------------------------------------------------------

TEST(SpellRuleRuns, TheWardsRaiseTheOthersResistanceByTheirRowsTwiceFromTheFront)
{
    using namespace passive_rule;
    struct Case {
        const PartyWard& ward;
        int entry;
        int amount;
    };
    for (const Case& c : { Case{ kBodyWard, kEffectPoison, 1000 }, Case{ kBodyWard, kEffectShock, 1000 },
             Case{ kMindWard, kEffectFear, 1000 }, Case{ kMindWard, kEffectInstantDeath, 1000 },
             Case{ kMindWard, kEffectAttackChange + 2, -40 } })
        for (const int level : { 1, 3 })
            for (const int holderSlot : { 1, 5 })
                for (const bool lands : { true, false }) {
                    SCOPED_TRACE(testing::Message() << c.ward.skill << " at level " << level << " held in slot "
                                                    << holderSlot << " against entry " << c.entry);
                    BattleWorld world;
                    world.Member(0, 1).Stats[ResistanceSlot(c.entry)] = 50;
                    world.Member(holderSlot, c.ward.roster);
                    world.Learn(c.ward.roster, c.ward.skill, level);
                    world.Enemy(12);
                    CBattle& b = *world.battle;
                    b.RefreshPassives(0);
                    b.RefreshPassives(holderSlot);
                    EXPECT_EQ(world.Unit(holderSlot).EffectTable[c.ward.entry].value, 0) << "the holder's own";
                    const int steps = level * (holderSlot < kFrontSlots ? c.ward.frontFactor : 1);
                    const int resistance = 50 + 50 * steps * c.ward.percent / 100;
                    const int chance = 100 - resistance;
                    b.actorSlot = 12;
                    b.currentSpell = std::make_unique<CSpell>();
                    b.currentSpell->battle = &b;
                    b.currentSpell->effects[c.entry] = { c.amount, 0, 100 };
                    b.targetFlags[0] = 1;
                    ScriptedRandom roll
                        = lands ? ScriptedRandom{ { 99, chance - 1 }, { 20, 10 } } : ScriptedRandom{ { 99, chance } };
                    b.InflictEffects();
                    const int moved = c.amount - resistance / 2 * c.amount / 100;
                    EXPECT_EQ(world.Unit(0).EffectTable[c.entry].value, lands ? moved : 0);
                }
}

// ---- the equipment that adds to a won battle's rewards ---------------------------------------------------------

class RewardItemsTest : public BattleScene, public testing::Test {};

TEST_F(RewardItemsTest, TheCharmAndTheBooksAddTheirRowsShareForEachWearer)
{
    using namespace passive_rule;
    dungeon.DiveWins = 0;
    w.Member(0, 1);
    w.Member(1, 2);
    w.Member(5, 3);
    // The charm, for each member wearing it, in front or in reserve: a pool of 1,000 gains 10 a percent.
    const auto moneyGained = [&] {
        w.party->Money = 0;
        b.moneyPool = 1000;
        b.GrantMoney();
        return w.party->Money;
    };
    const int64_t money = moneyGained();
    w.Equip(1, kMoneyCharm.item);
    EXPECT_EQ(moneyGained(), money + 10 * kMoneyCharm.percent);
    w.Equip(3, kMoneyCharm.item);
    EXPECT_EQ(moneyGained(), money + 2 * 10 * kMoneyCharm.percent);
    // Each book, for its wearer's own experience only.
    for (const ItemReward& book : kExpBooks) {
        SCOPED_TRACE(book.item);
        w.Record(2).EquipSlots[0] = book.item;
        for (const int roster : { 1, 2 })
            w.Record(roster).Exp = 0;
        b.expPool = 1000;
        b.GrantExperience();
        EXPECT_EQ(w.Record(2).Exp - w.Record(1).Exp, 10 * book.percent);
    }
}

} // namespace spell_rule_runs
