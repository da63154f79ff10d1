// Pixel probes of the enemy plate, the member panel and the enemy rows, with one-colour stand-in pictures.
#include "battle/battle_draw_kit.h"
#include "battle_draw_probe.h"

namespace {

constexpr int kPlateX = 100, kPlateY = 100;

class BattleUnitsDrawTest : public BattleDrawTest {
protected:
    BattleUnitsDrawTest()
    {
        b.hpBar = SolidPicture(100, 8);
        // Everything else of the plate stays out of the probes.
        b.actBar = b.enemyActBase = b.lvPicture = b.enemyShadow = 0;
    }
};

struct HpBarCase {
    const char* name;
    int64_t hp, maxHp;
    int filled; ///< pixels of the 100-pixel bar
};

constexpr HpBarCase kHpBarCases[] = {
    { "Half", 500, 1000, 50 },
    { "Empty", 0, 1000, 0 },
    { "AboveMaximumIsFull", 2500, 1000, 100 },
    { "SixtyFourBitProduct", 3'000'000'000, 6'000'000'000, 50 }, // HP x 100 overflows 32 bits
    { "NoMaximumIsEmpty", 10, 0, 0 },
};

class HpBarTest : public BattleUnitsDrawTest, public testing::WithParamInterface<HpBarCase> {};

TEST_P(HpBarTest, FillsFromTheLeftEdgeOverABlackBacking)
{
    CUnit& enemy = w.Enemy(12);
    enemy.Hp = GetParam().hp;
    enemy.Stats[kStatMaxHp] = GetParam().maxHp;
    dx_clear_screen();
    // A grey floor shows where the black backing lies.
    dx_draw_box(0, 0, 800, 600, dx_get_color(60, 60, 60), 1);
    b.DrawEnemyPlate(12, kPlateX, kPlateY);
    const int left = kPlateX + 6, y = kPlateY + 21, filled = GetParam().filled;
    if (filled >= 2) {
        EXPECT_EQ(Rgb(left + 1, y), 0xFFFFFFu);
        EXPECT_EQ(Rgb(left + filled - 2, y), 0xFFFFFFu);
    }
    if (filled < 100) {
        EXPECT_EQ(Rgb(left + filled + 1, y), 0u);
    }
    EXPECT_EQ(Rgb(left + 100, y), 0x3C3C3Cu); // the backing ends with the bar
}

INSTANTIATE_TEST_SUITE_P(
    Plate, HpBarTest, testing::ValuesIn(kHpBarCases), [](const auto& info) { return std::string(info.param.name); });

struct GaugeCase {
    const char* name;
    int gauge;
    uint32_t pixel;
};

constexpr GaugeCase kGaugeCases[] = {
    { "Plain", 4200, 0xFFFFFF },
    { "ReadyIsTinted", 10000, 0xFF9696 },
    { "AboveReadyIsTinted", 13000, 0xFF9696 },
    { "NegativeShowsNothing", -300, 0 },
};

class GaugeNumberTest : public BattleUnitsDrawTest, public testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeNumberTest, PlateAndPanelShowTheGaugeFigure)
{
    for (int& cell : system.NumberSS)
        cell = SolidPicture(4, 4);
    b.hpBar = 0;
    w.Enemy(12);
    w.Member(0, 1);
    b.gauges[12] = b.gauges[0] = GetParam().gauge;
    b.DrawEnemyPlate(12, kPlateX, kPlateY);
    EXPECT_EQ(Rgb(kPlateX + 8, kPlateY + 23), GetParam().pixel);
    b.DrawMemberPanel(300, 300, 0, 255, 255, 255);
    EXPECT_EQ(Rgb(300 + 6, 300 + 37), GetParam().pixel);
}

INSTANTIATE_TEST_SUITE_P(Plate, GaugeNumberTest, testing::ValuesIn(kGaugeCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleUnitsDrawTest, KnockedOutEnemyFadesButItsBarsKeepFullBrightnessAndIconsAfterAGlowAreOpaque)
{
    CUnit& enemy = w.Enemy(12);
    enemy.Picture = SolidPicture(20, 20);
    enemy.EffectTable[kEffectAttackChange].value = 10;
    enemy.EffectTable[kEffectPoison].value = 1;
    b.buffIcons[kEffectAttackChange + 3] = b.buffIcons[kEffectPoison] = SolidPicture(4, 4);
    b.knockedOut[12] = 1;
    b.hitFrames = 20; // brightness 155, alpha 200
    const uint32_t dimmedAndFaded = ReferencePixel(200, 155, 155, 155), faded = ReferencePixel(200, 255, 255, 255);
    battle_draw::DrawEnemies(b, battle_draw::KnockedOut::Fading);
    // The sprite takes both; the HP bar after its black backing only the alpha.
    EXPECT_EQ(Rgb(150, 380), dimmedAndFaded);
    EXPECT_EQ(Rgb(102 + 6 + 50, 404 + 21), faded);
    // The icon row at (102, 388): the raised attack still fades, its glow ends the fade for the poison after it.
    EXPECT_EQ(Rgb(102, 388), faded);
    EXPECT_EQ(Rgb(116, 388), 0xFFFFFFu);

    dx_clear_screen();
    b.hitFrames = 0;
    battle_draw::DrawEnemies(b, battle_draw::KnockedOut::Hidden);
    EXPECT_FALSE(AnyLit(0, 0, 800, 600));
}

TEST_F(BattleUnitsDrawTest, FrontRowEnemiesCoverTheBackRow)
{
    w.Enemy(12).Picture = SolidPicture(220, 220, 0xFFFF0000);
    w.Enemy(15).Picture = SolidPicture(220, 220, 0xFF00FF00);
    battle_draw::DrawEnemies(b, battle_draw::KnockedOut::Shown);
    // (150, 380) and (275, 260) overlap around (210, 320).
    EXPECT_EQ(Rgb(210, 320), 0xFF0000u);
    EXPECT_EQ(Rgb(300, 200), 0x00FF00u);
}

TEST_F(BattleUnitsDrawTest, SmallPortraitStandsOnThePanelsBottomLine)
{
    w.Member(0, 1);
    w.Record(1).FacePicture = SolidPicture(10, 30);
    b.DrawMemberPanel(200, 300, 0, 255, 255, 255);
    EXPECT_EQ(Rgb(201, 300 + 22), 0xFFFFFFu);
    EXPECT_EQ(Rgb(201, 300 + 51), 0xFFFFFFu);
    EXPECT_EQ(Rgb(201, 300 + 21), 0u);
}

TEST_F(BattleUnitsDrawTest, EmptyPartySlotShowsOnlyTheEmptyPanel)
{
    w.party->CharaBase0 = SolidPicture(176, 104);
    w.party->CharaBase1 = SolidPicture(176, 104, 0xFFFF0000);
    b.DrawMemberPanel(10, 100, 5, 255, 255, 255);
    EXPECT_EQ(Rgb(50, 150), 0x808080u); // additive at 128 on black
}

} // namespace
