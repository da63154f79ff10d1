// The event stills are the scenes their events show: each listed still has a scene, and a still that stands over
// the dungeon view or the talk is a shape with the view showing round it, not a plate that hides the screen.
#include "asset_list.h"
#include "event_stills.h"
#include "picture_painter.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(EventStills, EachStillIsAShapeWithTheScreenShowingRoundIt)
{
    int stills = 0;
    for (const assets::AssetEntry& e : assets::AssetList()) {
        if (e.look != assets::Look::Still)
            continue;
        SCOPED_TRACE(e.path);
        ++stills;
        ASSERT_TRUE(assets::IsEventStill(e.path));
        const assets::Canvas c = assets::PaintPicture(e);
        int lit = 0, clearEdge = 0, edge = 0;
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                const uint32_t alpha = c.Pixel(x, y) >> 24;
                lit += alpha > 200;
                if (x == 0 || y == 0 || x == c.Width() - 1 || y == c.Height() - 1) {
                    ++edge;
                    clearEdge += alpha == 0;
                }
            }
        EXPECT_GT(lit, c.Width() * c.Height() / 50) << "the scene is drawn";
        // The views of the tree (the opening's and the title's intro) fill the screen; every other still stands over
        // the screen.
        if (e.width < 800) {
            EXPECT_EQ(clearEdge, edge);
        }
    }
    EXPECT_GT(stills, 10);
}

// The stone the party finds frozen into a pillar on floor 6 stands in that pillar: the column through the stone is
// solid from near the picture's top to near its bottom, where a floating stone leaves room above and below.
TEST(EventStills, TheFrozenStoneStandsInItsPillar)
{
    const assets::AssetEntry* e = assets::FindAsset("img1/Event/EventGraph10.png");
    ASSERT_NE(e, nullptr);
    const assets::Canvas c = assets::PaintPicture(*e);
    int top = c.Height(), bottom = -1;
    for (int y = 0; y < c.Height(); ++y)
        if ((c.Pixel(c.Width() / 2, y) >> 24) > 128) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    EXPECT_LE(top, c.Height() / 12);
    EXPECT_GE(bottom, c.Height() * 11 / 12);
}

} // namespace
