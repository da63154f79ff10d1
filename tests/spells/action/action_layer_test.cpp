// The steps the action scripts are written in: record pools, polar points, growth and the shared look frame.
#include "spells/action/kernels.h"
#include "spells/action/spell_animation.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

TEST(PoolTest, SpawnTakesTheFirstFreeRecordAndSetsOnlyItsAge)
{
    std::vector<int> work(100, 0);
    const Pool pool(work.data(), 2, 4);
    work[20] = 5; // record 2 lives
    work[30 + 3] = 42; // record 3 is free but still holds an old field
    int* p = pool.Spawn();
    ASSERT_EQ(p, &work[30]);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[3], 42) << "fields the emitter does not set keep what the record held";
    EXPECT_EQ(pool.Spawn(), &work[40]);
    EXPECT_EQ(pool.Spawn(), nullptr) << "a full pool spawns nothing";
    int spawned = 0;
    pool.Spawn(3, [&](int*) { ++spawned; });
    EXPECT_EQ(spawned, 0);
}

TEST(PoolTest, AClearingPoolZeroesAReusedRecordAndNothingElse)
{
    std::vector<int> work(60, 7);
    for (int r = 0; r < 6; ++r)
        work[size_t(10 * r)] = 0; // every record free, every field stale
    work[10] = 4; // record 1 lives
    work[40] = 9; // and so does record 4, past the pool's end
    const Pool pool(work.data(), 1, 3, kClearOnSpawn);
    int* p = pool.Spawn();
    ASSERT_EQ(p, &work[20]);
    EXPECT_EQ(std::vector<int>(p, p + 10), (std::vector<int>{ 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(work[11], 7) << "a live record keeps its fields";

    Pool::Run run = pool.SpawnRun();
    int* q = run.Spawn();
    ASSERT_EQ(q, &work[30]);
    EXPECT_EQ(std::vector<int>(q, q + 10), (std::vector<int>{ 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 })) << "a run clears too";
    EXPECT_EQ(work[40], 9) << "the clear stops at the record's end";
    EXPECT_EQ(work[41], 7);
    EXPECT_EQ(run.Spawn(), nullptr);
}

TEST(PoolTest, StridesStepsAndFillAllAddressTheirOwnRecords)
{
    std::vector<int> work(200, 0);
    const Pool doubles(work.data(), 2, 3, 20);
    EXPECT_EQ(doubles.Spawn(), &work[40]);
    EXPECT_EQ(doubles.Spawn(), &work[60]);
    EXPECT_EQ(doubles.Number(&work[60]), 3);

    const Pool everySecond(work.data(), 10, 14, 10, 2);
    std::vector<int> visited;
    everySecond.FillAll([&](int* p) { visited.push_back(everySecond.Number(p)); });
    EXPECT_EQ(visited, (std::vector<int>{ 10, 12, 14 }));
    EXPECT_EQ(work[110], 0) << "record 11 is not the pool's";

    work[120] = 30;
    work[121] = 9;
    everySecond.FillAll([](int* p) { p[1] = 7; });
    EXPECT_EQ(work[120], 1) << "fill-all restarts a live record";
    EXPECT_EQ(work[121], 7);

    const Pool small(work.data(), 0, 2, 3);
    small.Spawn();
    EXPECT_EQ(small.Spawn(), &work[3]);
}

TEST(PoolTest, ASpawnRunTakesTheRecordsSpawnWouldInTurn)
{
    // Every second record of 0 to 18, some live; one run and the same number of Spawn() calls on a copy, with a
    // record ahead of the run freed half-way, must take the same records and end at the full pool alike.
    std::vector<int> work(200, 0);
    for (int live : { 0, 4, 6, 12 })
        work[size_t(10 * live)] = 3;
    std::vector<int> copy = work;
    const Pool runPool(work.data(), 0, 18, 10, 2), spawnPool(copy.data(), 0, 18, 10, 2);
    Pool::Run run = runPool.SpawnRun();
    for (int i = 0; i < 8; ++i) {
        if (i == 3) {
            work[120] = 0;
            copy[120] = 0;
        }
        int* byRun = run.Spawn();
        int* bySpawn = spawnPool.Spawn();
        ASSERT_EQ(byRun ? runPool.Number(byRun) : -1, bySpawn ? spawnPool.Number(bySpawn) : -1) << "spawn " << i;
    }
    EXPECT_EQ(work, copy);
    EXPECT_EQ(run.Spawn(), nullptr) << "a full pool spawns nothing";
}

TEST(PolarTest, TruncatesEachCoordinateOnceAfterTheSum)
{
    // cos 120 degrees x 3 is -1.5: the sum 98.5 truncates to 98, where truncating the term first would give 99.
    const ScreenPoint p = Polar(100, 100, 120, kRadiansPerDegree, 3);
    EXPECT_EQ(p.x, 98);
    EXPECT_EQ(p.y, 102);
    EXPECT_EQ(Polar(0, 0, 120, kRadiansPerDegree, 3).x, -1) << "toward zero";
    EXPECT_EQ(PolarFlat(0, 0, 60, kRadiansPerDegree, 100, 3).y, 28);
    EXPECT_EQ(Orbit(100, 100, 120, 3, 120, 3, kRadiansPerDegree).x, 97) << "both circles summed, then truncated";
}

TEST(GrowthTest, HoldsPastThirtyTwoBitsAndStopsAtItsCap)
{
    EXPECT_EQ(Grow(2'000'000'000, 3, 2, 1LL << 40), 3'000'000'000LL);
    EXPECT_EQ(Grow(1LL << 39, 4, 1, 1LL << 40), 1LL << 40);
    EXPECT_EQ(Decay(2'000'000'000, 100, 120), 1'666'666'666) << "the product is taken in 64 bits";
}

TEST(DimmerTest, PlateausStepByATenthOfThemselves)
{
    EXPECT_EQ(BackdropStrength(9, 50, 128), 108);
    EXPECT_EQ(BackdropStrength(10, 50, 128), 128);
    EXPECT_EQ(BackdropStrength(49, 50, 128), 20);
    EXPECT_EQ(BackdropStrength(9, 110, 188), 162);
    EXPECT_EQ(BackdropStrength(109, 110, 188), 26);
}

} // namespace
