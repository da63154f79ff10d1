// The command menu: the spell list's rows and their shift for long lists, and the command items.
#include "battle_draw_probe.h"

#include <algorithm>
#include <tuple>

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

TEST_F(MenuDrawTest, SpellsCostingMoreThanTheActorsMpAreDimmed)
{
    b.commandState = 20;
    b.spellCount = 3;
    b.spellCosts[0] = 10;
    b.spellCosts[1] = 40;
    b.spellCosts[2] = 40;
    // 2^32 + 10 MP: a 32-bit comparison would see 10 and dim the last row.
    b.units[0]->Mp = 4'294'967'306;
    b.commandCursor = 1;
    const auto brightestCostText = [](int row) {
        uint32_t most = 0;
        for (int y = 314 + 21 * row; y < 330 + 21 * row; ++y)
            for (int x = 700; x < 780; ++x)
                most = std::max(most, Rgb(x, y) & 0xFF);
        return most;
    };
    b.DrawCommand();
    EXPECT_EQ(brightestCostText(0), 255u);
    EXPECT_EQ(brightestCostText(2), 255u);
    b.units[0]->Mp = 12;
    dx_clear_screen();
    b.DrawCommand();
    EXPECT_EQ(brightestCostText(0), 255u);
    EXPECT_GT(brightestCostText(1), 0u);
    EXPECT_LE(brightestCostText(1), 100u);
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

TEST_F(MenuDrawTest, ExchangedPanelsLeaveOnOneSideAndComeBackInTheirGridPlaces)
{
    // A black tint keeps the grid's boxes dark; the panel's overlay is a red square that shows where it stands.
    scene.dungeon.FloorTint = { 0, 0, 0 };
    w.party->CharaBase0 = 0;
    w.party->CharaBase3 = SolidPicture(60, 40, 0xFFFF0000);
    w.Member(7, 2);
    b.commandState = 32;
    b.commandSubCursor = 0; // front slot 0 at (10, 494), leaving to the right
    b.commandTarget = 7; // reserve slot 7 at (580, 374), leaving to the left
    struct Case {
        int frame, shift;
    };
    // 80 pixels a frame out, out of sight at 10, back by 20.
    for (const Case c : { Case{ 5, 400 }, Case{ 10, 800 }, Case{ 15, 400 }, Case{ 20, 0 } }) {
        SCOPED_TRACE(c.frame);
        system.SceneFrame = c.frame;
        dx_clear_screen();
        b.DrawCommand();
        for (const auto& [x, y, shift] : { std::tuple{ 10, 494, c.shift }, std::tuple{ 580, 374, -c.shift } }) {
            const int at = x + shift + 5;
            if (at >= 0 && at < 800) {
                EXPECT_EQ(Rgb(at, y + 5), 0xFF0000u) << x;
            }
            if (shift != 0) {
                EXPECT_NE(Rgb(x + 5, y + 5), 0xFF0000u) << x;
            }
        }
    }
}

} // namespace
