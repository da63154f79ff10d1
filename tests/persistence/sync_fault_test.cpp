// A save whose syncs the disk refuses is not reported as done: the disk's answers are injected between the save code
// and the real disk, one sync or rename at a time.
#include "persistence/atomic_file.h"
#include "persistence/file_store.h"
#include "slot_world.h"
#include "town/town.h"

#include <string>

namespace {

// The disk, but for the folder syncs, file-system syncs and exchanges told to fail.
class RefusingDisk final : public FileStore {
public:
    explicit RefusingDisk(FileStore& disk) : disk(disk) {}

    std::string refusedFolderSync; // a folder sync of a path ending so fails
    bool refuseFileSystemSync = false;
    int exchangesLeft = -1; // fails every exchange once this many went through; -1 for none

    std::FILE* Open(const std::filesystem::path& path, const char* mode) override { return disk.Open(path, mode); }
    FileEntry Look(const std::filesystem::path& path) override { return disk.Look(path); }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return disk.Rename(from, to);
    }
    bool Exchange(const std::filesystem::path& a, const std::filesystem::path& b) override
    {
        if (exchangesLeft == 0)
            return false;
        exchangesLeft -= exchangesLeft > 0 ? 1 : 0;
        return disk.Exchange(a, b);
    }
    void RemoveAll(const std::filesystem::path& path) override { disk.RemoveAll(path); }
    void CreateFolders(const std::filesystem::path& path) override { disk.CreateFolders(path); }
    bool SyncFile(std::FILE* file) override { return disk.SyncFile(file); }
    bool SyncFolder(const std::filesystem::path& folder) override
    {
        return !(!refusedFolderSync.empty() && folder.string().ends_with(refusedFolderSync)) && disk.SyncFolder(folder);
    }
    bool SyncFileSystem(const std::filesystem::path& folder) override
    {
        return !refuseFileSystemSync && disk.SyncFileSystem(folder);
    }

private:
    FileStore& disk;
};

class SyncFaultTest : public SlotWorld {
protected:
    SyncFaultTest() : refusing(Files()) {}
    void TearDown() override { UseFileStore(nullptr); }

    /// Saves slot 1 holding `money` with the disk's refusals in place; what the save said it left, and what stderr
    /// said.
    SlotCommit SaveRefused(int64_t money, std::string& said)
    {
        party().Money = money;
        UseFileStore(&refusing);
        testing::internal::CaptureStderr();
        const SlotCommit result = system().CommitSlot(1);
        said = testing::internal::GetCapturedStderr();
        UseFileStore(nullptr);
        return result;
    }

    RefusingDisk refusing;
};

// Each way a refused sync can end tells standard error and the save page one story, the one the slot holds after.
TEST_F(SyncFaultTest, ASaveWhoseSyncTheDiskRefusesSaysWhatTheSlotHolds)
{
    constexpr const char* kKept = "the slot keeps its previous save";
    constexpr const char* kNewUnconfirmed = "the slot holds the new save";
    struct Case {
        const char* name;
        const char* refusedFolder;
        bool refuseFileSystem;
        int exchanges;
        SlotCommit result;
        int64_t moneyAfter;
        const char* said;
        const char* notSaid;
        const char* pageSays;
    };
    const Case cases[] = {
        { "the file system", "", true, -1, SlotCommit::PreviousKept, 111, kKept, kNewUnconfirmed,
            "前のデータが残って" },
        { "the staging folder", "save1.new", false, -1, SlotCommit::PreviousKept, 111, kKept, kNewUnconfirmed,
            "前のデータが残って" },
        { "the saves folder", "save", false, -1, SlotCommit::PreviousKept, 111, kKept, kNewUnconfirmed,
            "前のデータが残って" },
        { "the saves folder, the swap not undone", "save", false, 1, SlotCommit::Unconfirmed, 222, kNewUnconfirmed,
            kKept, "セーブしましたが" },
        { "no refusal", "", false, -1, SlotCommit::Done, 222, "", kKept, "セーブが完了しました" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        party().Money = 111;
        ASSERT_TRUE(system().SaveSlot(1));
        refusing.refusedFolderSync = c.refusedFolder;
        refusing.refuseFileSystemSync = c.refuseFileSystem;
        refusing.exchangesLeft = c.exchanges;
        std::string said;
        EXPECT_EQ(SaveRefused(222, said), c.result);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(said.find(c.notSaid), std::string::npos) << said;
        const std::string page = std::string(CTown::SaveResultLines(c.result)[0]) + CTown::SaveResultLines(c.result)[1];
        EXPECT_NE(page.find(c.pageSays), std::string::npos) << page;
        EXPECT_FALSE(std::filesystem::exists(SlotPath(1, "").parent_path().string() + ".new")) << "the staging left";
        party().Money = -1;
        ASSERT_TRUE(system().LoadSlot(1));
        EXPECT_EQ(party().Money, c.moneyAfter);
    }
}

TEST_F(SyncFaultTest, AFirstSaveTheDiskWouldNotSyncLeavesTheSlotEmpty)
{
    refusing.refusedFolderSync = "save";
    std::string said;
    EXPECT_EQ(SaveRefused(222, said), SlotCommit::PreviousKept);
    EXPECT_FALSE(std::filesystem::exists(SlotPath(1, "PEX01.vqs")));
}

TEST_F(SyncFaultTest, AFileWhoseFolderTheDiskWouldNotSyncIsNotCommitted)
{
    refusing.refusedFolderSync = "data";
    UseFileStore(&refusing);
    AtomicFile file(Root() / "data" / "probe.bin");
    ASSERT_NE(file.Stream(), nullptr);
    std::fputc(7, file.Stream());
    EXPECT_FALSE(file.Commit());
}

} // namespace
