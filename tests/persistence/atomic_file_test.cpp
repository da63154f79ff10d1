/*
 * Checks that AtomicFile replaces a file completely or leaves the old one as it was. Data goes to
 * Stream(), and only a successful Commit() puts it in place; an object destroyed without it drops
 * the write. The cases cover replacement, an abandoned write, a write cut short by the test limit
 * and a folder that cannot be created.
 */
#include "persistence/atomic_file.h"
#include "slot_world.h"
#include "support/headless_platform.h"

#include <gtest/gtest.h>

namespace {

class AtomicFileTest : public testing::Test {
protected:
    // The limit outlives a single AtomicFile, so it is lifted here even when an assertion ends a
    // test early.
    void TearDown() override { SetAtomicWriteLimitForTesting(-1); }

    // The result of fwrite is not looked at: Commit has to report a short write by itself.
    bool Write(const std::filesystem::path& path, const Bytes& bytes)
    {
        AtomicFile file(path);
        if (file.Stream() != nullptr && !bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), file.Stream());
        return file.Commit();
    }

    // Compares the whole listing, so a leftover temporary file is noticed whatever its name.
    bool OnlyFileIn(const std::filesystem::path& folder, const std::filesystem::path& expected)
    {
        std::vector<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path());
        return names == std::vector{ expected };
    }

    // Must stay above root, which is initialised from it.
    HeadlessPlatform platform;
    const std::filesystem::path root = platform.folder();
};

TEST_F(AtomicFileTest, CommitReplacesTheFileAndCreatesMissingFolders)
{
    const auto path = root / "save" / "save3" / "PCF01.vqs";
    ASSERT_TRUE(Write(path, { 1, 2, 3, 4 }));
    ASSERT_TRUE(Write(path, { 9, 8 }));
    EXPECT_EQ(ReadBytes(path), (Bytes{ 9, 8 }));
    EXPECT_TRUE(OnlyFileIn(path.parent_path(), path));
}

TEST_F(AtomicFileTest, AnAbandonedWriteLeavesTheOldFileAndNoTemporary)
{
    const auto path = root / "sys.vqs";
    WriteBytes(path, { 7, 7, 7 });
    {
        AtomicFile file(path);
        std::fputc(1, file.Stream());
    }
    EXPECT_EQ(ReadBytes(path), (Bytes{ 7, 7, 7 }));
    EXPECT_TRUE(OnlyFileIn(root, path));
}

TEST_F(AtomicFileTest, AWriteCutShortFailsAndKeepsTheOldFile)
{
    const auto first = root / "a.vqs";
    const auto second = root / "b.vqs";
    WriteBytes(second, { 5, 5, 5, 5 });
    SetAtomicWriteLimitForTesting(6);
    EXPECT_TRUE(Write(first, { 1, 2, 3, 4 }));
    // The limit is shared by successive files: 4 of 6 bytes are used, so these 4 do not fit. After
    // that even an empty write fails, until the limit is set anew.
    EXPECT_FALSE(Write(second, { 1, 2, 3, 4 }));
    EXPECT_FALSE(Write(first, {}));
    EXPECT_EQ(ReadBytes(first), (Bytes{ 1, 2, 3, 4 }));
    EXPECT_EQ(ReadBytes(second), (Bytes{ 5, 5, 5, 5 }));
    SetAtomicWriteLimitForTesting(-1);
    EXPECT_TRUE(Write(second, { 6 }));
    SetAtomicWriteLimitForTesting(8); // a new limit starts uncut
    EXPECT_TRUE(Write(first, { 7 }));
}

TEST_F(AtomicFileTest, AFolderThatCannotBeMadeFailsTheCommit)
{
    WriteBytes(root / "save", { 0 }); // a file where the folder should be
    AtomicFile file(root / "save" / "sys.vqs");
    EXPECT_EQ(file.Stream(), nullptr);
    EXPECT_FALSE(file.Commit());
}

} // namespace
