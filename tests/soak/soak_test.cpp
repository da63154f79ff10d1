// Random button presses through every scene the game reaches, with the game's invariants checked after every
// frame. The long run (`make soak`, VORLAINE_SOAK_FRAMES frames) presses at random from the title on; the short one
// of every test run first plays the main road to the first floor with the screen effects off (a random walk from
// the title needs thousands of frames to find the dungeon), then presses at random.
#include "persistence/slot_world.h"
#include "soak/soak_play.h"
#include "support/main_road.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kShortRunFrames = 4000;

// At the hub's idle menu now and then: the game saved and loaded twice must stand as it stood after the first load
// (the first load may still repair what the game left); empty while it does, else what changed.
constexpr int kRoundTripFrames = 3000;
constexpr int kRoundTripSlot = 5;

std::string SaveAndLoadTwice(CSystem& system)
{
    if (!system.SaveSlot(kRoundTripSlot) || !system.LoadSlot(kRoundTripSlot))
        return "the first save and load failed";
    const SavedState first = CaptureSavedState(system);
    if (!system.SaveSlot(kRoundTripSlot) || !system.LoadSlot(kRoundTripSlot))
        return "the second save and load failed";
    return CaptureSavedState(system) == first ? std::string() : "a save and load changed the game";
}

bool AtHubMenu(const Game& game)
{
    return game.System->SceneCode == CSystem::kSceneTown && game.Town->TownFacility == CTown::kHub
        && game.Town->HubState == CTown::kHubMenu && game.System->SceneFrame >= 30;
}

// Presses at random with `seed` from where the game stands until frame `end`, saving and loading twice at the hub's
// idle menu now and then; `roundTrips` counts the saves and loads.
void PressAtRandom(Replay& replay, uint32_t seed, int end, int roundTrips)
{
    GameHarness& harness = replay.harness();
    Game& game = harness.game();
    std::printf("soak seed %u (VORLAINE_SOAK_SEED=%u plays this run again)\n", seed, seed);
    soak::RandomPlayer player(seed);
    int lastRoundTrip = harness.Frames();
    while (harness.Frames() < end && replay.Failure().empty()) {
        const auto [buttons, hold] = player.Next(game);
        replay.Hold(buttons);
        replay.Step(hold);
        replay.Hold(0);
        replay.Step(1 + hold % 2);
        if (AtHubMenu(game) && harness.Frames() - lastRoundTrip >= kRoundTripFrames) {
            lastRoundTrip = harness.Frames();
            ++roundTrips;
            ASSERT_EQ(SaveAndLoadTwice(*game.System), "") << "at frame " << harness.Frames() << ", seed " << seed;
        }
    }
    EXPECT_EQ(replay.Failure(), "") << "seed " << seed;
    std::printf("%d saves and loads\n", roundTrips);
}

TEST(SoakTest, RandomPressesKeepEveryInvariantOnEveryFrame)
{
    const int longRun = soak::LongRunFrames();
    GameHarness harness(HarnessData::Generated, 7);
    Replay replay(harness, "soak");
    Game& game = harness.game();
    platform::HeadlessSetDrawing(soak::SoakDrawing());
    soak::HandleWatch handles;
    soak::SceneFrames framesInScene{};
    soak::Watch(replay, handles, framesInScene);

    int roundTrips = 0;
    if (longRun == 0) {
        constexpr road::OptionPress kEffectsOff[] = { { 2, DX_PAD_RIGHT, 1 } };
        ASSERT_TRUE(
            road::ChangeTitleOptions(replay, kEffectsOff) && road::StartNewGame(replay) && road::ReachHubMenu(replay))
            << replay.Failure();
        ++roundTrips;
        ASSERT_EQ(SaveAndLoadTwice(*game.System), "");
        ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
    }
    PressAtRandom(replay, soak::SoakSeed(longRun > 0, 2026),
        harness.Frames() + (longRun > 0 ? longRun : kShortRunFrames), roundTrips);
    soak::PrintScenes(harness.Frames(), framesInScene);
    handles.Print();
}

// A long run from the title that once failed, played again with its seed and length: a return to the title kept a
// town screen's pictures, so the title held more than it first did.
TEST(PinnedSoakTest, ReturnsToTheTitleHoldWhatTheTitleFirstHeld)
{
    constexpr uint32_t kSeed = 1378424273;
    constexpr int kFrames = 100000;
    GameHarness harness(HarnessData::Generated, 7);
    Replay replay(harness, "soak-pinned");
    platform::HeadlessSetDrawing(false);
    soak::HandleWatch handles;
    soak::SceneFrames framesInScene{};
    soak::Watch(replay, handles, framesInScene);
    PressAtRandom(replay, kSeed, harness.Frames() + kFrames, 0);
    soak::PrintScenes(harness.Frames(), framesInScene);
    handles.Print();
}

} // namespace
