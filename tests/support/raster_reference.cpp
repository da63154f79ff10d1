/*
 * Works out by slow, direct arithmetic which pixels a set of drawing and filter operations should
 * yield. The drawing functions walk their shape pixel by pixel and hand a colour and a coverage to
 * Put, which clips to the target and stores what Blend returns; mapped drawing first fetches its
 * colour through Texel or Bilinear. The filters stay off that path and return a new surface,
 * leaving their input alone. Pixels are 32-bit words with alpha in the top byte, then red, green
 * and blue, stored row by row.
 */
#include "support/raster_reference.h"

#include "platform/dx.h"
#include "platform/raster/filters/gauss_weights.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace reference {
namespace {
    // x / 255 rounded to nearest (255 is odd, so there are no ties).
    int Round255(int x)
    {
        // Adding half the divisor does the rounding: 127 gives 509 / 510 = 0 and 128 gives 511 /
        // 510 = 1. This holds for x from 0 up, since the division truncates towards zero.
        return (2 * x + 255) / 510;
    }

    int Channel(uint32_t pixel, int shift)
    {
        return int(pixel >> shift & 255);
    }

    uint32_t Texel(const platform::Surface& picture, int64_t x, int64_t y)
    {
        // Coordinates past an edge take the nearest edge pixel, which lets Bilinear and Gauss read
        // beyond the picture. The picture must not be empty, or the clamp's upper bound falls
        // below its lower one.
        x = std::clamp<int64_t>(x, 0, picture.width - 1);
        y = std::clamp<int64_t>(y, 0, picture.height - 1);
        return picture.pixels[size_t(y * picture.width + x)];
    }

    int Lerp(int a, int b, int f)
    {
        // f counts in 1/256 and 128 is half the divisor: a = 10, b = 20, f = 128 gives 3968 / 256
        // = 15.
        return (a * (256 - f) + b * f + 128) / 256;
    }

    uint32_t Bilinear(const platform::Surface& picture, int64_t u, int64_t v)
    {
        // Texel centres lie at half units of the 16.16 coordinate, so half a texel comes off to
        // make the whole part name the left or upper neighbour.
        const int64_t uu = u - 32768;
        const int64_t vv = v - 32768;
        // This is a floor, where plain division would round negative values towards zero. At u =
        // 0, uu is -32768, x0 is -1 and fx is 128; Texel then clamps both columns to column 0.
        const int64_t x0 = uu >= 0 ? uu / 65536 : -((-uu + 65535) / 65536);
        const int64_t y0 = vv >= 0 ? vv / 65536 : -((-vv + 65535) / 65536);
        const int fx = int((uu - x0 * 65536) / 256);
        const int fy = int((vv - y0 * 65536) / 256);
        uint32_t result = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // The two rows are mixed and rounded first, then mixed vertically; another order of
            // rounding can change the result by one.
            const int top
                = Lerp(Channel(Texel(picture, x0, y0), shift), Channel(Texel(picture, x0 + 1, y0), shift), fx);
            const int bottom
                = Lerp(Channel(Texel(picture, x0, y0 + 1), shift), Channel(Texel(picture, x0 + 1, y0 + 1), shift), fx);
            result |= uint32_t(Lerp(top, bottom, fy)) << shift;
        }
        return result;
    }

    void Put(platform::Surface& target, int64_t x, int64_t y, uint32_t src, int alpha, bool applyBright,
        const platform::DrawState& state)
    {
        // Callers may pass coordinates off the target; 64 bits keep their sums from wrapping
        // before this test.
        if (x < 0 || y < 0 || x >= target.width || y >= target.height)
            return;
        uint32_t& dst = target.pixels[size_t(y * target.width + x)];
        dst = Blend(state, applyBright, src, alpha, dst);
    }
} // namespace

uint32_t Blend(const platform::DrawState& state, bool applyBright, uint32_t src, int alpha, uint32_t dst)
{
    // Blue comes first to match the bytes, where c = 0 is the lowest.
    const int bright[3] = { state.brightB, state.brightG, state.brightR };
    // The product is rounded before it meets a colour: coverage 128 with parameter 128 gives k =
    // 64. Modes outside the four named below use the coverage alone.
    int k = Round255(alpha * state.blendParam);
    if (state.blendMode != DX_BLEND_ALPHA && state.blendMode != DX_BLEND_ADD && state.blendMode != DX_BLEND_SUB
        && state.blendMode != DX_BLEND_MUL)
        k = alpha;
    uint32_t result = 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
        int s = Channel(src, 8 * c);
        if (applyBright)
            s = Round255(s * bright[c]);
        const int d = Channel(dst, 8 * c);
        int out;
        switch (state.blendMode) {
        case DX_BLEND_ADD: out = std::min(255, d + Round255(s * k)); break;
        case DX_BLEND_SUB: out = std::max(0, d - Round255(s * k)); break;
        // The source fades towards white as k falls, so k = 0 leaves d as it is. With d = 200, s =
        // 128 and k = 255 the factor is 128 and the result 100.
        case DX_BLEND_MUL: out = Round255(d * (255 - k + Round255(k * s))); break;
        // Both products share one rounding: d = 100, s = 200, k = 128 gives 38300 / 255, stored as
        // 150.
        default: out = Round255(d * (255 - k) + s * k); break;
        }
        result |= uint32_t(out) << (8 * c);
    }
    return result;
}

void DrawPlain(platform::Surface& target, const platform::Surface& picture, int x, int y, bool trans,
    const platform::DrawState& state)
{
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px) {
            const uint32_t texel = picture.pixels[size_t(py * picture.width + px)];
            Put(target, int64_t(x) + px, int64_t(y) + py, texel, trans ? int(texel >> 24) : 255, true, state);
        }
}

void DrawMapped(platform::Surface& target, const platform::Surface& picture, const platform::TextureMap& map,
    bool trans, const platform::DrawState& state)
{
    for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < target.width; ++x) {
            const int64_t u = map.u0 + x * map.uX + y * map.uY;
            const int64_t v = map.v0 + x * map.vX + y * map.vY;
            // The test must precede the division by 65536, which would turn -1 into texel 0.
            // Target pixels whose sample falls outside the picture stay untouched.
            if (u < 0 || v < 0 || u >= int64_t(picture.width) * 65536 || v >= int64_t(picture.height) * 65536)
                continue;
            const uint32_t texel = state.bilinear ? Bilinear(picture, u, v) : Texel(picture, u / 65536, v / 65536);
            Put(target, x, y, texel, trans ? int(texel >> 24) : 255, true, state);
        }
}

void FillBox(
    platform::Surface& target, int x1, int y1, int x2, int y2, uint32_t colour, const platform::DrawState& state)
{
    // The right and bottom edges are exclusive, so x2 <= x1 or y2 <= y1 draws nothing. The
    // colour's alpha byte is ignored and brightness is not applied, here as in DrawLine.
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            Put(target, x, y, colour, 255, false, state);
}

// Walks the longer axis (x on a tie) and derives the other coordinate afresh from the step number,
// so no error builds up. The end point is not drawn, and a line of zero length draws nothing.
void DrawLine(
    platform::Surface& target, int x1, int y1, int x2, int y2, uint32_t colour, const platform::DrawState& state)
{
    const int64_t dx = int64_t(x2) - x1;
    const int64_t dy = int64_t(y2) - y1;
    const bool steep = std::abs(dy) > std::abs(dx);
    const int64_t length = steep ? std::abs(dy) : std::abs(dx);
    for (int64_t t = 0; t < length; ++t) {
        // The exact point at step t, rounded half up on the minor axis.
        const int64_t dMinor = steep ? dx : dy;
        const int64_t numerator = 2 * t * dMinor + length;
        int64_t offset = numerator / (2 * length);
        // A negative remainder means truncation left the quotient one above the floor. From (0, 0)
        // to (4, -2), t = 2 gives -4 / 8 = 0 with remainder -4, corrected to -1; t = 1 gives 0, as
        // -0.5 rounds up.
        if (numerator % (2 * length) < 0)
            --offset;
        const int64_t major = t * (steep ? (dy > 0 ? 1 : -1) : (dx > 0 ? 1 : -1));
        Put(target, steep ? x1 + offset : x1 + major, steep ? y1 + major : y1 + offset, colour, 255, false, state);
    }
}

platform::Surface Levels(const platform::Surface& src, int inBlack, int inWhite, int gamma, int outMin, int outMax)
{
    auto level = [&](int v) {
        // Without a span between inBlack and inWhite there is nothing to divide by, and the curve
        // becomes a threshold at inBlack.
        double t = inWhite > inBlack ? double(v - inBlack) / (inWhite - inBlack) : (v >= inBlack ? 1.0 : 0.0);
        // gamma is a percentage: 100 is linear and 200 gives the exponent 0.5, which brightens.
        // With both ranges 0 to 255, v = 64 at gamma 200 goes from 0.251 to 0.501 and ends as 128.
        t = std::pow(std::clamp(t, 0.0, 1.0), 100.0 / std::max(gamma, 1));
        return uint32_t(std::clamp<long>(std::lround(outMin + (outMax - outMin) * t), 0, 255));
    };
    platform::Surface out = src;
    for (uint32_t& pixel : out.pixels)
        pixel = (pixel & 0xFF000000u) | level(Channel(pixel, 16)) << 16 | level(Channel(pixel, 8)) << 8
            | level(Channel(pixel, 0));
    return out;
}

platform::Surface Gauss(const platform::Surface& src, int kernelWidth, int strength)
{
    const int radius = std::clamp(kernelWidth, 0, platform::kMaxGaussRadius);
    if (radius == 0 || strength <= 0)
        return src;
    // Sized for the largest radius; entries 0 to 2 * radius are read, with the centre at index
    // radius.
    uint16_t weights[2 * platform::kMaxGaussRadius + 1];
    platform::GaussWeights(radius, strength / 100.0, weights);
    // Each byte of a pixel is blurred on its own: along the row, rounded, then along the column.
    auto pass = [&](const platform::Surface& in, int dx, int dy) {
        // Results go into a copy because later pixels of the pass still need the unblurred
        // neighbours.
        platform::Surface out = in;
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x) {
                uint32_t pixel = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    // The shift by 8 treats the weights as parts of 256, and starting at 128 makes
                    // it round to nearest.
                    int acc = 128;
                    for (int k = -radius; k <= radius; ++k)
                        acc += weights[k + radius] * Channel(Texel(in, x + k * dx, y + k * dy), shift);
                    pixel |= uint32_t(acc >> 8) << shift;
                }
                out.pixels[size_t(y * in.width + x)] = pixel;
            }
        return out;
    };
    return pass(pass(src, 1, 0), 0, 1);
}

platform::Surface DownScale(const platform::Surface& src, int divisor)
{
    // Leftover columns and rows are dropped: width 10 with divisor 4 gives 2 columns, and columns
    // 8 and 9 go unread. divisor must be at least 1.
    platform::Surface out{ src.width / divisor, src.height / divisor, {} };
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint32_t pixel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                int sum = 0;
                for (int by = 0; by < divisor; ++by)
                    for (int bx = 0; bx < divisor; ++bx)
                        sum += Channel(Texel(src, x * divisor + bx, y * divisor + by), shift);
                // Half the block's pixel count rounds the mean: a 2 by 2 block summing to 6 gives
                // (6 + 2) / 4 = 2.
                pixel |= uint32_t((sum + divisor * divisor / 2) / (divisor * divisor)) << shift;
            }
            out.pixels[size_t(y * out.width + x)] = pixel;
        }
    return out;
}

std::string FirstDifference(const platform::Surface& actual, const platform::Surface& expected)
{
    if (actual.width != expected.width || actual.height != expected.height)
        return "sizes differ";
    char text[96];
    // The scan runs row by row, so index 23 in a surface 10 wide is reported as (3, 2). Both
    // vectors must hold width * height pixels.
    for (size_t i = 0; i < actual.pixels.size(); ++i)
        if (actual.pixels[i] != expected.pixels[i]) {
            std::snprintf(text, sizeof text, "(%d, %d) is %08X instead of %08X", int(i % size_t(actual.width)),
                int(i / size_t(actual.width)), actual.pixels[i], expected.pixels[i]);
            return text;
        }
    return "";
}

platform::Surface RandomPicture(std::mt19937& rng, int width, int height, bool opaque)
{
    platform::Surface picture{ width, height, std::vector<uint32_t>(size_t(width) * size_t(height)) };
    for (uint32_t& pixel : picture.pixels) {
        pixel = uint32_t(rng());
        // Drawn even when opaque is set, so that a seed gives the same colours with either flag.
        // Kinds 2 and 3 keep their random alpha.
        const uint32_t kind = rng() % 4;
        if (opaque || kind == 0)
            pixel |= 0xFF000000u;
        else if (kind == 1)
            pixel &= 0x00FFFFFFu;
    }
    return picture;
}

} // namespace reference
