// What a spell's text claims about the rule its own class applies at the hit, generated from the rows that class
// computes with (roster_rule_rows.h, subclass_rule_rows.h): whose entries change, which and by how much, and when (cast
// from the front, on a knock-out, from a level, in a random encounter or elsewhere). A claim is read in its sentence,
// so the words around the numbers (whose stats, which way they move) are held to the row too; the last test plants one
// false claim of each kind.
#include "battle/unit.h"
#include "party/roster_names.h"
#include "spells/roster/roster_rows_01_16.h"
#include "spells/roster/roster_rows_17_32.h"
#include "spells/roster/roster_rows_33_48.h"
#include "spells/roster/roster_rule_rows.h"
#include "spells/subclass/subclass_rows.h"
#include "spells/subclass/subclass_rule_rows.h"
#include "support/claim_text.h"
#include "support/table_text.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace spell_rule_claims {

using namespace hit_rules;
using namespace roster_rules;
using namespace subclass_rules;
using namespace table_text;

// ---- the words of a claim -----------------------------------------------------------------------------------------

std::string_view WhoseWord(Reach reach)
{
    // Each word returned here also stands in kWhoseWords. A new reach needs its word in both
    // places, because ClaimFault compares this word with the one LastWhose finds, and LastWhose
    // can return only words of that list.
    switch (reach) {
    case Reach::Caster: return "自分の";
    case Reach::Front: return "前列の味方全員の";
    case Reach::FrontOthers: return "前列の他の味方の";
    case Reach::Target: return "対象の";
    case Reach::HitUnits: return "命中した相手の";
    case Reach::FrontAndFoes: return "前列と敵全員の";
    case Reach::Foes: return "敵全員の";
    case Reach::Damaged: return "相手の";
    }
    // Reached only by a value with no case above. ShiftFault would then pass an empty word on, and
    // ClaimFault skips its whose check for an empty word instead of failing.
    return {};
}

/// The words that say whose entries a rule reaches, longer ones first: 前列の味方全員の holds 味方全員の.
constexpr std::string_view kWhoseWords[] = { "前列の味方全員の", "前列の他の味方の", "前列と敵全員の", "命中した相手の",
    "味方全員の", "敵全員の", "自分の", "対象の", "相手の", "控えの" };

/// "(13＋SLv＋(SLv－1)÷2)" for base 13, one a level and one every second level past the first; a term that moves
/// against the base is written with "－": a lowering of 13 less one a level is "(13－SLv)".
std::string Formula(Scaled s)
{
    // The sign is relative to the base, since the text gives the size of a change and leaves its
    // direction to the verb. Base -13 with 1 a level differs in sign and gives "(13－SLv)"; base
    // -13 with -1 a level agrees and gives "(13＋SLv)".
    const auto sign = [&](int v) { return (v < 0) == (s.base < 0) ? "＋" : "－"; };
    std::string text = Text(std::abs(s.base));
    if (s.perLevel != 0)
        text += sign(s.perLevel) + PerLevel(std::abs(s.perLevel));
    // (SLv－1)÷2 is a whole-number division: 0 at levels 1 and 2, 1 at levels 3 and 4. A step of 1
    // is written without a factor.
    if (s.perHalf != 0)
        text += sign(s.perHalf) + (std::abs(s.perHalf) == 1 ? std::string{} : Text(std::abs(s.perHalf)) + "×")
            + "(SLv－1)÷2";
    // The brackets make a following ％ apply to the whole sum. A flat amount such as 20 stays bare.
    return s.perLevel != 0 || s.perHalf != 0 ? "(" + text + ")" : text;
}

/// A number grown by `step` a level above 1 as the texts give it: "(40－5×(SLv－1))".
std::string FromLevelOne(Scaled s)
{
    // The number shown first is the value at level 1, not the row's base: base 45 with -5 a level
    // starts at 40. A perHalf term is not written, so this form suits rows that grow by whole
    // levels alone.
    const int first = At(s, 1);
    if (s.perLevel == 0)
        return Text(first);
    const std::string step = std::abs(s.perLevel) == 1 ? std::string{} : Text(std::abs(s.perLevel)) + "×";
    return "(" + Text(first) + (s.perLevel < 0 ? "－" : "＋") + step + "(SLv－1))";
}

/// The stats of a mask as the spells' texts name them: the five as 全能力, the others one by one with ・.
std::string StatsWord(unsigned stats)
{
    // Only the exact five-stat mask becomes 全能力. A mask with four of them, or with the five and
    // one more, is spelled out stat by stat.
    return stats == kFiveStats ? "全能力" : claim_text::Joined(claim_text::StatWordsOf(stats), "・");
}

/// The part of a gauge a cut takes: "1/4", or "8％" where it is no one part.
std::string CutWord(Fraction keep)
{
    // The row stores what is kept, the text says what is taken. Keeping 3/4 takes 1 and gives
    // "1/4"; keeping 17/20 takes 3 and gives 3 × 100 / 20, so "15％". The division drops any
    // fraction of a percent.
    const int cut = keep.denominator - keep.numerator;
    if (cut == 1)
        return "1/" + Text(keep.denominator);
    return Text(cut * 100 / keep.denominator) + "％";
}

// ---- a claim in its sentence --------------------------------------------------------------------------------------

/// Where a claim stands whole in a text: no digit runs on before or after it, and no list begins before it.
std::vector<std::size_t> Places(std::string_view text, std::string_view claim)
{
    std::vector<std::size_t> places;
    // All places are gathered, not just the first, because the same words may stand in one
    // sentence that fits the rule and in another that does not. ClaimFault tries them in turn.
    for (std::size_t at = text.find(claim); at != std::string_view::npos; at = text.find(claim, at + 1)) {
        const std::size_t end = at + claim.size();
        // Without the two digit checks "SLv1" would be found in "SLv10", and "5％" in "15％".
        const bool digitAfter = end < text.size() && text[end] >= '0' && text[end] <= '9';
        const bool digitBefore = at > 0 && text[at - 1] >= '0' && text[at - 1] <= '9';
        // A ・ just before the claim means that it is only the tail of a list: "魔力を10％" inside
        // "攻撃・魔力を10％" would hide that 攻撃 moves too.
        if (!digitAfter && !digitBefore && !text.substr(0, at).ends_with("・"))
            places.push_back(at);
    }
    return places;
}

/// The text of the sentence up to `at`.
std::string_view SentenceBefore(std::string_view text, std::size_t at)
{
    // The search for a stop ends at `at`, so only an earlier sentence can be cut off. Without the
    // cut, a 自分の from the sentence before could answer for this claim. The stop takes several
    // bytes in UTF-8, hence its full size is skipped.
    const std::size_t stop = text.substr(0, at).rfind("。");
    const std::size_t from = stop == std::string_view::npos ? 0 : stop + std::string_view("。").size();
    return text.substr(from, at - from);
}

/// The text of the sentence from `at` on.
std::string_view SentenceFrom(std::string_view text, std::size_t at)
{
    // The stop itself is left out, and a text without one runs to its end. `at` may equal the
    // text's length, when a claim closes the text; the result is then empty.
    const std::size_t stop = text.find("。", at);
    return text.substr(at, stop == std::string_view::npos ? std::string_view::npos : stop - at);
}

/// The last word of `kWhoseWords` in the text, empty for none.
std::string_view LastWhose(std::string_view before)
{
    // Found words are blanked in this copy, so the caller's text stays as it is. The returned view
    // points into kWhoseWords and not into the copy, which ends with the call.
    std::string text(before);
    std::size_t last = 0;
    std::string_view whose;
    for (std::string_view word : kWhoseWords)
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
            // Words are tried in the order of the list, not of the text, so the latest position
            // has to be kept across all of them.
            if (whose.empty() || at >= last)
                last = at, whose = word;
            // Blanking stops a shorter word from being found inside a longer one: 味方全員の starts
            // later than the 前列の味方全員の around it and would win. As many bytes go in as come out, so
            // positions found afterwards still compare with earlier ones. The loop also relies on
            // it to move on, since it searches again from the same place.
            text.replace(at, word.size(), word.size(), ' ');
        }
    return whose;
}

/// Which way the first verb after a stat claim moves it: +1 up, -1 down, 0 for none.
int Direction(std::string_view after)
{
    constexpr std::pair<std::string_view, int> kVerbs[]
        = { { "上げ", 1 }, { "上昇", 1 }, { "上が", 1 }, { "下げ", -1 }, { "低下", -1 }, { "下が", -1 } };
    // npos is the largest value, so a found verb lies before it, while a verb that is missing
    // yields npos and never passes the test below. Two clauses that share one verb at the end of
    // the sentence both get that verb's direction.
    std::size_t first = std::string_view::npos;
    int direction = 0;
    for (const auto& [verb, way] : kVerbs)
        if (const std::size_t at = after.find(verb); at < first)
            first = at, direction = way;
    return direction;
}

/// What a claim needs of its sentence besides its own words.
struct Context {
    std::string_view whose; ///< the last word before it that says whose; empty: none is looked for
    std::vector<std::string_view> when; ///< words that must stand before it
    std::vector<std::string_view> notWhen; ///< words that must not
    int direction = 0; ///< which way the first verb after it moves; 0: not looked for
};

/// Empty when the text makes the claim in a sentence that fits the context; otherwise what is wrong.
std::string ClaimFault(std::string_view text, const std::vector<std::string>& forms, const Context& context)
{
    // The forms are alternative wordings of one claim, and a single place that fits is enough. At
    // least one form must be given, because the report at the end quotes the first.
    std::string fault;
    for (const std::string& claim : forms)
        for (const std::size_t at : Places(text, claim)) {
            const std::string_view before = SentenceBefore(text, at);
            const auto has = [&](std::string_view w) { return before.find(w) != std::string_view::npos; };
            std::string wrong;
            // The last such word before the claim is taken as the one that governs it, so in
            // "対象の…、自分の…" the second clause is read as 自分の.
            if (!context.whose.empty() && LastWhose(before) != context.whose)
                wrong += "says whose as \"" + std::string(LastWhose(before)) + "\"; ";
            for (std::string_view w : context.when)
                if (!has(w))
                    wrong += "lacks \"" + std::string(w) + "\" before it; ";
            for (std::string_view w : context.notWhen)
                if (has(w))
                    wrong += "has \"" + std::string(w) + "\" before it; ";
            // The search starts behind the claim, so a verb in an earlier clause does not count.
            if (context.direction != 0 && Direction(SentenceFrom(text, at + claim.size())) != context.direction)
                wrong += std::string("does not say it ") + (context.direction > 0 ? "rises" : "falls") + "; ";
            // This place meets every demand, so faults noted at other places no longer matter.
            if (wrong.empty())
                return {};
            fault += "\"" + claim + "\" " + wrong;
        }
    const std::string wanted = std::string(context.whose) + forms.front();
    // `fault` is still empty here only if none of the forms stood anywhere in the text; then the
    // claim is reported as missing. Otherwise the report lists each place found and what was wrong
    // there.
    return (fault.empty() ? "misses \"" + wanted + "\"; " : fault) + "in: " + std::string(text);
}

// ---- each family's claims -----------------------------------------------------------------------------------------

/// The spells whose class draws its rules only when cast from the front.
constexpr int kFromTheFront[]
    = { kMoonDanceDrain.spell, kBlazeRiteDrain.spell, kNetherFangPrice.spell, kForestCircleHeal.spell };

// The shift, price and heal checks ask this and then demand kFromFront before the claim.
// DrainFault does not ask: its claim begins with those words.
bool FromTheFront(int spell)
{
    return std::ranges::find(kFromTheFront, spell) != std::end(kFromTheFront);
}

constexpr std::string_view kOnKnockout = "相手を倒したとき";
constexpr std::string_view kFromFront = "前列で使うと";

// Holds one raise or lowering to the text. Stat and amount form the claim, while whose, level,
// front row and direction are looked for around it, since one sentence may state several shifts
// that share these words.
std::string ShiftFault(const StatShift& shift, std::string_view text)
{
    const std::string amount = Formula(shift.amount) + "％";
    // The target is never knocked out yet when the hit's rules run (knockout_at_hit.h): a text that promised the
    // finishing blow's rise would promise what never comes.
    if (shift.finishing) {
        // A finishing row passes by silence. Only this stat with this amount is searched for,
        // whoever it is promised to: "敏捷を(18＋2×SLv)％" in the text fails, and a text without it is
        // right.
        const std::string promised = StatsWord(shift.stats) + "を" + amount;
        return text.find(promised) == std::string_view::npos
            ? std::string{}
            : "promises \"" + promised + "\" on a knock-out, which never comes, in: " + std::string(text);
    }
    // Formula prints the amount without its sign, so the sign of the base is handed on as the
    // direction the verb must have. Without it a lowering of 13 and a raise of 13 would read
    // alike.
    Context context{ WhoseWord(shift.reach), {}, {}, shift.amount.base > 0 ? 1 : -1 };
    (shift.finishing ? context.when : context.notWhen).push_back(kOnKnockout);
    // This goes by spell, not by row: the lowering of 702 must be introduced by the front-row
    // words, though it is the spell's drain that stands in the list.
    if (FromTheFront(shift.spell))
        context.when.push_back(kFromFront);
    // Kept in a named string because the context holds only views. A temporary passed to push_back
    // would be gone before ClaimFault reads it.
    const std::string fromLevel = "SLv" + Text(shift.minLevel) + "以上で";
    // A rule from level 2 needs "SLv2以上で" before the claim. A rule that already works at level 1
    // must have no "以上で" in front of it, or the text would tie it to a level it does not need.
    if (shift.minLevel >= 2)
        context.when.push_back(fromLevel);
    else
        context.notWhen.push_back("以上で");
    // The second form, without を, is for stats given one after another with their amounts before a
    // shared verb.
    return ClaimFault(text, { StatsWord(shift.stats) + "を" + amount, StatsWord(shift.stats) + amount }, context);
}

std::string EasingFault(const Easing& easing, std::string_view text)
{
    // Only a flat 50 is worded as a half. A row that starts at 50 and moves with the level has to
    // show its step and goes through FromLevelOne.
    const bool half = At(easing.keep, 1) == 50 && easing.keep.perLevel == 0;
    const std::string keep = half ? "それぞれ半分に" : FromLevelOne(easing.keep) + "％の強さまで";
    const std::string what = easing.ailments ? "状態異常と能力低下を" : "能力低下を";
    // Here the whose word is part of the claim, directly before what is eased, so the context can
    // stay empty: a text about someone else no longer contains the claim.
    return ClaimFault(text, { std::string(WhoseWord(easing.reach)) + what + keep + "弱める" }, {});
}

std::string SpentFault(const SpentDowns& spent, std::string_view text)
{
    // The claim stops at the stem 消, to be ended with す where the downs are just cleared, or with
    // し where the damage they give follows.
    const std::string cleared = std::string(WhoseWord(spent.reach)) + "能力低下をすべて消";
    if (spent.percent == 0)
        return ClaimFault(text, { cleared + "す" }, {});
    // Turns a percentage into a factor with at most one decimal: 150 gives 1 and a rest of 50, so
    // "1.5"; 200 leaves no rest and gives "2". The row's percentage has to be a multiple of ten
    // for the text to be exact.
    const std::string ratio
        = Text(spent.percent / 100) + (spent.percent % 100 == 0 ? std::string{} : "." + Text(spent.percent % 100 / 10));
    return ClaimFault(text, { cleared + "し、消した低下の合計の" + ratio + "倍％だけダメージが上がる" }, {});
}

std::string CutFault(const GaugeCut& cut, std::string_view text)
{
    std::string claim = std::string(WhoseWord(cut.reach)) + "行動ゲージを" + CutWord(cut.random) + "減らす";
    // Cross-multiplying compares the fractions without division, so 3/4 and 6/8 count as equal (3
    // × 8 = 6 × 4). Comparing the members one by one would call them different.
    const bool same
        = cut.random.numerator * cut.elsewhere.denominator == cut.elsewhere.numerator * cut.random.denominator;
    // The note in brackets is asked for only when the two cuts differ. With equal cuts the plain
    // claim covers both kinds of battle.
    if (!same)
        claim += "（探索中の戦闘以外では" + CutWord(cut.elsewhere) + "）";
    return ClaimFault(text, { claim }, {});
}

std::string GaugeShiftFault(const GaugeShift& shift, std::string_view text)
{
    // The size goes into the number and the sign into the verb, 進める or 戻す, so a row with a
    // negative amount is not written with a minus.
    const int perLevel = std::abs(shift.amount.perLevel);
    const std::string amount = shift.amount.base == 0 ? PerLevel(perLevel) : Formula(shift.amount);
    // The direction is the sign at level 1. The base alone would not tell it, since it is 0 for a
    // shift that consists only of its step.
    const bool forward = shift.amount.base + shift.amount.perLevel > 0;
    return ClaimFault(
        text, { std::string(WhoseWord(shift.reach)) + "行動ゲージを" + amount + (forward ? "進める" : "戻す") }, {});
}

std::string GiftFault(const MpGift& gift, std::string_view text)
{
    return ClaimFault(text, { std::string(WhoseWord(gift.reach)) + "MPを" + Text(gift.mp) + "回復する" }, {});
}

std::string BoostFault(const RaiseBoost& boost, std::string_view text)
{
    return ClaimFault(
        text, { std::string(WhoseWord(boost.reach)) + "能力上昇をそれぞれ" + Formula(boost.percent) + "％強める" }, {});
}

std::string AilingFault(const AilingBonus& bonus, std::string_view text)
{
    // The ailment indexes kAilmentWords directly, so a new ailment needs its word at its own index
    // there.
    return ClaimFault(text,
        { std::string(kAilmentWords[bonus.ailment]) + "状態の相手へのダメージが" + Formula(bonus.percent)
            + "％になる" },
        {});
}

std::string SureAilmentFault(const SureAilment& sure, std::string_view text)
{
    // FromLevelOne wraps a growing number in brackets, and this text already has brackets of its
    // own. The first and last byte are therefore cut off, which leaves "2000＋200×(SLv－1)". That
    // holds only for a strength that grows with the level: a flat one has no brackets and would
    // lose digits.
    const std::string strength = FromLevelOne(sure.strength);
    return ClaimFault(text,
        { "敵全体を耐性に関係なく" + std::string(kAilmentWords[sure.ailment]) + "させる（強さ"
            + strength.substr(1, strength.size() - 2) + "）" },
        {});
}

std::string HpCutFault(const HpCut& cut, std::string_view text)
{
    // The fraction is printed as the row holds it, the part that remains, unlike a gauge cut,
    // where CutWord turns it into the part taken.
    return ClaimFault(text,
        { std::string(WhoseWord(cut.reach)) + "HPが" + Text(cut.keep.numerator) + "/" + Text(cut.keep.denominator)
            + "になる" },
        {});
}

std::string DrainFault(const FrontDrain& drain, std::string_view text)
{
    // Gauge and MP form one claim, so a change to either number breaks the whole. It ends at 減ら to
    // fit both 減らす and 減らし.
    return ClaimFault(text,
        { std::string(kFromFront) + "、" + std::string(WhoseWord(Reach::Front)) + "行動ゲージを" + Text(drain.gauge)
            + "、MPを" + Text(drain.mp) + "減ら" },
        {});
}

std::string PriceFault(const HpPrice& price, std::string_view text)
{
    // The front-row words are put in the context and not in the claim, because other words may
    // stand between them and the price.
    Context context;
    if (FromTheFront(price.spell))
        context.when.push_back(kFromFront);
    return ClaimFault(text,
        { std::string(WhoseWord(Reach::Caster)) + (price.ofMax ? "最大HP" : "現在HP") + "の" + Formula(price.percent)
            + "％を失う" },
        context);
}

std::string BurnFault(const MpBurn& burn, std::string_view text)
{
    const std::string gain = "威力＋" + Text(burn.percentPerMp) + "％";
    // With `above` at 0 every MP spent counts. With 27 the text counts from that mark: 30 MP give
    // three steps of extra power, and 25 MP take two steps away, which is what 足りないと減る tells the
    // player.
    return ClaimFault(text,
        { "命中時に残りMPをすべて失い、"
            + (burn.above == 0 ? "そのMP1につき" + gain
                               : "そのMPが" + Text(burn.above) + "を超える1ごとに" + gain + "（足りないと減る）") },
        {});
}

std::string RewardFault(const KillReward& reward, std::string_view text)
{
    std::string spoil;
    switch (reward.spoil) {
    case Spoil::Money: spoil = "から得るお金が"; break;
    case Spoil::Exp: spoil = "から得る経験値が"; break;
    case Spoil::Drops: spoil = "のドロップ率が"; break;
    }
    // Whole hundreds are told as a factor, one more than the hundreds: 100 becomes "2倍になる" and 200
    // "3倍になる". Other values stay percentages, as in "66％増える".
    const std::string amount
        = reward.percent % 100 == 0 ? Text(1 + reward.percent / 100) + "倍になる" : Text(reward.percent) + "％増える";
    return ClaimFault(text, { "この魔法で倒した敵" + spoil + amount }, {});
}

/// The claims each said whole, for the rules whose text names every number in its own words.
std::string AllSaid(const std::vector<std::string>& claims, std::string_view text)
{
    // No context goes along with these claims, so whatever whose or when matters has to be written
    // into the claims themselves.
    return claim_text::ClaimsFault(claims, text);
}

std::string GambleFault(const Gamble& g, std::string_view text)
{
    // Each percentage is quoted with the words of its own condition, so two conditions that share
    // a number cannot answer for each other.
    return AllSaid({ "確率で" + Text(g.multiplier) + "倍のダメージ", "確率は" + Text(g.base) + "％に",
                       "倒れた味方1人につき" + Text(g.perKnockout) + "％",
                       "自分の減ったHP(％)の1/" + Text(g.lostHpShare), "敵2体以上で" + Text(g.manyFoes) + "％",
                       "味方の状態異常・能力低下1つにつき" + Text(g.perPartyAffliction) + "％",
                       "対象の1つにつき" + Text(g.perTargetAffliction) + "％" },
        text);
}

std::string AilingOnlyFault(const AilingOnly& only, std::string_view text)
{
    const std::string ailment(kAilmentWords[only.ailment]);
    // The ailment is named in both claims, so a text that asks for one ailment and frees another
    // fails.
    return AllSaid({ ailment + "状態の相手にだけダメージを与え", "敵味方すべての" + ailment + "を解く" }, text);
}

// Dividing by 100 turns gauge points into percent: base 3000 with 500 a level gives "(30＋5×SLv)".
// A row without a base shows only its step, in brackets added here, since Formula would print a
// leading 0. Both values should be multiples of 100, because the division drops the rest.
std::string GaugeSetFault(const GaugeSet& set, std::string_view text)
{
    // A gauge of 10000 is full: the text gives it in percent.
    const std::string percent = set.gauge.base == 0 ? "(" + PerLevel(set.gauge.perLevel / 100) + ")"
                                                    : Formula({ set.gauge.base / 100, set.gauge.perLevel / 100 });
    return ClaimFault(text, { std::string(WhoseWord(set.reach)) + "行動ゲージを" + percent + "％にして" }, {});
}

std::string CureHealFault(const CureHeal& cure, std::string_view text)
{
    return AllSaid({ "麻痺・鈍重をそれぞれ確率" + Formula(cure.cureChance) + "％で治し",
                       "治った前列の味方は、すぐに最大HPの" + Formula(cure.healPercent) + "％回復" },
        text);
}

std::string HealFault(const MaxHpHeal& heal, std::string_view text)
{
    Context context;
    if (FromTheFront(heal.spell))
        context.when.push_back(kFromFront);
    // Multiplying by 100 comes before the division: a share of 1/2 gives 100 / 2 = 50, while 1 / 2
    // taken first would be 0 in whole numbers.
    return ClaimFault(text,
        { std::string(WhoseWord(heal.reach)) + "HPを最大HPの"
            + Text(100 * heal.share.numerator / heal.share.denominator) + "％回復" },
        context);
}

std::string StripFault(const RaiseStrip& strip, std::string_view text)
{
    return ClaimFault(text,
        { std::string(WhoseWord(strip.reach)) + "能力上昇をそれぞれ確率" + Formula(strip.chance) + "％で消す" }, {});
}

std::string GrowthFault(const AilmentGrowth& growth, std::string_view text)
{
    // Both shares are divisors: 8 is written "1/8", so a larger number in the row means a smaller
    // growth.
    return ClaimFault(text,
        { std::string(WhoseWord(growth.reach)) + "即死以外の状態異常を強める（麻痺は1/" + Text(growth.paralysisShare)
            + "、ほかは1/" + Text(growth.otherShare) + "）" },
        {});
}

/// What one member gives and that a member in the front row gives it twice.
std::string MemberFault(const MemberBonus& bonus, std::string_view text)
{
    // A row with a magicPercent other than 0 is told by that percentage, and one without it by its
    // power. Rows for different members are held to the same prose of 717, so it must name each
    // member together with that member's own bonus.
    std::vector<std::string> claims = { std::string(kRosterNames[bonus.roster].shortName) + "がいると"
            + (bonus.magicPercent != 0 ? "魔力依存＋" + Text(bonus.magicPercent) + "％" : "威力＋" + Text(bonus.power)),
        "どちらも使ったあとの行動ゲージ＋" + Text(bonus.gauge), "前列にいると、それぞれ2倍" };
    return AllSaid(claims, text);
}

std::string RallyFault(const ReserveRally& rally, std::string_view text)
{
    // The required skill is quoted by its name in the table, so renaming that skill without
    // changing this text makes the check fail.
    const CClassSkill table;
    return AllSaid({ "「" + std::string(table.SkillName[rally.skill]) + "」があれば",
                       "控えの" + StatsWord(rally.stats) + "を" + Formula(rally.amount) + "％上げる" },
        text);
}

std::string MpGaugeFault(const MpToGauge& gauge, std::string_view text)
{
    // Only gaugePerMp comes from the row. The full gauge of the others and the spending of all MP
    // are fixed words here, so a change to those effects needs this claim changed by hand.
    return AllSaid({ "前列の他の味方の行動ゲージを満タンにする。残りMPをすべて使い、余り1につき自分のゲージ＋"
                       + Text(gauge.gaugePerMp) },
        text);
}

std::string CopyFault(const ChangeCopy& copy, std::string_view text)
{
    // The two levels are separate fields: from raisesFrom on only raises are copied, and at addsAt
    // they are added to what the target has. Swapping them in the text breaks the claim.
    return AllSaid({ "自分の能力変化を対象に写す（SLv" + Text(copy.raisesFrom) + "以上は上昇だけ、SLv"
                       + Text(copy.addsAt) + "では上乗せ）" },
        text);
}

std::string LevelHealFault(const HealFromLevel& heal, std::string_view text)
{
    // The text writes the coefficient from 0 at level 1.
    if (At(heal.magicCoef, 1) != 0)
        return "a coefficient that is not 0 at level 1 has no words";
    // The power is given by its value at level 1 and its step. The coefficient needs only its
    // step, being 0 at level 1, and the step is printed with its sign turned, so -20 in the row
    // reads as 20 in the text.
    return AllSaid({ "SLv" + Text(heal.minLevel) + "以上で味方全体のHPを回復する",
                       "（威力" + Text(At(heal.power, 1)) + "＋" + Text(heal.power.perLevel) + "×(SLv－1)、魔力×"
                           + Text(-heal.magicCoef.perLevel) + "×(SLv－1)％）" },
        text);
}

std::string GaugeAfterFault(const GaugeAfter& after, std::string_view text)
{
    return AllSaid({ "使ったあと、行動ゲージは" + FromLevelOne(after.gauge) + "から進む" }, text);
}

std::string DrawnLoweringFault(const DrawnLowering& row, std::string_view text)
{
    // drawTop is one less than the number of outcomes in the text: 2 gives "1/3の確率". The amount is
    // negative in the row and is turned round, because the text says 下げる.
    return AllSaid({ claim_text::Joined(claim_text::StatWordsOf(row.stats), "・") + "をそれぞれ1/"
                       + Text(row.drawTop + 1) + "の確率で" + Text(-row.amount) + "％下げる（確率"
                       + ChanceText(row.chance.base, row.chance.perLevel) + "）" },
        text);
}

/// Every row with the check that holds its spell's text to it.
struct Held {
    // Chooses the prose to check. A spell with several rules has several entries, as 647 does with
    // its clearing and its heal, and each is checked by itself against the same prose.
    int spell;
    std::function<std::string(std::string_view)> fault;
};

// Pairs each rule row with its check. A new row is not held to its text until it is added here,
// either singly or through the table it belongs to.
std::vector<Held> EveryRow()
{
    std::vector<Held> held;
    // The checks run after this function has returned and refer to their rows instead of copying
    // them. That works because the rows are constants of the namespace and outlive the list.
    const auto shift = [&](const StatShift& s) {
        held.push_back({ s.spell, [&s](std::string_view t) { return ShiftFault(s, t); } });
    };
    for (const StatShift* s :
        { &kSoulShotRaise, &kGaleBladeRaise, &kBlazeRiteLowering, &kStrongShotRaise, &kGaleFlashRaise })
        shift(*s);
    // Both arrays are converted to spans because the elements of a braced list in a loop must
    // share one type.
    for (std::span<const StatShift> run :
        { std::span<const StatShift>(kPyreShifts), std::span<const StatShift>(kWhirlFangShifts) })
        for (const StatShift& s : run)
            shift(s);
    // The list holds pointers, so no row is copied into the temporary list, where a reference to
    // it would dangle after the loop. The pointer itself is captured by value, as the loop
    // variable does not last either.
    for (const Easing* e : { &kEarthShotEasing, &kShadowWardEasing })
        held.push_back({ e->spell, [e](std::string_view t) { return EasingFault(*e, t); } });
    for (const SpentDowns* d : { &kDarkCircleSpent, &kShadowHealClear, &kWhirlBlessingClear })
        held.push_back({ d->spell, [d](std::string_view t) { return SpentFault(*d, t); } });
    for (const GaugeShift* g : { &kSpiritLawShift, &kDarkLawShift })
        held.push_back({ g->spell, [g](std::string_view t) { return GaugeShiftFault(*g, t); } });
    held.push_back({ kTreeBlessingBoost.spell, [](std::string_view t) { return BoostFault(kTreeBlessingBoost, t); } });
    held.push_back({ kEarthStormBonus.spell, [](std::string_view t) { return AilingFault(kEarthStormBonus, t); } });
    held.push_back(
        { kCometRainParalysis.spell, [](std::string_view t) { return SureAilmentFault(kCometRainParalysis, t); } });
    held.push_back({ kDarkWardCut.spell, [](std::string_view t) { return HpCutFault(kDarkWardCut, t); } });
    held.push_back({ kStarWardGift.spell, [](std::string_view t) { return GiftFault(kStarWardGift, t); } });
    for (const GaugeCut* c : { &kSpiritBladeCut, &kHolyRiteCut, &kSpiritDanceCut })
        held.push_back({ c->spell, [c](std::string_view t) { return CutFault(*c, t); } });
    for (const FrontDrain* d : { &kMoonDanceDrain, &kBlazeRiteDrain })
        held.push_back({ d->spell, [d](std::string_view t) { return DrainFault(*d, t); } });
    for (const HpPrice* p : { &kNetherFangPrice, &kShadowStancePrice })
        held.push_back({ p->spell, [p](std::string_view t) { return PriceFault(*p, t); } });
    for (const MpBurn* b : { &kArcaneBlastBurn, &kPhantomRainBurn })
        held.push_back({ b->spell, [b](std::string_view t) { return BurnFault(*b, t); } });
    // Captured by reference: `r` names the element in kKillRewards and not a copy made by the
    // loop.
    for (const KillReward& r : kKillRewards)
        held.push_back({ r.spell, [&r](std::string_view t) { return RewardFault(r, t); } });
    held.push_back({ kStrongFlashGamble.spell, [](std::string_view t) { return GambleFault(kStrongFlashGamble, t); } });
    held.push_back({ kNetherBurstFear.spell, [](std::string_view t) { return AilingOnlyFault(kNetherBurstFear, t); } });
    held.push_back({ kStormHealFill.spell, [](std::string_view t) { return GaugeSetFault(kStormHealFill, t); } });
    held.push_back(
        { kStormBlessingCure.spell, [](std::string_view t) { return CureHealFault(kStormBlessingCure, t); } });
    for (const MaxHpHeal* h : { &kShadowHealHeal, &kForestCircleHeal })
        held.push_back({ h->spell, [h](std::string_view t) { return HealFault(*h, t); } });
    for (const ReserveRally& r : kBarrierRallies)
        held.push_back({ r.spell, [&r](std::string_view t) { return RallyFault(r, t); } });
    held.push_back({ kHolyShotStrip.spell, [](std::string_view t) { return StripFault(kHolyShotStrip, t); } });
    held.push_back({ kEarthRainGrowth.spell, [](std::string_view t) { return GrowthFault(kEarthRainGrowth, t); } });
    for (const MemberBonus& b : kFierceStrikeBonuses)
        held.push_back({ b.spell, [&b](std::string_view t) { return MemberFault(b, t); } });
    held.push_back({ kCometStanceGauge.spell, [](std::string_view t) { return MpGaugeFault(kCometStanceGauge, t); } });
    held.push_back({ kPrayerHealCopy.spell, [](std::string_view t) { return CopyFault(kPrayerHealCopy, t); } });
    held.push_back({ kNetherWardHeal.spell, [](std::string_view t) { return LevelHealFault(kNetherWardHeal, t); } });
    held.push_back(
        { kFlameWaveLowering.spell, [](std::string_view t) { return DrawnLoweringFault(kFlameWaveLowering, t); } });
    held.push_back(
        { kFlowerBlessingGauge.spell, [](std::string_view t) { return GaugeAfterFault(kFlowerBlessingGauge, t); } });
    return held;
}

TEST(SpellRuleClaims, EverySpellsOwnRuleIsStatedWithWhoseWhatHowMuchAndWhen)
{
    const CClassSkill table;
    for (const Held& h : EveryRow()) {
        SCOPED_TRACE(h.spell);
        // A check returns an empty string when the text agrees, so comparing with "" prints the
        // whole complaint on failure.
        EXPECT_EQ(h.fault(SkillProse(table, h.spell)), "");
    }
}

// ---- each check fails on a planted false claim --------------------------------------------------------------------

/// The prose of `spell` with its first `from` replaced by `to`; the test fails where the prose has no such words.
std::string Planted(const CClassSkill& table, int spell, std::string_view from, std::string_view to)
{
    return claim_text::Planted(SkillProse(table, spell), from, to);
}

// ---- what the action and effect rows hold --------------------------------------------------------------------------

constexpr std::string_view kGaugeAfterUse = "使ったあと、行動ゲージは";

/// Where a text says where the gauge goes on after a use, the row's gauge, growing with the level as the row does.
std::string GaugeAfterUseFault(Scaled gauge, std::string_view text)
{
    // A text that does not mention the gauge passes, whatever the row holds. Once it uses these
    // words, the number and its growth must be the row's.
    if (text.find(kGaugeAfterUse) == std::string_view::npos)
        return {};
    return AllSaid({ std::string(kGaugeAfterUse) + FromLevelOne(gauge) + "から進む" }, text);
}

/// The boost of the next action an effect row writes: "次の行動の威力(14＋2×SLv)％上昇".
std::string BoostRowFault(const ActionEffectRow& row, std::string_view text)
{
    // A boost without a step is written bare, one with a step in brackets: 14 and 2 a level give
    // "(14＋2×SLv)".
    const std::string amount = row.amountPerLevel == 0
        ? Text(row.amount)
        : "(" + Text(row.amount) + "＋" + PerLevel(row.amountPerLevel) + ")";
    return AllSaid({ "次の行動の威力" + amount + "％上昇" }, text);
}

// 526 is 525 made heavier: its text sets its dependence and gauge beside its sibling's.
constexpr std::pair<int, int> kHeavierSibling{ 526, 525 };

std::string SiblingFault(
    const ActionRow& row, const ActionRow& sibling, std::string_view siblingName, std::string_view text)
{
    // The sibling's name comes from the skill table and its numbers from its own row, so changing
    // 525 alone can make the text of 526 wrong. Neither gauge is written with a level step.
    const std::string name(siblingName);
    return AllSaid(
        { "攻撃力の依存が" + Text(row.attackCoef) + "％と高い（" + name + "は" + Text(sibling.attackCoef) + "％）",
            std::string(kGaugeAfterUse) + Text(row.gaugeAfter) + "から進む（" + name + "は" + Text(sibling.gaugeAfter)
                + "）" },
        text);
}

// RosterRow and the test of gauges and boosts both search this list, so a further range of roster
// spells has to be added here to be covered.
constexpr const ActionTables* kRosterTables[] = { &kRoster01to16Tables, &kRoster17to32Tables, &kRoster33to48Tables };

const ActionRow& RosterRow(int number)
{
    for (const ActionTables* t : kRosterTables)
        if (const auto it = std::ranges::find(t->rows, number, &ActionRow::number); it != t->rows.end())
            return *it;
    // A helper that returns a reference cannot stop the test with an ASSERT. It records the
    // failure and hands back the first row, so that the caller still has a valid reference and the
    // test goes on to its end.
    ADD_FAILURE() << number << " has no row";
    return kRosterTables[0]->rows.front();
}

// Runs over the action rows themselves and not over a list of rules, so a new row is checked
// without being entered anywhere. The two spells skipped here state their gauge in another form
// and are held to it elsewhere.
TEST(SpellRuleClaims, EveryGaugeAfterUseAndNextActionBoostIsTheRowsOwn)
{
    const CClassSkill table;
    for (const ActionTables* t : kRosterTables)
        for (const ActionRow& row : t->rows) {
            // The text of 526 adds its sibling's gauge in brackets after its own, which the plain
            // claim does not allow for. SiblingFault checks it at the end of this test.
            if (row.number == kHeavierSibling.first)
                continue;
            SCOPED_TRACE(row.number);
            EXPECT_EQ(GaugeAfterUseFault({ row.gaugeAfter, row.gaugePerLevel }, SkillProse(table, row.number)), "");
        }
    for (const SubclassActionRow& row : kSubclassActionRows) {
        // This spell's gauge grows by a rule row of its own, which EveryRow holds to the text
        // through GaugeAfterFault. The action row's flat number would ask for the wrong claim.
        if (row.number == kFlowerBlessingGauge.spell)
            continue;
        SCOPED_TRACE(row.number);
        // Only the base is set, so the step is 0 and FromLevelOne writes a plain number without
        // brackets.
        EXPECT_EQ(GaugeAfterUseFault({ row.gaugeAfter }, SkillProse(table, row.number)), "");
    }
    // The rows are copied into one vector because the next step removes entries, which must not
    // touch the constant tables.
    std::vector<ActionEffectRow> boosts(std::begin(kSubclassEffectRows), std::end(kSubclassEffectRows));
    for (const ActionTables* t : kRosterTables)
        boosts.insert(boosts.end(), t->effects.begin(), t->effects.end());
    // What remains are the boosts of the next action that are not applied at the enemy stage; only
    // those are promised by the words BoostRowFault looks for.
    std::erase_if(
        boosts, [](const ActionEffectRow& e) { return e.entry != kEffectBoost || e.stage == RowStage::Enemy; });
    // With an empty list the loop below would pass without having checked anything.
    ASSERT_FALSE(boosts.empty());
    for (const ActionEffectRow& row : boosts) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(BoostRowFault(row, SkillProse(table, row.number)), "");
    }
    const auto [heavier, sibling] = kHeavierSibling;
    EXPECT_EQ(
        SiblingFault(RosterRow(heavier), RosterRow(sibling), table.SkillName[sibling], SkillProse(table, heavier)), "");
}

// Shows that the checks can fail at all. Each case changes one detail of the real prose and
// expects the check for that rule to object.
TEST(SpellRuleClaims, EachCheckFailsOnOnePlantedFalseClaimOfEachKind)
{
    const CClassSkill table;
    // `from` must occur in the prose of `spell`, or Planted fails the test. An empty `to` deletes
    // the words, for claims that go wrong when a condition is left out.
    struct Case {
        const char* kind;
        int spell;
        std::string_view from;
        std::string_view to;
        std::function<std::string(std::string_view)> check;
    };
    // These helpers turn a row into a check. The inner function keeps a reference to the row, so
    // they must be given the namespace's constants and not temporaries.
    const auto shift = [](const StatShift& s) { return [&s](std::string_view t) { return ShiftFault(s, t); }; };
    const auto easing = [](const Easing& e) { return [&e](std::string_view t) { return EasingFault(e, t); }; };
    const auto cut = [](const GaugeCut& c) { return [&c](std::string_view t) { return CutFault(c, t); }; };
    const auto reward = [](const KillReward& r) { return [&r](std::string_view t) { return RewardFault(r, t); }; };
    // The spell number must belong to the row in the check. Two ways of failing appear: with
    // "(13＋SLv＋" of 576 changed to 15, ShiftFault no longer finds its claim; with 自分の changed to
    // 味方全員の it finds the claim, but LastWhose returns the wrong word.
    const std::vector<Case> cases = {
        { "whose downs are spent", 606, "自分の能力低下", "味方全員の能力低下",
            [](std::string_view t) { return SpentFault(kDarkCircleSpent, t); } },
        { "how much the spent downs give", 606, "1.5倍", "2倍",
            [](std::string_view t) { return SpentFault(kDarkCircleSpent, t); } },
        { "whose stats a raise reaches", 576, "自分の全能力", "味方全員の全能力", shift(kSoulShotRaise) },
        { "the amount of a raise", 576, "(13＋SLv＋", "(15＋SLv＋", shift(kSoulShotRaise) },
        { "the stat of a raise", 586, "敏捷を", "攻撃を", shift(kGaleBladeRaise) },
        { "the way a shared verb moves", 616, "下げる", "上げる", shift(kPyreShifts[1]) },
        { "whose stats a shared verb reaches", 616, "自分の魔力", "対象の魔力", shift(kPyreShifts[2]) },
        { "a finishing rise that never comes", 720, "％上げる。",
            "％上げ、相手を倒したときは、さらに自分の敏捷を(18＋2×SLv)％上げる。", shift(kWhirlFangShifts[1]) },
        { "a raise said to need a knock-out", 720, "自分の敏捷を(11", "相手を倒したときは自分の敏捷を(11",
            shift(kWhirlFangShifts[0]) },
        { "a raise at every level said to need one", 586, "自分の敏捷を", "SLv3以上で自分の敏捷を",
            shift(kGaleBladeRaise) },
        { "a front-row lowering said of anyone", 702, "前列で使うと、", "", shift(kBlazeRiteLowering) },
        { "whose ailments are eased", 577, "自分の状態異常", "味方全員の状態異常", easing(kEarthShotEasing) },
        { "how far downs are eased", 537, "(40－5×", "(50－5×", easing(kShadowWardEasing) },
        { "whose gauge is cut", 707, "命中した相手の", "前列の他の味方の", cut(kHolyRiteCut) },
        { "how much a gauge is cut", 707, "1/4", "1/3", cut(kHolyRiteCut) },
        { "the cut outside random encounters", 705, "15％", "20％", cut(kSpiritBladeCut) },
        { "the drain of the front's MP", 701, "MPを1", "MPを2",
            [](std::string_view t) { return DrainFault(kMoonDanceDrain, t); } },
        { "a raise said at every level", 1300, "SLv2以上で自分の防御", "自分の防御", shift(kStrongShotRaise) },
        { "whose HP is the price", 737, "自分の現在HP", "自分の最大HP",
            [](std::string_view t) { return PriceFault(kShadowStancePrice, t); } },
        { "a price said of any row", 700, "前列で使うと、", "",
            [](std::string_view t) { return PriceFault(kNetherFangPrice, t); } },
        { "the mark past which MP counts", 507, "27を超える", "20を超える",
            [](std::string_view t) { return BurnFault(kArcaneBlastBurn, t); } },
        { "whose downs are cleared", 647, "対象の能力低下", "前列の味方全員の能力低下",
            [](std::string_view t) { return SpentFault(kShadowHealClear, t); } },
        { "which way gauges move", 1421, "戻す", "進める",
            [](std::string_view t) { return GaugeShiftFault(kDarkLawShift, t); } },
        { "whose MP is given", 1380, "前列の他の味方の", "前列の味方全員の",
            [](std::string_view t) { return GiftFault(kStarWardGift, t); } },
        { "how much raises grow", 1390, "(25＋5×SLv)", "(25＋10×SLv)",
            [](std::string_view t) { return BoostFault(kTreeBlessingBoost, t); } },
        { "whose HP is cut", 731, "前列の味方全員のHP", "自分のHP",
            [](std::string_view t) { return HpCutFault(kDarkWardCut, t); } },
        { "the ailment a bonus needs", 572, "猛毒状態の相手", "麻痺状態の相手",
            [](std::string_view t) { return AilingFault(kEarthStormBonus, t); } },
        { "the strength of a sure ailment", 684, "強さ2000＋200", "強さ2000＋100",
            [](std::string_view t) { return SureAilmentFault(kCometRainParalysis, t); } },
        { "the money a knock-out gives", 600, "66％", "50％", reward(kKillRewards[0]) },
        { "the drops a knock-out raises", 601, "ドロップ率", "お金", reward(kKillRewards[1]) },
        { "when the experience comes", 602, "倒した", "当てた", reward(kKillRewards[2]) },
        { "a gamble's step a knock-out adds", 565, "1人につき6％", "1人につき7％",
            [](std::string_view t) { return GambleFault(kStrongFlashGamble, t); } },
        { "the ailment a blast needs", 568, "恐怖状態", "麻痺状態",
            [](std::string_view t) { return AilingOnlyFault(kNetherBurstFear, t); } },
        { "whose fear a blast frees", 568, "敵味方すべての", "敵全員の",
            [](std::string_view t) { return AilingOnlyFault(kNetherBurstFear, t); } },
        { "the heal of the cured", 593, "(35＋5×SLv)", "(30＋5×SLv)",
            [](std::string_view t) { return CureHealFault(kStormBlessingCure, t); } },
        { "whose HP a heal reaches", 711, "前列の味方全員のHP", "対象のHP",
            [](std::string_view t) { return HealFault(kForestCircleHeal, t); } },
        { "a heal from the front said of any row", 711, "前列で使うと、", "",
            [](std::string_view t) { return HealFault(kForestCircleHeal, t); } },
        { "the share of a heal", 647, "最大HPの50％", "最大HPの40％",
            [](std::string_view t) { return HealFault(kShadowHealHeal, t); } },
        { "a member's bonus", 717, "魔力依存＋50％", "魔力依存＋100％",
            [](std::string_view t) { return MemberFault(kFierceStrikeBonuses[0], t); } },
        { "who gives a bonus", 717, "ルミナがいると", "ピピがいると",
            [](std::string_view t) { return MemberFault(kFierceStrikeBonuses[1], t); } },
        { "the front row counted twice, unsaid", 717, "前列にいると、それぞれ2倍になる。", "",
            [](std::string_view t) { return MemberFault(kFierceStrikeBonuses[1], t); } },
        { "the reserve's raised stats", 673, "控えの攻撃・魔力", "控えの防御・精神",
            [](std::string_view t) { return RallyFault(kBarrierRallies[0], t); } },
        { "the level a copy adds from", 724, "SLv5では", "SLv4では",
            [](std::string_view t) { return CopyFault(kPrayerHealCopy, t); } },
        { "the level a heal comes from", 738, "SLv2以上で", "SLv3以上で",
            [](std::string_view t) { return LevelHealFault(kNetherWardHeal, t); } },
        { "the gauge after a blessing", 1391, "(3000＋", "(3600＋",
            [](std::string_view t) { return GaugeAfterFault(kFlowerBlessingGauge, t); } },
        { "the chance a raise is cleared", 697, "(20＋4×SLv)", "(24＋4×SLv)",
            [](std::string_view t) { return StripFault(kHolyShotStrip, t); } },
        { "the growth of paralysis", 712, "麻痺は1/8", "麻痺は1/4",
            [](std::string_view t) { return GrowthFault(kEarthRainGrowth, t); } },
        { "the gauge a spent MP gives", 718, "＋400", "＋500",
            [](std::string_view t) { return MpGaugeFault(kCometStanceGauge, t); } },
        { "the share of the stats a draw lowers", 607, "1/3の確率", "1/2の確率",
            [](std::string_view t) { return DrawnLoweringFault(kFlameWaveLowering, t); } },
        { "whose gauge is set", 588, "対象の行動ゲージ", "前列の味方全員の行動ゲージ",
            [](std::string_view t) { return GaugeSetFault(kStormHealFill, t); } },
        { "the gauge after a use", 503, "4800から", "4700から",
            [](std::string_view t) {
                // Looked up when the check runs, so a missing row is reported inside this case's
                // trace.
                const ActionRow& row = RosterRow(503);
                return GaugeAfterUseFault({ row.gaugeAfter, row.gaugePerLevel }, t);
            } },
        { "the boost of the next action", 738, "(14＋", "(15＋",
            [](std::string_view t) {
                // 738 has a heal rule as well as this boost, so the entry is matched along with
                // the number. The result is dereferenced at once, so this table must keep a boost
                // row for 738.
                return BoostRowFault(
                    *std::ranges::find_if(kRoster33to48Tables.effects,
                        [](const ActionEffectRow& e) { return e.number == 738 && e.entry == kEffectBoost; }),
                    t);
            } },
        { "a sibling's dependence", kHeavierSibling.first, "は140％", "は150％",
            [](std::string_view t) {
                const CClassSkill skills;
                return SiblingFault(RosterRow(kHeavierSibling.first), RosterRow(kHeavierSibling.second),
                    skills.SkillName[kHeavierSibling.second], t);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The true prose has to pass first. Otherwise the complaint expected below could come from
        // a fault that was there before and would prove nothing about the planted one.
        EXPECT_EQ(c.check(SkillProse(table, c.spell)), "");
        const std::string planted = Planted(table, c.spell, c.from, c.to);
        // Any complaint will do; its wording is not compared. The planted text is printed when the
        // check lets it through.
        EXPECT_NE(c.check(planted), "") << planted;
    }
}

} // namespace spell_rule_claims
