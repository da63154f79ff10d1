// The battle's own pictures, read ahead while an opening wipes the screen, so that the battle's first frames decode
// none of them.
#include "battle/battle.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/headless_platform.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Whether anything of the picture shows when it is drawn at the origin over a black screen.
bool ShowsAnything(int handle)
{
    dx_clear_screen();
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    dx_draw_image(0, 0, handle, 1);
    const uint32_t* pixels = platform::BackBufferPixels();
    for (int i = 0; i < 800 * 600; ++i) {
        if ((pixels[i] & 0x00FFFFFFu) != 0)
            return true;
    }
    return false;
}

TEST(BattlePicturesReadAhead, TheFirstDrawsNeedNoFileOnceAnOpeningHasReadThemAhead)
{
    // A folder of the battle's files only, which the test takes away once they are read.
    const HeadlessPlatform headless;
    const fs::path folder = headless.folder();
    for (const char* part : { "img1/Battle", "img1/Town" }) {
        fs::create_directories(folder / part);
        fs::copy(fs::path(GeneratedGameFolder()) / part, folder / part);
    }
    CBattle battle;
    platform::HeadlessSetDrawing(true);
    int reads = 0;
    while (battle.ReadAheadPicture())
        ++reads;
    // Each file once, the town's circle (loaded for five places) too: fewer than an opening's sixty frames.
    EXPECT_EQ(reads, 39);
    fs::remove_all(folder / "img1");

    std::vector<int> handles = { battle.baseLine, battle.actBar, battle.hpBar, battle.lvPicture, battle.charaActBase,
        battle.enemyActBase, battle.enemyShadow, battle.buffMsg };
    const auto add = [&](const auto& group) { handles.insert(handles.end(), std::begin(group), std::end(group)); };
    add(battle.baseCircles);
    add(battle.turnedCircles);
    add(battle.selectPictures);
    add(battle.selectIcons);
    add(battle.resultPictures);
    add(battle.elemIcons);
    add(battle.buffIcons);
    add(battle.otherPictures);
    for (const int handle : handles) {
        SCOPED_TRACE(handle);
        EXPECT_TRUE(ShowsAnything(handle));
    }
}

} // namespace
