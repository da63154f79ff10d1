// The records page's condition lines held to what each cell measures and the value that unlocks it: a line written
// from the measure's own words and the row's threshold, so that a line and a row that drift apart fail.
#include "events/story/floor20_story_rows.h"
#include "tables/item_text_rows.h"
#include "town/achievement_rows.h"
#include "town/achievement_text_rows.h"
#include "town/status_up.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>

namespace {

using enum AchievementMeasure;

/// How a condition line words a measure; {} stands for the threshold, divided by `unit`.
struct ConditionWords {
    AchievementMeasure measure;
    std::string_view words;
    long long unit = 1;
};

// clang-format off
constexpr ConditionWords kConditionWords[] = {
    { BattlesWon,          "戦闘に通算{}回勝利する" },
    { Escapes,             "戦闘から通算{}回逃走する" },
    { Wipes,               "戦闘で{}回全滅する" },
    { Wipes,               "戦闘で通算{}回全滅する" },
    { PlaySeconds,         "プレイ時間が{}時間以上になる", 3600 },
    { ObtainedMain,        "メイン装備を{}種類入手する" },
    { ObtainedMain,        "メイン装備を{}種類すべて入手する" },
    { LargestStock,        "同じ装備品か素材を{}個以上所持する" },
    { Money,               "所持金が{}以上になる" },
    { BestDiveWins,        "一度の探索で戦闘に{}回勝利する" },
    { BestDiveEscapes,     "一度の探索で戦闘から{}回逃走する" },
    { Dives,               "大樹に通算{}回出発する" },
    { StatusUps,           "ステータスUPを通算{}回行う" },
    { Obtained802,         "転職の石を入手する" },
    { SubclassesAndStones, "サブクラス修得者と転職の石の数が合わせて{}になる" },
    { WandererWins,        "徘徊する魔物との戦闘に{}回勝利する" },
    { WandererWins,        "徘徊する魔物との戦闘に通算{}回勝利する" },
    { DefeatedMapEnemies,  "徘徊する魔物を{}種類倒す" },
    { AllTwelveMarks,      "12種類の徘徊する魔物をすべて退けた状態にする" },
    { DefeatedEnemies,     "敵を{}種類倒す" },
    { Joined,              "仲間が{}人になる" },
    { HighestJoinedLevel,  "仲間の誰かがレベル{}に達する" },
    { Obtained28To30,      "精霊の首飾り、精霊の首飾り・改、大精霊の首飾りを入手する" },
    { ObtainedMaterials,   "素材アイテムを{}種類入手する" },
    { ObtainedSub,         "サブ装備を{}種類入手する" },
    { BestDiveExp,         "一度の探索で経験値を{}以上獲得する" },
    { LargestBonusSum,     "仲間の誰かのボーナス割振りが合計{}以上になる" },
    { Drops,               "戦利品を通算{}個入手する" },
    { LargestJoinedMp,     "仲間の誰かの最大MPが{}以上になる" },
    { LargestJoinedTp,     "仲間の誰かの最大TPが{}以上になる" },
    { MoneySpent,          "ショップで通算{}以上の買い物をする" },
    { SalesIncome,         "アイテムの売却で通算{}以上の収入を得る" },
    { Steps,               "大樹の中を通算{}歩歩く" },
    { Chests,              "宝箱を通算{}個開ける" },
    { LockedChests,        "鍵のかかった宝箱を{}個開ける" },
    { Crafts,              "アイテムを{}回作成する" },
    { Crafts,              "アイテムを通算{}回作成する" },
    { BestDiveDrops,       "一度の探索で戦利品を{}個入手する" },
    { LargestBattlePoints, "仲間の誰かの戦歴ポイントが{}以上になる" },
    { BestDiveMoney,       "一度の探索でお金を{}以上獲得する" },
    { VeteranCount,        "戦歴ポイントが1000以上の仲間が{}人になる" },
};
// clang-format on

std::string Filled(const ConditionWords& words, long long threshold)
{
    std::string line(words.words);
    if (const std::size_t at = line.find("{}"); at != std::string::npos)
        line.replace(at, 2, std::to_string(threshold / words.unit));
    return "実績条件：" + line;
}

TEST(AchievementTexts, EveryConditionLineSaysWhatTheCellMeasuresAndHowMuch)
{
    static_assert(std::size(kAchievementTexts) == std::size(kAchievementRows));
    for (std::size_t cell = 0; cell < std::size(kAchievementRows); ++cell) {
        const AchievementRow& row = kAchievementRows[cell];
        const char* condition = kAchievementTexts[cell].condition;
        if (condition == nullptr)
            continue;
        std::string expected;
        bool worded = false;
        for (const ConditionWords& words : kConditionWords) {
            if (words.measure != row.measure)
                continue;
            worded = true;
            expected += " " + Filled(words, row.threshold);
            if (Filled(words, row.threshold) == condition)
                expected.clear();
            if (expected.empty())
                break;
        }
        EXPECT_TRUE(worded) << "cell " << cell << ": no words for its measure " << static_cast<int>(row.measure);
        EXPECT_TRUE(expected.empty()) << "cell " << cell << " says 「" << condition << "」; its row reads as"
                                      << expected;
    }
}

/// A number as the descriptions write it: one to nine in kanji, the rest in digits.
std::string Numeral(long long n)
{
    constexpr std::string_view kNumerals[] = { "〇", "一", "二", "三", "四", "五", "六", "七", "八", "九" };
    return n >= 1 && n <= 9 ? std::string(kNumerals[n]) : std::to_string(n);
}

std::string Threshold(const AchievementRow& row, const AchievementText&)
{
    return Numeral(row.threshold);
}

/// The items the condition line lists one by one: "精霊の首飾り、精霊の首飾り・改、大精霊の首飾り".
std::string ListedItems(const AchievementRow&, const AchievementText& text)
{
    const std::string_view line = text.condition != nullptr ? text.condition : "";
    long long items = 1;
    for (std::size_t at = line.find("、"); at != std::string_view::npos; at = line.find("、", at + 1))
        ++items;
    return Numeral(items);
}

/// The pillars the crown's return waits for, each done.
std::string Pillars(const AchievementRow&, const AchievementText&)
{
    return kEveryPillarDone.compare == Compare::AtLeast && kEveryPillarDone.value == std::ssize(kPillarEvents)
        ? Numeral(kEveryPillarDone.value)
        : "the pillars' condition reads no count";
}

std::string StoneName(const AchievementRow&, const AchievementText&)
{
    const auto row = std::ranges::find(kItemTextRows, kSubclassItem, &ItemTextRow::id);
    return row == std::end(kItemTextRows) ? "no stone" : row->name;
}

/// Where a cell's description counts or names what the cell measures, it gives the count or name the rule reads;
/// {} stands for it, by default the row's threshold. A dive's best is what one dive brings.
struct DescriptionWords {
    AchievementMeasure measure;
    std::string_view words;
    std::string (*fill)(const AchievementRow&, const AchievementText&) = Threshold;
};

// clang-format off
constexpr DescriptionWords kDescriptionWords[] = {
    { VeteranCount,   "歴戦の仲間が{}人揃えば" },
    { RiftBosses,     "{}つの裂け目の主" },
    { RiftBosses,     "主を、{}体打ち倒した" },
    { BestDiveExp,    "一度の探索で" },
    { BestDiveMoney,  "一度の探索で" },
    { Obtained28To30, "{}つの首飾りが揃うと", ListedItems },
    { Flag2015,       "{}つの柱に秘められた", Pillars },
    { Obtained802,    "{}があれば", StoneName },
};
// clang-format on

std::string Counted(const DescriptionWords& words, const AchievementRow& row, const AchievementText& text)
{
    std::string filled(words.words);
    if (const std::size_t at = filled.find("{}"); at != std::string::npos)
        filled.replace(at, 2, words.fill(row, text));
    return filled;
}

/// Empty when the description counts with one of its measure's words, or its measure has none.
std::string DescriptionFault(const AchievementRow& row, const AchievementText& text)
{
    std::string description;
    for (const char* line : text.lines)
        if (line != nullptr)
            description += line;
    std::string wanted;
    for (const DescriptionWords& words : kDescriptionWords) {
        if (words.measure != row.measure)
            continue;
        if (description.find(Counted(words, row, text)) != std::string::npos)
            return {};
        wanted += "「" + Counted(words, row, text) + "」";
    }
    return wanted.empty() ? wanted : "none of " + wanted + " in 「" + description + "」";
}

TEST(AchievementTexts, EveryDescriptionThatCountsGivesTheCellsCount)
{
    for (std::size_t cell = 0; cell < std::size(kAchievementRows); ++cell) {
        const AchievementRow& row = kAchievementRows[cell];
        EXPECT_EQ(DescriptionFault(row, kAchievementTexts[cell]), "") << "cell " << cell;
    }
    for (const DescriptionWords& words : kDescriptionWords)
        EXPECT_NE(
            std::ranges::find(kAchievementRows, words.measure, &AchievementRow::measure), std::end(kAchievementRows))
            << words.words << ": no cell measures it";
    // A changed count fails: four veterans read as five.
    const auto veterans = std::ranges::find(kAchievementRows, VeteranCount, &AchievementRow::measure);
    AchievementRow five = *veterans;
    five.threshold += 1;
    EXPECT_NE(DescriptionFault(five, kAchievementTexts[veterans - std::begin(kAchievementRows)]), "");
    // A changed count or name in a description fails.
    for (const auto& [measure, from, to] : { std::tuple{ Obtained28To30, "三つ", "四つ" },
             std::tuple{ Flag2015, "四つ", "三つ" }, std::tuple{ Obtained802, "転職の石", "才能の書" } }) {
        const auto cell = std::ranges::find(kAchievementRows, measure, &AchievementRow::measure);
        AchievementText text = kAchievementTexts[cell - std::begin(kAchievementRows)];
        std::string planted = text.lines[0];
        ASSERT_NE(planted.find(from), std::string::npos) << from;
        planted.replace(planted.find(from), std::string_view(from).size(), to);
        text.lines[0] = planted.c_str();
        EXPECT_NE(DescriptionFault(*cell, text), "") << planted;
    }
}

} // namespace
