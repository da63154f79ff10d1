// The records facility on the generated game folder: its menu, the encyclopedia over the defeated enemies, and
// the way from the hub to the achievement page and back.
#include "battle/battle.h"
#include "battle/unit.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "records_world.h"
#include "system/system.h"
#include "town/encyclopedia_mark_rows.h"
#include "town/town.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Slots in the battle's unit array that the encyclopedia borrows: 12 keeps the enemy on show
// between presses, 13 serves the list's rows.
constexpr int kShownSlot = 12;
constexpr int kRowSlot = 13;

// Marks enemies as defeated, opens the encyclopedia and watches the cursor in the town together
// with the unit in slot 12. Defeats must be set before the opening, because the list is built
// then.
class RecordsTest : public RecordsFacilityTest {
protected:
    void Defeat(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            party.DefeatCount[n] = 1;
    }
    // Opens the encyclopedia from the menu's first row.
    void OpenEncyclopedia()
    {
        party.BattlesWon = 1;
        OpenRecords();
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        ASSERT_EQ(town.RecordsState, 10);
    }
    // Borrowed from the slot and null when it is empty. Each move of the cursor builds the unit
    // again, so ask anew after a press instead of keeping the pointer.
    const CUnit* Shown() { return battle.units[kShownSlot].get(); }
};

TEST_F(RecordsTest, EncyclopediaNeedsAWonBattleAndADefeatedEnemy)
{
    struct Case {
        const char* name;
        int battlesWon;
        std::vector<int> defeated;
        bool opens;
    };
    const Case cases[] = {
        { "NoBattleWon", 0, { 101 }, false },
        { "WonButNothingDefeated", 3, {}, false },
        { "WonAndDefeated", 3, { 101 }, true },
    };
    // The facility is opened once for all cases: a refused press stays on the menu, and the case
    // that opens the encyclopedia cancels back to it.
    OpenRecords();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(party.DefeatCount), std::end(party.DefeatCount), 0);
        for (int n : c.defeated)
            party.DefeatCount[n] = 1;
        party.BattlesWon = c.battlesWon;
        EXPECT_EQ(PressPlays(DX_PAD_DECIDE, c.opens ? system.SeDecide : system.SeError), true);
        EXPECT_EQ(town.RecordsState, c.opens ? 10 : 1);
        EXPECT_EQ(Shown() != nullptr, c.opens);
        if (c.opens) {
            ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
        }
    }
}

TEST_F(RecordsTest, ListHoldsEveryDefeatedNumberInAscendingOrder)
{
    // Set out of order and with unlike counts: a number is listed when its count is not zero, so
    // 102 stays out and the size of the count plays no part.
    party.DefeatCount[150] = 2;
    party.DefeatCount[101] = 999;
    party.DefeatCount[9001] = 57; // a boss's stored average level counts as defeated
    party.DefeatCount[102] = 0;
    town.RecordsCursor = 5;
    town.ListDefeatedEnemies();
    // Index of the last entry and not a count: three entries give 2, an empty list gives -1.
    EXPECT_EQ(town.EncyclopediaLast, 2);
    EXPECT_EQ(
        std::vector<int>(town.EncyclopediaList, town.EncyclopediaList + 4), (std::vector<int>{ 101, 150, 9001, 0 }));
    EXPECT_EQ(town.RecordsCursor, 0);
    std::fill(std::begin(party.DefeatCount), std::end(party.DefeatCount), 0);
    town.ListDefeatedEnemies();
    EXPECT_EQ(town.EncyclopediaLast, -1);
    EXPECT_EQ(town.EncyclopediaList[0], 0);
}

TEST_F(RecordsTest, CursorWrapsOneStepAndStopsAtTheEndsOnPageJumps)
{
    // 30 listed enemies: the numbers 101-115 and 140-145, 150-153, 160-164 all have classes.
    std::vector<int> listed;
    for (int n : { 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 140, 141, 142, 143, 144,
             145, 150, 151, 152, 153, 160, 161, 162, 163, 164 })
        listed.push_back(n);
    for (int n : listed)
        party.DefeatCount[n] = 1;
    OpenEncyclopedia();
    ASSERT_EQ(town.EncyclopediaLast, 29);
    struct Case {
        int from;
        int pad;
        int to;
    };
    // Up and down move one row and wrap; left and right jump 23 rows and stop at the ends. 10 + 23
    // = 33 is held at 29, and 20 - 23 = -3 is held at 0.
    const Case cases[] = {
        { 0, DX_PAD_UP, 29 },
        { 29, DX_PAD_DOWN, 0 },
        { 0, DX_PAD_RIGHT, 23 },
        { 10, DX_PAD_RIGHT, 29 },
        { 29, DX_PAD_RIGHT, 29 },
        { 25, DX_PAD_LEFT, 2 },
        { 20, DX_PAD_LEFT, 0 },
        { 7, DX_PAD_DOWN, 8 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " pad " << c.pad);
        town.RecordsCursor = c.from;
        EXPECT_TRUE(PressPlays(c.pad, system.SeSelect));
        EXPECT_EQ(town.RecordsCursor, c.to);
        ASSERT_NE(Shown(), nullptr);
        EXPECT_EQ(Shown()->Id, listed[c.to]);
        EXPECT_NE(Shown()->Picture, 0) << "the shown enemy carries its picture";
        EXPECT_EQ(battle.units[kRowSlot], nullptr) << "a row's enemy lives only while its name is read";
    }
}

TEST_F(RecordsTest, OneListedEnemyIsBuiltAgainOnEveryMove)
{
    Defeat({ 140 });
    OpenEncyclopedia();
    for (int pad : { DX_PAD_UP, DX_PAD_DOWN, DX_PAD_LEFT, DX_PAD_RIGHT }) {
        SCOPED_TRACE(pad);
        // With one entry the cursor goes from 0 to 0 and tells nothing, so the old unit is marked
        // with a level of -1; the mark being gone shows that the unit was built again.
        battle.units[kShownSlot]->Level = -1;
        EXPECT_TRUE(PressPlays(pad, system.SeSelect));
        EXPECT_EQ(town.RecordsCursor, 0);
        ASSERT_NE(Shown(), nullptr);
        EXPECT_NE(Shown()->Level, -1);
    }
}

TEST_F(RecordsTest, AnEnemyWithoutAClassShowsAsUnknownWithAnEmptySlot)
{
    Defeat({ 101, 9999 }); // a defeat count kept for a number no enemy class takes
    OpenEncyclopedia();
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    EXPECT_EQ(town.RecordsCursor, 1);
    EXPECT_EQ(Shown(), nullptr);
    harness.StepFrames(3); // draws both rows and the unknown page without a unit
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Id, 101);
}

TEST_F(RecordsTest, ListDrawsNoRowsBeforeTheFirstEntryOrAfterTheLast)
{
    platform::HeadlessSetDrawing(true);
    Defeat({ 101, 102, 103 });
    OpenEncyclopedia();
    // A row's bar lights its band of the veiled screen, which stays near black; offsets from the cursor's row.
    const auto drawn = [&](int offset) {
        // Rows are 22 pixels apart and the sample lies 10 pixels into the row: offset -2 reads y =
        // 300 - 44 + 10 = 266. The three channels are added up, and a sum above 80 of 765 counts
        // as a lit bar.
        const uint32_t p = platform::BackBufferPixel(280, 300 + 22 * offset + 10);
        return int(p >> 16 & 255) + int(p >> 8 & 255) + int(p & 255) > 80;
    };
    struct Case {
        int cursor;
        int first;
        int last;
    };
    // With three entries, cursor 0 has rows at offsets 0 to 2 and cursor 2 at -2 to 0; offsets out
    // to 3 either way also catch a row drawn past an end.
    for (const Case& c : { Case{ 0, 0, 2 }, Case{ 2, -2, 0 } }) {
        SCOPED_TRACE(c.cursor);
        town.RecordsCursor = c.cursor;
        harness.StepFrames(8);
        for (int offset = -3; offset <= 3; ++offset)
            EXPECT_EQ(drawn(offset), offset >= c.first && offset <= c.last) << "row " << offset;
    }
}

TEST_F(RecordsTest, TheShownEnemyIsSeenThroughThePanelFrameDrawnOverIt)
{
    platform::HeadlessSetDrawing(true);
    Defeat({ 140 });
    OpenEncyclopedia();
    harness.StepFrames(8); // past the enemy's fade-in
    const auto area = [] {
        std::vector<uint32_t> pixels;
        for (int y = 240; y < 300; y += 4)
            for (int x = 535; x < 595; x += 4)
                pixels.push_back(platform::BackBufferPixel(x, y));
        return pixels;
    };
    const std::vector<uint32_t> withEnemy = area();
    CUnit& shown = *battle.units[kShownSlot];
    // Taking the picture away for one frame leaves the same page without the enemy, so the
    // differing pixels come from the enemy. The handle goes back into the unit before the test
    // ends.
    const int picture = std::exchange(shown.Picture, 0);
    harness.StepFrames(1);
    const std::vector<uint32_t> without = area();
    shown.Picture = picture;
    int changed = 0;
    for (size_t i = 0; i < withEnemy.size(); ++i) {
        const uint32_t a = withEnemy[i];
        const uint32_t b = without[i];
        // A pixel counts as changed when its three channel differences add up to more than 60;
        // more than 75 of the 225 samples must pass.
        changed += std::abs(int(a >> 16 & 255) - int(b >> 16 & 255)) + std::abs(int(a >> 8 & 255) - int(b >> 8 & 255))
                + std::abs(int(a & 255) - int(b & 255))
            > 60;
    }
    EXPECT_GT(changed, int(withEnemy.size()) / 3);
}

TEST_F(RecordsTest, LeavingTheEncyclopediaEmptiesTheSlotAndReopeningStartsAtTheTop)
{
    Defeat({ 101, 102, 103 });
    OpenEncyclopedia();
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    // Defeated while the encyclopedia is open: four entries, last index 3, show that reopening
    // builds the list anew.
    party.DefeatCount[104] = 1;
    EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeCancel));
    EXPECT_EQ(town.RecordsState, 1);
    EXPECT_EQ(town.RecordsMenu, 0);
    EXPECT_EQ(town.RecordsCursor, 0);
    EXPECT_EQ(Shown(), nullptr);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_EQ(town.EncyclopediaLast, 3);
    EXPECT_EQ(town.RecordsCursor, 0);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Id, 101);
}

TEST(EncyclopediaMarks, BandsStartAtTheirLowestValue)
{
    struct Case {
        bool affinity;
        int64_t value;
        const char* text;
        unsigned colour;
    };
    // Affinity 33 is still in the first band and 34 starts the second. -1 ends in the top band
    // because its low 32 bits, read without sign, are 4294967295. 100 is the middle mark for
    // affinity but the top one for resistance, so the two tables cannot be swapped unnoticed.
    const Case cases[] = {
        { true, 0, "×", 0x800000 },
        { true, 33, "×", 0x800000 },
        { true, 34, "×", 0xFF0000 },
        { true, 99, "△", 0xFF8080 },
        { true, 100, "―", 0xFFFFFF },
        { true, 299, "◎", 0x64FFFF },
        { true, 300, "★", 0x00FFFF },
        { true, -1, "★", 0x00FFFF },
        { true, (int64_t(1) << 32) + 100, "―", 0xFFFFFF }, // only the low 32 bits count
        { false, 9, "×", 0x800000 },
        { false, 29, "△", 0xFF8080 },
        { false, 30, "―", 0xFFFFFF },
        { false, 99, "◎", 0x64FFFF },
        { false, 100, "★", 0x00FFFF },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.affinity ? "affinity " : "resistance ") << c.value);
        const EncyclopediaMark& mark
            = c.affinity ? MarkFor(kAffinityMarks, c.value) : MarkFor(kResistanceMarks, c.value);
        EXPECT_STREQ(mark.text, c.text);
        EXPECT_EQ(mark.colour, c.colour);
    }
}

TEST_F(RecordsTest, MenuWrapsAndItsBackRowReturnsToTheHub)
{
    OpenRecords();
    EXPECT_TRUE(PressPlays(DX_PAD_UP, system.SeSelect));
    EXPECT_EQ(town.RecordsMenu, 2);
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    EXPECT_EQ(town.RecordsMenu, 0);
    ASSERT_TRUE(harness.Press(DX_PAD_UP));
    // Row 2 is the back row, so decide sounds like a cancel and state 2 runs the way out, which
    // must reach the hub within 40 frames.
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeCancel));
    EXPECT_EQ(town.RecordsState, 2);
    ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == CTown::kHub; }));
    EXPECT_EQ(town.RecordsState, 0);
    EXPECT_EQ(town.RecordsMenu, 0);
    EXPECT_EQ(town.KeeperPicture, 0);
}

} // namespace
