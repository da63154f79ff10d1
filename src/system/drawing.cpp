/*
 * Places pictures and numbers on the screen: each method works out positions or corners and hands
 * them to the drawing layer. Stretched pictures become four corners first, by two paths that round
 * differently. The F methods turn, then stretch, in single precision through matrices, while
 * DrawScaledRotated stretches, then turns, in hundredths of a pixel. DrawNumber relies on
 * CountDigits to turn away values it cannot show. ShakeX and ShakeY are only read here, and a
 * caller asks for them through the shake argument.
 */
#include "platform/dx.h"
#include "system/float24.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Pixels between digits by DigitSize (NumberSS, NumberS, NumberL, NumberM): narrower than the cells, whose
// transparent margins overlap.
constexpr int kDigitStep[4] = { 7, 9, 24, 15 };
// The first value with 17 digits; DrawNumber draws nothing from here on.
constexpr int64_t kDigitLimit = 10'000'000'000'000'000; // 10^16

// Gives 1 for k of 0 or less. An int64_t holds powers up to 10^18, well above the 10^15 that
// DrawNumber needs.
int64_t PowerOfTen(int k)
{
    int64_t p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}
} // namespace

void CSystem::DrawImage(int x, int y, int picture, int trans, int shake) const
{
    if (shake != 0) {
        x += ShakeX;
        y += ShakeY;
    }
    dx_draw_image(x, y, picture, trans);
}

void CSystem::DrawRotated(int x, int y, double scale, double angle, int picture, int trans, int mirror, int shake) const
{
    if (shake != 0) {
        x += ShakeX;
        y += ShakeY;
    }
    dx_draw_image_rotated(x, y, scale, angle, picture, trans, mirror);
}

namespace {
struct Corners {
    int x[4], y[4];
};

// The corners of a w x h picture turned, then stretched along the screen axes, then moved to (x, y), in single
// precision.
Corners ScaledRotatedCorners(int x, int y, double scaleX, double scaleY, double angle, int w, int h)
{
    // Whole-number halves: a picture 33 wide reaches 16 to each side, so it is drawn one pixel
    // narrower than it is.
    const float hw = float(w / 2), hh = float(h / 2);
    // Row vectors: a corner is turned first, then stretched along the screen axes, then moved.
    DxMatrix m = dx_matrix_multiply(dx_matrix_identity(), dx_matrix_rotate_z(float(angle)));
    m = dx_matrix_multiply(m, dx_matrix_scale(float(scaleX), float(scaleY), 1.0f));
    m = dx_matrix_multiply(m, dx_matrix_translate(float(x), float(y), 0.0f));
    const DxVector corners[4] = { { -hw, -hh, 0 }, { hw, -hh, 0 }, { hw, hh, 0 }, { -hw, hh, 0 } };
    Corners out;
    for (int i = 0; i < 4; ++i) {
        const DxVector v = dx_vector_transform(corners[i], m);
        // Truncates toward zero, so both -0.6 and 0.6 become 0.
        out.x[i] = int(v.x);
        out.y[i] = int(v.y);
    }
    return out;
}
} // namespace

// The last argument is ignored: this method never adds the shake.
void CSystem::DrawScaledRotatedF(int x, int y, double scaleX, double scaleY, double angle, int picture, int) const
{
    int w = 0, h = 0;
    dx_get_image_size(picture, &w, &h);
    const Corners c = ScaledRotatedCorners(x, y, scaleX, scaleY, angle, w, h);
    dx_draw_image_quad(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2], c.x[3], c.y[3], picture, 1);
}

// Gives each layer the corners DrawScaledRotatedF would, but hands over layers of one size in a
// single call.
void CSystem::DrawScaledRotatedLayersF(
    int x, int y, double scaleX, double scaleY, double angle, std::span<const platform::PictureLayer> layers) const
{
    const auto size = [](int picture) {
        std::pair<int, int> wh;
        dx_get_image_size(picture, &wh.first, &wh.second);
        return wh;
    };
    const auto draw = [&](std::span<const platform::PictureLayer> alike, std::pair<int, int> wh) {
        const Corners c = ScaledRotatedCorners(x, y, scaleX, scaleY, angle, wh.first, wh.second);
        // Three corners are enough, as a turned and stretched rectangle stays a parallelogram:
        // corners 0, 1 and 3 fix the fourth.
        platform::DrawQuadLayers(c.x[0], c.y[0], c.x[1], c.y[1], c.x[3], c.y[3], alike);
    };
    // Must come before front(), which is undefined on an empty span.
    if (layers.empty())
        return;
    const std::pair<int, int> first = size(layers.front().picture);
    if (std::ranges::all_of(layers, [&](const platform::PictureLayer& l) { return size(l.picture) == first; })) {
        draw(layers, first);
        return;
    }
    // Pictures of other sizes have corners of their own.
    for (size_t k = 0; k < layers.size(); ++k)
        draw(layers.subspan(k, 1), size(layers[k].picture));
}

void CSystem::DrawScaledRotated(int x, int y, double scaleX, double scaleY, double angle, int picture, int shake) const
{
    int w = 0, h = 0;
    dx_get_image_size(picture, &w, &h);
    // Half extents in hundredths of a pixel, already scaled; the rectangle is turned afterwards.
    const int halfW = int((Float24(w * 50) * scaleX).Trunc());
    // Half of h in hundredths is h * 50, so odd sizes keep their half pixel: 33 at scale 0.5 gives
    // 825, or 8.25 pixels.
    const int halfH = int((Float24(h * 50) * scaleY).Trunc());
    const double cosine = std::cos(angle), sine = std::sin(angle);
    const int cornerX[4] = { -halfW, halfW, halfW, -halfW };
    const int cornerY[4] = { -halfH, -halfH, halfH, halfH };
    // Only 1 shakes here, while DrawImage and DrawRotated take any value but 0.
    const bool shaking = shake == 1;
    int px[4], py[4];
    for (int i = 0; i < 4; ++i) {
        const Float24 cx = cornerX[i], cy = cornerY[i];
        int X = 100 * x + int((cx * cosine - cy * sine).Trunc());
        int Y = 100 * y + int((cx * sine + cy * cosine).Trunc());
        if (shaking) {
            X += 100 * ShakeX;
            Y += 100 * ShakeY;
        }
        // Back to pixels, truncating toward zero: with x 400, angle 0 and a half width of 825, the
        // sides are 39175 and 40825, drawn at 391 and 408.
        px[i] = X / 100;
        py[i] = Y / 100;
    }
    dx_draw_image_quad(px[0], py[0], px[1], py[1], px[2], py[2], px[3], py[3], picture, 1);
}

void CSystem::DrawNumber(int64_t value, int x, int y, int size, int align) const
{
    const int* const sprites[4] = { NumberSS, NumberS, NumberL, NumberM };
    if (size < 0 || size > 3 || (align != 0 && align != 1))
        return;
    // A negative value gives -1 and one past the limit 0; either way the loop does not run.
    const int digits = CountDigits(value);
    const int step = align == 0 ? kDigitStep[size] : -kDigitStep[size];
    for (int i = 0; i < digits; ++i) {
        // align 0 walks from the most significant digit rightwards, align 1 from the units digit leftwards.
        const int k = align == 0 ? digits - 1 - i : i;
        // For 305, align 0 draws 3, 0, 5 rightwards from x; align 1 draws 5 at x, then 0 and 3 to
        // its left.
        const int digit = int(value / PowerOfTen(k) % 10);
        dx_draw_image(x, y, sprites[size][digit], 1);
        x += step;
    }
}

int CSystem::CountDigits(int64_t value)
{
    if (value < 0)
        return -1;
    if (value >= kDigitLimit)
        return 0;
    int digits = 1;
    // The value is below 10^16 here, so limit stops at 10^16 at most and cannot overflow. Zero
    // skips the loop and counts as one digit.
    for (int64_t limit = 10; value >= limit; limit *= 10)
        ++digits;
    return digits;
}
