// What a skill or item text claims about a rule, generated from the row the rule reads and looked for in the text:
// every number, element, ailment and its chance (sure or lowered by resistance), stat, whose stats or HP, where the
// holder must stand, when the skill acts, and the floor a key item opens. Each check is a function of a row and a
// text, so the last tests plant one false claim of each kind in a real text and see the check fail on it; the rows
// are the ones the battle and the gates compute with, never a copy of a text.
#include "dungeon/placement_rows.h"
#include "events/map/gate_rows.h"
#include "party/roster_names.h"
#include "spells/roster/roster_rows_01_16.h"
#include "spells/roster/roster_rows_17_32.h"
#include "spells/roster/roster_rows_33_48.h"
#include "spells/subclass/subclass_rows.h"
#include "support/claim_text.h"
#include "support/table_text.h"
#include "tables/passive_rule_rows.h"
#include "tables/subclass_skill_rows.h"
#include "tables/turn_skill_rows.h"
#include "tables/unique_skill_rows.h"
#include "town/subclass_rows.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Named, as the tables' tests are built as one unit and share their anonymous namespace.
namespace rule_claims {

using namespace claim_text;
using namespace passive_rule;
using namespace table_text;

std::string_view ShortName(int roster)
{
    return kRosterNames[roster].shortName;
}

// ---- the situational stat steps -------------------------------------------------------------------------------------

/// What a stat step's text must say: whose stats, which, by how much a point, and what a point is.
std::vector<std::string> StatStepClaims(const StatStep& step)
{
    const std::string whom = step.whom == Whom::Party ? "味方全員の" : "自分の";
    const bool perLevel = step.count == Count::Level || step.count == Count::CompanionLevel;
    std::vector<std::string> claims{ whom + StatsPhrase(step.stats), PercentPhrase(step.percent, perLevel) };
    if (step.count == Count::Unit || step.count == Count::CompanionLevel)
        claims.push_back("一人につき");
    for (const PartnerRow& p : kPartnerRows)
        if (p.step->skill == step.skill)
            claims.push_back(std::string(ShortName(p.roster)) + (p.inFront ? "が前列にいる間" : "が控えにいる間"));
    for (const CompanionRow& c : kCompanionRows) {
        if (c.step->skill != step.skill)
            continue;
        std::vector<std::string_view> names;
        for (int roster : c.rosters)
            if (roster != 0)
                names.push_back(ShortName(roster));
        claims.push_back("前列に" + Joined(names, "・") + "がいると");
    }
    return claims;
}

std::vector<const StatStep*> AllStatSteps()
{
    std::vector<const StatStep*> steps;
    for (const auto& run : { std::span<const StatStep>(kOwnSteps), std::span<const StatStep>(kLateSteps),
             std::span<const StatStep>(kTailSteps) })
        for (const StatStep& step : run)
            steps.push_back(&step);
    return steps;
}

TEST(RuleClaims, EveryStatStepSaysWhoseStatsRiseAndByHowMuch)
{
    const CClassSkill table;
    const std::vector<const StatStep*> steps = AllStatSteps();
    ASSERT_EQ(steps.size(), 21u);
    for (const StatStep* step : steps) {
        SCOPED_TRACE(step->skill);
        EXPECT_EQ(ClaimsFault(StatStepClaims(*step), SkillProse(table, step->skill)), "");
    }
    // 337's point heals too.
    EXPECT_EQ(ClaimsFault({ "手番ごとに最大HPの" + Text(kCompanionHealPercent) + "％×SLvとMP＋SLvを回復する" },
                  SkillProse(table, kCompanions337.skill)),
        "");
    EXPECT_EQ(ClaimsFault({ "控えにいる間、自分の敏捷が" + Text(kReserveSpeed.numerator) + "/"
                              + Text(kReserveSpeed.denominator) + "上がる" },
                  SkillProse(table, kReserveSpeed.skill)),
        "");
}

// ---- the families -------------------------------------------------------------------------------------------------

/// What member k of a family must say.
std::vector<std::string> FamilyClaims(const Family& family, int k)
{
    const std::string amount = "（" + PercentPhrase(family.percent, family.perLevel) + "）";
    // The front row's skills count for the element families as for the slayers.
    if (&family == &kElementPower)
        return { "前列にいる間、敵が受ける" + std::string(kElementWords[k]) + "属性のダメージが上がる" + amount };
    // The ward lowers the damage by its percent.
    if (&family == &kElementWard)
        return { "前列にいる間、味方が受ける" + std::string(kElementWords[k]) + "属性のダメージが減る（"
            + PercentPhrase(-family.percent, family.perLevel) + "）" };
    if (&family == &kSlayer)
        return { "前列にいる間", "敵に与えるダメージが上がる" + amount };
    if (&family == &kFrontRaise)
        return { "前列全員の" + std::string(kStatWords[k]) + "が上がる" + amount };
    if (&family == &kFoeLowering)
        return { "敵全員の" + std::string(kStatWords[k]) + "を下げる" + amount,
            "確率" + Text(kFoeLoweringChance) + "％" };
    return { "自分の" + std::string(kStatWords[k]) + "が上がる" + amount };
}

TEST(RuleClaims, EveryFamilyMemberNamesItsElementOrStatAndNumber)
{
    const CClassSkill table;
    for (const Family* family : { &kElementPower, &kElementWard, &kSlayer, &kFrontRaise, &kFoeLowering, &kOwnRaise })
        for (int k = 0; k < family->count; ++k) {
            SCOPED_TRACE(family->first + k);
            EXPECT_EQ(ClaimsFault(FamilyClaims(*family, k), SkillProse(table, family->first + k)), "");
        }
}

/// What a strike skill must say: the ailment it carries or the stat it lowers, the amount and the chance.
std::vector<std::string> StrikeClaims(const StrikeFamily& family, int k)
{
    const std::string chance = "確率＋" + Text(family.chance) + "％";
    if (&family == &kAilmentStrike)
        return { "自分の攻撃やスキルが" + std::string(kAilmentWords[k]) + "を与えるようになる", chance };
    return { "自分の攻撃やスキルが敵の" + std::string(kStatWords[k]) + "を下げるようになる",
        "（" + PercentPhrase(family.amount, false) + "、" + chance + "）" };
}

/// What a piece that carries an ailment must say on its effect line.
std::string ItemStrikeClaim(const ItemStrike& strike)
{
    return "攻撃時に" + std::string(kAilmentWords[strike.ailment]) + "付与（確率+" + Text(strike.chance) + "%）";
}

TEST(RuleClaims, EveryStrikeNamesItsAilmentOrStatAndChance)
{
    const CClassSkill skills;
    for (const StrikeFamily* family : { &kAilmentStrike, &kLoweringStrike })
        for (int k = 0; k < family->count; ++k) {
            SCOPED_TRACE(family->first + k);
            EXPECT_EQ(ClaimsFault(StrikeClaims(*family, k), SkillProse(skills, family->first + k)), "");
        }
    const CEquipList items;
    for (const ItemStrike& strike : kItemStrikes) {
        SCOPED_TRACE(strike.item);
        EXPECT_EQ(ClaimsFault({ ItemStrikeClaim(strike) }, items.EquipEffectText[strike.item]), "");
    }
}

// ---- the damage chain ---------------------------------------------------------------------------------------------

/// What a skill of the damage chain must say.
std::vector<std::string> DamageSkillClaims(const DamageRow& row)
{
    // The front's ward lowers the damage its members take by its percent; the others raise what the holder deals.
    const int percent = &row == &kFrontWard ? -row.percent : row.percent;
    std::vector<std::string> claims{ "（" + PercentPhrase(percent, row.perLevel) + "）" };
    // The ward and the weak point count from the front row's skills.
    if (&row == &kFrontWard || &row == &kWeakPoint)
        claims.push_back("前列にいる間");
    if (&row == &kFrontWard)
        claims.push_back("前列の味方が受けるダメージ");
    if (&row == &kAilingTarget)
        claims.push_back("即死以外の状態異常にかかった敵");
    if (&row == &kRowStrike)
        claims.push_back("敵一列");
    if (row.hp == WhoseHp::Own)
        claims.push_back("自分のHPが満タンのとき");
    if (row.hp == WhoseHp::Target)
        claims.push_back("相手のHPが満タンのとき");
    return claims;
}

bool IsMarkedPiece(const DamageRow& row)
{
    return std::ranges::any_of(kMarkedPieces, [&](const DamageRow& piece) { return &piece == &row; });
}

/// What an equipment piece's effect line must say with its numbers.
std::vector<std::string> DamageItemClaims(const DamageRow& row)
{
    if (&row == &kOldCrown)
        return { Text(row.chance) + "%の確率でダメージ" + Text((100 + row.percent) / 100) + "倍" };
    if (&row == &kMoonCloak)
        return { Text(row.chance) + "%の確率で被ダメージ" + Text(100 - row.percent) };
    std::string when = "与ダメージ";
    if (row.element >= 0)
        when = std::string(kElementWords[row.element]) + "属性ダメージ";
    if (row.hp == WhoseHp::Target)
        when = "相手のHPが満タンのとき与ダメージ";
    if (row.hp == WhoseHp::Own)
        when = "自分のHPが満タンのとき与ダメージ";
    if (IsMarkedPiece(row))
        when = "弱点か強い耐性への与ダメージ";
    std::vector<std::string> claims{ when + "+" + Text(row.percent) + "%" };
    // The banner's holder takes as much less as it deals more.
    if (&row == &kWarBanner)
        claims.push_back("被ダメージ-" + Text(row.percent) + "%");
    return claims;
}

constexpr const DamageRow* kDamageSkills[] = { &kFrontWard, &kAilingTarget, &kWeakPoint, &kFullHpPower, &kRowStrike };
constexpr const DamageRow* kDamageItems[] = { &kMarkedPieces[0], &kMarkedPieces[1], &kStarBelt, &kElementPieces[0],
    &kElementPieces[1], &kOldCrown, &kMoonCloak, &kWarBanner };

TEST(RuleClaims, EveryDamageRowIsGivenWithItsNumberAndCondition)
{
    const CClassSkill skills;
    for (const DamageRow* row : kDamageSkills) {
        SCOPED_TRACE(row->id);
        EXPECT_EQ(ClaimsFault(DamageSkillClaims(*row), SkillProse(skills, row->id)), "");
    }
    const CEquipList items;
    for (const DamageRow* row : kDamageItems) {
        SCOPED_TRACE(row->id);
        EXPECT_EQ(ClaimsFault(DamageItemClaims(*row), items.EquipEffectText[row->id]), "");
    }
}

// ---- each turn and after a battle ---------------------------------------------------------------------------------

std::vector<std::string> TurnRaiseClaims(const TurnRaise& raise)
{
    return { "自分の" + StatsPhrase(raise.stats) + "が上がる（" + PercentPhrase(raise.percent, raise.perLevel) + "）" };
}

std::vector<std::string> TurnHealClaims(const TurnHeal& heal)
{
    return { "手番ごとに自分のHPが最大HPの" + Text(heal.percent) + "％" + (heal.perLevel ? "×SLv" : "") + "回復する" };
}

/// What the aura must say: whom, which ailment, each chance and strength, and that the resistance counts against
/// the kind it favours as against any foe.
std::vector<std::string> AuraClaims(const Aura& aura, std::string_view kindName)
{
    const std::string ailment(kAilmentWords[aura.ailment]);
    return { "敵全員を確率" + Text(aura.chance) + "％で" + ailment + "させる（強さ" + PerLevel(aura.perLevel) + "）",
        std::string(kindName) + "には確率" + Text(aura.kindChance) + "％、強さ"
            + PerLevel(aura.perLevel + aura.kindBonus) + "で" + ailment + "させる",
        "どちらも確率から敵の" + ailment + "耐性を引き、強さを耐性の半分％だけ弱める" };
}

/// The creature kind's name, as its slayer skill is named.
std::string KindName(const CClassSkill& table, int kind)
{
    std::string name = table.SkillName[kSlayer.first + kind];
    return name.substr(0, name.find("特効"));
}

std::vector<std::string> TpThriftClaims(const TpThrift& thrift)
{
    return { "前列では－" + PerLevel(thrift.frontPerLevel) + "（最低" + Text(thrift.frontFloor) + "は減る）",
        "倒れている間は" + Text(thrift.fallenLoss) + "から－" + PerLevel(thrift.fallenPerLevel) };
}

std::vector<std::string> EscapeThriftClaims(const EscapeThrift& thrift)
{
    return { "逃げたあとの前列のTP", Text(thrift.factor) + "倍から" + Text(thrift.thriftFactor) + "倍に" };
}

TEST(RuleClaims, TheTurnAndAfterBattleSkillsGiveTheirRowsNumbers)
{
    const CClassSkill table;
    for (const TurnRaise* raise : { &kTurnSpeedUp, &kTurnGrowth }) {
        SCOPED_TRACE(raise->skill);
        EXPECT_EQ(ClaimsFault(TurnRaiseClaims(*raise), SkillProse(table, raise->skill)), "");
    }
    for (const TurnHeal* heal : { &kTurnRegen, &kLevelledRegen, &kStrongRegen }) {
        SCOPED_TRACE(heal->skill);
        EXPECT_EQ(ClaimsFault(TurnHealClaims(*heal), SkillProse(table, heal->skill)), "");
    }
    EXPECT_EQ(ClaimsFault(AuraClaims(kParalysingAura, KindName(table, kParalysingAura.kind)),
                  SkillProse(table, kParalysingAura.skill)),
        "");
    EXPECT_EQ(ClaimsFault(TpThriftClaims(kTpThrift), SkillProse(table, kTpThrift.skill)), "");
    EXPECT_EQ(ClaimsFault(EscapeThriftClaims(kEscapeThrift), SkillProse(table, kEscapeThrift.skill)), "");
}

/// The skills the start of their holder's turn reads, each from the row its rule computes with.
std::vector<int> TurnStartSkills()
{
    std::vector<int> skills = { kDesperation.skill, kFullMpSurge.skill, kSelfCure.skill, kMartialRegen.skill,
        kPoisonFeed.skill, kWoundedMp.skill, kSlump.skill, kBlessing.skill, kOutnumbered.skill, kOverflowHeal.skill,
        kLossFeed.skill, kAilmentFeed.skill, kBalanceRegen.skill, kMpTrickle.skill, kLossFade.skill, kAilmentFade.skill,
        kTurnSpeedUp.skill, kTurnGrowth.skill, kTurnRegen.skill, kLevelledRegen.skill, kStrongRegen.skill,
        kParalysingAura.skill, kEmptySlotHeal.skill, kAfflictedHeal.skill, kRearGuardMp.skill, kTurnMp.skill,
        kCrowdMp.skill, kCrushGuard.skill, kHalveGuard.skill, kHalfWoundHeal.skill, kMorale.skill, kMirror.skill };
    for (const Family* family : { &kOwnRaise, &kFrontRaise, &kFoeLowering })
        for (int k = 0; k < family->count; ++k)
            skills.push_back(family->first + k);
    return skills;
}

/// Empty when the text says the skill acts each time its holder's turn comes.
std::string TurnStartFault(std::string_view text)
{
    for (std::string_view when : { "手番ごとに", "自分の手番が来るたびに", "手番の始めに" })
        if (text.find(when) != std::string_view::npos)
            return {};
    return "says not that it acts each turn of its holder: " + std::string(text);
}

TEST(RuleClaims, EveryTurnStartSkillSaysItActsEachTurnOfItsHolder)
{
    const CClassSkill table;
    for (int skill : TurnStartSkills()) {
        SCOPED_TRACE(skill);
        EXPECT_EQ(TurnStartFault(SkillProse(table, skill)), "");
    }
}

// ---- the skills that count from the front row ----------------------------------------------------------------------

/// Where the holder of a skill must stand for it to count, as the text says it: "前列にいる間" for the skills the
/// battle reads from the front row's skills; for a row with a stand, as its stand is the front or not.
struct StandClaim {
    int skill;
    std::string claim;
    bool front = true;
};

std::vector<StandClaim> StandClaims()
{
    std::vector<StandClaim> claims;
    for (int skill : { kCommandGuard.skill, kCommandDamage.skill, kPartyEvasion.skill, kPartyAccuracy.skill,
             kWeakenResist.skill, kLastingChanges.skill })
        claims.push_back({ skill, "前列にいる間" });
    const auto byStand = [&](int skill, Stand stand) {
        claims.push_back({ skill, "前列にいる間", stand == Stand::Front });
    };
    byStand(kBetterGuard.skill, kBetterGuard.stand);
    for (int j = 0; j <= 5; ++j)
        byStand(kAilmentWard.skill + j, kAilmentWard.stand);
    for (const Ward* ward : { &kDeathWard, &kLoweringWard, &kLoweringBuffer, &kAilmentBuffer })
        byStand(ward->skill, ward->stand);
    byStand(kSwapMp.skill, kSwapMp.stand);
    claims.push_back({ kCommandStart.skill, "前列にいると" });
    claims.push_back({ kRearGuardMp.skill, "前列が4人そろい自分が" + Text(kRearGuardMp.slot + 1) + "番目にいるとき",
        kRearGuardMp.stand == Stand::Front });
    return claims;
}

/// Empty when the text says where the holder stands, or, for a skill that counts anywhere, says no such place.
std::string StandFault(const StandClaim& stand, std::string_view text)
{
    if (Says(text, stand.claim) == stand.front)
        return {};
    return (stand.front ? "misses \"" : "counts anywhere, yet says \"") + stand.claim + "\" in: " + std::string(text);
}

TEST(RuleClaims, EverySkillThatCountsFromTheFrontRowSaysSo)
{
    const CClassSkill table;
    for (const StandClaim& stand : StandClaims()) {
        SCOPED_TRACE(stand.skill);
        EXPECT_EQ(StandFault(stand, SkillProse(table, stand.skill)), "");
    }
}

// ---- the heals that count the healer's skills --------------------------------------------------------------------

/// The heal skills the damage rule reads from the actor's skills: a text gives them as its holder's own heals.
constexpr int kOwnHealSkills[]
    = { kHealingHand.skill, kHealingCure.skill, kCureHeal.skill, kHealedGuard.skill, kRaiseHeal.skill };

/// Empty when the text begins with the holder's own act: "自分がかける回復", "自分の術で".
std::string OwnActFault(std::string_view text)
{
    return text.starts_with("自分が") || text.starts_with("自分の")
        ? std::string{}
        : "says not that the holder acts: " + std::string(text);
}

TEST(RuleClaims, EveryHealSkillOfTheHealerSaysTheHealIsItsHoldersOwn)
{
    const CClassSkill table;
    for (int skill : kOwnHealSkills) {
        SCOPED_TRACE(skill);
        EXPECT_EQ(OwnActFault(SkillProse(table, skill)), "");
    }
}

// ---- leaving the front --------------------------------------------------------------------------------------------

/// What the rule of a member leaving the front row does, as the texts say when: the retreat's gains, and the heat and
/// morale that fall back to 0.
std::vector<std::pair<int, std::string>> LeaveFrontClaims()
{
    return { { kRetreatRefill.skill, "控えに下がると" }, { kRetreatMp.skill, "控えに下がると" },
        { kRetreatFullHeal.skill, "控えに下がると" }, { kOverheat.skill, "前列を離れると0に戻る" },
        { kMorale.skill, "前列を離れると0に戻る" } };
}

TEST(RuleClaims, EverySkillOfLeavingTheFrontSaysItComesWhenTheHolderLeaves)
{
    const CClassSkill table;
    for (const auto& [skill, when] : LeaveFrontClaims()) {
        SCOPED_TRACE(skill);
        EXPECT_EQ(ClaimsFault({ when }, SkillProse(table, skill)), "");
    }
}

// ---- the falls a skill answers --------------------------------------------------------------------------------------

/// Whose fall each knock-out rule answers, and where its holder must stand for it, as the texts say it: the rally
/// answers from any party slot, the MP only from the front; the others answer the holder's own fall, or count every
/// fall of the battle.
std::vector<std::pair<int, std::string>> FallTriggers()
{
    const auto rescue = [](const TpRescue& row) { return "倒れたとき、TPが" + Text(row.tp) + "以上あれば"; };
    return { { kRallyOnFall.skill, "前列の味方が倒れるたびに" },
        { kFallMp.skill, "前列にいる間、前列の味方が倒れるたびに" }, { kLastHeal.skill, "自分が倒れたとき" },
        { kFallenRally.skill, "自分が倒れると" }, { kEndure.skill, rescue(kEndure) },
        { kRevive.skill, rescue(kRevive) }, { kFallenAllies.skill, "この戦闘で倒れた味方一人につき" } };
}

TEST(RuleClaims, EveryKnockoutSkillSaysWhoseFallItAnswersAndWhereItsHolderStands)
{
    const CClassSkill table;
    for (const auto& [skill, trigger] : FallTriggers()) {
        SCOPED_TRACE(skill);
        EXPECT_EQ(ClaimsFault({ trigger }, SkillProse(table, skill)), "");
    }
}

// ---- the spells' stat changes and ailments ------------------------------------------------------------------------

std::vector<ActionEffectRow> PartyEffectRows()
{
    std::vector<ActionEffectRow> out;
    for (const ActionTables* t : { &kRoster01to16Tables, &kRoster17to32Tables, &kRoster33to48Tables })
        for (const ActionEffectRow& e : t->effects)
            if (e.stage != RowStage::Enemy)
                out.push_back(e);
    out.insert(out.end(), std::begin(kSubclassEffectRows), std::end(kSubclassEffectRows));
    return out;
}

/// "17＋SLv＋(SLv－1)÷2" for amount 17, one a level and one every second level past the first.
std::string AmountFormula(const ActionEffectRow& e)
{
    // A lowering past the floor of -50 is written as the floor.
    if (e.amount <= -50 && e.amountPerLevel == 0 && e.amountPerHalf == 0)
        return "限界の50";
    const bool negative = e.amount < 0;
    const auto sign = [&](int v) { return (v < 0) == negative ? "＋" : "－"; };
    std::string text = Text(std::abs(e.amount));
    if (e.amountPerLevel != 0)
        text += sign(e.amountPerLevel) + PerLevel(std::abs(e.amountPerLevel));
    if (e.amountPerHalf != 0)
        text += sign(e.amountPerHalf) + std::string(std::abs(e.amountPerHalf) == 1 ? "" : Text(e.amountPerHalf) + "×")
            + "(SLv－1)÷2";
    return e.amountPerLevel != 0 || e.amountPerHalf != 0 ? "(" + text + ")" : text;
}

/// The chance of a lowering as a spell's text gives it: "確率75＋5×SLv％", "確率100％－耐性" where a foe's resistance
/// takes a chance of 100 or more below 100, "必ず" where it never can (claim_text::FoeChanceText).
std::string ChanceFormula(const ActionEffectRow& e)
{
    const std::string chance = FoeChanceText(e.entry, e.chance, e.chancePerLevel);
    return chance == kSure ? chance : "確率" + chance;
}

/// One stat change of a spell, grouped with the other stats it changes alike: "防御・精神(17＋SLv)％低下", and the
/// chance of a lowering (empty for a raise, which always lands).
struct StatChange {
    int number;
    std::string claim;
    std::string chance;
};

std::vector<StatChange> StatChanges(const std::vector<ActionEffectRow>& rows)
{
    std::map<std::tuple<int, std::string, std::string>, StatMask> groups;
    for (const ActionEffectRow& e : rows) {
        if (e.entry < 10 || e.entry > 16 || e.minLevel > 1 || (e.amount == 0 && e.amountPerLevel == 0))
            continue;
        const bool lowers = e.amount + e.amountPerLevel < 0;
        const std::string tail = AmountFormula(e) + "％" + (lowers ? "低下" : "上昇");
        groups[{ e.number, tail, lowers ? ChanceFormula(e) : std::string{} }] |= EntryBit(e.entry);
    }
    std::vector<StatChange> out;
    for (const auto& [key, stats] : groups) {
        const auto& [number, tail, chance] = key;
        out.push_back({ number, (stats == kFiveStats ? "全能力" : Joined(StatWordsOf(stats), "・")) + tail, chance });
    }
    return out;
}

/// Empty when a spell's prose names the stats and the amount, followed by the chance of a lowering that may fail,
/// and by no chance where the lowering is sure.
std::string StatChangeFault(const StatChange& change, std::string_view prose)
{
    // A text that says whose stats change puts "の" between the words and the amount.
    const std::size_t open = change.claim.find('(') != std::string::npos ? change.claim.find('(')
                                                                         : change.claim.find_first_of("0123456789");
    const std::string withWhose = change.claim.substr(0, open) + "を" + change.claim.substr(open);
    const bool sure = change.chance.empty() || change.chance == kSure;
    const std::string chance = sure ? std::string{} : "（" + change.chance + "）";
    for (const std::string& claim : { change.claim, withWhose }) {
        if (!Says(prose, claim + chance))
            continue;
        if (sure && prose.find(claim + "（確率") != std::string_view::npos)
            return "gives a chance to the sure \"" + claim + "\" in: " + std::string(prose);
        return {};
    }
    return ClaimsFault({ change.claim + chance }, prose);
}

/// The spells whose own rule, not a row, reads or writes an ailment their text names: a foe in that state (568,
/// 572), the cures drawn once a cast (593), the paralysis written outright (684), the ailments strengthened (712).
constexpr std::pair<int, int> kReadsAilment[]
    = { { 568, 4 }, { 572, 0 }, { 593, 1 }, { 593, 2 }, { 684, 1 }, { 712, 1 }, { 712, 6 } };

/// Empty when every ailment the prose names is one the spell's rows cause or cure, or one its rule reads.
std::string AilmentMentionFault(int number, const std::vector<ActionEffectRow>& rows, std::string_view prose)
{
    std::string fault;
    for (int k = 0; k < 7; ++k) {
        if (prose.find(kAilmentWords[k]) == std::string_view::npos)
            continue;
        const bool rowed = std::ranges::any_of(rows, [&](const ActionEffectRow& e) {
            return e.number == number && e.entry == k && (e.amount != 0 || e.amountPerLevel != 0);
        });
        const bool read = std::ranges::find(kReadsAilment, std::pair{ number, k }) != std::end(kReadsAilment);
        if (!rowed && !read)
            fault += "names " + std::string(kAilmentWords[k]) + ", which no row of it causes or cures; ";
    }
    return fault;
}

TEST(RuleClaims, EverySpellNamesItsStatChangesWithTheirChancesAndNoOtherAilment)
{
    const CClassSkill table;
    const std::vector<ActionEffectRow> rows = PartyEffectRows();
    const std::vector<StatChange> changes = StatChanges(rows);
    ASSERT_GT(changes.size(), 60u);
    for (const StatChange& change : changes) {
        SCOPED_TRACE(change.number);
        EXPECT_EQ(StatChangeFault(change, SkillProse(table, change.number)), "");
    }
    std::set<int> numbers;
    for (const ActionEffectRow& e : rows)
        numbers.insert(e.number);
    for (int number = 500; number < 1430; ++number) {
        if (std::string_view(table.SkillText1[number]).find("消費MP") != 0)
            continue;
        SCOPED_TRACE(number);
        EXPECT_EQ(AilmentMentionFault(number, rows, SkillProse(table, number)), "");
    }
}

// ---- the ailments a spell causes or cures from a level on -------------------------------------------------------

/// The clause that gives an ailment row from its level on: "SLv2以上で麻痺（60＋5×SLv％）", "SLv3以上で沈黙を治す".
std::string FromLevelClaim(const ActionEffectRow& e)
{
    const std::string chance = "（" + FoeChanceText(e.entry, e.chance, e.chancePerLevel) + "）";
    return "SLv" + Text(e.minLevel) + "以上で" + std::string(kAilmentWords[e.entry])
        + (e.amount > 0 ? chance : "を治す");
}

TEST(RuleClaims, EveryAilmentASpellCausesOrCuresFromALevelOnSaysThatLevel)
{
    const CClassSkill table;
    int rows = 0;
    for (const ActionEffectRow& e : PartyEffectRows()) {
        if (e.entry > 6 || e.minLevel < 2)
            continue;
        SCOPED_TRACE(e.number);
        ++rows;
        EXPECT_EQ(ClaimsFault({ FromLevelClaim(e) }, SkillProse(table, e.number)), "");
    }
    EXPECT_GT(rows, 0) << "no ailment row starts past level 1";
}

// ---- the barriers the wide barrier widens -------------------------------------------------------------------------

/// What a barrier must say of the skill that widens it: that holding the skill multiplies the barrier's MP.
std::vector<std::string> WidenedCostClaims(const CClassSkill& table, const WideBarrier& wide)
{
    return { "「" + std::string(table.SkillName[wide.skill]) + "」があれば",
        "（消費MPは" + Text(wide.mpFactor) + "倍）" };
}

TEST(RuleClaims, EveryWidenedBarrierSaysWhatTheSkillMultipliesItsMpBy)
{
    const CClassSkill table;
    for (int spell : kWideBarrier.spells) {
        SCOPED_TRACE(spell);
        EXPECT_EQ(ClaimsFault(WidenedCostClaims(table, kWideBarrier), SkillProse(table, spell)), "");
    }
}

// ---- a subclass's modifiers -----------------------------------------------------------------------------------------

/// Empty when the first line of a subclass's first skill says its modifiers count as long as the subclass is
/// learned, wherever the member stands: the character's stats take them in with the subclass.
std::string SubclassWhenFault(const SubclassRow& sub, std::string_view line)
{
    const std::string want = "サブクラス「" + std::string(kSubclassNames[sub.styleId - kFirstStyleId])
        + "」を修得している間、常に効果がある。";
    return line == want ? std::string{} : "the line should read \"" + want + "\": " + std::string(line);
}

TEST(RuleClaims, EverySubclassSaysItsModifiersHoldWhileItIsLearned)
{
    const CClassSkill table;
    for (const SubclassRow& sub : kSubclassRows) {
        SCOPED_TRACE(sub.skills[0]);
        EXPECT_EQ(SubclassWhenFault(sub, table.SkillText1[sub.skills[0]]), "");
    }
}

// ---- a key item's floor -------------------------------------------------------------------------------------------

/// Floors 1-21 as the texts write them.
std::string FloorWord(int floor)
{
    return "第" + KanjiNumber(floor);
}

/// The floors whose placed rock gates open for the item.
std::set<int> GateFloors(int item)
{
    std::set<int> floors;
    for (const GateRow& gate : kGates) {
        if (gate.test != GateTest::Obtained && gate.test != GateTest::Owned)
            continue;
        if (std::ranges::find(gate.ids, item) == gate.ids.end())
            continue;
        for (const PlacementRow& placed : kPlacementRows)
            if (placed.number == 13 && placed.param == gate.code)
                floors.insert(placed.floor);
    }
    return floors;
}

/// How the item's gates read it: once obtained, or held with the rest of its set ("四枚すべてを持っていると").
std::vector<std::string> GateTestClaims(int item)
{
    std::vector<std::string> claims;
    for (const GateRow& gate : kGates) {
        if (std::ranges::find(gate.ids, item) == gate.ids.end())
            continue;
        if (gate.test == GateTest::Obtained)
            claims.push_back("一度手に入れれば");
        if (gate.test == GateTest::Owned) {
            const std::string count = KanjiNumber(int(std::ranges::count_if(gate.ids, [](int id) { return id != 0; })));
            claims.push_back(count + "枚で一組");
            claims.push_back(count + "枚すべてを持っていると");
        }
    }
    return claims;
}

/// Empty when the text names exactly the floors whose gates the item opens ("第十三・第十五階層") and how the gates
/// read the item.
std::string KeyItemFloorFault(int item, std::string_view text)
{
    const std::set<int> floors = GateFloors(item);
    std::vector<std::string> words;
    for (int floor : floors)
        words.push_back(FloorWord(floor));
    const std::string want = Joined(words, "・") + "階層";
    if (floors.empty() || !Says(text, want))
        return "the gates open on \"" + want + "\", the text: " + std::string(text);
    return ClaimsFault(GateTestClaims(item), text);
}

constexpr int kGateItems[] = { 846, 847, 848, 849, 850, 851, 852, 853, 854 };

TEST(RuleClaims, EveryKeyItemNamesTheFloorsItsGatesStandOn)
{
    const CEquipList list;
    for (int item : kGateItems) {
        SCOPED_TRACE(item);
        EXPECT_EQ(KeyItemFloorFault(item, ItemLines(list, item)), "");
    }
}

// ---- the hall a rock gate names ------------------------------------------------------------------------------------

/// Where a gate's rock stands and where each event it waits for stands, on the gate's floor.
struct GateSides {
    const PlacementRow* rock = nullptr;
    std::vector<const PlacementRow*> openers;
};

GateSides SidesOf(const GateRow& gate)
{
    GateSides sides;
    for (const PlacementRow& placed : kPlacementRows)
        if (placed.number == 13 && placed.param == gate.code)
            sides.rock = &placed;
    if (sides.rock == nullptr)
        return sides;
    for (const PlacementRow& placed : kPlacementRows)
        if (placed.floor == sides.rock->floor && std::ranges::count(gate.ids, placed.number) > 0)
            sides.openers.push_back(&placed);
    return sides;
}

/// Empty when a gate that names the east or the west hall ("東の間の主を討ちし者") waits for events standing on that
/// side of its rock (x grows eastward on every floor map).
std::string HallSideFault(const GateRow& gate, std::string_view text)
{
    const bool east = Says(text, "東の間");
    const bool west = Says(text, "西の間");
    if (!east && !west)
        return {};
    const GateSides sides = SidesOf(gate);
    if (sides.rock == nullptr || sides.openers.empty())
        return "gate " + std::to_string(gate.code) + " names a hall and waits for no event placed on its floor";
    for (const PlacementRow* opener : sides.openers) {
        const bool isEast = opener->x > sides.rock->x;
        if (isEast != east)
            return "gate " + std::to_string(gate.code) + " at x " + std::to_string(sides.rock->x) + " names the "
                + (east ? "east" : "west") + " hall, and event " + std::to_string(opener->number) + " stands at x "
                + std::to_string(opener->x) + ": " + std::string(text);
    }
    return {};
}

TEST(RuleClaims, EveryGateNamingAHallWaitsForTheEventsOnThatSide)
{
    for (const GateRow& gate : kGates) {
        SCOPED_TRACE(gate.code);
        EXPECT_EQ(HallSideFault(gate, gate.text), "");
    }
}

// ---- each check fails on a planted false claim --------------------------------------------------------------------

/// The spell's change that names `has`; a spell with none fails the test rather than reading past the list.
const StatChange& ChangeOf(const std::vector<StatChange>& changes, int number, std::string_view has)
{
    static const StatChange kNone{ number, "no such change", {} };
    const auto found = std::ranges::find_if(
        changes, [&](const StatChange& c) { return c.number == number && c.claim.find(has) != std::string::npos; });
    EXPECT_NE(found, changes.end()) << number << " changes no " << has;
    return found == changes.end() ? kNone : *found;
}

TEST(RuleClaims, EachCheckFailsOnOnePlantedFalseClaimOfEachKind)
{
    const CClassSkill skills;
    const CEquipList items;
    const std::vector<ActionEffectRow> rows = PartyEffectRows();
    const std::vector<StatChange> changes = StatChanges(rows);

    struct Case {
        const char* kind;
        std::string truth;
        std::string planted;
        std::function<std::string(std::string_view)> check;
    };
    const std::string razan = SkillProse(skills, kRazanFrontPower.skill);
    const std::string ward = SkillProse(skills, kElementWard.first + 2);
    const std::string tp = SkillProse(skills, kTpThrift.skill);
    const std::string soulShot = SkillProse(skills, 576);
    const std::string windStrike = SkillProse(skills, 660);
    const std::string heal = SkillProse(skills, 547);
    const std::string retreatMp = SkillProse(skills, kRetreatMp.skill);
    const std::string healingCure = SkillProse(skills, kHealingCure.skill);
    const std::string command = SkillProse(skills, kCommandGuard.skill);
    const std::string swapMp = SkillProse(skills, kSwapMp.skill);
    const std::string fallMp = SkillProse(skills, kFallMp.skill);
    const std::string guardStyle = skills.SkillText1[kSubclassRows[0].skills[0]];
    const std::string fromLevelCure = SkillProse(skills, 510);
    const ActionEffectRow silenceCure
        = *std::ranges::find_if(rows, [](const ActionEffectRow& e) { return e.number == 510 && e.entry == 5; });
    const std::string breakMind = SkillProse(skills, kLoweringStrike.first + 3);
    const std::string ownMagic = SkillProse(skills, kOwnRaise.first + 2);
    const std::string iceRite = SkillProse(skills, 645);
    const std::string holyStance = SkillProse(skills, 557);
    const std::string lightBarrier = SkillProse(skills, kWideBarrier.spells[0]);
    const std::string fullHp = SkillProse(skills, kFullHpPower.id);
    const std::string belt = items.EquipEffectText[kStarBelt.id];
    const std::string crown = items.EquipEffectText[kOldCrown.id];
    const std::string cloak = items.EquipEffectText[kElementPieces[0].id];
    const std::string chain = items.EquipEffectText[20];
    const std::string seal = ItemLines(items, 853);
    const std::string aura = SkillProse(skills, kParalysingAura.skill);
    const std::string oni = KindName(skills, kParalysingAura.kind);
    const auto stepCheck = [](const StatStep& step) {
        return [&step](std::string_view t) { return ClaimsFault(StatStepClaims(step), t); };
    };
    const StatChange& soulLowering = ChangeOf(changes, 576, "低下");
    const StatChange& iceLowering = ChangeOf(changes, 645, "低下");
    const StatChange& stanceLowering = ChangeOf(changes, 557, "低下");
    const std::vector<Case> cases = {
        { "number of a unique skill", razan, Planted(razan, "15％", "20％"), stepCheck(kRazanFrontPower) },
        { "number of a family passive", ward, Planted(ward, "15％", "10％"),
            [](std::string_view t) { return ClaimsFault(FamilyClaims(kElementWard, 2), t); } },
        { "number per level after a battle", tp, Planted(tp, "3×SLv", "2×SLv"),
            [](std::string_view t) { return ClaimsFault(TpThriftClaims(kTpThrift), t); } },
        { "number of a spell's lowering", soulShot, Planted(soulShot, "17＋SLv＋", "17＋SLv－"),
            [&](std::string_view t) { return StatChangeFault(soulLowering, t); } },
        { "element of a family passive", ward, Planted(ward, "風属性", "火属性"),
            [](std::string_view t) { return ClaimsFault(FamilyClaims(kElementWard, 2), t); } },
        { "element of an item clause", cloak, Planted(cloak, "火属性ダメージ", "氷属性ダメージ"),
            [](std::string_view t) { return ClaimsFault(DamageItemClaims(kElementPieces[0]), t); } },
        { "target in prose", razan, Planted(razan, "自分の", "前列全員の"), stepCheck(kRazanFrontPower) },
        { "front or reserve in prose", razan, Planted(razan, "前列", "控え"), stepCheck(kRazanFrontPower) },
        { "front or reserve of a family passive", ward, Planted(ward, "前列", "控え"),
            [](std::string_view t) { return ClaimsFault(FamilyClaims(kElementWard, 2), t); } },
        { "whose strikes lower", breakMind, Planted(breakMind, "自分の", "味方全員の"),
            [](std::string_view t) { return ClaimsFault(StrikeClaims(kLoweringStrike, 3), t); } },
        { "when a turn-start skill acts", ownMagic, Planted(ownMagic, "手番ごとに", "戦闘開始時に"), TurnStartFault },
        { "ailment of an item clause", chain, Planted(chain, "鈍重", "麻痺"),
            [](std::string_view t) { return ClaimsFault({ ItemStrikeClaim(kItemStrikes[2]) }, t); } },
        { "ailment added to a spell", heal, heal + "猛毒（50％）。",
            [&](std::string_view t) { return AilmentMentionFault(547, rows, t); } },
        { "chance of an ailment", chain, Planted(chain, "20%", "8%"),
            [](std::string_view t) { return ClaimsFault({ ItemStrikeClaim(kItemStrikes[2]) }, t); } },
        { "chance of a lowering", soulShot, Planted(soulShot, "確率75", "確率80"),
            [&](std::string_view t) { return StatChangeFault(soulLowering, t); } },
        { "a lowering that resistance can stop said as sure by silence", iceRite,
            Planted(iceRite, "（確率100％－耐性）", ""),
            [&](std::string_view t) { return StatChangeFault(iceLowering, t); } },
        { "a lowering that resistance can stop said as sure in words", iceRite,
            Planted(iceRite, "攻撃20％低下（確率100％－耐性）", "必ず攻撃20％低下"),
            [&](std::string_view t) { return StatChangeFault(iceLowering, t); } },
        { "a sure lowering said to be resisted", holyStance, Planted(holyStance, "％低下", "％低下（確率100％－耐性）"),
            [&](std::string_view t) { return StatChangeFault(stanceLowering, t); } },
        { "MP of a widened barrier", lightBarrier, Planted(lightBarrier, "MPは2倍", "MPは3倍"),
            [&](std::string_view t) { return ClaimsFault(WidenedCostClaims(skills, kWideBarrier), t); } },
        { "the level an ailment comes from", fromLevelCure, Planted(fromLevelCure, "SLv3以上で沈黙", "SLv2以上で沈黙"),
            [&](std::string_view t) { return ClaimsFault({ FromLevelClaim(silenceCure) }, t); } },
        { "when a subclass's modifiers count", guardStyle, Planted(guardStyle, "修得している間", "前列にいる間"),
            [](std::string_view t) { return SubclassWhenFault(kSubclassRows[0], t); } },
        { "where a fall's holder stands", fallMp, Planted(fallMp, "前列にいる間、", ""),
            [](std::string_view t) { return ClaimsFault({ FallTriggers()[1].second }, t); } },
        { "where the holder of a front skill stands", command, Planted(command, "前列にいる間", "控えにいる間"),
            [](std::string_view t) { return StandFault(StandClaims()[0], t); } },
        { "a skill that counts anywhere said to count from the front", Planted(swapMp, "前列にいる間、", ""), swapMp,
            [](std::string_view t) {
                return StandFault({ kSwapMp.skill, "前列にいる間", false }, t);
            } },
        { "whose heal a healer's skill counts", healingCure, Planted(healingCure, "自分の回復", "味方の回復"),
            OwnActFault },
        { "when a retreat gain comes", retreatMp, Planted(retreatMp, "控えに下がると", "前列に出ると"),
            [](std::string_view t) { return ClaimsFault({ LeaveFrontClaims()[1].second }, t); } },
        { "chance of an item clause", crown, Planted(crown, "　8%", "　10%"),
            [](std::string_view t) { return ClaimsFault(DamageItemClaims(kOldCrown), t); } },
        { "stat of a unique skill", razan, Planted(razan, "魔力", "防御"), stepCheck(kRazanFrontPower) },
        { "stat of a spell's lowering", windStrike, Planted(windStrike, "防御(", "精神("),
            [&](std::string_view t) { return StatChangeFault(ChangeOf(changes, 660, "防御"), t); } },
        { "whose HP of a skill", fullHp, Planted(fullHp, "自分のHP", "相手のHP"),
            [](std::string_view t) { return ClaimsFault(DamageSkillClaims(kFullHpPower), t); } },
        { "whose HP of an item", belt, Planted(belt, "相手のHP", "自分のHP"),
            [](std::string_view t) { return ClaimsFault(DamageItemClaims(kStarBelt), t); } },
        { "multiplier of an item", crown, Planted(crown, "3倍", "2倍"),
            [](std::string_view t) { return ClaimsFault(DamageItemClaims(kOldCrown), t); } },
        { "the aura said to reach its kind for sure", aura, Planted(aura, "鬼には確率100％、", "鬼には必ず、"),
            [&](std::string_view t) { return ClaimsFault(AuraClaims(kParalysingAura, oni), t); } },
        { "the resistance said not to count", aura, Planted(aura, "どちらも", "鬼以外は"),
            [&](std::string_view t) { return ClaimsFault(AuraClaims(kParalysingAura, oni), t); } },
        { "key item's floor", seal, Planted(seal, "第十九階層", "第十七・第十九階層"),
            [](std::string_view t) { return KeyItemFloorFault(853, t); } },
        { "how a gate reads a seal", seal, Planted(seal, "一度手に入れれば", "二度手に入れれば"),
            [](std::string_view t) { return KeyItemFloorFault(853, t); } },
        { "how many tablets a gate wants", ItemLines(items, 846),
            Planted(ItemLines(items, 846), "四枚すべて", "三枚すべて"),
            [](std::string_view t) { return KeyItemFloorFault(846, t); } },
        { "the hall a gate names", gate_texts::k1201, Planted(gate_texts::k1201, "東の間", "西の間"),
            [](std::string_view t) { return HallSideFault(*std::ranges::find(kGates, 1201, &GateRow::code), t); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.check(c.truth), "");
        EXPECT_NE(c.check(c.planted), "") << c.planted;
    }
}

} // namespace rule_claims
