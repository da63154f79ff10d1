// Temporary stand-in for pictures and drawing: the software rasteriser replaces this file.
#include "platform/dx.h"
#include "platform/raster_contract.h"

namespace platform {
namespace {
    // Starts with every pixel zero and stays so here, as the drawing calls below have empty
    // bodies.
    Surface backBuffer { 800, 600, std::vector<uint32_t>(800 * 600) };
    DrawState drawState;
} // namespace
Surface& BackBuffer() { return backBuffer; }
const DrawState& CurrentDrawState() { return drawState; }
void DrawCoverage(int, int, int, int, const uint8_t*, int, uint32_t) { }
} // namespace platform

void dx_clear_screen() { }
void dx_set_texture_filter(int) { }
void dx_set_draw_screen(int) { }
int dx_make_screen(int, int, int) { return -1; }
void dx_capture_screen(int, int, int, int, int, int) { }
void dx_filter_image(int, int, int, int, int, int, int, int) { }
int dx_load_image(const char*, int) { return -1; }
// Marks each of the count cells with the same -1 the other loaders return, so the caller never
// reads unset handles. A count of zero or less writes nothing.
int dx_load_image_cells(const char*, int count, int, int, int, int, int* out)
{
    for (int i = 0; i < count; ++i)
        out[i] = -1;
    return -1;
}
void dx_delete_image(int, int) { }
// Writes a zero size for any handle; both pointers must be valid.
void dx_get_image_size(int, int* w, int* h)
{
    *w = 0;
    *h = 0;
}
void dx_draw_image(int, int, int, int) { }
void dx_draw_image_rotated(int, int, double, double, int, int, int) { }
void dx_draw_image_stretched(int, int, int, int, int, int) { }
void dx_draw_image_quad(int, int, int, int, int, int, int, int, int, int) { }
void dx_draw_box(int, int, int, int, unsigned, int) { }
void dx_draw_line(int, int, int, int, unsigned, int) { }
// Keeps the low eight bits of each channel, so 256 becomes 0 rather than spilling into its
// neighbour. For example, 255, 128, 0 gives 0xFF8000.
unsigned dx_get_color(int r, int g, int b) { return unsigned(r & 255) << 16 | unsigned(g & 255) << 8 | unsigned(b & 255); }
void dx_set_blend_mode(int, int) { }
void dx_set_draw_bright(int, int, int) { }
