#include "support/game_harness.h"

#include "dungeon/event_list.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"

#include <filesystem>
#include <stdexcept>

namespace {
// Links the generated folder's read-only content into a fresh folder; data/ is copied because the game rewrites
// the explored maps there, and save/ is left out.
std::string PrivateGeneratedFolder()
{
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/vorlaine-game-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot create a temporary game folder");
    const fs::path folder = pattern;
    for (const fs::directory_entry& entry : fs::directory_iterator(GeneratedGameFolder())) {
        const fs::path name = entry.path().filename();
        if (name == "save" || !entry.is_directory())
            continue;
        if (name == "data")
            CopyFromGeneratedFolder(name.string(), (folder / name).string());
        else
            fs::create_directory_symlink(entry.path(), folder / name);
    }
    return folder.string();
}
} // namespace

GameHarness::GameHarness(std::string gameFolder, uint32_t seed) : headless(std::move(gameFolder), seed, false)
{
    EffectScreens screens;
    if (!StartPlatform(screens))
        throw std::runtime_error("the headless platform did not start");
    platform::SeedRandom(seed);
    built = std::make_unique<Game>(screens);
}

GameHarness::GameHarness(HarnessData data, uint32_t seed)
    : GameHarness(data == HarnessData::Generated ? PrivateGeneratedFolder() : std::string(), seed)
{
    if (data == HarnessData::Generated)
        removeFolder = headless.folder();
}

GameHarness::~GameHarness()
{
    built.reset();
    if (!removeFolder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(removeFolder, error);
    }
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
