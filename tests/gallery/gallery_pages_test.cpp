// Every page the game lists (system/page_list.h), in every scene, has its shot in the page map the gallery shoots
// by, and every row of the map stands for a page the game lists; so a state added to a scene's list without a shot
// fails here, without the gallery being run.
#include "support/page_map.h"
#include "system/page_list.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(GalleryPages, EveryPageTheGameDefinesHasAShot)
{
    for (const std::span<const PageRow> scene : kPageLists)
        for (const PageRow& page : scene) {
            const bool shot = std::ranges::any_of(
                kPageShots, [&](const PageShot& row) { return row.field == page.field && row.state == page.state; });
            EXPECT_TRUE(shot) << page.field << " " << page.state << " (" << page.name << ") has no gallery shot";
            EXPECT_TRUE(PageFieldKnown(page.field)) << page.field << " is read by no page map reader";
        }
}

// A row of the map that names no listed page (a state renumbered, a field renamed) would leave a page unchecked.
TEST(GalleryPages, EveryShotStandsForAStateTheGameDefines)
{
    for (const PageShot& row : kPageShots) {
        SCOPED_TRACE(std::string(row.shot));
        EXPECT_TRUE(PageListed(row.field, row.state)) << row.field << " " << row.state;
        EXPECT_TRUE(PageListed(row.field, row.SeenIn())) << row.field << " " << row.SeenIn();
    }
}

// One shot shows one page: a name standing for two states would let the gallery's state check pass on either.
TEST(GalleryPages, EachShotIsTakenInOneState)
{
    for (const PageShot& row : kPageShots)
        for (const PageShot& other : kPageShots) {
            if (row.shot == other.shot && row.field == other.field)
                EXPECT_EQ(row.SeenIn(), other.SeenIn()) << row.shot << " is taken in two states of " << row.field;
        }
}

} // namespace
