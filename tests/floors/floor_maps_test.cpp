// The floor maps made from the layouts: each floor's files follow its layout; a missing layout fails the run.
#include "dungeon/dungeon_world.h"
#include "dungeon/floor_count.h"
#include "dungeon/floor_layout.h"
#include "dungeon/floor_map_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Binary mode keeps line ends as they are, so contents and sizes compare byte for byte. A file
// that cannot be opened gives an empty string, which fails the comparisons here instead of
// throwing.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class FloorMapsTest : public testing::Test {
protected:
    // The folders must exist before a test writes into them, as an output stream does not create
    // directories.
    void SetUp() override
    {
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(layouts);
    }
    // Members are initialised in the order they are declared, so the world must stay first and the
    // folder ahead of the two paths built from it.
    DungeonWorld world;
    const std::filesystem::path folder = world.platform.folder();
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path layouts = folder / "layouts";
};

TEST_F(FloorMapsTest, ADrawnFloorsFilesFollowItsLayoutAndAFloorWithoutOneFailsTheRunButKeepsItsFiles)
{
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before the maps are written.
    std::ofstream(layouts / "floor02.txt", std::ios::binary) << "origin 40 50\n#2#\n";
    std::ofstream(data / "TD02.txt", std::ios::binary) << "an older drawing";
    std::ofstream(data / "OD02.txt", std::ios::binary) << "the party's progress";
    std::ofstream(data / "TD03.txt", std::ios::binary) << "hand-made";
    EXPECT_FALSE(WriteFloorMaps(folder.string(), layouts.string())) << "twenty floors have no layout";

    // The row "#2#" from the origin (40, 50) makes x = 40 to 42 floor on y = 50, with the
    // decoration on the middle cell.
    CDungeon::Layer walkable{};
    CDungeon::Layer decoration{};
    walkable[40][50] = walkable[41][50] = walkable[42][50] = 1;
    decoration[41][50] = 2;
    EXPECT_EQ(ReadFile(data / "TD02.txt"), FormatFloorMap(walkable, kWalkableKind));
    EXPECT_EQ(ReadFile(data / "MD02.txt"), FormatFloorMap(decoration, kDecorationKind));
    EXPECT_EQ(ReadFile(data / "OD02.txt"), "the party's progress");
    EXPECT_EQ(ReadFile(data / "TD03.txt"), "hand-made");
    EXPECT_FALSE(std::filesystem::exists(data / "TD21.txt"));
}

TEST_F(FloorMapsTest, TheCommittedLayoutsWriteEveryFloor)
{
    const char* source = std::getenv("VORLAINE_SOURCE_DIR");
    // This has to stop the test, because building a string from a null pointer below would be
    // undefined behaviour.
    ASSERT_NE(source, nullptr) << "ctest sets VORLAINE_SOURCE_DIR";
    ASSERT_TRUE(WriteFloorMaps(folder.string(), std::string(source) + "/assets/floors"));
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        // The data folder starts out empty here, so the run must create the OD files too, whereas
        // the test above shows that it leaves an existing one alone.
        for (const char* prefix : { "TD", "MD", "OD" })
            EXPECT_EQ(ReadFile(folder / FloorMapPath(prefix, floor)).size(), kFloorMapFileBytes) << prefix << floor;
    }
}

TEST_F(FloorMapsTest, AMalformedLayoutFailsTheRun)
{
    std::ofstream(layouts / "floor05.txt", std::ios::binary) << "origin 40 50\n#?#\n";
    EXPECT_FALSE(WriteFloorMaps(folder.string(), layouts.string()));
}

} // namespace
