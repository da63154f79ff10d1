// What every screen filter does with its rows: the source read apart from the destination where they could meet, and
// the alpha put right once the destination is written.
#pragma once

#include "platform/picture_store.h"

#include <cstdint>

namespace platform {

/// The source's first row and, in stride, the distance between its rows: the source itself, or a copy of it when it
/// is another rectangle of the destination's surface.
const uint32_t* SourceRows(const PictureView& src, const PictureView& dst, int64_t& stride);
/// The filters keep alpha 255 where the source had it; from a source with transparency a screen is made opaque
/// again and a picture loses its opaque mark.
void SettleAlpha(const PictureView& src, PictureView& dst, int width, int height);

} // namespace platform
