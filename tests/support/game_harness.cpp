/*
 * Owns one running game on the headless platform and drives its frame loop from a test. Every
 * stepping method goes through Step, which counts frames and remembers when the loop ended, while
 * Hold sets the pad those frames read.
 */
#include "support/game_harness.h"

#include "dungeon/event_list.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"

#include <filesystem>
#include <stdexcept>

GameHarness::GameHarness(std::string gameFolder, uint32_t seed) : headless(std::move(gameFolder), seed, false)
{
    if (!StartPlatform(screens))
        throw std::runtime_error("the headless platform did not start");
    // Seeded again after start-up, so the managers are built from the start of the seed's
    // sequence.
    platform::SeedRandom(seed);
    built = std::make_unique<Game>(screens);
}

GameHarness::GameHarness(HarnessData data, uint32_t seed)
    : GameHarness(data == HarnessData::Generated ? PrivateGeneratedGameFolder() : std::string(), seed)
{
    // The platform removes only a folder it made itself, so this one is noted for the destructor.
    if (data == HarnessData::Generated)
        removeFolder = headless.folder();
}

GameHarness::~GameHarness()
{
    // The managers go before their folder does.
    built.reset();
    if (!removeFolder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(removeFolder, error);
    }
}

void GameHarness::Restart()
{
    // The old managers are destroyed before new ones are built on the same screens.
    built.reset();
    built = std::make_unique<Game>(screens);
    ended = false;
}

bool GameHarness::Step()
{
    if (ended)
        return false;
    ++frames;
    ended = !built->Frame();
    return !ended;
}

int GameHarness::StepFrames(int count)
{
    int run = 0;
    while (run < count && !ended) {
        Step();
        ++run;
    }
    return run;
}

bool GameHarness::StepUntil(int maxFrames, const std::function<bool()>& done)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        if (!Step())
            return done();
    }
    // Tested once more for the last frame's outcome; with maxFrames 0 this is the only test.
    return done();
}

void GameHarness::Hold(int padBits)
{
    platform::HeadlessSetPad(padBits);
}

bool GameHarness::Press(int padBits)
{
    Hold(padBits);
    Step();
    Hold(0);
    return Step();
}

void SkipFacilityIntros(GameHarness& harness)
{
    for (const int talk : { 31, 32, 33, 34, 35, 37 })
        harness.game().EventList->EventFlag[talk] = 2;
}
