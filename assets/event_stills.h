// The event stills: each numbered still shows the scene of the events that draw it (an item, a creature, a place, a
// mark), as shapes on a transparent ground except for the full-screen views of the opening and the epilogue.
#pragma once

#include "asset_list.h"
#include "canvas.h"

namespace assets {

/// Where the item panel's light falls, in the panel's own pixels. The talks that show an item lay the panel so that
/// their item stands there, and a chest's picture, laid at the panel's corner, puts the chest there: the light ends on
/// what was found, below the banner that names it and above the floor's party panels.
inline constexpr float kItemSpotX = 575, kItemSpotY = 450;

/// True when the path is an event still this table paints.
bool IsEventStill(const std::string& path);

/// Paints the still of the entry (its path names which one).
void PaintEventStill(Canvas& c, const AssetEntry& e);

} // namespace assets
