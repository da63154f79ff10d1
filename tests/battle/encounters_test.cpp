/*
 * Checks how a battle makes a random group for a floor and cell: which candidates fill
 * EncounterPool, how many enemies are tried and in which order random numbers are spent.
 * MakeRandomEncounter empties the enemy slots, draws the group size, then draws a slot and a pool
 * entry for each attempt. The entry is drawn by index, so a candidate's copies are its weight. The
 * helpers steer the draws through platform::SetRandomHook and must reset it to null before the
 * locals their lambdas refer to go out of scope.
 */
#include "platform/platform.h"
#include "support/battle_fixture.h"
#include "support/param_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

/// Copies in the pool per {number, variant}.
std::map<std::pair<int, int>, int> PoolCopies(const CBattle& b)
{
    std::map<std::pair<int, int>, int> copies;
    for (const EncounterEntry& e : b.EncounterPool)
        if (e.number != 0)
            ++copies[{ e.number, e.variant }];
    return copies;
}

// Counts up to the first free entry (number 0), so anything beyond a gap is not seen; PoolCopies
// scans the whole array instead.
int PoolSize(const CBattle& b)
{
    int size = 0;
    while (size < kEncounterPoolSize && b.EncounterPool[size].number != 0)
        ++size;
    return size;
}

/// Fills the pool of a cell; the slot draws answer 0-4 in turn so that every attempt finds a free slot.
void Encounter(CBattle& b, int floor, int x, int y)
{
    int attempt = 0;
    // The bound 4 marks a slot draw; group-size draws and pool picks are answered with 0.
    platform::SetRandomHook([&attempt](int n) { return n == 4 ? attempt++ % 5 : 0; });
    b.MakeRandomEncounter(floor, x, y);
    platform::SetRandomHook(nullptr);
}

// Zero copies in `some` means that the candidate must be absent. Candidates not listed are covered
// only by the total.
struct PoolCase {
    const char* name;
    int floor, x, y;
    int total;
    std::vector<std::pair<std::pair<int, int>, int>> some; ///< {number, variant} -> copies
};

void PrintTo(const PoolCase& c, std::ostream* os)
{
    *os << c.name;
}

// Paired cells pin the area borders. On floor 3, moving x from 40 to 41 lowers the total from 233
// to 208, exactly the 25 copies of {104, 2}; on floor 16 the 60 copies of {274, 10} make up the
// difference between 660 and 600.
const PoolCase kPoolCases[] = {
    { "Floor1Centre", 1, 60, 60, 400, { { { 103, 1 }, 100 }, { { 101, 1 }, 100 }, { { 102, 1 }, 100 } } },
    { "Floor1NeitherAreaOf105", 1, 80, 60, 400, { { { 105, 1 }, 100 }, { { 104, 1 }, 0 } } },
    { "Floor1Stripe", 1, 52, 10, 415, { { { 104, 1 }, 15 } } },
    { "Floor3XMultipleOf10", 3, 40, 10, 233, { { { 104, 2 }, 25 }, { { 102, 2 }, 100 } } },
    { "Floor3OtherX", 3, 41, 10, 208, { { { 104, 2 }, 0 } } },
    { "Floor4OutsideEveryArea", 4, 10, 10, 0, {} },
    { "Floor7", 7, 0, 0, 650, { { { 160, 1 }, 50 } } },
    { "Floor8NormalEdge", 8, 75, 79, 560, { { { 171, 2 }, 100 } } },
    { "Floor8DeepEdge", 8, 76, 79, 800, { { { 184, 10 }, 100 } } },
    { "Floor13Deep", 13, 100, 100, 600, { { { 250, 10 }, 200 } } },
    { "Floor16DeepWide", 16, 84, 0, 660, { { { 274, 10 }, 60 } } },
    { "Floor16DeepNarrow", 16, 83, 81, 600, { { { 274, 10 }, 0 } } },
    { "Floor16Fullest", 16, 30, 36, 871, { { { 266, 1 }, 71 } } },
    { "Floor20Upper", 20, 10, 80, 590, { { { 297, 1 }, 100 }, { { 291, 2 }, 100 } } },
    { "Floor20Lower", 20, 10, 81, 700, { { { 300, 1 }, 100 }, { { 306, 1 }, 100 } } },
};

class EncounterPoolTest : public testing::TestWithParam<PoolCase> {};

} // namespace

TEST_P(EncounterPoolTest, HoldsTheCandidatesOfTheCell)
{
    BattleWorld world;
    const PoolCase& c = GetParam();
    Encounter(*world.battle, c.floor, c.x, c.y);
    EXPECT_EQ(PoolSize(*world.battle), c.total);
    const auto copies = PoolCopies(*world.battle);
    for (const auto& [key, expected] : c.some) {
        const auto found = copies.find(key);
        EXPECT_EQ(found == copies.end() ? 0 : found->second, expected) << key.first << " (" << key.second << ")";
    }
    // The pool alone, over what an earlier pool left: the same candidates, and no number drawn.
    BattleWorld alone;
    // Planted in the last entry: a refill that overwrote only the front would leave it there, and
    // it would show up as an extra copy of {101, 1} in the comparison below.
    alone.battle->EncounterPool[kEncounterPoolSize - 1] = { 101, 1 };
    int draws = 0;
    platform::SetRandomHook([&draws](int) {
        ++draws;
        return 0;
    });
    alone.battle->FillEncounterPool(c.floor, c.x, c.y);
    platform::SetRandomHook(nullptr);
    EXPECT_EQ(draws, 0);
    // Compares the whole maps, so every candidate counts here and not just those the case names.
    EXPECT_EQ(PoolCopies(*alone.battle), copies);
}

INSTANTIATE_TEST_SUITE_P(Cells, EncounterPoolTest, testing::ValuesIn(kPoolCases), ParamName());

namespace {

/// The exact chance of each group size on a cell, found by walking every sequence of group-size draws. The group
/// size is the number of slot draws r(4) that follow (each answered with a free slot).
std::map<int, double> GroupSizeOdds(int floor, int x, int y)
{
    std::map<int, double> odds;
    BattleWorld world;
    // A stack of draw sequences still to be tried, starting with the empty one. Each walk replays
    // one of them; if another size draw is then asked for, the sequence is replaced by its n + 1
    // extensions, otherwise it is complete and counts towards the odds.
    std::vector<std::vector<int>> pending{ {} };
    while (!pending.empty()) {
        const std::vector<int> prefix = pending.back();
        pending.pop_back();
        size_t used = 0;
        bool branched = false;
        double chance = 1.0;
        int slotDraws = 0;
        platform::SetRandomHook([&](int n) {
            // Slot draws are told apart by their bound alone, so this walk relies on no group-size
            // draw having the bound 4.
            if (n == 4)
                return slotDraws++ % 5;
            // After the first slot draw the size is settled and the other draws are pool picks,
            // which need no branching. After a branch the walk is merely run out with zeros.
            if (slotDraws > 0 || branched)
                return 0;
            if (used < prefix.size()) {
                // r(n) answers 0 to n, so each replayed draw has n + 1 equally likely results.
                chance /= n + 1;
                return prefix[used++];
            }
            for (int v = 0; v <= n; ++v) {
                auto longer = prefix;
                longer.push_back(v);
                pending.push_back(longer);
            }
            branched = true;
            return 0;
        });
        world.battle->MakeRandomEncounter(floor, x, y);
        platform::SetRandomHook(nullptr);
        // Walks that branched are dropped, as their extensions replay them in full. Different
        // sequences can end in the same size, so their chances add up. A floor with no draws at
        // all ends here on the first walk with size 0 and chance 1.
        if (!branched)
            odds[slotDraws] += chance;
    }
    return odds;
}

struct OddsCase {
    const char* name;
    int floor, x, y;
    std::map<int, double> odds;
};

void PrintTo(const OddsCase& c, std::ostream* os)
{
    *os << c.name;
}

// Floor4Upper shows the sum: the size is 2 + r(2), plus one when r(99) is below 33. Size 2 needs
// 1/3 x 67/100 = 67/300, size 5 needs 1/3 x 33/100 = 0.11, and size 3 collects 67/300 + 33/300 =
// 1/3. The decimal points keep the fractions from being integer divisions.
const OddsCase kOddsCases[] = {
    { "Floor1Base2", 1, 60, 60, { { 1, 50 / 151. }, { 2, 50 / 151. }, { 3, 50 / 151. }, { 4, 1 / 151. } } },
    { "Floor1Base3", 1, 10, 10,
        { { 1, 17 / 151. }, { 2, 33 / 151. }, { 3, 34 / 151. }, { 4, 33 / 151. }, { 5, 34 / 151. } } },
    { "Floor2", 2, 50, 50, { { 3, 1. } } },
    { "Floor4Lower", 4, 40, 61, { { 1, 0.11 }, { 2, 1 / 3. }, { 3, 1 / 3. }, { 4, 67 / 300. } } },
    { "Floor4Upper", 4, 40, 60, { { 2, 67 / 300. }, { 3, 1 / 3. }, { 4, 1 / 3. }, { 5, 0.11 } } },
    { "Floor5Near", 5, 60, 59, { { 1, 0.11 }, { 2, 1 / 3. }, { 3, 1 / 3. }, { 4, 67 / 300. } } },
    { "Floor6Far", 6, 60, 60, { { 2, 67 / 300. }, { 3, 1 / 3. }, { 4, 1 / 3. }, { 5, 0.11 } } },
    { "Floor7", 7, 0, 0, { { 2, 0.5 }, { 3, 0.5 } } },
    { "Floor8Deep", 8, 100, 100, { { 2, 1 / 3. }, { 3, 1 / 3. }, { 4, 1 / 3. } } },
    { "Floor9Normal", 9, 10, 10, { { 2, 1 / 8. }, { 3, 3 / 8. }, { 4, 1 / 4. }, { 5, 1 / 4. } } },
    { "Floor9Deep", 9, 75, 10, { { 2, 1 / 3. }, { 3, 1 / 3. }, { 4, 1 / 3. } } },
    { "Floor12", 12, 100, 100, { { 2, 1 / 8. }, { 3, 3 / 8. }, { 4, 1 / 4. }, { 5, 1 / 4. } } },
    { "Floor13Normal", 13, 10, 10, { { 2, 67 / 200. }, { 3, 133 / 200. } } },
    { "Floor14Normal", 14, 10, 10, { { 2, 67 / 300. }, { 3, 133 / 300. }, { 4, 1 / 3. } } },
    { "Floor15Normal", 15, 10, 10, { { 2, 0.25 }, { 3, 0.25 }, { 4, 0.25 }, { 5, 0.25 } } },
    { "Floor16Deep", 16, 10, 81, { { 2, 1 / 3. }, { 3, 1 / 3. }, { 4, 1 / 3. } } },
    { "Floor18", 18, 0, 0, { { 2, 0.25 }, { 3, 0.25 }, { 4, 0.25 }, { 5, 0.25 } } },
    { "Floor19", 19, 0, 0, { { 2, 67 / 300. }, { 3, 133 / 300. }, { 4, 1 / 3. } } },
    { "Floor20Upper", 20, 0, 80, { { 2, 67 / 300. }, { 3, 133 / 300. }, { 4, 1 / 3. } } },
    { "Floor20Lower", 20, 0, 81, { { 1, 1. } } },
    { "Floor21", 21, 0, 0, { { 0, 1. } } },
};

class GroupSizeOddsTest : public testing::TestWithParam<OddsCase> {};

} // namespace

TEST_P(GroupSizeOddsTest, MatchTheFloorsRule)
{
    const OddsCase& c = GetParam();
    const auto odds = GroupSizeOdds(c.floor, c.x, c.y);
    // Comparing the number of sizes first makes a group size that the table does not list fail as
    // well.
    ASSERT_EQ(odds.size(), c.odds.size());
    for (const auto& [size, chance] : c.odds) {
        // Stops before at(), which would throw on a missing size.
        ASSERT_TRUE(odds.contains(size)) << size;
        // The walked odds are sums of rounded products, hence the small tolerance.
        EXPECT_NEAR(odds.at(size), chance, 1e-12) << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Floors, GroupSizeOddsTest, testing::ValuesIn(kOddsCases), ParamName());

// The entry draw is bounded by the pool size less one, so 405 picks the last of 406 copies and 0
// the first. The slot answers 0, 1, 2 and 4 do not repeat, so no attempt meets a slot filled by an
// earlier one.
TEST(RandomEncounter, SizeDrawsComeFirstThenASlotAndAnEntryPerAttempt)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    // A leftover with a recognisable number in the very slot the first attempt will take.
    world.Enemy(12, 7777);
    // Floor 4 at y 60: 2 + r(2) = 3, r(99) = 32 adds one: four attempts over a pool of 406 copies.
    ScriptedRandom rng{ { 2, 1 }, { 99, 32 }, { 4, 0 }, { 405, 405 }, { 4, 1 }, { 405, 0 }, { 4, 2 }, { 405, 300 },
        { 4, 4 }, { 405, 17 } };
    b.MakeRandomEncounter(4, 40, 60);
    EXPECT_TRUE(rng.Exhausted());
    ASSERT_NE(b.units[12], nullptr) << "the first attempt takes slot 12";
    EXPECT_NE(b.units[12]->Id, 7777) << "the old group is gone";
}

// Size 2 + 0, with roll 50 adding nothing, gives two attempts. Each pick is drawn as r(-1), the
// pool size 0 less one. Both attempts can name slot answer 3 because the first leaves that slot
// free.
TEST(RandomEncounter, AnEmptyPoolStillSpendsEveryAttempt)
{
    BattleWorld world;
    // Floor 5 outside its areas: the pool is empty, each attempt takes entry 0 (number 0) and creates nothing.
    ScriptedRandom rng{ { 2, 0 }, { 99, 50 }, { 4, 3 }, { -1, 0 }, { 4, 3 }, { -1, 0 } };
    world.battle->MakeRandomEncounter(5, 0, 0);
    EXPECT_TRUE(rng.Exhausted());
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
        EXPECT_EQ(world.battle->units[slot], nullptr);
}

// The old enemies must go even when no group follows, and the empty script expects no draw for it.
TEST(RandomEncounter, FloorsWithoutEncountersEmptyTheEnemySlots)
{
    BattleWorld world;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
        world.Enemy(slot);
    ScriptedRandom rng{};
    world.battle->MakeRandomEncounter(21, 64, 64);
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
        EXPECT_EQ(world.battle->units[slot], nullptr);
    EXPECT_EQ(PoolSize(*world.battle), 0);
}

TEST(RandomEncounter, CandidatesAppendToTheFirstFreeEntriesAndAFullPoolDropsTheRest)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    // The copies are the middle argument; zero or a negative count adds nothing.
    b.AddEncounterCandidate(101, 0, 1);
    b.AddEncounterCandidate(101, -3, 1);
    EXPECT_EQ(PoolSize(b), 0);
    b.AddEncounterCandidate(101, kEncounterPoolSize - 2, 1);
    // Two entries are left, so two of the five copies fit and the other three are dropped.
    b.AddEncounterCandidate(102, 5, 2);
    EXPECT_EQ(PoolSize(b), kEncounterPoolSize);
    EXPECT_EQ(PoolCopies(b)[std::pair(102, 2)], 2);
}
