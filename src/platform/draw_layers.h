// Several pictures of one size drawn through the same four corners, one after another, each with its own blend: the
// layers of a turned shape drawn alike.
#pragma once

#include <span>

namespace platform {

struct PictureLayer {
    int picture;
    int blendMode; // DxBlend
    int strength;
};

/// Draws each layer as dx_set_blend_mode(blendMode, strength) and dx_draw_image_quad on (x1, y1), (x2, y2) and
/// (x4, y4) with transparency would, in order, under the current brightness and filter; the blend mode is left as
/// it was. Filtered turned draws of pictures of one size sample each pixel's texels of all the pictures together.
void DrawQuadLayers(int x1, int y1, int x2, int y2, int x4, int y4, std::span<const PictureLayer> layers);

} // namespace platform
