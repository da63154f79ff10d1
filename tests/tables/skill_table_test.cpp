/*
 * Holds the CClassSkill arrays and the row tables to one set of skills, with costs and highest
 * levels. The first test compares the number ranges with the text rows and needs no fixture; the
 * others read SkillCost and SkillMaxLevel from a table built anew for each test. A skill id
 * indexes those arrays directly, so an id used here has to stay below kSkillIds.
 */
#include "tables/class_skill.h"
#include "tables/skill_number_rows.h"
#include "tables/skill_text_rows.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class SkillTable : public testing::Test {
protected:
    CClassSkill table;
};

// The skills with a cost and a highest level are the skills with a name and a text: a skill added to one table and
// not the other is caught here.
TEST(SkillNumberRows, CoverExactlyTheIdsWithATextInOrder)
{
    std::vector<int> numbered;
    // Starting at -1 lets the first range begin at id 0.
    int previousLast = -1;
    for (const SkillNumberRow& row : kSkillNumberRows) {
        ASSERT_GT(row.first, previousLast) << "rows overlap or are out of order at " << row.first;
        ASSERT_LE(row.first, row.last);
        ASSERT_LT(row.last, kSkillIds);
        for (int id = row.first; id <= row.last; ++id)
            numbered.push_back(id);
        previousLast = row.last;
    }
    std::vector<int> texted;
    for (const SkillTextRow& row : kSkillTextRows)
        texted.push_back(row.id);
    // Vector equality also compares order, so the text rows must ascend by id and hold no
    // duplicates.
    EXPECT_EQ(numbered, texted);
}

struct SkillCase {
    int id;
    int cost;
    int maxLevel;
};

// Neighbours catch a range whose edge slips by one: 24, 25 and 26 cost 2, 6 and 3.
constexpr SkillCase kSkillCases[] = {
    { 0, 0, 0 },
    { 1, 2, 5 },
    { 24, 2, 5 },
    { 25, 6, 5 },
    { 26, 3, 5 },
    { 36, 6, 5 },
    { 37, 0, 0 },
    { 57, 5, 2 },
    { 58, 8, 2 },
    { 59, 8, 2 },
    { 68, 5, 2 },
    { 69, 8, 2 },
    { 70, 8, 2 },
    { 86, 5, 2 },
    { 151, 10, 1 },
    { 208, 1, 10 },
    { 249, 1, 10 },
    { 257, 15, 1 },
    { 278, 5, 5 },
    { 284, 4, 4 },
    { 309, 24, 1 },
    { 342, 6, 2 },
    { 503, 5, 5 },
    { 504, 0, 0 },
    { 644, 5, 5 },
    { 739, 0, 0 },
    { 1000, 0, 0 },
    { 1005, 0, 0 },
    { 1042, 3, 5 },
    { 1051, 3, 4 },
    { 1081, 2, 5 },
    { 1102, 1, 10 },
    { 1130, 0, 0 },
    { 1131, 3, 10 },
    { 1380, 5, 5 },
    { 1381, 3, 5 },
    { 1391, 5, 5 },
    { 1421, 3, 5 },
    { 1499, 0, 0 },
};

TEST_F(SkillTable, CostsAndMaximumLevels)
{
    for (const SkillCase& c : kSkillCases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.id);
        EXPECT_EQ(SkillCost[c.id], c.cost);
        EXPECT_EQ(SkillMaxLevel[c.id], c.maxLevel);
    }
}

TEST_F(SkillTable, OnlyTheListedSkillsReachLevelTen)
{
    // Both directions count: a listed id below ten fails, and so does an unlisted one at ten.
    for (int id = 0; id < kSkillIds; ++id) {
        const bool ten = id == 208 || id == 209 || id == 249 || id == 1102 || id == 1103 || id == 1131;
        EXPECT_EQ(SkillMaxLevel[id] == 10, ten) << "skill " << id;
    }
}

TEST_F(SkillTable, EveryStyleMasteryIsFree)
{
    for (int id = 1000; id <= 1130; id += 10) {
        EXPECT_EQ(SkillCost[id], 0) << id;
        EXPECT_EQ(SkillMaxLevel[id], 0) << id;
    }
}

} // namespace
