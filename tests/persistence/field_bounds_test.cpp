/*
 * Writes extreme numbers into the files of a saved slot, loads the slot, and checks whether each
 * field was moved to an end of its bound or kept. A table drives the first test: a row says which
 * bytes to overwrite and which live value to read once the load is done. The second test turns to
 * the bounds themselves and checks that the game's arithmetic still fits its types at their high
 * ends. The last one damages several files together and runs the town's hub on the result. All the
 * damage goes to slot 2, which the fixture fills from slot 0 beforehand.
 */
#include "party/character_sheet_rows.h"
#include "party/party.h"
#include "persistence/field_bounds.h"
#include "slot_world.h"

#include <climits>
#include <functional>

namespace {

using namespace field_bounds;

class FieldBoundsTest : public SlotWorld {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(system().LoadSlot(0));
        // Saving what slot 0 loaded gives slot 2 real files with valid contents, so the bytes a
        // test overwrites are the one thing out of the ordinary in them.
        ASSERT_TRUE(system().SaveSlot(2));
    }

    /// Overwrites `width` bytes at `offset` of one file of slot 2 with `value`, big-endian.
    void Damage(const std::string& file, size_t offset, int width, uint64_t value)
    {
        // The file is read and written back whole, so bytes outside the run stay as they were and
        // several calls on one file add up.
        Bytes bytes = ReadBytes(SlotPath(2, file));
        Put(bytes, offset, width, value);
        WriteBytes(SlotPath(2, file), bytes);
    }

    /// The town's entry into its hub after a load: every record recomputed, then the hub's menu drawn a while.
    void PlayHub()
    {
        system().SceneCode = CSystem::kSceneTown;
        town().ReturnToHub();
        harness.StepFrames(40);
    }
};

// One overwritten field and what it must load as. `stored` is unsigned so that a pattern with the
// top bit set, such as 0x8000000000000000, can be given as it stands; `loaded` is signed because
// bonus points may come back negative.
struct BoundCase {
    const char* name;
    const char* file;
    size_t offset;
    int width;
    uint64_t stored;
    // Runs after the load and reads the live game, not the file. Returning int64_t lets fields of
    // different integer types share one comparison.
    std::function<int64_t(CSystem&)> field;
    int64_t loaded;
};

// The member pointer fits int64_t fields alone, such as Exp; a field of another type needs a
// lambda of its own.
int64_t Char5(CSystem& s, int64_t CCharacter::*field)
{
    return (*s.party->Characters[5]).*field;
}

// Offsets follow the file layout: fourteen 4-byte step counts start at 12 and end where the bonus
// allocation starts, 12 + 4 x 14 = 68. Bonus points take five bytes, a sign byte and then a 4-byte
// size, so 01 00000010 loads as -16. Battles won occupy eight bytes but load from the low four, so
// 0x100000005 gives 5. As for play seconds, 35791395 x 60 = 2147483700 is past INT_MAX
// (2147483647) and gets cut, while 34999999 stays. Item 10 stops at 999, but the unused id 1500
// keeps 0xFFFF.
const BoundCase kCases[] = {
    // What a damaged byte run loads as: moved to the nearer end of the field's bound, or kept when inside it.
    { "level 0", "C05.vqs", 0, 4, 0, [](CSystem& s) { return s.party->Characters[5]->Level; }, 1 },
    { "level too high", "C05.vqs", 0, 4, 0x7FFFFFFF, [](CSystem& s) { return s.party->Characters[5]->Level; },
        kLevel.high },
    { "EXP near 2^63", "C05.vqs", 4, 8, 0x7FFFFFFFFFFFFFF0, [](CSystem& s) { return Char5(s, &CCharacter::Exp); },
        kAmount.high },
    { "EXP wrapped negative", "C05.vqs", 4, 8, 0x8000000000000000,
        [](CSystem& s) { return Char5(s, &CCharacter::Exp); }, 0 },
    { "HP steps at 2^30", "C05.vqs", 12, 4, 0x40000000,
        [](CSystem& s) { return s.party->Characters[5]->StatPoints[0]; }, kStatSteps.high },
    { "speed steps at the bound", "C05.vqs", 12 + 4 * 5, 4, 200000,
        [](CSystem& s) { return s.party->Characters[5]->StatPoints[5]; }, 200000 },
    { "steps read negative", "C05.vqs", 12 + 4 * 2, 4, 0xFFFFFFFF,
        [](CSystem& s) { return s.party->Characters[5]->StatPoints[2]; }, 0 },
    { "affinity steps", "C05.vqs", 12 + 4 * 6, 4, 65536,
        [](CSystem& s) { return s.party->Characters[5]->StatPoints[6]; }, kAffinitySteps.high },
    { "affinity steps at the bound", "C05.vqs", 12 + 4 * 13, 4, 220,
        [](CSystem& s) { return s.party->Characters[5]->StatPoints[13]; }, 220 },
    { "bonus allocation", "C05.vqs", 68, 4, 0x40000000,
        [](CSystem& s) { return s.party->Characters[5]->BonusAlloc[0]; }, kBonusAlloc.high },
    { "bonus points", "C05.vqs", 239, 5, 0x007FFFFFFF, [](CSystem& s) { return s.party->Characters[5]->BonusPoints; },
        kBonusPoints.high },
    { "bonus points negative", "C05.vqs", 239, 5, 0x017FFFFFFF,
        [](CSystem& s) { return s.party->Characters[5]->BonusPoints; }, kBonusPoints.low },
    { "bonus points taken back", "C05.vqs", 239, 5, 0x0100000010,
        [](CSystem& s) { return s.party->Characters[5]->BonusPoints; }, -16 },
    { "skill level", "C05.vqs", 96 + 2 * 20, 2, 0xFFFF,
        [](CSystem& s) { return s.party->Characters[5]->SkillSlots[20].Level; }, kSkillLevel.high },
    { "skill level kept", "C05.vqs", 96 + 2 * 59, 2, 3,
        [](CSystem& s) { return s.party->Characters[5]->SkillSlots[59].Level; }, 3 },
    { "battle counter", "C05.vqs", 261, 4, 0x7FFFFFFF, [](CSystem& s) { return s.party->Characters[5]->BattlePoints; },
        kCounter.high },
    { "total EXP", "PEX01.vqs", 0, 8, 0x7FFFFFFFFFFFFFFF, [](CSystem& s) { return s.party->TotalExp; }, kAmount.high },
    { "money near 2^63", "PEX01.vqs", 16, 8, 0x7FFFFFFFFFFF0000, [](CSystem& s) { return s.party->Money; },
        kAmount.high },
    { "money negative", "PEX01.vqs", 16, 8, 0xFFFFFFFFFFFFFFFF, [](CSystem& s) { return s.party->Money; }, 0 },
    { "money kept", "PEX01.vqs", 16, 8, 999999999999, [](CSystem& s) { return s.party->Money; }, 999999999999 },
    { "battles won, low 32 bits", "PEX01.vqs", 24, 8, 0x100000005, [](CSystem& s) { return s.party->BattlesWon; }, 5 },
    { "battles won", "PEX01.vqs", 24, 8, 0x7FFFFFFF, [](CSystem& s) { return s.party->BattlesWon; }, kCounter.high },
    { "wipes", "PEX01.vqs", 32, 4, 0xFFFFFFFF, [](CSystem& s) { return s.party->Wipes; }, 0 },
    { "play seconds x 60 overflows", "PEX01.vqs", 36, 4, 35791395, [](CSystem& s) { return s.PlaySeconds; },
        kPlaySeconds.high },
    { "play seconds kept", "PEX01.vqs", 36, 4, 34999999, [](CSystem& s) { return s.PlaySeconds; }, 34999999 },
    { "steps walked", "PEX01.vqs", 73, 8, 0x7FFFFFFFFFFFFFFF, [](CSystem& s) { return s.party->StepsWalked; },
        kAmount.high },
    { "status-up steps bought", "PEX01.vqs", 118, 8, 0xFFFFFFFFFFFFFFFF,
        [](CSystem& s) { return s.party->StatusUpsBought; }, 0 },
    { "item count", "EEN01.vqs", 2 * 10, 2, 0xFFFF, [](CSystem&) { return int64_t{ EquipNum[10] }; }, 999 },
    { "count of an unused id", "EEN01.vqs", 2 * 1500, 2, 0xFFFF, [](CSystem&) { return int64_t{ EquipNum[1500] }; },
        0xFFFF },
};

TEST_F(FieldBoundsTest, ADamagedFieldLoadsInsideItsBound)
{
    // Read before the first case runs, while slot 2 still holds what SetUp saved.
    const Bytes pristine[] = { ReadBytes(SlotPath(2, "C05.vqs")), ReadBytes(SlotPath(2, "PEX01.vqs")),
        ReadBytes(SlotPath(2, "EEN01.vqs")) };
    for (const BoundCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // All three files go back to their saved bytes for every case, whichever one it damages;
        // otherwise the previous case's value would still be there at the next load.
        WriteBytes(SlotPath(2, "C05.vqs"), pristine[0]);
        WriteBytes(SlotPath(2, "PEX01.vqs"), pristine[1]);
        WriteBytes(SlotPath(2, "EEN01.vqs"), pristine[2]);
        Damage(c.file, c.offset, c.width, c.stored);
        // The load must succeed in spite of the value: an out-of-range field is corrected and does
        // not make the slot unreadable.
        ASSERT_TRUE(system().LoadSlot(2));
        EXPECT_EQ(c.field(system()), c.loaded);
    }
}

// Play seconds are checked at compile time; the added 59 leaves room for the frames of a second
// already begun, so the bound may be 35791393 at most (x 60 + 59 = 2147483639). The EXP check
// subtracts the largest amount from INT64_MAX instead of adding it to the EXP, since the sum could
// itself overflow. Raising a bound in field_bounds.h has to keep all of these true.
TEST_F(FieldBoundsTest, TheArithmeticOnEveryFieldHoldsAtItsBound)
{
    // Play seconds become frames in an int.
    static_assert(kPlaySeconds.high * 60 + 59 <= INT_MAX);
    // The next status-up price of every character stays a positive 32-bit value.
    for (const CharacterSheetRow& row : kCharacterSheet) {
        const int percent = row.costPercent;
        SCOPED_TRACE(percent);
        // Stat 0 stands for the stats limited by kStatSteps and stat 6 for those limited by
        // kAffinitySteps, the same split as in kCases. A price that wrapped negative would fail
        // here.
        EXPECT_GT(CParty::StatusUpCost(0, int(kStatSteps.high), percent), 0);
        EXPECT_GT(CParty::StatusUpCost(6, int(kAffinitySteps.high), percent), 0);
    }
    // Taking back every level of the highest level returns its EXP on top of the largest amount.
    EXPECT_LT(CParty::ExpForLevels(1, int(kLevel.high), 128), INT64_MAX - kAmount.high);
}

// The smallest damaged slots that used to overflow in the game: each loads and the town's hub plays on it.
TEST_F(FieldBoundsTest, DamagedSlotsPlayTheHubWithoutOverflow)
{
    // 2 x 2^30 is 2147483648, one past INT_MAX; 3 x 2^30 on the next line passes it too.
    Damage("C01.vqs", 12, 4, 0x40000000); // HP steps: 2 x steps wrapped the HP percentage negative
    Damage("C02.vqs", 68 + 4 * 3, 4, 0x40000000); // magic allocation: 3 x allocation
    Damage("PEX01.vqs", 36, 4, 0xFFFFFFF0); // play seconds x 60
    // Money fills bytes 16 to 23 and play seconds 36 to 39 of the same file, so both values stay
    // in place for the one load below.
    Damage("PEX01.vqs", 16, 8, 0x7FFFFFFFFFFFFFFF); // money
    Damage("C03.vqs", 4, 8, 0x7FFFFFFFFFFFFFFF); // EXP
    ASSERT_TRUE(system().LoadSlot(2));
    PlayHub();
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // Files C01 to C03 were overwritten and C04 was not, so the loop covers an untouched
        // character next to the damaged ones.
        const CCharacter& c = character(n);
        EXPECT_GT(c.Hp, 0);
        for (int k = 3; k <= 7; ++k)
            EXPECT_GT(c.StatFinal[k], 0);
    }
}

} // namespace
