// Pixel probes of the dungeon view and its maps, with one-colour test pictures standing in for the floor's.
#include "dungeon/dungeon_view.h"
#include "dungeon_world.h"
#include "platform/platform.h"
#include "platform/raster/frame/raster_contract.h"
#include "support/scripted_random.h"
#include "support/test_pictures.h"

#include <gtest/gtest.h>

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFF;

int SolidPicture(int w, int h, uint32_t argb)
{
    platform::Surface s;
    s.width = w;
    s.height = h;
    s.pixels.assign(size_t(w) * size_t(h), argb);
    return LoadTestPicture(s);
}

uint32_t Rgb(int x, int y)
{
    return platform::BackBufferPixel(x, y) & 0xFFFFFF;
}

class DungeonDrawingTest : public testing::Test {
protected:
    DungeonDrawingTest()
    {
        platform::HeadlessSetDrawing(true);
        world.Floor({});
        d.Floor = 1;
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        dx_set_draw_bright(255, 255, 255);
        dx_clear_screen();
    }

    DungeonWorld world;
    CDungeon& d = *world.dungeon;
};

TEST_F(DungeonDrawingTest, WalkTileFollowsTheScrollAndIsTintedAtTheEdge)
{
    const int tile = SolidPicture(2, 2, kWhite);
    d.WalkTiles.fill(tile);
    d.WalkableMap[50][50] = d.WalkableMap[51][50] = 1;
    d.ExploredMap[50][50] = 1;
    world.Stand(50, 50, CDungeon::kRight);
    world.system->DungeonEffects = 1;

    d.DrawView(9, CDungeon::kRight);
    // Cell (50, 50) rests at (400, 240); frame 9 facing right slides it by (-25, -12).
    EXPECT_EQ(Rgb(374, 227), 0xFFC896u); // its right neighbour is unexplored: (255, 200, 150)
    EXPECT_EQ(Rgb(375, 228), 0xFFC896u);
    EXPECT_EQ(Rgb(399, 239), 0u);

    dx_clear_screen();
    d.ExploredMap[51][50] = 1;
    d.DrawView(0, 0);
    EXPECT_EQ(Rgb(399, 239), 0xFFFFFFu);
    EXPECT_EQ(Rgb(449, 264), 0xFFFFFFu); // the neighbour, now explored and lit
}

TEST_F(DungeonDrawingTest, OnlyArmedMarkersAndTheFirstWandererOfACellAreDrawn)
{
    // Symbol 15 draws the tile shadow picture; with a 2 x 2 white picture it marks its cell's centre.
    world.events().SymbolPictures[18] = SolidPicture(4, 4, kWhite);
    d.ExploredMap[50][50] = 1;
    world.Stand(50, 50, CDungeon::kDown);
    world.Marker(0, 51, 50, 900, 0, 0, 15);
    world.Marker(1, 49, 50, 901, 0, 0, 15);
    world.events().EventFlag[900] = 1;
    world.events().EventFlag[901] = 2;

    world.events().SymbolPictures[11] = SolidPicture(10, 10, kWhite);
    d.Wanderers[0] = std::make_unique<CWanderer>(0, 0, 0, 50, 51, 5, 0, &d);
    d.Wanderers[1] = std::make_unique<CWanderer>(1, 0, 0, 50, 51, 5, 0, &d);
    d.Wanderers[1]->Mode = CWanderer::kModeChasing;

    d.DrawView(0, 0);
    // The wanderer going home on (50, 51) glows white at (348, 233); the chasing one behind it would tint it.
    EXPECT_EQ(Rgb(348, 233), 0xFFFFFFu);
    // Symbol 15 stands at (x, y - 11): the marker on (51, 50) at (450, 264), the done one on (49, 50) not at all.
    EXPECT_EQ(Rgb(450, 264), 0xFFFFFFu);
    EXPECT_EQ(Rgb(350, 264), 0u);
}

TEST_F(DungeonDrawingTest, HudGaugeReadsTenthsWithADot)
{
    for (int i = 0; i < CSystem::kDigitCells; ++i) {
        world.system->NumberM[i] = SolidPicture(1, 1, 0xFF000000u | uint32_t(i + 1));
        world.system->NumberS[i] = SolidPicture(1, 1, 0xFF000000u | uint32_t(0x100 * (i + 1)));
    }
    d.EncounterGauge = 2000;
    d.DrawHud();
    // 200 right-aligned at 744 in steps of 15, the dot, 0, then the small cell 12.
    EXPECT_EQ(Rgb(744, 161), 1u);
    EXPECT_EQ(Rgb(729, 161), 1u);
    EXPECT_EQ(Rgb(714, 161), 3u);
    EXPECT_EQ(Rgb(760, 161), 11u);
    EXPECT_EQ(Rgb(767, 161), 1u);
    EXPECT_EQ(Rgb(784, 172), 0xD00u);
}

TEST_F(DungeonDrawingTest, FullMapSkipsRowAndColumnZero)
{
    d.MiniMapPieces[2] = SolidPicture(1, 1, kWhite);
    d.ExploredMap[0][5] = d.ExploredMap[5][0] = d.ExploredMap[1][1] = d.ExploredMap[127][1] = 1;
    world.Stand(100, 100, CDungeon::kDown);
    d.DrawFullMap(400, 100);
    EXPECT_EQ(Rgb(400, 106), 0xFFFFFFu); // (1, 1)
    EXPECT_EQ(Rgb(370, 115), 0u); // (0, 5)
    EXPECT_EQ(Rgb(430, 115), 0u); // (5, 0)
    dx_clear_screen();
    d.DrawFullMap(0, -200);
    EXPECT_EQ(Rgb(756, 184), 0xFFFFFFu); // (127, 1)
}

TEST(FloorAtmosphereTest, RisingMoteDrawsItsScaleChoiceBetweenTheFieldsAndSpinsLast)
{
    DungeonWorld world;
    CDungeon& d = *world.dungeon;
    d.Floor = 5;
    world.Stand(50, 50, CDungeon::kDown);
    {
        ScriptedRandom rng{ { 10, 0 }, { 720, 100 }, { 320, 20 }, { 60, 5 }, { 60, 7 }, { 8, 3 }, { 11, 0 }, { 48, 40 },
            { 3599, 900 }, { 4, 2 }, { 2000, 500 }, { 1, 0 }, { 30, 1 } };
        d.DrawAtmosphere();
        EXPECT_TRUE(rng.Exhausted());
    }
    const auto& m = d.AtmosphereParticles[0];
    EXPECT_EQ(m[0], 2);
    EXPECT_EQ(m[5], 88); // the large scale replaced the small one
    EXPECT_EQ(m[7], -6 + 0); // spin negated by the last draw; spin does not change by itself
    EXPECT_EQ(m[6], 900 - 6);
    EXPECT_EQ(m[8], 8);
    EXPECT_EQ(m[10], 2500);
}

TEST(FloorAtmosphereTest, ChanceIsDrawnWhenTheGroupIsFullButNoFieldsFollow)
{
    DungeonWorld world;
    CDungeon& d = *world.dungeon;
    d.Floor = 2;
    world.Stand(50, 50, CDungeon::kDown);
    for (int i = 0; i < 200; ++i) {
        d.AtmosphereParticles[i][0] = 1;
        d.AtmosphereParticles[i][3] = 1000; // a glow's strength, far from fading
        d.AtmosphereParticles[i][8] = 3000; // a mote's strength
    }
    ScriptedRandom rng{ { 30, 0 }, { 6, 0 } };
    d.DrawAtmosphere();
    EXPECT_TRUE(rng.Exhausted());
}

TEST(FloorAtmosphereTest, EffectsOffDrawNoRandomNumbersAndMoveNothing)
{
    DungeonWorld world;
    CDungeon& d = *world.dungeon;
    world.system->DungeonEffects = 1;
    for (int floor : { 1, 5, 11, 14 }) {
        d.Floor = floor;
        ScriptedRandom rng{};
        d.DrawAtmosphere();
        EXPECT_TRUE(rng.Requests().empty()) << floor;
    }
}

TEST(FloorAtmosphereTest, FallingMoteLivesTwoHundredFiftyOneFramesAndDriftsWhileWalking)
{
    DungeonWorld world;
    CDungeon& d = *world.dungeon;
    d.Floor = 1;
    world.Stand(50, 50, CDungeon::kDown);
    auto& m = d.AtmosphereParticles[0];
    m = {};
    m[0] = 1;
    m[3] = 0; // no speed: only the walk drift moves it
    m[8] = 1500;
    m[9] = 1;
    for (int i = 0; i < 250; ++i)
        d.DrawAtmosphere();
    EXPECT_EQ(m[8], 0);
    EXPECT_EQ(m[0], 251);
    d.DungeonState = CDungeon::kStateWalking;
    d.Facing = CDungeon::kUp;
    d.DrawAtmosphere();
    EXPECT_EQ(m[0], 0); // freed at -6
    d.AtmosphereParticles[150][0] = 1;
    d.AtmosphereParticles[150][3] = 5;
    d.DungeonState = CDungeon::kStateWalking;
    world.system->DungeonEffects = 1;
    d.DrawAtmosphere();
    EXPECT_EQ(d.AtmosphereParticles[150][1], -200);
    EXPECT_EQ(d.AtmosphereParticles[150][2], 100);
}
} // namespace
