/*
 * Checks how CSystem's TileWipe covers and clears its 60 cells, one per call. ScriptedRandom
 * supplies the cell numbers where the choice matters, so a test can force hits on unsuitable cells
 * and see the retries.
 */
#include "support/headless_platform.h"
#include "support/scripted_random.h"
#include "system/system.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {
class TileWipeTest : public testing::Test {
protected:
    int Covered() const { return int(std::count(system->WipeCells, system->WipeCells + 60, 1)); }

    HeadlessPlatform platform;
    std::unique_ptr<CSystem> system = std::make_unique<CSystem>();
};

TEST_F(TileWipeTest, CoverRetriesUntilItHitsAClearCell)
{
    // Cells 7 and 12 are already covered, so the first two draws are rejected and the third takes
    // cell 40, which makes three covered cells.
    system->WipeCells[7] = 1;
    system->WipeCells[12] = 1;
    ScriptedRandom rng{ { 59, 7 }, { 59, 12 }, { 59, 40 } };
    system->TileWipe(1);
    EXPECT_TRUE(rng.Exhausted());
    EXPECT_EQ(system->WipeCells[40], 1);
    EXPECT_EQ(Covered(), 3);
}

TEST_F(TileWipeTest, UncoverRetriesUntilItHitsACoveredCell)
{
    system->WipeCells[33] = 1;
    ScriptedRandom rng{ { 59, 0 }, { 59, 59 }, { 59, 33 } };
    system->TileWipe(0);
    EXPECT_TRUE(rng.Exhausted());
    EXPECT_EQ(Covered(), 0);
}

TEST_F(TileWipeTest, NothingToDoDrawsNoNumber)
{
    struct Case {
        int mode;
        int coveredBefore;
    };
    // A full cover cannot grow, an empty one cannot shrink, and other modes only draw.
    for (const Case c : { Case{ 1, 60 }, Case{ 0, 0 }, Case{ 2, 25 }, Case{ -1, 25 } }) {
        SCOPED_TRACE(c.mode);
        std::fill(system->WipeCells, system->WipeCells + 60, 0);
        std::fill(system->WipeCells, system->WipeCells + c.coveredBefore, 1);
        // With no cell left to change, retrying could go on forever, so the call must find that
        // out before it asks for a number.
        ScriptedRandom rng{};
        system->TileWipe(c.mode);
        EXPECT_TRUE(rng.Requests().empty());
        EXPECT_EQ(Covered(), c.coveredBefore);
    }
}

TEST_F(TileWipeTest, SixtyCoversFillTheScreenAndSixtyUncoversClearIt)
{
    // A call that gave up on an unsuitable cell would leave the count short of 60.
    for (int i = 0; i < 60; ++i)
        system->TileWipe(1);
    EXPECT_EQ(Covered(), 60);
    for (int i = 0; i < 60; ++i)
        system->TileWipe(0);
    EXPECT_EQ(Covered(), 0);
}
} // namespace
