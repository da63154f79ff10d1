// The whole game built once per fuzzing process on the headless backend, in a temporary game folder.
#pragma once

#include "app/game.h"
#include "platform/platform.h"
#include "system/system.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// Built on first use and torn down at exit, when its temporary folder goes too.
struct FuzzGame {
    FuzzGame()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorlaine-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder = pattern;
        platform::SelectBackend(platform::Backend::Headless);
        platform::SetGameFolder(folder);
        EffectScreens screens;
        if (!StartPlatform(screens))
            std::abort();
        game = std::make_unique<Game>(screens);
    }
    ~FuzzGame()
    {
        game.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::string folder;
    std::unique_ptr<Game> game;
};

inline CSystem& FuzzWorld()
{
    static FuzzGame world;
    return *world.game->System;
}

inline void WriteFuzzFile(const char* relativePath, const uint8_t* data, size_t size)
{
    const std::filesystem::path path = platform::ResolvePath(relativePath);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
