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
#include <utility>
#include <vector>

namespace {

constexpr int kEnemies[] = { 8001, 8002, 8040, 8060, 8061, 8070, 8090, 8100, 8101, 8150, 8160, 8170, 9001, 9002, 9003,
    9004, 9030, 9031, 9032, 9037, 9040, 9041, 9042, 9050, 9051, 9060, 9061, 9070, 9071, 9072, 9073, 9074, 9075, 9076,
    9077, 9078, 9079, 9080, 9081, 9090, 9091, 9094, 9100, 9101, 9120, 9121, 9122, 9123, 9124, 9130, 9140, 9141, 9150,
    9151, 9160, 9180, 9181, 9182, 9200, 9201, 9202, 9301, 9302, 9303, 9304, 9305, 9306, 9307, 9308, 9309, 9310, 9311,
    9312, 9313, 9314, 9341, 9342, 9343, 9351, 9352, 9353, 9354, 9355, 9356, 9357, 9358, 9359, 9360, 9361, 9362 };

class BossScreenTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    using Screen = std::vector<uint32_t>;

    BossScreenTest()
    {
        platform::HeadlessSetDrawing(true);
        SeatFourOnFloorOne();
        battle.actorSlot = 0;
        battle.gauges[0] = kGaugeReady;
    }

    /// The command page with the field as it stands.
    Screen DrawField()
    {
        system.SceneFrame = 30;
        battle.state = CBattle::kStateCommand;
        battle.commandState = 0;
        dx_clear_screen();
        battle.DrawCommand();
        const uint32_t* pixels = platform::BackBufferPixels();
        return Screen(pixels, pixels + 800 * 600);
    }

    /// The field drawn with the unit in the slot hidden: how many pixels its picture covered.
    int PixelsOf(int slot, const Screen& shown)
    {
        const int picture = std::exchange(battle.units[slot]->Picture, 0);
        const int changed = Changed(shown, DrawField());
        battle.units[slot]->Picture = picture;
        return changed;
    }

    static int Changed(const Screen& a, const Screen& b)
    {
        int changed = 0;
        for (size_t i = 0; i < a.size(); ++i)
            changed += a[i] != b[i];
        return changed;
    }
};

TEST_P(BossScreenTest, StandsInTheBossSlot)
{
    battle.CreateEnemy(13, GetParam(), 1);
    ASSERT_NE(battle.units[13], nullptr);
    ASSERT_GT(battle.units[13]->Picture, 0);
    const Screen shown = DrawField();
    KeepScreenshot(("boss-" + std::to_string(GetParam()) + ".png").c_str());
    // The picture must have covered a good part of the field.
    EXPECT_GT(PixelsOf(13, shown), 2000);
}

TEST_F(BossScreenTest, TheFinalBattlesThreeUnitsStandTogether)
{
    const int slots[] = { 13, 15, 16 };
    const int numbers[] = { 9360, 9361, 9362 };
    for (int i = 0; i < 3; ++i)
        battle.CreateEnemy(slots[i], numbers[i], 1);
    const Screen together = DrawField();
    KeepScreenshot("final-battle.png");
    for (int slot : slots) {
        SCOPED_TRACE(slot);
        EXPECT_GT(PixelsOf(slot, together), 2000);
    }
}

TEST_F(BossScreenTest, TheLastBossShowsEachOfItsThreeFormsAsItsSkillsSwapThem)
{
    std::vector<std::string> missing;
    platform::SetMissingFileObserver([&](const std::string& path) { missing.push_back(path); });
    battle.CreateEnemy(13, 9202, 1);
    CUnit& boss = *battle.units[13];
    std::vector<Screen> forms{ DrawField() };
    KeepScreenshot("boss-9202-form1.png");
    // The second form comes with the heal's animation, the third with the guards' call at its hit; each page is
    // drawn for the first member again, so that only the boss differs.
    battle.actorSlot = battle.targetSlot = 13;
    battle.CreateSpell(20123, 1, &battle);
    for (int frame = 0; frame <= 60; ++frame)
        battle.currentSpell->Animate(frame);
    battle.actorSlot = 0;
    forms.push_back(DrawField());
    KeepScreenshot("boss-9202-form2.png");
    battle.actorSlot = 13;
    battle.CreateSpell(20145, 1, &battle);
    battle.currentSpell->OnHit();
    battle.actorSlot = 0;
    ASSERT_NE(battle.units[12], nullptr) << "the guards came";
    battle.units[12].reset();
    battle.units[14].reset();
    forms.push_back(DrawField());
    KeepScreenshot("boss-9202-form3.png");
    platform::SetMissingFileObserver(nullptr);
    EXPECT_EQ(missing, std::vector<std::string>{}) << "every form's picture is in the game folder";

    EXPECT_GT(PixelsOf(13, forms[2]), 2000) << "the third form shows";
    EXPECT_GT(Changed(forms[0], forms[1]), 2000) << "the second form replaces the first";
    EXPECT_GT(Changed(forms[1], forms[2]), 2000) << "the third form replaces the second";
    EXPECT_GT(Changed(forms[0], forms[2]), 2000);
    EXPECT_GT(boss.Picture, 0);
}

INSTANTIATE_TEST_SUITE_P(Boss, BossScreenTest, testing::ValuesIn(kEnemies),
    [](const auto& info) { return "Enemy" + std::to_string(info.param); });

} // namespace
