/*
 * Checks that leaving out pixels already known to be white changes nothing on the screen. Adding
 * light to white leaves it white, so added draws can pass over what the record holds, provided
 * that it is forgotten once something else writes there. The fixture's tests draw a scene twice,
 * with the record kept and with it forgotten by hand, and compare the surfaces. The remaining
 * tests mark rows directly and ask which columns are known.
 */
#include "platform/platform.h"
#include "platform/raster/frame/white_record.h"
#include "support/raster_fixture.h"
#include "support/raster_reference.h"
#include "support/test_pictures.h"

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The added draws leave out what the record knows white: they must draw every pixel they drew before it existed.
class WhiteRecordTest : public RasterTest {
protected:
    void SetUp() override
    {
        RasterTest::SetUp();
        // A fixed seed gives the same pictures on every run, so a difference can be reproduced.
        std::mt19937 rng(58);
        picture = LoadTestPicture(reference::RandomPicture(rng, 64, 64));
        cover = LoadTestPicture(reference::RandomPicture(rng, 40, 30, true));
    }
    void TearDown() override
    {
        dx_delete_image(picture);
        dx_delete_image(cover);
        RasterTest::TearDown();
    }

    // Grown 2.5 times: small enough to keep no samples, so each draw samples its own runs.
    void AddTurned(int x, int y, double angle, int strength) const
    {
        // Mode and filter are set on each call because the writers between two adds leave their
        // own blend mode behind.
        dx_set_blend_mode(DX_BLEND_ADD, strength);
        dx_set_texture_filter(1);
        dx_draw_image_rotated(x, y, 2.5, angle, picture, 1);
    }

    static void Forget() { platform::BackBufferWhites().Forget(); }

    // The added draws use picture; cover is what the image writers put over them.
    int picture = -1, cover = -1;
};

TEST_F(WhiteRecordTest, EveryWriteButAnAddForgetsIt)
{
    const std::array<uint8_t, 48 * 20> coverage = [] {
        std::array<uint8_t, 48 * 20> mask;
        // The product wraps at 256, and as 37 is odd, each stretch of 256 entries holds every
        // coverage level from 0 to 255 once.
        for (size_t i = 0; i < mask.size(); ++i)
            mask[i] = uint8_t(i * 37);
        return mask;
    }();
    // Each writer touches the area around (400, 300) that the added draw has just covered, so a
    // stale record would matter there.
    const struct {
        const char* writer;
        std::function<void(int cover)> write;
    } writers[] = {
        { "a turned draw blended",
            [](int c) {
                dx_set_blend_mode(DX_BLEND_ALPHA, 200);
                dx_draw_image_rotated(410, 300, 1.6, 0.5, c, 1);
            } },
        { "a turned draw subtracted",
            [](int c) {
                dx_set_blend_mode(DX_BLEND_SUB, 120);
                dx_draw_image_rotated(410, 300, 1.6, 0.5, c, 1);
            } },
        { "a turned draw multiplied",
            [](int c) {
                dx_set_blend_mode(DX_BLEND_MUL, 255);
                dx_draw_image_rotated(410, 300, 1.6, 0.5, c, 1);
            } },
        { "a plain draw",
            [](int c) {
                dx_set_blend_mode(DX_BLEND_NONE, 255);
                dx_draw_image(390, 290, c, 0);
            } },
        { "a stretched draw blended",
            [](int c) {
                dx_set_blend_mode(DX_BLEND_ALPHA, 180);
                dx_draw_image_stretched(360, 280, 460, 330, c, 1);
            } },
        { "a filled box",
            [](int) {
                dx_set_blend_mode(DX_BLEND_NONE, 255);
                dx_draw_box(380, 290, 440, 310, dx_get_color(90, 90, 90), 1);
            } },
        { "a line",
            [](int) {
                dx_set_blend_mode(DX_BLEND_NONE, 255);
                dx_draw_line(340, 300, 470, 302, dx_get_color(10, 200, 30), 1);
            } },
        { "coverage, as text draws it",
            [&coverage](int) {
                dx_set_blend_mode(DX_BLEND_NONE, 255);
                platform::DrawCoverage(380, 290, 48, 20, coverage.data(), 48, 0x203040u);
            } },
        { "the screen cleared", [](int) { dx_clear_screen(); } },
        { "the levels filter", [](int) { platform::LevelBackBuffer(DX_SCREEN_BACK, 0, 255, 100, 0, 200); } },
        { "pixels written", [](int) { std::fill_n(&Screen().pixels[300 * 800 + 360], 60, 0xFF808080u); } },
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.writer);
        std::array<platform::Surface, 2> drawn;
        // The flag is also the index into drawn: 0 keeps whatever record the writer left, 1
        // forgets it by hand. If a writer failed to forget, the second add of pass 0 would skip
        // pixels that are no longer white and the surfaces would differ.
        for (const bool forget : { false, true }) {
            std::fill(Screen().pixels.begin(), Screen().pixels.end(), kWhite);
            AddTurned(400, 300, 0.3, 255);
            // Row first, then column. Without this check the test could pass with a record that
            // never marked anything.
            ASSERT_TRUE(platform::BackBufferWhites().Known(300, 400));
            writer.write(cover);
            if (forget)
                Forget();
            AddTurned(400, 300, 0.3, 255);
            drawn[forget] = Screen();
        }
        // An empty string means that the two surfaces match.
        EXPECT_EQ(reference::FirstDifference(drawn[0], drawn[1]), "");
    }
}

TEST_F(WhiteRecordTest, AddsOverRaggedWhitePatchesDrawWhatTheyDrewWithoutIt)
{
    std::mt19937 rng(59);
    for (uint32_t& pixel : Screen().pixels)
        pixel = uint32_t(rng()) | 0xFF000000u;
    // White boxes whose rows end at columns of their own, with lone pixels short of white inside.
    for (int y = 150; y < 450; ++y) {
        // Left falls in 250 to 289 and right in 520 to 559, so a row's white is at least 231
        // pixels wide.
        const int left = 250 + int(rng() % 40), right = 520 + int(rng() % 40);
        std::fill(&Screen().pixels[size_t(y) * 800 + size_t(left)], &Screen().pixels[size_t(y) * 800 + size_t(right)],
            kWhite);
        // Blue is one short of full, the smallest step from white. The remainder keeps the pixel
        // inside the row's white span.
        Screen().pixels[size_t(y) * 800 + size_t(left) + rng() % size_t(right - left)] = 0xFFFFFFFEu;
    }
    const platform::Surface ground = Screen();
    // The draws overlap at different angles and strengths, so later ones meet white that earlier
    // ones marked or made.
    const struct {
        int x, y;
        double angle;
        int strength;
    } adds[] = { { 400, 300, 0.3, 255 }, { 380, 280, 1.1, 90 }, { 430, 320, 2.0, 255 }, { 300, 200, 0.7, 40 },
        { 520, 420, 2.9, 255 }, { 400, 300, 0.3, 160 }, { 410, 310, 4.0, 255 } };
    std::array<platform::Surface, 2> drawn;
    for (const bool forget : { false, true }) {
        // Both passes start from the same pixels.
        Screen() = ground;
        for (const auto& add : adds) {
            // Forgotten before each add, this pass never profits from an earlier draw's marks,
            // while the other carries them along.
            if (forget)
                Forget();
            AddTurned(add.x, add.y, add.angle, add.strength);
        }
        drawn[forget] = Screen();
    }
    EXPECT_EQ(reference::FirstDifference(drawn[0], drawn[1]), "");
}

// Rows of white with one pixel short of it, marked from columns on either side of the record's words: it must never
// leave out a pixel that is not white, and it leaves out the groups of sixteen from the marked run's start that are
// white throughout and lie beside another.
TEST(WhiteRecord, LeavesOutWholeWhiteGroupsAndNothingElse)
{
    platform::WhiteRecord record;
    record.Fit(800, 4);
    // Six whole groups of sixteen, columns 0 to 95, and four pixels over that can never form a
    // group.
    constexpr int kRun = 100;
    // Starts on and beside multiples of 16 and 64; from 690 the run ends at 790, close to the
    // right edge.
    for (const int x : { 0, 1, 15, 16, 17, 47, 63, 64, 65, 127, 500, 690 }) {
        for (const int grey : { -1, 0, 1, 15, 16, 31, 32, 48, 63, 64, 95, 96, 99 }) {
            SCOPED_TRACE(testing::Message() << "from column " << x << ", grey at " << grey);
            record.Forget();
            std::vector<uint32_t> row(kRun, kWhite);
            if (grey >= 0)
                row[size_t(grey)] = 0xFFFFFEFFu;
            record.MarkWhite(2, x, row.data(), kRun);
            // Groups count from the run's start, not from column 0. Group -1 and the cut group 6
            // are not whole, which lets the check below ask for neighbours without testing the
            // ends.
            const auto whole = [&](int group) {
                return group >= 0 && group * 16 + 16 <= kRun && (grey < group * 16 || grey >= group * 16 + 16);
            };
            std::vector<bool> drawn(kRun, false);
            // Asks for ten columns more on either side, cut to the row's 0 to 800, so the walk
            // also meets unmarked pixels.
            const int begin = std::max(0, x - 10), end = std::min(800, x + kRun + 10);
            record.ForEachUnwhite(2, begin, end - begin, [&](int64_t from, int n) {
                // Clipped to the marked run, because drawn has no entries for the margins.
                for (int64_t c = std::max<int64_t>(from, x); c < std::min<int64_t>(from + n, x + kRun); ++c)
                    drawn[size_t(c - x)] = true;
            });
            for (int i = 0; i < kRun; ++i) {
                const int group = i / 16;
                // With grey at 31, group 1 is broken and group 0 has no whole neighbour, so 0 to
                // 31 are drawn; groups 2 to 5 are left out, and 96 to 99 are drawn.
                const bool kept = whole(group) && (whole(group - 1) || whole(group + 1));
                EXPECT_EQ(record.Known(2, x + i), kept) << "column " << x + i;
                EXPECT_EQ(drawn[size_t(i)], !kept) << "column " << x + i;
            }
            // Marking row 2 must not reach the rows beside it.
            EXPECT_FALSE(record.Known(1, x));
            EXPECT_FALSE(record.Known(3, x));
        }
    }
}

TEST(WhiteRecord, IsForgottenByTheBackBufferHandedOutForWriting)
{
    std::vector<uint32_t> row(64, kWhite);
    (void)platform::BackBuffer(); // makes a clear left pending, which forgets
    // Covers columns 100 to 163 of row 10, so column 130 lies well inside.
    platform::BackBufferWhites().MarkWhite(10, 100, row.data(), 64);
    ASSERT_TRUE(platform::BackBufferWhites().Known(10, 130));
    (void)platform::ShownBackBuffer();
    (void)platform::BackBufferKeepingWhite();
    // Neither of the two calls above may forget the record; the plain BackBuffer call below must.
    EXPECT_TRUE(platform::BackBufferWhites().Known(10, 130));
    (void)platform::BackBuffer();
    EXPECT_FALSE(platform::BackBufferWhites().Known(10, 130));
}

} // namespace
