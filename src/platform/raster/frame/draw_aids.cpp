#include "platform/raster/frame/draw_aids.h"

#include "platform/simd.h"

#include <algorithm>

namespace platform {
namespace {
    DrawAids& AidsOf(const PictureView& view)
    {
        if (!view.drawAids)
            view.drawAids = std::make_shared<DrawAids>();
        return *view.drawAids;
    }

    const TileAlphas& AlphasOf(const PictureView& view, int shift)
    {
        std::unique_ptr<const TileAlphas>& alphas = AidsOf(view).tileAlphas[size_t(shift)];
        if (!alphas)
            alphas = std::make_unique<const TileAlphas>(view, shift);
        return *alphas;
    }

    [[maybe_unused]] constexpr int kLargestFootprintSide = 256;
} // namespace

const ClearTiles& TilesOf(const PictureView& view, int shift, int faintest)
{
    std::vector<std::unique_ptr<const ClearTiles>>& sets = AidsOf(view).tileSets;
    for (const auto& tiles : sets)
        if (tiles->Shift() == shift && tiles->Faintest() == faintest)
            return *tiles;
    const TileAlphas& alphas = AlphasOf(view, shift);
    sets.push_back(std::make_unique<const ClearTiles>(alphas, faintest));
    return *sets.back();
}

std::vector<ShownColumns>& ShownRowsOf(const PictureView& view, int test, uint32_t faintest)
{
    std::vector<DrawAids::ShownRows>& kept = AidsOf(view).shownRows;
    for (DrawAids::ShownRows& rows : kept)
        if (rows.test == test && rows.faintest == faintest)
            return rows.rows;
    kept.push_back({ test, faintest, std::vector<ShownColumns>(size_t(view.height), ShownColumns{ -1, -1 }) });
    return kept.back().rows;
}

bool SamplesFromFootprints(const PictureView& view)
{
#if defined(__x86_64__) && defined(__GNUC__)
    return HasAvx2() && std::max(view.width, view.height) <= kLargestFootprintSide;
#else
    return false;
#endif
}

const uint32_t* MakeFootprints(const PictureView& view)
{
    auto& footprints = AidsOf(view).footprints;
    const int w = view.width, h = view.height;
    footprints.resize(size_t(w + 1) * size_t(h + 1) * 4);
    uint32_t* out = footprints.data();
    for (int y = -1; y < h; ++y) {
        const uint32_t* top = view.Row(std::clamp(y, 0, h - 1));
        const uint32_t* bottom = view.Row(std::clamp(y + 1, 0, h - 1));
        for (int x = -1; x < w; ++x, out += 4) {
            const int left = std::clamp(x, 0, w - 1), right = std::clamp(x + 1, 0, w - 1);
            out[0] = top[left];
            out[1] = top[right];
            out[2] = bottom[left];
            out[3] = bottom[right];
        }
    }
    return footprints.data();
}

void PrepareTurnedDraws(const PictureView& view)
{
    if (view.width <= 0 || view.height <= 0)
        return;
    AlphasOf(view, 3);
}

int64_t DrawAidsBytes(const DrawAids& aids, const PictureView& view)
{
    int64_t bytes = int64_t(aids.footprints.size() * sizeof(uint32_t));
    for (const auto& alphas : aids.tileAlphas)
        bytes += alphas ? alphas->Bytes() : 0;
    for (const DrawAids::ShownRows& rows : aids.shownRows)
        bytes += int64_t(rows.rows.size() * sizeof(ShownColumns));
    const int64_t tileSet = 4 * (int64_t(view.width) + 64) * (int64_t(view.height) + 1) / 8;
    return bytes + int64_t(aids.tileSets.size()) * tileSet;
}

} // namespace platform
