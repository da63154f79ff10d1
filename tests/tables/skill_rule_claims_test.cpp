// The claims of the skills whose rules act at the turn's start, on a hit taken, in the damage chain and at a won
// battle's rewards, built from the rows those rules compute with and looked for whole in the texts: who gains or
// loses, what (stat, ailment, element, counter action), how much and when. The last test plants one false claim of
// each kind in a real text and sees its check fail.
#include "battle/battle.h"
#include "party/character_sheet_rows.h"
#include "party/roster_names.h"
#include "party/style_rows.h"
#include "spells/basic/basic_rows.h"
#include "spells/basic/concentrate_skill_rows.h"
#include "support/claim_text.h"
#include "support/table_text.h"
#include "tables/reaction_rows.h"
#include "tables/reward_bonus_rows.h"
#include "tables/subclass_skill_rows.h"
#include "tables/turn_skill_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// Named, as the tables' tests are built as one unit and share their anonymous namespace.
namespace skill_rule_claims {

using namespace claim_text;
using namespace passive_rule;
using namespace table_text;

/// "SLv" or "3×SLv" where the amount grows with the level, else the number.
std::string Amount(int amount, bool perLevel)
{
    return perLevel ? PerLevel(amount) : Text(amount);
}

/// A claim that must open the text: the condition a rule starts from.
std::string OpensFault(std::string_view opening, std::string_view text)
{
    // An empty string stands for no fault, here as in the other checks, so callers can join
    // several results with + and compare the sum with "". The match is tied to the start of the
    // text because a plain search would accept the wrong trigger: 直接攻撃を受けると contains 攻撃を受けると, and
    // would pass for it.
    return text.starts_with(opening) ? std::string{}
                                     : "does not open with \"" + std::string(opening) + "\": " + std::string(text);
}

// ---- each turn ----------------------------------------------------------------------------------------------------

/// What a surge gives: HP, MP, and its stats with their number.
std::vector<std::string> SurgeClaims(const Surge& surge)
{
    // The order HP, MP, stats is relied on elsewhere: CauseClaim binds the cause to the first
    // entry, and the test of the fallen holder's surge puts the receivers before the last one. A
    // gain added here must keep the stats at the end.
    std::vector<std::string> claims;
    // A zero field means the surge does not give that gain, so no claim is made for it. A surge
    // with all three amounts at zero yields an empty list, on which front() and back() must not be
    // called.
    if (surge.hpPercent != 0)
        claims.push_back("HPが最大の" + Text(surge.hpPercent) + "％回復");
    if (surge.mp != 0)
        claims.push_back("MP＋" + Amount(surge.mp, surge.mpPerLevel));
    // One percent serves all the stats of the mask, so the phrase lists the stats once and gives
    // the amount after them, for instance 攻撃・防御・魔力・精神・敏捷＋15％. The level factor is added only where
    // perLevel is set.
    if (surge.percent != 0)
        claims.push_back(StatsPhrase(surge.stats) + "＋" + Text(surge.percent) + "％" + (surge.perLevel ? "×SLv" : ""));
    return claims;
}

std::vector<std::string> DesperationClaims(const Surge& surge, int falls)
{
    // The gains come first and the condition is appended, so front() of this list is still a gain.
    // The number of falls is passed in, as it is held apart from the surge's row.
    std::vector<std::string> claims = SurgeClaims(surge);
    claims.push_back("味方が" + Text(falls) + "回以上倒れた戦闘では");
    return claims;
}

std::vector<std::string> SelfCureClaims(const Surge& surge, std::span<const int> ailments)
{
    std::vector<std::string_view> words;
    // The row lists ailments as indices into kAilmentWords, and the words are joined in the row's
    // order. The text must therefore name them in that same order, as in 鈍重・恐怖・沈黙; another order
    // would not be found.
    for (int k : ailments)
        words.push_back(kAilmentWords[k]);
    std::vector<std::string> claims = SurgeClaims(surge);
    claims.push_back(Joined(words, "・") + "を自分で治す");
    return claims;
}

std::vector<std::string> PoisonFeedClaims(const AilingFeed& feed)
{
    // The two halves are separate claims, since the text may put other words between them: whom
    // the skill counts (the ailing members in front, the holder included) and what each of them is
    // worth to the holder.
    return { std::string(kAilmentWords[feed.ailment]) + "にかかっている前列の味方（自分を含む）一人につき",
        "自分のHPが最大HPの" + Text(feed.percent) + "％×SLv回復" };
}

std::vector<std::string> WoundedMpClaims(const WoundedMp& row)
{
    return { "HPが最大の" + Text(row.belowPercent) + "％を下回っている間",
        "手番ごとにMP＋" + PerLevel(row.mpPerLevel) };
}

std::vector<std::string> SlumpClaims(const Slump& row)
{
    // The row keeps the floor as a negative number, while the text writes the minus sign itself.
    // Negating it gives the bare size: a floor of -50 becomes 下限－50％. The percent needs no such
    // step, as PercentPhrase writes its own sign.
    return { "上がっていない" + StatsPhrase(row.stats) + "がさらに下がる（" + PercentPhrase(row.percent, true)
        + "、下限－" + Text(-row.floor) + "％）" };
}

std::vector<std::string> BlessingClaims(const Blessing& row)
{
    return { "どれか一つが同じ確率で起こる", "HPが最大の" + Text(row.hpPercent) + "％×SLv回復",
        "MP＋" + PerLevel(row.mp),
        StatsPhrase(row.stats) + "のどれか一つが上がる（" + PercentPhrase(row.percent, true) + "）" };
}

std::vector<std::string> OutnumberedClaims(const Outnumbered& row)
{
    // Both directions share one percent. perFoe grows with each foe after the first, perMissing
    // with each foe short of fullFoes, so the two claims differ in the stats they name and in how
    // the foes are counted.
    const std::string amount = "＋" + Text(row.percent) + "％";
    return { "敵の2体目から1体につき自分の" + StatsPhrase(row.perFoe) + amount,
        "敵が" + Text(row.fullFoes) + "体より1体少ないごとに自分の" + StatsPhrase(row.perMissing) + amount };
}

std::vector<std::string> FrontHealClaims(const FrontHeal& row)
{
    return { "前列で行動ゲージが満タンを超えている間",
        "前列全員のHPが最大の(" + PerLevel(row.perLevel) + "＋" + Text(row.base) + ")％回復" };
}

std::vector<std::string> FeedClaims(const Feed& row)
{
    // The place and the two steps are common to the feeds. HP is worth 1％ of the maximum per
    // hpStep of the total, while MP has a fixed 1 before the division by mpStep; the 1 and the 1％
    // are written out here and do not come from the row.
    std::vector<std::string> claims{ "前列にいる間",
        "HPは合計" + Text(row.hpStep) + "ごとに最大HPの1％、MPは1＋合計÷" + Text(row.mpStep) };
    // The feed is recognised by its address, not by its skill number. Callers have to pass the
    // table's own object: a copy would match neither branch and the claim about what is summed
    // would silently be left out.
    if (&row == &kAilmentFeed)
        claims.push_back("自分がかかっている状態異常の強さの合計");
    // One character's losses are counted at a fraction, so the claim takes the short name from the
    // roster row and the divisor from its constant. A change of either one must show up in the
    // text.
    if (&row == &kLossFeed)
        claims.push_back("自分の能力低下の合計（" + std::string(kRosterNames[kThirdLossRoster].shortName) + "は1/"
            + Text(kThirdLossDivisor) + "で数える）");
    return claims;
}

std::vector<std::string> FadeClaims(const Fraction& row)
{
    // The row holds what is left of the effect after a turn, whereas the text says how much goes
    // away, hence denominator minus numerator: a row of 2/3 must read as 1/3. The row is told
    // apart by address, and anything other than kLossFade takes the ailments' wording.
    const std::string what = &row == &kLossFade ? "能力低下" : "状態異常（即死以外）";
    return { "前列全員の" + what + "が" + Text(row.denominator - row.numerator) + "/" + Text(row.denominator)
        + "ずつ弱まる" };
}

TEST(SkillRuleClaims, TheTurnStartSkillsSayWhoGainsWhatAndWhen)
{
    const CClassSkill table;
    // The trace lives inside the lambda, so it ends with each call and a failure is reported with
    // the number of the one skill that was being checked.
    const auto check = [&](int skill, const std::vector<std::string>& claims) {
        SCOPED_TRACE(skill);
        EXPECT_EQ(ClaimsFault(claims, SkillProse(table, skill)), "");
    };
    check(kDesperation.skill, DesperationClaims(kDesperation, kDesperationFalls));
    check(kFullMpSurge.skill, SurgeClaims(kFullMpSurge));
    // The condition is checked here apart from the gains, which proves only that both stand
    // somewhere in the text. That they belong together is left to EverySurgeSaysWhatCallsIt.
    check(kFullMpSurge.skill, { "MPが最大のとき" });
    check(kSelfCure.skill, SelfCureClaims(kSelfCure, kSelfCuredAilments));
    check(kMartialRegen.skill, SurgeClaims(kMartialRegen));
    check(kPoisonFeed.skill, PoisonFeedClaims(kPoisonFeed));
    check(kWoundedMp.skill, WoundedMpClaims(kWoundedMp));
    check(kSlump.skill, SlumpClaims(kSlump));
    check(kBlessing.skill, BlessingClaims(kBlessing));
    check(kOutnumbered.skill, OutnumberedClaims(kOutnumbered));
    check(kOverflowHeal.skill, FrontHealClaims(kOverflowHeal));
    // The loop goes over pointers because FeedClaims compares addresses. Looping over values in a
    // braced list would copy the rows and lose the claims that depend on which feed it is.
    for (const Feed* feed : { &kLossFeed, &kAilmentFeed })
        check(feed->skill, FeedClaims(*feed));
    // The two halves cross over: the MP that is missing sets the HP regained, and the HP that is
    // missing sets the MP. The HP part has a base from the row, while the extra 1 MP for a holder
    // below full HP is written directly into the claim.
    check(kBalanceRegen.skill,
        { "HPが最大の(" + Text(kBalanceRegen.hpBase) + "＋減っているMPの％÷" + Text(kBalanceRegen.hpDivisor)
                + ")％回復",
            "MPが(減っているHPの％÷" + Text(kBalanceRegen.mpDivisor) + ")回復する（HPが満タンでなければさらに＋1）" });
    check(kMpTrickle.skill, { "確率" + Text(kMpTrickle.chance) + "％×SLvでMPが" + Text(kMpTrickle.mp) + "回復" });
    // Pointers again, as FadeClaims chooses between losses and ailments by the address of the row.
    for (const Fraction* fade : { &kLossFade, &kAilmentFade })
        check(fade->skill, FadeClaims(*fade));
}

/// The gains of an action, a hit or a fall: each says what it gives, and a fall whom.
TEST(SkillRuleClaims, TheActionAndFallSurgesSayWhatTheyGive)
{
    const CClassSkill table;
    // These surges are checked for their gains alone; the event that calls each of them is checked
    // with CauseClaim further down.
    for (const Surge* surge : { &kFearFeast, &kKillSurge, &kDeathHarvest, &kKillRecovery, &kMissedKill, &kKillOrMp,
             &kMissOrMp, &kWeakSpotHit }) {
        SCOPED_TRACE(surge->skill);
        EXPECT_EQ(ClaimsFault(SurgeClaims(*surge), SkillProse(table, surge->skill)), "");
    }
    // The fallen holder's surge goes to the others in front.
    std::vector<std::string> rally = SurgeClaims(kFallenRally);
    // SurgeClaims puts the stats last, so back() is the stat raise. Binding the receivers to it in
    // one string makes a text that gives the raise to the holder fail, which two separate claims
    // could not guarantee.
    rally.back() = "前列の他の味方の" + rally.back();
    EXPECT_EQ(ClaimsFault(rally, SkillProse(table, kFallenRally.skill)), "");
}

// ---- a hit taken --------------------------------------------------------------------------------------------------

std::string_view TriggerWords(Trigger trigger)
{
    // The words end with the comma because they have to open the text as a complete clause. A
    // trigger that is neither Direct nor Magic gets the general wording, so a new kind of trigger
    // would need its own case here.
    switch (trigger) {
    case Trigger::Direct: return "直接攻撃を受けると、";
    case Trigger::Magic: return "魔法攻撃を受けると、";
    default: return "攻撃を受けると、";
    }
}

/// "相手に物理属性の「反撃・直接攻撃」を返す", from the basic action's row.
std::string AnswerWords(int action)
{
    // The answer's target, element and name are read from the basic action that the counter
    // performs, so a change to that row shows up as a fault in the skill's text as well. A target
    // kind other than all opponents is worded as 相手.
    const BasicActionRow& row = RequiredRow(kBasicActionRows, action);
    const std::string whom = row.targetKind == kTargetAllOpponents ? "敵全体" : "相手";
    return whom + "に" + std::string(kElementWords[row.element]) + "属性の「" + row.name + "」を返す";
}

/// The counter's text opens with the hit that calls it, and gives the chance and the answer; a sure answer too.
std::string CounterFault(const Counter& counter, std::string_view text)
{
    // Chance and answer form a single claim, so a text with the right chance before the wrong
    // action fails. For a chance of 35 without a level factor the claim begins 確率35％で and
    // continues with the element and the quoted action name.
    std::vector<std::string> claims{ "確率" + Text(counter.chance) + "％" + (counter.perLevel ? "×SLv" : "") + "で"
        + AnswerWords(counter.action) };
    // A sureAction of zero means the counter has no sure answer. Otherwise the text must also tell
    // when the chance is set aside, and name the action used then, which has its own row and may
    // differ from the usual one.
    if (counter.sureAction != 0)
        claims.push_back("前列の味方が倒れているときや即死攻撃には、必ず" + AnswerWords(counter.sureAction));
    // Both results are joined, so one run reports a wrong opening and the missing claims together.
    return OpensFault(TriggerWords(counter.trigger), text) + ClaimsFault(claims, text);
}

TEST(SkillRuleClaims, TheReactionsNameTheHitTheirChanceAndTheActionTheyAnswerWith)
{
    const CClassSkill table;
    for (const Counter& counter : kCounters) {
        SCOPED_TRACE(counter.skill);
        EXPECT_EQ(CounterFault(counter, SkillProse(table, counter.skill)), "");
    }
    // The chance is rolled again from a certain level on, and that level is a claim of its own: it
    // can be wrong while the chance and the amount of MP are right.
    EXPECT_EQ(ClaimsFault({ "確率" + Text(kHitMp.chance) + "％×SLvでMPが" + Text(kHitMp.mp) + "回復",
                              "SLv" + Text(kHitMp.secondRollLevel) + "ではもう一度判定" },
                  SkillProse(table, kHitMp.skill)),
        "");
    for (const TurnRaise& raise : kHitRaises) {
        SCOPED_TRACE(raise.skill);
        EXPECT_EQ(ClaimsFault({ "攻撃を受けるたびに" + StatsPhrase(raise.stats) + "が上がる（"
                                  + PercentPhrase(raise.percent, raise.perLevel) + "）" },
                      SkillProse(table, raise.skill)),
            "");
    }
}

// ---- the damage chain ---------------------------------------------------------------------------------------------

std::vector<std::string> StanceClaims(int dealt, int taken)
{
    // A zero side is left out, so a row that changes just the damage taken makes no claim about
    // the damage dealt. The sign comes from PercentPhrase: a taken value of -12 is written
    // 受けるダメージ－12, and a text with ＋12 does not match.
    std::vector<std::string> claims;
    if (dealt != 0)
        claims.push_back("与えるダメージ" + PercentPhrase(dealt, true));
    if (taken != 0)
        claims.push_back("受けるダメージ" + PercentPhrase(taken, true));
    return claims;
}

/// 66 as "0.66", 40 as "0.4".
std::string Fraction100(int percent)
{
    // The percent has to lie between 10 and 99, since its digits are placed straight after the
    // point. A trailing zero is dropped: 40 % 10 is 0, so 40 / 10 gives 4 and the result is 0.4,
    // while 66 is kept whole and gives 0.66.
    return "0." + Text(percent % 10 == 0 ? percent / 10 : percent);
}

std::vector<std::string> HpShareClaims(const HpShare& share)
{
    // The owner of the HP stands in both claims: in the condition that the HP is not full, and in
    // the formula for the bonus. Taking both from one value means a text that mixes up 自分 and 相手
    // fails in at least one of them.
    const std::string whose = share.hp == WhoseHp::Own ? "自分" : "相手";
    return { whose + "のHPが満タンでないとき",
        "（" + whose + "の残りHP％×" + Fraction100(share.percent) + "だけ上乗せ）" };
}

TEST(SkillRuleClaims, TheDamageSkillsGiveWhatIsDealtOrTakenAndWhoseHpCounts)
{
    const CClassSkill table;
    // Stance and LevelStance are different types and cannot share one braced list, hence the two
    // loops. Copies do no harm here, because StanceClaims receives plain numbers and compares no
    // addresses.
    for (const Stance& stance : { kAilingStance, kAfflictedFury, kFlankGuard, kRearStrike, kVanguardStrike }) {
        SCOPED_TRACE(stance.skill);
        EXPECT_EQ(ClaimsFault(StanceClaims(stance.dealt, stance.taken), SkillProse(table, stance.skill)), "");
    }
    for (const LevelStance& stance : { kGambler, kSteady }) {
        SCOPED_TRACE(stance.skill);
        EXPECT_EQ(ClaimsFault(StanceClaims(stance.dealt, stance.taken), SkillProse(table, stance.skill)), "");
    }
    for (const HpShare& share : kHpShares) {
        SCOPED_TRACE(share.skill);
        EXPECT_EQ(ClaimsFault(HpShareClaims(share), SkillProse(table, share.skill)), "");
    }
    EXPECT_EQ(ClaimsFault({ "過熱1につき与えるダメージ＋" + Text(kOverheat.percent) + "％" },
                  SkillProse(table, kOverheat.skill)),
        "");
    // The guard's percent is negated so that a positive amount in the row is written as a
    // reduction of the damage. The same is done below for wards, buffers and encounter cuts;
    // dropping the minus would demand a text that says ＋.
    EXPECT_EQ(ClaimsFault({ "その行動の属性のダメージを受けにくくなる（" + PercentPhrase(-kElementGuard.percent, true)
                              + "、次の手番まで）" },
                  SkillProse(table, kElementGuard.skill)),
        "");
    EXPECT_EQ(ClaimsFault({ "受ける回復の量が増える（" + PercentPhrase(kReceivedHeal.percent, true) + "）" },
                  SkillProse(table, kReceivedHeal.skill)),
        "");
    // This claim ties two effects to one skill: the MP regained in reserve each turn and the MP
    // regained by concentrating. Its row stands in the concentrate header rather than in the
    // passive tables, hence the different namespace.
    EXPECT_EQ(ClaimsFault({ "控えにいる間の手番ごとのMP回復と、「集中」で回復するMP（MP再生の"
                              + Text(concentrate::kMpRegenTimes) + "倍）" },
                  SkillProse(table, concentrate::kMpRegenSkill)),
        "");
}

// ---- the sub-class skills and the front's guards ------------------------------------------------------------------

/// "（＋8％×SLv）", the bracketed amount of a scaled percent.
std::string Bracketed(const ScaledPercent& row)
{
    return "（" + PercentPhrase(row.percent, row.perLevel) + "）";
}

std::vector<std::string> OpeningClaims(const OpeningRaise& raise)
{
    const std::string stats = StatsPhrase(raise.stats);
    // A zero othersPercent marks a raise for the holder alone, whose text puts the amount in
    // brackets. With a share for the others the amount follows the stats directly, and a second
    // claim says that the holder must be in front for the others to gain.
    if (raise.othersPercent == 0)
        return { "戦闘開始時、自分の" + stats + "が上がる（" + PercentPhrase(raise.percent, raise.perLevel) + "）" };
    // The others' share is passed with false: it does not grow with the level, even where the
    // holder's own raise does.
    return { "戦闘開始時、自分の" + stats + PercentPhrase(raise.percent, raise.perLevel),
        "自分が前列にいれば、前列の他の味方の" + stats + PercentPhrase(raise.othersPercent, false) };
}

/// "確率50％×SLvですぐ行動できる", or a gauge twice full.
std::string StartClaim(const StartChance& start)
{
    const std::string chance = "確率" + Text(start.chance) + "％" + (start.perLevel ? "×SLv" : "") + "で";
    // A gauge of 10000 lets the holder act at once. Larger values are worded as a multiple by
    // integer division, so 20000 gives 2倍; the row has to hold a whole multiple of 10000 for the
    // words to be exact.
    return chance
        + (start.gauge == 10000 ? "すぐ行動できる" : "行動ゲージが" + Text(start.gauge / 10000) + "倍の状態から始まる");
}

std::vector<std::string> WardClaims(const Ward& ward, int k)
{
    // The row is recognised by address in the branches below, so it must be the table's object and
    // not a copy. The chance is negated to read as a reduction, and the claims always include the
    // level factor.
    const std::string amount = PercentPhrase(-ward.chance, true);
    // Death is worded by its chance alone, while the other wards state that both the chance and
    // the size shrink, by the same amount each. k is read only for the ailment wards, so its value
    // does not matter in this branch or the next.
    if (&ward == &kDeathWard)
        return { "味方が即死する確率が減る（" + amount + "）" };
    if (&ward == &kLoweringWard)
        return { "味方が能力低下を受ける確率と低下の幅が減る（それぞれ" + amount + "）" };
    return { "味方が" + std::string(kAilmentWords[k]) + "にかかる確率と、かかったときの強さが減る（それぞれ" + amount
        + "）" };
}

/// What each sub-class skill must say, from its row.
std::vector<std::pair<int, std::vector<std::string>>> SubclassClaims()
{
    // The skill numbers are taken from the rows as well as the amounts, so a row that points to
    // the wrong skill is compared with that skill's text and fails. A skill added to the tables
    // has to be entered here by hand to be covered.
    std::vector<std::pair<int, std::vector<std::string>>> claims{
        { kDecoy.skill,
            { "敵に狙われやすくなる（" + Text(kDecoy.weight) + "倍）",
                "受けるダメージ" + PercentPhrase(kDecoy.leadTaken, false) } },
        { kGapGuard.skill, { "前列の空きが一つあるごとに、受けるダメージ" + PercentPhrase(kGapGuard.percent, false) } },
        { kConcentrateGauge.skill, { "行動ゲージが" + PerLevel(kConcentrateGauge.perLevel) + "多く残る" } },
        { kQuickStart.skill, { "戦闘開始時、" + StartClaim(kQuickStart) } },
        { kDoubleGaugeStart.skill, { "戦闘開始時、" + StartClaim(kDoubleGaugeStart) } },
        { kCommandStart.skill, { "戦闘開始時に前列の味方がそれぞれ" + StartClaim(kCommandStart) } },
        { kFollowThrough.skill,
            { "満タンまでの残りの" + Text(kFollowThrough.numerator) + "/" + Text(kFollowThrough.denominator)
                + "だけ進む" } },
        { kSweepingAttack.skill,
            { "MPが" + Text(kSweepingAttack.mp) + "以上あるとき、通常攻撃がMPを" + Text(kSweepingAttack.mp)
                + "使って敵全体に当たる" } },
        { kChargedAttack.skill,
            { "MPが" + Text(kChargedAttack.mp) + "以上あるとき、通常攻撃がMPを" + Text(kChargedAttack.mp)
                    + "使って強くなる",
                "依存＋" + Text(kChargedAttack.bonus) + "％、威力＋" + Text(kChargedAttack.bonus) } },
        { kHealingHand.skill, { "自分がかける回復の量が増える" + Bracketed(kHealingHand) } },
        { kHealingCure.skill, { "確率" + PerLevel(kHealingCure.percent) + "％で相手の状態異常（即死以外）も治す" } },
        { kCureHeal.skill, { "相手のHPも最大の" + Text(kCureHeal.percent) + "％回復" } },
        { kHealedGuard.skill,
            { "自分が回復した相手の" + StatsPhrase(kHealedGuard.stats) + "が上がる（"
                + PercentPhrase(kHealedGuard.percent, kHealedGuard.perLevel) + "）" } },
        { kRaiseHeal.skill, { "相手のHPも最大の" + Text(kRaiseHeal.percent) + "％×SLv回復" } },
        { kStrongerRaises.skill, { "自分がかける能力上昇が強くなる" + Bracketed(kStrongerRaises) } },
        { kStrongerLowering.skill, { "自分が与える能力低下が強くなる" + Bracketed(kStrongerLowering) } },
        { kStrongerAilments.skill, { "自分が与える状態異常が強くなる" + Bracketed(kStrongerAilments) } },
        { kLoweringBuffer.skill,
            { "味方が受ける能力低下の幅が減る（" + PercentPhrase(-kLoweringBuffer.amount, true) + "）" } },
        { kAilmentBuffer.skill,
            { "味方が受ける状態異常の強さが減る（" + PercentPhrase(-kAilmentBuffer.amount, true) + "）" } },
        { kFallMp.skill, { "自分のMPが最大の" + Text(kFallMp.percent) + "％×SLv回復" } },
        { kLastingChanges.skill,
            { "能力の変化（敵味方とも）",
                "手番ごとに" + Text(kLastingChanges.usual) + "％に縮むところが" + Text(kLastingChanges.changes)
                    + "％、マナチャージは" + Text(kLastingChanges.manaCharge) + "％" } },
        { kCommandDamage.skill, { "前列の味方が与えるダメージが上がる" + Bracketed(kCommandDamage) } },
        { kCommandGuard.skill, { "敵から受けるダメージが減る" + Bracketed(kCommandGuard) } },
        { kGamble.skill,
            { "消費MPが" + Text(kGambleMpFactor) + "倍",
                "（" + PercentPhrase(kGamble.percent, false) + "×前列で最も高いSLv）" } },
    };
    // Rows that come in tables are added by loops, so a new entry in one of these tables is
    // covered without a change here. The loops take references, which keeps the table's objects in
    // use.
    for (const OpeningRaise& raise : kOpeningRaises)
        claims.push_back({ raise.skill, OpeningClaims(raise) });
    for (const TurnRaise& raise : kMomentum)
        claims.push_back({ raise.skill,
            { "攻撃したあと、自分の" + StatsPhrase(raise.stats) + "が上がる（"
                + PercentPhrase(raise.percent, raise.perLevel) + "）" } });
    for (const ScaledPercent& row : kFreeCasts)
        claims.push_back({ row.skill, { "消費MPが、確率" + Text(row.percent) + "％でかからなくなる" } });
    // One row serves six skills with consecutive numbers, one for each ailment from index 0 to 5.
    // The offset k picks the skill and the ailment word together: with k = 2 the claim names the
    // third ailment and belongs to the third skill of the run.
    for (int k = 0; k < 6; ++k)
        claims.push_back({ kAilmentWard.skill + k, WardClaims(kAilmentWard, k) });
    // The second argument is unused for these two rows, as WardClaims returns before it reads k.
    claims.push_back({ kDeathWard.skill, WardClaims(kDeathWard, 6) });
    claims.push_back({ kLoweringWard.skill, WardClaims(kLoweringWard, 0) });
    return claims;
}

/// The claims listed for `skill`.
std::vector<std::string> ClaimsOf(const std::vector<std::pair<int, std::vector<std::string>>>& all, int skill)
{
    // The first entry with the number wins. The claims are returned by value because callers pass
    // a temporary list, which is gone after the call.
    for (auto& [id, claims] : all)
        if (id == skill)
            return claims;
    // ADD_FAILURE records the failure without leaving the function, so something still has to be
    // returned. The placeholder is a claim that no real text should hold; an empty list would give
    // the caller nothing to check.
    ADD_FAILURE() << skill << " has no claims";
    return { "no claims" };
}

TEST(SkillRuleClaims, TheSubclassSkillsAndTheGuardsGiveTheNumbersTheirRowsHold)
{
    const CClassSkill table;
    // The list is a temporary that the range loop keeps alive until it ends, so the references to
    // the numbers and claims stay valid throughout.
    for (const auto& [skill, claims] : SubclassClaims()) {
        SCOPED_TRACE(skill);
        EXPECT_EQ(ClaimsFault(claims, SkillProse(table, skill)), "");
    }
}

// ---- the unique skills of a fall, a swap, a retreat and the damage roll -----------------------------------------

std::string TurnMpClaim(const TurnMp& row)
{
    // The two wordings follow the level factor: a growing amount is written as a sum, for instance
    // MP＋SLv, and a fixed one as a plain recovery, for instance MPが2回復. Callers put the moment and
    // the receiver in front.
    return row.perLevel ? "MP＋" + PerLevel(row.mp) : "MPが" + Text(row.mp) + "回復";
}

std::vector<std::string> RescueClaims(const TpRescue& row)
{
    // The same TP figure is both the amount required and the amount spent, so it appears twice in
    // the first claim. A text that changes the cost and leaves the threshold is caught.
    const std::string tp = Text(row.tp);
    // An hpDivisor of zero marks the holder who stays up with 1 HP. Any other value is the share
    // of the maximum with which the fallen member gets up, and then the claim also says that the
    // gauge starts from 0.
    return { "TPが" + tp + "以上あれば確率" + Text(row.chance) + "％×SLvでTPを" + tp + "使い",
        row.hpDivisor == 0 ? "HP1で踏みとどまる" : "HP1/" + Text(row.hpDivisor) + "で起き上がる（行動ゲージは0から）" };
}

std::string SwapGaugeClaim(const SwapGauge& row)
{
    return "行動ゲージが" + Text(row.base) + "＋" + PerLevel(row.perLevel) + "から始まる";
}

std::vector<std::string> PartyWardClaims(const PartyWard& ward)
{
    std::vector<std::string_view> words;
    // The body ward takes the first four ailment words, indices 0 to 3; any other ward gets the
    // next three and the stat losses. The choice is by address, so a copy of kBodyWard would be
    // given the second list.
    if (&ward == &kBodyWard)
        words.assign(std::begin(kAilmentWords), std::begin(kAilmentWords) + 4);
    else
        words = { kAilmentWords[4], kAilmentWords[5], kAilmentWords[6], "能力低下" };
    // The list of what is covered ends with への and the amount is a separate claim, so words may
    // stand between them. The front factor multiplies the resistance while the holder is in front.
    return { "他の味方の" + Joined(words, "・") + "への",
        "耐性が上がる（" + PercentPhrase(ward.percent, true) + "、前列にいると" + Text(ward.frontFactor) + "倍）" };
}

/// What each of these skills must say, from its row.
std::vector<std::pair<int, std::vector<std::string>>> UniqueClaims()
{
    // Unlike PercentPhrase this writes no sign, because these texts use the number as a chance or
    // a share, as in 確率30％×SLvで, and not as a raise.
    const auto amount
        = [](const ScaledPercent& row) { return Text(row.percent) + "％" + (row.perLevel ? "×SLv" : ""); };
    // Where several skills give the same kind of gain, the words before the amount carry the
    // difference: who gains, and at which moment. They are written out here, so a change of the
    // rule itself, not just of its number, needs a change of these strings.
    return {
        { kRallyOnFall.skill,
            { "自分の" + StatsPhrase(kEveryStat) + "が上がる（倒れた一人につき"
                + PercentPhrase(kRallyOnFall.percent, true) + "）" } },
        { kLastHeal.skill, { "前列の他の味方のHPを回復する（最大HPの" + amount(kLastHeal) + "）" } },
        { kVictoryMp.skill, { "前列の味方それぞれが確率" + amount(kVictoryMp) + "でMPを1回復" } },
        { kAfterBattleTp.skill, { "戦闘後、前列の味方が確率" + amount(kAfterBattleTp) + "でTPを1回復" } },
        { kDamageFloor.skill, { "最低でも自分の攻撃力の" + amount(kDamageFloor) } },
        { kRetreatRefill.skill, { "前列から控えに下がると、HPとMPが最大の" + amount(kRetreatRefill) + "回復" } },
        { kRetreatMp.skill, { "前列から控えに下がると、MPが最大の" + amount(kRetreatMp) + "回復" } },
        { kDispelRaises.skill, { "能力上昇を、それぞれ確率" + amount(kDispelRaises) + "で消す" } },
        { kEchoAction.skill, { "行動後、確率" + amount(kEchoAction) + "で同じ技をもう一度MPなしで使う" } },
        { kEmptySlotHeal.skill, { "空き枠一つにつきHPが最大の" + amount(kEmptySlotHeal) + "回復" } },
        { kAfflictedHeal.skill,
            { "自分が状態異常か能力低下を受けている間、手番ごとに前列全員のHPが最大の" + amount(kAfflictedHeal)
                + "回復" } },
        { kRearGuardMp.skill, { "手番ごとに" + TurnMpClaim(kRearGuardMp) } },
        { kTurnMp.skill, { "手番ごとに" + TurnMpClaim(kTurnMp) } },
        { kCrowdMp.skill, { "敵が" + Text(kCrowdFoes) + "体以上いる間", "前列全員の" + TurnMpClaim(kCrowdMp) } },
        { kEndure.skill, RescueClaims(kEndure) },
        { kRevive.skill, RescueClaims(kRevive) },
        { kSwapOutGauge.skill, { "自分の" + SwapGaugeClaim(kSwapOutGauge) } },
        { kSwapInGauge.skill, { "自分と入れ替わって前列に出た味方の" + SwapGaugeClaim(kSwapInGauge) } },
        { kSwapMp.skill, { "入れ替えた本人と入れ替わった味方の" + TurnMpClaim(kSwapMp) } },
        { kLeaderSwapGuard.skill,
            { "前列全員の" + StatsPhrase(kLeaderSwapGuard.stats) + "が"
                + PercentPhrase(kLeaderSwapGuard.percent, kLeaderSwapGuard.perLevel) } },
        { kDamageSpread.skill,
            { "（上限" + PercentPhrase(kDamageSpread.top, true) + "、下限" + PercentPhrase(kDamageSpread.bottom, true)
                + "）" } },
        { kHeavyAttack.skill,
            { "（攻撃側" + PercentPhrase(kHeavyAttack.attack, true) + "）",
                "相手の守りを下げる（" + PercentPhrase(kHeavyAttack.guard, true) + "）" } },
        { kAilmentRecovery.skill,
            { "自分の状態異常が早く治る（回復の速さ＋(" + PerLevel(kAilmentRecovery.perLevel) + "＋"
                + Text(kAilmentRecovery.base) + ")％）" } },
        { kBodyWard.skill, PartyWardClaims(kBodyWard) },
        { kMindWard.skill, PartyWardClaims(kMindWard) },
    };
}

/// "半分" for one half, else "2/3".
std::string Share(const Fraction& row)
{
    // Multiplying instead of dividing keeps the comparison exact: 1/2 gives 2 == 2 and reads 半分,
    // while 2/3 gives 4 against 3 and is written as a fraction.
    return row.numerator * 2 == row.denominator ? "半分" : Text(row.numerator) + "/" + Text(row.denominator);
}

/// What the shares, the surcharge, the morale and the retreat heal must say.
std::vector<std::pair<int, std::vector<std::string>>> ShareClaims()
{
    const std::string guard = "相手の防御と精神が";
    // The entry of kPierceElement has to stay first: the planted test takes it as ShareClaims()[0]
    // and compares it with that skill's own text. New entries belong after it.
    return {
        { kPierceElement.skill,
            { "属性耐性（100を超える分）を" + Share(kPierceElement) + "、状態異常耐性を" + Share(kPierceAilment)
                    + "にして",
                // The battle reads the ailments' share for the stat changes' resistance as well.
                "（能力低下への耐性も" + Share(kPierceAilment) + "になる）" } },
        { kDeepPierce.skill, { "属性耐性（100を超える分）を" + Share(kDeepPierce) + "にして" } },
        { kWeakenResist.skill, { "敵の状態異常耐性が" + Share(kWeakenResist) + "として計算" } },
        { kCrushGuard.skill, { guard + Share(kCrushGuard) + "として計算" } },
        { kHalveGuard.skill, { guard + Share(kHalveGuard) + "として計算" } },
        { kHalfWoundHeal.skill, { "減っているHPの" + Share(kHalfWoundHeal) + "を回復" } },
        { kBorrowedSurcharge.skill,
            { "前列の他の味方の固有の術を借りて使える。",
                "術ごとに余分にかかるMP" + Text(kBorrowedSurcharge.mp) + "が－" + PerLevel(kBorrowedSurcharge.perLevel)
                    + "になる" } },
        { kMirror.skill,
            { "手番ごとに、前列にいる" + std::string(kRosterNames[kMirror.roster].shortName)
                + "の能力上昇のうち自分より大きいものを写し取る" } },
        { kMorale.skill, { "士気が" + Text(kMorale.step) + "たまり", "上限" + PerLevel(kMorale.capPerLevel) } },
        { kRetreatFullHeal.skill,
            { "HPが最大の" + Text(kRetreatFullHeal.atOrBelowPercent) + "％以下で控えに下がると、TPを"
                + Text(kRetreatFullHeal.tp) + "使って" } },
    };
}

TEST(SkillRuleClaims, TheFallSwapRetreatAndRollSkillsGiveTheNumbersTheirRowsHold)
{
    const CClassSkill table;
    std::vector<std::pair<int, std::vector<std::string>>> all = UniqueClaims();
    // The cut is stored as a positive number and negated for the text. The second claim tells how
    // several holders combine: the highest level counts, and the cuts are not added up.
    for (const EncounterCut& row : kEncounterCuts)
        all.push_back({ row.skill,
            { "探索中、敵と出会うまでのゲージの伸びが減る（" + PercentPhrase(-row.cut, true) + "）",
                "いちばん高いSLvが働く" } });
    // The list made by ShareClaims is not needed afterwards, so its entries are moved, not copied,
    // into the common one.
    for (auto& share : ShareClaims())
        all.push_back(std::move(share));
    for (const auto& [skill, claims] : all) {
        SCOPED_TRACE(skill);
        EXPECT_EQ(ClaimsFault(claims, SkillProse(table, skill)), "");
    }
    // The two that halve or cut the foe's guard pay for it each turn.
    for (int skill : { 261, 296 }) {
        SCOPED_TRACE(skill);
        EXPECT_EQ(ClaimsFault(
                      { "手番ごとに確率" + Text(kGuardBreakMpLossChance) + "％でMPを1失う" }, SkillProse(table, skill)),
            "");
    }
}

// ---- a won battle's rewards ---------------------------------------------------------------------------------------

std::string RewardWords(Reward reward)
{
    // There is no default, which lets a compiler warn when a new reward is added without words.
    // The return after the switch serves values outside the enumeration and gives an empty phrase.
    switch (reward) {
    case Reward::Exp: return "パーティ全員の獲得経験値が上がる";
    case Reward::Money: return "戦闘で得るお金が増える";
    case Reward::Drops: return "敵のアイテムを落とす確率が上がる";
    }
    return {};
}

/// The reserve share per level: "1％×SLv", or "0.6％×SLv（小数点以下は切り捨て、SLv1では＋0％）" where it is
/// divided, with what the rounding leaves at level 1.
std::string ReserveWords(const RewardBonus& row)
{
    if (row.reserveDivisor == 1)
        return Text(row.reservePercent) + "％×SLv";
    // The tenth is worked out in integers and cut, not rounded: 3 divided by 5 gives 0 whole, and
    // 3 % 5 * 10 / 5 gives 6, so the text reads 0.6. At level 1 the same division leaves 3 / 5 =
    // 0, hence SLv1では＋0％. The divisor must not be zero.
    const int d = row.reserveDivisor;
    return Text(row.reservePercent / d) + "." + Text(row.reservePercent % d * 10 / d)
        + "％×SLv（小数点以下は切り捨て、SLv1では＋" + Text(row.reservePercent / d) + "％）";
}

/// Where the holder must stand, what rises and by how much, in front and in reserve.
std::string RewardFault(const RewardBonus& row, std::string_view text)
{
    const std::string rises = RewardWords(row.reward) + "（＋" + Text(row.frontPercent) + "％×SLv）";
    // A bonus counts as working anywhere only if front and reserve give the same percent and the
    // reserve is not divided. The same percent with a divisor is still worth less in reserve, so
    // that text has to state both places.
    const bool anywhere = row.frontPercent == row.reservePercent && row.reserveDivisor == 1;
    // Looking for claims finds what is missing but not what is said too much. A bonus that works
    // anywhere is therefore also searched for 前列, as a text that adds a condition would still
    // contain the correct amount.
    if (anywhere)
        return ClaimsFault({ rises }, text) + (text.find("前列") == std::string_view::npos ? "" : "names the front");
    std::vector<std::string> claims{ "前列にいると、" + rises };
    if (row.reservePercent != 0)
        claims.push_back("控えにいるときは＋" + ReserveWords(row));
    // The same guard for the other side: when the row gives nothing in reserve, any mention of 控え
    // counts as a fault, even though the claim for the front is found.
    return ClaimsFault(claims, text)
        + (row.reservePercent == 0 && text.find("控え") != std::string_view::npos ? "names the reserve" : "");
}

/// Only the members in the battle's party slots at a won battle's end gain by it.
std::string OwnExpClaim(const OwnExp& row)
{
    return "勝った戦闘の終わりに" + Text(kPartySlots) + "人の隊列にいると、本人の獲得経験値が上がる（＋"
        + Text(row.percent) + "％×SLv）";
}

std::string ItemRewardClaim(const ItemReward& row)
{
    // The item texts use the plain + and %, the skill texts the full-width ＋ and ％. The strings
    // are compared as they stand, so the two styles must not be mixed. Rewards other than money
    // take the wording for experience.
    if (row.reward == Reward::Money)
        return "戦闘で得るお金+" + Text(row.percent) + "%（装備した一人ごと）";
    return "装備者の獲得経験値+" + Text(row.percent) + "%";
}

std::vector<RewardBonus> AllRewardBonuses()
{
    // The rows may be copied here, since RewardFault reads their values and does not compare
    // addresses.
    std::vector<RewardBonus> rows{ kPartyExp, kSongExp };
    rows.insert(rows.end(), std::begin(kMoneyBonuses), std::end(kMoneyBonuses));
    rows.insert(rows.end(), std::begin(kDropBonuses), std::end(kDropBonuses));
    return rows;
}

TEST(SkillRuleClaims, TheRewardBonusesSayWhatRisesWhereTheHolderStandsAndHowRoundingGoes)
{
    const CClassSkill skills;
    for (const RewardBonus& row : AllRewardBonuses()) {
        SCOPED_TRACE(row.skill);
        EXPECT_EQ(RewardFault(row, SkillProse(skills, row.skill)), "");
    }
    for (const OwnExp& row : { kFoughtExp, kFormationExp }) {
        SCOPED_TRACE(row.skill);
        EXPECT_EQ(ClaimsFault({ OwnExpClaim(row) }, SkillProse(skills, row.skill)), "");
    }
    const CEquipList items;
    // The texts are looked up by item number in the equipment list and not in the skill table, so
    // SkillProse has no part in this check.
    for (const ItemReward& row : { kMoneyCharm, kExpBooks[0], kExpBooks[1] }) {
        SCOPED_TRACE(row.item);
        EXPECT_EQ(ClaimsFault({ ItemRewardClaim(row) }, items.EquipEffectText[row.item]), "");
    }
}

// ---- what calls a gain, where its holder stands, and the stat changes counted otherwise ---------------------------

/// What calls a surge, up to the first gain it brings.
std::string CauseWords(const Surge& surge)
{
    // Some of these phrases are only the tail of a sentence. SelfCure begins with を because the
    // names of the cured ailments stand before it, and NoKill continues a sentence that has
    // already said whose action it was.
    switch (surge.cause) {
    case Cause::Turn: return "手番ごとに";
    case Cause::FullMp: return "MPが最大のとき、手番ごとに";
    case Cause::PartyFalls: return "味方が" + Text(kDesperationFalls) + "回以上倒れた戦闘では、手番ごとに";
    case Cause::SelfCure: return "を自分で治す。治したときは";
    case Cause::HitAiling: return std::string(kAilmentWords[surge.ailment]) + "状態の相手に攻撃が当たると、";
    case Cause::Kill: return "自分の行動で敵を倒すと、";
    case Cause::NoKill: return "倒せなかったときは";
    case Cause::DeathKill: return "自分の行動で即死した敵一体につき、";
    case Cause::HitOnWeakness: return "弱点を突かれると、";
    // This phrase holds the receivers as well as the cause, so that the first gain can follow it
    // directly.
    case Cause::Fall: return "自分が倒れると前列の他の味方の";
    }
    return {};
}

/// The cause bound to the first gain it brings, so that a gain moved to another cause is a false claim.
std::string CauseClaim(const Surge& surge)
{
    // Requires a surge with at least one gain. The cause is bound to the first gain alone; further
    // gains of the same surge are covered by SurgeClaims, which does not say where in the text
    // they stand.
    return CauseWords(surge) + SurgeClaims(surge).front();
}

std::vector<Surge> AllSurges()
{
    // The list is kept by hand: a surge that is left out has no check of its cause in the test
    // below.
    return { kDesperation, kFullMpSurge, kSelfCure, kMartialRegen, kFearFeast, kKillSurge, kDeathHarvest, kKillRecovery,
        kMissedKill, kKillOrMp, kMissOrMp, kWeakSpotHit, kFallenRally };
}

TEST(SkillRuleClaims, EverySurgeSaysWhatCallsIt)
{
    const CClassSkill table;
    for (const Surge& surge : AllSurges()) {
        SCOPED_TRACE(surge.skill);
        EXPECT_EQ(ClaimsFault({ CauseClaim(surge) }, SkillProse(table, surge.skill)), "");
    }
}

/// A skill that works from the front opens with 前列にいる間; one that works anywhere does not say so.
std::string StandFault(Stand stand, std::string_view text)
{
    constexpr std::string_view kFront = "前列にいる間、";
    // The phrase must open the text, since a condition in the middle could be read as applying to
    // just part of the effect. For other stands it must not occur at all, because a needless
    // condition would tell the player to keep the holder in front.
    if (stand == Stand::Front)
        return OpensFault(kFront, text);
    return text.find(kFront) == std::string_view::npos ? "" : "names the front: " + std::string(text);
}

/// A turn's MP: where its holder stands, the slot of a full front where the row names one.
std::string TurnMpFault(const TurnMp& row, std::string_view text)
{
    // A negative slot means that the row asks for no particular seat, and then only the stand is
    // checked. Otherwise slots count from 0 and the text from 1, so slot 3 is written 4番目; the
    // words for the seat, the moment and the gain form one claim.
    if (row.slot < 0)
        return StandFault(row.stand, text);
    return ClaimsFault(
        { "前列が4人そろい自分が" + Text(row.slot + 1) + "番目にいるとき、手番ごとに" + TurnMpClaim(row) }, text);
}

/// The seat a full front asks of the holder: the front's count, the slot, and whether in it or anywhere else.
std::string SeatFault(const Seat& seat, std::string_view text)
{
    // Slot 0 is called 先頭, later ones are numbered from 1. The elsewhere flag turns the condition
    // around: for slot 0 it asks for 先頭でないとき in place of 先頭にいるとき. The true texts go through this
    // check in the last test, where each one has to pass before its planted version is tried.
    const std::string where = seat.slot == 0 ? "先頭" : Text(seat.slot + 1) + "番目";
    return ClaimsFault(
        { "前列が" + Text(kFrontSlots) + "人そろい自分が" + where + (seat.elsewhere ? "でないとき" : "にいるとき") },
        text);
}

TEST(SkillRuleClaims, TheGuardsAndTheFrontSkillsSayWhereTheHolderStands)
{
    const CClassSkill table;
    std::vector<std::pair<int, Stand>> stands;
    // The six ailment guards share one row and thus one stand, but each has its own text, so each
    // number is entered separately.
    for (int k = 0; k < 6; ++k)
        stands.push_back({ kAilmentWard.skill + k, kAilmentWard.stand });
    // These rows are all of type Ward, and each brings its own stand, so a guard that starts to
    // work from the reserve needs a new text but no change here.
    for (const Ward* ward : { &kDeathWard, &kLoweringWard, &kLoweringBuffer, &kAilmentBuffer })
        stands.push_back({ ward->skill, ward->stand });
    stands.push_back({ kBetterGuard.skill, kBetterGuard.stand });
    for (const auto& [skill, stand] : stands) {
        SCOPED_TRACE(skill);
        EXPECT_EQ(StandFault(stand, SkillProse(table, skill)), "");
    }
    for (const TurnMp* row : { &kRearGuardMp, &kTurnMp, &kCrowdMp, &kSwapMp }) {
        SCOPED_TRACE(row->skill);
        EXPECT_EQ(TurnMpFault(*row, SkillProse(table, row->skill)), "");
    }
}

/// "攻撃か魔力", "敏捷", or a longer list with のどれか: the stats one of which must be lowered.
std::string LoweredWhen(StatMask when)
{
    // One or two stats are joined with か, which already says that either is enough; a single stat
    // comes out as the bare word. A longer list is joined with ・, which could be taken to mean all
    // of them, so のどれか is added.
    const std::vector<std::string_view> words = StatWordsOf(when);
    if (words.size() <= 2)
        return Joined(words, "か");
    return Joined(words, "・") + "のどれか";
}

std::string LossTurnClaim(const LossTurn& row)
{
    // A factor of 1 is worded as 同じ and a larger one as a multiple, so 2 gives 2倍の大きさ. The stats
    // that set off the rule and those whose loss is turned around come from separate masks and may
    // differ.
    const std::string size = row.factor == 1 ? "同じ" : Text(row.factor) + "倍の";
    return LoweredWhen(row.when) + "が下がっている間、" + StatsPhrase(row.stats) + "の低下が" + size
        + "大きさの上昇として働く";
}

/// How a change is counted: left, ignored, turned around or multiplied; empty where it is left.
std::string CountWords(int factor, std::string_view turned)
{
    // Factor 1 leaves the change as it is, and the empty result tells the caller to make no claim.
    // The other phrases stop before the verb's ending, so the text is free to continue the
    // sentence in different ways.
    if (factor == 1)
        return {};
    if (factor == 0)
        return "を無視";
    if (factor == -1)
        return "を" + std::string(turned) + "として扱";
    return "を" + Text(factor) + "倍として扱";
}

/// Each side the row reaches, with how it counts the other side's raises and losses; a side it does not reach is
/// not named.
std::string FoeChangeFault(const FoeChanges& row, std::string_view text)
{
    std::vector<std::string> claims;
    std::string fault;
    for (const auto& [when, stats] :
        { std::pair{ "攻撃するとき", row.whenAttacking }, std::pair{ "攻撃を受けるとき", row.whenHit } }) {
        // An empty mask means that the rule does not work on this side. Then the side must not be
        // named at all: a sentence such as 攻撃を受けるときも同じ leaves the true claims in place, and only
        // this search finds it.
        if (stats == 0) {
            if (text.find(when) != std::string_view::npos)
                fault += "names " + std::string(when) + "; ";
            continue;
        }
        const std::string whose = std::string(when) + "相手の" + StatsPhrase(stats);
        // Each change is paired with the word for its opposite, which CountWords uses for a factor
        // of -1: a raise is then treated as 低下 and a loss as 上昇. Side, stats, change and treatment
        // are joined into one claim, so none of them can be swapped unnoticed.
        for (const auto& [factor, change, turned] :
            { std::tuple{ row.raiseFactor, "の上昇", "低下" }, std::tuple{ row.lossFactor, "の低下", "上昇" } })
            if (const std::string count = CountWords(factor, turned); !count.empty())
                claims.push_back(whose + change + count);
    }
    return fault + ClaimsFault(claims, text);
}

std::string BetterGuardClaim(const GuardBlend& row)
{
    // An even blend is called an average. Other shares are given as the part of the better guard
    // that is mixed in, with the two numbers as the row holds them.
    const std::string blend = row.numerator * 2 == row.denominator
        ? "との平均になる"
        : "を" + Text(row.numerator) + "/" + Text(row.denominator) + "だけ混ぜたものになる";
    return "敵の攻撃を受ける味方の守りが、いつもの守りと、防御と精神のうち有利なほうだけで受けた守り" + blend;
}

/// 217 and 245: what sets the gauge, and that the holder then acts at once.
std::string GaugeSetClaim(const GaugeSet& row)
{
    // The cause decides the opening words and also whether the holder acts もう一度: after a kill it
    // has just acted, after coming in by a swap it has not.
    const bool kill = row.cause == GaugeCause::Kill;
    const std::string when = kill ? "自分の行動で敵を倒すと、" : "入れ替わりで前列に出ると、";
    // Below 10000 the text gives the value at which the gauge starts. From 10000 on the holder
    // acts at once, and the number is no longer mentioned.
    if (row.gauge < 10000)
        return when + "行動ゲージが" + Text(row.gauge) + "から始まる";
    return when + "すぐに" + (kill ? "もう一度" : "") + "行動できる";
}

std::vector<std::string> WideBarrierClaims(const CClassSkill& table, const WideBarrier& row)
{
    // The names are put together in the row's order with nothing between them, so the text has to
    // list them in just that way. They come from the skill table, and a renamed spell therefore
    // has to be renamed in this text too.
    std::string names;
    for (int spell : row.spells)
        names += table.SkillName[spell];
    return { names + "が控えの味方にも効く", "その消費MPが" + Text(row.mpFactor) + "倍になる" };
}

std::string OverhealClaim()
{
    return "自分がかける回復で、相手のHPが最大を超えられる";
}

TEST(SkillRuleClaims, TheSkillsThatCountStatChangesOtherwiseSayWhenWhoseAndHowMuch)
{
    const CClassSkill table;
    // The rows are copied into the list, which is harmless as none of the claims below depends on
    // an address.
    for (const LossTurn& row : { kAttackLossTurn, kGuardLossTurn, kDoubledLoss, kSpeedLossTurn }) {
        SCOPED_TRACE(row.skill);
        EXPECT_EQ(ClaimsFault({ LossTurnClaim(row) }, SkillProse(table, row.skill)), "");
    }
    for (const FoeChanges& row : { kIgnoreRaises, kExploitLoss, kInvertRaises }) {
        SCOPED_TRACE(row.skill);
        EXPECT_EQ(FoeChangeFault(row, SkillProse(table, row.skill)), "");
    }
    EXPECT_EQ(ClaimsFault({ BetterGuardClaim(kBetterGuard) }, SkillProse(table, kBetterGuard.skill)), "");
    for (const GaugeSet& row : { kSwapInAct, kActAgainOnKill }) {
        SCOPED_TRACE(row.skill);
        EXPECT_EQ(ClaimsFault({ GaugeSetClaim(row) }, SkillProse(table, row.skill)), "");
    }
    EXPECT_EQ(ClaimsFault(WideBarrierClaims(table, kWideBarrier), SkillProse(table, kWideBarrier.skill)), "");
    EXPECT_EQ(ClaimsFault({ OverhealClaim() }, SkillProse(table, kOverheal.skill)), "");
}

// ---- the skills no one holds ---------------------------------------------------------------------------------------

/// The grouped element skills: past the element families the damage chain reads, in no roster's sheet and no style.
inline constexpr int kUnheldSkills[] = { 58, 59, 69, 70 };

/// A text of a skill that does nothing says so and gives no number.
std::string UnheldFault(std::string_view text)
{
    // Besides the sentence that there is no effect, the text must be free of numbers, since an
    // amount would promise something the battle does not do. Both digits and the full-width
    // percent sign are searched for.
    const bool number
        = text.find_first_of("0123456789") != std::string_view::npos || text.find("％") != std::string_view::npos;
    return ClaimsFault({ "戦闘での効果はない" }, text) + (number ? "gives a number: " + std::string(text) : "");
}

TEST(SkillRuleClaims, TheSkillsNoOneHoldsSayTheyDoNothingInBattle)
{
    const CClassSkill table;
    for (int skill : kUnheldSkills) {
        SCOPED_TRACE(skill);
        // These checks prove the premise before the text is judged: the number lies outside both
        // element families, each a half-open range from first to first + count, is not the front
        // ward, and is listed by no character and no style. If a skill becomes held or used, this
        // fails and it needs real claims instead.
        for (const Family& family : { kElementPower, kElementWard })
            EXPECT_FALSE(skill >= family.first && skill < family.first + family.count);
        EXPECT_NE(skill, kFrontWard.id);
        for (const CharacterSheetRow& row : kCharacterSheet)
            EXPECT_EQ(std::ranges::count(row.personalSkills, skill), 0);
        for (const StyleRow& row : kStyleRows)
            EXPECT_EQ(std::ranges::count(row.skills, skill), 0);
        EXPECT_EQ(UnheldFault(SkillProse(table, skill)), "");
    }
}

// ---- each check fails on a planted false claim --------------------------------------------------------------------

TEST(SkillRuleClaims, EachCheckFailsOnOnePlantedFalseClaimOfEachKind)
{
    const CClassSkill skills;
    const CEquipList items;
    // Each case carries the true text, a text with one false statement, and the check that has to
    // tell them apart. The checks take different arguments, so they are wrapped as functions of
    // the text alone.
    struct Case {
        const char* kind;
        std::string truth;
        std::string planted;
        std::function<std::string(std::string_view)> check;
    };
    const auto prose = [&](int skill) { return SkillProse(skills, skill); };
    // The claims are captured by value, because the parameter is gone when the returned function
    // is called later from the list of cases.
    const auto claims
        = [](std::vector<std::string> c) { return [c](std::string_view t) { return ClaimsFault(c, t); }; };
    // The row is captured by reference, so it must outlive the cases. The table's own rows do; a
    // temporary row would not.
    const auto reward
        = [](const RewardBonus& row) { return [&row](std::string_view t) { return RewardFault(row, t); }; };
    // The counter is looked up by skill number when the check runs, and the result is dereferenced
    // directly, so the number must be one that kCounters holds.
    const auto counter = [](int skill) {
        return [skill](std::string_view t) {
            return CounterFault(*std::ranges::find(kCounters, skill, &Counter::skill), t);
        };
    };
    const std::string charm = items.EquipEffectText[kMoneyCharm.item];
    // Most planted texts replace a few words, while some add a sentence, as for the song's
    // reserve. The gain moved to the other cause takes two steps: the first ＋15％ is changed to ＋X,
    // then the stat raise takes the place of MP＋1. The raise is still in the text, but under the
    // wrong cause, which a search for the gain alone would accept.
    const std::vector<Case> cases = {
        { "number of a turn surge", prose(205), Planted(prose(205), "10％×SLv", "12％×SLv"),
            claims(DesperationClaims(kDesperation, kDesperationFalls)) },
        { "condition of a turn surge", prose(205), Planted(prose(205), "5回以上", "3回以上"),
            claims(DesperationClaims(kDesperation, kDesperationFalls)) },
        { "drop bonus in front", prose(244), Planted(prose(244), "＋20％×SLv", "＋25％×SLv"), reward(kDropBonuses[1]) },
        { "experience bonus", prose(255), Planted(prose(255), "＋6％×SLv", "＋8％×SLv"), reward(kPartyExp) },
        { "experience bonus said to need the front", prose(255), "前列にいると、" + prose(255), reward(kPartyExp) },
        { "money bonus's rounding left out", prose(209),
            Planted(prose(209), "（小数点以下は切り捨て、SLv1では＋0％）", ""), reward(kMoneyBonuses[0]) },
        { "front-only bonus said to work in reserve", prose(1121), prose(1121) + "控えにいるときは＋1％×SLv。",
            reward(kSongExp) },
        { "own experience said to be the party's", prose(120), Planted(prose(120), "本人の", "パーティ全員の"),
            claims({ OwnExpClaim(kFoughtExp) }) },
        { "whose money an item raises", charm, Planted(charm, "戦闘で得るお金", "所持金"),
            claims({ ItemRewardClaim(kMoneyCharm) }) },
        { "chance of a counter", prose(223), Planted(prose(223), "確率35％", "確率25％"), counter(223) },
        { "element of a counter", prose(251), Planted(prose(251), "霊属性", "火属性"), counter(251) },
        { "action a counter answers with", prose(282), Planted(prose(282), "「反撃・直接攻撃」", "「反撃・魔法攻撃」"),
            counter(282) },
        { "hit that calls a counter", prose(223), Planted(prose(223), "攻撃を受けると", "直接攻撃を受けると"),
            counter(223) },
        { "whose HP a bonus reads", prose(317), Planted(prose(317), "相手の残りHP", "自分の残りHP"),
            claims(HpShareClaims(kHpShares[1])) },
        { "damage taken turned around", prose(218), Planted(prose(218), "受けるダメージ－12", "受けるダメージ＋12"),
            claims(StanceClaims(kAilingStance.dealt, kAilingStance.taken)) },
        { "ailment a skill cures", prose(308), Planted(prose(308), "鈍重・恐怖・沈黙", "鈍重・恐怖・猛毒"),
            claims(SelfCureClaims(kSelfCure, kSelfCuredAilments)) },
        { "ailment a skill counts", prose(221), Planted(prose(221), "猛毒", "麻痺"),
            claims(PoisonFeedClaims(kPoisonFeed)) },
        { "stat a blessing raises", prose(316), Planted(prose(316), "攻撃・防御・精神・敏捷", "攻撃・防御・魔力・敏捷"),
            claims(BlessingClaims(kBlessing)) },
        { "stat per foe", prose(321), Planted(prose(321), "自分の敏捷", "自分の防御"),
            claims(OutnumberedClaims(kOutnumbered)) },
        { "target of a heal", prose(1043), Planted(prose(1043), "前列全員のHP", "自分のHP"),
            claims(FrontHealClaims(kOverflowHeal)) },
        { "step of a feed", prose(1063), Planted(prose(1063), "合計÷50", "合計÷40"), claims(FeedClaims(kLossFeed)) },
        { "number of a kill surge", prose(247), Planted(prose(247), "8％×SLv", "8％"),
            claims(SurgeClaims(kKillSurge)) },
        { "whom a fall surge reaches", prose(290), Planted(prose(290), "前列の他の味方の", "自分の"),
            claims({ "前列の他の味方の" + SurgeClaims(kFallenRally).back() }) },
        { "whom a sub-class raise reaches", prose(1002), Planted(prose(1002), "前列の他の味方の", "控えの味方の"),
            claims(OpeningClaims(kOpeningRaises[2])) },
        { "chance of a start", prose(1012), Planted(prose(1012), "確率50％×SLv", "確率50％"),
            claims({ "戦闘開始時、" + StartClaim(kQuickStart) }) },
        { "whose changes wear off slower", prose(1101), Planted(prose(1101), "（敵味方とも）", ""),
            claims(ClaimsOf(SubclassClaims(), kLastingChanges.skill)) },
        { "ailment of a front guard", prose(82), Planted(prose(82), "鈍重", "衝撃"),
            claims(WardClaims(kAilmentWard, 2)) },
        { "TP a rescue costs", prose(266), Planted(prose(266), "TPを6使い", "TPを5使い"),
            claims(RescueClaims(kRevive)) },
        { "whose gauge a swap sets", prose(210), Planted(prose(210), "前列に出た味方の", "自分の"),
            claims({ "前列に出た味方の" + SwapGaugeClaim(kSwapInGauge) }) },
        { "ailment a party ward covers", prose(338), Planted(prose(338), "衝撃", "恐怖"),
            claims(PartyWardClaims(kBodyWard)) },
        { "share of a pierced resistance", prose(237), Planted(prose(237), "2/3", "1/2"),
            claims(ShareClaims()[0].second) },
        { "floor of a slump", prose(314), Planted(prose(314), "下限－50％", "下限－40％"),
            claims(SlumpClaims(kSlump)) },
        { "ailment a surge's hit must find", prose(239), Planted(prose(239), "恐怖状態", "麻痺状態"),
            claims({ CauseClaim(kFearFeast) }) },
        { "kill that calls a surge", prose(247), Planted(prose(247), "倒すと、", "倒せなかったときは"),
            claims({ CauseClaim(kKillSurge) }) },
        { "gain moved to the other cause", prose(330),
            Planted(Planted(prose(330), "＋15％", "＋X"), "MP＋1", "攻撃・防御・魔力・精神・敏捷＋15％"),
            claims({ CauseClaim(kKillOrMp), CauseClaim(kMissOrMp) }) },
        { "where a guard's holder stands", prose(80), Planted(prose(80), "前列にいる間、", "控えにいる間、"),
            [](std::string_view t) { return StandFault(kAilmentWard.stand, t); } },
        { "slot of a turn's MP", prose(271), Planted(prose(271), "4番目", "1番目"),
            [](std::string_view t) { return TurnMpFault(kRearGuardMp, t); } },
        { "seat that is not the lead", prose(288), Planted(prose(288), "先頭でない", "先頭に"),
            [](std::string_view t) { return SeatFault(kFlankSeat, t); } },
        { "slot of a rear strike", prose(300), Planted(prose(300), "4番目", "3番目"),
            [](std::string_view t) { return SeatFault(kRearSeat, t); } },
        { "slot of a leading strike", prose(301), Planted(prose(301), "先頭", "2番目"),
            [](std::string_view t) { return SeatFault(kVanguardSeat, t); } },
        { "count of a decoy's full front", prose(1001), Planted(prose(1001), "4人", "3人"),
            [](std::string_view t) { return SeatFault(kDecoySeat, t); } },
        { "whose action a missed kill follows", prose(322), Planted(prose(322), "自分の行動で", "味方の行動で"),
            claims({ "自分の行動で敵を" + CauseClaim(kMissedKill) }) },
        { "where a swap's MP holder stands", prose(307), Planted(prose(307), "前列にいる間、", ""),
            [](std::string_view t) { return TurnMpFault(kSwapMp, t); } },
        { "stat whose loss calls a turn", prose(232), Planted(prose(232), "攻撃か魔力が", "防御か精神が"),
            claims({ LossTurnClaim(kAttackLossTurn) }) },
        { "how long a turned loss lasts", prose(303), Planted(prose(303), "下がっている間", "下がったあと次の手番まで"),
            claims({ LossTurnClaim(kSpeedLossTurn) }) },
        { "factor of a doubled loss", prose(272), Planted(prose(272), "2倍の大きさ", "3倍の大きさ"),
            claims({ LossTurnClaim(kDoubledLoss) }) },
        { "whose raises are ignored when hit", prose(216), Planted(prose(216), "受けるとき相手の", "受けるとき味方の"),
            [](std::string_view t) { return FoeChangeFault(kIgnoreRaises, t); } },
        { "side a doubled loss reaches", prose(295), prose(295) + "攻撃を受けるときも同じ。",
            [](std::string_view t) { return FoeChangeFault(kExploitLoss, t); } },
        { "stat whose raises turn around", prose(340), Planted(prose(340), "防御と精神の上昇", "防御の上昇"),
            [](std::string_view t) { return FoeChangeFault(kInvertRaises, t); } },
        { "whose guard a front skill blends", prose(309), Planted(prose(309), "受ける味方の", "受ける自分の"),
            claims({ BetterGuardClaim(kBetterGuard) }) },
        { "what sets a gauge", prose(245), Planted(prose(245), "倒すと", "倒されると"),
            claims({ GaugeSetClaim(kActAgainOnKill) }) },
        { "effect of a skill no one holds", prose(58),
            "前列にいる間、敵が受ける火・氷・風・自然属性のダメージが少し上がる。", UnheldFault },
        { "MP a wide barrier costs", prose(305), Planted(prose(305), "2倍", "3倍"),
            claims(WideBarrierClaims(skills, kWideBarrier)) },
        { "size of the line that shares experience", prose(121), Planted(prose(121), "12人", "4人"),
            claims({ OwnExpClaim(kFormationExp) }) },
        { "row a retreat leaves", prose(227), Planted(prose(227), "前列から", "控えから"),
            claims(ClaimsOf(UniqueClaims(), kRetreatRefill.skill)) },
        { "moment an echo follows", prose(280), Planted(prose(280), "行動後", "手番の始め"),
            claims(ClaimsOf(UniqueClaims(), kEchoAction.skill)) },
        { "whose ailments call a front heal", prose(325), Planted(prose(325), "自分が", "味方全員が"),
            claims(ClaimsOf(UniqueClaims(), kAfflictedHeal.skill)) },
        { "where a raiser stands for the others", prose(1002), Planted(prose(1002), "自分が前列に", "自分が控えに"),
            claims(OpeningClaims(kOpeningRaises[2])) },
        { "moment a command start comes", prose(1104), Planted(prose(1104), "戦闘開始時に", "手番の始めに"),
            claims(ClaimsOf(SubclassClaims(), kCommandStart.skill)) },
        { "whose ailments feed the holder", prose(1073),
            Planted(prose(1073), "自分がかかっている", "味方全員がかかっている"), claims(FeedClaims(kAilmentFeed)) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The true text has to pass first. Without that, a check that fails on any text would seem
        // to have caught the planted claim; with it, the failure on the next line must come from
        // the words that were changed.
        EXPECT_EQ(c.check(c.truth), "");
        EXPECT_NE(c.check(c.planted), "") << c.planted;
    }
}

} // namespace skill_rule_claims
