/*
 * Checks the text arrays of the default-constructed skill and item tables against the id ranges
 * that should be filled. Two tests walk the whole id range and, through the range helpers, demand
 * real text inside those ranges and fixed filler outside them, so a missing entry and a stray one
 * both fail. The other two pin layout patterns and sample strings. Each test builds its own table,
 * so they share no state and can run in any order.
 */
#include "events/core/cp932_width.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "tables/skill_number_rows.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

bool HasSkillEntry(int id)
{
    // Both ends are inclusive, so a row whose first equals its last covers one id.
    for (const SkillNumberRow& row : kSkillNumberRows) {
        if (id >= row.first && id <= row.last) {
            return true;
        }
    }
    return false;
}

bool HasItemContent(int id)
{
    // These 300 ids are written out by hand, so filling a new item slot means widening a range
    // here, or the placeholder branch of the item test fails.
    return (id >= 1 && id <= 40) || (id >= 201 && id <= 320) || (id >= 501 && id <= 580) || (id >= 801 && id <= 860);
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // substr clamps the count, so a text shorter than the prefix compares unequal instead of
    // reading past its end.
    return text.substr(0, prefix.size()) == prefix;
}

TEST(SkillTexts, EveryEntryHasANameAndFourLinesAndNoOtherIdHasAny)
{
    const CClassSkill table;
    for (int id = 0; id < kSkillIds; ++id) {
        SCOPED_TRACE(id);
        const char* lines[]
            = { table.SkillText1[id], table.SkillText2[id], table.SkillText3[id], table.SkillText4[id] };
        if (HasSkillEntry(id)) {
            EXPECT_STRNE(table.SkillName[id], "");
            for (const char* line : lines) {
                // EXPECT_STRNE would accept null as different from "", so this stops the test
                // before TextWidth receives a null pointer.
                ASSERT_NE(line, nullptr);
                EXPECT_STRNE(line, "");
                EXPECT_LE(cp932::TextWidth(line), 94);
            }
        } else {
            EXPECT_STREQ(table.SkillName[id], "");
            for (const char* line : lines) {
                EXPECT_STREQ(line, "");
            }
        }
    }
}

TEST(SkillTexts, LayoutRulesHold)
{
    const CClassSkill table;
    EXPECT_STREQ(table.SkillName[0], "--");
    EXPECT_STREQ(table.SkillText4[0], "----");
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_STREQ(table.SkillText1[k + 12], table.SkillText1[k]); // a sub boost repeats its boost
        EXPECT_STRNE(table.SkillName[k + 12], table.SkillName[k]);
        // For k = 1 this covers ids 1, 13 and 25; the whole loop covers 1 to 36.
        for (int id : { k, k + 12, k + 24 }) {
            EXPECT_STREQ(table.SkillText2[id], " "); // boosts use line 1 only
        }
    }
    for (int id = 500; id < 1500; ++id) {
        // Ids 1000 to 1299 are exempt from both prefix rules, so the 「 case below applies from
        // 1300 up.
        if (!HasSkillEntry(id) || (id >= 1000 && id < 1300)) {
            continue;
        }
        SCOPED_TRACE(id);
        EXPECT_TRUE(StartsWith(table.SkillName[id], id < 1000 ? "『" : "「"));
        EXPECT_TRUE(StartsWith(table.SkillText1[id], "消費MP"));
    }
    EXPECT_STREQ(table.SkillText1[502], "消費MP8　　味方全体　　霊属性　　補助　　必中");
}

TEST(ItemTexts, ContentPlaceholdersAndTheEmptyItem)
{
    const CEquipList table;
    EXPECT_STREQ(table.EquipName[0], "--");
    for (const char* text :
        { table.EquipText1[0], table.EquipText2[0], table.EquipText3[0], table.EquipEffectText[0] }) {
        EXPECT_STREQ(text, "----");
    }
    // Starts at 1 because item 0 holds dashes, not the placeholder.
    for (int id = 1; id < kItemIds; ++id) {
        SCOPED_TRACE(id);
        if (HasItemContent(id)) {
            EXPECT_STRNE(table.EquipName[id], "まだつくってないよ");
            EXPECT_STRNE(table.EquipName[id], "");
            EXPECT_LE(cp932::TextWidth(table.EquipName[id]), 32);
            for (const char* line :
                { table.EquipText1[id], table.EquipText2[id], table.EquipText3[id], table.EquipEffectText[id] }) {
                EXPECT_STRNE(line, "");
                EXPECT_LE(cp932::TextWidth(line), 94);
            }
        } else {
            EXPECT_STREQ(table.EquipName[id], "まだつくってないよ");
            EXPECT_STREQ(table.EquipText1[id], "１");
            EXPECT_STREQ(table.EquipText2[id], "２");
            EXPECT_STREQ(table.EquipText3[id], "３");
            EXPECT_STRNE(table.EquipEffectText[id], "");
        }
    }
}

TEST(ItemTexts, EffectLinesSummariseTheNumbers)
{
    const CEquipList table;
    const struct {
        int id;
        const char* effect;
    } cases[] = {
        { 1, "TP最大値+3" },
        { 201, "HP+12%" },
        { 31, "HP基礎値+4.8　HP再生-8" },
        { 33, "攻撃&魔力基礎値-1.2　敏捷基礎値+0.8" },
        { 28, "MP&TP最大値+2" },
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(table.EquipEffectText[c.id], c.effect) << c.id;
    }
    // Only the start is compared, so the rest of this line may change freely.
    EXPECT_TRUE(StartsWith(table.EquipEffectText[249], "攻撃&防御+10%"));
}

} // namespace
