// What the kinds of picture draw (plain, stretched, turned, layered) share, and the draws the entry points call.
#pragma once

#include "platform/picture_store.h"
#include "platform/raster/kernels/blend_span.h"
#include "platform/raster/kernels/texture_map.h"

#include <cstdint>

namespace platform {

// Scaled and turned draws sample this many pixels of a row at a time, then blend them like a plain draw.
constexpr int kChunk = 1024;

// How many times each run of a picture draw is blended (RepeatedDraws).
extern thread_local int drawRepeats;

// A recorded draw's rows blended as many times as the draw was asked to when it was made.
class RepeatsAsRecorded {
public:
    explicit RepeatsAsRecorded(int repeats);
    ~RepeatsAsRecorded();
    RepeatsAsRecorded(const RepeatsAsRecorded&) = delete;
    RepeatsAsRecorded& operator=(const RepeatsAsRecorded&) = delete;

private:
    int previous;
};

void BlendRepeated(const SpanBlender& blend, uint32_t* dst, const uint32_t* src, int count);

void DrawPlain(const PictureView& view, int64_t x, int64_t y, bool trans);

// Every draw that is not a plain copy: the picture's texel (u, v) shows at origin + u a + v b.
void DrawMapped(const PictureView& view, double ox, double oy, double ax, double ay, double bx, double by, bool trans);

// The picture a draw shows, or nullptr when it shows nothing: handles 0 and -1, or drawing off. Those are
// answered before the look-up.
const PictureView* PictureToDraw(int handle);

// Which texels of a picture can change the screen in a draw: a texel that cannot, and every mix of such texels,
// leaves the destination as it is.
struct ShownTexels {
    enum class Test { Every, Alpha, Colour } test = Test::Every;
    uint32_t faintest = 1; // with Alpha: the least alpha that shows (FaintestShownAlpha)

    bool Shows(uint32_t texel) const
    {
        return test == Test::Every || (test == Test::Alpha ? texel >> 24 >= faintest : (texel & 0xFFFFFF) != 0);
    }
};

// Draws with source alpha show only texels at or above their faintest shown alpha: the filter never gives an
// alpha above the highest it mixes. Adding or taking away without it, a black texel adds or takes nothing, and
// the filter mixes black texels into black.
ShownTexels ShownTexelsOf(const DrawState& state, bool useAlpha);

void DrawStretchedBilinear(const PictureView& view, const TextureMap& map, int64_t top, int64_t bottom,
    const SpanBlender& blend, ShownTexels shown);

} // namespace platform
