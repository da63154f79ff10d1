// The effect texts by entry, the icon row's order and direction, the lists' row places and the popups' stacking.
#include "battle/effect_display.h"
#include "battle_draw_probe.h"
#include "tables/class_skill.h"

#include <string>

namespace {

// Packs the channels as 0xRRGGBB, the form in which both text functions hand back their colour:
// Colour(200, 120, 200) is 0xC878C8.
constexpr unsigned Colour(int r, int g, int b)
{
    return unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b);
}

// One row of the effect list: the entry and its value go in, the text and colour are expected
// back. The name becomes the suffix of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct ListCase {
    const char* name;
    int entry, value;
    const char* text; ///< null: the base row alone
    unsigned colour;
};

// For the stat changes and the boost the sign of the value picks the colour: (175, 255, 255) when
// raised, (255, 128, 128) when lowered. Entries from 100 on are passives named after skills; 130
// is the last, and 131 checks the bound.
const ListCase kListCases[] = {
    { "Poison", 0, 5, "猛毒 5", Colour(200, 120, 200) },
    { "ShockBaseOnly", 3, 1, nullptr, 0 },
    { "InstantDeathBaseOnly", 6, 1, nullptr, 0 },
    { "SilenceIsWhite", 5, 3, "沈黙 3", Colour(255, 255, 255) },
    { "LoweredAttack", 10, -20, "攻撃減少 -20％", Colour(255, 128, 128) },
    { "RaisedEvasion", 16, 15, "回避上昇 15％", Colour(175, 255, 255) },
    { "NoEntrySeven", 7, 1, nullptr, 0 },
    { "Morale", 20, 2, "士気 高揚 Lv2", Colour(255, 255, 255) },
    { "BoostRaised", 22, 5, "ブースト 5％", Colour(175, 255, 255) },
    { "BoostLowered", 22, -5, "ブースト -5％", Colour(255, 128, 128) },
    { "FireLevelDropsTheFirstWord", 23, 2, "属性の心得・炎 Lv2", Colour(255, 255, 255) },
    { "NoElementLevel", 31, 1, "属性の心得・無 Lv1", Colour(255, 255, 255) },
    { "ManaCharge", 40, 30, "月の癒し 30％", Colour(255, 255, 255) },
    { "PassiveAsciiParentheses", 100, 1, "剛力(極)", Colour(255, 255, 255) },
    { "PassiveLastWord", 102, 1, "特効", Colour(255, 255, 255) },
    { "PassiveWithLevel", 104, 3, "見切り Lv3", Colour(255, 255, 255) },
    { "LastPassive", 130, 1, "終の型", Colour(255, 255, 255) },
    { "PastThePassives", 131, 1, nullptr, 0 },
};

class EffectListTextTest : public testing::TestWithParam<ListCase> {
protected:
    EffectListTextTest()
    {
        // Only the names that the cases need are filled in: 281 for entry 20, 270 for the element
        // levels, 204 for entry 100, 105 for 102, 219 for 104 and 339 for 130. Full-width brackets
        // and a leading word are there on purpose, to show that the list changes the first and
        // drops the second.
        skills.SkillName[281] = "士気 高揚";
        skills.SkillName[270] = "大地 属性の心得";
        skills.SkillName[204] = "剛力（極）";
        skills.SkillName[105] = "飛行 特効";
        skills.SkillName[219] = "見切り";
        skills.SkillName[339] = "終の型";
    }
    CClassSkill skills;
};

TEST_P(EffectListTextTest, ShowsTheEntryAsTheListRowDoes)
{
    char text[256] = {};
    unsigned colour = 0;
    const bool shown = EffectListText(&skills, GetParam().entry, GetParam().value, text, sizeof text, colour);
    // A case without text expects false, and then neither the buffer nor the colour is looked at.
    ASSERT_EQ(shown, GetParam().text != nullptr);
    if (shown) {
        EXPECT_EQ(std::string(text), GetParam().text);
        EXPECT_EQ(colour, GetParam().colour);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, EffectListTextTest, testing::ValuesIn(kListCases),
    [](const auto& info) { return std::string(info.param.name); });

// The popup tells what an action just did, so the sign of the applied change picks the wording:
// for an ailment 1 is inflicted and -1 cured, for a stat it is raised or lowered. The colours are
// not those of the list: silence is white there and (100, 50, 255) here.
TEST(EffectPopupText, InflictedCuredRaisedAndLowered)
{
    struct Case {
        int entry, applied;
        const char* text;
        unsigned colour;
    };
    const Case cases[] = {
        { 0, 1, "猛毒", Colour(200, 120, 200) },
        { 0, -1, "猛毒回復", Colour(255, 175, 175) },
        { 6, 1, "即死", Colour(128, 0, 0) },
        { 5, 1, "沈黙", Colour(100, 50, 255) },
        { 12, 3, "魔力上昇", Colour(175, 255, 255) },
        { 16, -1, "回避低下", Colour(255, 150, 150) },
        { 7, 1, nullptr, 0 },
        { 20, 1, nullptr, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        unsigned colour = 0;
        const char* text = EffectPopupText(c.entry, c.applied, colour);
        // Comparing the null state first keeps a null pointer out of std::string below. A mismatch
        // ends the whole test, not just this case.
        ASSERT_EQ(text != nullptr, c.text != nullptr);
        if (text != nullptr) {
            EXPECT_EQ(std::string(text), c.text);
            EXPECT_EQ(colour, c.colour);
        }
    }
}

class EffectRowsDrawTest : public BattleDrawTest {
protected:
    EffectRowsDrawTest()
    {
        // Cell i is a 4 x 4 square of blue i + 1, so the probe tells the cells apart.
        for (int i = 0; i < 19; ++i)
            b.buffIcons[i] = SolidPicture(4, 4, 0xFF000000u | uint32_t(i + 1));
    }
};

TEST_F(EffectRowsDrawTest, IconRowRunsFromTheHighestEntryOutward)
{
    // An enemy's icons run to the right in steps of 14 pixels, a member's to the left. Each probe
    // reads the blue of a cell, which is its index plus 1.
    CUnit& enemy = w.Enemy(12);
    enemy.EffectTable[kEffectParalysis].value = 3;
    enemy.EffectTable[kEffectAttackChange].value = -20;
    enemy.EffectTable[kEffectAttackChange + 4].value = 10; // speed
    enemy.EffectTable[kEffectEvasionChange].value = 10; // no cell: no place
    enemy.EffectTable[8].value = 1; // not shown
    b.DrawEffectIcons(100, 100, 12);
    EXPECT_EQ(Rgb(100, 100), 18u); // raised speed, cell 17
    EXPECT_EQ(Rgb(114, 100), 8u); // lowered attack, cell 7
    EXPECT_EQ(Rgb(128, 100), 2u); // paralysis, cell 1
    // The fourth place stays black, so neither evasion nor entry 8 was given an icon.
    EXPECT_EQ(Rgb(142, 100), 0u);

    CUnit& member = w.Member(0, 1);
    member.EffectTable[kEffectPoison].value = 1;
    member.EffectTable[kEffectAttackChange + 1].value = 5; // defence
    b.DrawEffectIcons(400, 100, 0);
    // Raised defence is cell 14, one after raised attack at 13, hence blue 15. It is the higher
    // entry and takes the starting place, with poison 14 pixels to its left.
    EXPECT_EQ(Rgb(400, 100), 15u);
    EXPECT_EQ(Rgb(386, 100), 1u);
}

TEST_F(EffectRowsDrawTest, AilmentIconsDimOverEachSecondAndRaisedStatsGlow)
{
    CUnit& enemy = w.Enemy(12);
    enemy.EffectTable[kEffectPoison].value = 1;
    enemy.EffectTable[kEffectAttackChange].value = 10;
    // Mid-grey leaves room both ways: white could not show the glow being added, since it would
    // already be at full level.
    b.buffIcons[0] = b.buffIcons[13] = SolidPicture(4, 4, 0xFF808080u);
    system.SecondFrame = 30;
    b.DrawEffectIcons(100, 100, 12);
    // Raised attack: 128, then 128 x 120 / 255 added (additive at 4f); poison: 128 in brightness 195.
    EXPECT_NEAR(int(Rgb(100, 100) & 0xFF), 188, 1);
    // 128 x 195 / 255 is about 98. Poison is the lower entry, so it stands second, at 114.
    EXPECT_NEAR(int(Rgb(114, 100) & 0xFF), 98, 1);
}

TEST_F(EffectRowsDrawTest, ListsGrowUpFromTheStripAndDownFromTheTop)
{
    // White bars 20 high on rows 22 apart make each row's place readable from a single pixel at
    // its top edge.
    b.buffMsg = SolidPicture(180, 20);
    CUnit& enemy = w.Enemy(12);
    for (const int entry : { 0, 3, 150 })
        enemy.EffectTable[entry].value = 1;
    b.DrawEffectListBottomUp(12);
    // Entry 150 first at 432, then 3 at 410, 0 at 388.
    for (const int y : { 432, 410, 388 })
        EXPECT_EQ(Rgb(625, y), 0xFFFFFFu) << y;
    // One pixel above the top bar, so this proves both where that bar begins and that no fourth
    // row follows.
    EXPECT_EQ(Rgb(625, 387), 0u);

    // Without clearing, the bars of the first list would still be on the screen for the second
    // one's probes.
    dx_clear_screen();
    b.DrawEffectListTopDown(12);
    for (const int y : { 50, 72, 94 })
        EXPECT_EQ(Rgb(625, y), 0xFFFFFFu) << y;
    // 94 + 22 = 116 is where a fourth row would start.
    EXPECT_EQ(Rgb(625, 116), 0u);
}

TEST_F(EffectRowsDrawTest, PopupsStackUpwardOverHitSlotsOnly)
{
    w.Member(0, 1);
    w.Member(5, 2);
    w.Enemy(12);
    // A flag of 1 marks a slot as hit. Slot 5 gets it too, so that only its being in reserve can
    // keep its popup away.
    b.targetFlags[0] = b.targetFlags[5] = 1;
    b.targetFlags[12] = -1; // missed: no popup
    b.appliedEffects[0][kEffectPoison] = 1;
    b.appliedEffects[0][kEffectAttackChange] = -1;
    b.appliedEffects[0][kEffectMorale] = 1; // no popup, takes no place
    b.appliedEffects[5][kEffectPoison] = 1; // reserve: off screen
    b.appliedEffects[12][kEffectPoison] = 1;
    b.DrawEffectPopups();
    // Slot 0 has two popups, each 16 pixels high: one from 490 and the other above it from 474.
    EXPECT_TRUE(AnyLit(40, 490, 120, 506));
    EXPECT_TRUE(AnyLit(40, 474, 120, 490));
    // A third popup over slot 0 would reach up to 458, so this also catches morale taking a place,
    // besides a popup over the missed enemy.
    EXPECT_FALSE(AnyLit(0, 0, 800, 472));
    EXPECT_FALSE(AnyLit(0, 508, 800, 600));
}

} // namespace
