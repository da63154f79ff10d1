/*
 * Builds a picture's clear-tile sets and filter footprints on first request and returns the stored
 * ones afterwards. Both live in the DrawAids held by the view, so what is returned lasts only as
 * long as that does.
 */
#include "platform/draw_aids.h"

#include <algorithm>

namespace platform {
namespace {
    DrawAids& AidsOf(const PictureView& view)
    {
        if (!view.drawAids)
            view.drawAids = std::make_shared<DrawAids>();
        return *view.drawAids;
    }
} // namespace

const ClearTiles& TilesOf(const PictureView& view, int shift, int faintest)
{
    std::vector<std::unique_ptr<const ClearTiles>>& sets = AidsOf(view).tileSets;
    for (const auto& tiles : sets)
        if (tiles->Shift() == shift && tiles->Faintest() == faintest)
            return *tiles;
    // Each set has its own allocation, so references returned earlier survive the vector growing.
    sets.push_back(std::make_unique<const ClearTiles>(view, shift, faintest));
    return *sets.back();
}

const uint32_t* FootprintsOf(const PictureView& view)
{
    std::vector<uint32_t>& footprints = AidsOf(view).footprints;
    if (!footprints.empty())
        return footprints.data();
    const int w = view.width, h = view.height;
    // A 2 by 1 picture takes 3 * 2 footprints of 4 texels: 24.
    footprints.resize(size_t(w + 1) * size_t(h + 1) * 4);
    uint32_t* out = footprints.data();
    for (int y = -1; y < h; ++y) {
        const uint32_t* top = view.Row(std::clamp(y, 0, h - 1));
        const uint32_t* bottom = view.Row(std::clamp(y + 1, 0, h - 1));
        for (int x = -1; x < w; ++x, out += 4) {
            // At x = -1 both columns are 0; at x = w - 1 both are w - 1.
            const int left = std::clamp(x, 0, w - 1), right = std::clamp(x + 1, 0, w - 1);
            out[0] = top[left];
            out[1] = top[right];
            out[2] = bottom[left];
            out[3] = bottom[right];
        }
    }
    return footprints.data();
}

} // namespace platform
