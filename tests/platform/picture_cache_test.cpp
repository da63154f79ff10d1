#include "platform/dx.h"
#include "platform/platform.h"
#include "support/raster_fixture.h"
#include "support/test_pictures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using PictureCache = RasterTest;

constexpr uint32_t kBlue = 0xFF2040C0u;
constexpr uint32_t kGreen = 0xFF30C050u;

platform::Surface Plain(uint32_t colour)
{
    return platform::Surface{ 2, 2, std::vector<uint32_t>(4, colour) };
}

std::filesystem::path InTestFolder(const std::string& relative)
{
    return TestPictureFolder() + "/" + relative;
}

uint32_t DrawnAtOrigin(int handle)
{
    dx_draw_box(0, 0, 4, 4, 0, 1);
    dx_draw_image(0, 0, handle, 1);
    return platform::BackBufferPixel(1, 1);
}

struct FirstUse {
    const char* what;
    bool preload; ///< PreloadPicture, else a load that is drawn and deleted
    bool drawing; ///< drawing on during that first use
    bool decodedThen;
};

constexpr FirstUse kFirstUses[] = {
    { "loaded and drawn", false, true, true },
    { "preloaded", true, true, true },
    { "preloaded with drawing off", true, false, false },
};

TEST_F(PictureCache, ALoadAfterTheFirstUseTakesThePixelsDecodedThen)
{
    for (const FirstUse& use : kFirstUses) {
        SCOPED_TRACE(use.what);
        const std::string file = WriteTestPicture(
            std::string("first-use-") + (use.preload ? "p" : "l") + (use.drawing ? "d" : "u"), Plain(kBlue));
        platform::SetDrawingOn(use.drawing);
        if (use.preload) {
            const TestFolderScope scope;
            EXPECT_TRUE(platform::PreloadPicture(file.c_str()));
        } else {
            const int handle = LoadFromTestFolder(file);
            dx_draw_image(0, 0, handle, 1);
            dx_delete_image(handle);
        }
        platform::SetDrawingOn(true);
        SpoilKeepingStamp(file);
        const int handle = LoadFromTestFolder(file);
        ASSERT_GT(handle, 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(DrawnAtOrigin(handle), use.decodedThen ? kBlue : 0xFF000000u);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(message.empty(), use.decodedThen) << message;
        dx_delete_image(handle);
    }
}

TEST_F(PictureCache, AFileRewrittenSinceIsReadAgainWhileTheOlderHandleKeepsItsPixels)
{
    const std::string file = WriteTestPicture("rewritten", Plain(kBlue));
    const int older = LoadFromTestFolder(file);
    EXPECT_EQ(DrawnAtOrigin(older), kBlue);
    const auto written = std::filesystem::last_write_time(InTestFolder(file));
    WriteTestPicture("rewritten", Plain(kGreen));
    // A rewrite within the clock's tick would keep the time; the test must not depend on the tick.
    std::filesystem::last_write_time(InTestFolder(file), written + std::chrono::seconds(1));
    const int newer = LoadFromTestFolder(file);
    EXPECT_EQ(DrawnAtOrigin(newer), kGreen);
    EXPECT_EQ(DrawnAtOrigin(older), kBlue);
    dx_delete_image(older);
    dx_delete_image(newer);
}

// Captures and filters write into a loaded picture's pixels: the other loads of its file and the loads after it must
// not see the write.
TEST_F(PictureCache, AWriteIntoALoadedPictureShowsInThatHandleOnly)
{
    const std::string file = WriteTestPicture("written", Plain(kBlue));
    struct Writer {
        const char* what;
        void (*write)(int handle);
    };
    const Writer writers[] = {
        { "capture",
            [](int handle) {
                dx_draw_box(0, 0, 4, 4, kGreen & 0xFFFFFF, 1);
                dx_capture_screen(0, 0, 2, 2, handle, 0);
            } },
        { "levels to white",
            [](int handle) { dx_filter_image(handle, handle, DX_FILTER_LEVELS, 0, 1, 100, 255, 255); } },
    };
    for (const Writer& writer : writers) {
        for (const bool alone : { false, true }) {
            SCOPED_TRACE(testing::Message() << writer.what << (alone ? ", the only handle" : ", beside another"));
            const int written = LoadFromTestFolder(file);
            const int other = alone ? -1 : LoadFromTestFolder(file);
            dx_draw_image(0, 0, written, 1);
            writer.write(written);
            const uint32_t shown = DrawnAtOrigin(written);
            EXPECT_NE(shown, kBlue) << "the write shows in its handle";
            if (!alone) {
                EXPECT_EQ(DrawnAtOrigin(other), kBlue);
            }
            const int later = LoadFromTestFolder(file);
            EXPECT_EQ(DrawnAtOrigin(later), kBlue);
            EXPECT_EQ(DrawnAtOrigin(written), shown);
            for (const int handle : { written, other, later })
                dx_delete_image(handle);
        }
    }
}

// A later load of a rectangle is handed what turned draws worked out from that rectangle's pixels for an earlier
// load (which texels are too faint to draw, among others); a rectangle beside it must never be handed them.
TEST_F(PictureCache, TurnedDrawsOfCellsLoadedAgainShowEachCellsOwnPixels)
{
    // A blue cell with one clear texel, so that its draws look for clear texels, and a clear cell beside it.
    platform::Surface sheet{ 4, 2, std::vector<uint32_t>(8, 0x00000000u) };
    for (const int i : { 1, 4, 5 })
        sheet.pixels[size_t(i)] = kBlue;
    const std::string file = WriteTestPicture("aids-sheet", sheet);
    const TestFolderScope scope;
    dx_set_texture_filter(1);
    const auto drawsAnything = [](int cell) {
        dx_clear_screen();
        dx_draw_image_rotated(100, 100, 8.0, 0.3, cell, 1);
        for (int y = 80; y < 120; ++y) {
            for (int x = 80; x < 120; ++x) {
                if (platform::BackBufferPixel(x, y) != 0xFF000000u)
                    return true;
            }
        }
        return false;
    };
    int first[2], again[2];
    ASSERT_EQ(dx_load_image_cells(file.c_str(), 2, 2, 1, 2, 2, first), 0);
    EXPECT_FALSE(drawsAnything(first[1]));
    EXPECT_TRUE(drawsAnything(first[0]));
    ASSERT_EQ(dx_load_image_cells(file.c_str(), 2, 2, 1, 2, 2, again), 0);
    EXPECT_FALSE(drawsAnything(again[1]));
    EXPECT_TRUE(drawsAnything(again[0]));
    for (const int handle : { first[0], first[1], again[0], again[1] })
        dx_delete_image(handle);
}

// A preload works out what turned draws of the whole picture need (which texels are too faint to draw, among others)
// from the pixels it decoded: a faint, grown, turned draw of the preloaded picture must show what the same draw of a
// copy loaded without a preload does.
TEST_F(PictureCache, TurnedDrawsOfAPreloadedPictureShowWhatThoseOfOneLoadedColdDo)
{
    // A soft disc in the middle and a short bar in the last column, alone in its tiles.
    platform::Surface disc{ 48, 48, std::vector<uint32_t>(48 * 48, 0) };
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const int r2 = (x - 22) * (x - 22) + (y - 22) * (y - 22);
            const uint32_t alpha = x == 47 && y >= 20 && y < 28 ? 255u : uint32_t(std::max(0, 255 - r2 * 4 / 3));
            disc.pixels[size_t(y * 48 + x)] = alpha << 24 | uint32_t(x * 5) << 16 | uint32_t(y * 5) << 8 | 0xC0u;
        }
    }
    const std::string preloaded = WriteTestPicture("preloaded-disc", disc);
    const std::string cold = WriteTestPicture("cold-disc", disc);
    const TestFolderScope scope;
    ASSERT_TRUE(platform::PreloadPicture(preloaded.c_str()));
    const int handles[] = { dx_load_image(preloaded.c_str()), dx_load_image(cold.c_str()) };
    dx_set_texture_filter(1);
    const struct {
        double scale, angle;
        int mode, strength;
    } draws[] = { { 6.0, 6.0, DX_BLEND_ADD, 6 }, { 1.7, 0.5, DX_BLEND_ADD, 24 }, { 0.6, 2.0, DX_BLEND_ALPHA, 200 } };
    for (const auto& draw : draws) {
        SCOPED_TRACE(testing::Message() << "scale " << draw.scale << ", strength " << draw.strength);
        std::vector<uint32_t> shown[2];
        for (int i = 0; i < 2; ++i) {
            dx_draw_box(0, 0, 800, 600, 0x203040, 1);
            dx_set_blend_mode(draw.mode, draw.strength);
            dx_draw_image_rotated(400, 300, draw.scale, draw.angle, handles[i], 1);
            dx_set_blend_mode(DX_BLEND_NONE, 255);
            shown[i] = platform::BackBuffer().pixels;
        }
        EXPECT_NE(shown[0], std::vector<uint32_t>(shown[0].size(), 0xFF203040u)) << "the draw shows";
        EXPECT_EQ(shown[0], shown[1]);
    }
    for (const int handle : handles)
        dx_delete_image(handle);
}

TEST_F(PictureCache, APreloadIsSilentAndTheLoadAfterItReportsAMissingFileOnce)
{
    std::vector<std::string> missing;
    platform::SetMissingFileObserver([&missing](const std::string& path) { missing.push_back(path); });
    const TestFolderScope scope;
    std::ofstream(InTestFolder("img/not-a-picture.png")) << "text";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::PreloadPicture("img/absent.png"));
    EXPECT_FALSE(platform::PreloadPicture("img/not-a-picture.png"));
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(dx_load_image("img/absent.png"), -1);
    EXPECT_EQ(missing, std::vector<std::string>{ "img/absent.png" });
    platform::SetMissingFileObserver(nullptr);
}

// A picture looked for and not found, and then put in place while the game runs (a folder in its place first): the
// next load finds it. A file of the same size and time is the same version; another size is another.
TEST_F(PictureCache, APictureFoundMissingIsLoadedOnceItIsThereAndItsSizeTellsVersionsApart)
{
    std::vector<std::string> missing;
    platform::SetMissingFileObserver([&missing](const std::string& path) { missing.push_back(path); });
    const std::string file = "img/arrives-later.png";
    std::filesystem::create_directories(InTestFolder(file));
    {
        const TestFolderScope scope;
        EXPECT_EQ(dx_load_image(file.c_str()), -1) << "a folder in the picture's place";
    }
    std::filesystem::remove(InTestFolder(file));
    const int absent = LoadFromTestFolder(file);
    EXPECT_EQ(absent, -1);
    EXPECT_EQ(missing, (std::vector<std::string>{ file, file }));
    platform::SetMissingFileObserver(nullptr);

    WriteTestPicture("arrives-later", Plain(kBlue));
    const auto written = std::filesystem::last_write_time(InTestFolder(file));
    const int first = LoadFromTestFolder(file);
    ASSERT_GT(first, 0);
    EXPECT_EQ(DrawnAtOrigin(first), kBlue);
    const auto firstSize = std::filesystem::file_size(InTestFolder(file));
    WriteTestPicture("arrives-later", platform::Surface{ 16, 16, std::vector<uint32_t>(256, kGreen) });
    ASSERT_NE(std::filesystem::file_size(InTestFolder(file)), firstSize) << "the second version must differ in size";
    std::filesystem::last_write_time(InTestFolder(file), written);
    const int second = LoadFromTestFolder(file);
    EXPECT_EQ(DrawnAtOrigin(second), kGreen) << "the same time, another size";
    dx_delete_image(first);
    dx_delete_image(second);
}

} // namespace
