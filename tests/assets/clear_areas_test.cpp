// Pictures that a screen draws beside or under something it must not cover: each keeps that area of itself clear,
// worked out from where the screen puts the picture and what stands there.
#include "asset_list.h"
#include "picture_painter.h"
#include "tables/asset_names.h"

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

} // namespace
