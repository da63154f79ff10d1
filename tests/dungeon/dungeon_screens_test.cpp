// Whole dungeon screens drawn with the generated pictures and floors: floor 1 while walking, the full map, a floor
// intro and floor 5 with its blurred atmosphere. Each is saved beside the tests (screen-dungeon-*.png) for a person
// to look at, and must show a lit, many-coloured picture rather than a black frame.
#include "dungeon/dungeon.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "support/screen_look.h"
#include "system/system.h"

#include <gtest/gtest.h>
#include <string>

namespace {

ScreenLook SaveAndLook(const std::string& name)
{
    EXPECT_TRUE(platform::SaveBackBufferPng(name));
    return LookAtBackBuffer();
}

class DungeonScreensTest : public testing::Test {
protected:
    DungeonScreensTest() { platform::HeadlessSetDrawing(true); }
    void Enter(int floor, int state, int frame)
    {
        dungeon.Floor = floor;
        dungeon.LoadFloor(floor);
        // The cell nearest the middle that can be walked on, with the floor around it explored.
        for (int r = 0; r < 64 && dungeon.WalkableMap[dungeon.PosX][dungeon.PosY] != 1; ++r)
            for (int x = 64 - r; x <= 64 + r; ++x)
                for (int y = 64 - r; y <= 64 + r; ++y)
                    if (dungeon.WalkableMap[x][y] == 1 && dungeon.WalkableMap[dungeon.PosX][dungeon.PosY] != 1) {
                        dungeon.PosX = x;
                        dungeon.PosY = y;
                    }
        for (int x = dungeon.PosX - 10; x <= dungeon.PosX + 10; ++x)
            for (int y = dungeon.PosY - 8; y <= dungeon.PosY + 8; ++y)
                if (CDungeon::InMap(x, y) && dungeon.WalkableMap[x][y] == 1)
                    dungeon.ExploredMap[x][y] = 1;
        dungeon.DungeonState = state;
        system.SceneFrame = frame;
        system.SceneCode = CSystem::kSceneDungeon;
    }

    void DrawFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            dx_clear_screen();
            dungeon.Draw();
        }
    }

    GameHarness harness{ HarnessData::Generated };
    CSystem& system = harness.system();
    CDungeon& dungeon = *harness.game().Dungeon;
};

TEST_F(DungeonScreensTest, FloorOneWhileWalking)
{
    Enter(1, CDungeon::kStateWalking, 9);
    dungeon.Facing = CDungeon::kRight;
    dungeon.WalkPose = 2;
    DrawFrames(30);
    const ScreenLook look = SaveAndLook("screen-dungeon-floor1-walking.png");
    EXPECT_GT(look.litShare, 0.1);
    EXPECT_GT(look.colours, 40u);
}

TEST_F(DungeonScreensTest, FullMap)
{
    Enter(1, CDungeon::kStateFullMap, 40);
    DrawFrames(1);
    const ScreenLook look = SaveAndLook("screen-dungeon-full-map.png");
    EXPECT_GT(look.colours, 10u);
}

TEST_F(DungeonScreensTest, FloorIntro)
{
    Enter(2, CDungeon::kStateIntro, 140);
    DrawFrames(1);
    const ScreenLook look = SaveAndLook("screen-dungeon-floor2-intro.png");
    EXPECT_GT(look.litShare, 0.1);
    EXPECT_GT(look.colours, 40u);
}

TEST_F(DungeonScreensTest, FloorFiveAtmosphere)
{
    Enter(5, CDungeon::kStateIdle, 0);
    system.DungeonEffects = 0;
    DrawFrames(300);
    const ScreenLook look = SaveAndLook("screen-dungeon-floor5.png");
    EXPECT_GT(look.litShare, 0.1);
    EXPECT_GT(look.colours, 40u);
}
} // namespace
