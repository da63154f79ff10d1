/*
 * Checks the life of picture handles, from loading a file, its cells or a blank screen, through
 * size queries and draws, to deletion. Most tests write a small picture with known pixels, load
 * it, draw it on the black screen and compare single pixels. Handles of one sheet share its pixels
 * but are deleted one by one. Loads must give the same answers with drawing off, when decoding is
 * put off until a draw needs the pixels.
 */
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "support/raster_fixture.h"
#include "support/test_pictures.h"

#include <filesystem>
#include <fstream>

namespace {

using PictureHandles = RasterTest;

// Despite the name, each pixel gets its own colour from its index, so a draw from the wrong offset
// shows. Pixel 1 is 0xFF010203 and pixel 2 is 0xFF020406. In larger pictures the product runs past
// 24 bits, but the OR keeps alpha at 255. Pixel 0 is opaque black, the same as the empty screen.
platform::Surface Checker(int width, int height)
{
    platform::Surface picture{ width, height, std::vector<uint32_t>(size_t(width) * size_t(height)) };
    for (int i = 0; i < width * height; ++i)
        picture.pixels[size_t(i)] = 0xFF000000u | uint32_t(i * 0x010203);
    return picture;
}

TEST_F(PictureHandles, LoadedPictureDrawsItsPixelsAndKnowsItsSize)
{
    const platform::Surface picture = Checker(3, 2);
    const int handle = LoadTestPicture(picture);
    ASSERT_GT(handle, 0);
    // Neither start value is a possible answer, so a size left unwritten would fail the checks.
    int w = -7, h = -7;
    dx_get_image_size(handle, &w, &h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    dx_draw_image(10, 20, handle, 1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Pixel(10 + x, 20 + y), picture.pixels[size_t(y * 3 + x)]);
    // One pixel past the right edge of the three-wide picture, which the draw must leave black.
    EXPECT_EQ(Pixel(13, 20), 0xFF000000u);
    dx_delete_image(handle);
}

TEST_F(PictureHandles, ZeroAndMinusOneDoNothingAnywhere)
{
    for (const int none : { 0, -1 }) {
        // Starting from 5 shows that the call writes zeros for an invalid handle and does not just
        // leave the outputs alone.
        int w = 5, h = 5;
        dx_get_image_size(none, &w, &h);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
        dx_draw_image(0, 0, none, 1);
        dx_draw_image_rotated(100, 100, 2.0, 1.0, none, 1, 1);
        dx_draw_image_stretched(0, 0, 800, 600, none, 0);
        dx_draw_image_quad(0, 0, 800, 0, 800, 600, 0, 600, none, 1);
        dx_filter_image(none, none, DX_FILTER_GAUSS, 8, 400);
        dx_capture_screen(0, 0, 800, 600, none, 1);
        dx_delete_image(none);
    }
    for (const uint32_t pixel : Screen().pixels)
        ASSERT_EQ(pixel, 0xFF000000u);
}

TEST_F(PictureHandles, HandlesAreNeverReusedAndCountedWhileLive)
{
    // The counts are compared with what was live before, so handles held from elsewhere do not
    // matter.
    const int pictures = platform::LivePictureHandles(false);
    const int screens = platform::LivePictureHandles(true);
    const int first = LoadTestPicture(Checker(2, 2));
    const int screen = dx_make_screen(4, 4, 0);
    ASSERT_GT(first, 0);
    ASSERT_GT(screen, 0);
    EXPECT_EQ(platform::LivePictureHandles(false), pictures + 1);
    EXPECT_EQ(platform::LivePictureHandles(true), screens + 1);
    dx_delete_image(first);
    // Deleting the same handle twice must count once; otherwise the total below would end one
    // under where it started.
    dx_delete_image(first);
    dx_delete_image(screen, 0);
    EXPECT_EQ(platform::LivePictureHandles(false), pictures);
    EXPECT_EQ(platform::LivePictureHandles(true), screens);
    const int second = LoadTestPicture(Checker(2, 2));
    EXPECT_NE(second, first);
    EXPECT_NE(second, screen);
    int w = 0, h = 0;
    dx_get_image_size(first, &w, &h);
    EXPECT_EQ(w, 0) << "a deleted handle has no size";
    dx_draw_image(0, 0, first, 1);
    EXPECT_EQ(Pixel(0, 0), 0xFF000000u);
    dx_delete_image(second);
}

TEST_F(PictureHandles, CellsShareOnePictureAndLiveOnTheirOwn)
{
    const platform::Surface sheet = Checker(6, 4); // 3 x 2 cells of 2 x 2
    const std::string path = WriteTestPicture("sheet", sheet);
    const TestFolderScope scope;
    int cells[5];
    ASSERT_EQ(dx_load_image_cells(path.c_str(), 5, 3, 2, 2, 2, cells), 0);
    // Cell 4 is the second cell of the second row: top-left at (2, 2).
    dx_delete_image(cells[0]);
    // Cell 0 is already deleted, so this draw also shows that the other cells keep the shared
    // pixels alive.
    dx_draw_image(0, 0, cells[4], 1);
    EXPECT_EQ(Pixel(0, 0), sheet.pixels[2 * 6 + 2]);
    EXPECT_EQ(Pixel(1, 1), sheet.pixels[3 * 6 + 3]);
    // The sheet has more pixels to the right of a cell's two columns in other cells; a draw must
    // stop at the cell's own width.
    EXPECT_EQ(Pixel(2, 0), 0xFF000000u);
    for (int i = 1; i < 5; ++i)
        dx_delete_image(cells[i]);

    // The 9s show that a refused load overwrites the handles with -1. Four cells of width 2 need 8
    // pixels where the sheet has 6, and a grid of 1 x 2 holds only two of the three cells asked
    // for.
    int refused[3] = { 9, 9, 9 };
    EXPECT_EQ(dx_load_image_cells(path.c_str(), 3, 4, 1, 2, 2, refused), -1) << "four cells across do not fit";
    EXPECT_EQ(refused[0], -1);
    EXPECT_EQ(refused[2], -1);
    EXPECT_EQ(dx_load_image_cells(path.c_str(), 3, 1, 2, 2, 2, refused), -1) << "more cells than the grid holds";
}

// With drawing off a picture's pixels are not decoded at load; its answers must not change for that.
TEST_F(PictureHandles, MissingBadAndTruncatedFilesGiveMinusOneWithDrawingOnAndOff)
{
    const std::string folder = TestPictureFolder();
    const std::string good = WriteTestPicture("good", Checker(40, 30));
    const auto size = std::filesystem::file_size(folder + "/" + good);
    std::filesystem::copy_file(folder + "/" + good, folder + "/img/truncated.png");
    std::filesystem::resize_file(folder + "/img/truncated.png", size / 2);
    std::ofstream(folder + "/img/garbage.png") << "this is not a picture";
    std::ofstream(folder + "/img/empty.png");
    for (const bool drawing : { true, false }) {
        SCOPED_TRACE(drawing ? "drawing on" : "drawing off");
        platform::SetDrawingOn(drawing);
        // The last path is the folder itself, which must fail like a missing file.
        for (const char* path : { "img/none.png", "img/truncated.png", "img/garbage.png", "img/empty.png", "img" })
            EXPECT_EQ(LoadFromTestFolder(path), -1) << path;
        int cells[2] = { 1, 1 };
        const TestFolderScope scope;
        EXPECT_EQ(dx_load_image_cells("img/truncated.png", 2, 2, 1, 2, 2, cells), -1);
        EXPECT_EQ(cells[1], -1);
    }
    platform::SetDrawingOn(true);
}

TEST_F(PictureHandles, CellsLoadedWithDrawingOffDrawTheirPixelsOnceDrawingIsOn)
{
    platform::Surface sheet = Checker(4, 2); // two cells of 2 x 2
    // White under zero alpha: if the draw ignored alpha, the pixel would show white instead of the
    // red box.
    sheet.pixels[3] = 0x00FFFFFFu; // the second cell has one transparent pixel
    const std::string path = WriteTestPicture("lazy", sheet);
    const TestFolderScope scope;
    platform::SetDrawingOn(false);
    int cells[2];
    ASSERT_EQ(dx_load_image_cells(path.c_str(), 2, 2, 1, 2, 2, cells), 0);
    int w = 0, h = 0;
    dx_get_image_size(cells[1], &w, &h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    // The sibling goes before anything has been drawn, so the remaining cell must be able to get
    // its pixels without it.
    dx_delete_image(cells[0]);
    platform::SetDrawingOn(true);
    dx_draw_box(0, 0, 8, 8, 0xFF0000, 1);
    dx_draw_image(0, 0, cells[1], 1);
    // The second cell starts at sheet column 2, so its corners (0, 0) and (1, 1) are sheet pixels
    // 2 and 1 * 4 + 3 = 7.
    EXPECT_EQ(Pixel(0, 0), sheet.pixels[2]);
    EXPECT_EQ(Pixel(1, 0), 0xFFFF0000u) << "the transparent pixel leaves the box";
    EXPECT_EQ(Pixel(1, 1), sheet.pixels[7]);
    dx_delete_image(cells[1]);
}

TEST_F(PictureHandles, ScreenStartsOpaqueBlackAndRefusesSillySizes)
{
    const int screen = dx_make_screen(3, 2, 0);
    ASSERT_GT(screen, 0);
    // White underneath, so that black at this spot can only come from drawing the new screen.
    SetPixel(0, 0, 0xFFFFFFFFu);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    dx_draw_image(0, 0, screen, 1);
    EXPECT_EQ(Pixel(0, 0), 0xFF000000u);
    dx_delete_image(screen);
    EXPECT_EQ(dx_make_screen(0, 10, 0), -1);
    EXPECT_EQ(dx_make_screen(100000, 10, 0), -1);
}

// A deleted screen's pixels are handed to the next screen of its size: it must not show what the last one held.
TEST_F(PictureHandles, AScreenMadeAfterAWrittenOneIsDeletedStartsOpaqueBlack)
{
    const int written = dx_make_screen(3, 2, 0);
    ASSERT_GT(written, 0);
    SetPixel(2, 1, 0xFFFFFFFFu);
    dx_capture_screen(0, 0, 3, 2, written, 0);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    // Blackens the spot again after the capture, so the white seen next comes from the captured
    // picture.
    SetPixel(2, 1, 0xFF000000u);
    dx_draw_image(0, 0, written, 1);
    ASSERT_EQ(Pixel(2, 1), 0xFFFFFFFFu) << "the capture reached the screen";
    dx_delete_image(written);

    const int fresh = dx_make_screen(3, 2, 0);
    ASSERT_GT(fresh, 0);
    // The spot still shows white from the previous draw, so a fresh screen that drew nothing would
    // fail too.
    dx_draw_image(0, 0, fresh, 1);
    EXPECT_EQ(Pixel(2, 1), 0xFF000000u);
    dx_delete_image(fresh);
}

TEST(PngFiles, WriteThenReadKeepsStraightAlpha)
{
    const platform::Surface picture{ 2, 1, { 0x80FF4020u, 0x00123456u } };
    const std::string path = TestPictureFolder() + "/" + WriteTestPicture("alpha", picture);
    platform::Surface read;
    std::string error;
    ASSERT_TRUE(platform::ReadPng(path, read, error)) << error;
    EXPECT_EQ(read.width, 2);
    EXPECT_EQ(read.pixels[0], 0x80FF4020u);
    // Only the alpha of the fully clear pixel is checked; its colour may change on the way.
    EXPECT_EQ(read.pixels[1] >> 24, 0u);
}

} // namespace
