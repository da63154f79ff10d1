// The battle's own pictures and its enemies', read ahead while an opening wipes the screen, so that the battle's first
// frames decode none of them.
#include "battle/battle.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/headless_platform.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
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

// The generated game's folders `parts` copied into the test's own game folder.
void CopyGameParts(const fs::path& folder, std::initializer_list<const char*> parts)
{
    for (const char* part : parts) {
        fs::create_directories(folder / part);
        fs::copy(fs::path(GeneratedGameFolder()) / part, folder / part);
    }
}

// Zeroes a PNG's pixel data but keeps its header, its size and its time: a later load takes the file for the one it
// has read (or reads its size from it), and decoding it afresh gives a transparent picture.
void SpoilPixelsKeepingStamp(const fs::path& file)
{
    constexpr std::streamoff kSignatureAndHeader = 8 + 25;
    const fs::file_time_type written = fs::last_write_time(file);
    const auto bytes = std::streamoff(fs::file_size(file));
    {
        std::fstream png(file, std::ios::binary | std::ios::in | std::ios::out);
        png.seekp(kSignatureAndHeader);
        const std::vector<char> zeros(size_t(bytes - kSignatureAndHeader), 0);
        png.write(zeros.data(), std::streamsize(zeros.size()));
    }
    fs::last_write_time(file, written);
}

TEST(BattlePicturesReadAhead, TheFirstDrawsNeedNoFileOnceAnOpeningHasReadThemAhead)
{
    // A folder of the battle's files only, which the test takes away once they are read.
    const HeadlessPlatform headless;
    const fs::path folder = headless.folder();
    CopyGameParts(folder, { "img1/Battle", "img1/Town" });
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

// A random battle's enemies are made at the end of its opening, from the candidates of the floor and cell: the
// opening reads their pictures after the battle's own, within its sixty frames.
TEST(BattlePicturesReadAhead, AnEncountersEnemiesShowWhatTheOpeningRead)
{
    constexpr int kFloor = 2, kX = 50, kY = 50, kOpeningFrames = 60;
    const HeadlessPlatform headless;
    const fs::path folder = headless.folder();
    CopyGameParts(folder, { "img1/Battle", "img1/Town", "img1/Enemy" });
    platform::HeadlessSetDrawing(true);
    CBattle battle;
    for (int frame = 0; frame < kOpeningFrames; ++frame) {
        battle.ReadAheadEncounter(kFloor, kX, kY);
        battle.ReadAheadPicture();
    }
    for (const fs::directory_entry& file : fs::directory_iterator(folder / "img1/Enemy"))
        SpoilPixelsKeepingStamp(file.path());

    battle.MakeRandomEncounter(kFloor, kX, kY);
    int enemies = 0;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        if (!battle.units[slot])
            continue;
        SCOPED_TRACE(battle.units[slot]->Id);
        ++enemies;
        EXPECT_TRUE(ShowsAnything(battle.units[slot]->Picture));
    }
    EXPECT_GE(enemies, 2);
}

// A battle made and let go of (as the tests and tools do by the thousand) gives its screen back.
TEST(BattlePicturesReadAhead, ABattleLetGoOfDeletesItsScreen)
{
    const HeadlessPlatform headless;
    const int screens = platform::LiveHandles(platform::HandleKind::Screen);
    {
        const CBattle battle;
        EXPECT_EQ(platform::LiveHandles(platform::HandleKind::Screen), screens + 1);
    }
    EXPECT_EQ(platform::LiveHandles(platform::HandleKind::Screen), screens);
}

} // namespace
