// The skill texts read against the rows the game computes with: a player picks skills by these lines, so a line
// that disagrees with its row, a stock phrase in place of what the skill does, or two different skills reading
// alike is a fault of the game, not of wording.
#include "battle/spell_numbers.h"
#include "events/core/cp932_width.h"
#include "spells/roster/roster_rows_01_16.h"
#include "spells/roster/roster_rows_17_32.h"
#include "spells/roster/roster_rows_33_48.h"
#include "spells/subclass/subclass_rows.h"
#include "support/table_text.h"
#include "tables/class_skill.h"
#include "tables/passive_rows.h"
#include "tables/skill_number_rows.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every description line is drawn from x 20 in the 16-pixel font, 8 pixels a byte. The camp and town pages put it on
// a plate as wide as the 800-pixel window: 94 cp932 bytes fit. The battle's spell list puts a spell's lines on its
// 576-pixel plate: 68 bytes fit inside the frame, for the lines below the summary.
constexpr int kLineBytes = 94;
constexpr int kBattleLineBytes = 68;

using Lines = std::array<std::string_view, 4>;

Lines LinesOf(const CClassSkill& table, int id)
{
    return { table.SkillText1[id], table.SkillText2[id], table.SkillText3[id], table.SkillText4[id] };
}

bool IsBlank(std::string_view line)
{
    return line.empty() || line == " ";
}

bool Mentions(const Lines& lines, std::string_view text)
{
    return std::ranges::any_of(lines, [&](std::string_view line) { return line.find(text) != std::string::npos; });
}

/// Lines 2-4 as one text: the page breaks a spell's prose between lines wherever the plate ends.
std::string Prose(const Lines& lines)
{
    return std::string(lines[1]) + std::string(lines[2]) + std::string(lines[3]);
}

bool HasEntry(int id)
{
    return std::ranges::any_of(
        kSkillNumberRows, [id](const SkillNumberRow& r) { return id >= r.first && id <= r.last; });
}

/// One action as its description sees it, from either family's row.
struct SpellView {
    int number;
    int cost;
    int costPerLevel;
    int targetKind;
    int element;
    int attackCoef, magicCoef, defenceCoef, mindCoef;
    int power;
    bool scaled;
    bool hookedPower;
    int accuracy;
};

/// One effect row as its description sees it.
struct EffectView {
    int number;
    int entry;
    int amount;
    int amountPerLevel;
};

std::vector<SpellView> AllSpells()
{
    std::vector<SpellView> out;
    for (const ActionTables* t : { &kRoster01to16Tables, &kRoster17to32Tables, &kRoster33to48Tables })
        for (const ActionRow& r : t->rows)
            out.push_back({ r.number, r.cost, r.costPerLevel, r.targetKind, r.element, r.attackCoef, r.magicCoef,
                r.defenceCoef, r.mindCoef, r.power, r.powerRule == PowerRule::Scaled, r.powerRule == PowerRule::Hook,
                r.accuracy });
    for (const SubclassActionRow& r : kSubclassActionRows)
        out.push_back({ r.number, r.baseCost, r.costPerLevel, r.targetKind, r.element, r.attackCoef, r.magicCoef, 0, 0,
            r.power, true, false, r.accuracy });
    return out;
}

std::vector<EffectView> AllEffects()
{
    std::vector<EffectView> out;
    for (const ActionTables* t : { &kRoster01to16Tables, &kRoster17to32Tables, &kRoster33to48Tables })
        for (const ActionEffectRow& e : t->effects)
            if (e.stage != RowStage::Enemy)
                out.push_back({ e.number, e.entry, e.amount, e.amountPerLevel });
    for (const ActionEffectRow& e : kSubclassEffectRows)
        out.push_back({ e.number, e.entry, e.amount, e.amountPerLevel });
    return out;
}

std::string_view TargetName(int kind)
{
    switch (kind) {
    case kTargetOneOpponent: return "敵単体";
    case kTargetOpponentRow:
    case kTargetOpponentRowFalloff: return "敵一列";
    case kTargetAllOpponents: return "敵全体";
    case kTargetOneAlly: return "味方単体";
    case kTargetOwnSide: return "味方全体";
    case kTargetSelf: return "自分";
    case kTargetEveryone: return "全員";
    default: return "?";
    }
}

constexpr std::string_view kElementNames[] = { "火", "氷", "風", "自然", "神秘", "霊", "冥", "物理", "無" };
using table_text::kAilmentWords;
using table_text::kStatWords;

std::string_view KindName(const SpellView& s)
{
    if (s.attackCoef > 0 && s.magicCoef > 0)
        return "複合攻撃";
    if (s.attackCoef > 0)
        return "直接攻撃";
    if (s.magicCoef > 0)
        return "魔法攻撃";
    return "補助";
}

/// Line 1 as the row makes it: cost, target, element, kind and the accuracy mark, two wide spaces apart.
std::string Summary(const SpellView& s)
{
    std::string cost = "消費MP" + std::to_string(s.cost);
    if (s.costPerLevel == -1)
        cost += "－(SLv－1)";
    std::string line = cost + "　　" + std::string(TargetName(s.targetKind)) + "　　"
        + std::string(kElementNames[s.element]) + "属性　　" + std::string(KindName(s));
    if (s.accuracy >= 10000)
        line += "　　必中";
    else if (s.accuracy != 0)
        line += "　　命中" + std::string(s.accuracy > 0 ? "+" : "") + std::to_string(s.accuracy);
    return line;
}

/// A wrapped line neither opens with a closing mark nor cuts a bracketed formula.
bool BreaksCleanly(std::string_view line)
{
    for (std::string_view mark : { "）", ")", "％", "ー", "、", "。" })
        if (line.starts_with(mark))
            return false;
    int depth = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::string_view rest = line.substr(i);
        if (rest.starts_with("（") || rest.starts_with("("))
            ++depth;
        else if (rest.starts_with("）") || rest.starts_with(")"))
            --depth;
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

/// The power as the row grows it with the level; empty where the row has no coefficient or a class computes it.
std::string PowerText(const SpellView& s)
{
    if ((s.attackCoef == 0 && s.magicCoef == 0 && s.defenceCoef == 0 && s.mindCoef == 0) || s.hookedPower)
        return {};
    std::string text = "威力" + std::to_string(s.power);
    if (s.scaled)
        text += "＋" + std::to_string(s.power * 50 / 1000) + "×(SLv－1)";
    return text;
}

TEST(SkillDescriptions, SpellLinesFollowTheActionRows)
{
    const CClassSkill table;
    const std::vector<SpellView> spells = AllSpells();
    // The spells that are skills too (the members' and the sub-classes'), each with one row here.
    std::vector<int> rowNumbers, spellNumbers;
    for (const SpellView& s : spells)
        rowNumbers.push_back(s.number);
    for (const NumberRun& run : kSpellNumberRuns)
        for (int n = run.first; n <= run.last && n < kSkillIds; ++n)
            spellNumbers.push_back(n);
    std::ranges::sort(rowNumbers);
    ASSERT_EQ(rowNumbers, spellNumbers);
    for (const SpellView& s : spells) {
        SCOPED_TRACE(s.number);
        const Lines lines = LinesOf(table, s.number);
        EXPECT_EQ(lines[0], Summary(s));
        if (const std::string power = PowerText(s); !power.empty()) {
            EXPECT_NE(Prose(lines).find(power), std::string::npos) << power;
        }
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_LE(cp932::TextWidth(lines[i]), kBattleLineBytes) << lines[i];
            EXPECT_TRUE(BreaksCleanly(lines[i])) << lines[i];
        }
    }
}

TEST(SkillDescriptions, EveryEffectRowIsNamedWithItsAmount)
{
    const CClassSkill table;
    for (const EffectView& e : AllEffects()) {
        SCOPED_TRACE(testing::Message() << e.number << " entry " << e.entry);
        const std::string prose = Prose(LinesOf(table, e.number));
        const auto says = [&](std::string_view text) { return prose.find(text) != std::string::npos; };
        if (e.entry <= 6) {
            EXPECT_TRUE(says(kAilmentWords[e.entry]));
        } else if (e.entry >= 10 && e.entry <= 16) {
            // Attack to speed together read as every stat.
            EXPECT_TRUE(says(kStatWords[e.entry - 10]) || (e.entry <= 14 && says("全能力")));
            // A change that grows with the level says by how much; a fixed one says its size (or the limit).
            const int size = std::abs(e.amount);
            const std::string amount = e.amountPerLevel != 0
                ? std::to_string(size) + ((e.amountPerLevel > 0) == (e.amount >= 0) ? "＋" : "－")
                    + (std::abs(e.amountPerLevel) == 1 ? "" : std::to_string(std::abs(e.amountPerLevel)) + "×") + "SLv"
                : size >= 50 && e.amount < 0 ? "50％"
                                             : std::to_string(size) + "％";
            EXPECT_TRUE(says(amount)) << amount;
        } else {
            EXPECT_TRUE(says(e.entry == 22 ? "威力" : "MP"));
        }
    }
}

/// The amount a passive row adds per level as its line writes it: base values in tenths, the rest as they stand.
std::string PassiveAmount(const PassiveRow& row)
{
    const std::string level = row.half ? "(SLv＋SLv÷2)" : "SLv";
    if (row.target == PassiveTarget::Base)
        return std::to_string(row.perLevel / 10) + "." + std::to_string(row.perLevel % 10) + "×" + level;
    const std::string amount = row.perLevel == 1 ? "SLv" : std::to_string(row.perLevel) + "×SLv";
    return row.half ? amount + "＋SLv÷2" : amount;
}

TEST(SkillDescriptions, StatSkillsGiveTheAmountTheirRowAdds)
{
    const CClassSkill table;
    for (const PassiveRow& row : kPassiveRows) {
        // A sub boost acts as the boost twelve ids below it and shows its line.
        for (int id : row.id <= 12 ? std::vector{ row.id, row.id + 12 } : std::vector{ row.id }) {
            SCOPED_TRACE(id);
            EXPECT_TRUE(Mentions(LinesOf(table, id), "＋" + PassiveAmount(row))) << PassiveAmount(row);
        }
    }
}

// The stock phrases the table once held in place of what a skill does.
constexpr std::string_view kStockPhrases[] = {
    "固有のスキル。",
    "で覚えられるスキル。",
    "その力を発揮する",
    "の力で働きかける補助の術",
};

TEST(SkillDescriptions, EveryEntryFitsAndSaysWhatItDoes)
{
    const CClassSkill table;
    for (int id = 1; id < kSkillIds; ++id) {
        if (!HasEntry(id))
            continue;
        SCOPED_TRACE(id);
        const Lines lines = LinesOf(table, id);
        EXPECT_FALSE(IsBlank(lines[0]));
        for (std::string_view line : lines) {
            EXPECT_LE(cp932::TextWidth(line), kLineBytes) << line;
            for (std::string_view stock : kStockPhrases)
                EXPECT_EQ(line.find(stock), std::string_view::npos) << line;
        }
    }
}

// ---- where a line breaks -------------------------------------------------------------------------------------------

enum class Script { Kanji, Hiragana, Katakana, Latin, Mark };

Script ScriptOf(char32_t c)
{
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'０' && c <= U'９'))
        return Script::Latin;
    if (c >= U'ぁ' && c <= U'ゖ')
        return Script::Hiragana;
    if ((c >= U'ァ' && c <= U'ヺ') || c == U'ー')
        return Script::Katakana;
    if ((c >= U'一' && c <= U'鿿') || c == U'々')
        return Script::Kanji;
    return Script::Mark;
}

std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();)
        points.push_back(cp932::NextChar(text, at));
    return points;
}

/// The particles a phrase may end with before a break.
constexpr std::u32string_view kParticles = U"をにがはでとのへもて";

/// Empty when the break between `line` and `next` falls between words; otherwise what it cuts. A word is cut
/// where the break parts two characters of one kanji, katakana or Latin run, a kanji from the kana that inflects
/// it (失/う), or two kana past no particle (弱め/る); and a verb left alone before the sentence's end on the next
/// line (％に/なる。) is cut from the phrase it closes.
std::string BreakFault(std::string_view line, std::string_view next)
{
    const std::vector<char32_t> before = CodePoints(line), after = CodePoints(next);
    if (before.empty() || after.empty())
        return {};
    const Script last = ScriptOf(before.back()), first = ScriptOf(after.front());
    const bool sameRun = last == first && last != Script::Mark && last != Script::Hiragana;
    const bool inflection = last == Script::Kanji && first == Script::Hiragana;
    const bool kanaRun
        = last == Script::Hiragana && first == Script::Hiragana && kParticles.find(before.back()) == kParticles.npos;
    const std::size_t stop = next.find("。");
    const bool loneVerb = stop != std::string_view::npos && CodePoints(next.substr(0, stop)).size() <= 3
        && std::ranges::all_of(CodePoints(next.substr(0, stop)),
            [](char32_t c) { return ScriptOf(c) == Script::Hiragana || ScriptOf(c) == Script::Kanji; });
    if (!sameRun && !inflection && !kanaRun && !loneVerb)
        return {};
    return "cuts \"" + std::string(line) + "\" / \"" + std::string(next) + "\"";
}

/// The lines a skill's prose runs over: a spell's after its summary line, any other skill's from the first.
std::vector<std::string_view> ProseLines(const Lines& lines, bool spell)
{
    std::vector<std::string_view> prose;
    for (std::size_t i = spell ? 1 : 0; i < lines.size() && !IsBlank(lines[i]); ++i)
        prose.push_back(lines[i]);
    return prose;
}

TEST(SkillDescriptions, EveryLineBreaksBetweenWords)
{
    const CClassSkill table;
    std::vector<int> spells;
    for (const SpellView& s : AllSpells())
        spells.push_back(s.number);
    for (int id = 1; id < kSkillIds; ++id) {
        if (!HasEntry(id))
            continue;
        SCOPED_TRACE(id);
        const std::vector<std::string_view> prose
            = ProseLines(LinesOf(table, id), std::ranges::find(spells, id) != spells.end());
        for (std::size_t i = 0; i + 1 < prose.size(); ++i)
            EXPECT_EQ(BreakFault(prose[i], prose[i + 1]), "");
    }
}

TEST(SkillDescriptions, TheBreakCheckFailsOnACutWord)
{
    const std::pair<std::string_view, std::string_view> cut[] = { { "半分に弱め", "る。" }, { "10％を失", "う。" },
        { "(150＋10×SLv)％に", "なる。" }, { "1/3の確", "率で25％下げる。" }, { "行動ゲー", "ジを進める。" } };
    for (const auto& [line, next] : cut)
        EXPECT_NE(BreakFault(line, next), "") << line << " / " << next;
    EXPECT_EQ(BreakFault("先頭に", "いるとき、受けるダメージが減る。"), "");
}

// Skills that do the same thing and so read the same: the sub boosts (checked through their boosts), the skills
// that have no effect, and pairs of skills with one rule between them.
constexpr int kWithoutEffect[] = { 201, 262, 274, 291, 341 };
constexpr std::array<int, 2> kSameRule[] = { { 209, 249 }, { 226, 342 }, { 1082, 1123 } };

bool SameRule(int a, int b)
{
    if (b == a + 12 && a >= 1 && a <= 12)
        return true;
    if (std::ranges::count(kWithoutEffect, a) + std::ranges::count(kWithoutEffect, b) == 2)
        return true;
    return std::ranges::find(kSameRule, std::array{ a, b }) != std::end(kSameRule);
}

TEST(SkillDescriptions, DifferentSkillsNeverShareAllTheirLines)
{
    const CClassSkill table;
    std::vector<int> ids;
    for (int id = 1; id < kSkillIds; ++id)
        if (HasEntry(id))
            ids.push_back(id);
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            if (LinesOf(table, ids[i]) == LinesOf(table, ids[j])) {
                EXPECT_TRUE(SameRule(ids[i], ids[j])) << ids[i] << " and " << ids[j] << " read alike";
            }
}

} // namespace
