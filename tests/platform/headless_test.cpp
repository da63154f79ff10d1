/*
 * Drives the platform layer with no real window or input device, through the same dx_ calls a game
 * makes, and checks the results through the platform namespace. The clock, the held input, the
 * live handles and the drawing switch are state of the whole process, so tests measure differences
 * from a starting value or put the state back before they end. Tests of time, windows and pixels
 * open with dx_init, while the input tests run without it and rely on their fixture. The drawing
 * tests compare whole back buffers of 800 by 600 pixels, stored row by row as 0xAARRGGBB.
 */
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/test_pictures.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

// Time is moved by dx_flip_screen: at sixty flips a second, 59 flips come to about 983 ms, still
// under 1000, and the sixtieth must land on exactly 1000. A clock adding a rounded 16 or 17 ms for
// each flip would give 960 or 1020 and fail.
TEST(HeadlessClock, StartsAtASecondAndKeepsSixtyFramesASecond)
{
    ASSERT_EQ(dx_init(), 0);
    // Taken as a base because flips made by earlier tests in the same process may already be
    // counted.
    const uint64_t framesBefore = platform::HeadlessFrameCount();
    const int start = dx_get_now_count();
    EXPECT_GE(start, 1000);
    for (int i = 0; i < 59; ++i)
        dx_flip_screen();
    EXPECT_LT(dx_get_now_count() - start, 1000);
    dx_flip_screen();
    EXPECT_EQ(dx_get_now_count() - start, 1000);
    EXPECT_EQ(platform::HeadlessFrameCount() - framesBefore, 60u);
}

TEST(HeadlessWindow, MessagesReportTheCloseOnlyAfterItWasAsked)
{
    ASSERT_EQ(dx_init(), 0);
    EXPECT_EQ(dx_process_messages(), 0);
    platform::HeadlessRequestClose();
    EXPECT_EQ(dx_process_messages(), -1);
    // Asked twice because the close request must stay set after it is reported; only the dx_end
    // and dx_init that follow clear it.
    EXPECT_EQ(dx_process_messages(), -1);
    dx_end();
    ASSERT_EQ(dx_init(), 0);
    EXPECT_EQ(dx_process_messages(), 0) << "the next window starts open";
}

TEST(HeadlessWindow, EndFreesEveryFontPictureAndScreen)
{
    ASSERT_EQ(dx_init(), 0);
    ASSERT_NE(CreateFontToHandle("", 16, 7, 3, -1, -1, 0, -1), -1);
    const int screen = dx_make_screen(100, 75, 0);
    ASSERT_GT(screen, 0);
    EXPECT_GE(platform::LiveHandles(platform::HandleKind::Font), 1);
    EXPECT_GE(platform::LiveHandles(platform::HandleKind::Screen), 1);
    dx_end();
    for (platform::HandleKind kind :
        { platform::HandleKind::Font, platform::HandleKind::Picture, platform::HandleKind::Screen })
        EXPECT_EQ(platform::LiveHandles(kind), 0);
    // Both start at -1, so a width of 0 proves that the call wrote it for the dead handle rather
    // than leaving it alone.
    int width = -1, height = -1;
    dx_get_image_size(screen, &width, &height);
    EXPECT_EQ(width, 0) << "the freed screen's handle stays dead";
    ASSERT_EQ(dx_init(), 0);
    // The same size is asked for again, the likeliest case for reuse: a stale handle must not come
    // to name a newer screen.
    EXPECT_NE(dx_make_screen(100, 75, 0), screen) << "handles are never given out twice";
}

namespace {
/// The headless input is one state for the whole program: each test starts and ends with nothing held, so that
/// the tests pass in any order and in one process as well as one by one.
class HeldInputTest : public testing::Test {
protected:
    void SetUp() override { ReleaseAll(); }
    void TearDown() override { ReleaseAll(); }
    // Pad bits and keys are set separately, so both are cleared. The loop visits every value from
    // 0 up to Key::Count, which therefore has to stay last in the enum.
    static void ReleaseAll()
    {
        platform::HeadlessSetPad(0);
        for (int key = 0; key < int(platform::Key::Count); ++key)
            platform::HeadlessSetKey(platform::Key(key), false);
    }
};

// One key and the exact pad state expected while it alone is held; bits of 0 means the key must
// not reach the pad at all.
struct PadKeyCase {
    const char* name;
    platform::Key key;
    int bits;
};
constexpr PadKeyCase kPadKeyCases[] = {
    { "Down", platform::Key::Down, DX_PAD_DOWN },
    { "Numpad2", platform::Key::Numpad2, DX_PAD_DOWN },
    { "Left", platform::Key::Left, DX_PAD_LEFT },
    { "Numpad4", platform::Key::Numpad4, DX_PAD_LEFT },
    { "Right", platform::Key::Right, DX_PAD_RIGHT },
    { "Numpad6", platform::Key::Numpad6, DX_PAD_RIGHT },
    { "Up", platform::Key::Up, DX_PAD_UP },
    { "Numpad8", platform::Key::Numpad8, DX_PAD_UP },
    { "Z", platform::Key::Z, DX_PAD_DECIDE },
    { "X", platform::Key::X, DX_PAD_CANCEL },
    { "A", platform::Key::A, DX_PAD_MENU },
    { "S", platform::Key::S, DX_PAD_FIFTH },
    { "M", platform::Key::M, 0 },
    { "Q", platform::Key::Q, 0 },
};
class PadKeyTest : public HeldInputTest, public testing::WithParamInterface<PadKeyCase> {};
using HeadlessInput = HeldInputTest;
} // namespace

TEST_P(PadKeyTest, PressesItsPadBitOnly)
{
    platform::HeadlessSetKey(GetParam().key, true);
    // Compared for equality, not masked, so a key that also sets a second bit fails.
    EXPECT_EQ(dx_get_pad_state(DX_INPUT_KEY_PAD1), GetParam().bits);
    platform::HeadlessSetKey(GetParam().key, false);
    EXPECT_EQ(dx_get_pad_state(DX_INPUT_KEY_PAD1), 0);
}
// The name becomes part of the test's name, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, PadKeyTest, testing::ValuesIn(kPadKeyCases), [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessInput, KeysMergeWithThePadAndEachOther)
{
    platform::HeadlessSetPad(DX_PAD_CANCEL);
    platform::HeadlessSetKey(platform::Key::Up, true);
    platform::HeadlessSetKey(platform::Key::Z, true);
    EXPECT_EQ(dx_get_pad_state(DX_INPUT_KEY_PAD1), DX_PAD_CANCEL | DX_PAD_UP | DX_PAD_DECIDE);
    EXPECT_EQ(dx_get_pad_state(0), 0) << "only joypad 1 merged with the keyboard is read";
}

TEST_F(HeadlessInput, CheckKeySeesHeldKeysByEitherName)
{
    platform::HeadlessSetKey(DX_KEY_M, true);
    platform::HeadlessSetKey(platform::Key::Digit2, true);
    EXPECT_EQ(dx_check_key(DX_KEY_M), 1);
    EXPECT_EQ(dx_check_key(DX_KEY_2), 1);
    EXPECT_EQ(dx_check_key(DX_KEY_1), 0);
    EXPECT_EQ(dx_check_key(DX_KEY_Q), 0);
    EXPECT_EQ(dx_check_key(0), 0);
    EXPECT_EQ(dx_check_key(99), 0);
}

TEST(HeadlessScreenshot, SavesTheBackBufferAsAnOpaquePngThatReadsBackTheSame)
{
    ASSERT_EQ(dx_init(), 0);
    dx_clear_screen();
    dx_draw_box(10, 20, 30, 40, dx_get_color(255, 128, 0), 1);
    // The process id keeps test processes running at the same time from writing or removing each
    // other's picture.
    const std::string path
        = (std::filesystem::temp_directory_path() / ("vorlaine-shot-" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(platform::SaveBackBufferPng(path));
    platform::Surface shot;
    std::string error;
    ASSERT_TRUE(platform::ReadPng(path, shot, error)) << error;
    std::filesystem::remove(path);
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    // Column 15 of row 25 lies inside the box, and 255, 128, 0 becomes FF8000 under a full alpha;
    // pixel 0 lies outside it and shows the cleared black.
    EXPECT_EQ(shot.pixels[25 * 800 + 15], 0xFFFF8000u);
    EXPECT_EQ(shot.pixels[0], 0xFF000000u);
    EXPECT_TRUE(std::equal(shot.pixels.begin(), shot.pixels.end(), platform::BackBufferPixels()));

    EXPECT_FALSE(platform::SaveBackBufferPng("/nonexistent-folder/shot.png"));
}

namespace {
// Every operation that writes pixels, once each, on the back buffer and on an off-screen screen.
void DrawOneOfEverything(int picture, int screen, int font)
{
    dx_set_blend_mode(DX_BLEND_ADD, 200);
    dx_draw_box(0, 0, 800, 600, dx_get_color(40, 80, 120), 1);
    dx_draw_line(0, 5, 700, 300, dx_get_color(255, 0, 0));
    dx_draw_image(100, 100, picture, 1);
    dx_draw_image_rotated(300, 300, 1.7, 0.4, picture, 1);
    dx_draw_image_stretched(10, 400, 300, 590, picture, 0);
    dx_draw_image_quad(500, 10, 700, 40, 690, 200, 480, 170, picture, 1);
    dx_draw_text_formatted(20, 20, dx_get_color(255, 255, 255), font, "%s %d", "drawn", 7);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    // The capture fills the screen from the back buffer, the filters rewrite it in place and the
    // last draw brings it back, so off-screen writes reach the back buffer too.
    dx_capture_screen(0, 0, 800, 600, screen, 0);
    dx_filter_image(screen, screen, DX_FILTER_GAUSS, 4, 200);
    dx_filter_image(screen, screen, DX_FILTER_LEVELS, 0, 255, 100, 30, 255);
    dx_draw_image(0, 0, screen, 0);
}
} // namespace

TEST(HeadlessDrawingOff, KeepsHandlesSizesAndWidthsButWritesNoPixel)
{
    ASSERT_EQ(dx_init(), 0);
    const TestFolderScope folder;
    platform::Surface gradient{ 64, 32, std::vector<uint32_t>(64 * 32) };
    // The multiplier scatters the colours, and the bit set on top keeps every alpha at 64 or more,
    // so no texel is fully clear.
    for (size_t i = 0; i < gradient.pixels.size(); ++i)
        gradient.pixels[i] = uint32_t(i * 2654435761u) | 0x40000000u;
    const std::string path = WriteTestPicture("drawing-off", gradient);
    const int font = CreateFontToHandle("", 16, 7, 3, -1, -1, 0, -1);
    ASSERT_NE(font, -1);
    const int width = dx_measure_text_formatted("%s", "width of this");
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    // A grey unlike the cleared black, so that a dx_clear_screen let through with drawing off
    // would show.
    dx_draw_box(0, 0, 800, 600, dx_get_color(9, 9, 9), 1);
    const std::vector<uint32_t> before(platform::BackBufferPixels(), platform::BackBufferPixels() + 800 * 600);

    platform::HeadlessSetDrawing(false);
    EXPECT_FALSE(platform::HeadlessDrawing());
    const int pictures = platform::LiveHandles(platform::HandleKind::Picture);
    const int picture = dx_load_image(path.c_str());
    const int screen = dx_make_screen(800, 600, 0);
    ASSERT_GT(picture, 0);
    ASSERT_GT(screen, 0);
    // Only the loaded picture adds to this count; the screen made just before is counted under its
    // own kind.
    EXPECT_EQ(platform::LiveHandles(platform::HandleKind::Picture), pictures + 1);
    int w = 0, h = 0;
    dx_get_image_size(picture, &w, &h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(dx_measure_text_formatted("%s", "width of this"), width) << "layouts measure text with drawing off";
    dx_clear_screen();
    DrawOneOfEverything(picture, screen, font);
    // Drawing has to be on again before the comparison, since reading the back buffer while it is
    // off ends the program.
    platform::HeadlessSetDrawing(true);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), platform::BackBufferPixels())) << "the back buffer is kept";
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    dx_draw_image(0, 0, screen, 0);
    EXPECT_EQ(platform::BackBufferPixel(400, 300), 0xFF000000u) << "the screen is as it was made: nothing captured";

    // The same calls with drawing on do draw.
    DrawOneOfEverything(picture, screen, font);
    EXPECT_FALSE(std::equal(before.begin(), before.end(), platform::BackBufferPixels()));
    dx_clear_screen();
    dx_delete_image(picture);
    dx_delete_image(screen);
}

TEST(HeadlessDrawingOffDeathTest, ReadingTheBackBufferStopsTheProgram)
{
    ASSERT_EQ(dx_init(), 0);
    platform::HeadlessSetDrawing(false);
    // Each EXPECT_DEATH runs its statement in a child process and matches the text against its
    // error output, so this process lives on and must turn drawing back on for later tests.
    EXPECT_DEATH(platform::BackBufferPixel(0, 0), "drawing is off");
    EXPECT_DEATH(platform::SaveBackBufferPng("never-written.png"), "drawing is off");
    platform::HeadlessSetDrawing(true);
}
