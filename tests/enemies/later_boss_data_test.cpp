// The bosses of floors 7 to 20, their helpers, the re-fight and hidden bosses as the factory builds them, one row per
// class and data branch, against values typed from their data sheets apart from the game's own rows. A row of
// variant 1 also checks variant 0, which holds the same data without a picture.
#include "boss_sheet.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/headless_platform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks the data an enemy is built with, branch by branch, against hand-typed sheets. Each row of
// the table becomes one parameterised test that passes number, stats and picture to ExpectSheet in
// a new BattleWorld, while a platform observer collects the path of every file reported missing.
// Two plain tests then cover what a single row can't show: picture paths that classes have in
// common, and names that must equal a character record's FullName. Creation in those two uses slot
// 13 and variant 0, so each new enemy is read before the next is made.
struct BranchSheet {
    // The construction branch passed to ExpectSheet beside the sheet. The table uses 1 to 6 and
    // has no row for 0, because the test derives that check from the row of variant 1.
    int variant;
    // The expected values. 9091 variant 6 and 9094 variant 3 expect zero for level, HP and the
    // seven stats, yet still list affinities, resistances and kinds, so a branch without numbers
    // is pinned too.
    BossSheet sheet;
};

// clang-format off
const BranchSheet kBranches[] = {
    // variant, { number, level, HP, ATK DEF MAG MND SPD EVA HIT, EXP, money, affinities, resistances, kinds, drops, picture, shadow, preset }
    { 1, { 9076, 32, 41500, { 450, 720, 800, 1440, 184, 8, 100 }, 2240, 640, { 200, 80, 66, 100, 200, 100, 100, 100, 100 }, { 32, 80, 80, 80, 32, 80, 200, 20, 100, 20, 100, 60, 50, 50 }, Kind(0), { { 552, 7500 }, { 556, 7500 }, { 274, 3000 } }, "img1/Enemy/07_", 66 } },
    { 1, { 9077, 25, 4800, { 624, 1800, 100, 600, 112, 10, 100 }, 0, 0, { 100, 100, 100, 100, 100, 100, 100, 100, 100 }, { 100, 40, 0, 100, 100, 100, 40, 0, 0, 0, 0, 0, 0, 0 }, Kind(0) | Kind(8), {}, "img1/Enemy/07_", 40 } },
    { 1, { 9078, 25, 3600, { 100, 600, 580, 1800, 100, 2, 120 }, 0, 0, { 100, 100, 100, 100, 100, 100, 100, 100, 100 }, { 100, 40, 0, 100, 100, 100, 40, 0, 0, 0, 0, 0, 0, 0 }, Kind(0) | Kind(8), {}, "img1/Enemy/07_", 40 } },
    { 1, { 9079, 30, 6244, { 680, 960, 680, 960, 104, 2, 100 }, 0, 0, { 66, 100, 140, 300, 180, 100, 100, 80, 100 }, { 0, 40, 0, 40, 0, 0, 66, 0, 0, 0, 0, 0, 0, 0 }, Kind(3), { { 268, 3300 } }, "img1/Enemy/07_", 100 } },
    { 2, { 9079, 114, 156666, { 12800, 30000, 10000, 30000, 300, 2, 100 }, 0, 0, { 66, 100, 140, 300, 180, 100, 100, 80, 100 }, { 0, 40, 0, 40, 0, 0, 66, 0, 0, 0, 0, 0, 0, 0 }, Kind(3), {}, "img1/Enemy/07_", 100 } },
    { 1, { 9080, 34, 56600, { 600, 1000, 900, 3000, 172, 20, 110 }, 3000, 500, { 100, 100, 500, 60, 100, 200, 100, 100, 100 }, { 24, 200, 72, 72, 100, 24, 124, 50, 50, 50, 50, 50, 50, 50 }, Kind(0) | Kind(1) | Kind(5) | Kind(7), { { 269, 3300 }, { 208, 3300 }, { 230, 3300 } }, "img1/Enemy/08_", 100 } },
    { 1, { 9081, 58, 254458, { 2320, 2400, 2400, 8000, 256, 2, 120 }, 7600, 1240, { 80, 60, 100, 1000, 200, 100, 100, 100, 100 }, { 128, 128, 24, 48, 128, 80, 128, 100, 40, 100, 40, 66, 66, 66 }, Kind(1) | Kind(3), { { 285, 3300 }, { 204, 6600 }, { 509, 3300 }, { 558, 10000 } }, "img1/Enemy/08_", 70 } },
    { 1, { 9090, 37, 80720, { 1000, 1500, 1100, 1500, 200, 20, 100 }, 4000, 720, { 100, 40, 132, 132, 200, 200, 80, 100, 100 }, { 24, 96, 72, 32, 200, 72, 200, 24, 48, 24, 48, 24, 50, 50 }, Kind(1) | Kind(4), { { 270, 3300 }, { 512, 10000 }, { 560, 10000 } }, "img1/Enemy/09_", 80 } },
    { 1, { 9091, 34, 7800, { 1000, 1400, 100, 2200, 82, 2, 100 }, 0, 0, { 60, 40, 100, 100, 100, 200, 200, 100, 100 }, { 0, 0, 0, 0, 100, 0, 100, 0, 0, 0, 0, 0, 0, 0 }, Kind(1) | Kind(2), {}, "img1/Enemy/09_", 0 } },
    { 2, { 9091, 34, 13200, { 1000, 2400, 100, 4800, 112, 2, 100 }, 0, 0, { 60, 40, 100, 100, 100, 200, 200, 100, 100 }, { 0, 0, 0, 0, 100, 0, 100, 0, 0, 0, 0, 0, 0, 0 }, Kind(1) | Kind(2), {}, "img1/Enemy/09_", 0 } },
    { 3, { 9091, 34, 17600, { 1000, 2400, 100, 4800, 112, 2, 100 }, 0, 0, { 60, 40, 100, 100, 100, 200, 200, 100, 100 }, { 0, 0, 0, 0, 100, 0, 100, 0, 0, 0, 0, 0, 0, 0 }, Kind(1) | Kind(2), {}, "img1/Enemy/09_", 0 } },
    { 4, { 9091, 34, 22000, { 1000, 2400, 100, 4800, 112, 2, 100 }, 0, 0, { 60, 40, 100, 100, 100, 200, 200, 100, 100 }, { 0, 0, 0, 0, 100, 0, 100, 0, 0, 0, 0, 0, 0, 0 }, Kind(1) | Kind(2), {}, "img1/Enemy/09_", 0 } },
    { 5, { 9091, 34, 26400, { 1000, 2400, 100, 4800, 112, 2, 100 }, 0, 0, { 60, 40, 100, 100, 100, 200, 200, 100, 100 }, { 0, 0, 0, 0, 100, 0, 100, 0, 0, 0, 0, 0, 0, 0 }, Kind(1) | Kind(2), {}, "img1/Enemy/09_", 0 } },
    { 6, { 9091, 0, 0, {}, 0, 0, { 60, 40, 100, 100, 100, 200, 200, 100, 100 }, { 0, 0, 0, 0, 100, 0, 100, 0, 0, 0, 0, 0, 0, 0 }, Kind(1) | Kind(2), {}, "img1/Enemy/09_", 0 } },
    { 1, { 9094, 42, 60000, { 1280, 8000, 960, 8000, 194, 2, 100 }, 4800, 848, { 100, 100, 100, 100, 200, 200, 200, 150, 100 }, { 72, 100, 0, 100, 100, 0, 10000, 60, 0, 60, 0, 100, 0, 0 }, Kind(0) | Kind(11), { { 277, 3300 }, { 264, 5000 } }, "img1/Enemy/06_", 80 } },
    { 2, { 9094, 80, 160000, { 5000, 20000, 5000, 20000, 288, 2, 150 }, 18000, 3980, { 100, 100, 100, 100, 200, 200, 200, 150, 100 }, { 72, 100, 0, 100, 100, 0, 10000, 60, 0, 60, 0, 100, 0, 0 }, Kind(0) | Kind(11), { { 277, 3300 }, { 264, 5000 }, { 293, 10000 } }, "img1/Enemy/12_", 80 } },
    { 3, { 9094, 0, 0, {}, 0, 0, { 100, 100, 100, 100, 200, 200, 200, 150, 100 }, { 72, 100, 0, 100, 100, 0, 10000, 60, 0, 60, 0, 100, 0, 0 }, Kind(0) | Kind(11), { { 277, 3300 }, { 264, 5000 }, { 293, 10000 } }, nullptr, 80 } },
    { 1, { 9100, 50, 78800, { 1500, 3000, 100, 1000, 144, 16, 108 }, 3644, 500, { 60, 100, 100, 100, 200, 60, 200, 100, 100 }, { 80, 80, 80, 80, 120, 80, 120, 0, 32, 0, 32, 32, 32, 32 }, Kind(0) | Kind(1), { { 279, 3300 }, { 223, 6600 }, { 533, 5000 }, { 511, 10000 } }, "img1/Enemy/10_", 0 } },
    { 1, { 9101, 49, 61200, { 1100, 1800, 1100, 1800, 188, 2, 188 }, 3200, 624, { 100, 150, 66, 80, 156, 100, 200, 100, 100 }, { 16, 16, 16, 16, 128, 16, 92, 80, 80, 80, 80, 80, 80, 80 }, Kind(0), { { 34, 3300 }, { 259, 6600 }, { 515, 6600 }, { 566, 10000 } }, "img1/Enemy/10_", 0 } },
    { 1, { 9120, 54, 108800, { 1240, 16000, 1340, 8000, 200, 0, 100 }, 6000, 600, { 100, 60, 100, 60, 150, 200, 200, 200, 100 }, { 100, 100, 100, 100, 100, 100, 100, 60, 0, 60, 0, 100, 50, 50 }, Kind(8) | Kind(11), { { 283, 3300 }, { 504, 5000 } }, "img1/Enemy/12_", 100 } },
    { 1, { 9121, 54, 188000, { 1880, 7200, 1880, 7200, 192, 2, 100 }, 6000, 600, { 200, 200, 200, 200, 100, 100, 66, 100, 100 }, { 100, 100, 100, 100, 100, 100, 100, 60, 0, 60, 0, 100, 50, 50 }, Kind(8) | Kind(11), { { 280, 3300 }, { 509, 5000 } }, "img1/Enemy/12_", 100 } },
    { 1, { 9122, 70, 425226, { 4540, 100, 4540, 100, 288, 12, 110 }, 15400, 2880, { 1000, 50, 100, 100, 1000, 50, 150, 150, 100 }, { 24, 88, 60, 60, 256, 24, 256, 0, 0, 0, 0, 72, 50, 50 }, Kind(0) | Kind(1), { { 293, 3300 }, { 220, 10000 }, { 512, 10000 }, { 540, 10000 } }, "img1/Enemy/12_", 100 } },
    { 1, { 9123, 56, 76000, { 1760, 24000, 100, 24000, 200, 2, 120 }, 8000, 1540, { 100, 100, 100, 500, 100, 100, 50, 100, 100 }, { 128, 100, 0, 100, 100, 0, 10000, 70, 0, 70, 0, 70, 0, 0 }, Kind(0) | Kind(11), { { 21, 3300 }, { 286, 3300 }, { 578, 10000 }, { 575, 10000 } }, "img1/Enemy/12_", 100 } },
    { 1, { 9124, 120, 240000, { 9200, 20000, 9200, 20000, 288, 8, 128 }, 100, 100, { 100, 100, 100, 100, 100, 100, 100, 100, 100 }, { 100, 100, 100, 100, 100, 100, 100, 50, 50, 50, 50, 50, 50, 50 }, Kind(8) | Kind(11), { { 298, 10000 }, { 17, 10000 } }, "img1/Enemy/12_", 50 } },
};
// clang-format on

class LaterBossDataTest : public testing::TestWithParam<BranchSheet> {};

// One test per table row. The sheet comparison and the missing-file check both run even if the
// first one reports a difference, so one run shows wrong numbers and a wrong picture path
// together.
TEST_P(LaterBossDataTest, TheBranchHoldsItsSheetAndItsPicture)
{
    const BranchSheet& branch = GetParam();
    // Created before the world and kept in scope to the end, so that the pictures asked for during
    // ExpectSheet are looked up in the generated game folder.
    const HeadlessPlatform headless(GeneratedGameFolder());
    BattleWorld world;
    std::vector<std::string> missing;
    // The lambda writes into the local vector by reference, so it may stay registered only as long
    // as that vector lives. It must be set before the first enemy is built, or an early miss would
    // go unseen.
    platform::SetMissingFileObserver([&](const std::string& path) { missing.push_back(path); });
    ExpectSheet(world, branch.sheet, branch.variant);
    // The same sheet is used again with variant 0. Rows of variant 2 and up skip this, since their
    // numbers differ: 9079 has 6244 HP in variant 1 but 156666 in variant 2.
    if (branch.variant == 1)
        ExpectSheet(world, branch.sheet, 0);
    // Unregisters the observer before the vector it refers to goes out of scope; otherwise a later
    // test's missing file would write through a dangling reference.
    platform::SetMissingFileObserver(nullptr);
    // GoogleTest evaluates the streamed part only when the expectation fails, so front() is not
    // called on an empty vector.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

// Builds names such as Enemy9094Variant2. GoogleTest requires them to be unique, so a number and
// variant pair may stand in the table only once.
INSTANTIATE_TEST_SUITE_P(Boss, LaterBossDataTest, testing::ValuesIn(kBranches), [](const auto& info) {
    return "Enemy" + std::to_string(info.param.sheet.number) + "Variant" + std::to_string(info.param.variant);
});

// Compares paths between classes rather than with literals, so the test keeps holding if a shared
// picture is renamed for both users at once.
TEST(LaterBossData, PicturesSharedWithOtherClassesAreTheirFiles)
{
    EXPECT_EQ(EnemyPicturePath(9094, 1), EnemyPicturePath(9061, 1));
    EXPECT_EQ(EnemyPicturePath(9094, 2), EnemyPicturePath(9123, 1));
    // An empty path stands for no picture, in agreement with the nullptr that the sheet of 9094
    // variant 3 holds in its picture column.
    EXPECT_EQ(EnemyPicturePath(9094, 3), "");
    BattleWorld world;
    world.battle->CreateEnemy(13, 9094, 0);
    // Taken as a copy, not a reference, because the next creation uses slot 13 again and the first
    // enemy's name has to outlast it.
    const std::string twoStories = world.Unit(13).Name;
    world.battle->CreateEnemy(13, 9123, 0);
    EXPECT_EQ(world.Unit(13).Name, twoStories);
}

// Guards against a name typed by hand into an enemy: each one is compared with the text in the
// character's own record.
TEST(LaterBossData, RosterCharactersCarryTheCharactersFullName)
{
    BattleWorld world;
    // Pairs of enemy number and character record. 9094 and 9123 both point to record 40, which is
    // also why the previous test expects their names to be equal.
    const std::pair<int, int> roster[]
        = { { 9080, 33 }, { 9081, 43 }, { 9090, 35 }, { 9094, 40 }, { 9101, 37 }, { 9123, 40 } };
    for (const auto& [number, character] : roster) {
        SCOPED_TRACE(number);
        // Reuses slot 13 on every pass, with the name checked before the next enemy takes its
        // place.
        world.battle->CreateEnemy(13, number, 0);
        EXPECT_EQ(world.Unit(13).Name, world.Record(character).FullName);
    }
}

} // namespace
