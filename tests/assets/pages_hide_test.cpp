// The pages a screen draws over another page, one look each beyond the page rules (page_rules_test.cpp): the page
// under stays hidden where a page keeps an area for its own, the favourite pages' arrows point the way a formation is
// copied, the shop lists' rings clear their lines, and the allocation's finish row reads with the effects on. Each
// piece is found where the game draws it: its picture is painted in a key colour in a game folder of its own, and it
// is the pixels of the shot that come out otherwise.
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/checked_pages.h"
#include "support/page_frame.h"
#include "support/page_routes.h"
#include "support/page_shots.h"
#include "support/picture_checks.h"
#include "system/system.h"
#include "tables/asset_names.h"
#include "town/town.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Where the picture `relative` shows on the page: the shot from a folder with its ink keyed differs there from the
// plain shot. False when the page did not open.
bool Footprint(const PageCase& page, const std::string& relative, PixelMask& shows)
{
    Pixels plain, keyed;
    if (!ShootPage(page, Under::Few, plain))
        return false;
    const std::string folder = KeyedFolder({ { relative, InkKeyed(kRowKey) } });
    const bool opened = ShootPage(page, Under::Few, keyed, folder);
    RemoveFolder(folder);
    shows = Differs(plain, keyed);
    return opened;
}

// A picture of the page under a page, its ink keyed, changes nothing within the area the page keeps for its own:
// the facility's keeper under the special-item pages (drawn on black), the menu rows under the all level-up result's
// lines, and the slot header's play-time line under the save question's answers.
TEST(PageOverPage, ThePageUnderStaysHidden)
{
    struct HiddenCase {
        const char* page;
        std::string picture; // a picture of the page under
        ScreenRect area;
    };
    const ScreenRect screen{ 0, 0, kPageWidth, kPageHeight };
    const HiddenCase cases[] = {
        { "town-level-up-special-items", KeeperPicturePath(CTown::kLevelUp), screen },
        { "town-level-up-special-targets", KeeperPicturePath(CTown::kLevelUp), screen },
        // Inside the result's board, off its rounded corners: the lines run from y 120.
        { "town-level-up-all", "img1/System/ChoiceBar_L1.png", { 20, 114, 780, 486 } },
        { "town-save-question", SaveLoadPicturePath(7), screen },
    };
    for (const HiddenCase& c : cases) {
        SCOPED_TRACE(c.page);
        PixelMask shows;
        ASSERT_TRUE(Footprint(CheckedPage(c.page), c.picture, shows));
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x)
                if (x < c.area.left || x >= c.area.right || y < c.area.top || y >= c.area.bottom)
                    shows[size_t(y * kPageWidth + x)] = false;
        const ScreenRect where = Bounds(shows);
        EXPECT_TRUE(where.Empty()) << c.picture << " shows within " << Describe(where);
    }
}

// The favourite pages' triangles show which way a formation is copied: up from the stored one on the recall page,
// down into it on the store page. The arrow's tip half is keyed, so where its key lands says where it points.
TEST(PageOverPage, FavouriteArrowsPointTheWayTheFormationIsCopied)
{
    const auto tipHalf = [](platform::Surface& p) {
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                p.pixels[size_t(y * p.width + x)] = x >= p.width / 2 ? 0xff000000u | kRowKey : 0;
    };
    struct ArrowCase {
        const char* page;
        bool up;
    };
    for (const ArrowCase& c : { ArrowCase{ "town-party-recall", true }, ArrowCase{ "town-party-store", false } }) {
        SCOPED_TRACE(c.page);
        const std::string folder = KeyedFolder({ { "img1/System/Triangle.png", tipHalf } });
        double sumY = 0;
        int count = 0;
        {
            GameHarness harness(folder);
            platform::HeadlessSetDrawing(true);
            harness.system().ScreenEffects = 0;
            SeatParty(harness.game(), Under::Few);
            ASSERT_TRUE(FindRoute(c.page)->open(harness));
            harness.StepFrames(20);
            // The arrows bob a few pixels about y 320 (recall) and 310 (store), at x 600.
            for (int y = 200; y < 440; ++y)
                for (int x = 540; x < 660; ++x)
                    if ((platform::BackBufferPixel(x, y) & 0xffffff) == kRowKey)
                        sumY += y, ++count;
        }
        RemoveFolder(folder);
        ASSERT_GT(count, 500) << "no arrows drawn";
        const double meanY = sumY / count;
        if (c.up)
            EXPECT_LT(meanY, 300) << "the recall page's arrows do not point up";
        else
            EXPECT_GT(meanY, 330) << "the store page's arrows do not point down";
    }
}

// The ring that turns under a shop list's icon or the crafting title stays between the help line (to y 28) and the
// list's first row: its footprint is where a shot with the ring's ink keyed differs from the plain shot.
TEST(PageOverPage, ListIconRingsClearTheHelpLineAndTheFirstRow)
{
    const auto inkKeyed = InkKeyed(kRowKey);
    struct RingCase {
        const char* page;
        int firstRow; // the top of the list's first row
    };
    for (const RingCase& c :
        { RingCase{ "town-shop-buy", 150 }, RingCase{ "town-shop-sell", 164 }, RingCase{ "town-crafting", 144 } }) {
        SCOPED_TRACE(c.page);
        PixelMask ring;
        ASSERT_TRUE(Footprint(CheckedPage(c.page), "img1/Town/AcsCircleS.png", ring));
        const ScreenRect r = Bounds(ring);
        ASSERT_FALSE(r.Empty()) << "no ring drawn";
        EXPECT_GE(r.top, 29) << "the ring reaches the help line";
        EXPECT_LE(r.bottom, c.firstRow) << "the ring reaches the first row";
    }
}

// The allocation page's finish row writes its words in red on its doubled, nearly black bar over the red band: with the
// screen effects on, the words must still stand out light.
TEST(PageOverPage, TheAllocationsFinishRowReadsWithTheEffectsOn)
{
    GameHarness harness(HarnessData::Generated);
    platform::HeadlessSetDrawing(true);
    harness.system().ScreenEffects = 1;
    SeatParty(harness.game(), Under::Few);
    ASSERT_TRUE(FindRoute("town-level-up-allocation")->open(harness));
    harness.StepFrames(20);
    // The finish row is the seventh, at y 216 + 21 * 6, its words from x 108 + 18.
    int lightest = 0;
    for (int y = 342; y < 363; ++y)
        for (int x = 126; x < 270; ++x)
            lightest = std::max(lightest, Luma(platform::BackBufferPixel(x, y)));
    EXPECT_GE(lightest, 150) << "the finish row's words sink into their bar";
}

} // namespace
