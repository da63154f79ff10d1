// The command menu: the spell list's rows and their shift for long lists, and the command items.
#include "battle_draw_probe.h"

namespace {

class MenuDrawTest : public BattleDrawTest {
protected:
    MenuDrawTest()
    {
        w.Member(0, 1);
        b.actorSlot = 0;
        b.state = CBattle::kStateCommand;
        system.SceneFrame = 100; // every entry animation done
    }
};

TEST_F(MenuDrawTest, LongSpellListsKeepTheirLastRowAtTheSameHeight)
{
    system.ChoiceBar_L[8] = SolidPicture(360, 20);
    b.commandState = 20;
    b.commandCursor = 1;
    struct Case {
        int count, firstY;
    };
    // Up to eight rows start at 312; from nine on the list rises so that the last row stays at 459.
    for (const Case c : { Case{ 8, 312 }, Case{ 9, 291 }, Case{ 30, 312 - 21 * 22 } }) {
        SCOPED_TRACE(c.count);
        b.spellCount = c.count;
        dx_clear_screen();
        b.DrawCommand();
        const int lastY = c.firstY + 21 * (c.count - 1);
        EXPECT_EQ(lastY, c.count >= 8 ? 459 : lastY);
        EXPECT_EQ(Rgb(365, lastY + 10), 0xFFFFFFu);
        EXPECT_EQ(Rgb(365, lastY + 21), 0u);
        if (c.firstY >= 0) {
            EXPECT_EQ(Rgb(365, c.firstY), 0xFFFFFFu);
            EXPECT_EQ(Rgb(365, c.firstY - 1), 0u);
        }
    }
}

TEST_F(MenuDrawTest, TheChosenCommandIsLargerAndDarkened)
{
    for (int& icon : b.selectIcons)
        icon = SolidPicture(102, 41);
    b.commandState = 0;
    b.commandCursor = 1;
    b.DrawCommand();
    EXPECT_EQ(Rgb(181, 240), 0xFFFFFFu); // attack, at x 130 and scale 1
    EXPECT_EQ(Rgb(209, 286), 0x323232u); // spell, moved to x 158, scale 1.4 in brightness 50
    EXPECT_EQ(Rgb(209 + 65, 286), 0x323232u); // 1.4 x 102 wide
    EXPECT_EQ(Rgb(213, 335), 0xFFFFFFu); // swap, drawn after it
}

} // namespace
