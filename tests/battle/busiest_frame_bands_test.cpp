// The busiest battle frame (the scene, the action's motes, the damage numbers and popups, the screen-effect pass)
// drawn by one thread and by several, each over its own band of rows: every byte of every busy frame the same.
#include "platform/raster/frame/draw_bands.h"
#include "support/busiest_battle.h"
#include "support/game_test.h"

#include <cstdint>
#include <vector>

namespace {

class BusiestFrameBandsTest : public GameTest {};

TEST_F(BusiestFrameBandsTest, EveryBusyFrameIsTheSameByteForByteOnOneTwoThreeAndSevenWorkers)
{
    const auto play = [&](int workers) {
        // A game started afresh each time, as a frame leaves its marks on the battle's and the system's counters.
        harness.Restart();
        platform::HeadlessSetDrawing(true);
        Game& game = harness.game();
        busiest_battle::SetUp(game);
        game.System->ScreenEffects = 1;
        game.System->PlaySeconds = 1000;
        platform::SetDrawWorkers(workers);
        platform::SeedRandom(3);
        busiest_battle::StartAction(game);
        std::vector<uint32_t> frames;
        for (int step = 0; step < busiest_battle::kBusyFrames; step += 3) {
            busiest_battle::Frame(game, step);
            const uint32_t* pixels = platform::BackBufferPixels();
            frames.insert(frames.end(), pixels, pixels + 800 * 600);
        }
        return frames;
    };
    const std::vector<uint32_t> alone = play(1);
    for (const int workers : { 2, 3, 7 }) {
        SCOPED_TRACE(workers);
        const std::vector<uint32_t> shared = play(workers);
        ASSERT_EQ(shared.size(), alone.size());
        int differing = 0, first = -1;
        for (size_t i = 0; i < alone.size(); ++i)
            if (alone[i] != shared[i] && differing++ == 0)
                first = int(i);
        EXPECT_EQ(differing, 0) << "first in frame " << first / (800 * 600) << " at (" << first % 800 << ", "
                                << first / 800 % 600 << ")";
    }
    platform::SetDrawWorkers(1);
}

} // namespace
