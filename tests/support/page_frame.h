// Where a page's pieces stand in its own frame: a copy of the game folder whose pictures are painted anew (a key
// colour, or nothing at all), and the masks and bounds of the pixels of an 800 x 600 shot that came out in them.
#pragma once

#include "platform/raster/frame/raster_contract.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline constexpr int kPageWidth = 800, kPageHeight = 600;

/// The pixels of a shot, 0xAARRGGBB row by row.
using Pixels = std::vector<uint32_t>;
/// One flag a pixel of a shot.
using PixelMask = std::vector<bool>;

struct ScreenRect {
    int left, top, right, bottom; ///< right and bottom exclusive; left at or past right when empty

    bool Empty() const { return left >= right; }
    /// The bounds of both; an empty one adds nothing.
    ScreenRect With(const ScreenRect& r) const
    {
        return r.Empty() ? *this
            : Empty()    ? r
                         : ScreenRect{ std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
                            std::max(bottom, r.bottom) };
    }
    bool Meets(const ScreenRect& r) const
    {
        return left < r.right && r.left < right && top < r.bottom && r.top < bottom;
    }
    bool Holds(const ScreenRect& r) const
    {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }
};

/// "(left, top)-(right, bottom)", for the checks' messages.
std::string Describe(const ScreenRect& r);

/// The bounds of the flagged pixels.
ScreenRect Bounds(const PixelMask& mask);
/// The flagged pixels whose neighbours two pixels away either way are flagged too: off the soft rims.
PixelMask Inside(const PixelMask& mask);
/// How many pixels are flagged.
int Count(const PixelMask& mask);
/// The pixels of `pixels` that pass `ink`.
PixelMask InkMask(const Pixels& pixels, bool (*ink)(uint32_t));
/// The pixels where two shots of the same page differ.
PixelMask Differs(const Pixels& a, const Pixels& b);

/// The key colours the pieces of a page are painted in, in a game folder of their own: no picture of the game is
/// this pure. Plates and boxes are keyed green, rows, answers and labels magenta.
inline constexpr uint32_t kRowKey = 0xff00ff;
inline constexpr uint32_t kPlateKey = 0x00ff00;

/// The plate key's ink at whatever brightness the page draws its plate: green with no red or blue at all.
bool PlateKeyInk(uint32_t p);

/// How a picture of the game folder is painted anew, at its own size.
using Paint = std::function<void(platform::Surface&)>;
/// Every pixel of the picture in the colour `key`, opaque.
Paint Solid(uint32_t key);
/// The picture's ink of at least `minAlpha` in the colour `key`, opaque; the rest clear.
Paint InkKeyed(uint32_t key, uint32_t minAlpha = 1);
/// The body of the picture's ink, the part of at least `minAlpha` lit near its brightest, in the colour `key`, opaque;
/// the rest, a glyph's dark outline among it, clear.
Paint BodyKeyed(uint32_t key, uint32_t minAlpha);
/// Nothing left of the picture: what it is drawn over shows as if it were not drawn.
Paint Cleared();

struct Repaint {
    std::string relative; ///< the picture's path in the game folder
    Paint paint;
};

/// A private game folder whose pictures are painted anew; the generated folder itself is left as it is. The caller
/// removes it (RemoveFolder).
std::string KeyedFolder(const std::vector<Repaint>& repaints);
void RemoveFolder(const std::string& folder);
