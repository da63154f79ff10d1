// A boss as its data sheet gives it, and the check of a unit the factory built against it: stats, affinities,
// resistances, kinds, drops in registration order, rewards, preset work, the picture's folder and prefix, the shadow.
#pragma once

#include "battle/battle.h"
#include "enemy_rows_common.h"
#include "support/battle_fixture.h"
#include "tables/asset_names.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

struct SheetDrop {
    int item;
    int rate;
};

struct SheetWork {
    int entry;
    int value;
};

struct BossSheet {
    int number;
    int level;
    int64_t hp;
    int64_t stats[7]; ///< attack, defence, magic, mind, speed, evasion, accuracy
    int exp;
    int money;
    int affinities[9];
    int resistances[14];
    int kinds;
    SheetDrop drops[8];
    const char* picture; ///< folder and prefix the file name starts with; nullptr: the variant loads none
    int shadow;
    SheetWork preset = {}; ///< a work entry the constructor sets (entry 0: none)
};

/// Creates the enemy with the variant in slot 13 and checks it against the sheet; variant 0 never has a picture.
inline void ExpectSheet(BattleWorld& world, const BossSheet& sheet, int variant)
{
    SCOPED_TRACE(testing::Message() << "enemy " << sheet.number << " variant " << variant);
    world.battle->CreateEnemy(13, sheet.number, variant);
    ASSERT_NE(world.battle->units[13], nullptr);
    const CUnit& unit = world.Unit(13);
    EXPECT_EQ(unit.Id, sheet.number);
    EXPECT_EQ(unit.Side, 1);
    EXPECT_EQ(unit.Slot, 13);
    EXPECT_EQ(unit.Level, sheet.level);
    EXPECT_EQ(unit.Hp, sheet.hp);
    EXPECT_EQ(unit.Stats[kStatMaxHp], sheet.hp);
    EXPECT_EQ(unit.Stats[kStatMaxMp], 0);
    EXPECT_EQ(unit.Stats[kStatMaxTp], 0);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(unit.Stats[kStatAttack + i], sheet.stats[i]) << "stat " << kStatAttack + i;
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(unit.Stats[kStatAffinity + i], sheet.affinities[i]) << "affinity " << i;
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(unit.Stats[kStatAilmentResist + i], sheet.resistances[i]) << "resistance " << i;
    for (int kind = 0; kind < kRaceCount; ++kind)
        EXPECT_EQ(unit.RaceFlags[kind], (sheet.kinds >> kind) & 1) << "kind " << kind;
    for (int i = 0; i < kDropEntries; ++i) {
        EXPECT_EQ(unit.DropTable[i].item, sheet.drops[i].item) << "drop " << i;
        EXPECT_EQ(unit.DropTable[i].rate, sheet.drops[i].rate) << "drop " << i;
    }
    EXPECT_EQ(unit.ExpReward, sheet.exp);
    EXPECT_EQ(unit.MoneyReward, sheet.money);
    EXPECT_EQ(unit.ShadowScale, sheet.shadow);
    EXPECT_EQ(unit.BossFlag, 1);
    EXPECT_EQ(unit.HpRegen, 0);
    EXPECT_EQ(unit.MpRegen, 0);
    EXPECT_EQ(unit.Mp, 0);
    EXPECT_STREQ(unit.Name.c_str(), EnemyDisplayName(sheet.number));
    EXPECT_FALSE(unit.Name.empty());
    for (int entry = 0; entry < kAiWorkSize; ++entry)
        ASSERT_EQ(unit.AiWork[entry], entry == sheet.preset.entry ? sheet.preset.value : 0) << "work " << entry;
    if (variant == 0 || !sheet.picture) {
        EXPECT_EQ(unit.Picture, 0);
    } else {
        EXPECT_GT(unit.Picture, 0);
        EXPECT_EQ(EnemyPicturePath(sheet.number, variant).rfind(sheet.picture, 0), 0u)
            << EnemyPicturePath(sheet.number, variant);
    }
}
