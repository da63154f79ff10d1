// A fresh temporary folder per test, made the game folder for the test's length and removed afterwards.
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using Bytes = std::vector<uint8_t>;

// A file that is missing or cannot be opened reads as no bytes, the same as an empty one, so a
// test that must tell them apart has to look for the file itself.
inline Bytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class ScratchFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs side by side apart, the counter keeps the tests of one
        // run apart. The folder is still emptied first, as an earlier run may have had the same
        // id.
        static int count = 0;
        root = std::filesystem::temp_directory_path()
            / ("vorlaine-persistence-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        previousFolder = platform::GameFolder();
        platform::SetGameFolder(root.string());
    }
    void TearDown() override
    {
        // Goes back to the folder noted in SetUp before the scratch folder is deleted, so the game
        // folder never names one that is gone.
        platform::SetGameFolder(previousFolder);
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;

private:
    std::string previousFolder;
};
