#include "persistence/memory_file_store.h"
#include "slot_world.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A store in memory that knows what a power loss would keep: a file's bytes are on disk once it or the whole file
// system was synced, a rename or a removal once the folder holding it was. Cut(n) lets n more operations through; the
// next one loses the power, which drops whatever was not yet on disk, and every operation after it fails.
class PowerLossStore final : public FileStore {
public:
    MemoryFileStore memory;

    void Cut(int operations) { left = operations; }
    void PowerOff()
    {
        left = 0;
        Lost();
    }
    bool PowerLost() const { return powerLost; }
    /// Back on, with what the disk held when the power went.
    void Restore()
    {
        powerLost = false;
        left = -1;
    }

    std::FILE* Open(const std::filesystem::path& path, const char* mode) override
    {
        if (Lost())
            return nullptr;
        std::FILE* file = memory.Open(path, mode);
        if (file != nullptr && mode[0] == 'w') {
            unsynced.insert(path.string());
            openFor[file] = path.string();
        }
        return file;
    }
    std::optional<std::vector<unsigned char>> Read(const std::filesystem::path& path, size_t limit) override
    {
        if (powerLost)
            return std::nullopt;
        return memory.Read(path, limit);
    }
    FileEntry Look(const std::filesystem::path& path) override { return powerLost ? FileEntry{} : memory.Look(path); }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        if (Lost() || !memory.Rename(from, to))
            return false;
        Moved(from.string(), to.string());
        pending.push_back({ Kind::Rename, from, to });
        return true;
    }
    bool Exchange(const std::filesystem::path& a, const std::filesystem::path& b) override
    {
        if (Lost() || !memory.Exchange(a, b))
            return false;
        pending.push_back({ Kind::Exchange, a, b });
        return true;
    }
    // Removed for good only once its folder is synced: until then it waits under a name of its own.
    void RemoveAll(const std::filesystem::path& path) override
    {
        if (Lost() || memory.Look(path).kind == FileEntry::Kind::Missing)
            return;
        std::filesystem::path kept = path;
        kept += ".gone" + std::to_string(removals++);
        memory.Rename(path, kept);
        pending.push_back({ Kind::Remove, path, kept });
    }
    bool CreateFolders(const std::filesystem::path& path) override { return !Lost() && memory.CreateFolders(path); }
    bool SyncFile(std::FILE* file) override
    {
        if (Lost())
            return false;
        unsynced.erase(openFor[file]);
        return true;
    }
    bool SyncFolder(const std::filesystem::path& folder) override
    {
        if (Lost())
            return false;
        Settle([&](const Entry& e) { return e.a.parent_path() == folder; });
        return true;
    }
    bool SyncFileSystem(const std::filesystem::path&) override
    {
        if (Lost())
            return false;
        unsynced.clear();
        Settle([](const Entry&) { return true; });
        return true;
    }

private:
    enum class Kind { Rename, Exchange, Remove };
    struct Entry {
        Kind kind;
        std::filesystem::path a, b;
    };

    template <class Which> void Settle(Which which)
    {
        for (const Entry& e : pending)
            if (e.kind == Kind::Remove && which(e))
                memory.RemoveAll(e.b);
        std::erase_if(pending, which);
    }

    bool Lost()
    {
        if (powerLost)
            return true;
        if (left < 0 || left-- > 0)
            return false;
        // Unsynced bytes go first, where the files now stand; then what the folders do not hold yet is undone.
        for (const std::string& path : unsynced)
            if (memory.Look(path).kind == FileEntry::Kind::File)
                memory.Put(path, "");
        for (auto e = pending.rbegin(); e != pending.rend(); ++e) {
            if (e->kind == Kind::Exchange)
                memory.Exchange(e->a, e->b);
            else
                memory.Rename(e->b, e->a);
        }
        unsynced.clear();
        pending.clear();
        powerLost = true;
        return true;
    }

    void Moved(const std::string& from, const std::string& to)
    {
        std::set<std::string> moved;
        for (const std::string& path : unsynced)
            moved.insert(path.starts_with(from + "/") || path == from ? to + path.substr(from.size()) : path);
        unsynced = moved;
    }

    int left = -1;
    int removals = 0;
    bool powerLost = false;
    std::set<std::string> unsynced;
    std::map<std::FILE*, std::string> openFor;
    std::vector<Entry> pending;
};

class SaveDurabilityTest : public SlotWorld {
protected:
    void SetUp() override
    {
        UseFileStore(&store);
        for (int floor = 1; floor <= 21; ++floor) {
            std::ifstream in(ExploredMap(floor), std::ios::binary);
            store.memory.Put(ExploredMap(floor), std::string(std::istreambuf_iterator<char>(in), {}));
        }
        ASSERT_TRUE(system().LoadSlot(0));
        party().Money = kOldMoney;
        ASSERT_TRUE(system().SaveSlot(1) && system().SaveSlotHeader(1));
        store.SyncFileSystem(Root());
    }
    void TearDown() override { UseFileStore(nullptr); }

    /// The money of slot 1 as a load after the power came back finds it.
    int64_t MoneyAfterPowerLoss()
    {
        store.Restore();
        party().Money = -1;
        EXPECT_TRUE(system().LoadSlot(1));
        return party().Money;
    }

    static constexpr int64_t kOldMoney = 111;
    static constexpr int64_t kNewMoney = 222;
    PowerLossStore store;
};

TEST_F(SaveDurabilityTest, ASaveThatReturnedSurvivesAPowerLossRightAfterIt)
{
    party().Money = kNewMoney;
    ASSERT_TRUE(system().SaveSlot(1));
    store.PowerOff();
    EXPECT_EQ(MoneyAfterPowerLoss(), kNewMoney);
}

TEST_F(SaveDurabilityTest, APowerLossAnywhereInASaveLeavesTheOldSaveOrTheNewOne)
{
    bool reachedTheEnd = false;
    for (int cut = 0; !reachedTheEnd; ++cut) {
        store.Restore();
        SetUp();
        party().Money = kNewMoney;
        store.Cut(cut);
        // A save the power cut short never returns: the game is gone with it.
        reachedTheEnd = system().SaveSlot(1) && !store.PowerLost();
        store.PowerOff();
        const int64_t money = MoneyAfterPowerLoss();
        EXPECT_TRUE(money == kOldMoney || money == kNewMoney) << "power lost after " << cut << " operations: " << money;
        if (reachedTheEnd) {
            EXPECT_EQ(money, kNewMoney) << "a save reported as done";
        }
        ASSERT_LT(cut, 10000);
    }
}

} // namespace
