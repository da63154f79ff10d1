/*
 * Pins down the byte layout of a character file and how it is read back. Cases save a record to
 * slot 2, then compare the bytes or alter them and load again, which covers signs, short files and
 * missing ones. Skill slots are stored as levels only, so loading must leave the ids in memory
 * alone.
 */
#include "slot_world.h"

namespace {

class CharacterFileTest : public SlotWorld {
protected:
    std::filesystem::path File(int roster) const
    {
        char name[16];
        std::snprintf(name, sizeof name, "C%02d.vqs", roster);
        return SlotPath(2, name);
    }
};

TEST_F(CharacterFileTest, WritesTheFieldsAtTheirOffsets)
{
    CCharacter& c = character(7);
    c.Level = 250;
    c.Exp = 0x0102030405LL;
    for (int i = 0; i < 14; ++i)
        c.StatPoints[i] = 100 + i;
    for (int i = 0; i < 6; ++i)
        c.BonusAlloc[i] = 30 + i;
    c.StyleId = 107;
    c.SkillSlots[0] = { 1, 5 };
    c.SkillSlots[59] = { 1031, 3 };
    c.AptitudeItemUses[4] = 1;
    c.SkillPoints = -3;
    c.BonusPoints = -12;
    for (int i = 0; i < 8; ++i)
        c.Boosts[i] = i + 1;
    c.SkillItemUses = 9;
    c.BattlePoints = 65536;
    c.EquipSlots[0] = 17;
    c.EquipSlots[3] = 280;
    ASSERT_TRUE(system().SaveCharacter(2, 7));

    // Starts as zeros, so fields left unset and the bytes after the last equipment slot are
    // checked as well. Numbers are stored with the high byte first: -3 at offset 236 becomes 01 00
    // 03.
    Bytes expected(373, 0);
    Put(expected, 0, 4, 250);
    Put(expected, 4, 8, 0x0102030405LL);
    for (int i = 0; i < 14; ++i)
        Put(expected, 12 + 4 * i, 4, 100 + i);
    for (int i = 0; i < 6; ++i)
        Put(expected, 68 + 4 * i, 4, 30 + i);
    Put(expected, 92, 4, 107);
    Put(expected, 96, 2, 5); // levels by slot, no ids
    Put(expected, 96 + 2 * 59, 2, 3);
    Put(expected, 216 + 4, 1, 1);
    Put(expected, 236, 3, 0x010003); // sign, then the magnitude 3
    Put(expected, 239, 5, 0x010000000CLL);
    for (int i = 0; i < 8; ++i)
        Put(expected, 244 + 2 * i, 2, i + 1);
    Put(expected, 260, 1, 9);
    Put(expected, 261, 4, 65536);
    Put(expected, 265, 2, 17);
    Put(expected, 271, 2, 280);
    EXPECT_EQ(ReadBytes(File(7)), expected);
}

TEST_F(CharacterFileTest, RoundTripsEveryFieldAndKeepsTheSkillIds)
{
    FillCharacter(character(12), 12); // negative skill points, positive bonus points
    FillCharacter(character(13), 13); // the other way round
    for (const int n : { 12, 13 })
        ASSERT_TRUE(system().SaveCharacter(2, n));
    const SavedState saved = CaptureSavedState(system());
    // Changed after the capture and absent from the file, so it must survive both loads.
    character(12).SkillSlots[20].Id = 4321;
    for (const int n : { 12, 13 }) {
        // Loading slot 0 resets the record first; without it the second load could do nothing and
        // the comparison would still pass.
        system().LoadCharacter(0, n);
        system().LoadCharacter(2, n);
    }
    EXPECT_EQ(CaptureSavedState(system()), saved);
    EXPECT_EQ(character(12).SkillSlots[20].Id, 4321);
}

TEST_F(CharacterFileTest, ASignByteOtherThanOneReadsPositive)
{
    character(3).SkillPoints = -3;
    ASSERT_TRUE(system().SaveCharacter(2, 3));
    Bytes bytes = ReadBytes(File(3));
    // Offset 236 is the sign byte of SkillPoints; the magnitude 3 behind it stays.
    bytes[236] = 2;
    WriteBytes(File(3), bytes);
    system().LoadCharacter(2, 3);
    EXPECT_EQ(character(3).SkillPoints, 3);
}

TEST_F(CharacterFileTest, AShortFileReadsMinusOnePerMissingByte)
{
    ASSERT_TRUE(system().SaveCharacter(2, 4));
    Bytes bytes = ReadBytes(File(4));
    bytes.resize(262); // ends inside BattlePoints
    WriteBytes(File(4), bytes);
    system().LoadCharacter(2, 4);
    // Both bytes are missing and each counts as -1: -1 x 256 - 1 = -257. Equipment is not brought
    // into a range on loading, unlike the battle counter, which has only its high byte left.
    EXPECT_EQ(character(4).EquipSlots[3], -257);
    EXPECT_EQ(character(4).BattlePoints, 0) << "the battle counter reads negative and is brought into its bound";
}

TEST_F(CharacterFileTest, AMissingFileOrSlotZeroGivesTheFreshValues)
{
    for (const int slot : { 0, 2 }) {
        SCOPED_TRACE(slot);
        // Filled again for each slot, so that every fresh value below has to come from the load.
        FillCharacter(character(9), 9);
        character(9).SkillSlots[30].Id = 540;
        system().LoadCharacter(slot, 9);
        const CCharacter& c = character(9);
        EXPECT_EQ(c.Level, 1);
        EXPECT_EQ(c.Exp, 0);
        EXPECT_EQ(c.SkillPoints, 0) << "not the 3 of a newly built record";
        EXPECT_EQ(c.BonusPoints, 0);
        EXPECT_EQ(c.StyleId, 0);
        EXPECT_EQ(c.StatPoints[13], 0);
        EXPECT_EQ(c.SkillSlots[30].Level, 0);
        EXPECT_EQ(c.SkillSlots[30].Id, 540);
        EXPECT_EQ(c.Boosts[7], 0);
        EXPECT_EQ(c.EquipSlots[0], 0);
    }
}

} // namespace
