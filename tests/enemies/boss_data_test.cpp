// Every map enemy and boss of floors 1 to 7 as the factory builds it, against values typed from their data sheets
// apart from the game's own rows: stats, affinities, resistances, kinds, drops in registration order, rewards, the
// picture's folder and prefix, and the shadow.
#include "battle/battle.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/battle_fixture.h"
#include "support/game_folder.h"
#include "support/headless_platform.h"
#include "tables/asset_names.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One expected drop. A row lists fewer than eight, and the entries it leaves out become item 0
// with rate 0. The test compares those too, so a drop the factory registers beyond the listed ones
// fails as well.
struct Drop {
    int item;
    int rate;
};

// One row of expected values. The rows fill it by position, so a field that is added or moved here
// has to be added or moved in every row; most fields are integers, and the compiler would accept
// many mix-ups without a word.
struct BossSheet {
    int number;
    int level;
    int64_t hp;
    // The order has to match the run of stat indexes that starts at kStatAttack, since the test
    // compares entry i with Stats[kStatAttack + i].
    int64_t stats[7]; ///< attack, defence, magic, mind, speed, evasion, accuracy
    int exp;
    int money;
    // Offsets from kStatAffinity: the 50 at index 5 of 8001's row is compared with
    // Stats[kStatAffinity + 5].
    int affinities[9];
    // Offsets from kStatAilmentResist. The values are not capped at 100: 9003 expects 1000 at
    // index 6 and 9061 expects 10000 there.
    int resistances[14];
    // A bit mask in which bit k stands for RaceFlags[k], built by joining Kind() values.
    int kinds;
    // In the order of registration, because the test compares by index and the same drops in
    // another order would fail. The array must hold at least kDropEntries entries, which is how
    // far the loop reads.
    Drop drops[8];
    // Written out per row because it does not follow from the number: 9003 expects the img2
    // folder, and 9070 the prefix 05_.
    const char* picture; ///< folder and prefix the file name starts with
    int shadow;
};

// Turns a kind's index into its mask bit, so that several can be joined with |. For 8040, Kind(4)
// | Kind(7) | Kind(10) is 16 + 128 + 1024 = 1168, and the test shifts the mask back down to read
// one flag at a time.
constexpr int Kind(int k)
{
    return 1 << k;
}

// clang-format off
constexpr BossSheet kSheets[] = {
    // number, level, HP, ATK DEF MAG MND SPD EVA HIT, EXP, money, affinities, resistances, kinds, drops, picture, shadow
    { 8001, 9, 6240, { 224, 200, 0, 80, 132, 8, 112 }, 396, 440, { 200, 200, 100, 100, 75, 50, 75, 132, 100 }, { 0, 30, 0, 50, 60, 0, 100, 24, 0, 0, 0, 0, 0, 0 }, Kind(4), { { 6, 640 }, { 513, 5000 }, { 563, 7500 }, { 517, 10000 } }, "img1/Enemy/02_", 160 },
    { 8002, 14, 3800, { 700, 1380, 0, 1380, 90, 1, 100 }, 500, 400, { 200, 200, 60, 100, 100, 100, 75, 140, 100 }, { 0, 100, 0, 40, 100, 0, 128, 16, 0, 16, 0, 0, 16, 16 }, Kind(8), { { 260, 640 }, { 527, 5000 }, { 571, 10000 }, { 572, 800 }, { 511, 2000 } }, "img1/Enemy/03_", 160 },
    { 8040, 24, 24452, { 800, 1440, 440, 800, 188, 1, 120 }, 500, 400, { 200, 200, 100, 50, 140, 50, 100, 100, 100 }, { 32, 70, 0, 70, 32, 0, 128, 32, 32, 32, 32, 32, 32, 32 }, Kind(4) | Kind(7) | Kind(10), { { 262, 640 }, { 513, 8000 }, { 514, 2000 }, { 502, 4000 }, { 254, 2400 }, { 820, 10000 } }, "img1/Enemy/04_", 100 },
    { 8060, 30, 31140, { 660, 720, 660, 2000, 148, 1, 100 }, 880, 400, { 66, 250, 100, 100, 250, 200, 66, 100, 100 }, { 0, 50, 50, 50, 0, 200, 100, 0, 0, 0, 0, 0, 0, 0 }, Kind(0) | Kind(2) | Kind(11) | Kind(12), { { 273, 640 } }, "img1/Enemy/06_", 100 },
    { 8061, 32, 59660, { 1440, 2000, 10, 1000, 212, 20, 98 }, 1440, 640, { 160, 100, 80, 100, 80, 60, 160, 200, 100 }, { 0, 100, 50, 50, 200, 0, 200, 100, 100, 0, 0, 0, 0, 0 }, Kind(0) | Kind(9), { { 508, 5000 }, { 573, 10000 }, { 574, 5000 }, { 503, 5000 }, { 270, 2500 } }, "img1/Enemy/06_", 60 },
    { 8070, 34, 76000, { 1200, 1500, 900, 1500, 140, 1, 100 }, 1560, 560, { 66, 100, 100, 500, 100, 66, 100, 80, 100 }, { 100, 70, 20, 40, 40, 0, 100, 40, 40, 40, 40, 100, 40, 40 }, Kind(2) | Kind(3), { { 266, 720 }, { 562, 1440 }, { 546, 1000 } }, "img1/Enemy/07_", 100 },
    { 8090, 40, 56000, { 1200, 400, 1200, 400, 160, 1, 120 }, 2000, 688, { 50, 300, 66, 300, 100, 100, 300, 100, 100 }, { 100, 66, 100, 100, 100, 100, 100, 50, 50, 50, 50, 50, 50, 50 }, Kind(2) | Kind(3), { { 271, 600 }, { 231, 1500 }, { 524, 1500 }, { 519, 1500 } }, "img1/Enemy/07_", 100 },
    { 8100, 40, 36000, { 1000, 3200, 2340, 3200, 100, 1, 120 }, 2400, 796, { 500, 50, 100, 300, 500, 100, 300, 100, 100 }, { 100, 0, 100, 100, 100, 100, 100, 0, 0, 0, 0, 100, 50, 50 }, Kind(8), { { 272, 640 }, { 540, 960 }, { 572, 640 } }, "img1/Enemy/10_", 100 },
    { 8101, 40, 36000, { 1000, 3200, 2120, 3200, 124, 1, 120 }, 2400, 796, { 50, 500, 100, 300, 500, 100, 300, 100, 100 }, { 100, 100, 100, 0, 100, 100, 100, 0, 0, 0, 0, 100, 50, 50 }, Kind(8), { { 272, 640 }, { 528, 1280 }, { 542, 960 }, { 521, 2400 } }, "img1/Enemy/10_", 100 },
    { 8150, 64, 178000, { 4500, 4500, 3900, 4500, 192, 1, 120 }, 7000, 1888, { 1000, 33, 100, 100, 60, 100, 100, 100, 100 }, { 10, 77, 0, 66, 88, 99, 100, 50, 50, 50, 50, 50, 50, 50 }, Kind(7) | Kind(10), { { 279, 500 }, { 575, 3300 }, { 540, 5000 }, { 570, 5000 } }, "img1/Enemy/13_", 100 },
    { 8160, 124, 1440000, { 8650, 3200, 8250, 3200, 354, 1, 160 }, 32200, 6600, { 66, 150, 100, 100, 150, 50, 1000, 100, 100 }, { 77, 77, 44, 77, 200, 200, 200, 66, 66, 66, 66, 66, 66, 66 }, Kind(2) | Kind(9), { { 284, 10000 } }, "img1/Enemy/16_", 100 },
    { 8170, 71, 288000, { 1800, 3200, 7000, 20000, 256, 1, 160 }, 10800, 2666, { 100, 100, 50, 50, 100, 250, 1000, 100, 100 }, { 100, 100, 100, 48, 100, 24, 200, 50, 50, 0, 50, 50, 50, 50 }, Kind(4) | Kind(9), { { 287, 800 }, { 510, 2500 }, { 519, 5000 } }, "img1/Enemy/16_", 100 },
    { 9001, 4, 1680, { 144, 80, 0, 120, 110, 10, 128 }, 80, 120, { 60, 100, 100, 200, 100, 100, 100, 60, 100 }, { 10, 33, 60, 33, 0, 40, 50, 10, 10, 10, 10, 10, 10, 10 }, Kind(1) | Kind(4) | Kind(9), { { 513, 2500 }, { 563, 10000 }, { 506, 10000 }, { 253, 2500 } }, "img1/Enemy/01_", 50 },
    { 9002, 6, 3580, { 132, 128, 50, 128, 140, 6, 112 }, 200, 188, { 100, 150, 100, 100, 75, 400, 66, 128, 100 }, { 20, 80, 0, 40, 20, 0, 500, 0, 0, 0, 0, 0, 0, 0 }, Kind(0) | Kind(2), { { 513, 10000 }, { 555, 10000 }, { 506, 10000 }, { 541, 5000 }, { 255, 2500 } }, "img1/Enemy/01_", 50 },
    { 9003, 9, 6120, { 64, 128, 180, 256, 124, 2, 110 }, 360, 556, { 160, 160, 160, 160, 160, 80, 80, 80, 100 }, { 12, 64, 0, 120, 24, 30, 1000, 0, 0, 24, 0, 24, 48, 0 }, Kind(0), { { 511, 10000 }, { 555, 10000 }, { 577, 5000 }, { 256, 3300 } }, "img2/Enemy/02_", 50 },
    { 9004, 10, 2880, { 220, 100, 170, 100, 256, 20, 100 }, 188, 188, { 100, 100, 100, 100, 100, 100, 100, 100, 100 }, { 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50 }, Kind(0) | Kind(8), { { 571, 10000 }, { 523, 3300 }, { 218, 3300 } }, "img1/Enemy/02_", 30 },
    { 9030, 32, 40240, { 1320, 600, 1320, 600, 172, 8, 124 }, 480, 240, { 66, 66, 200, 500, 100, 100, 100, 80, 100 }, { 72, 100, 0, 100, 24, 100, 1000, 100, 25, 100, 50, 100, 25, 25 }, Kind(3) | Kind(11), { { 552, 10000 }, { 215, 5000 } }, "img1/Enemy/03_", 80 },
    { 9031, 15, 22000, { 360, 64, 240, 64, 132, 2, 116 }, 600, 455, { 80, 260, 80, 60, 100, 180, 180, 124, 100 }, { 0, 64, 0, 16, 80, 48, 1000, 0, 24, 24, 24, 50, 24, 24 }, Kind(0) | Kind(2) | Kind(11), { { 233, 3300 }, { 257, 3300 }, { 247, 3300 } }, "img1/Enemy/03_", 60 },
    { 9032, 12, 7000, { 300, 480, 200, 480, 180, 20, 150 }, 366, 244, { 100, 100, 160, 160, 160, 80, 80, 80, 100 }, { 200, 60, 20, 20, 100, 60, 100, 0, 0, 24, 0, 48, 48, 0 }, Kind(0) | Kind(5) | Kind(6), { { 522, 10000 }, { 241, 3300 }, { 229, 3300 } }, "img1/Enemy/03_", 50 },
    { 9037, 14, 12800, { 240, 320, 240, 400, 120, 8, 124 }, 480, 240, { 66, 66, 200, 500, 100, 100, 100, 80, 100 }, { 72, 100, 0, 100, 24, 100, 1000, 100, 25, 100, 50, 100, 25, 25 }, Kind(3) | Kind(11), { { 552, 10000 }, { 215, 5000 } }, "img1/Enemy/03_", 80 },
    { 9040, 18, 12800, { 440, 640, 300, 640, 164, 20, 150 }, 496, 300, { 66, 200, 200, 200, 140, 100, 100, 66, 100 }, { 0, 200, 20, 40, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0 }, Kind(0) | Kind(5) | Kind(6), { { 522, 10000 }, { 552, 5000 }, { 242, 3300 }, { 258, 3300 } }, "img1/Enemy/04_", 50 },
    { 9041, 16, 8880, { 450, 200, 40, 200, 280, 20, 100 }, 288, 288, { 100, 100, 100, 100, 100, 100, 100, 100, 100 }, { 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50 }, Kind(0) | Kind(8), { { 571, 10000 }, { 572, 2000 }, { 523, 5000 }, { 211, 2500 } }, "img1/Enemy/04_", 30 },
    { 9042, 20, 18344, { 480, 800, 400, 800, 124, 2, 108 }, 880, 400, { 1000, 60, 80, 100, 100, 80, 200, 100, 100 }, { 20, 60, 40, 60, 0, 0, 200, 20, 20, 20, 20, 40, 20, 20 }, Kind(0), { { 539, 10000 }, { 540, 3300 }, { 14, 5000 }, { 805, 5000 } }, "img1/Enemy/04_", 50 },
    { 9050, 25, 29800, { 520, 800, 400, 1200, 280, 2, 100 }, 1280, 640, { 200, 200, 100, 100, 120, 100, 100, 70, 100 }, { 60, 80, 40, 100, 0, 40, 200, 0, 0, 0, 0, 50, 0, 0 }, Kind(0) | Kind(1) | Kind(7), { { 268, 3300 }, { 803, 3300 }, { 512, 6600 }, { 570, 6600 }, { 542, 10000 } }, "img1/Enemy/05_", 100 },
    { 9051, 26, 27000, { 388, 720, 524, 1480, 156, 2, 108 }, 1400, 800, { 75, 100, 100, 100, 200, 50, 300, 100, 100 }, { 0, 66, 0, 66, 0, 0, 500, 0, 0, 0, 0, 0, 0, 0 }, Kind(0) | Kind(1) | Kind(7), { { 16, 2500 }, { 552, 5000 }, { 511, 10000 }, { 512, 5000 } }, "img1/Enemy/05_", 50 },
    { 9060, 29, 22000, { 555, 3600, 700, 3600, 90, 0, 108 }, 1850, 650, { 300, 200, 50, 100, 100, 100, 50, 200, 100 }, { 0, 80, 0, 40, 0, 0, 200, 0, 100, 0, 100, 0, 50, 50 }, Kind(3) | Kind(7) | Kind(8), { { 211, 5000 }, { 219, 5000 }, { 503, 5000 }, { 531, 5000 }, { 572, 5000 } }, "img1/Enemy/06_", 50 },
    { 9061, 48, 96000, { 3980, 2400, 1200, 2400, 188, 0, 200 }, 5660, 3110, { 100, 100, 100, 100, 200, 200, 200, 150, 100 }, { 60, 100, 0, 100, 100, 0, 10000, 0, 0, 0, 0, 0, 0, 0 }, Kind(0) | Kind(11), { { 803, 10000 }, { 804, 10000 }, { 805, 10000 }, { 292, 10000 } }, "img1/Enemy/06_", 50 },
    { 9070, 22, 18980, { 100, 100, 500, 3600, 150, 0, 200 }, 480, 288, { 500, 50, 100, 100, 100, 100, 100, 150, 100 }, { 60, 60, 0, 200, 60, 0, 200, 100, 0, 0, 0, 100, 0, 0 }, Kind(5) | Kind(8), { { 539, 10000 }, { 540, 6600 }, { 225, 10000 }, { 226, 2500 }, { 207, 5000 } }, "img1/Enemy/05_", 50 },
    { 9071, 26, 22200, { 100, 4000, 550, 400, 155, 0, 200 }, 566, 312, { 50, 500, 100, 100, 100, 100, 100, 150, 100 }, { 60, 60, 100, 100, 60, 0, 200, 0, 100, 0, 0, 100, 0, 0 }, Kind(5) | Kind(8), { { 541, 10000 }, { 542, 6600 }, { 227, 10000 }, { 228, 2500 }, { 211, 5000 } }, "img1/Enemy/06_", 50 },
    { 9072, 26, 22200, { 100, 1200, 550, 1200, 155, 0, 200 }, 566, 312, { 100, 100, 500, 50, 100, 100, 100, 150, 100 }, { 60, 160, 0, 100, 60, 0, 200, 0, 0, 0, 0, 200, 0, 0 }, Kind(5) | Kind(8), { { 544, 6600 }, { 229, 10000 }, { 230, 2500 }, { 223, 5000 } }, "img1/Enemy/06_", 50 },
    { 9073, 30, 25600, { 100, 5000, 620, 900, 160, 0, 200 }, 632, 366, { 100, 100, 50, 500, 100, 100, 100, 150, 100 }, { 160, 60, 0, 100, 60, 0, 200, 0, 0, 0, 100, 100, 0, 0 }, Kind(5) | Kind(8), { { 545, 10000 }, { 546, 6600 }, { 231, 10000 }, { 232, 2500 }, { 219, 5000 } }, "img1/Enemy/07_", 50 },
    { 9074, 30, 25600, { 100, 800, 660, 4000, 200, 0, 200 }, 632, 366, { 100, 100, 100, 100, 500, 100, 100, 50, 100 }, { 60, 60, 0, 100, 160, 0, 200, 0, 0, 1000, 0, 100, 0, 0 }, Kind(5) | Kind(8), { { 547, 10000 }, { 548, 6600 }, { 233, 10000 }, { 234, 2500 }, { 215, 5000 } }, "img1/Enemy/07_", 50 },
    { 9075, 35, 54800, { 1240, 1600, 800, 1600, 196, 0, 108 }, 2880, 400, { 66, 100, 140, 300, 180, 100, 100, 80, 100 }, { 100, 100, 0, 50, 66, 0, 128, 0, 0, 0, 0, 60, 60, 60 }, Kind(3), { { 275, 3300 }, { 212, 3300 }, { 554, 10000 }, { 546, 10000 } }, "img1/Enemy/07_", 100 },
};
// clang-format on

class BossDataTest : public testing::TestWithParam<BossSheet> {};

// Builds the same enemy twice in slot 13, as variant 0 and then as variant 1, and holds both to
// the same sheet. The variants may differ in the picture alone: 0 leaves the handle at 0, 1 has to
// load a file. Paths that could not be found are gathered over both passes and judged once at the
// end.
TEST_P(BossDataTest, VariantsZeroAndOneHoldTheSheetAndOnlyOneLoadsThePicture)
{
    const BossSheet& sheet = GetParam();
    // Declared before the world, so it is set up first and destroyed last, and the platform is
    // there for as long as the battle's objects are.
    const HeadlessPlatform headless(GeneratedGameFolder());
    BattleWorld world;
    std::vector<std::string> missing;
    // The observer keeps a reference to the local vector, so it must be taken off again before the
    // vector goes out of scope.
    platform::SetMissingFileObserver([&](const std::string& path) { missing.push_back(path); });
    for (int variant : { 0, 1 }) {
        SCOPED_TRACE(testing::Message() << "variant " << variant);
        world.battle->CreateEnemy(13, sheet.number, variant);
        // An assertion that ends the test, because the next line needs a unit in the slot.
        ASSERT_NE(world.battle->units[13], nullptr);
        const CUnit& unit = world.Unit(13);
        EXPECT_EQ(unit.Id, sheet.number);
        EXPECT_EQ(unit.Side, 1);
        EXPECT_EQ(unit.Slot, 13);
        EXPECT_EQ(unit.Level, sheet.level);
        EXPECT_EQ(unit.Hp, sheet.hp);
        // Compared with the same sheet value as Hp above, so the enemy has to start at full
        // health.
        EXPECT_EQ(unit.Stats[kStatMaxHp], sheet.hp);
        EXPECT_EQ(unit.Stats[kStatMaxMp], 0);
        EXPECT_EQ(unit.Stats[kStatMaxTp], 0);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(unit.Stats[kStatAttack + i], sheet.stats[i]) << "stat " << kStatAttack + i;
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(unit.Stats[kStatAffinity + i], sheet.affinities[i]) << "affinity " << i;
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(unit.Stats[kStatAilmentResist + i], sheet.resistances[i]) << "resistance " << i;
        // Walks every flag, not just the ones the sheet names, so a surplus kind fails too. With
        // 8001's mask of 16, kind 4 gives (16 >> 4) & 1 = 1 and the others give 0.
        for (int kind = 0; kind < kRaceCount; ++kind)
            EXPECT_EQ(unit.RaceFlags[kind], (sheet.kinds >> kind) & 1) << "kind " << kind;
        for (int i = 0; i < kDropEntries; ++i) {
            EXPECT_EQ(unit.DropTable[i].item, sheet.drops[i].item) << "drop " << i;
            EXPECT_EQ(unit.DropTable[i].rate, sheet.drops[i].rate) << "drop " << i;
        }
        EXPECT_EQ(unit.ExpReward, sheet.exp);
        EXPECT_EQ(unit.MoneyReward, sheet.money);
        EXPECT_EQ(unit.ShadowScale, sheet.shadow);
        // Holds for the 8000 numbers as well as the 9000 ones: each enemy in the table is expected
        // to carry the flag.
        EXPECT_EQ(unit.BossFlag, 1);
        EXPECT_EQ(unit.HpRegen, 0);
        EXPECT_EQ(unit.MpRegen, 0);
        EXPECT_EQ(unit.Mp, 0);
        EXPECT_STREQ(unit.Name.c_str(), EnemyDisplayName(sheet.number));
        // Two empty strings would pass the comparison above, so an enemy without a name has to be
        // caught separately.
        EXPECT_FALSE(unit.Name.empty());
        // The work entries have to start at zero whichever variant is built. The assertion stops
        // at the first entry that differs instead of reporting a long run of them.
        for (int entry = 0; entry < kAiWorkSize; ++entry)
            ASSERT_EQ(unit.AiWork[entry], 0) << "work " << entry;
        // The handle tells whether a picture was loaded: 0 for none, a positive number for one.
        if (variant == 0) {
            EXPECT_EQ(unit.Picture, 0);
        } else {
            EXPECT_GT(unit.Picture, 0);
            // Searching backwards from position 0 can match at the very start and nowhere else, so
            // a result of 0 means that the path begins with the sheet's prefix. The rest of the
            // file name is left open.
            EXPECT_EQ(EnemyPicturePath(sheet.number, 1).rfind(sheet.picture, 0), 0u)
                << EnemyPicturePath(sheet.number, 1);
        }
    }
    platform::SetMissingFileObserver(nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

// The number becomes part of the test's name, and GoogleTest wants those names unique, so an enemy
// may have one row in the table and no more.
INSTANTIATE_TEST_SUITE_P(Boss, BossDataTest, testing::ValuesIn(kSheets),
    [](const auto& info) { return "Enemy" + std::to_string(info.param.number); });

// 9030 and 9037 have separate rows above, level 32 with 40240 HP against level 14 with 12800 HP,
// yet the player is to see the same boss. Both are built as variant 0, which loads no picture, so
// the pictures are compared by path.
TEST(BossData, TheTwoStrengthsOfOneBossAreTwoClassesWithOneNameAndPicture)
{
    BattleWorld world;
    world.battle->CreateEnemy(13, 9030, 0);
    // Copied out as a string because the next CreateEnemy puts another unit into the same slot.
    const std::string name = world.Unit(13).Name;
    world.battle->CreateEnemy(13, 9037, 0);
    EXPECT_EQ(world.Unit(13).Id, 9037);
    EXPECT_EQ(world.Unit(13).Name, name);
    EXPECT_EQ(EnemyPicturePath(9037, 1), EnemyPicturePath(9030, 1));
}

// Ties the enemy's name to the character's own record, so changing one without the other fails
// here.
TEST(BossData, RosterCharactersCarryTheCharactersFullName)
{
    BattleWorld world;
    // Pairs of enemy number and character record. The second cannot be worked out from the first:
    // 9002 goes with 6, but 9031 with 11.
    const std::pair<int, int> roster[]
        = { { 8061, 26 }, { 9002, 6 }, { 9003, 16 }, { 9031, 11 }, { 9042, 17 }, { 9051, 22 }, { 9061, 40 } };
    for (const auto& [number, character] : roster) {
        SCOPED_TRACE(number);
        world.battle->CreateEnemy(13, number, 0);
        EXPECT_EQ(world.Unit(13).Name, world.Record(character).FullName);
    }
}

} // namespace
