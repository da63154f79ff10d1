// Whole battle screens drawn with the generated pictures: the command menu, a spell list, a plain attack's hit with
// its number, the result screen and the game-over screen. Each must show a lit, many-coloured picture rather than a
// black frame; with VORLAINE_SCREENSHOT_DIR set they are saved there for a person to look at.
#include "battle/battle.h"
#include "battle/battle_draw_kit.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_test.h"
#include "support/screen_look.h"
#include "system/system.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace {

class BattleScreensTest : public GameTest {
protected:
    BattleScreensTest()
    {
        platform::HeadlessSetDrawing(true);
        system.PlaySeconds = 75;
        system.SecondFrame = 20;
        SeatFourOnFloorOne();
        const int enemies[5] = { 101, 102, 103, 104, 105 };
        for (int k = 0; k < 5; ++k) {
            battle.CreateEnemy(kFirstEnemySlot + k, enemies[k], 1);
            battle.gauges[kFirstEnemySlot + k] = 2000 * k + 1500;
        }
        for (int slot = 0; slot < kFrontSlots; ++slot)
            battle.gauges[slot] = 3000 + 1700 * slot;
        battle.gauges[0] = kGaugeReady;
        battle.units[1]->Hp /= 3;
        battle.units[13]->EffectTable[kEffectPoison].value = 5;
        battle.units[13]->EffectTable[kEffectAttackChange].value = -20;
        battle.units[0]->EffectTable[kEffectAttackChange + 4].value = 15;
        battle.actorSlot = 0;
    }

    // The battle's page for the state, drawn on a cleared screen at the scene frame.
    void Draw(int state, int sceneFrame)
    {
        system.SceneFrame = sceneFrame;
        battle.state = state;
        dx_clear_screen();
        switch (state) {
        case CBattle::kStateCommand: battle.DrawCommand(); break;
        case CBattle::kStateVictory: battle.DrawVictory(); break;
        default: battle.DrawDefeat(); break;
        }
    }
};

TEST_F(BattleScreensTest, CommandMenu)
{
    battle.commandState = 0;
    battle.commandCursor = 1;
    Draw(CBattle::kStateCommand, 30);
    ExpectLitScreen("battle-command-menu.png", 0.1, 40);
}

TEST_F(BattleScreensTest, SpellList)
{
    // Sub-class actions, whose costs the action objects work out as the command input asks them.
    const int spells[] = { 1300, 1310, 1321, 1330, 1340, 1350, 1360, 1370, 1381, 1420 };
    battle.spellCount = 0;
    for (const int number : spells) {
        battle.CreateSpell(number, 1, &battle);
        battle.spellList[battle.spellCount] = number;
        battle.spellCosts[battle.spellCount++] = battle.currentSpell ? battle.currentSpell->mpCost : 0;
    }
    // Rows the actor cannot pay for show dimmed.
    battle.units[0]->Mp = 3;
    battle.commandState = 20;
    battle.commandCursor = 1;
    battle.commandSubCursor = 2;
    Draw(CBattle::kStateCommand, 40);
    ExpectLitScreen("battle-spell-list.png", 0.1, 40);
}

TEST_F(BattleScreensTest, PlainAttackHitWithItsNumber)
{
    battle.actorSlot = 0;
    battle.targetSlot = 13;
    battle.CreateSpell(10000, 1, &battle);
    ASSERT_TRUE(battle.currentSpell);
    battle.targetFlags[13] = 1;
    battle.pendingHp[13] = 1234;
    battle.hitClass[13] = 1;
    battle.appliedEffects[13][kEffectPoison] = 1;
    battle.targetFlags[14] = -1;
    battle.state = CBattle::kStateAction;
    // Play the action from its first frame through the battle's own steps, and keep the frame 12 after its hit.
    for (int frame = 0; frame < 200 && (battle.hitStage == 0 || battle.hitFrames < 12); ++frame) {
        system.SceneFrame = frame;
        battle.UpdateExecute();
        dx_clear_screen();
        battle.DrawExecute();
    }
    ASSERT_EQ(battle.hitStage, 1) << "the hit never came";
    ExpectLitScreen("battle-attack-hit.png", 0.1, 40);
    // The number is the red of a hit's damage, standing at its enemy: the same frame drawn again without it has little
    // of that red there (the sparks that differ between the two draws are yellow and white).
    const int anchor = battle_draw::EnemyX(13);
    const auto redAtTheEnemy = [&] {
        int n = 0;
        for (int y = 376 - 20; y < 376 + 40; ++y) {
            for (int x = anchor - 20; x < anchor + 140; ++x) {
                const uint32_t p = platform::BackBufferPixel(x, y);
                n += int(p >> 16 & 255) > 180 && int(p >> 8 & 255) < 110 && int(p & 255) < 110;
            }
        }
        return n;
    };
    const int withNumber = redAtTheEnemy();
    battle.targetFlags[13] = 0;
    dx_clear_screen();
    battle.DrawExecute();
    const int withoutNumber = redAtTheEnemy();
    EXPECT_GT(withNumber, 150) << "no number at the enemy";
    EXPECT_LT(withoutNumber, withNumber / 5);
}

// The inspect page and the ally target mark a front member with a ring over its face card: a player must see it
// there. Where the ring's pixels differ from the same page with the cursor elsewhere, over the card's dark ground, they
// are much lighter than the card.
TEST_F(BattleScreensTest, TheMemberRingStandsOutFromTheFaceCard)
{
    constexpr int kMarked = 1;
    constexpr double kDarkCard = 80; // the card's ground, not its portrait or its bars
    const auto luminance = [](uint32_t p) {
        return 0.2126 * double(p >> 16 & 255) + 0.7152 * double(p >> 8 & 255) + 0.0722 * double(p & 255);
    };
    const int left = battle_draw::FrontPanelX(kMarked), top = battle_draw::kFrontPanelY;
    for (const int page : { CBattle::kMenuInspect, CBattle::kMenuSpellAlly }) {
        SCOPED_TRACE(page);
        const auto frame = [&](int cursor) {
            battle.commandState = page;
            battle.commandSubCursor = cursor;
            battle.commandTarget = cursor;
            Draw(CBattle::kStateCommand, 30);
            const uint32_t* pixels = platform::BackBufferPixels();
            return std::vector<uint32_t>(pixels, pixels + kScreenWidth * kScreenHeight);
        };
        const std::vector<uint32_t> marked = frame(kMarked), elsewhere = frame(kMarked + 1);
        double ring = 0, under = 0;
        int count = 0;
        for (int y = top; y < kScreenHeight; ++y) {
            for (int x = left; x < left + 176; ++x) {
                const size_t i = size_t(y * kScreenWidth + x);
                if (luminance(elsewhere[i]) > kDarkCard
                    || std::abs(luminance(marked[i]) - luminance(elsewhere[i])) < 12)
                    continue;
                ring += luminance(marked[i]);
                under += luminance(elsewhere[i]);
                ++count;
            }
        }
        ASSERT_GT(count, 200) << "no ring on the card";
        EXPECT_GT(ring / count, under / count + 40) << "the ring is as dark as the card under it";
    }
}

TEST_F(BattleScreensTest, Victory)
{
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
        battle.units[slot].reset();
    battle.expPool = 330;
    battle.moneyPool = 165;
    battle.expBonus = 12;
    battle.moneyBonus = 0;
    battle.dropBonus = 30;
    battle.drops[0] = 1;
    battle.drops[1] = 2;
    battle.drops[2] = 101;
    party.Money = 4800;
    dungeon.DiveWins = 3;
    Draw(CBattle::kStateVictory, 120);
    ExpectLitScreen("battle-victory.png", 0.3, 20);
}

TEST_F(BattleScreensTest, GameOver)
{
    for (int i = 0; i < 5; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "img1/Battle/GameOver%02d.png", i);
        battle.gameOverPictures[i] = dx_load_image(path);
    }
    for (int slot = 0; slot < kFrontSlots; ++slot)
        battle.units[slot]->Hp = 0;
    battle.defeatStage = 0;
    Draw(CBattle::kStateDefeat, 240); // the flash of the last title is over
    ExpectLitScreen("battle-game-over.png", 0.3, 10);
    system.ShakeAmplitude = 0;
}

} // namespace
