/*
 * Checks the asset list as a table, without painting or loading a picture. The tests read it in
 * three ways: the fixed rows, the whole list, and a lookup by path whose null result means that no
 * such file is listed. Together they pin down which paths exist, how they are spelled, and which
 * sizes and cell grids the pictures have. The tests share no state, so they can run in any order.
 */
#include "asset_list.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using assets::AssetKind;
using assets::FindAsset;

TEST(AssetList, FixedRowsNameEachFileOnce)
{
    // insert() gives false in .second for a path already in the set, so the second row of a
    // duplicate pair is the one reported.
    std::set<std::string> seen;
    for (const assets::AssetRow& row : assets::FixedAssetRows())
        EXPECT_TRUE(seen.insert(row.path).second) << row.path;
}

TEST(AssetList, PicturesHaveASizeThatTheirCellsDivide)
{
    for (const assets::AssetEntry& e : assets::AssetList()) {
        SCOPED_TRACE(e.path);
        const bool picture = e.kind == AssetKind::Picture || e.kind == AssetKind::CutPicture;
        if (!picture) {
            // Entries of other kinds must keep width 0, and they skip the size and grid checks
            // below.
            EXPECT_EQ(e.width, 0);
            continue;
        }
        ASSERT_GT(e.width, 0);
        ASSERT_GT(e.height, 0);
        // A remainder would leave a strip that belongs to no cell: 13 cells across fit a width of
        // 416 (32 each) but not 420.
        EXPECT_EQ(e.width % e.across, 0);
        EXPECT_EQ(e.height % e.down, 0);
    }
}

// One expected cut: the size of a single cell in pixels, then the number of cells in a row and in
// a column.
struct GridCase {
    const char* path;
    int cellWidth, cellHeight, across, down;
};

TEST(AssetList, CutPicturesHaveTheGridsTheLoadersCut)
{
    const GridCase cases[] = {
        { "img1/System/NumberL.png", 32, 44, 13, 1 },
        { "img1/System/NumberM.png", 23, 30, 13, 1 },
        { "img1/System/NumberS.png", 15, 18, 13, 1 },
        { "img1/System/NumberSS.png", 13, 15, 13, 1 },
        { "img1/System/ElemIcon.png", 26, 26, 27, 1 },
        { "img1/Battle/ElemIcon.png", 30, 30, 8, 1 },
        { "img1/Battle/SelectIcon.png", 102, 41, 1, 5 },
        { "img1/Battle/BuffIcon.png", 22, 22, 19, 1 },
        { "img1/Dungeon/WalkBase.png", 100, 50, 16, 1 },
        { "img1/Town/Base_LNB.png", 603, 84, 1, 7 },
        { "img1/Town/Base_LNS.png", 300, 37, 1, 7 },
        { "img1/Town/Scl_KindName.png", 41, 26, 13, 1 },
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.path);
        const assets::AssetEntry* e = FindAsset(c.path);
        // Stops the test before the null entry is read, so the cases after a missing path are not
        // run.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->kind, AssetKind::CutPicture);
        EXPECT_EQ(e->CellWidth(), c.cellWidth);
        EXPECT_EQ(e->CellHeight(), c.cellHeight);
        // The cell size alone does not fix the grid, so the counts are compared too.
        EXPECT_EQ(e->across, c.across);
        EXPECT_EQ(e->down, c.down);
    }
}

TEST(AssetList, NamesStandAsTheGameSpellsThem)
{
    for (const char* path : { "img1/System/AlartMessageBase7.png", "img1/Event/Tresure1.png", "img1/Event/Tresure3.png",
             "img1/Town/CursorBack1.png", "img1/Event/EventSymbol07.png", "img1/Town/Lib_ST6.png",
             "img1/Town/Lib_ST8.png", "img1/Spell/0009.png", "bgm1/SE/Spell/20045.wav", "bgm2/SE/Spell/00507.wav",
             "img2/Dungeon/F21/BG.png", "img1/Dungeon/F20/BG.png" })
        EXPECT_NE(FindAsset(path), nullptr) << path;
    // The near misses that must stay absent: a corrected spelling, gaps in a numbering, a
    // zero-padded floor, and floor 21 under img1 instead of img2.
    for (const char* path : { "img1/System/AlertMessageBase7.png", "img1/Town/CursorBack0.png", "img1/Town/Lib_ST7.png",
             "img1/Event/EventSymbol11.png", "img1/Dungeon/F21/BG.png", "img1/Dungeon/F01/BG.png" })
        EXPECT_EQ(FindAsset(path), nullptr) << path;
}

TEST(AssetList, FloorFoldersHoldTheirBandsPictures)
{
    // One file the folder must hold and one it must not, so a folder given another band's set
    // fails: G2 belongs in F2 but not in F5, P6 the reverse.
    struct Case {
        const char* folder;
        const char* present;
        const char* absent;
    };
    const Case cases[] = {
        { "img1/Dungeon/F2/", "G2.png", "P6.png" },
        { "img1/Dungeon/F3/", "P5.png", "P6.png" },
        { "img1/Dungeon/F5/", "P6.png", "G2.png" },
        { "img1/Dungeon/F14/", "P2.png", "P3.png" },
        { "img1/Dungeon/F17/", "P0.png", "P1.png" },
        { "img2/Dungeon/F21/", "P1.png", "P2.png" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_NE(FindAsset(std::string(c.folder) + c.present), nullptr);
        EXPECT_EQ(FindAsset(std::string(c.folder) + c.absent), nullptr);
        for (const char* common : { "Title.png", "BGCircle.png", "BGCircle_Big.png", "BG.png", "G0.png", "G1.png" })
            EXPECT_NE(FindAsset(std::string(c.folder) + common), nullptr) << common;
    }
}

// A picture drawn at y -199 reaches the bottom of a 600 high screen only if it is at least 600 +
// 199 = 799 high. The help must exceed 600, or its scroll distance would be 0.
TEST(AssetList, ScrollingPicturesAreTallerThanTheScreen)
{
    // The town opening slides EventGraph04 down from y -199 for 200 frames; the status help scrolls by its
    // height minus 600.
    EXPECT_GE(FindAsset("img1/Event/EventGraph04.png")->height, 799);
    EXPECT_GT(FindAsset("img1/Menu/Status_LExplain0.png")->height, 600);
}

TEST(AssetList, FacesOfOneKindShareTheirHeight)
{
    // Faces are placed by their bottom edge, so a face of another height would sit elsewhere.
    std::set<int> small, verySmall;
    for (const assets::AssetEntry& e : assets::AssetList()) {
        if (e.path.ends_with("_S.png") && e.path.find("/Chara/") != std::string::npos)
            small.insert(e.height);
        // A name ending in _SS.png does not end in _S.png, so the two sets never mix.
        if (e.path.ends_with("_SS.png"))
            verySmall.insert(e.height);
    }
    // Exactly one height also means that at least one face was found; an empty set fails.
    EXPECT_EQ(small.size(), 1u);
    EXPECT_EQ(verySmall.size(), 1u);
}

} // namespace
