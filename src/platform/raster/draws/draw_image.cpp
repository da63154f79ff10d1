#include "platform/dx.h"
#include "platform/raster/draws/image_draws.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/frame/raster_contract.h"

#include <cmath>

namespace platform {

// The picture a draw shows, or nullptr when it shows nothing: handles 0 and -1, or drawing off. Those are
// answered before the look-up.
const PictureView* PictureToDraw(int handle)
{
    if (handle == 0 || handle == -1 || !DrawingOn())
        return nullptr;
    return FindPicture(handle);
}

} // namespace platform

void platform::CoverBackBuffer(int image)
{
    // Drawn without transparency in the blend mode none, each pixel is the picture's whatever was under it.
    const PictureView* view = FindPicture(image);
    if (view && DrawingOn() && CurrentDrawState().blendMode == DX_BLEND_NONE && view->width >= kScreenWidth
        && view->height >= kScreenHeight)
        DropPendingClear();
    dx_draw_image(0, 0, image, 0);
}

// With drawing off a draw returns before it looks its picture up or works out where its corners go: in an action's
// frames, with hundreds of sprites, that work cost more than the frame's logic.
void dx_draw_image(int x, int y, int pic, int trans)
{
    const platform::PreparingDraw preparing;
    if (const platform::PictureView* view = platform::PictureToDraw(pic))
        platform::DrawPlain(*view, x, y, trans != 0);
}

void dx_draw_image_rotated(int x, int y, double scale, double angle, int pic, int trans, int mirror)
{
    const platform::PreparingDraw preparing;
    const platform::PictureView* view = platform::PictureToDraw(pic);
    if (!view || scale == 0.0)
        return;
    // The picture turns about its texel (w / 2, h / 2), so at scale 1 and angle 0 it lands exactly on whole pixels
    // whatever its size. A negative scale negates both axes: a half turn.
    double ax = scale * std::cos(angle);
    double ay = scale * std::sin(angle);
    const double bx = -ay;
    const double by = ax;
    double ox = x - (view->width / 2) * ax - (view->height / 2) * bx;
    double oy = y - (view->width / 2) * ay - (view->height / 2) * by;
    if (mirror) {
        // Texel u shows where texel w - u would: the same area, flipped left to right.
        ox += view->width * ax;
        oy += view->width * ay;
        ax = -ax;
        ay = -ay;
    }
    platform::DrawMapped(*view, ox, oy, ax, ay, bx, by, trans != 0);
}

void dx_draw_image_stretched(int x1, int y1, int x2, int y2, int pic, int trans)
{
    const platform::PreparingDraw preparing;
    const platform::PictureView* view = platform::PictureToDraw(pic);
    if (!view || x2 <= x1 || y2 <= y1)
        return;
    platform::DrawMapped(
        *view, x1, y1, (double(x2) - x1) / view->width, 0.0, 0.0, (double(y2) - y1) / view->height, trans != 0);
}

void dx_draw_image_quad(int x1, int y1, int x2, int y2, int, int, int x4, int y4, int pic, int trans)
{
    const platform::PreparingDraw preparing;
    const platform::PictureView* view = platform::PictureToDraw(pic);
    if (!view)
        return;
    // The picture is drawn as the parallelogram on p1, p2 and p4; the callers' p3 is p2 + p4 - p1 up to the
    // truncation of their corners.
    platform::DrawMapped(*view, x1, y1, (double(x2) - x1) / view->width, (double(y2) - y1) / view->width,
        (double(x4) - x1) / view->height, (double(y4) - y1) / view->height, trans != 0);
}
