// The shop on a generated game: its menu and category windows, the buy lists that grow with the deepest floor, the
// sell pages, and crafting from the recipe grid.
#include "shop_world.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/recipe_rows.h"
#include "town/shop.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

/// What a press does to SceneFrame: restarts it, keeps it running, or sets it past the grid's entrance.
enum class Frame { Reset, Kept, Standing };

// The margin below it shows a restart (the frame drops under 40), and the room up to 50 holds the
// few frames a press takes, so both can be told from a jump to the standing grid.
constexpr int kStartFrame = 40;

// Fixture that starts each test from an empty bag, no money and deepest floor 1, so that the
// goods, recipes and counts come from what the test itself sets. Tests either press buttons in an
// opened shop or call the list builders directly; both ways fill the same ShopGoods and ShopLast.
class ShopTest : public ShopWorldTest {
protected:
    ShopTest()
    {
        // Counts and obtained flags are cleared separately because they answer different
        // questions: recipes and the weapon chain are listed by what was ever obtained, while
        // sales and crafting go by the count.
        std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
        std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
        party.Money = 0;
        party.DeepestFloor = 1;
    }
    // ShopLast is the index of the last entry, not a count: 2 gives three goods, and -1, the empty
    // list, gives an empty vector.
    std::vector<int> Goods() const { return { town.ShopGoods, town.ShopGoods + (town.ShopLast + 1) }; }
    // Builds the list without any button press, so the shop need not be open; it replaces whatever
    // ShopGoods held before.
    std::vector<int> Listed(int category)
    {
        town.BuildBuyList(category);
        return Goods();
    }
    /// The frame rule a press followed, from SceneFrame kStartFrame before it.
    Frame FrameAfter() const
    {
        // Meaningful only when the caller set SceneFrame to kStartFrame right before the press;
        // otherwise the ranges below say nothing.
        const int f = system.SceneFrame;
        // For example 3 is a restart, 43 is the old count running on, and 50 or more means the
        // press itself moved the frame forward.
        return f < kStartFrame ? Frame::Reset : f < 50 ? Frame::Kept : Frame::Standing;
    }
    /// Opens the crafting grid of sub equipment from the shop's menu.
    void OpenGrid()
    {
        // Needs a shop opened with crafting, where row 2 is the workshop, and at least one listed
        // recipe, since an empty list is refused with the error sound. Callers wrap it in
        // ASSERT_NO_FATAL_FAILURE because a failed ASSERT here leaves just this helper, not the
        // test.
        town.ShopMenu = 2;
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
        ASSERT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
        ASSERT_EQ(town.ShopState, ShopFacility::kRecipeList);
    }
};

// Each row forces a state, presses one button and checks the state, sound, frame rule and cursors
// that follow. The shop is not reopened between rows, so a row must set everything it depends on.
TEST_F(ShopTest, EveryStateAnswersItsButtons)
{
    // The fields up to pad are the situation before the press, the rest what must hold after it;
    // crafting picks the shop the row runs in, with three or four menu rows.
    struct Case {
        const char* what;
        bool crafting;
        int state, menu, category, pad;
        int next, sound;
        Frame frame;
        int menuAfter, categoryAfter;
    };
    // State numbers as the shop uses them: 1 menu, 2 leaving, 10 buy window, 11 buy list, 20 sell
    // window, 21 sell page, 30 crafting window, 31 recipe grid, 32 the question. Closing the buy
    // or crafting window puts the category back to 0, while coming back from a list keeps it.
    const Case cases[] = {
        { "three rows wrap up", false, 1, 0, 0, DX_PAD_UP, 1, kSelect, Frame::Kept, 2, 0 },
        { "three rows wrap down", false, 1, 2, 0, DX_PAD_DOWN, 1, kSelect, Frame::Kept, 0, 0 },
        { "four rows wrap up", true, 1, 0, 0, DX_PAD_UP, 1, kSelect, Frame::Kept, 3, 0 },
        { "four rows wrap down", true, 1, 3, 0, DX_PAD_DOWN, 1, kSelect, Frame::Kept, 0, 0 },
        { "back is the third of three", false, 1, 2, 0, DX_PAD_DECIDE, 2, kCancel, Frame::Reset, 2, 0 },
        { "back is the fourth of four", true, 1, 3, 0, DX_PAD_DECIDE, 2, kCancel, Frame::Reset, 3, 0 },
        { "cancel leaves", true, 1, 1, 0, DX_PAD_CANCEL, 2, kCancel, Frame::Reset, 1, 0 },
        { "buy", false, 1, 0, 0, DX_PAD_DECIDE, 10, kDecide, Frame::Reset, 0, 0 },
        { "sell", false, 1, 1, 0, DX_PAD_DECIDE, 20, kDecide, Frame::Reset, 1, 0 },
        { "crafting", true, 1, 2, 0, DX_PAD_DECIDE, 30, kDecide, Frame::Reset, 2, 0 },
        { "buy window up", false, 10, 0, 0, DX_PAD_UP, 10, kSelect, Frame::Kept, 0, 1 },
        { "buy window down", false, 10, 0, 1, DX_PAD_DOWN, 10, kSelect, Frame::Kept, 0, 0 },
        { "buy window opens", false, 10, 0, 1, DX_PAD_DECIDE, 11, kDecide, Frame::Reset, 0, 1 },
        { "buy window closes", false, 10, 0, 1, DX_PAD_CANCEL, 1, kCancel, Frame::Reset, 0, 0 },
        { "buy list closes", false, 11, 0, 1, DX_PAD_CANCEL, 10, kCancel, Frame::Reset, 0, 1 },
        { "sell window wraps up", false, 20, 1, 0, DX_PAD_UP, 20, kSelect, Frame::Kept, 1, 2 },
        { "sell window wraps down", false, 20, 1, 2, DX_PAD_DOWN, 20, kSelect, Frame::Kept, 1, 0 },
        { "sell window opens", false, 20, 1, 2, DX_PAD_DECIDE, 21, kDecide, Frame::Reset, 1, 2 },
        { "sell window closes", false, 20, 1, 2, DX_PAD_CANCEL, 1, kCancel, Frame::Reset, 1, 0 },
        { "sell page closes", false, 21, 1, 1, DX_PAD_CANCEL, 20, kCancel, Frame::Kept, 1, 1 },
        { "crafting window up", true, 30, 2, 0, DX_PAD_UP, 30, kSelect, Frame::Kept, 2, 1 },
        { "no main recipes", true, 30, 2, 0, DX_PAD_DECIDE, 30, kError, Frame::Reset, 2, 0 },
        { "sub recipes", true, 30, 2, 1, DX_PAD_DECIDE, 31, kDecide, Frame::Reset, 2, 1 },
        { "crafting window closes", true, 30, 2, 1, DX_PAD_CANCEL, 1, kCancel, Frame::Reset, 2, 0 },
        { "grid closes", true, 31, 2, 1, DX_PAD_CANCEL, 30, kCancel, Frame::Reset, 2, 1 },
        { "question toggles", true, 32, 2, 1, DX_PAD_LEFT, 32, kSelect, Frame::Kept, 2, 1 },
        { "question ignores up", true, 32, 2, 1, DX_PAD_UP, 32, kNone, Frame::Kept, 2, 1 },
        { "question cancelled", true, 32, 2, 1, DX_PAD_CANCEL, 31, kCancel, Frame::Standing, 2, 1 },
    };
    // Without one listed recipe the "sub recipes" row would be refused just like "no main
    // recipes".
    EquipObtained[563] = 1; // lists recipe 201
    // Whether crafting is offered is settled when the shop opens, so the rows are run in two
    // passes, one for each kind of shop.
    for (bool crafting : { false, true }) {
        ASSERT_NO_FATAL_FAILURE(OpenShop(crafting));
        for (const Case& c : cases) {
            if (c.crafting != crafting)
                continue;
            SCOPED_TRACE(c.what);
            // The state is set directly instead of being reached by buttons, so the lists it would
            // have built on the way have to be built by hand below.
            town.ShopState = c.state;
            town.ShopMenu = c.menu;
            town.ShopCategory = c.category;
            // Starts off zero so that a reset to 0 can be seen; on a sell page 1 and 2 are the
            // left and right column.
            town.ShopPos = c.state == 21 ? 2 : 1;
            town.ShopScroll = 1;
            // Any page other than 25 will do here: the check for page 25 below then proves that
            // opening the category chose it.
            town.SellPage = 11;
            town.BuildBuyList(1);
            // Must come after BuildBuyList, as both write ShopGoods and ShopLast and the grid and
            // its question need the recipes to be the ones left there.
            if (c.state >= 31)
                town.BuildRecipeList(1);
            // Set last before the press, since FrameAfter measures from this value.
            system.SceneFrame = kStartFrame;
            EXPECT_EQ(Sound(c.pad), Handle(c.sound));
            EXPECT_EQ(town.ShopState, c.next);
            EXPECT_EQ(FrameAfter(), c.frame);
            EXPECT_EQ(town.ShopMenu, c.menuAfter);
            EXPECT_EQ(town.ShopCategory, c.categoryAfter);
            // Opening a window from the menu, and closing the buy list or a sell page, put the
            // cursor and scroll back to the top.
            if ((c.state == 1 && c.next >= 10) || c.state == 11 || c.state == 21) {
                EXPECT_EQ(town.ShopPos, 0);
                EXPECT_EQ(town.ShopScroll, 0);
            }
            // A sell page shows item page x 20 + row x 2 + column, so page 25 at row 0 and column
            // 1 stands on item 501.
            if (c.next == 21) {
                EXPECT_EQ(town.ShopPos, 1) << "the left column";
                EXPECT_EQ(town.SellPage, 25) << "the first page of materials";
            }
        }
    }
}

// Row 3 is the way out when crafting is offered. The menu must not keep that row, or the next
// visit would begin on it.
TEST_F(ShopTest, LeavingReturnsToTheHubWithTheMenuBackOnBuy)
{
    ASSERT_NO_FATAL_FAILURE(OpenShop(true));
    town.ShopMenu = 3;
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    // Leaving takes some frames after the press, so the test steps until the hub is back, with 40
    // as the limit.
    ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == CTown::kHub; }));
    EXPECT_EQ(town.ShopState, 0);
    EXPECT_EQ(town.ShopMenu, 0);
}

// Compares the whole main list but, for sub equipment, the length and the tail; the tail is enough
// to catch a changed order or a group appended in the wrong place.
TEST_F(ShopTest, TheGoodsGrowWithTheDeepestFloor)
{
    struct Case {
        int deepest;
        std::vector<int> main;
        size_t subCount;
        std::vector<int> subEnd;
    };
    // Floors 0 and 1 give the same goods, as do 19 and 21. Item 28 stays at the end of the main
    // list however many goods come in before it.
    const Case cases[] = {
        { 0, { 1, 13, 28 }, 6, { 205, 209, 213, 217, 221, 201 } },
        { 1, { 1, 13, 28 }, 6, { 221, 201 } },
        { 9, { 1, 13, 5, 9, 11, 2, 6, 14, 26, 28 }, 22, { 207, 211, 215, 219, 223, 203 } },
        { 19, { 1, 13, 5, 9, 11, 2, 6, 14, 26, 28 }, 47, { 263, 264, 266, 269 } },
        { 21, { 1, 13, 5, 9, 11, 2, 6, 14, 26, 28 }, 47, { 266, 269 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deepest);
        party.DeepestFloor = c.deepest;
        EXPECT_EQ(Listed(0), c.main);
        const std::vector<int> sub = Listed(1);
        // An ASSERT because the next line steps back from the end by the length of subEnd, which
        // would run before the start of a shorter list.
        ASSERT_EQ(sub.size(), c.subCount);
        EXPECT_EQ(std::vector<int>(sub.end() - c.subEnd.size(), sub.end()), c.subEnd);
    }
}

// A weapon of the chain 28, 29, 30 is listed while it has not been obtained itself and the one
// before it has; 28 has none before it and is open from the start.
TEST_F(ShopTest, TheChainOffersEachWeaponOnceTheOneBeforeWasObtained)
{
    // Floor 0 keeps the main list down to 1, 13 and the chain, so the chain's weapon is at index 2
    // in each round.
    party.DeepestFloor = 0;
    party.Money = 1'000'000;
    ASSERT_NO_FATAL_FAILURE(OpenShop(false));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    // Each purchase of the last row takes effect the next time the list opens.
    for (int expected : { 28, 29, 30 }) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        ASSERT_EQ(town.ShopState, ShopFacility::kBuyList);
        ASSERT_EQ(Goods(), (std::vector<int>{ 1, 13, expected }));
        town.ShopPos = 2;
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        EXPECT_EQ(EquipObtained[expected], 1);
        // Back to the buy window, so that the next round's decide builds the list anew; a purchase
        // leaves the open list as it is.
        ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    }
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    // With 30 obtained the chain has nothing left to offer, and the list shrinks to the two goods
    // outside it.
    EXPECT_EQ(Goods(), (std::vector<int>{ 1, 13 }));

    std::fill(EquipObtained + 28, EquipObtained + 31, 0);
    EquipObtained[29] = 1; // found, not bought
    // 28 is offered because it is still not obtained, 30 because 29 is, and 29 itself drops out.
    // How a weapon was come by makes no difference.
    EXPECT_EQ(Listed(0), (std::vector<int>{ 1, 13, 28, 30 }));
}

// The rows are checked first on StepBuyList alone, where any list length can be given, then once
// through the real buttons.
TEST_F(ShopTest, BuyListWrapsAndScrollsOverItsTwelveRows)
{
    // last is the index of the last entry, pos the cursor's row in the window (0 to 11) and scroll
    // the entry shown in the top row, so the chosen entry is scroll + pos.
    struct Case {
        int last, pos, scroll;
        bool up;
        int posAfter, scrollAfter;
    };
    // At the window's edge the list moves and the cursor stays: down from row 11 at scroll 0 gives
    // row 11 at scroll 1, entry 12. A list of twelve or fewer wraps without scrolling, as last 11
    // does from row 0 to row 11.
    const Case cases[] = {
        { 46, 0, 0, true, 11, 35 }, // onto the last entry, the last twelve shown
        { 46, 11, 35, false, 0, 0 },
        { 46, 11, 0, false, 11, 1 },
        { 46, 0, 4, true, 0, 3 },
        { 46, 5, 4, true, 4, 4 },
        { 46, 5, 4, false, 6, 4 },
        { 2, 0, 0, true, 2, 0 },
        { 2, 2, 0, false, 0, 0 },
        { 11, 0, 0, true, 11, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "last " << c.last << " pos " << c.pos << " scroll " << c.scroll);
        // Copies, because StepBuyList changes both in place.
        int pos = c.pos, scroll = c.scroll;
        StepBuyList(c.up, c.last, pos, scroll);
        EXPECT_EQ(pos, c.posAfter);
        EXPECT_EQ(scroll, c.scrollAfter);
    }
    // The same moves through the buttons, with their sound.
    party.DeepestFloor = 21;
    // Floor 21 gives 47 sub goods, so one press up from the top must land on entry 46, shown as 35
    // + 11.
    ASSERT_NO_FATAL_FAILURE(OpenShop(false));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_EQ(Sound(DX_PAD_UP), Handle(kSelect));
    EXPECT_EQ(town.ShopPos, 11);
    EXPECT_EQ(town.ShopScroll, 35);
}

// A refused purchase must leave the money, the count, the obtained flag and the spent total alone;
// each refusal is set up to have a single cause.
TEST_F(ShopTest, APurchaseNeedsThePriceAndRoomInTheBag)
{
    ASSERT_NO_FATAL_FAILURE(OpenShop(false));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    const int id = town.ShopGoods[1];
    const int price = EquipPrice[id];
    ASSERT_GT(price, 1);
    town.ShopPos = 1;

    // One short of the price, with room in the bag, so the refusal can come from the money alone.
    party.Money = price - 1;
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError));
    EXPECT_EQ(EquipNum[id], 0);
    EXPECT_EQ(EquipObtained[id], 0);

    // Exactly the price is enough, and it leaves nothing over.
    party.Money = price;
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone));
    EXPECT_EQ(party.Money, 0);
    EXPECT_EQ(party.ShopSpent, price);
    EXPECT_EQ(EquipNum[id], 1);
    EXPECT_EQ(EquipObtained[id], 1);
    EXPECT_EQ(town.ShopState, ShopFacility::kBuyList) << "ready for another purchase";
    EXPECT_EQ(town.ShopPos, 1);

    // Money for ten but room for one: the first press fills the bag to kMaxItemCount and the
    // second is refused for lack of room. The price is widened before the multiplication so the
    // product is worked out in 64 bits.
    party.Money = 10 * std::int64_t(price);
    EquipNum[id] = kMaxItemCount - 1;
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone));
    EXPECT_EQ(EquipNum[id], kMaxItemCount);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError));
    EXPECT_EQ(EquipNum[id], kMaxItemCount);
    EXPECT_EQ(party.Money, 9 * std::int64_t(price));
    // One price from the first purchase and one from the purchase that filled the bag; the refused
    // presses add nothing.
    EXPECT_EQ(party.ShopSpent, 2 * std::int64_t(price));
}

// A sale pays a quarter of the price and is refused when a single copy is left, so selling can
// never empty an item's count.
TEST_F(ShopTest, ASaleKeepsTheLastCopy)
{
    constexpr int kMaterial = 503;
    EquipNum[kMaterial] = 2; // never marked obtained: the cell shows the unknown mark and still sells
    ASSERT_NO_FATAL_FAILURE(OpenShop(false));
    town.ShopMenu = 1;
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    // Up from the first category wraps to the last one, materials.
    ASSERT_TRUE(harness.Press(DX_PAD_UP));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.SellPage, 25);
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN)); // 25 x 20 + 1 x 2 + 1
    // Whole-number division drops the remainder: a price of 10 would sell for 2. The check that
    // follows keeps the money comparisons from passing on a sale worth nothing.
    const int value = EquipPrice[kMaterial] / 4;
    ASSERT_GT(value, 0);
    // Some money to start with, so that adding the value can be told from overwriting the purse.
    party.Money = 7;

    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone));
    EXPECT_EQ(EquipNum[kMaterial], 1);
    EXPECT_EQ(party.Money, 7 + value);
    EXPECT_EQ(party.SalesEarned, value);
    EXPECT_EQ(SaleValue(kMaterial), value) << "the value the page shows";

    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError));
    EXPECT_EQ(EquipNum[kMaterial], 1);
    EXPECT_EQ(party.Money, 7 + value);
    EXPECT_EQ(party.SalesEarned, value);
}

// Sub equipment runs over pages 10 to 14, and to 15 when event flag 2014 is 2 at the time the page
// opens.
TEST_F(ShopTest, SellPagesRunOverTheCategoryAndWrapRound)
{
    struct Case {
        int endingFlag, page, pos, row, pad;
        int pageAfter, posAfter, rowAfter;
    };
    // Right goes from column 1 to column 2 and then to column 1 of the next page, left the other
    // way round, both keeping the row. Up and down wrap over rows 0 to 9 of the same page.
    const Case cases[] = {
        { 0, 14, 2, 3, DX_PAD_RIGHT, 10, 1, 3 },
        { 2, 14, 2, 3, DX_PAD_RIGHT, 15, 1, 3 },
        { 2, 15, 2, 3, DX_PAD_RIGHT, 10, 1, 3 },
        { 0, 10, 1, 0, DX_PAD_LEFT, 14, 2, 0 },
        { 2, 10, 1, 0, DX_PAD_LEFT, 15, 2, 0 },
        { 0, 12, 1, 5, DX_PAD_RIGHT, 12, 2, 5 },
        { 0, 12, 2, 5, DX_PAD_LEFT, 12, 1, 5 },
        { 0, 12, 1, 0, DX_PAD_UP, 12, 1, 9 },
        { 0, 12, 2, 9, DX_PAD_DOWN, 12, 2, 0 },
    };
    ASSERT_NO_FATAL_FAILURE(OpenShop(false));
    town.ShopMenu = 1;
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " pos " << c.pos << " pad " << c.pad);
        // The ending's flag counts when the page opens.
        events.EventFlag[2014] = c.endingFlag;
        // Goes back to the sell window and reopens the page for each row, because the last page is
        // fixed at opening.
        town.ShopState = ShopFacility::kSellCategory;
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        ASSERT_EQ(town.SellPage, 10);
        // Swaps 0 and 2 once the page is open. Were the flag read again on a step, the first row
        // would go from page 14 to 15 instead of wrapping to 10.
        events.EventFlag[2014] = 2 - c.endingFlag;
        // Placed after opening, which sets its own page, column and row.
        town.SellPage = c.page;
        town.ShopPos = c.pos;
        town.ShopScroll = c.row;
        EXPECT_EQ(Sound(c.pad), Handle(kSelect));
        EXPECT_EQ(town.SellPage, c.pageAfter);
        EXPECT_EQ(town.ShopPos, c.posAfter);
        EXPECT_EQ(town.ShopScroll, c.rowAfter);
    }
}

// Up is handled first and does not end the handling of the press: another button held with it
// still acts on the category that up has chosen.
TEST_F(ShopTest, TheSellWindowTakesUpAlongsideAnotherButton)
{
    ASSERT_NO_FATAL_FAILURE(OpenShop(false));
    town.ShopMenu = 1;
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    town.ShopCategory = 1;
    // Up takes category 1 to 0 and down takes it back to 1, so the two sounds are the trace that
    // both moves took place.
    const std::vector<int> played = PressPlayed(DX_PAD_UP | DX_PAD_DOWN);
    EXPECT_EQ(played, (std::vector<int>{ system.SeSelect, system.SeSelect }));
    EXPECT_EQ(town.ShopCategory, 1);
    EXPECT_EQ(town.ShopState, ShopFacility::kSellCategory);

    ASSERT_TRUE(harness.Press(DX_PAD_UP | DX_PAD_DECIDE));
    EXPECT_EQ(town.ShopState, ShopFacility::kSellPage);
    EXPECT_EQ(town.SellPage, 0) << "main equipment, the category above";
    EXPECT_EQ(town.SellPageLast, 1);
}

// A recipe is listed once its listing item has been obtained, which need not be one of its
// materials; owning the materials is not what lists it.
TEST_F(ShopTest, RecipesAreListedByTheirListingItems)
{
    town.BuildRecipeList(1);
    EXPECT_EQ(town.ShopLast, -1) << "nothing obtained";

    EquipObtained[502] = 1; // lists recipes that consume other materials too
    town.BuildRecipeList(1);
    EXPECT_EQ(Goods(), (std::vector<int>{ 203, 204, 207, 211 }));
    // Row 1 belongs to the second listed recipe, 204, since Recipes runs parallel to ShopGoods. A
    // pair with material 0 ends the materials, here after three of them.
    const RecipePair* pairs = town.Recipes[1];
    EXPECT_EQ(pairs[0].material, 564);
    EXPECT_EQ(pairs[0].count, 2);
    EXPECT_EQ(pairs[2].material, 503);
    EXPECT_EQ(pairs[3].material, 0);
    EXPECT_EQ(town.Recipes[2][2].material, 501);

    for (int id = shop::kFirstMaterial; id <= shop::kLastMaterial; ++id)
        EquipObtained[id] = 1;
    town.BuildRecipeList(1);
    // The last index of 83 recipes; the entry after it must be 0.
    ASSERT_EQ(town.ShopLast, 82);
    EXPECT_EQ(town.ShopGoods[82], 313);
    EXPECT_EQ(town.ShopGoods[83], 0);
    // Building an empty list right after the longest one shows that old goods and old material
    // pairs are wiped, not just hidden by ShopLast.
    town.BuildRecipeList(0);
    EXPECT_EQ(town.ShopLast, -1) << "main equipment has no recipes";
    EXPECT_EQ(town.ShopGoods[0], 0);
    EXPECT_EQ(town.Recipes[1][0].material, 0) << "the last list is cleared";
}

// Needs no shop: StepRecipeGrid works on the numbers passed to it.
TEST(RecipeGridTest, MovesAndWrapsOverTheListedRecipes)
{
    // pos is a cell of the visible grid, 0 to 19 with even cells on the left and odd ones on the
    // right, and scroll counts rows, so the recipe's index is scroll x 2 + pos.
    struct Case {
        int recipes, pos, scroll, input;
        int posAfter, scrollAfter;
    };
    constexpr int U = CSystem::kInputUp, D = CSystem::kInputDown, L = CSystem::kInputLeft, R = CSystem::kInputRight;
    // With 22 recipes, up from cell 1 lands on cell 19 at scroll 1, index 21, the last. Sideways
    // moves stay in their row and may stop on the empty cell beside an odd last recipe: with 7,
    // right from cell 6 gives cell 7.
    const Case cases[] = {
        { 1, 0, 0, U, 0, 0 },
        { 1, 0, 0, D, 0, 0 },
        { 1, 0, 0, R, 1, 0 },
        { 1, 1, 0, D, 1, 0 },
        { 2, 0, 0, U, 0, 0 },
        { 2, 1, 0, D, 1, 0 },
        { 7, 0, 0, U, 5, 0 },
        { 7, 1, 0, U, 6, 0 },
        { 7, 5, 0, D, 0, 0 },
        { 7, 6, 0, D, 1, 0 },
        { 7, 6, 0, R, 7, 0 },
        { 7, 7, 0, D, 2, 0 },
        { 7, 7, 0, L, 6, 0 },
        { 20, 0, 0, U, 18, 0 },
        { 20, 19, 0, D, 1, 0 },
        { 20, 4, 0, D, 6, 0 },
        { 21, 0, 0, U, 18, 0 },
        { 21, 18, 0, D, 18, 1 },
        { 21, 19, 0, D, 1, 0 },
        { 21, 18, 1, D, 0, 0 },
        { 21, 1, 1, U, 1, 0 },
        { 21, 19, 1, R, 18, 1 },
        { 22, 0, 0, U, 18, 1 },
        { 22, 1, 0, U, 19, 1 },
        { 22, 19, 1, D, 1, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recipes << " recipes, cell " << c.pos << " row " << c.scroll << " input "
                                        << c.input);
        int pos = c.pos, scroll = c.scroll;
        // The function takes the last index, as ShopLast holds it, while the table counts recipes.
        StepRecipeGrid(c.input, c.recipes - 1, pos, scroll);
        EXPECT_EQ(pos, c.posAfter);
        EXPECT_EQ(scroll, c.scrollAfter);
    }
}

TEST_F(ShopTest, ACraftSpendsExactlyItsMaterials)
{
    // Recipe 204: 564 x 2, 580 x 1, 503 x 1; listed by 502, the third of its list.
    EquipObtained[502] = 1;
    EquipNum[564] = 2;
    EquipNum[580] = 1;
    EquipNum[503] = 1;
    // A stock of the listing item, to show that the craft leaves it alone.
    EquipNum[502] = 5;
    ASSERT_NO_FATAL_FAILURE(OpenShop(true));
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    ASSERT_EQ(town.ShopGoods[town.ShopPos], 204);

    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    ASSERT_EQ(town.ShopState, ShopFacility::kCraftConfirm);
    EXPECT_EQ(system.YesNoCursor, 0) << "the question starts on yes";
    // The fixture does not clear this counter, so the test compares against its value before the
    // craft.
    const int crafts = party.ItemsCrafted;
    // Set after the question has opened, so the check below sees that answering puts the grid in
    // place without playing its entrance again.
    system.SceneFrame = kStartFrame;
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone));
    EXPECT_EQ(town.ShopState, ShopFacility::kRecipeList);
    EXPECT_EQ(FrameAfter(), Frame::Standing);
    EXPECT_EQ(town.ShopPos, 1) << "the cursor stays on the recipe";
    EXPECT_EQ(EquipNum[564], 0);
    EXPECT_EQ(EquipNum[580], 0);
    EXPECT_EQ(EquipNum[503], 0);
    EXPECT_EQ(EquipNum[502], 5) << "the listing item is no material of this recipe";
    EXPECT_EQ(EquipNum[204], 1);
    EXPECT_EQ(EquipObtained[204], 1);
    EXPECT_EQ(party.ItemsCrafted, crafts + 1);
    EXPECT_EQ(town.ShopLast, 3) << "the list stays as it was opened";

    // The check is made on choosing the recipe, so the question does not open a second time.
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError)) << "the materials are gone";
    EXPECT_EQ(town.ShopState, ShopFacility::kRecipeList);
}

// Three reasons for a refusal are tried one at a time, the other two being put right each time;
// then the question is opened and answered with no.
TEST_F(ShopTest, ChoosingRefusesWhatCannotBeMade)
{
    // Recipe 288 alone: 510 x 1, 536 x 1, 542 x 3.
    EquipObtained[536] = 1;
    EquipNum[510] = 1;
    EquipNum[536] = 1;
    EquipNum[542] = 2;
    ASSERT_NO_FATAL_FAILURE(OpenShop(true));
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
    // One recipe leaves cell 1 empty but within reach of the cursor, which the third refusal
    // relies on.
    ASSERT_EQ(town.ShopLast, 0);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError)) << "a third 542 missing";
    EquipNum[542] = 3;
    EquipNum[288] = kMaxItemCount;
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError)) << "no room for the result";
    // Room for one more again, so what is refused next is the empty cell and not the full bag.
    EquipNum[288] = kMaxItemCount - 1;
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError)) << "the empty cell";
    EXPECT_EQ(town.ShopState, ShopFacility::kRecipeList);
    EXPECT_EQ(EquipNum[542], 3);

    ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    // The question opens on yes; one step to the side puts the cursor on no, where decide acts as
    // cancel and spends nothing.
    EXPECT_EQ(Sound(DX_PAD_RIGHT), Handle(kSelect));
    system.SceneFrame = kStartFrame;
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kCancel)) << "decide on no";
    EXPECT_EQ(FrameAfter(), Frame::Standing);
    EXPECT_EQ(EquipNum[542], 3);
    EXPECT_EQ(EquipNum[288], kMaxItemCount - 1);
}

} // namespace
