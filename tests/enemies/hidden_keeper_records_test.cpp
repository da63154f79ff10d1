// The records in the town show the garden keeper with its item even after the item was obtained, when a battle
// would no longer let it drop: the page builds the keeper outside a battle.
#include "battle/unit.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_test.h"
#include "tables/equip_list.h"
#include "town/records_world.h"
#include "town/town.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kKeeper = 9353;
constexpr int kKeeperItem = 317;
constexpr int kShownSlot = 12;

using HiddenKeeperRecords = RecordsFacilityTest;

TEST_F(HiddenKeeperRecords, TheEncyclopediaListsTheKeepersItemOnceObtained)
{
    platform::HeadlessSetDrawing(true);
    EquipObtained[kKeeperItem] = 1;
    party.DefeatCount[kKeeper] = 1;
    party.BattlesWon = 1;
    ASSERT_NO_FATAL_FAILURE(OpenRecords());
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.RecordsState, 10);
    ASSERT_NE(battle.units[kShownSlot], nullptr);
    CUnit& keeper = *battle.units[kShownSlot];
    EXPECT_EQ(keeper.Id, kKeeper);
    EXPECT_EQ(keeper.DropTable[0].item, kKeeperItem);
    EXPECT_EQ(keeper.DropTable[0].rate, 10000);
    LookWithAndWithoutEffects("records-9353.png", 8);

    // The drop line under the page: the same page without the entry loses it.
    const auto dropLine = [] {
        std::vector<uint32_t> pixels;
        for (int y = 524; y < 541; ++y)
            for (int x = 344; x < 584; ++x)
                pixels.push_back(platform::BackBufferPixel(x, y));
        return pixels;
    };
    harness.StepFrames(1);
    const std::vector<uint32_t> listed = dropLine();
    const DropEntry entry = keeper.DropTable[0];
    keeper.DropTable[0] = DropEntry{};
    harness.StepFrames(1);
    const std::vector<uint32_t> without = dropLine();
    keeper.DropTable[0] = entry;
    int changed = 0;
    for (size_t i = 0; i < listed.size(); ++i)
        changed += listed[i] != without[i];
    EXPECT_GT(changed, 200) << "the item's name and rate are drawn";
}

} // namespace
