// Draws the stand-in picture of a list entry.
#pragma once

#include "asset_list.h"
#include "canvas.h"

namespace assets {

/// The picture of a picture entry, at the entry's size.
Canvas PaintPicture(const AssetEntry& entry);

} // namespace assets
