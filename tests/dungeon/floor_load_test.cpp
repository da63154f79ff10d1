/*
 * Checks what loading a floor sets, resets and leaves alone: wanderers, encounter rate and gauge,
 * tint, music, picture handles, particles and temperature. Each case plants leftovers in the
 * dungeon or flags in the event list, loads one or more floors in turn, and reads the public
 * fields. Several cases depend on the order of those loads, because some values carry over from
 * one floor to the next.
 */
#include "dungeon_world.h"
#include "support/param_name.h"

#include <gtest/gtest.h>

namespace {

class FloorLoadTest : public testing::Test {
protected:
    // The caller sets Floor first and passes the same number.
    void Load(int floor)
    {
        dungeon.Floor = floor;
        dungeon.LoadFloor(floor);
    }
    std::vector<int> WandererIds() const
    {
        std::vector<int> ids;
        // An empty slot is reported as 0 and the list is brought to three entries, so a comparison
        // checks the slot positions as well as the ids.
        for (const auto& wanderer : dungeon.Wanderers)
            ids.push_back(wanderer ? wanderer->Id : 0);
        ids.resize(3);
        return ids;
    }

    DungeonWorld world;
    CDungeon& dungeon = *world.dungeon;
    CEventList& events = *world.eventList;
};

TEST_F(FloorLoadTest, WanderersKeepTheirListedEntriesAndStayAwayWhileMarked)
{
    Load(5);
    EXPECT_EQ(WandererIds(), (std::vector<int>{ 50, 60, 0 }));
    // A mark empties slot 0 only; wanderer 60 stays in slot 1 and does not move up.
    dungeon.DefeatMarks[50] = 1;
    Load(5);
    EXPECT_EQ(WandererIds(), (std::vector<int>{ 0, 60, 0 }));
    dungeon.Wanderers[1]->X = 99;
    Load(5);
    EXPECT_EQ(dungeon.Wanderers[1]->X, 60) << "every load puts the wanderers back at home";
    Load(1);
    EXPECT_EQ(WandererIds(), (std::vector<int>{ 0, 0, 0 }));
}

TEST_F(FloorLoadTest, TheFloorSixWandererFollowsTheStoryNotItsMark)
{
    // The mark would keep an ordinary wanderer away, but here it has no say: state 2 in
    // achievement cell 31 brings this one in, and flag 619 at 2 removes it again.
    dungeon.DefeatMarks[61] = 13;
    Load(6);
    EXPECT_EQ(dungeon.Wanderers[0], nullptr) << "achievement cell 31 still locked";
    world.party->AchievementState[31] = 2;
    Load(6);
    ASSERT_NE(dungeon.Wanderers[0], nullptr);
    EXPECT_EQ(dungeon.Wanderers[0]->EnemyNumber, 8061);
    events.EventFlag[619] = 2;
    Load(6);
    EXPECT_EQ(dungeon.Wanderers[0], nullptr);
}

TEST_F(FloorLoadTest, SetsTheFloorsRateAndTintAndResetsWhatBelongsToTheFloor)
{
    dungeon.EncounterGauge = 900;
    dungeon.FloorPieces[6] = 12345; // a handle of the previous floor
    dungeon.AtmosphereParticles[3][4] = 7;
    Load(7);
    EXPECT_EQ(dungeon.EncounterRate, 24);
    EXPECT_EQ(dungeon.EncounterGauge, 0);
    EXPECT_EQ(dungeon.FloorTint.r, 20);
    EXPECT_EQ(dungeon.FloorTint.g, 200);
    EXPECT_EQ(dungeon.FloorTint.b, 60);
    EXPECT_EQ(dungeon.FloorPieces[6], 0) << "a freed handle the floor does not reload is 0";
    EXPECT_EQ(dungeon.AtmosphereParticles[3][4], 0);
    EXPECT_EQ(world.system->CurrentBgm, 102);

    // Odd values make it visible that the tint survives, while the rate falls to 0 and the music
    // changes to 100.
    dungeon.FloorTint = { 1, 2, 3 };
    Load(22);
    EXPECT_EQ(dungeon.EncounterRate, 0);
    EXPECT_EQ(dungeon.FloorTint.r, 1) << "a floor beyond 21 leaves the tint";
    EXPECT_EQ(world.system->CurrentBgm, 100);
}

struct TemperatureCase {
    const char* name;
    int floor;
    std::initializer_list<int> on;
    int value;
};
// Values are 500 plus the sum of the switches: flag 1425 adds 150 on floor 14, giving 650, and
// flag 1318 does not count there.
const TemperatureCase kTemperatureCases[] = {
    { "Floor13AllOff", 13, {}, 500 },
    { "Floor13AllOn", 13, { 1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1328, 1329 }, 1100 },
    { "Floor13Coldest", 13, { 1318, 1320, 1321, 1325, 1328 }, 180 },
    { "Floor13TwoWarm", 13, { 1327, 1322 }, 940 },
    { "Floor14IgnoresFloor13", 14, { 1318, 1425 }, 650 },
    { "Floor14Coldest", 14, { 1427, 1428 }, 320 },
    { "Floor12IsAlways500", 12, { 1318, 1425 }, 500 },
};

class TemperatureTest : public FloorLoadTest, public testing::WithParamInterface<TemperatureCase> {};

TEST_P(TemperatureTest, IsRebuiltFrom500AndTheSwitchesOfTheFloor)
{
    dungeon.Floor = GetParam().floor;
    // A stale value that has to be replaced; adding the switches to it would give a different
    // result.
    dungeon.FloorTemperature = 777;
    for (int flag : GetParam().on)
        events.EventFlag[flag] = flag % 2 == 0 ? 1 : 2; // 2 counts like 1
    dungeon.ComputeFloorTemperature();
    EXPECT_EQ(dungeon.FloorTemperature, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Dungeon, TemperatureTest, testing::ValuesIn(kTemperatureCases), ParamName());

TEST_F(FloorLoadTest, OnlyFloorsThirteenAndFourteenRecomputeTheTemperature)
{
    events.EventFlag[1425] = 1;
    Load(14);
    EXPECT_EQ(dungeon.FloorTemperature, 650);
    // A rebuild would give 500 on floor 15, so 650 proves that the value was left alone.
    Load(15);
    EXPECT_EQ(dungeon.FloorTemperature, 650) << "floor 15 shows the last value";
}

} // namespace
