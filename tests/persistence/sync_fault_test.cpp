// A save whose syncs the disk refuses is not reported as done: the disk's answers are injected between the save code
// and the real disk, one sync or rename at a time.
#include "persistence/atomic_file.h"
#include "persistence/file_store.h"
#include "persistence/slot_paths.h"
#include "slot_world.h"
#include "town/town.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// What the disk refuses.
struct Refusals {
    // Matched on the end of the path: "save" hits the saves folder but not save1 or save1.new
    // inside it.
    std::string folderSync = {}; // a folder sync of a path ending so fails
    bool fileSystemSync = false;
    int exchanges = -1; // fails every exchange once this many went through; -1 for none
    // The next rename between paths ending so fails, once.
    std::string renameFrom = {}, renameTo = {};
    bool full = false; // every file written lands on a disk with no space left
    int newFileError = 0; // when not 0, no file can be made, for this reason
    int newFolderError = 0; // when not 0, no folder can be made, for this reason
    int error = EIO; // what a refused sync or rename leaves in errno
};

// The disk, but for the operations told to fail, each failing as the system would, with errno saying why.
class RefusingDisk final : public FileStore {
public:
    // Keeps a pointer without owning it, so the wrapped store has to outlive this one.
    explicit RefusingDisk(FileStore& disk) : disk(&disk) {}

    // Rename and Exchange use this up as they go, so it is assigned afresh for each case.
    Refusals refuse;

    std::FILE* Open(const std::filesystem::path& path, const char* mode) override
    {
        // Only modes that start with w count as making a file; reads go through even while new
        // files are refused.
        if (mode[0] != 'w')
            return disk->Open(path, mode);
        // Fails at the open itself, whereas with full the open succeeds and the error comes only
        // when buffered bytes are written out. This one wins if both are set.
        if (refuse.newFileError != 0)
            return Refuse<std::FILE*>(nullptr, refuse.newFileError);
        // The kernel's own full device: its writes fail with ENOSPC.
        return refuse.full ? std::fopen("/dev/full", mode) : disk->Open(path, mode);
    }
    FileEntry Look(const std::filesystem::path& path) override { return disk->Look(path); }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        if (!refuse.renameFrom.empty() && from.string().ends_with(refuse.renameFrom)
            && to.string().ends_with(refuse.renameTo)) {
            // Cleared to refuse just once, so a later try at the same rename reaches the disk. An
            // empty renameFrom also means no refusal.
            refuse.renameFrom.clear();
            return Refuse(false, refuse.error);
        }
        return disk->Rename(from, to);
    }
    bool Exchange(const std::filesystem::path& a, const std::filesystem::path& b) override
    {
        // EINVAL stands for a file system that cannot swap two paths, and is reported here
        // whatever refuse.error holds.
        if (refuse.exchanges == 0)
            return Refuse(false, EINVAL);
        // Counts down to 0 and leaves -1 alone. With 1, the swap that installs the new save passes
        // and the swap that would undo it fails.
        refuse.exchanges -= refuse.exchanges > 0 ? 1 : 0;
        return disk->Exchange(a, b);
    }
    void RemoveAll(const std::filesystem::path& path) override { disk->RemoveAll(path); }
    bool CreateFolders(const std::filesystem::path& path) override
    {
        // A folder that is already there passes, as nothing new has to be made; only a missing one
        // is refused.
        return refuse.newFolderError != 0 && disk->Look(path).kind == FileEntry::Kind::Missing
            ? Refuse(false, refuse.newFolderError)
            : disk->CreateFolders(path);
    }
    bool SyncFile(std::FILE* file) override { return disk->SyncFile(file); }
    bool SyncFolder(const std::filesystem::path& folder) override
    {
        if (!refuse.folderSync.empty() && folder.string().ends_with(refuse.folderSync))
            return Refuse(false, refuse.error);
        return disk->SyncFolder(folder);
    }
    bool SyncFileSystem(const std::filesystem::path& folder) override
    {
        return refuse.fileSystemSync ? Refuse(false, refuse.error) : disk->SyncFileSystem(folder);
    }

private:
    template <class T> static T Refuse(T result, int why)
    {
        // Set last before returning, so the caller finds this reason in errno rather than one left
        // by an earlier call.
        errno = why;
        return result;
    }

    FileStore* disk;
};

class SyncFaultTest : public SlotWorld {
protected:
    // Wraps the store in use before any test installs the refusing one, so that passed-on calls
    // reach the real disk and not this object again.
    SyncFaultTest() : refusing(Files()) {}
    // The store in use must not keep pointing at refusing, which dies with the fixture. A test
    // that leaves it installed relies on this.
    void TearDown() override { UseFileStore(nullptr); }

    /// Saves slot 1 holding `money` with the disk's refusals in place; what the save said it left, and what stderr
    /// said.
    SaveReport SaveRefused(int64_t money, std::string& said)
    {
        party().Money = money;
        // Only the commit runs on the refusing disk; the saves and loads that set up or check a
        // case use the real one.
        UseFileStore(&refusing);
        testing::internal::CaptureStderr();
        const SaveReport result = system().CommitSlot(1);
        said = testing::internal::GetCapturedStderr();
        UseFileStore(nullptr);
        return result;
    }

    RefusingDisk refusing;
};

// Each way a save can end tells standard error and the save page one story: what the slot holds after (the new save,
// the previous one, or still nothing) and why the disk refused, where the system said.
TEST_F(SyncFaultTest, EverySaveOutcomeSaysWhatTheSlotHoldsAndWhy)
{
    // Saved starts from a slot holding 111, NoFolder from no slot folder at all, and
    // InstalledEmpty from a folder with nothing but a zeroed SHD01.vqs.
    enum class Before { Saved, NoFolder, InstalledEmpty };
    constexpr int64_t kEmpty = -1; // the slot cannot be loaded
    struct Case {
        const char* name;
        Before before;
        Refusals refusals;
        SlotCommit result;
        int64_t moneyAfter;
        const char* said;
        const char* page[2];
    };
    constexpr const char* kKeptLine = "スロットには前のデータが残っています。";
    constexpr const char* kEmptyLine = "スロットは空のままです。";
    // The first page line depends on the reason: a full disk and a reached quota share one text, a
    // read-only disk has its own, and an I/O error gets this one. Standard error names each reason
    // in the system's words.
    constexpr const char* kRefusedLine = "セーブできませんでした。";
    constexpr const char* kUnconfirmedLine = "セーブしましたが、書き込みを確認できませんでした。";
    // Refused goes with the state from before, 111 or empty, and Unconfirmed with 222. When the
    // saves folder sync fails, the new save is already in place and has to be taken out again: if
    // that works the result is Refused, if not it is Unconfirmed. With .exchanges = 0 renames do
    // the work, and a previous save whose move back is refused once must still load as 111.
    const Case cases[] = {
        { "no refusal", Before::Saved, {}, SlotCommit::Done, 222, "", { "セーブが完了しました！", "" } },
        { "the file system sync", Before::Saved, { .fileSystemSync = true }, SlotCommit::Refused, 111,
            "Could not write save slot 1 (Input/output error); the slot keeps its previous save.\n",
            { kRefusedLine, kKeptLine } },
        { "the staging folder sync", Before::Saved, { .folderSync = "save1.new" }, SlotCommit::Refused, 111,
            "Could not write save slot 1 (Input/output error); the slot keeps its previous save.\n",
            { kRefusedLine, kKeptLine } },
        { "the saves folder sync, swapped back", Before::Saved, { .folderSync = "save" }, SlotCommit::Refused, 111,
            "Could not write save slot 1 (Input/output error); the slot keeps its previous save.\n",
            { kRefusedLine, kKeptLine } },
        { "the saves folder sync, not swapped back", Before::Saved, { .folderSync = "save", .exchanges = 1 },
            SlotCommit::Unconfirmed, 222,
            "The disk did not confirm save slot 1 (Input/output error): the slot holds the new save, but a power loss "
            "may bring back the previous one.\n",
            { kUnconfirmedLine, "電源が切れると前のデータに戻ることがあります。" } },
        { "the saves folder sync for want of space, not swapped back", Before::Saved,
            { .folderSync = "save", .exchanges = 1, .error = ENOSPC }, SlotCommit::Unconfirmed, 222,
            "The disk did not confirm save slot 1 (No space left on device): the slot holds the new save, but a power "
            "loss may bring back the previous one.\n",
            { "セーブしましたが、空き容量が足りず書き込みを確認できませんでした。",
                "電源が切れると前のデータに戻ることがあります。" } },
        { "no exchange, the saves folder sync, renamed back", Before::Saved, { .folderSync = "save", .exchanges = 0 },
            SlotCommit::Refused, 111,
            "Could not write save slot 1 (Input/output error); the slot keeps its previous save.\n",
            { kRefusedLine, kKeptLine } },
        { "no exchange, the saves folder sync, the new save not moved out", Before::Saved,
            { .folderSync = "save", .exchanges = 0, .renameFrom = "save1", .renameTo = "save1.new" },
            SlotCommit::Unconfirmed, 222,
            "The disk did not confirm save slot 1 (Input/output error): the slot holds the new save, but a power loss "
            "may bring back the previous one.\n",
            { kUnconfirmedLine, "電源が切れると前のデータに戻ることがあります。" } },
        { "no exchange, the saves folder sync, the previous save not moved back", Before::Saved,
            { .folderSync = "save", .exchanges = 0, .renameFrom = "save1.old", .renameTo = "save1" },
            SlotCommit::Refused, 111,
            "Could not write save slot 1 (Input/output error); the slot keeps its previous save.\n",
            { kRefusedLine, kKeptLine } },
        { "an empty slot, the saves folder sync", Before::NoFolder, { .folderSync = "save" }, SlotCommit::Refused,
            kEmpty, "Could not write save slot 1 (Input/output error); the slot stays empty.\n",
            { kRefusedLine, kEmptyLine } },
        { "an empty slot, the saves folder sync, the new save not moved out", Before::NoFolder,
            { .folderSync = "save", .renameFrom = "save1", .renameTo = "save1.new" }, SlotCommit::Unconfirmed, 222,
            "The disk did not confirm save slot 1 (Input/output error): the slot holds the new save, but a power loss "
            "may leave the slot empty.\n",
            { kUnconfirmedLine, "電源が切れるとスロットが空に戻ることがあります。" } },
        { "an installed empty slot, the saves folder sync", Before::InstalledEmpty, { .folderSync = "save" },
            SlotCommit::Refused, kEmpty, "Could not write save slot 1 (Input/output error); the slot stays empty.\n",
            { kRefusedLine, kEmptyLine } },
        { "a full disk", Before::Saved, { .full = true }, SlotCommit::Refused, 111,
            "Could not write save slot 1 (No space left on device); the slot keeps its previous save.\n",
            { "ディスクの空き容量が足りないため、セーブできませんでした。", kKeptLine } },
        { "no room for one more file", Before::Saved, { .newFileError = ENOSPC }, SlotCommit::Refused, 111,
            "Could not write save slot 1 (No space left on device); the slot keeps its previous save.\n",
            { "ディスクの空き容量が足りないため、セーブできませんでした。", kKeptLine } },
        { "a quota reached at the sync", Before::Saved, { .fileSystemSync = true, .error = EDQUOT },
            SlotCommit::Refused, 111,
            "Could not write save slot 1 (Disk quota exceeded); the slot keeps its previous save.\n",
            { "ディスクの空き容量が足りないため、セーブできませんでした。", kKeptLine } },
        { "a read-only disk, an empty slot", Before::NoFolder, { .newFileError = EROFS, .newFolderError = EROFS },
            SlotCommit::Refused, kEmpty, "Could not write save slot 1 (Read-only file system); the slot stays empty.\n",
            { "保存先に書き込めないため、セーブできませんでした。", kEmptyLine } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before left, so that NoFolder really starts without a folder.
        std::filesystem::remove_all(SlotPath(1, ""));
        if (c.before == Before::Saved) {
            party().Money = 111;
            ASSERT_TRUE(system().SaveSlot(1));
        } else if (c.before == Before::InstalledEmpty) {
            WriteBytes(SlotPath(1, "SHD01.vqs"), Bytes(21, 0));
        }
        // A whole new set replaces the old, so a spent rename or exchange count does not carry
        // over.
        refusing.refuse = c.refusals;
        std::string said;
        const SaveReport report = SaveRefused(222, said);
        EXPECT_EQ(report.commit, c.result);
        // Compared whole, so any extra output fails; a save without refusals must print nothing.
        EXPECT_EQ(said, c.said);
        const std::array<const char*, 2> page = CTown::SaveResultLines(report);
        EXPECT_STREQ(page[0], c.page[0]);
        EXPECT_STREQ(page[1], c.page[1]);
        // parent_path() drops the trailing separator, which makes the name save1.new, beside the
        // slot folder. No outcome may leave it behind.
        EXPECT_FALSE(std::filesystem::exists(SlotPath(1, "").parent_path().string() + ".new")) << "the staging left";
        // A load that did not set the money would otherwise still show the 222 from SaveRefused
        // and could pass.
        party().Money = -1;
        if (c.moneyAfter == kEmpty) {
            // An empty slot has to look empty in both ways: the used mark reads 0 and the load is
            // refused.
            EXPECT_EQ(SlotUsedMark(1), 0);
            EXPECT_FALSE(system().LoadSlot(1));
        } else {
            ASSERT_TRUE(system().LoadSlot(1));
            EXPECT_EQ(party().Money, c.moneyAfter);
        }
    }
}

TEST_F(SyncFaultTest, AFirstSaveTheDiskWouldNotSyncLeavesTheSlotEmpty)
{
    // Nothing was saved before, so taking the new save back must leave no totals file in the slot.
    refusing.refuse.folderSync = "save";
    std::string said;
    EXPECT_EQ(SaveRefused(222, said).commit, SlotCommit::Refused);
    EXPECT_FALSE(std::filesystem::exists(SlotPath(1, "PEX01.vqs")));
}

TEST_F(SyncFaultTest, AFileWhoseFolderTheDiskWouldNotSyncIsNotCommitted)
{
    // The folder exists already, since SlotWorld writes the maps there, so its sync is the only
    // step refused.
    refusing.refuse.folderSync = "data";
    UseFileStore(&refusing);
    // Made after the refusing disk is installed and destroyed before TearDown takes it out, so the
    // file's whole life goes through that disk.
    AtomicFile file(Root() / "data" / "probe.bin");
    ASSERT_NE(file.Stream(), nullptr);
    std::fputc(7, file.Stream());
    EXPECT_FALSE(file.Commit());
}

} // namespace
