/*
 * Holds the in-memory file store to the behaviour of the disk, first on its own and then
 * underneath a whole save slot. The early tests cover what saving a slot leans on: folders that
 * move or swap in one step, refusals, and readers that keep their bytes while a file is replaced.
 * One test then runs the same reads on both stores and compares them. The last saves the same
 * state to disk and to memory and compares the files byte for byte, so the memory store can stand
 * in for the disk.
 */
#include "persistence/memory_file_store.h"
#include "persistence/slot_paths.h"
#include "slot_world.h"

namespace {

std::string ReadAll(std::FILE* file)
{
    std::string text;
    // `c` is an int so that a 0xFF byte is not mistaken for EOF.
    for (int c; (c = std::fgetc(file)) != EOF;)
        text.push_back(static_cast<char>(c));
    return text;
}

TEST(MemoryFileStoreTest, FoldersMoveWholeAndRefuseWhatTheDiskRefuses)
{
    MemoryFileStore store;
    store.Put("/g/save/save1/A.vqs", "old");
    store.Put("/g/save/save1.new/A.vqs", "new");
    store.Put("/g/save/save1.new/sub/B.vqs", "b");

    // Opening for writing does not create folders, unlike Put, which made the ones above without
    // being asked.
    EXPECT_EQ(store.Open("/g/missing/C.vqs", "wb"), nullptr) << "no folder to hold it";
    EXPECT_FALSE(store.Rename("/g/save/save1.new", "/g/save/save1")) << "onto a folder that holds files";
    // Where the rename is refused, an exchange works: both folders trade contents whole,
    // subfolders included. That is why `sub` is gone from save1.new afterwards, as the old save1
    // had none.
    ASSERT_TRUE(store.Exchange("/g/save/save1.new", "/g/save/save1"));
    EXPECT_EQ(store.Get("/g/save/save1/A.vqs"), "new");
    EXPECT_EQ(store.Get("/g/save/save1/sub/B.vqs"), "b");
    EXPECT_EQ(store.Get("/g/save/save1.new/A.vqs"), "old");
    EXPECT_EQ(store.Look("/g/save/save1.new/sub").kind, FileEntry::Kind::Missing);

    store.RemoveAll("/g/save/save1.new");
    // Allowed this time because nothing is called save2 yet.
    ASSERT_TRUE(store.Rename("/g/save/save1", "/g/save/save2"));
    EXPECT_EQ(store.Look("/g/save/save1").kind, FileEntry::Kind::Missing);
    EXPECT_EQ(store.Look("/g/save/save2/sub").kind, FileEntry::Kind::Other);
    const FileEntry moved = store.Look("/g/save/save2/sub/B.vqs");
    EXPECT_EQ(moved.kind, FileEntry::Kind::File);
    EXPECT_EQ(moved.size, 1u);
}

// Renaming onto an existing folder works only if it is empty. save10 and save1- share the
// beginning of the name save1 and must not count as its contents. As plain text, "save1-/C.vqs"
// even sorts before "save1/", since '-' comes before '/', so looking at the next name in order
// would not be enough.
TEST(MemoryFileStoreTest, AFolderIsEmptyWhateverTheFoldersBesideItHold)
{
    MemoryFileStore store;
    store.Put("/g/save/save1.new/A.vqs", "new");
    store.CreateFolders("/g/save/save1");
    store.Put("/g/save/save10/B.vqs", "b");
    store.Put("/g/save/save1-/C.vqs", "c");
    ASSERT_TRUE(store.Rename("/g/save/save1.new", "/g/save/save1"));
    EXPECT_EQ(store.Get("/g/save/save1/A.vqs"), "new");
    EXPECT_EQ(store.Get("/g/save/save10/B.vqs"), "b");
}

TEST(MemoryFileStoreTest, AReaderKeepsTheBytesItOpenedWhenTheFileIsReplaced)
{
    MemoryFileStore store;
    store.Put("/g/a.txt", "first");
    const StoredFile reader(store.Open("/g/a.txt", "rb"));
    ASSERT_NE(reader, nullptr);
    // Opening with "wb" empties the file for the writer, while the reader opened earlier must go
    // on seeing "first".
    const StoredFile writer(store.Open("/g/a.txt", "wb"));
    ASSERT_NE(writer, nullptr);
    std::fputs("second", writer.get());
    // stdio buffers the text, so the store is checked only after a flush.
    std::fflush(writer.get());
    EXPECT_EQ(ReadAll(reader.get()), "first");
    EXPECT_EQ(store.Get("/g/a.txt"), "second");
    // Writing after a seek replaces a byte in place, turning "second" into "sEcond", and does not
    // append.
    std::fseek(writer.get(), 1, SEEK_SET);
    std::fputc('E', writer.get());
    std::fflush(writer.get());
    EXPECT_EQ(store.Get("/g/a.txt"), "sEcond");
}

TEST(MemoryFileStoreTest, ReadsWhatTheDiskReadsOfAFile)
{
    const std::filesystem::path folder = testing::TempDir() + "memory-store-read";
    std::filesystem::create_directories(folder);
    // The length is given because the first byte is zero and would otherwise end the string. The
    // space after \x80 matters too: 'f' is a hex digit and would be read as part of the escape.
    const std::string bytes("\x00\xff\x80 five", 8);
    {
        // The inner block closes the file, and so flushes it, before anything reads it from disk.
        const StoredFile file(std::fopen((folder / "a.vqs").c_str(), "wb"));
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    }
    MemoryFileStore store;
    store.Put(folder / "a.vqs", bytes);
    FileStore& disk = Files();
    // A limit cuts the result short and is no error: 3 yields the first three bytes, while 9
    // yields the eight there are.
    for (const size_t limit : { size_t{ 0 }, size_t{ 3 }, bytes.size(), bytes.size() + 1 }) {
        const auto read = store.Read(folder / "a.vqs", limit);
        ASSERT_TRUE(read.has_value()) << limit;
        EXPECT_EQ(*read, disk.Read(folder / "a.vqs", limit)) << limit;
        EXPECT_EQ(std::string(read->begin(), read->end()), bytes.substr(0, limit)) << limit;
        // Shown in place, the bytes are those a read copies, and the answer is the check's.
        for (FileStore* shown : { static_cast<FileStore*>(&store), &disk }) {
            std::string seen;
            const auto see = [&seen](std::span<const unsigned char> held) {
                seen.assign(held.begin(), held.end());
                // True for exactly three bytes, so Holds can return true only at limit 3, which
                // shows that it passes the check's answer on.
                return seen.size() == 3;
            };
            EXPECT_EQ(shown->Holds(folder / "a.vqs", limit, see), limit == 3) << limit;
            EXPECT_EQ(seen, bytes.substr(0, limit)) << limit;
        }
    }
    store.Put(folder / "empty.vqs", "");
    // An empty file gives an engaged optional with no bytes; a missing one gives no value.
    EXPECT_EQ(store.Read(folder / "empty.vqs", 8), std::vector<unsigned char>()) << "there, and empty";
    EXPECT_FALSE(store.Read(folder / "missing.vqs", 8).has_value());
    EXPECT_FALSE(disk.Read(folder / "missing.vqs", 8).has_value());
    for (FileStore* shown : { static_cast<FileStore*>(&store), &disk })
        EXPECT_FALSE(shown->Holds(folder / "missing.vqs", 8, [](auto) {
            ADD_FAILURE() << "a missing file has no bytes to show";
            // Returning true means that a store which did call the check would also fail the
            // EXPECT_FALSE.
            return true;
        }));
    std::filesystem::remove_all(folder);
}

class MemorySlotTest : public SlotWorld {
protected:
    // Runs before the `store` member is destroyed, so the global file store never points at a dead
    // object.
    ~MemorySlotTest() override { UseFileStore(nullptr); }

    /// The store holds the explored maps that are on disk, as the game folder does.
    void UseMemory()
    {
        // The maps have to be copied because saving a slot reads them through the file store,
        // which fails for a missing source.
        for (int floor = 1; floor <= 21; ++floor) {
            const Bytes map = ReadBytes(ExploredMap(floor));
            store.Put(ExploredMap(floor), std::string(map.begin(), map.end()));
        }
        UseFileStore(&store);
    }

    MemoryFileStore store;
};

TEST_F(MemorySlotTest, ASlotInMemoryHoldsTheBytesOfTheSlotOnDiskAndLeavesTheDiskAlone)
{
    FillSavedState(1);
    ASSERT_TRUE(system().SaveSlot(2));
    const auto onDisk = FolderContents(Root() / "save" / "save2");
    // With the folder gone, a save that still reached the disk would bring it back and be caught
    // below.
    std::filesystem::remove_all(Root() / "save" / "save2");
    const SavedState saved = CaptureSavedState(system());

    UseMemory();
    ASSERT_TRUE(system().SaveSlot(2));
    // The first save finds no save2 in memory, so only a second one has an old folder to exchange
    // with the new.
    ASSERT_TRUE(system().SaveSlot(2)) << "the second save swaps the folders";
    EXPECT_FALSE(std::filesystem::exists(Root() / "save" / "save2"));
    for (const auto& [name, bytes] : onDisk)
        EXPECT_EQ(store.Get(SlotPath(2, name)), std::string(bytes.begin(), bytes.end())) << name;
    EXPECT_EQ(store.Look(Root() / "save" / "save2.new").kind, FileEntry::Kind::Missing);

    ASSERT_TRUE(system().LoadSlot(0));
    // Makes sure slot 0 differs from the saved state; if it did not, the comparison after loading
    // slot 2 would prove nothing.
    ASSERT_NE(CaptureSavedState(system()), saved);
    ASSERT_TRUE(system().LoadSlot(2));
    EXPECT_EQ(CaptureSavedState(system()), saved);
    EXPECT_EQ(SlotUsedMark(2), 1);
}

} // namespace
