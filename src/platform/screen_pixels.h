// Off-screen screens' pixels, kept for the next screen when one is deleted.
#pragma once

#include "platform/raster/frame/raster_contract.h"

#include <memory>

namespace platform {

/// A new opaque black screen of width x height. Its pixels may be those of a screen deleted before: a battle or a
/// scene makes and deletes its screens each time, and fresh memory would be faulted in page by page each time.
std::shared_ptr<Surface> MakeScreenSurface(int width, int height);

} // namespace platform
