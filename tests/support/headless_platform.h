// The headless platform started for one test, on a game folder of its own, and stopped afterwards.
#pragma once

#include <cstdint>
#include <string>

class HeadlessPlatform {
public:
    /// Starts the headless backend on `gameFolder` (a fresh temporary folder, removed afterwards, when empty) and
    /// seeds the generator, with drawing off (platform::HeadlessSetDrawing) until the test turns it on; it is on
    /// again afterwards. The effect screens are not made: StartPlatform does that for whole-game runs.
    explicit HeadlessPlatform(std::string gameFolder = {}, uint32_t seed = 1, bool init = true);
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    const std::string& folder() const { return gameFolder; }

private:
    std::string gameFolder;
    bool ownsFolder = false;
};
