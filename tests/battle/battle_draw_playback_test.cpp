// The playback draw: the damage numbers' fade and slide, their colours, misses, and the action banner's fades.
#include "battle_draw_probe.h"
#include "platform/decode/png_io.h"
#include "support/game_folder.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kAnchorX = 40, kAnchorY = 506; // front slot 0

class PlaybackDrawTest : public BattleDrawTest {
protected:
    PlaybackDrawTest()
    {
        for (int& cell : system.NumberM)
            cell = SolidPicture(4, 4);
        w.Member(0, 1);
        b.currentSpell = std::make_unique<CSpell>();
        b.currentSpell->power = 100;
        b.currentSpell->HitFrame = 30;
        b.currentSpell->name = "テスト";
    }

    void Hit(int slot, int64_t pending, int hitClass)
    {
        b.targetFlags[slot] = 1;
        b.pendingHp[slot] = pending;
        b.hitClass[slot] = hitClass;
    }
};

struct FadeCase {
    int t, alpha, shift;
};

// Seven frames in from the left, standing until 54, then a jump down to 58 and out to the right.
constexpr FadeCase kFadeCases[] = {
    { 3, 40, -12 },
    { 6, 80, 0 },
    { 7, 255, 0 },
    { 54, 255, 0 },
    { 55, 58, 4 },
    { 59, 5, 20 },
};

TEST_F(PlaybackDrawTest, NumbersFadeAndSlideByTheirFrame)
{
    Hit(0, 5, 0);
    for (const FadeCase& c : kFadeCases) {
        SCOPED_TRACE(c.t);
        const uint32_t expected = ReferencePixel(c.alpha, 255, 200, 200, 4);
        EXPECT_EQ(b.DrawDamageNumbers(c.t), 1);
        EXPECT_EQ(Rgb(kAnchorX + c.shift, kAnchorY), expected);
        EXPECT_EQ(Rgb(kAnchorX + c.shift - 1, kAnchorY), 0u);
        dx_clear_screen();
    }
    EXPECT_EQ(b.DrawDamageNumbers(60), 2);
    EXPECT_FALSE(AnyLit(0, 400, 800, 600));
}

TEST_F(PlaybackDrawTest, NumberColourFollowsThePendingChange)
{
    struct Case {
        int64_t pending;
        int hitClass;
        uint32_t pixel;
    };
    const Case cases[] = {
        { -70, 0, 0xC8FF4B }, // healing, shown as 70
        { 9, 3, 0xFF4646 }, // weak spot
        { 9, 12, 0x64C8FF }, // resisted
        { 9, 0, 0xFFC8C8 },
        { 0, 0, 0xFFFFFF },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        Hit(0, c.pending, c.hitClass);
        b.DrawDamageNumbers(30);
        EXPECT_EQ(Rgb(kAnchorX, kAnchorY), c.pixel);
        dx_clear_screen();
    }
}

TEST_F(PlaybackDrawTest, PowerlessActionsShowNoNumberAndMissesShowGrey)
{
    b.currentSpell->power = 0;
    Hit(0, 5, 0);
    w.Enemy(12);
    b.targetFlags[12] = -1;
    b.DrawDamageNumbers(30);
    EXPECT_FALSE(AnyLit(0, 490, 800, 600));
    // "MISS!" over enemy 12 at (150, 376), white text in brightness 150.
    ASSERT_TRUE(AnyLit(150, 376, 200, 392));
    for (int y = 376; y < 392; ++y) {
        for (int x = 150; x < 200; ++x) {
            const uint32_t p = Rgb(x, y);
            EXPECT_LE(p >> 16, 150u);
            EXPECT_EQ(p >> 16, p & 0xFF);
        }
    }
}

TEST_F(PlaybackDrawTest, PopupsOfAPowerlessActionKeepTheNumbersFadeUntilAMissEndsIt)
{
    b.currentSpell->power = 0;
    Hit(0, 0, 0);
    b.appliedEffects[0][kEffectPoison] = 1; // (200, 120, 200) over slot 0 at (40, 490)
    const auto brightestRed = [] {
        uint32_t most = 0;
        for (int y = 490; y < 506; ++y)
            for (int x = 40; x < 120; ++x)
                most = std::max(most, Rgb(x, y) >> 16);
        return most;
    };
    b.DrawDamageNumbers(3); // alpha 40
    EXPECT_GT(brightestRed(), 0u);
    EXPECT_LE(brightestRed(), 200u * 40 / 255 + 1);

    dx_clear_screen();
    w.Enemy(12);
    b.targetFlags[12] = -1;
    b.DrawDamageNumbers(3);
    EXPECT_GT(brightestRed(), 150u);
}

TEST_F(PlaybackDrawTest, BannerFadesInAndOutAroundTheHitFrame)
{
    b.otherPictures[0] = SolidPicture(20, 20);
    b.otherPictures[1] = SolidPicture(20, 20);
    b.actorSlot = 0;
    struct Case {
        int frame, first, line;
    };
    // Hit frame 30: the first piece is full until frame 70, then loses 15 a frame; the action line starts 5 later.
    const Case cases[] = {
        { 3, 90, 0 },
        { 8, 240, 90 },
        { 20, 255, 255 },
        { 69, 255, 255 },
        { 72, 225, 225 },
        { 87, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const uint32_t first = ReferencePixel(c.first, 255, 255, 255), line = ReferencePixel(c.line, 255, 255, 255);
        system.SceneFrame = c.frame;
        b.DrawExecute();
        EXPECT_EQ(Rgb(0, 40), first);
        EXPECT_EQ(Rgb(12, 100), line);
        dx_clear_screen();
    }
}

TEST_F(PlaybackDrawTest, ElementIconsFollowTheActionNameTwelvePixelsApart)
{
    b.elemIcons[kElementFire] = SolidPicture(30, 30, 0xFFFF0000);
    b.elemIcons[kElementWind] = SolidPicture(30, 30, 0xFF00FF00);
    b.currentSpell->elements[kElementFire] = 1;
    b.currentSpell->elements[kElementWind] = 1;
    b.currentSpell->elements[8] = 1; // no element: no icon
    b.actorSlot = -1;
    system.SceneFrame = 20;
    b.DrawExecute();
    const int x = 50 + dx_measure_text_formatted("%s", "テスト");
    EXPECT_EQ(Rgb(x + 5, 75), 0xFF0000u);
    EXPECT_EQ(Rgb(x + 20, 75), 0x00FF00u);
    EXPECT_EQ(Rgb(x + 41, 75), 0x00FF00u);
    EXPECT_EQ(Rgb(x + 42, 75), 0u);
}

// The banner's icons with the art the game loads and the font it draws with: the first icon is laid where the name's
// measured width ends, and its badge stands a few pixels off the name's last glyph instead of touching it.
TEST_F(PlaybackDrawTest, FirstElementIconStandsClearOfTheNamesLastGlyph)
{
    platform::Surface strip;
    std::string error;
    ASSERT_TRUE(platform::ReadPng(GeneratedGameFolder() + "/img1/Battle/ElemIcon.png", strip, error)) << error;
    constexpr int kCell = 30;
    ASSERT_EQ(strip.width, 8 * kCell);
    for (int element = 0; element < 8; ++element) {
        platform::Surface cell;
        cell.width = cell.height = kCell;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                cell.pixels.push_back(strip.pixels[size_t(y * strip.width + element * kCell + x)]);
        b.elemIcons[element] = LoadTestPicture(cell);
    }
    system.Font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
    ASSERT_GE(system.Font16, 0);
    b.actorSlot = -1;
    system.SceneFrame = 20; // x2 = 50
    // A name ending in a closing bracket, and the escape's, whose last glyph fills its width.
    for (const char* name : { "『氷雨』", "逃走" }) {
        SCOPED_TRACE(name);
        b.currentSpell->name = name;
        std::fill(std::begin(b.currentSpell->elements), std::end(b.currentSpell->elements), 0);

        // The name alone first: where its ink ends.
        dx_clear_screen();
        b.DrawExecute();
        int inkRight = -1;
        for (int x = 50; x < 200; ++x)
            if (AnyLit(x, 77, x + 1, 94))
                inkRight = x;
        ASSERT_GT(inkRight, 50);

        dx_clear_screen();
        b.currentSpell->elements[kElementCold] = 1;
        b.currentSpell->elements[kElementPhysical] = 1;
        b.DrawExecute();
        int iconLeft = -1;
        for (int x = 50; x < 250 && iconLeft < 0; ++x)
            if (AnyLit(x, 70, x + 1, 77) || AnyLit(x, 94, x + 1, 100))
                iconLeft = x;
        const int iconX = 50 + dx_measure_text_formatted("%s", name);
        EXPECT_GE(iconLeft, iconX);
        EXPECT_LE(iconLeft, iconX + 8);
        EXPECT_GE(iconLeft - inkRight, 4) << "the badge touches the name";
    }
}

} // namespace
