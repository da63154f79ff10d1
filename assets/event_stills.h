// The event stills: each numbered still shows the scene of the events that draw it (an item, a creature, a place, a
// mark), as shapes on a transparent ground except for the full-screen view of the opening.
#pragma once

#include "asset_list.h"
#include "canvas.h"

namespace assets {

/// True when the path is an event still this table paints.
bool IsEventStill(const std::string& path);

/// Paints the still of the entry (its path names which one).
void PaintEventStill(Canvas& c, const AssetEntry& e);

} // namespace assets
