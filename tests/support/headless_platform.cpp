/*
 * Sets up the process-wide headless platform for one object's lifetime and puts pad and drawing
 * back afterwards. The backend and game folder are chosen before dx_init runs; with init false,
 * starting the platform is left to the caller.
 */
#include "support/headless_platform.h"

#include "platform/dx.h"
#include "platform/platform.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

HeadlessPlatform::HeadlessPlatform(std::string folder, uint32_t seed, bool init) : gameFolder(std::move(folder))
{
    if (gameFolder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorlaine-game-XXXXXX").string();
        // mkdtemp writes the real name over the X's, so pattern then holds the folder's path.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary game folder");
        gameFolder = pattern;
        ownsFolder = true;
    }
    platform::SelectBackend(platform::Backend::Headless);
    platform::SetGameFolder(gameFolder);
    platform::HeadlessSetPad(0);
    // Most runs look at game state only; a test that reads pixels turns drawing on.
    platform::HeadlessSetDrawing(false);
    if (init && dx_init() == -1)
        throw std::runtime_error("the headless platform did not start");
    platform::SeedRandom(seed);
}

HeadlessPlatform::~HeadlessPlatform()
{
    platform::HeadlessSetPad(0);
    platform::HeadlessSetDrawing(true);
    dx_end();
    if (ownsFolder) {
        std::error_code error;
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(gameFolder, error);
    }
}
