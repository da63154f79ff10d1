// The charms that raise a battle's rewards while they are in the bag: what each one adds and how many of them count.
// Their texts say both numbers.
#pragma once

#include <algorithm>
#include <iterator>

namespace bonus_cards {

struct CardRow {
    int item;
    int percentPerCard;
    int cardsCounted;
};

// clang-format off
inline constexpr CardRow kCards[] = {
    // item  percent  counted
    {  803,        1,      25 }, // money
    {  804,        1,      25 }, // experience
    {  805,        1,      25 }, // drop chances
};
// clang-format on

/// The row of charm `item`; an item that is no charm adds nothing.
constexpr CardRow For(int item)
{
    const auto* row = std::ranges::find(kCards, item, &CardRow::item);
    return row != std::end(kCards) ? *row : CardRow{ item, 0, 0 };
}

} // namespace bonus_cards
