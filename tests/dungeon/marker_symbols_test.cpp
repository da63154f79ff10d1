/*
 * Checks what drawing an event symbol leaves behind in the shared draw state. Both tests dirty the
 * blend mode and the brightness before a draw and read the state back after it: numbers without a
 * symbol must leave it as it was, drawn ones must reset it for whatever is drawn next.
 */
#include "dungeon_world.h"
#include "platform/raster/frame/raster_contract.h"

#include <gtest/gtest.h>

namespace {
TEST(MarkerSymbolsTest, NumbersWithoutASymbolLeaveBlendAndBrightnessAlone)
{
    DungeonWorld world;
    for (int symbol : { 0, 16, 49, 102, 500, -1 }) {
        // Set anew for each number, so a change made by one cannot spoil the check of the next.
        dx_set_blend_mode(DX_BLEND_ADD, 77);
        dx_set_draw_bright(1, 2, 3);
        world.events().DrawEventSymbol(symbol, 400, 300, 0);
        const platform::DrawState& s = platform::CurrentDrawState();
        EXPECT_EQ(s.blendMode, DX_BLEND_ADD) << symbol;
        EXPECT_EQ(s.blendParam, 77) << symbol;
        EXPECT_EQ(s.brightG, 2) << symbol;
    }
}

TEST(MarkerSymbolsTest, DrawnSymbolsEndPlainAndWhite)
{
    DungeonWorld world;
    for (int symbol : { 1, 3, 5, 7, 9, 11, 12, 13, 14, 15, 50, 51, 52, 62, 99, 100, 101 }) {
        dx_set_blend_mode(DX_BLEND_ADD, 77);
        dx_set_draw_bright(1, 2, 3);
        world.events().DrawEventSymbol(symbol, 400, 300, 35);
        const platform::DrawState& s = platform::CurrentDrawState();
        EXPECT_EQ(s.blendMode, DX_BLEND_NONE) << symbol;
        // The hole and the calm wanderer set no brightness and keep the caller's.
        const bool keepsBrightness = symbol == 15 || symbol == 100;
        EXPECT_EQ(s.brightG, keepsBrightness ? 2 : 255) << symbol;
    }
}
} // namespace
