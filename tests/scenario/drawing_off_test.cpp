// Drawing off must not change the game: the road from a new game through a battle to the second floor and home,
// played with drawing on and again with it off, meets the same state and the same draws of the generator on every
// frame. The screen effects stay on, so the captures and filters that read the screen run both ways.
#include "party/character.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/replay.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct FrameRecord {
    std::string state;
    std::vector<int64_t> draws; // each draw's n and answer

    bool operator==(const FrameRecord&) const = default;
};

void PrintTo(const FrameRecord& record, std::ostream* out)
{
    *out << record.draws.size() / 2 << " draws";
}

std::vector<FrameRecord> PlayRoad(bool drawing, std::string& failure)
{
    constexpr uint32_t kSeed = 707;
    GameHarness harness(HarnessData::Generated, kSeed);
    platform::HeadlessSetDrawing(drawing);
    Game& game = harness.game();
    std::vector<FrameRecord> frames(1);
    // The generator's answers as dx_get_rand gives them, each recorded with what it was asked.
    std::mt19937 generator(kSeed);
    platform::SetRandomHook([&](int n) {
        const int answer = int(int64_t(generator()) * (int64_t(n) + 1) >> 32);
        frames.back().draws.insert(frames.back().draws.end(), { n, answer });
        return answer;
    });
    // Counted from this run's start: an earlier run in the same program leaves its own behind.
    platform::ClearSoundLog();
    const int pictures = platform::LiveHandles(platform::HandleKind::Picture);
    const int screens = platform::LiveHandles(platform::HandleKind::Screen);
    const int sounds = platform::LiveHandles(platform::HandleKind::Sound);
    Replay replay(harness, drawing ? "drawing-on" : "drawing-off");
    replay.SetFrameCheck([&] {
        std::ostringstream state;
        state << replay.Describe() << "; sounds played " << platform::SoundLog().size() << ", pictures "
              << platform::LiveHandles(platform::HandleKind::Picture) - pictures << ", screens "
              << platform::LiveHandles(platform::HandleKind::Screen) - screens << ", sounds "
              << platform::LiveHandles(platform::HandleKind::Sound) - sounds << "; members";
        for (const int member : game.Party->FormationSlots)
            if (member > 0)
                state << ' ' << game.Party->Characters[member]->Hp << '/' << game.Party->Characters[member]->Mp << '/'
                      << game.Party->Characters[member]->Tp;
        frames.back().state = state.str();
        frames.emplace_back();
        return std::string();
    });
    const bool played = road::StartNewGame(replay) && road::ReachHubMenu(replay) && road::EnterFirstFloor(replay)
        && road::StartRandomBattle(replay) && road::WinBattle(replay) && road::ClimbStairs(replay)
        && road::EscapeToTown(replay);
    failure = played ? std::string() : replay.Failure();
    platform::SetRandomHook(nullptr);
    frames.pop_back();
    return frames;
}

TEST(DrawingOffTest, TheMainRoadMeetsTheSameStateAndDrawsOnEveryFrame)
{
    std::string failure;
    const std::vector<FrameRecord> drawn = PlayRoad(true, failure);
    ASSERT_EQ(failure, "") << "with drawing on";
    const std::vector<FrameRecord> skipped = PlayRoad(false, failure);
    ASSERT_EQ(failure, "") << "with drawing off";
    ASSERT_GT(drawn.size(), 1000u);
    for (size_t frame = 0; frame < std::min(drawn.size(), skipped.size()); ++frame)
        ASSERT_EQ(drawn[frame], skipped[frame])
            << "frame " << frame + 1 << "\n  on:  " << drawn[frame].state << "\n  off: " << skipped[frame].state;
    EXPECT_EQ(drawn.size(), skipped.size());
}

} // namespace
