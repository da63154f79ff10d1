// Event screens drawn with the generated pictures: the message window with a portrait on each side, and a chest's
// banner. Each is saved beside the tests (screen-event-*.png) for a person to look at.
#include "events/core/event_script.h"
#include "events/map/map_object_world.h"
#include "platform/decode/png_io.h"
#include "platform/platform.h"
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
        BeginDungeonFrame(false);
        return 0;
    }
};

/// A script over the dungeon with no portrait and no window: a short wait between the opening and the close, so that
/// nothing but the veil covers the view.
constexpr TalkStep kVeilWait[] = { { 10, TalkStepKind::Wait, 5 } };
constexpr Ending kVeilClose[] = { { .step = 20 } };
constexpr EventScript kVeilScript{ .steps = kVeilWait, .stage = EventStage::DungeonVeil, .endings = kVeilClose };

class VeilScriptEvent final : public CScriptedEvent {
public:
    explicit VeilScriptEvent(CEventList* list) : CScriptedEvent(list, 0, 0, 9001, kConversationMarker, 0, kVeilScript)
    {
    }
};

/// The mean of the red, green and blue of every pixel of the screen's upper part, above the window.
double MeanLightAboveWindow()
{
    double sum = 0;
    for (int y = 0; y < 430; ++y) {
        for (int x = 0; x < 800; ++x) {
            const uint32_t pixel = platform::BackBufferPixel(x, y);
            sum += ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
        }
    }
    return sum / (800.0 * 430.0 * 3.0);
}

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

// The veil is drawn after the frame is counted: it darkens over the opening wait at 10 a frame, from 10 on the first
// frame to 200 on the twentieth, and lifts over the closing step, from 190 on its first frame to 10 on its 19th.
TEST_F(EventScreensTest, TheVeilOfEachFrameIsTheAlphaOfThatFramesCount)
{
    world.dungeon->Floor = 1;
    world.dungeon->LoadFloor(1);
    world.Stand(world.dungeon->PosX, world.dungeon->PosY, CDungeon::kDown);
    Clear();
    world.dungeon->Draw();
    const double unveiled = MeanLightAboveWindow();
    ASSERT_GT(unveiled, 20.0);

    struct Veil {
        int step;
        int frame;
        int alpha;
    };
    const Veil veils[]
        = { { 0, 1, 10 }, { 0, 10, 100 }, { 0, 20, 200 }, { 10, 3, 200 }, { 20, 1, 190 }, { 20, 19, 10 } };
    world.system->SceneCode = CSystem::kSceneEvent;
    world.eventList->RunningEvent = std::make_unique<VeilScriptEvent>(world.eventList.get());
    CEvent& event = *world.eventList->RunningEvent;
    for (const Veil& veil : veils) {
        SCOPED_TRACE(testing::Message() << "step " << veil.step << " frame " << veil.frame);
        // A step's counter is raised as its frame begins: the frame drawn next is the one after the counter.
        for (int i = 0; i < 100 && !(event.Step == veil.step && event.StepFrame + 1 == veil.frame); ++i) {
            Clear();
            ASSERT_EQ(event.Run(), 0);
        }
        ASSERT_EQ(event.StepFrame + 1, veil.frame);
        Clear();
        ASSERT_EQ(event.Run(), 0);
        EXPECT_NEAR(MeanLightAboveWindow() / unveiled, (255 - veil.alpha) / 255.0, 0.012);
    }
}

} // namespace
