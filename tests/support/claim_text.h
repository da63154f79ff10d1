// Finding a claim in a skill or item text, and the words claims are made of, for the tests that hold the texts to
// the rows the rules compute with: a claim counts only where it stands whole.
#pragma once

#include "enemies/boss_enemy_rows.h"
#include "enemies/ordinary_enemy_rows.h"
#include "support/table_text.h"
#include "tables/passive_rule_rows.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace claim_text {

using passive_rule::kEveryStat;
using passive_rule::StatMask;
using table_text::kStatWords;
using table_text::Text;

// ---- finding a claim ------------------------------------------------------------------------------------------------

inline bool IsDigitAt(std::string_view text, std::size_t at)
{
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

/// A claim is found where it stands whole: no digit runs on before or after it, no "×" or "÷" scales its number
/// further, a list does not begin before the claim with "・", and a claim that ends in a word (a list of stats,
/// names or floors) does not go on with "・" or "と".
inline bool Says(std::string_view text, std::string_view claim)
{
    const bool endsInNumber = IsDigitAt(claim, claim.size() - 1) || claim.ends_with("SLv") || claim.ends_with("％")
        || claim.ends_with("%") || claim.ends_with("）") || claim.ends_with(")");
    for (std::size_t at = text.find(claim); at != std::string_view::npos; at = text.find(claim, at + 1)) {
        const std::size_t end = at + claim.size();
        const std::string_view after = text.substr(end);
        const bool digitBefore = at > 0 && IsDigitAt(text, at - 1) && IsDigitAt(claim, 0);
        const bool scaled = IsDigitAt(text, end) || after.starts_with("×") || after.starts_with("÷");
        const bool listGoesOn = !endsInNumber && (after.starts_with("・") || after.starts_with("と"));
        const bool listBefore = text.substr(0, at).ends_with("・");
        if (!digitBefore && !scaled && !listGoesOn && !listBefore)
            return true;
    }
    return false;
}

/// Empty when the text says every claim; otherwise each one missing.
inline std::string ClaimsFault(const std::vector<std::string>& claims, std::string_view text)
{
    std::string fault;
    for (const std::string& claim : claims)
        if (!Says(text, claim))
            fault += "misses \"" + claim + "\"; ";
    return fault.empty() ? fault : fault + "in: " + std::string(text);
}

// ---- the words a claim is made of -----------------------------------------------------------------------------------

/// The words with `glue` between them: "攻撃・防御".
inline std::string Joined(const auto& words, std::string_view glue)
{
    std::string joined;
    for (const auto& word : words)
        joined += (joined.empty() ? "" : std::string(glue)) + std::string(word);
    return joined;
}

/// The stats of a mask in entry order.
inline std::vector<std::string_view> StatWordsOf(StatMask stats)
{
    std::vector<std::string_view> words;
    for (int k = 0; k < 7; ++k)
        if (stats & (1u << k))
            words.push_back(kStatWords[k]);
    return words;
}

/// The stats of a mask as the texts name them: every stat the battle raises with passives as 全能力と命中・回避,
/// otherwise one by one in entry order, two joined by と.
inline std::string StatsPhrase(StatMask stats)
{
    if (stats == kEveryStat)
        return "全能力と命中・回避";
    const std::vector<std::string_view> words = StatWordsOf(stats);
    return Joined(words, words.size() == 2 ? "と" : "・");
}

/// "＋15％×SLv", "－4％×SLv", "＋25％".
inline std::string PercentPhrase(int percent, bool perLevel)
{
    return (percent < 0 ? "－" : "＋") + Text(std::abs(percent)) + "％" + (perLevel ? "×SLv" : "");
}

/// 1 to 99 as the story and the key items write them: "四", "十三", "二十一".
inline std::string KanjiNumber(int n)
{
    constexpr std::string_view kDigits[] = { "", "一", "二", "三", "四", "五", "六", "七", "八", "九" };
    const std::string tens = n >= 20 ? std::string(kDigits[n / 10]) + "十" : n >= 10 ? "十" : "";
    return tens + std::string(kDigits[n % 10]);
}

// ---- a chance against resistance -----------------------------------------------------------------------------------

/// The highest resistance any enemy kind or boss holds to an ailment (0-6) or stat change (10-16): the battle takes
/// it from the chance of an action's row, so the chance is sure against every foe only past it.
inline int HighestEnemyResistance(int entry)
{
    const int slot = entry <= 6 ? entry : entry - 3;
    int highest = 0;
    for (const auto& rows : { std::span<const EnemyTraits>(kEnemyTraits), std::span<const EnemyTraits>(kBossTraits) })
        for (const EnemyTraits& traits : rows)
            highest = std::max(highest, traits.resistances[slot]);
    return highest;
}

/// How a text says that a chance beats every resistance.
inline constexpr std::string_view kSure = "必ず";

/// The chance of an ailment or stat change on a foe as a spell's text gives it: "必ず" only where the chance at
/// level 1, less the highest resistance of any foe, is still 100 or more and never falls with the level; otherwise
/// the chance with "－耐性", "100％－耐性", where it is 100 or more at level 1, so that no text reads as sure where a
/// foe resists it; below that the chance alone, "75＋5×SLv％", as every such chance is lowered alike.
inline std::string FoeChanceText(int entry, int chance, int perLevel)
{
    if (perLevel >= 0 && chance + perLevel - HighestEnemyResistance(entry) >= 100)
        return std::string(kSure);
    const std::string text = table_text::ChanceText(chance, perLevel);
    return chance + perLevel >= 100 ? text + "－耐性" : text;
}

// ---- planting a false claim ------------------------------------------------------------------------------------

/// The text with its first `from` replaced by `to`; the test stops where the text has no such words.
inline std::string Planted(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from << " is not in: " << text;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace claim_text
