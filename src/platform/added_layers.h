// Pictures stretched over the whole back buffer and added to it, all in one pass over the screen.
#pragma once

#include <span>

namespace platform {

struct AddedLayer {
    int picture;
    int strength; // the add's blend parameter, clamped to 0..255 as dx_set_blend_mode clamps it
};

/// Leaves the back buffer as dx_draw_image_stretched(0, 0, width, height, picture, 0) of each layer in turn, in the
/// blend mode add at the layer's strength, leaves it, with the current brightness and filter, and the blend mode as it
/// was. A layer adds a share of its filtered sample to every colour byte, and the sum of such adds capped at 255 is
/// the same as the capped adds one after another: each pixel is read and written once for all the layers, and only
/// where one of them is lit. Layers more than half the screen's size either way, draws without the filter or with a
/// brightness, and processors without AVX-512's byte permutes draw the layers one by one. Nothing with drawing off.
void AddStretchedLayers(std::span<const AddedLayer> layers);

} // namespace platform
