#pragma once

#include <cstdint>

/// The most of one item id the bag holds. Stacks bought, found and crafted may reach it; a count loaded from a
/// save is clamped into 0..kMaxItemCount.
inline constexpr std::int32_t kMaxItemCount = 999;

/// Adds `count` of item `id` to the bag, stopping at kMaxItemCount, and marks the id as obtained. Ids outside the
/// table are ignored.
void GainItem(int id, int count = 1);

/// The most copies of one item that battle drops fill the bag up to; a drop beyond it is lost.
inline constexpr std::int32_t kMaxDropCount = 200;

/// Adds one battle drop of item `id` and marks the id as obtained. A drop onto kMaxDropCount or more copies is lost;
/// a larger stack from another source is kept as it stands. Ids outside the table are ignored.
void GainDrop(int id);

/// A count read from a save, kept when it lies in 0..kMaxItemCount and clamped into that range otherwise.
constexpr std::int32_t ClampItemCount(std::int32_t count)
{
    return count < 0 ? 0 : (count > kMaxItemCount ? kMaxItemCount : count);
}
