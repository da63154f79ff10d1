// The whole game built once per fuzzing process on the headless backend, drawing off, in a game folder of its own
// (on /dev/shm when there is one) whose files the save code, the floor maps and the start-up check keep in memory: a
// load reads a hundred files and writes and syncs 21 maps, which on any file system costs more than the load.
#pragma once

#include "app/game.h"
#include "persistence/memory_file_store.h"
#include "platform/platform.h"
#include "system/system.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// A load opens a hundred small files, each with a fresh stdio buffer: filling every new allocation and holding freed
// memory in a large quarantine, as the sanitizer does by default, cost more than the load itself (a smaller
// quarantine still catches a use right after a free). One definition per target: each target includes this once.
extern "C" const char* __asan_default_options()
{
    return "max_malloc_fill_size=0:quarantine_size_mb=16";
}

/// A temporary folder for this process, removed at exit.
struct FuzzFolder {
    FuzzFolder()
    {
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base
            = std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
        std::string pattern = (base / "vorlaine-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
    }
    ~FuzzFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::string path;
};

// Built on first use and torn down at exit, when its temporary folder goes too.
struct FuzzGame {
    FuzzGame()
    {
        UseFileStore(&memory);
        platform::SelectBackend(platform::Backend::Headless);
        platform::SetGameFolder(folder.path);
        platform::HeadlessSetDrawing(false);
        EffectScreens screens;
        if (!StartPlatform(screens))
            std::abort();
        game = std::make_unique<Game>(screens);
    }
    ~FuzzGame()
    {
        game.reset();
        UseFileStore(nullptr);
    }

    FuzzFolder folder;
    MemoryFileStore memory;
    std::unique_ptr<Game> game;
};

/// The world of this process, built by the first call.
inline FuzzGame& FuzzWorldGame()
{
    static FuzzGame world;
    return world;
}

inline CSystem& FuzzWorld()
{
    return *FuzzWorldGame().game->System;
}

/// Replaces a file where the file store keeps it (in memory once the world is built, else on disk).
inline void WriteFuzzFile(const std::string& path, const uint8_t* data, size_t size)
{
    Files().CreateFolders(std::filesystem::path(path).parent_path());
    if (const StoredFile file = OpenStored(path, "wb"))
        std::fwrite(data, 1, size, file.get());
}

/// A path of the game folder.
inline std::string FuzzPath(const char* relativePath)
{
    return platform::ResolvePath(relativePath);
}
