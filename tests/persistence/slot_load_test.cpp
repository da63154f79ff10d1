/*
 * Takes a filled game through SaveSlot and LoadSlot and harms something in between: a file in the
 * slot, the explored maps in data/, or the room left for writing. The explored maps live outside
 * the slot, which holds copies of them, so a save copies them in and a load has to write them
 * back. A save or load that fails must leave the previous save and the running game as they were,
 * while single bad values in a readable slot are put right on loading. LoadSlot(0), the start of a
 * new game, often serves to wipe the state, so that what is checked afterwards can only have come
 * from the slot.
 */
#include "persistence/atomic_file.h"
#include "persistence/load_refusal.h"
#include "persistence/slot_paths.h"
#include "platform/platform.h"
#include "slot_world.h"

#include <algorithm>
#include <functional>

namespace {

using Formation = std::vector<int>;

// A formation's twelve roster numbers as a file holds them, and as the load leaves them.
struct FormationCase {
    const char* name;
    Formation saved;
    Formation loaded;
};

class SlotLoadTest : public SlotWorld {
protected:
    // Lifts the write limit even if a failed ASSERT ended the test while it was set, since it
    // would go on to fail the writes of the next test.
    void TearDown() override { SetAtomicWriteLimitForTesting(-1); }

    std::filesystem::path Folder(int slot) const { return Root() / "save" / ("save" + std::to_string(slot)); }

    // Marks every fifth cell, one place further left on each row, so a map with rows shifted or
    // swapped with their neighbours would not compare equal. Row 0 has its marks at 0, 5, 10 and
    // so on.
    void WriteExploredPattern(int floor, char mark)
    {
        Bytes map;
        for (int row = 0; row < 128; ++row) {
            for (int x = 0; x < 128; ++x)
                map.push_back((x + row) % 5 == 0 ? mark : '.');
            map.insert(map.end(), { '\r', '\n' });
        }
        WriteBytes(ExploredMap(floor), map);
    }
};

TEST_F(SlotLoadTest, EverySavedFieldSurvivesSaveAndLoad)
{
    FillSavedState(1);
    WriteExploredPattern(5, '#');
    const SavedState saved = CaptureSavedState(system());
    const Bytes explored = ReadBytes(ExploredMap(5));
    ASSERT_TRUE(system().SaveSlot(2));

    ASSERT_TRUE(system().LoadSlot(0));
    // Set after the new game and after the save, so it is still 42 at the end only if the load
    // leaves this field alone.
    party().EntryFormation[3] = 42;
    // Makes sure that the new game really changed the state and the map. Without that, the
    // comparisons after the load would pass even if it did nothing.
    ASSERT_NE(CaptureSavedState(system()), saved);
    ASSERT_NE(ReadBytes(ExploredMap(5)), explored);

    ASSERT_TRUE(system().LoadSlot(2));
    EXPECT_EQ(CaptureSavedState(system()), saved);
    EXPECT_EQ(ReadBytes(ExploredMap(5)), explored);
    EXPECT_EQ(party().EntryFormation[3], 42) << "not part of a slot";

    ASSERT_TRUE(system().LoadSlot(2));
    EXPECT_EQ(CaptureSavedState(system()), saved) << "loading twice gives the same state";
}

TEST_F(SlotLoadTest, ASaveCutOffAnywhereLeavesThePreviousSaveWhole)
{
    FillSavedState(1);
    WriteExploredPattern(1, '#');
    ASSERT_TRUE(system().SaveSlot(3));
    ASSERT_TRUE(system().SaveSlotHeader(3));
    const SavedState previous = CaptureSavedState(system());
    const auto previousFiles = FolderContents(Folder(3));

    // The second state and the other map mark make every save below differ from the one on disk,
    // so any file that slipped through would show.
    FillSavedState(2);
    WriteExploredPattern(1, 'x');
    // The limits fall inside the first file, on file boundaries, in the characters, in the floor maps and just
    // before the end of the last file.
    for (const int64_t limit : { 0, 1, 99, 100, 101, 500, 20499, 20500, 20513, 31000, 37729, 37730, 40000, 55633, 55634,
             60000, 120000, 300000, 405093 }) {
        // With the file sizes a save has, the ten party files make 37729 bytes, the characters
        // bring that to 37729 + 48 * 373 = 55633, the maps to 55633 + 21 * 16640 = 405073 and the
        // header to 405094. The last limit, 405093, is thus one byte short of a whole save.
        SCOPED_TRACE(limit);
        SetAtomicWriteLimitForTesting(limit);
        EXPECT_FALSE(system().SaveSlot(3));
        SetAtomicWriteLimitForTesting(-1);
        EXPECT_EQ(FolderContents(Folder(3)), previousFiles);
        // The new save is built in a folder of its own beside the slot, and a failed one must take
        // that folder away again.
        EXPECT_FALSE(std::filesystem::exists(Folder(3).string() + ".new"));
    }
    const SavedState unsaved = CaptureSavedState(system());
    ASSERT_TRUE(system().LoadSlot(3));
    EXPECT_EQ(CaptureSavedState(system()), previous);

    // Fills the same state from a new game, saves it and compares it with the one held after all
    // the failed saves. They match only if those failures left the running game unchanged too.
    ASSERT_TRUE(system().LoadSlot(0));
    FillSavedState(2);
    ASSERT_TRUE(system().SaveSlot(3)) << "a save after the failures goes through";
    ASSERT_TRUE(system().LoadSlot(3));
    EXPECT_EQ(CaptureSavedState(system()), unsaved);
}

// A map data/ holds byte for byte is left alone (no write, no sync); one that differs in any byte or in length is
// written.
TEST_F(SlotLoadTest, ALoadWritesOnlyTheExploredMapsThatDiffer)
{
    FillSavedState(1);
    WriteExploredPattern(3, '#');
    ASSERT_TRUE(system().SaveSlot(4));
    const Bytes saved = ReadBytes(ExploredMap(3));
    // With no room at all, any write fails, so a load that succeeds here has written no map.
    SetAtomicWriteLimitForTesting(0); // data/ takes nothing
    EXPECT_TRUE(system().LoadSlot(4)) << "data/ holds every map of the slot already";

    Bytes longer = saved;
    longer.push_back('.');
    Bytes changed = saved;
    // Cell 5 of the first row is one of the marks of the pattern, so this really turns a '#' into
    // an 'x'.
    changed[5] = 'x';
    // One byte more, one byte less, and the same length with one byte changed: neither a look at
    // the length alone nor at the shared bytes alone would catch all three.
    for (const Bytes& held : { longer, Bytes(saved.begin(), saved.end() - 1), changed }) {
        SCOPED_TRACE(held.size());
        WriteBytes(ExploredMap(3), held);
        SetAtomicWriteLimitForTesting(0);
        // The refusal shows that the load did try to write the map. The same load without the
        // limit must then succeed and put the slot's copy back.
        EXPECT_FALSE(system().LoadSlot(4));
        SetAtomicWriteLimitForTesting(-1);
        EXPECT_TRUE(system().LoadSlot(4));
        EXPECT_EQ(ReadBytes(ExploredMap(3)), saved);
    }
}

TEST_F(SlotLoadTest, ASwapCutOffBetweenItsRenamesIsUndoneBeforeTheSlotIsRead)
{
    FillSavedState(1);
    ASSERT_TRUE(system().SaveSlot(1));
    const SavedState saved = CaptureSavedState(system());
    // Leaves the disk as a swap stopped halfway does: the old save set aside under .old, nothing
    // under the slot's own name, and a .new folder that must not be taken for the save.
    std::filesystem::rename(Folder(1), Folder(1).string() + ".old");
    WriteBytes(Folder(1).string() + ".new/PCF01.vqs", { 1, 2, 3 }); // a half-built new folder
    ASSERT_TRUE(system().LoadSlot(0));

    ASSERT_TRUE(system().LoadSlot(1));
    EXPECT_EQ(CaptureSavedState(system()), saved);
    // The next save has to work despite the leftovers and clear both of them away.
    ASSERT_TRUE(system().SaveSlot(1));
    EXPECT_FALSE(std::filesystem::exists(Folder(1).string() + ".new"));
    EXPECT_FALSE(std::filesystem::exists(Folder(1).string() + ".old"));
}

TEST_F(SlotLoadTest, ASlotThatCannotBeReadIsRefusedAndChangesNothing)
{
    FillSavedState(1);
    ASSERT_TRUE(system().SaveSlot(4));
    ASSERT_TRUE(system().LoadSlot(0));
    const SavedState current = CaptureSavedState(system());

    EXPECT_FALSE(system().LoadSlot(5)) << "never saved";
    std::filesystem::remove(Folder(4) / "EVF01.vqs");
    EXPECT_FALSE(system().LoadSlot(4));
    // One byte more than the 10000 a save writes to this file.
    WriteBytes(Folder(4) / "EVF01.vqs", Bytes(10001, 0));
    EXPECT_FALSE(system().LoadSlot(4)) << "longer than any version wrote";
    WriteBytes(Folder(4) / "EVF01.vqs", {});
    EXPECT_FALSE(system().LoadSlot(4));
    EXPECT_FALSE(system().LoadSlot(6));
    // Checked once after all five refusals, so a change made by any of them would show here.
    EXPECT_EQ(CaptureSavedState(system()), current);
}

// The load pages look at a slot's header before it is tried: a slot the load would refuse, or one that lost its header
// but kept its other files, is told as damaged there, never listed as a good save or as an empty slot.
TEST_F(SlotLoadTest, TheLoadPagesTellADamagedSlotBeforeItIsTried)
{
    FillSavedState(1);
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> harm;
        bool damaged;
    };
    const std::vector<Case> cases = {
        { "a sound save", [](const std::filesystem::path&) {}, false },
        { "a party file missing", [](const std::filesystem::path& f) { std::filesystem::remove(f / "EVF01.vqs"); },
            true },
        { "a party file longer than any version wrote",
            [](const std::filesystem::path& f) { WriteBytes(f / "EVF01.vqs", Bytes(10001, 0)); }, true },
        { "the header missing", [](const std::filesystem::path& f) { std::filesystem::remove(f / "SHD01.vqs"); },
            true },
        { "the header empty", [](const std::filesystem::path& f) { WriteBytes(f / "SHD01.vqs", {}); }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a complete save, which replaces the files that the case before
        // removed or spoiled.
        ASSERT_TRUE(system().SaveSlot(2));
        ASSERT_TRUE(system().SaveSlotHeader(2));
        c.harm(Folder(2));
        system().LoadSlotHeader(2);
        // Read before LoadSlot runs, so it tells what the look at the header alone found.
        EXPECT_EQ(LastLoadRefusal(), c.damaged ? LoadRefusal::DamagedSlotSeen : LoadRefusal::None);
        // A slot can be turned down in two ways, by the load itself or by a used mark below 1, and
        // a damaged one has to meet at least one of them. The sound save must pass both.
        EXPECT_EQ(system().LoadSlot(2) && SlotUsedMark(2) >= 1, !c.damaged) << "told as the title's load would go";
    }
    system().LoadSlotHeader(5);
    EXPECT_EQ(LastLoadRefusal(), LoadRefusal::None) << "a slot never saved is empty, not damaged";
}

// Each loss the player would not see: the save, load or new game fails, says so, and the slot keeps its save.
TEST_F(SlotLoadTest, AnExploredMapThatCannotBeReadFailsTheSave)
{
    FillSavedState(1);
    ASSERT_TRUE(system().SaveSlot(4));
    const auto previousFiles = FolderContents(Folder(4));
    FillSavedState(2);
    // A folder takes the place of the map, since removing the file alone would test a missing map
    // and not one that fails while being read.
    std::filesystem::remove(ExploredMap(6));
    std::filesystem::create_directories(ExploredMap(6)); // opens, but reads nothing
    testing::internal::CaptureStderr();
    EXPECT_FALSE(system().SaveSlot(4));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("OD06.txt cannot be read"), std::string::npos) << message;
    EXPECT_EQ(FolderContents(Folder(4)), previousFiles);
}

TEST_F(SlotLoadTest, ALoadOrNewGameThatCannotWriteTheExploredMapsSaysSo)
{
    FillSavedState(1);
    // The slot holds floor 2 with '#' and data/ will hold it with 'x', so the load has a map to
    // write and runs into the limit.
    WriteExploredPattern(2, '#');
    ASSERT_TRUE(system().SaveSlot(4));
    FillSavedState(2);
    WriteExploredPattern(2, 'x');
    const SavedState current = CaptureSavedState(system());
    const Bytes explored = ReadBytes(ExploredMap(2));

    SetAtomicWriteLimitForTesting(0); // data/ takes nothing
    testing::internal::CaptureStderr();
    EXPECT_FALSE(system().LoadSlot(4));
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("could not be written; the save was not loaded"), std::string::npos) << message;
    EXPECT_EQ(CaptureSavedState(system()), current) << "the game before the load goes on, with its own maps";
    EXPECT_EQ(ReadBytes(ExploredMap(2)), explored);

    testing::internal::CaptureStderr();
    // Floor 1 needs no write, so floor 2 is the first map to fail. Unlike a load, a new game does
    // not keep the old state when the maps cannot be written: it returns false but has started.
    EXPECT_FALSE(system().LoadSlot(0));
    message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("OD02.txt cannot be written"), std::string::npos)
        << "floor 1 holds a new game's map already: " << message;
    EXPECT_EQ(party().Money, 100) << "the new game starts all the same";
}

TEST_F(SlotLoadTest, TheHeaderStepAfterACompleteSaveNeverReportsFailure)
{
    FillSavedState(1);
    ASSERT_TRUE(system().SaveSlot(4));
    const Bytes header = ReadBytes(Folder(4) / "SHD01.vqs");
    // No byte can be written now, so the call succeeds only because it finds the header on disk
    // equal to the one it would write.
    SetAtomicWriteLimitForTesting(0);
    EXPECT_TRUE(system().SaveSlotHeader(4)) << "the swap already put this header in";
    EXPECT_EQ(ReadBytes(Folder(4) / "SHD01.vqs"), header);
    // The money is part of the header, so one coin more is enough to need a write, which the limit
    // then refuses.
    party().Money += 1;
    EXPECT_FALSE(system().SaveSlotHeader(4)) << "a header that differs and cannot be written";
}

TEST_F(SlotLoadTest, AHeaderFileThatIsNotExactlyTheHeaderIsWrittenAgain)
{
    FillSavedState(1);
    ASSERT_TRUE(system().SaveSlot(4));
    const std::filesystem::path path = Folder(4) / "SHD01.vqs";
    const Bytes header = ReadBytes(path);
    // In both longer cases the file begins with exactly the right header, so comparing only the
    // header's own bytes would wrongly accept it.
    Bytes longer = header;
    longer.push_back(0);
    Bytes farLonger = header;
    farLonger.resize(header.size() + (1 << 20), 0xFF);
    const std::pair<const char*, Bytes> kCases[] = {
        { "one byte more", longer },
        { "a megabyte more", farLonger },
        { "one byte short", Bytes(header.begin(), header.end() - 1) },
        { "empty", {} },
    };
    for (const auto& [name, bytes] : kCases) {
        SCOPED_TRACE(name);
        WriteBytes(path, bytes);
        EXPECT_TRUE(system().SaveSlotHeader(4));
        EXPECT_EQ(ReadBytes(path), header);
    }
}

TEST_F(SlotLoadTest, AMissingCharacterFileOrMapCopyGivesFreshValuesAndAnUnexploredFloor)
{
    FillSavedState(1);
    WriteExploredPattern(9, '#');
    ASSERT_TRUE(system().SaveSlot(2));
    std::filesystem::remove(Folder(2) / "C10.vqs");
    std::filesystem::remove(Folder(2) / "D09.txt");
    ASSERT_TRUE(system().LoadSlot(2));
    EXPECT_EQ(character(10).Level, 1);
    EXPECT_EQ(character(10).SkillPoints, 0);
    EXPECT_EQ(character(11).Level, 100 + 12);
    // Floor 9 still had its '#' pattern in data/ before the load, so the load must blank it and
    // not just skip the missing copy. Character 11, loaded with its saved level 112, shows that
    // only the missing files fall back.
    EXPECT_EQ(ReadBytes(ExploredMap(9)), ReadBytes(Folder(2) / "D01.txt")) << "D01 was never explored";
}

// The load keeps the paths of a slot's files and of the explored maps from one load to the next: a load in another
// game folder must read and write that folder's files.
TEST_F(SlotLoadTest, ALoadAfterTheGameFolderChangedReadsAndWritesTheNewFolder)
{
    FillSavedState(1);
    WriteExploredPattern(9, '#');
    ASSERT_TRUE(system().SaveSlot(2));
    // This first load fills in the paths that the next one could wrongly use again.
    ASSERT_TRUE(system().LoadSlot(2));
    const Bytes explored = ReadBytes(ExploredMap(9));

    const std::filesystem::path other = Root().string() + "-other";
    std::filesystem::copy(Root(), other, std::filesystem::copy_options::recursive);
    // The other folder now lacks two files that this one has. If the second load still read the
    // old paths, it would find character 10 and the explored floor 9.
    std::filesystem::remove(other / "save/save2/C10.vqs");
    std::filesystem::remove(other / "save/save2/D09.txt");
    platform::SetGameFolder(other.string());
    const bool loaded = system().LoadSlot(2);
    // Everything needed from the other folder is read before it is deleted, and the game folder is
    // set back before the first ASSERT, so a failure cannot leave the game pointing at a folder
    // that is gone.
    const Bytes otherExplored = ReadBytes(other / "data/OD09.txt");
    platform::SetGameFolder(Root().string());
    std::filesystem::remove_all(other);

    ASSERT_TRUE(loaded);
    EXPECT_EQ(character(10).Level, 1) << "the other folder's slot has no C10.vqs";
    EXPECT_EQ(character(11).Level, 100 + 12);
    EXPECT_EQ(otherExplored, ReadBytes(Folder(2) / "D01.txt")) << "the other folder's floor 9 was never explored";
    EXPECT_EQ(ReadBytes(ExploredMap(9)), explored) << "this folder's maps are left alone";
}

TEST_F(SlotLoadTest, ValuesThatIndexOtherTablesAreForcedIntoRange)
{
    FillSavedState(1);
    // Numbers that pick an entry in another table fall back to 0, while a level goes to the nearer
    // end of its range: 0 becomes 1 and 2000000000 becomes 99999.
    party().FormationSlots[2] = 200;
    town().FavouriteSlots[1][4] = 77;
    character(5).EquipSlots[1] = 60000;
    character(5).StyleId = 99;
    character(6).Level = 0;
    character(7).Level = 2000000000;
    ASSERT_TRUE(system().SaveSlot(2));
    ASSERT_TRUE(system().LoadSlot(2));
    EXPECT_EQ(party().FormationSlots[2], 0);
    EXPECT_EQ(town().FavouriteSlots[1][4], 0);
    EXPECT_EQ(character(5).EquipSlots[1], 0);
    EXPECT_EQ(character(5).StyleId, 0);
    EXPECT_EQ(character(6).Level, 1);
    EXPECT_EQ(character(7).Level, 99999);
    // A style in range comes through unchanged: character 8 was filled with 100 + 9 % 16 = 109.
    EXPECT_EQ(character(8).StyleId, 100 + (8 + 1) % 16);
}

// A damaged formation loads whole: each joined character at most once, nobody who never joined, and somebody in the
// front row.
TEST_F(SlotLoadTest, ADamagedFormationLoadsWithEachJoinedCharacterOnceAndAFrontRow)
{
    // Roster numbers 2, 5, 8, 11, ... (n + 1 a multiple of 3) have not joined in the saved state.
    const FormationCase cases[] = {
        { "front row out of range", { 60, 0, 255, 49, 4, 0, 7, 0, 0, 0, 0, 9 },
            { 4, 7, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "more reserves than places", { 0, 0, 0, 0, 1, 3, 4, 6, 7, 9, 0, 0 }, { 1, 3, 4, 6, 0, 0, 0, 0, 7, 9, 0, 0 } },
        { "front row kept", { 0, 3, 0, 0, 1, 4, 0, 0, 0, 0, 0, 0 }, { 0, 3, 0, 0, 1, 4, 0, 0, 0, 0, 0, 0 } },
        { "nobody at all", Formation(12, 0), { 1, 3, 4, 6, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "nobody in range", Formation(12, 49), { 1, 3, 4, 6, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "one character in every front slot", { 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 },
            { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "two characters twice", { 1, 1, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0 }, { 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "a front-row member again in reserve", { 1, 3, 4, 6, 1, 0, 0, 0, 0, 0, 0, 4 },
            { 1, 3, 4, 6, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "characters who never joined", { 41, 44, 47, 2, 0, 0, 0, 0, 0, 0, 0, 0 },
            { 1, 3, 4, 6, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "a never-joined front row before the reserve", { 2, 5, 0, 0, 7, 7, 9, 0, 0, 0, 0, 0 },
            { 7, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    };
    FillSavedState(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(system().SaveSlot(2));
        // One byte for each slot, which is why the cases can use numbers up to 255. The file is
        // replaced after the save, so the formation left by the case before plays no part.
        Bytes file(c.saved.begin(), c.saved.end());
        WriteBytes(Folder(2) / "PPC01.vqs", file);
        ASSERT_TRUE(system().LoadSlot(2));
        // Numbers out of range or never joined and second seatings become 0 first. Only if that
        // empties the first four slots do the reserves move up in order: from { 60, 0, 255, 49, 4,
        // 0, 7, ... 9 } only 4, 7 and 9 remain and take slots 0 to 2. If nobody remains at all,
        // the first four who joined are seated, here 1, 3, 4 and 6.
        EXPECT_EQ(Formation(std::begin(party().FormationSlots), std::end(party().FormationSlots)), c.loaded);
    }
}

// A favourite becomes the formation when it is recalled, so it loads as whole as the formation; one left with nobody
// in it stays empty rather than seating anybody the player never stored there.
TEST_F(SlotLoadTest, ADamagedFavouriteLoadsWholeAsTheFormationDoes)
{
    // Roster numbers 2, 5, 8, 11, ... (n + 1 a multiple of 3) and 40 to 43 have not joined in the saved state.
    const FormationCase cases[] = {
        { "nobody", Formation(12, 0), Formation(12, 0) },
        { "nobody in range", Formation(12, 0xFF), Formation(12, 0) },
        { "one member in the back row only", { 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0 },
            { 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "characters who never joined", { 40, 41, 42, 43, 0, 0, 0, 0, 0, 0, 0, 0 }, Formation(12, 0) },
        { "one character twice and a never-joined one", { 1, 2, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0 },
            { 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0 } },
    };
    FillSavedState(1);
    // Cleared before the save, so that the slot itself says these four never joined.
    for (int n = 40; n <= 43; ++n)
        party().JoinedFlag[n] = 0;
    ASSERT_TRUE(system().SaveSlot(2));
    const Bytes totals = ReadBytes(Folder(2) / "PEX01.vqs");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = totals;
        // The favourites start at offset 138 with twelve bytes each, so favourite 1 fills 150 to
        // 161. Every case patches a fresh copy of the totals, and nothing else in the file
        // changes.
        std::copy(c.saved.begin(), c.saved.end(), file.begin() + 138 + 12); // favourite 1
        WriteBytes(Folder(2) / "PEX01.vqs", file);
        ASSERT_TRUE(system().LoadSlot(2));
        // In { 1, 2, 1, 0, 3, ... } the 2 never joined and the second 1 is a repeat, so 1 and 3
        // keep their places. With the front row empty, the lone 7 moves from slot 8 to slot 0.
        EXPECT_EQ(Formation(std::begin(town().FavouriteSlots[1]), std::end(town().FavouriteSlots[1])), c.loaded);
        EXPECT_EQ(town().FavouriteUsed[1], 1) << "still a stored favourite";
    }
}

// A join flag the game never writes (2 to 255) loads as joined, for everything that asks: a member the formation
// keeps is one the roster lists and the panels show, and a save writes the flag back as the game writes it.
TEST_F(SlotLoadTest, ADamagedJoinFlagLoadsAsJoinedForEverythingThatAsks)
{
    FillSavedState(1);
    ASSERT_TRUE(system().SaveSlot(2));
    Bytes joined = ReadBytes(Folder(2) / "PCF01.vqs");
    // Taken from the front row, the reserve and the last slot, so the damaged flags belong to
    // characters the formation is using.
    const int seated[] = { party().FormationSlots[0], party().FormationSlots[5], party().FormationSlots[11] };
    // The first value past 1, and two that a signed byte would read as negative, so that neither a
    // test for exactly 1 nor one for more than 0 on such a byte would do.
    const int damaged[] = { 2, 0x80, 0xFF };
    for (int i = 0; i < 3; ++i)
        joined[size_t(seated[i])] = static_cast<unsigned char>(damaged[i]);
    WriteBytes(Folder(2) / "PCF01.vqs", joined);
    ASSERT_TRUE(system().LoadSlot(2));

    party().BuildRosterList();
    for (const int n : seated) {
        SCOPED_TRACE(n);
        EXPECT_EQ(party().JoinedFlag[n], 1);
        EXPECT_GT(party().FormationStatus(n), 0) << "seated";
        EXPECT_EQ(party().RosterList[n - 1], n) << "listed";
    }
    // Counts every flag of the roster that is not 0 in the damaged file. The game's own count must
    // agree, with the three damaged ones included.
    const int inFile = int(std::count_if(joined.begin(), joined.begin() + 49, [](unsigned char b) { return b != 0; }));
    EXPECT_EQ(party().JoinedCount(), inFile);
    // Saved to another slot, so the flags read back come from the loaded game and not from the
    // damaged file.
    ASSERT_TRUE(system().SaveSlot(3));
    const Bytes written = ReadBytes(Folder(3) / "PCF01.vqs");
    for (const int n : seated)
        EXPECT_EQ(written[size_t(n)], 1) << n;
}

TEST_F(SlotLoadTest, AnEmptyFormationWithNobodyJoinedLoadsTheFourWhoStartEveryGame)
{
    FillSavedState(1);
    ASSERT_TRUE(system().SaveSlot(2));
    WriteBytes(Folder(2) / "PPC01.vqs", Bytes(12, 0));
    Bytes joined = ReadBytes(Folder(2) / "PCF01.vqs");
    // Clears the flags 0 to 48 and leaves the rest, so there is no joined character left to fill
    // the empty formation. The load must then both seat 1 to 4 and mark them as joined.
    std::fill(joined.begin(), joined.begin() + 49, 0);
    WriteBytes(Folder(2) / "PCF01.vqs", joined);
    ASSERT_TRUE(system().LoadSlot(2));
    EXPECT_EQ(std::vector(std::begin(party().FormationSlots), std::end(party().FormationSlots)),
        (std::vector{ 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0 }));
    for (int n = 1; n <= 48; ++n)
        EXPECT_EQ(party().JoinedFlag[n], n <= 4 ? 1 : 0) << n;
    EXPECT_EQ(party().JoinedFlag[52], joined[52]) << "the flags past the roster are kept";
}

TEST_F(SlotLoadTest, ANewGameResetsTheSavedStateOnly)
{
    FillSavedState(1);
    WriteExploredPattern(21, '#');
    // These are not part of the saved state: the town's two fields and the skill's Id have to
    // outlast the new game, while the level of the same skill goes back to 0.
    town().HubCursor = 5;
    town().TownFacility = 7;
    character(3).SkillSlots[30].Id = 510;
    ASSERT_TRUE(system().LoadSlot(0));

    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(party().JoinedFlag[n], n >= 1 && n <= 4 ? 1 : 0) << n;
    EXPECT_EQ(std::vector(std::begin(party().FormationSlots), std::end(party().FormationSlots)),
        (std::vector{ 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(party().Money, 100);
    EXPECT_EQ(party().TotalExp, 0);
    EXPECT_EQ(party().StatusUpsBought, 0);
    EXPECT_EQ(party().BestDiveEscapes, 0);
    EXPECT_EQ(party().HardMode, 0);
    EXPECT_EQ(party().DefeatCount[9001], 0);
    EXPECT_EQ(party().AchievementState[0] + party().AchievementNew[1], 0);
    EXPECT_EQ(system().PlaySeconds, 0);
    EXPECT_EQ(town().FavouriteUsed[2] + town().FavouriteSlots[2][11], 0);
    EXPECT_EQ(dungeon().DefeatMarks[13], 0);
    EXPECT_EQ(events().EventFlag[53], 0) << "the added content is not armed for a new game";
    // A list made from nothing and armed the same way is the measure: a flag left over from the
    // filled state would make the two differ.
    CEventList fresh;
    fresh.ArmNewGameFlags();
    EXPECT_EQ(events().EventFlag, fresh.EventFlag) << "every earlier flag is cleared first";
    EXPECT_EQ(EquipNum[13] + EquipObtained[1], 0);
    EXPECT_EQ(character(3).Level, 1);
    EXPECT_EQ(character(3).SkillPoints, 0);
    EXPECT_EQ(character(3).SkillSlots[30].Level, 0);
    EXPECT_EQ(character(3).SkillSlots[30].Id, 510);
    EXPECT_EQ(town().HubCursor, 5);
    EXPECT_EQ(town().TownFacility, 7);

    Bytes unexplored;
    for (int row = 0; row < 128; ++row) {
        unexplored.insert(unexplored.end(), 128, '.');
        unexplored.insert(unexplored.end(), { '\r', '\n' });
    }
    // The first and the last floor, so a reset that stops one floor short at either end is
    // noticed.
    for (const int floor : { 1, 21 })
        EXPECT_EQ(ReadBytes(ExploredMap(floor)), unexplored) << floor;
}

} // namespace
