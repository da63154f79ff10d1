// The plates the screens write texts over: each reaches under every text the game writes on it.
#include "app/game.h"
#include "asset_list.h"
#include "party/party.h"
#include "picture_painter.h"
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "sheet_pieces.h"
#include "support/game_folder.h"
#include "support/game_harness.h"
#include "support/headless_platform.h"
#include "support/picture_checks.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/asset_names.h"
#include "tables/class_skill.h"
#include "tables/screen_labels.h"
#include "text_label.h"
#include "town/town.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using assets::Anchor;
using assets::AssetEntry;
using assets::AssetKind;

// A plate drawn at a point and the box of the texts the game writes over it there.
struct PlateCase {
    const char* what;
    const char* path;
    Anchor anchor; // TopLeft or Centred, as the screen draws it
    int x, y;
    int textLeft, textTop, textRight, textBottom;
};

class PlateUnderText : public testing::TestWithParam<PlateCase> {};

TEST_P(PlateUnderText, HoldsTheTextsDrawnOverIt)
{
    const PlateCase& c = GetParam();
    const AssetEntry* e = assets::FindAsset(c.path);
    ASSERT_NE(e, nullptr);
    const int left = c.anchor == Anchor::Centred ? c.x - e->width / 2 : c.x;
    const int top = c.anchor == Anchor::Centred ? c.y - e->height / 2 : c.y;
    EXPECT_LE(left, c.textLeft);
    EXPECT_LE(top, c.textTop);
    EXPECT_GE(left + e->width, c.textRight);
    EXPECT_GE(top + e->height, c.textBottom);
}

// Each grid entry c of the camp menu (its cursor box 135 x 30 at (116 + 137 (c mod 4), 49 + 35 (c / 4))).
constexpr PlateCase kCampEntry(int c)
{
    const int x = 116 + 137 * (c % 4), y = 49 + 35 * (c / 4);
    return { "camp grid entry", "img1/Menu/MenuBar2.png", Anchor::TopLeft, 0, 48, x, y, x + 135, y + 30 };
}

INSTANTIATE_TEST_SUITE_P(Screens, PlateUnderText,
    testing::Values(
        // an options row: label from 520, value at 740 and the right arrow up to 790, 16-pixel text at y - 8
        PlateCase{ "option row", "img1/Menu/NBase2.png", Anchor::Centred, 500, 400, 520, 392, 790, 408 },
        PlateCase{ "options help line", "img1/Menu/NBase2.png", Anchor::Centred, 300, 360, 16, 353, 580, 369 },
        PlateCase{ "notice box at its corner", "img1/Event/Alert.png", Anchor::TopLeft, 0, 234, 128, 244, 760, 316 },
        PlateCase{ "notice box centred", "img1/Event/Alert.png", Anchor::Centred, 400, 280, 128, 244, 760, 316 },
        PlateCase{
            "town question box", "img1/System/AlertMessageBase0.png", Anchor::TopLeft, 0, 234, 128, 264, 760, 298 },
        // the money block: its word from x 16 and the old and new amounts (six digits of the medium strip) from
        // x 108 at y 268 and 314
        PlateCase{ "victory money block", "img1/Battle/Result05.png", Anchor::TopLeft, 0, 266, 16, 268, 246, 344 },
        PlateCase{ "item detail footer", "img1/Menu/NBase0.png", Anchor::TopLeft, 0, 492, 10, 496, 790, 583 },
        PlateCase{ "retry choice rows", "img1/Battle/GameOver04.png", Anchor::TopLeft, 0, 400, 0, 405, 800, 509 },
        // a member's panel at (10, 494): level and short name ending at x + 180 from y + 20, the gauges and their
        // numbers from (x + 18, y + 60) down to y + 100
        PlateCase{ "member panel", "img1/System/CharaBase1.png", Anchor::TopLeft, 10, 494, 28, 514, 190, 594 },
        // a half roster entry from (20, 300): the small face, the name from x + 100 and the medium level digits
        // ending at x + 363, y + 32; the chosen entry's plate centred on it
        PlateCase{ "half roster entry", "img1/Party/PBaseHalf.png", Anchor::TopLeft, 20, 300, 20, 300, 383, 332 },
        PlateCase{
            "chosen half roster entry", "img1/Party/PBaseHalfSel.png", Anchor::Centred, 210, 316, 20, 300, 383, 332 },
        // a buy list row from (144, 150): the name from 152, the count and a four-digit price from 494
        PlateCase{ "buy list row", "img1/Town/Shop_Other1.png", Anchor::TopLeft, 144, 150, 152, 152, 554, 170 },
        // a stat row from (12, 140): its icon from 14, its price right-aligned at 366
        PlateCase{ "stat row", "img1/Town/Lib_ST5.png", Anchor::TopLeft, 12, 140, 14, 140, 366, 161 },
        // a skill row from (18, 100) inside its cursor outline up to (385, 121)
        PlateCase{ "skill row", "img1/Menu/Skill_ExpBase3.png", Anchor::TopLeft, 18, 100, 18, 100, 385, 121 },
        PlateCase{ "skill row mark", "img1/Menu/Skill_NaN.png", Anchor::TopLeft, 18, 100, 18, 100, 385, 121 },
        // the warp list's sixteen rows from (36, 64), 22 apart, the chosen one's bar to x 420 and the marks that the
        // list runs on beside it
        PlateCase{ "warp list", "img1/Town/CursorBack6.png", Anchor::TopLeft, 0, 24, 36, 64, 446, 414 }, kCampEntry(0),
        kCampEntry(3), kCampEntry(4), kCampEntry(7)));

} // namespace
