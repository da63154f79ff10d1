// The shop's and the workshop's pages drawn with the generated pictures: each must show a lit, many-coloured screen
// (kept in VORLAINE_SCREENSHOT_DIR when it is set, for a look by eye); a row the party cannot afford and a recipe it
// cannot make are drawn dim.
#include "platform/platform.h"
#include "shop_world.h"
#include "support/screen_look.h"
#include "tables/equip_list.h"
#include "town/shop.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class ShopScreensTest : public ShopWorldTest {
protected:
    ShopScreensTest()
    {
        platform::HeadlessSetDrawing(true);
        party.DeepestFloor = 21;
        party.Money = 123456;
    }
    /// Lets the page settle, checks it, and keeps it once more with the screen effects on.
    void Look(const std::string& name, int frames = 12) { LookWithAndWithoutEffects(name, frames); }
    void Press(int pad) { ASSERT_TRUE(harness.Press(pad)); }
};

TEST_F(ShopScreensTest, ShopPages)
{
    ASSERT_NO_FATAL_FAILURE(OpenShop(false));
    for (int picture : town.Shop_Other)
        EXPECT_GT(picture, 0);
    for (int picture : { town.KeeperPicture, town.CursorBack, system.AlertPicture, menu.NBase0, party.Gold,
             party.SellPrice, menu.Inspect_Icon[0], menu.Inspect_Icon[1], menu.Inspect_Icon[2] })
        EXPECT_GT(picture, 0);
    Look("shop_01_menu.png", 30);
    Press(DX_PAD_DECIDE);
    Look("shop_10_buy_window.png");
    Press(DX_PAD_DOWN);
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_UP);
    ASSERT_EQ(town.ShopScroll, 35);
    Look("shop_11_buy_list_scrolled.png", 3);
    Press(DX_PAD_CANCEL);
    Press(DX_PAD_CANCEL);
    Press(DX_PAD_DOWN);
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_DOWN);
    Look("shop_20_sell_window.png");
    EquipNum[203] = 4;
    EquipObtained[203] = 1;
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_DOWN);
    ASSERT_EQ(town.SellPage * 20 + 2 * town.ShopScroll + town.ShopPos, 203);
    Look("shop_21_sell_page.png");
}

TEST_F(ShopScreensTest, ARowThePartyCannotAffordIsDrawnDark)
{
    ASSERT_NO_FATAL_FAILURE(OpenShop(false));
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_DECIDE);
    const int price = EquipPrice[town.ShopGoods[1]];
    int white[2] = {};
    for (int k = 0; k < 2; ++k) {
        party.Money = price - 1 + k;
        harness.StepFrames(1);
        white[k] = WhitePixelsIn(152, 173, 420, 190);
    }
    EXPECT_GT(white[1], 20) << "the name of an affordable row is white";
    EXPECT_EQ(white[0], 0) << "one short of the price";
}

TEST_F(ShopScreensTest, WorkshopPages)
{
    // Twenty-one recipes, the first made of what the party owns.
    for (int id : { 563, 564, 573, 574, 567, 568, 559, 560, 561, 562, 565 })
        EquipObtained[id] = 1;
    EquipNum[563] = 1;
    EquipNum[579] = 1;
    ASSERT_NO_FATAL_FAILURE(OpenShop(true));
    Look("shop_01_menu_with_crafting.png", 30);
    town.ShopMenu = 2;
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_DOWN);
    Look("shop_30_crafting_window.png");
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.ShopState, ShopFacility::kRecipeList);
    ASSERT_GE(town.ShopLast, 20);
    harness.StepFrames(10);
    KeepScreenshot("shop_31_recipes_arriving.png");
    Look("shop_31_recipes.png", 30);
    // The recipe short of its materials is named in grey; the one that can be made in white.
    EXPECT_GT(WhitePixelsIn(70, 146, 340, 163, 150), 20);
    EXPECT_EQ(WhitePixelsIn(410, 146, 680, 163, 150), 0);
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.ShopState, ShopFacility::kCraftConfirm);
    Look("shop_32_question.png");
}

} // namespace
