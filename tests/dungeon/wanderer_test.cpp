/*
 * Pins down how a wanderer picks its next cell and what happens when the leader walks onto one.
 * The fixture tests move a wanderer directly against a bare dungeon whose leader position is set
 * by hand. The last test runs whole frames in a full world, because there the order of leader
 * step, wanderer step, meeting and cell marker decides the outcome.
 */
#include "dungeon_world.h"

#include <gtest/gtest.h>

namespace {

class WandererTest : public testing::Test {
protected:
    // The wanderer is given the address of the fixture's dungeon, so a Leader call made after its
    // construction still counts for its next move.
    CWanderer Wanderer(int homeX, int homeY, int range, int axis)
    {
        return CWanderer(20, 8001, 1, homeX, homeY, range, axis, &dungeon);
    }
    void Leader(int x, int y)
    {
        dungeon.PosX = x;
        dungeon.PosY = y;
    }
    CDungeon dungeon;
};

TEST_F(WandererTest, EqualDistancesStepOnThePreferredAxis)
{
    // Two cells away on both axes, so distance cannot settle the direction: axis 1 goes to (11,
    // 10), axis 0 to (10, 11), and axis 2 stays at (10, 10).
    Leader(12, 12);
    struct Case {
        int axis;
        int x;
        int y;
    };
    for (const Case& c : { Case{ 1, 11, 10 }, Case{ 0, 10, 11 }, Case{ 2, 10, 10 } }) {
        SCOPED_TRACE(c.axis);
        CWanderer wanderer = Wanderer(10, 10, 5, c.axis);
        wanderer.StepTowardPlayer();
        EXPECT_EQ(wanderer.X, c.x);
        EXPECT_EQ(wanderer.Y, c.y);
    }
}

TEST_F(WandererTest, TheChaseFollowsTheLeadersDistanceToTheHomeNotToTheWanderer)
{
    CWanderer wanderer = Wanderer(10, 10, 3, 1);
    wanderer.X = 30;
    wanderer.Y = 10;
    Leader(12, 10); // two cells from home, far from the wanderer
    wanderer.Move();
    EXPECT_EQ(wanderer.Mode, CWanderer::kModeChasing);
    EXPECT_EQ(wanderer.X, 29);

    wanderer.X = 20;
    Leader(21, 10); // next to the wanderer, but eleven cells from home
    wanderer.Move();
    EXPECT_EQ(wanderer.Mode, CWanderer::kModeReturning);
    EXPECT_EQ(wanderer.X, 19);

    Leader(60, 60);
    // Nine moves take X from 19 to 10; the other eleven show that it does not overshoot.
    for (int i = 0; i < 20; ++i)
        wanderer.Move();
    EXPECT_EQ(wanderer.X, 10) << "home, and it stays there";
    EXPECT_EQ(wanderer.Y, 10);
}

TEST(WandererMeeting, AStepOntoAWandererStartsItsBattleInSlotThirteen)
{
    DungeonWorld world;
    world.Floor({ "....", ".##.", "...." });
    CDungeon& dungeon = *world.dungeon;
    dungeon.EncounterRate = 0;
    dungeon.Wanderers[3] = std::make_unique<CWanderer>(30, 8002, 1, 3, 1, 0, 1, &dungeon);
    dungeon.Wanderers[7] = std::make_unique<CWanderer>(40, 8040, 1, 3, 1, 0, 1, &dungeon);
    world.events().EventFlag[500] = 1;
    world.Marker(0, 2, 1, 500, CEvent::kTriggerStep);
    world.Stand(1, 1, CDungeon::kRight);
    world.Frames(19, DX_PAD_RIGHT);
    // Both stepped toward their home (3, 1) after the leader moved; range 0 keeps them from chasing.
    ASSERT_EQ(dungeon.Wanderers[3]->X, 3);
    ASSERT_EQ(dungeon.PosX, 2);
    EXPECT_EQ(world.system->SceneCode, CSystem::kSceneEvent) << "no meeting: the cell's marker starts";

    // The marker has switched the scene to the event, so it is put back by hand before the second
    // walk.
    world.system->SceneCode = CSystem::kSceneDungeon;

    // The home moves along with the position; otherwise the wanderers would head back to (3, 1)
    // instead of waiting on the cell the leader enters.
    dungeon.Wanderers[3]->X = 2;
    dungeon.Wanderers[3]->HomeX = 2;
    dungeon.Wanderers[7]->X = 2;
    dungeon.Wanderers[7]->HomeX = 2;
    world.Stand(1, 1, CDungeon::kRight);
    world.Frames(19, DX_PAD_RIGHT);
    ASSERT_EQ(dungeon.DungeonState, CDungeon::kStateWandererBattle);
    EXPECT_EQ(world.system->SceneCode, CSystem::kSceneDungeon) << "a meeting starts no marker of the cell";
    world.Frames(60);
    EXPECT_EQ(world.system->SceneCode, CSystem::kSceneBattle);
    EXPECT_EQ(world.battle->battleType, kBattleWanderer);
    EXPECT_EQ(world.battle->battleBgm, 230);
    EXPECT_NE(dungeon.Wanderers[3], nullptr) << "the wanderer stays until the battle is won";
}

} // namespace
