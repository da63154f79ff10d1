/*
 * Checks the search for missing or damaged game data and the messages built from it. Cases copy
 * generated files into a temporary folder, cut or remove some, and compare the reported problems
 * with the expected list. Floor maps have their own check, which reads through the replaceable
 * file store. The last case concerns the memory that pictures would take together, which gives a
 * warning and not a problem.
 */
#include "app/data_check.h"
#include "app/game.h"
#include "dungeon/floor_map_file.h"
#include "dungeon/floor_rows.h"
#include "persistence/memory_file_store.h"
#include "slot_world.h"
#include "support/game_folder.h"
#include "support/headless_platform.h"
#include "support/test_pictures.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using assets::AssetEntry;
using assets::AssetKind;

class DataCheckTest : public testing::Test {
protected:
    DataCheckTest()
    {
        // mkdtemp writes the final name into this buffer, so it has to be a writable array and not
        // a string literal.
        char pattern[] = "/tmp/vorlaine-data-check-XXXXXX";
        folder = mkdtemp(pattern);
    }
    ~DataCheckTest() override
    {
        // With an error code remove_all reports failure without throwing for it; an exception
        // leaving a destructor would end the program.
        std::error_code error;
        fs::remove_all(folder, error);
    }

    // The list must hold an entry of the kind, as the result of the search is dereferenced
    // unchecked. Being static, it can also be called from a lambda that captures nothing.
    static const AssetEntry& FirstOfKind(AssetKind kind)
    {
        const auto& list = assets::AssetList();
        return *std::find_if(list.begin(), list.end(), [kind](const AssetEntry& e) { return e.kind == kind; });
    }

    /// The generated file of the entry, cut to `keep` bytes (all of it when negative), under the fixture's folder.
    void Place(const AssetEntry& entry, long keep = -1)
    {
        Bytes bytes = ReadBytes(fs::path(GeneratedGameFolder()) / entry.path);
        // A failed assertion leaves only this function, and the calling test goes on.
        ASSERT_FALSE(bytes.empty()) << entry.path;
        if (keep >= 0)
            bytes.resize(size_t(keep));
        WriteBytes(fs::path(folder) / entry.path, bytes);
    }

    std::string folder;
};

TEST_F(DataCheckTest, EachFileMustExistAndOpenAsItsKind)
{
    struct Case {
        const char* name;
        AssetKind kind;
        long keep; // -1 whole, -2 absent
        const char* why;
    };
    const Case cases[] = {
        { "whole picture", AssetKind::Picture, -1, nullptr },
        { "missing picture", AssetKind::Picture, -2, "missing" },
        { "picture cut short", AssetKind::Picture, 200, "damaged" },
        { "picture cut inside its signature", AssetKind::Picture, 5, "damaged" },
        { "whole sound", AssetKind::Sound, -1, nullptr },
        { "sound cut short", AssetKind::Sound, 100, "damaged" },
        { "whole music", AssetKind::Music, -1, nullptr },
        { "music cut short", AssetKind::Music, 5000, "damaged" },
        { "empty music", AssetKind::Music, 0, "damaged" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AssetEntry& entry = FirstOfKind(c.kind);
        // Cases of one kind share the same path, so the file of the case before must go first, or
        // the missing picture would still be there.
        fs::remove_all(fs::path(folder) / entry.path);
        if (c.keep != -2)
            Place(entry, c.keep);
        // A span of one entry limits the check to this file; the rest of the list is absent from
        // the folder and would be reported too.
        const std::vector<DataProblem> problems = FindDataProblems(folder, std::span(&entry, 1));
        if (c.why == nullptr)
            EXPECT_TRUE(problems.empty());
        else
            EXPECT_EQ(problems, std::vector<DataProblem>({ { entry.path, c.why } }));
    }
}

TEST_F(DataCheckTest, TheGeneratedFolderPassesWhole)
{
    EXPECT_EQ(FindDataProblems(GeneratedGameFolder(), assets::AssetList()), std::vector<DataProblem>{});
    EXPECT_EQ(FindFloorMapProblems(GeneratedGameFolder()), std::vector<DataProblem>{});
}

TEST_F(DataCheckTest, ADamagedOrMissingFloorMapIsNamed)
{
    CopyFromGeneratedFolder("data", folder + "/data");
    Bytes map = ReadBytes(fs::path(folder) / "data/TD03.txt");
    map.resize(map.size() - 300); // the last lines are gone
    WriteBytes(fs::path(folder) / "data/TD03.txt", map);
    fs::remove(fs::path(folder) / "data/MD21.txt");
    // Comparing whole vectors also fixes the order of the report and rules out problems with the
    // maps left intact.
    EXPECT_EQ(FindFloorMapProblems(folder),
        std::vector<DataProblem>({ { "data/TD03.txt", "damaged" }, { "data/MD21.txt", "missing" } }));
}

TEST_F(DataCheckTest, FloorMapsAreJudgedThroughTheFileStore)
{
    // Nothing is written to the folder on disk. If the check went past the store, it would not
    // find the maps there, and more than the one damaged map would be reported.
    MemoryFileStore store;
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        for (const char* prefix : { "TD", "MD" }) {
            const Bytes map = ReadBytes(fs::path(GeneratedGameFolder()) / FloorMapPath(prefix, floor));
            store.Put(fs::path(folder) / FloorMapPath(prefix, floor), std::string(map.begin(), map.end()));
        }
    }
    store.Put(fs::path(folder) / "data/MD02.txt", "2");
    UseFileStore(&store);
    const std::vector<DataProblem> problems = FindFloorMapProblems(folder);
    // Put back before store goes out of scope, since the pointer is global and later tests would
    // otherwise read through a dead object.
    UseFileStore(nullptr);
    EXPECT_EQ(problems, std::vector<DataProblem>({ { "data/MD02.txt", "damaged" } }));
}

TEST_F(DataCheckTest, TheStartUpCheckSaysInOneMessageWhatIsWrongAndFails)
{
    // A folder with the floor maps and one picture cut short, and nothing else.
    CopyFromGeneratedFolder("data", folder + "/data");
    const AssetEntry& picture = FirstOfKind(AssetKind::Picture);
    Place(picture, 100);
    // Built before the capture starts, so anything it prints does not count towards the single
    // line expected below.
    HeadlessPlatform platform(folder);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ProbeGameData());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find(folder), std::string::npos) << message;
    // Only the cut picture has to be named; the many absent files are summed up in the phrase
    // checked next, which keeps the message to one line.
    EXPECT_NE(message.find(picture.path + " is damaged"), std::string::npos) << message;
    EXPECT_NE(message.find("more files are missing or damaged"), std::string::npos) << message;
    EXPECT_NE(message.find("make-assets"), std::string::npos) << message;
}

} // namespace

namespace {

TEST_F(DataCheckTest, PicturesThatTogetherPassTheBudgetAreWarnedOfByTheLargest)
{
    EXPECT_EQ(PictureBudgetWarning(GeneratedGameFolder(), assets::AssetList()), "") << "the game's own pictures";

    // At four bytes a pixel, 8192 x 4096 takes 128 MB, 8192 x 6000 takes 187.5 MB and 800 x 600
    // under 2 MB, with an MB of 2^20 bytes.
    const std::string small = WriteClaimedSizePicture("budget-small", 800, 600);
    const std::string tall = WriteClaimedSizePicture("budget-tall", 8192, 4096);
    const std::string wide = WriteClaimedSizePicture("budget-wide", 8192, 6000);
    const auto entry = [](const std::string& path) {
        AssetEntry e = FirstOfKind(AssetKind::Picture);
        e.path = path;
        return e;
    };
    // The same path counts each time it is listed: 3 x 128 + 1.8 = 385.8, shown without its
    // fraction and below the budget of 512.
    const std::vector<AssetEntry> within = { entry(small), entry(tall), entry(tall), entry(tall) }; // 385 MB
    EXPECT_EQ(PictureBudgetWarning(TestPictureFolder(), within), "");

    const std::vector<AssetEntry> over = { entry(small), entry(tall), entry(wide), entry(tall), entry(tall) }; // 573 MB
    const std::string warning = PictureBudgetWarning(TestPictureFolder(), over);
    EXPECT_NE(warning.find("573 MB"), std::string::npos) << warning;
    EXPECT_NE(warning.find("512 MB"), std::string::npos) << warning;
    // Largest first, whatever the order of the list, where the wide picture stands third. Only
    // three are named, so neither the last tall one nor the small one appears.
    EXPECT_NE(warning.find(wide + " (187 MB), " + tall + " (128 MB), " + tall), std::string::npos) << warning;
    EXPECT_EQ(warning.find(small), std::string::npos) << "the largest only: " << warning;
}

} // namespace
