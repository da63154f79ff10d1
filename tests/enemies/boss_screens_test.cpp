// Each map enemy, boss and helper standing alone in the boss slot of the battle screen, drawn with the
// generated pictures: its picture must show, at its shadow's scale. With VORLAINE_SCREENSHOT_DIR set the screens are
// kept for a look by eye.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_test.h"
#include "support/screen_look.h"
#include "system/system.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kEnemies[] = { 8001, 8002, 8040, 8060, 8061, 8070, 8090, 8100, 8101, 8150, 8160, 8170, 9001, 9002, 9003,
    9004, 9030, 9031, 9032, 9037, 9040, 9041, 9042, 9050, 9051, 9060, 9061, 9070, 9071, 9072, 9073, 9074, 9075, 9076,
    9077, 9078, 9079, 9080, 9081, 9090, 9091, 9094, 9100, 9101, 9120, 9121, 9122, 9123, 9124, 9130, 9140, 9141, 9150,
    9151, 9160, 9180, 9181, 9182, 9200, 9201, 9202, 9301, 9302, 9303, 9304, 9305, 9306, 9307, 9308, 9309, 9310, 9311,
    9312, 9313, 9314, 9341, 9342, 9343, 9351, 9352, 9353, 9354, 9355, 9356, 9357, 9358, 9359, 9360, 9361, 9362 };

class BossScreenTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    BossScreenTest()
    {
        platform::HeadlessSetDrawing(true);
        SeatFourOnFloorOne();
        battle.actorSlot = 0;
        battle.gauges[0] = kGaugeReady;
    }
};

TEST_P(BossScreenTest, StandsInTheBossSlot)
{
    battle.CreateEnemy(13, GetParam(), 1);
    ASSERT_NE(battle.units[13], nullptr);
    ASSERT_GT(battle.units[13]->Picture, 0);
    system.SceneFrame = 30;
    battle.state = CBattle::kStateCommand;
    battle.commandState = 0;
    const auto draw = [&] {
        dx_clear_screen();
        battle.DrawCommand();
        const uint32_t* pixels = platform::BackBufferPixels();
        return std::vector<uint32_t>(pixels, pixels + 800 * 600);
    };
    const std::vector<uint32_t> shown = draw();
    const std::string name = "boss-" + std::to_string(GetParam()) + ".png";
    KeepScreenshot(name.c_str());
    // The same screen without the enemy's picture: the picture must have covered a good part of the field.
    const int picture = battle.units[13]->Picture;
    battle.units[13]->Picture = 0;
    const std::vector<uint32_t> bare = draw();
    battle.units[13]->Picture = picture;
    int changed = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        changed += shown[i] != bare[i];
    EXPECT_GT(changed, 2000);
}

TEST_F(BossScreenTest, TheFinalBattlesThreeUnitsStandTogether)
{
    const int slots[] = { 13, 15, 16 };
    const int numbers[] = { 9360, 9361, 9362 };
    for (int i = 0; i < 3; ++i)
        battle.CreateEnemy(slots[i], numbers[i], 1);
    system.SceneFrame = 30;
    battle.state = CBattle::kStateCommand;
    battle.commandState = 0;
    dx_clear_screen();
    battle.DrawCommand();
    const uint32_t* pixels = platform::BackBufferPixels();
    const std::vector<uint32_t> together(pixels, pixels + 800 * 600);
    KeepScreenshot("final-battle.png");
    // Each unit's picture must show in the field: hiding one changes the screen.
    for (int slot : slots) {
        SCOPED_TRACE(slot);
        const int picture = battle.units[slot]->Picture;
        battle.units[slot]->Picture = 0;
        dx_clear_screen();
        battle.DrawCommand();
        int changed = 0;
        for (size_t p = 0; p < together.size(); ++p)
            changed += together[p] != platform::BackBufferPixels()[p];
        battle.units[slot]->Picture = picture;
        EXPECT_GT(changed, 2000);
    }
}

INSTANTIATE_TEST_SUITE_P(Boss, BossScreenTest, testing::ValuesIn(kEnemies),
    [](const auto& info) { return "Enemy" + std::to_string(info.param); });

} // namespace
