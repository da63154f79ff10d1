// What the shop offers: the goods of its two buy categories, by the deepest floor reached and by the chain of three
// main weapons each offered once the one before it was obtained.
#pragma once

#include <algorithm>
#include <array>

namespace shop {

/// When a goods row is on offer: from a floor on, or as one step of a chain (offered while never obtained, and only
/// once the step before it, `value`, was obtained; value 0 is the chain's first step).
enum class Offer { FromFloor, ChainStep };

struct GoodsRow {
    int category; ///< 0 main, 1 sub equipment
    Offer offer;
    int value; ///< the deepest floor needed, or the chain's step before
    std::array<int, 6> ids; ///< appended in order; 0 ends the row
};

// clang-format off
inline constexpr GoodsRow kGoods[] = {
    // category  offer              value  ids
    { 0, Offer::FromFloor,   0, { 1, 13 } },
    { 0, Offer::FromFloor,   2, { 5 } },
    { 0, Offer::FromFloor,   3, { 9 } },
    { 0, Offer::FromFloor,   4, { 11 } },
    { 0, Offer::FromFloor,   6, { 2 } },
    { 0, Offer::FromFloor,   7, { 6 } },
    { 0, Offer::FromFloor,   8, { 14 } },
    { 0, Offer::FromFloor,   9, { 26 } },
    { 0, Offer::ChainStep,   0, { 28 } },
    { 0, Offer::ChainStep,  28, { 29 } },
    { 0, Offer::ChainStep,  29, { 30 } },
    { 1, Offer::FromFloor,   0, { 205, 209, 213, 217, 221, 201 } },
    { 1, Offer::FromFloor,   2, { 206, 210 } },
    { 1, Offer::FromFloor,   3, { 214, 218 } },
    { 1, Offer::FromFloor,   4, { 222, 202 } },
    { 1, Offer::FromFloor,   5, { 249, 250 } },
    { 1, Offer::FromFloor,   6, { 251, 252 } },
    { 1, Offer::FromFloor,   7, { 207, 211 } },
    { 1, Offer::FromFloor,   8, { 215, 219 } },
    { 1, Offer::FromFloor,   9, { 223, 203 } },
    { 1, Offer::FromFloor,  10, { 253, 254, 255 } },
    { 1, Offer::FromFloor,  11, { 208, 212 } },
    { 1, Offer::FromFloor,  12, { 216, 220 } },
    { 1, Offer::FromFloor,  13, { 224, 204 } },
    { 1, Offer::FromFloor,  14, { 256, 258 } },
    { 1, Offer::FromFloor,  15, { 259, 260 } },
    { 1, Offer::FromFloor,  16, { 225, 227, 229, 231 } },
    { 1, Offer::FromFloor,  17, { 233, 235, 237, 239 } },
    { 1, Offer::FromFloor,  18, { 263, 264 } },
    { 1, Offer::FromFloor,  19, { 266, 269 } },
};
// clang-format on

/// The ids a category's rows hold together.
consteval int GoodsIds(int category)
{
    int n = 0;
    for (const GoodsRow& row : kGoods)
        if (row.category == category)
            n += int(std::ranges::count_if(row.ids, [](int id) { return id != 0; }));
    return n;
}
// The main list fits the buy list's twelve rows even with the whole chain, so it never scrolls.
static_assert(GoodsIds(0) <= 12);
static_assert(GoodsIds(1) == 47);

} // namespace shop
