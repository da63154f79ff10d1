/*
 * Pins down, byte for byte, what a save slot looks like on disk. Each test puts the game into a
 * known state, saves it, and compares the raw files with bytes laid out by hand from the live
 * fields, so a mistake shared by the game's save and load cannot hide. Numbers wider than a byte
 * are stored with the highest byte first. The last test goes the other way and reads headers back
 * into the town's record.
 */
#include "slot_world.h"

namespace {

class SlotFilesTest : public SlotWorld {};

TEST_F(SlotFilesTest, ANewGameSavedAtOnceHasTheStartingBytes)
{
    ASSERT_TRUE(system().LoadSlot(0));
    // SaveSlot writes the flag to the file with the others, yet the header's count of joined
    // characters below must leave it out: five flags are set, four are counted.
    party().JoinedFlag[99] = 1; // as the frame loop keeps it
    ASSERT_TRUE(system().SaveSlot(1));
    ASSERT_TRUE(system().SaveSlotHeader(1));

    Bytes joined(100, 0);
    for (const int n : { 1, 2, 3, 4, 99 })
        joined[n] = 1;
    EXPECT_EQ(ReadBytes(SlotPath(1, "PCF01.vqs")), joined);
    EXPECT_EQ(ReadBytes(SlotPath(1, "PPC01.vqs")), (Bytes{ 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0 }));
    const Bytes totals = ReadBytes(SlotPath(1, "PEX01.vqs"));
    ASSERT_EQ(totals.size(), 217u);
    // The money, 100 in a new game, takes eight bytes from offset 16 with the highest first, so
    // only the last of them is not zero.
    EXPECT_EQ(Bytes(totals.begin() + 16, totals.begin() + 24), (Bytes{ 0, 0, 0, 0, 0, 0, 0, 100 }));
    EXPECT_EQ(totals[117], 16);
    EXPECT_EQ(ReadBytes(SlotPath(1, "SHD01.vqs"))[18], 4) << "the scratch record 99 is not counted";

    const std::pair<const char*, size_t> sizes[] = { { "PAM01.vqs", 200 }, { "PAC01.vqs", 200 }, { "PKO01.vqs", 20000 },
        { "FOE01.vqs", 1000 }, { "EVF01.vqs", 10000 }, { "EEF01.vqs", 2000 }, { "EEN01.vqs", 4000 }, { "C48.vqs", 373 },
        { "SHD01.vqs", 21 } };
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(ReadBytes(SlotPath(1, name)).size(), size) << name;
    // A map is 128 rows of 128 cells, each row closed by a carriage return and a line feed: 130
    // bytes a row, 16640 in all.
    Bytes unexplored;
    for (int row = 0; row < 128; ++row) {
        unexplored.insert(unexplored.end(), 128, '.');
        unexplored.insert(unexplored.end(), { '\r', '\n' });
    }
    EXPECT_EQ(ReadBytes(SlotPath(1, "D21.txt")), unexplored);
}

TEST_F(SlotFilesTest, TotalsAndHeaderFollowTheFileLayouts)
{
    FillSavedState();
    party().DeepestFloor = 21;
    // Four different bytes, so a wrong byte order or a shifted offset shows. The same number takes
    // eight bytes in the totals and four in the header.
    party().BattlesWon = 0x01020304;
    ASSERT_TRUE(system().SaveSlot(3));
    ASSERT_TRUE(system().SaveSlotHeader(3));

    // The fields follow each other without padding: the one byte for the deepest floor at 52 puts
    // the next field at the odd offset 53. The last favourite slot lands at 138 + 24 + 11 = 173,
    // and bytes 174 to 216 must stay zero.
    Bytes totals(217, 0);
    Put(totals, 0, 8, party().TotalExp);
    Put(totals, 8, 8, party().BattleMoneyTotal);
    Put(totals, 16, 8, party().Money);
    Put(totals, 24, 8, 0x01020304);
    Put(totals, 32, 4, party().Wipes);
    Put(totals, 36, 4, system().PlaySeconds);
    Put(totals, 40, 4, party().ChestsOpened);
    Put(totals, 44, 4, party().ItemsCrafted);
    Put(totals, 48, 4, party().StatReserve);
    Put(totals, 52, 1, 0x15);
    Put(totals, 53, 4, party().LockedChestsOpened);
    Put(totals, 57, 4, party().Escapes);
    Put(totals, 61, 4, party().Dives);
    Put(totals, 65, 4, party().DropsReceived);
    Put(totals, 69, 4, party().WanderersDefeated);
    Put(totals, 73, 8, party().StepsWalked);
    Put(totals, 81, 8, party().ShopSpent);
    Put(totals, 89, 8, party().SalesEarned);
    Put(totals, 97, 8, party().BestDiveExp);
    Put(totals, 105, 8, party().BestDiveMoney);
    Put(totals, 113, 4, party().BestDiveDrops);
    Put(totals, 117, 1, 16);
    Put(totals, 118, 8, party().StatusUpsBought);
    Put(totals, 126, 4, party().BestDiveVictories);
    Put(totals, 130, 4, party().BestDiveEscapes);
    Put(totals, 134, 1, party().HardMode);
    for (int i = 0; i < 3; ++i) {
        Put(totals, 135 + i, 1, town().FavouriteUsed[i]);
        for (int j = 0; j < 12; ++j)
            Put(totals, 138 + 12 * i + j, 1, town().FavouriteSlots[i][j]);
    }
    EXPECT_EQ(ReadBytes(SlotPath(3, "PEX01.vqs")), totals);

    // Counted here from the flags themselves, stopping before 60 so that record 99 stays out. An
    // achievement counts as unlocked from state 2 up.
    int joined = 0;
    for (int n = 0; n < 60; ++n)
        joined += party().JoinedFlag[n] >= 1;
    int unlocked = 0;
    for (const int state : party().AchievementState)
        unlocked += state >= 2;
    Bytes header(21, 0);
    Put(header, 0, 1, 1);
    Put(header, 1, 4, system().PlaySeconds);
    Put(header, 5, 1, 21);
    Put(header, 6, 8, party().Money);
    Put(header, 14, 4, 0x01020304);
    Put(header, 18, 1, joined);
    Put(header, 19, 2, unlocked);
    EXPECT_EQ(ReadBytes(SlotPath(3, "SHD01.vqs")), header);

    // Two bytes for each entry put defeat count 5 at offset 10 and equipment 7 at offset 14. 999
    // needs both bytes (0x03E7), and 200 has the top bit of its low byte set, which a signed byte
    // would spoil.
    party().DefeatCount[5] = 999;
    EquipNum[7] = 200;
    ASSERT_TRUE(system().SaveSlot(3));
    const Bytes defeats = ReadBytes(SlotPath(3, "PKO01.vqs"));
    const Bytes counts = ReadBytes(SlotPath(3, "EEN01.vqs"));
    EXPECT_EQ(Bytes(defeats.begin() + 10, defeats.begin() + 12), (Bytes{ 0x03, 0xE7 }));
    EXPECT_EQ(Bytes(counts.begin() + 14, counts.begin() + 16), (Bytes{ 0x00, 0xC8 }));
}

TEST_F(SlotFilesTest, SavingTheSameStateTwiceGivesTheSameBytes)
{
    FillSavedState();
    ASSERT_TRUE(system().SaveSlot(2));
    const auto first = FolderContents(Root() / "save" / "save2");
    ASSERT_TRUE(system().SaveSlot(2));
    EXPECT_EQ(FolderContents(Root() / "save" / "save2"), first);
    // Ten party files, 48 characters, 21 floor maps and the header. SaveSlotHeader is not called
    // here, so SaveSlot has to write the header by itself.
    EXPECT_EQ(first.size(), 10u + 48 + 21 + 1);
}

TEST_F(SlotFilesTest, TheHeaderIsReadIntoTheTownAndSlotZeroClearsIt)
{
    FillSavedState();
    ASSERT_TRUE(system().SaveSlot(4));
    ASSERT_TRUE(system().SaveSlotHeader(4));
    system().LoadSlotHeader(4);
    // A reference to the town's own record, so the checks after each later LoadSlotHeader see what
    // that call left there.
    const SlotHeaderRecord& h = town().SlotHeader;
    EXPECT_EQ(h.used, 1);
    EXPECT_EQ(h.playSeconds, system().PlaySeconds);
    EXPECT_EQ(h.deepestFloor, 21);
    EXPECT_EQ(h.money, party().Money);
    EXPECT_EQ(h.battlesWon, party().BattlesWon);

    system().LoadSlotHeader(0);
    EXPECT_EQ(h.used, 0);
    EXPECT_EQ(h.money, 0);
    EXPECT_EQ(h.unlockedAchievements, 0);

    system().LoadSlotHeader(5); // never saved: every byte missing
    EXPECT_EQ(h.used, -1);
    // Also creates the slot's folder, which did not exist. The mark stays at -1, apart from the 0
    // of a cleared record and the 1 of a saved slot.
    WriteBytes(SlotPath(5, "SHD01.vqs"), {});
    system().LoadSlotHeader(5);
    EXPECT_EQ(h.used, -1) << "an empty header file marks an empty slot";
}

} // namespace
