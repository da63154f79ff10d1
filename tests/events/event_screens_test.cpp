// Event screens drawn with the generated pictures: the message window with a portrait on each side, and a chest's
// banner. Each is saved beside the tests (screen-event-*.png) for a person to look at.
#include "map_object_world.h"
#include "platform/platform.h"
#include "platform/png_io.h"
#include "support/game_folder.h"
#include "support/screen_look.h"
#include "tables/equip_list.h"

#include <vector>

namespace {

class ScreenEvent final : public CEvent {
public:
    explicit ScreenEvent(CEventList* list)
    {
        Place(list, 0, 0, 9000, 0, kTriggerStep, 5);
        LoadMessagePictures();
    }
};

void SaveBackBuffer(const std::string& name)
{
    const uint32_t* pixels = platform::BackBufferPixels();
    const platform::Surface shot{ 800, 600, std::vector<uint32_t>(pixels, pixels + 800 * 600) };
    EXPECT_TRUE(platform::WritePng(name, shot));
}

/// A dungeon event that only runs the shared frame: the dungeon view, the veil, the portraits and the window.
class VeiledEvent final : public CEvent {
public:
    explicit VeiledEvent(CEventList* list)
    {
        Place(list, 0, 0, 9000, 0, kTriggerStep, 5);
        LoadMessagePictures();
    }
    int Run() override
    {
        BeginDungeonFrame(StandardVeil(false));
        return 0;
    }
};

class EventScreensTest : public testing::Test {
protected:
    EventScreensTest()
    {
        platform::HeadlessSetDrawing(true);
        world.system->Font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
    }
    void Clear()
    {
        dx_set_draw_screen(DX_SCREEN_BACK);
        dx_clear_screen();
    }
    DungeonWorld world{ GeneratedGameFolder() };
};

TEST_F(EventScreensTest, TheMessageWindowWithAPortraitOnEachSide)
{
    ScreenEvent event(world.eventList.get());
    event.SetPortrait(0, 1);
    event.SetPortrait(11, 2);
    event.SetMessage("迷宮の入口はこの先だ。@気を引き締めて進もう。", 1);
    for (int frame = 0; frame < 30; ++frame) {
        Clear();
        event.DrawPortraits();
        event.DrawMessageWindow(120, 160, 255);
    }
    SaveBackBuffer("screen-event-message.png");
    EXPECT_GT(LitShareIn(3, 443, 797, 597), 0.3); // the window
    // A standing picture's figure stands on its right part: slot 0 (mirrored from x -100) shows it about x 80,
    // slot 11 (from x 100) about x 720.
    EXPECT_GT(LitShareIn(40, 0, 160, 400), 0.1); // the left portrait
    EXPECT_GT(LitShareIn(640, 0, 760, 400), 0.1); // the right portrait
    EXPECT_GT(LitShareIn(200, 466, 500, 500), 0.02); // the revealed text
}

TEST_F(EventScreensTest, AChestBanner)
{
    CEquipList items;
    world.system->equipList = &items;
    world.dungeon->Floor = 8;
    world.dungeon->LoadFloor(8);
    world.Stand(10, 10, CDungeon::kDown);
    world.system->SceneCode = CSystem::kSceneEvent;
    world.eventList->StartEvent(3, 10, 10, 893);
    for (int frame = 0; frame < 80; ++frame) {
        Clear();
        platform::HeadlessSetPad(0);
        world.system->UpdateClocks();
        world.system->UpdateInput();
        ASSERT_EQ(world.eventList->RunningEvent->Run(), 0);
    }
    EXPECT_EQ(world.eventList->RunningEvent->Step, 10);
    SaveBackBuffer("screen-event-chest.png");
    EXPECT_GT(LitShareIn(0, 234, 600, 334), 0.3); // the banner band
}

TEST_F(EventScreensTest, TheDungeonViewStandsBehindTheEventsVeilAndWindow)
{
    world.dungeon->Floor = 1;
    world.dungeon->LoadFloor(1);
    world.Stand(world.dungeon->PosX, world.dungeon->PosY, CDungeon::kDown);
    Clear();
    world.dungeon->Draw();
    const double dungeonShare = LitShareIn(0, 0, 800, 600);
    ASSERT_GT(dungeonShare, 0.08);

    VeiledEvent event(world.eventList.get());
    Clear();
    event.Run(); // the first frame's veil is 10 of 255: the view shows through almost unchanged
    EXPECT_NEAR(LitShareIn(0, 0, 800, 600), dungeonShare, 0.05);

    event.SetMessage("足元に何かが落ちている。", 1);
    for (int frame = 2; frame <= 40; ++frame) {
        Clear();
        event.Run();
    }
    SaveBackBuffer("screen-event-dungeon.png");
    EXPECT_GT(LitShareIn(3, 443, 797, 597), 0.3); // the window over the veiled view
}

} // namespace
