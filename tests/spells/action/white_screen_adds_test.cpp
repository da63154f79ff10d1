// Added draws left out where the screen is already full white: they must leave every screen as the draws do.
#include "platform/platform.h"
#include "spells/action/kernels.h"
#include "spells/shapes/script_kit.h"
#include "support/raster_fixture.h"
#include "support/raster_reference.h"
#include "support/test_pictures.h"
#include "system/system.h"

#include <functional>
#include <random>
#include <vector>

namespace {

// Tests kernels that leave out an additive draw when the pixels it can reach are already full
// white, where adding changes nothing because a channel stops at 255. Each table row pairs such a
// kernel with the plain draw it stands for. One test finds the edges of that draw on a grey
// screen, leaves a single grey pixel at each edge of a white one, and compares both results; the
// other asks AddMayShow directly.
constexpr uint32_t kWhite = 0xFFFFFFFFu, kGrey = 0xFF808080u;

class WhiteScreenAddsTest : public RasterTest {
protected:
    void SetUp() override
    {
        RasterTest::SetUp();
        std::mt19937 rng(11);
        picture = LoadTestPicture(reference::RandomPicture(rng, 40, 30));
        dx_set_texture_filter(1);
        // With a shake that is not zero, a kernel that looked for white around the unshaken spot
        // would miss grey pixels at the edge of the real reach.
        system.ShakeX = 7;
        system.ShakeY = -5;
    }
    void TearDown() override
    {
        dx_delete_image(picture);
        RasterTest::TearDown();
    }

    static void Fill(uint32_t colour)
    {
        for (uint32_t& pixel : Screen().pixels)
            pixel = colour;
    }

    CSystem system;
    int picture = -1;
};

// A kernel that leaves its draw out over a white screen, and the draw it makes otherwise.
struct AddedDraw {
    const char* name;
    // Both sides of a row must use the same numbers, as the screens are compared exactly: the
    // first row adds at 200 in both.
    std::function<void(const CSystem&, int)> kernel, draw;
};

const AddedDraw kAddedDraws[] = {
    { "turned and grown, shaken", [](const CSystem& s, int p) { AddDraw(s, 300, 250, 2.3, 0.7, p, 200); },
        [](const CSystem& s, int p) {
            dx_set_blend_mode(DX_BLEND_ADD, 200);
            s.DrawRotated(300, 250, 2.3, 0.7, p, 1, 0, 1);
        } },
    { "stretched before the turn, shaken", [](const CSystem& s, int p) { AddXY(s, 420, 310, 3.1, 0.6, 1.1, p, 150); },
        [](const CSystem& s, int p) {
            dx_set_blend_mode(DX_BLEND_ADD, 150);
            s.DrawScaledRotated(420, 310, 3.1, 0.6, 1.1, p, 1);
        } },
    { "stretched after the turn", [](const CSystem& s, int p) { AddXYF(s, 380, 280, 4.2, 1.4, 0.5, p, 255); },
        [](const CSystem& s, int p) {
            dx_set_blend_mode(DX_BLEND_ADD, 255);
            s.DrawScaledRotatedF(380, 280, 4.2, 1.4, 0.5, p, 0);
        } },
};

// The pixels farthest left, right, up and down that a draw changes on a grey screen: the edges of its reach.
std::vector<std::pair<int, int>> OutermostChanged(const platform::Surface& screen)
{
    // Each start lies off the 800 by 600 screen, so the first changed pixel replaces all four. On
    // a tie the first pixel met, row by row, is kept. If nothing changed, right stays at x = -1,
    // which the caller's ASSERT_GE refuses.
    std::pair<int, int> left{ 800, 0 }, right{ -1, 0 }, top{ 0, 600 }, bottom{ 0, -1 };
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            if (screen.pixels[size_t(y) * 800 + size_t(x)] == kGrey)
                continue;
            if (x < left.first)
                left = { x, y };
            if (x > right.first)
                right = { x, y };
            if (y < top.second)
                top = { x, y };
            if (y > bottom.second)
                bottom = { x, y };
        }
    return { left, right, top, bottom };
}

TEST_F(WhiteScreenAddsTest, ADrawWithOneUnwhitePixelAtTheEdgeOfItsReachIsMadeAsTheDrawIs)
{
    for (const AddedDraw& added : kAddedDraws) {
        SCOPED_TRACE(added.name);
        Fill(kGrey);
        added.draw(system, picture);
        for (const auto& [x, y] : OutermostChanged(Screen())) {
            SCOPED_TRACE(testing::Message() << "the grey pixel at " << x << ", " << y);
            ASSERT_GE(x, 0);
            Fill(kWhite);
            // A kernel whose reach falls one pixel short here sees only white, leaves its draw
            // out, and this pixel stays grey.
            SetPixel(x, y, kGrey);
            added.draw(system, picture);
            const platform::Surface drawn = Screen();
            // Without a visible change at this pixel, leaving the draw out would give the same
            // screen and the comparison below would prove nothing.
            ASSERT_NE(drawn.pixels[size_t(y) * 800 + size_t(x)], kGrey);
            Fill(kWhite);
            SetPixel(x, y, kGrey);
            added.kernel(system, picture);
            EXPECT_EQ(reference::FirstDifference(Screen(), drawn), "");
        }
    }
}

TEST_F(WhiteScreenAddsTest, OnlyAWhiteReachIsLeftOutAndNothingIsReadWithDrawingOff)
{
    Fill(kWhite);
    EXPECT_FALSE(AddMayShow(400, 300, 2.0, 1.0, picture));
    SetPixel(0, 0, kGrey);
    EXPECT_FALSE(AddMayShow(400, 300, 2.0, 1.0, picture)) << "a pixel out of reach does not count";
    // The grey pixel at 0, 0 is still there; moving the centre from 400, 300 to 20, 20 brings it
    // within reach.
    EXPECT_TRUE(AddMayShow(20, 20, 2.0, 1.0, picture));
    EXPECT_TRUE(AddMayShow(400, 300, 40.0, 40.0, picture)) << "a reach past the screen holds all of it";
    Fill(kWhite);
    platform::HeadlessSetDrawing(false);
    // The screen is all white again, yet the answer must be true: with drawing off its pixels are
    // no ground for leaving a draw out.
    EXPECT_TRUE(AddMayShow(400, 300, 2.0, 1.0, picture));
    platform::HeadlessSetDrawing(true);
}

} // namespace
