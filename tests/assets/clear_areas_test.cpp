// Pictures that a screen draws beside or under something it must not cover: each keeps that area of itself clear,
// worked out from where the screen puts the picture and what stands there.
#include "asset_list.h"
#include "picture_painter.h"
#include "tables/asset_names.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

struct ClearArea {
    std::string path;
    int x, y, w, h; // in the picture's own pixels
    const char* why;
};

// The share of the area's pixels that cover what lies below them (alpha above a quarter), in thousandths.
int CoveredPerMille(const assets::Canvas& c, const ClearArea& area)
{
    int covered = 0, all = 0;
    for (int y = area.y; y < area.y + area.h && y < c.Height(); ++y)
        for (int x = area.x; x < area.x + area.w && x < c.Width(); ++x) {
            ++all;
            covered += (c.Pixel(x, y) >> 24) > 64;
        }
    return all == 0 ? 1000 : covered * 1000 / all;
}

TEST(ClearAreas, PicturesLeaveClearWhatTheirScreensShowBesideThem)
{
    const ClearArea areas[] = {
        // The boss talk lays the item panel at (20, -140) over its speakers, who stand from the left edge to x 290
        // between y 90 and 340.
        { "img1/Event/ItemBase1.png", 0, 230, 270, 250, "the speakers of the boss talk" },
        // The bear stands centred on (580, 360), 300 high, over a talk whose window begins at y 440.
        { "img1/Event/EventGraph02.png", 0, 230, 400, 70, "the message window under the bear" },
        // The slot columns are drawn from the screen's top edge; the page's heading line stands at (12, 12).
        { SaveLoadPicturePath(0), 0, 0, 58, 32, "the save page's heading" },
        { LoadScreenPicturePath(0), 0, 0, 58, 32, "the load page's heading" },
        // The comparison arrows are drawn 5 pixels right of the units digit's corner, over the digit's right half.
        { "img1/Party/MiniUp.png", 0, 0, 5, 12, "the compared value's units digit" },
        { "img1/Party/MiniDown.png", 0, 0, 5, 12, "the compared value's units digit" },
        // The stat list's name plate at (0, 40) beside the portrait, whose head stands from x 580 down from y 100.
        { "img1/Town/Lib_ST0.png", 560, 0, 240, 84, "the portrait's head" },
        { "img1/Town/Lib_ST1.png", 560, 0, 240, 84, "the portrait's head" },
        // The allocation rows' base at (12, 264); the rows start at x 108.
        { "img1/Town/Shrine_Lv7.png", 0, 0, 80, 80, "the space left of the allocation rows" },
    };
    for (const ClearArea& area : areas) {
        SCOPED_TRACE(area.path);
        const assets::AssetEntry* e = assets::FindAsset(area.path);
        ASSERT_NE(e, nullptr);
        const assets::Canvas c = assets::PaintPicture(*e);
        EXPECT_LE(CoveredPerMille(c, area), 20) << area.why;
    }
}

// The same, for pictures whose screen is worked out in screen pixels: the picture is drawn by its corner at
// (atX, atY), or centred there, and must leave the screen's area x, y, w, h clear.
struct ScreenClearArea {
    std::string path;
    int atX, atY;
    bool centred;
    int x, y, w, h; // in screen pixels
    const char* why;
};

TEST(ClearAreas, PicturesLeaveClearWhatTheirScreensShowBesideThemOnScreen)
{
    // The chest scene: the banner naming the find from y 234 to 334, the locked chest's two buttons with the
    // cursor ring round the chosen one (centred at (500, 350) and (650, 350), reaching y 290 to 400), and the
    // floor's party panels from y 490.
    const ScreenClearArea areas[] = {
        { "img1/Event/Tresure1.png", 0, 0, false, 0, 234, 800, 100, "the banner" },
        { "img1/Event/Tresure2.png", 0, 0, false, 0, 234, 800, 100, "the banner" },
        { "img1/Event/Tresure3.png", 0, 0, false, 0, 234, 800, 100, "the banner" },
        { "img1/Event/Tresure2.png", 0, 0, false, 440, 290, 270, 110, "the question's buttons" },
        { "img1/Event/Tresure1.png", 0, 0, false, 0, 490, 800, 110, "the party panels" },
        { "img1/Event/Tresure2.png", 0, 0, false, 0, 490, 800, 110, "the party panels" },
        { "img1/Event/Tresure3.png", 0, 0, false, 0, 490, 800, 110, "the party panels" },
        { "img1/Dungeon/F1/BGCircle_Big.png", 320, 280, true, 0, 490, 800, 110, "the party panels" },
        { "img1/Dungeon/F1/BGCircle_Big.png", 320, 280, true, 500, 380, 160, 110, "the chest" },
        // The saint's armour, shield and sword stand beside the speaker of the leftmost slot, whose figure reaches
        // x 124 between y 100 and 350.
        { "img1/Event/EventGraph08.png", 180, 290, true, 0, 100, 130, 250, "the leftmost speaker" },
        { "img1/Event/EventGraph15.png", 210, 280, true, 0, 100, 130, 250, "the leftmost speaker" },
        { "img1/Event/EventGraph16.png", 240, 270, true, 0, 100, 130, 250, "the leftmost speaker" },
        // The crafting title centred at (160, 88), between the help line at (12, 12) and the grid's first row of
        // cells from (62, 144).
        { "img1/Town/Shop_Other5.png", 160, 88, true, 90, 12, 140, 17, "the help line" },
        { "img1/Town/Shop_Other5.png", 160, 88, true, 62, 144, 680, 21, "the first row of recipes" },
        // The reset preview's name plate at (0, 50) beside the portrait's head, which stands from x 580.
        { "img1/Town/Lib_ST8.png", 0, 50, false, 560, 50, 240, 140, "the portrait's head" },
        // The stat list's money plate at (0, 450), under the back row's bar from (54, 448).
        { "img1/Town/Lib_ST2.png", 0, 450, false, 54, 448, 166, 21, "the stat list's back row" },
    };
    for (const ScreenClearArea& area : areas) {
        SCOPED_TRACE(area.path);
        const assets::AssetEntry* e = assets::FindAsset(area.path);
        ASSERT_NE(e, nullptr);
        const assets::Canvas c = assets::PaintPicture(*e);
        const int left = area.centred ? area.atX - c.Width() / 2 : area.atX;
        const int top = area.centred ? area.atY - c.Height() / 2 : area.atY;
        const ClearArea own{ area.path, std::max(0, area.x - left), std::max(0, area.y - top),
            area.w - std::max(0, left - area.x), area.h - std::max(0, top - area.y), area.why };
        // An area that the picture does not reach is clear.
        if (own.x >= c.Width() || own.y >= c.Height() || own.w <= 0 || own.h <= 0)
            continue;
        EXPECT_LE(CoveredPerMille(c, own), 20) << area.why;
    }
}

// The item panel's light ends on the chest laid at its corner, not on an empty spot beside it.
TEST(ClearAreas, ThePanelsLightFallsOnTheChest)
{
    const assets::AssetEntry* panel = assets::FindAsset("img1/Event/ItemBase1.png");
    ASSERT_NE(panel, nullptr);
    const assets::Canvas light = assets::PaintPicture(*panel);
    int brightX = 0, brightY = 0, brightest = -1;
    for (int y = 0; y < light.Height(); ++y)
        for (int x = 0; x < light.Width(); ++x)
            if (const int a = int(light.Pixel(x, y) >> 24); a > brightest) {
                brightest = a;
                brightX = x;
                brightY = y;
            }
    for (const char* path : { "img1/Event/Tresure1.png", "img1/Event/Tresure2.png", "img1/Event/Tresure3.png" }) {
        SCOPED_TRACE(path);
        const assets::AssetEntry* e = assets::FindAsset(path);
        ASSERT_NE(e, nullptr);
        const assets::Canvas chest = assets::PaintPicture(*e);
        int left = chest.Width(), right = -1, top = chest.Height(), bottom = -1;
        for (int y = 0; y < chest.Height(); ++y)
            for (int x = 0; x < chest.Width(); ++x)
                if ((chest.Pixel(x, y) >> 24) > 200) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_TRUE(brightX >= left && brightX <= right && brightY >= top && brightY <= bottom)
            << "the light at (" << brightX << ", " << brightY << "), the chest from (" << left << ", " << top
            << ") to (" << right << ", " << bottom << ")";
    }
}

} // namespace
