// The result screen's bonus rows and drop bars, and the game-over shake and retry choice.
#include "battle_draw_probe.h"

namespace {

class ResultsDrawTest : public BattleDrawTest {};

TEST_F(ResultsDrawTest, BonusRowsOfZeroAreGreyButKeepTheirSign)
{
    system.NumberS[12] = SolidPicture(4, 4);
    b.expBonus = 0;
    b.moneyBonus = 15;
    b.dropBonus = 0;
    b.victoryStage = 1; // the final form at once
    b.state = CBattle::kStateVictory;
    system.SceneFrame = 5;
    b.DrawVictory();
    // Sign cells at (758, label y + 3) on the white panel border's inside: rows 1 to 3.
    const uint32_t grey = Rgb(758, 299), lit = Rgb(758, 329), greyToo = Rgb(758, 359);
    EXPECT_EQ(grey, greyToo);
    EXPECT_LT(grey & 0xFF, lit & 0xFF);
    EXPECT_NE(grey, 0u);
}

TEST_F(ResultsDrawTest, EmptyDropsAreHalfTransparentBars)
{
    system.ChoiceBar_L[8] = SolidPicture(360, 20);
    b.drops[0] = 5;
    system.SceneFrame = 120;
    // The drop area's black box (at 128) lies under the bars; compare a full and an empty bar on the same ground.
    b.DrawVictory();
    const uint32_t full = Rgb(62, 450), empty = Rgb(600, 450);
    EXPECT_EQ(full, 0xFFFFFFu);
    EXPECT_LT(empty & 0xFF, full & 0xFF);
    EXPECT_GT(empty & 0xFF, 0x80u);
}

TEST_F(ResultsDrawTest, GameOverShakesOnEachLandingOnly)
{
    b.state = CBattle::kStateDefeat;
    b.defeatStage = 0;
    // Frame -> amplitude: 20 down to 1 after each picture lands at 80 and 120, none between or after.
    const std::pair<int, int> cases[]
        = { { 79, 0 }, { 80, 20 }, { 99, 1 }, { 100, 0 }, { 119, 0 }, { 120, 20 }, { 139, 1 }, { 140, 0 }, { 200, 0 } };
    for (const auto& [frame, amplitude] : cases) {
        system.ShakeAmplitude = 99;
        system.SceneFrame = frame;
        b.DrawDefeat();
        EXPECT_EQ(system.ShakeAmplitude, amplitude) << frame;
    }
    b.defeatStage = 2;
    system.ShakeAmplitude = 7;
    b.DrawDefeat();
    EXPECT_EQ(system.ShakeAmplitude, 7); // only the sequence writes it
}

TEST_F(ResultsDrawTest, RetryHighlightMovesBetweenTheEntries)
{
    b.defeatStage = 2;
    system.SceneFrame = 30;
    scene.dungeon.FloorTint = { 0, 0, 255 };
    for (const int cursor : { 0, 1 }) {
        SCOPED_TRACE(cursor);
        b.retryCursor = cursor;
        dx_clear_screen();
        b.DrawDefeat();
        const int top = 405 + 57 * cursor;
        // The blue box, its black line at the foot, and no box at the other entry.
        EXPECT_GT(Rgb(5, top + 2) & 0xFF, Rgb(5, top + 2) >> 16);
        EXPECT_EQ(Rgb(5, top + 44), 0u);
        const int other = 405 + 57 * (1 - cursor);
        EXPECT_EQ(Rgb(5, other + 2) & 0xFF, Rgb(5, other + 2) >> 16);
    }
}

} // namespace
