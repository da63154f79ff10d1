// Picture and screen handles: each live handle names a rectangle of a surface; the cells of a cut picture share one
// surface, which lives until its last cell is deleted.
#pragma once

#include "platform/raster/frame/raster_contract.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

struct DrawAids;
struct SampledDraw;

struct PictureView {
    Surface* surface = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    /// Every pixel of the rectangle has alpha 255, so transparency can be skipped. Screens always are.
    bool opaque = false;
    bool screen = false;
    /// What draws work out from the rectangle's pixels, made when a draw first needs it; whatever writes into the
    /// rectangle calls Changed(). What turned and scaled draws need (draw_aids.h), the shares an additive draw at full
    /// strength adds (AddedShares, width x height), and the samples of the last large turned or scaled draw.
    mutable std::shared_ptr<DrawAids> drawAids;
    mutable std::shared_ptr<const std::vector<uint32_t>> addedShares;
    mutable std::shared_ptr<SampledDraw> lastSampled;
    /// The picture handle this view belongs to; 0 for the back buffer and views made for one operation.
    int handle = 0;

    /// Called by whatever writes into the rectangle, before it writes: forgets what draws worked out from the old
    /// pixels, and gives a picture that shares its file's pixels with the store's cache or other loads a copy of its
    /// own, so the write shows in this handle only.
    void Changed();

    uint32_t* Row(int row) const
    {
        return surface->pixels.data() + size_t(y + row) * size_t(surface->width) + size_t(x);
    }
    int Stride() const { return surface->width; }
};

/// The view of a live picture or screen handle; nullptr for 0, -1, the back buffer and deleted or unknown handles.
PictureView* FindPicture(int handle);

/// Registers a picture (or a screen) over the rectangle of a shared surface and returns its new handle.
int AddPicture(std::shared_ptr<Surface> surface, int x, int y, int width, int height, bool screen);

/// True when every pixel of the rectangle has alpha 255.
bool RectIsOpaque(const Surface& surface, int x, int y, int width, int height);

} // namespace platform
