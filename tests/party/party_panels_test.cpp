/*
 * Draws the party's panels, roster list, comparison blocks and item pages into the headless back
 * buffer and checks single pixels, marker digits and lit areas. Each test changes records, flags
 * or picture handles in a fresh PanelWorld, calls one of the draw methods and reads the screen
 * back. Solid pictures of known size and colour show where a plate, face or arrow landed, and the
 * digit strips tell which number was printed. A test that draws twice clears the screen in
 * between, since old pixels would otherwise count as drawn.
 */
#include "panel_world.h"

#include <climits>
#include <gtest/gtest.h>
#include <utility>

namespace {

using Digits = std::vector<std::pair<int, int>>;

constexpr uint32_t kWhite = 0xFFFFFF;

class PartyPanels : public testing::Test {
protected:
    PanelWorld world;
    // Bound to the world's party, so it must stay declared after world.
    CParty& party = *world.party;
    CCharacter& Member(int n) { return *party.Characters[n]; }
};

TEST_F(PartyPanels, EmptyFormationSlotDrawsATranslucentPlate)
{
    party.CharaBase0 = world.Solid("base0", 176, 104, 0xFFFFFFFF);
    party.FormationSlots[2] = 0;
    party.DrawFrontRow(255, 255, 255);
    // The slots stand 182 pixels apart from x 10, so slot 2 starts at 374. White over black reads
    // 0x96, or 150 of 255, which is the strength of the blend. Slot 1 at x 192 holds member 2,
    // whose panel does not use CharaBase0, so the same spot there stays black.
    EXPECT_EQ(PanelWorld::Pixel(374 + 90, 494 + 2), 0x969696u);
    EXPECT_EQ(PanelWorld::Pixel(192 + 90, 494 + 2), 0u);

    dx_clear_screen();
    party.JoinedFlag[5] = 0;
    party.DrawPanel(100, 100, 5, 255, 255, 255); // not joined: the same empty plate
    EXPECT_EQ(PanelWorld::Pixel(101, 101), 0x969696u);
}

TEST_F(PartyPanels, FaceStandsOnThePanelsBottomLineAndTheTintColoursTheBacking)
{
    party.CharaBase1 = world.Solid("base1", 176, 104, 0xFFFFFFFF);
    Member(1).FacePicture = world.Solid("face", 20, 40, 0xFF0000FF);
    party.DrawPanel(100, 100, 1, 255, 128, 0);
    // The 40-pixel face covers rows 112 to 151, so its bottom edge is 52 below the panel's y and
    // its top is 152 - 40 = 112. The rows just above and below show the white base multiplied by
    // the tint: 255, 128, 0 gives 0xFF8000.
    EXPECT_EQ(PanelWorld::Pixel(105, 111), 0xFF8000u);
    EXPECT_EQ(PanelWorld::Pixel(105, 112), 0x0000FFu);
    EXPECT_EQ(PanelWorld::Pixel(105, 151), 0x0000FFu);
    EXPECT_EQ(PanelWorld::Pixel(105, 152), 0xFF8000u);
    Member(1).FacePicture = 0;
}

TEST_F(PartyPanels, NameAndLevelEndAtTheirRightEdges)
{
    party.DrawPanel(100, 100, 1, 255, 255, 255);
    const int nameWidth = dx_measure_text_formatted("%s", Member(1).ShortName.c_str());
    // The name ends 180 right of the panel's x and the level 166 right of it, on separate rows.
    // The dark areas start 2 pixels outside the measured text, so a glyph edge that spills over
    // slightly does not fail the test.
    EXPECT_TRUE(PanelWorld::AnyLit(280 - 12, 136, 280, 152));
    EXPECT_FALSE(PanelWorld::AnyLit(282, 120, 400, 152));
    EXPECT_FALSE(PanelWorld::AnyLit(100, 136, 280 - nameWidth - 2, 152));
    const int levelWidth = dx_measure_text_formatted("Lv%d", Member(1).Level);
    EXPECT_TRUE(PanelWorld::AnyLit(266 - 8, 120, 266, 135));
    EXPECT_FALSE(PanelWorld::AnyLit(100, 120, 266 - levelWidth - 2, 135));
}

TEST_F(PartyPanels, PanelBarsShowTheRecordsGauges)
{
    Member(2).Hp = 7;
    party.DrawPanel(0, 100, 2, 255, 255, 255);
    // The current value starts 52 right of and 8 above its bar, so a digit at x 71 on a panel at x
    // 0 puts the HP bar at panel x + 19, y + 61.
    EXPECT_EQ(PanelWorld::DigitsOnRow(100 + 61 - 8, 16), (Digits{ { 71, 7 } }));
}

TEST_F(PartyPanels, RosterGridKeepsACellPerRosterNumber)
{
    for (int n = 1; n <= 98; ++n) {
        party.JoinedFlag[n] = n == 1 || n == 2 || n == 5;
    }
    party.PanelBase[1] = world.Solid("plate", 300, 50, 0xFFFFFFFF);
    party.DrawRosterList(20, 20, 0, 3, 1, 0, 0);
    // Cell i stands for roster number i + 1. Numbers 3 and 4 have not joined but keep their cells
    // as 0, and cells after the last joined number hold -1. RosterListCount therefore counts 3
    // members, while RosterListLast is the index 4 of the last one.
    const int expected[] = { 1, 2, 0, 0, 5 };
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(party.RosterList[i], i < 5 ? expected[i] : -1) << i;
    }
    EXPECT_EQ(party.RosterListCount, 3);
    EXPECT_EQ(party.RosterListLast, 4);
    // Two columns 340 apart and rows 60 apart: cell 2 starts at (20, 80), cell 3 at (360, 80) and
    // cell 4 at (20, 140).
    EXPECT_EQ(PanelWorld::Pixel(21, 21), kWhite);
    EXPECT_EQ(PanelWorld::Pixel(21, 81), 0xB4B4B4u); // a gap: the dimmed empty plate
    EXPECT_EQ(PanelWorld::Pixel(361, 81), 0xB4B4B4u);
    EXPECT_EQ(PanelWorld::Pixel(21, 141), kWhite);
    EXPECT_EQ(PanelWorld::Pixel(361, 141), 0u); // after the last joined: nothing
}

TEST_F(PartyPanels, FilterDimsOnlyThePlate)
{
    // The plate is grey, so a pure white pixel over it can come only from the text. Dimming takes
    // 0x80 down to 0x32, about 100/255 of its brightness, while the name keeps its full white.
    party.PanelBase[2] = world.Solid("plate", 300, 50, 0xFF808080);
    Member(3).BonusPoints = 0;
    party.DrawRosterEntry(20, 20, 3, 2, 2, 3);
    EXPECT_EQ(PanelWorld::Pixel(300, 60), 0x323232u);
    bool whiteInName = false;
    for (int x = 30; x < 120; ++x) {
        for (int y = 32; y < 48; ++y) {
            whiteInName |= PanelWorld::Pixel(x, y) == kWhite;
        }
    }
    EXPECT_TRUE(whiteInName);
}

TEST_F(PartyPanels, NegativeBonusPointsShowAMinusBeforeTheMagnitude)
{
    Member(3).BonusPoints = -3;
    party.DrawRosterEntry(20, 100, 3, 0, 2, 0);
    // The sign takes the 8 pixels from x 98, which moves the digit to 106; without a sign the
    // digits start at 98. The minus is no strip marker, so it is looked for as lit pixels.
    EXPECT_EQ(PanelWorld::DigitsOnRow(136, 16), (Digits{ { 106, 3 } }));
    EXPECT_TRUE(PanelWorld::AnyLit(98, 136, 106, 152));

    dx_clear_screen();
    Member(3).BonusPoints = 12;
    party.DrawRosterEntry(20, 100, 3, 0, 2, 0);
    EXPECT_EQ(PanelWorld::DigitsOnRow(136, 16), (Digits{ { 98, 1 }, { 107, 2 } }));
}

TEST_F(PartyPanels, ComparisonArrowsFollowTheDifferenceAndBob)
{
    party.MiniUp = world.Solid("up", 3, 3, 0xFF00FF00);
    party.MiniDown = world.Solid("down", 3, 3, 0xFFFF0000);
    // The preview record starts equal to member 1, so just the two stats changed below may show an
    // arrow.
    party.CopyCharacter(kPreviewSlot, 1);
    party.Characters[kPreviewSlot]->StatFinal[0] += 5; // HP max: higher
    party.Characters[kPreviewSlot]->StatFinal[3] -= 5; // attack: lower
    party.DrawStatusCompare(kPreviewSlot, 1, 100, 100, 0);
    EXPECT_EQ(PanelWorld::Pixel(100 + 155, 104), 0x00FF00u);
    const int attackX = 100 + 8 + 150 + 5, attackY = 100 + 22 + 2;
    EXPECT_EQ(PanelWorld::Pixel(attackX, attackY - 1), 0xFF0000u);
    // The window spans rows mindY - 3 to mindY + 5, enough to catch an arrow at either position of
    // its movement.
    const int mindX = 100 + 173 + 16 + 150 + 5, mindY = 100 + 44 + 2;
    EXPECT_FALSE(PanelWorld::AnyLit(mindX, mindY - 3, mindX + 3, mindY + 6)); // equal: no arrow

    dx_clear_screen();
    world.system->SecondFrame = 25; // the arrows move 2 px
    party.DrawStatusCompare(kPreviewSlot, 1, 100, 100, 0);
    // The up arrow moves up and the down arrow moves down, each by 2 pixels.
    EXPECT_EQ(PanelWorld::Pixel(100 + 155, 102), 0x00FF00u);
    EXPECT_EQ(PanelWorld::Pixel(100 + 155, 105), 0u);
    EXPECT_EQ(PanelWorld::Pixel(attackX, attackY + 1), 0xFF0000u);
}

TEST_F(PartyPanels, StatAndResistBlocksDrawNothingForRosterNumbersOutsideTheRoster)
{
    party.StatusIcon = world.Solid("status", 4, 4, 0xFFFFFFFF);
    party.ResistIcon = party.StatusIcon;
    party.CopyCharacter(kPreviewSlot, 1);
    // Single-record blocks go above y 280 and comparisons below it, so the two halves of the
    // screen tell which kind was drawn.
    const auto drawAll = [&](int a, int b) {
        party.DrawStatusBlock(a, 20, 20, 0);
        party.DrawResistBlock(a, 20, 160, 0);
        party.DrawStatusCompare(a, b, 20, 300, 0);
        party.DrawResistCompare(a, b, 20, 440, 0);
    };
    const auto blocksDrawn = [] { return PanelWorld::AnyLit(0, 0, 800, 280); };
    const auto comparisonsDrawn = [] { return PanelWorld::AnyLit(0, 280, 800, 600); };
    drawAll(1, kPreviewSlot);
    // Without this check the dark-screen expectations below would also pass if nothing could be
    // drawn at all.
    ASSERT_TRUE(blocksDrawn() && comparisonsDrawn()) << "valid numbers draw";
    for (const auto& [a, b] : { std::pair{ -1, 1 }, { 100, 1 }, { INT_MIN, 1 }, { 1, -1 }, { 1, kRosterSize } }) {
        SCOPED_TRACE(testing::Message() << "a " << a << ", b " << b);
        dx_clear_screen();
        drawAll(a, b);
        EXPECT_FALSE(comparisonsDrawn());
        // A bad b stops both comparisons but not the single-record blocks, which depend on a
        // alone.
        EXPECT_EQ(blocksDrawn(), a >= 0 && a < kRosterSize);
    }
}

class ItemPage : public PartyPanels {
protected:
    ItemPage()
    {
        // The magenta triangle marks the page arrows for the two probes below, and SecondFrame is
        // fixed so that the probes do not depend on the animation frame.
        world.system->Triangle = world.Solid("triangle", 5, 5, 0xFFFF00FF);
        world.system->SecondFrame = 0;
    }
    static bool RightArrow() { return PanelWorld::Pixel(50 + 710, 100 + 100) == 0xFF00FFu; }
    static bool LeftArrow() { return PanelWorld::Pixel(50 - 20, 100 + 100) == 0xFF00FFu; }
    void Draw(int page)
    {
        dx_clear_screen();
        party.DrawItemPage(page, 50, 100);
    }
};

TEST_F(ItemPage, ArrowsHideOnTheFirstAndLastPageOfTheirGroup)
{
    // Pages 10 to 14 form a group that reaches page 15 when event flag 2014 is 2, so page 14 gains
    // a right arrow. Page 42 ends its group, and page 24 is alone in its own and shows neither
    // arrow.
    const struct {
        int page, flag;
        bool left, right;
    } cases[] = {
        { 10, 0, false, true },
        { 14, 0, true, false },
        { 14, 2, true, true },
        { 15, 2, true, false },
        { 41, 0, true, true },
        { 42, 0, true, false },
        { 24, 0, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " flag " << c.flag);
        world.events->EventFlag[2014] = c.flag;
        Draw(c.page);
        EXPECT_EQ(LeftArrow(), c.left);
        EXPECT_EQ(RightArrow(), c.right);
    }
}

TEST_F(ItemPage, NeverObtainedIdsShowQuestionMarksAndNoCount)
{
    // Five are in stock, yet the count stays hidden: EquipObtained decides what is shown, not
    // EquipNum. Both arrays are globals outside the world, so the test sets them itself.
    EquipNum[201] = 5;
    EquipObtained[201] = 0;
    Draw(10);
    EXPECT_TRUE(PanelWorld::AnyLit(58, 102, 120, 118));
    EXPECT_FALSE(PanelWorld::AnyLit(350, 102, 394, 118));

    EquipObtained[201] = 1;
    Draw(10);
    EXPECT_TRUE(PanelWorld::AnyLit(350, 102, 394, 118));
}

TEST_F(ItemPage, SpecialItemStatesOfTheLevelUpFacilitySwapThePlate)
{
    world.system->ChoiceBar_L[0] = world.Solid("plain", 340, 20, 0xFF404040);
    world.system->ChoiceBar_L[1] = world.Solid("special", 340, 20, 0xFF004080);
    Draw(40);
    EXPECT_EQ(PanelWorld::Pixel(52, 101), 0x404040u);
    // Only the town's state changes between the two draws; the party reads it through its town
    // pointer and takes ChoiceBar_L[1] in place of ChoiceBar_L[0].
    world.town.LevelUpState = 40;
    Draw(40);
    EXPECT_EQ(PanelWorld::Pixel(52, 101), 0x004080u);
}

} // namespace
