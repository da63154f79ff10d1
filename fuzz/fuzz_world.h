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

inline CSystem& FuzzWorld()
{
    static std::unique_ptr<Game> game = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "vorlaine-fuzz-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr)
            std::abort();
        platform::SelectBackend(platform::Backend::Headless);
        platform::SetGameFolder(folder);
        EffectScreens screens;
        if (!StartPlatform(screens))
            std::abort();
        return std::make_unique<Game>(screens);
    }();
    return *game->System;
}

inline void WriteFuzzFile(const char* relativePath, const uint8_t* data, size_t size)
{
    const std::filesystem::path path = platform::ResolvePath(relativePath);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
