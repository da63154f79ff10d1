/*
 * Every shape here comes down to Blend, which clips to the canvas and composites one pixel, so
 * shapes may hang over the edges without checks of their own. Curved shapes and lines visit the
 * pixels of a bounding box, measure from each pixel's centre to the outline and turn that distance
 * into coverage. Only Fill and FadeOutDown write the pixel array directly. Since shapes composite
 * as they are called, call order is stacking order, and a fade touches only what was drawn before
 * it.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {
    uint8_t ClampByte(float v)
    {
        // Adding 0.5 after the clamp rounds to nearest; the top value 255.5 still truncates to
        // 255, so nothing wraps.
        return uint8_t(std::clamp(v, 0.0f, 255.0f) + 0.5f);
    }
} // namespace

Colour Colour::Scaled(float k) const
{
    // A factor above 1 brightens until a channel saturates at 255, which can shift the hue; alpha
    // is kept.
    return { ClampByte(r * k), ClampByte(g * k), ClampByte(b * k), a };
}

Colour Colour::Mix(Colour x, Colour y, float t)
{
    auto lerp = [t](uint8_t p, uint8_t q) { return ClampByte(p + (q - p) * t); };
    return { lerp(x.r, y.r), lerp(x.g, y.g), lerp(x.b, y.b), lerp(x.a, y.a) };
}

Colour Hsv(float hue, float sat, float val, int alpha)
{
    // fmod keeps the sign of its input, so a second pass after adding 360 brings negative hues
    // into range: -30 becomes 330.
    hue = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f);
    // c is the strongest channel's share, x the second's, and m lifts all three to the value. Hue
    // 90 at full saturation and value gives x = 0.5, hence red 128, green 255, blue 0.
    const float c = val * sat, x = c * (1 - std::abs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = val - c;
    float r = 0, g = 0, b = 0;
    if (hue < 60)
        r = c, g = x;
    else if (hue < 120)
        r = x, g = c;
    else if (hue < 180)
        g = c, b = x;
    else if (hue < 240)
        g = x, b = c;
    else if (hue < 300)
        r = x, b = c;
    else
        r = c, b = x;
    auto byte = [m](float v) { return uint8_t(std::clamp((v + m) * 255.0f + 0.5f, 0.0f, 255.0f)); };
    return { byte(r), byte(g), byte(b), uint8_t(alpha) };
}

Canvas::Canvas(int width, int height) : width(width), height(height), pixels(size_t(width) * size_t(height), 0) {}

void Canvas::Blend(int x, int y, Colour c, float coverage)
{
    if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0.0f)
        return;
    uint32_t& p = pixels[size_t(y) * size_t(width) + size_t(x)];
    const float sa = c.a / 255.0f * std::min(coverage, 1.0f);
    const float da = (p >> 24) / 255.0f;
    // Straight alpha stores colour unweighted, so the weighted sum is divided by the resulting
    // alpha. Half-opaque red over an empty pixel thus stays full red at alpha 128 rather than
    // darkening. The early return keeps that division away from zero.
    const float oa = sa + da * (1.0f - sa);
    if (oa <= 0.0f)
        return;
    auto channel = [&](uint8_t s, int shift) {
        const float d = float((p >> shift) & 255u);
        return uint32_t(ClampByte((s * sa + d * da * (1.0f - sa)) / oa));
    };
    p = uint32_t(ClampByte(oa * 255.0f)) << 24 | channel(c.r, 16) << 16 | channel(c.g, 8) << 8 | channel(c.b, 0);
}

void Canvas::Fill(Colour c)
{
    // Replaces every pixel, alpha included, so a translucent colour does not mix with what was
    // there.
    const uint32_t v = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    std::fill(pixels.begin(), pixels.end(), v);
}

void Canvas::FillRect(int x, int y, int w, int h, Colour c)
{
    for (int j = std::max(0, y); j < std::min(height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width, x + w); ++i)
            Blend(i, j, c);
}

void Canvas::VerticalGradient(int x, int y, int w, int h, Colour top, Colour bottom)
{
    // Dividing by h - 1 lets the last row reach the bottom colour exactly; a single row takes the
    // top colour.
    for (int j = 0; j < h; ++j)
        FillRect(x, y + j, w, 1, Colour::Mix(top, bottom, h > 1 ? float(j) / float(h - 1) : 0.0f));
}

void Canvas::FadeOutDown(int from, int to)
{
    for (int y = std::max(from, 0); y < height; ++y) {
        // The division is reached only when from <= y < to, so it cannot be by zero; with to at or
        // above from, everything from that row down is cleared.
        const float keep = y >= to ? 0.0f : float(to - y) / float(to - from);
        for (int x = 0; x < width; ++x) {
            uint32_t& p = pixels[size_t(y) * size_t(width) + size_t(x)];
            p = (p & 0x00ffffffu) | uint32_t(ClampByte(float(p >> 24) * keep)) << 24;
        }
    }
}

void Canvas::Frame(int x, int y, int w, int h, int t, Colour c)
{
    FillRect(x, y, w, t, c);
    FillRect(x, y + h - t, w, t, c);
    // The sides leave out the corners already covered by the top and bottom bars, otherwise a
    // translucent colour would be blended there twice.
    FillRect(x, y + t, t, h - 2 * t, c);
    FillRect(x + w - t, y + t, t, h - 2 * t, c);
}

void Canvas::Panel(int x, int y, int w, int h, int radius, Colour top, Colour bottom, Colour outline)
{
    radius = std::max(0, std::min({ radius, w / 2, h / 2 }));
    // Distance outside the rounded rectangle decides coverage, so corners come out smooth.
    auto outside = [&](float px, float py) {
        const float qx = std::max(std::abs(px - (x + w / 2.0f)) - (w / 2.0f - radius), 0.0f);
        const float qy = std::max(std::abs(py - (y + h / 2.0f)) - (h / 2.0f - radius), 0.0f);
        return std::sqrt(qx * qx + qy * qy) - radius;
    };
    // The outline grows with the shorter side: 48 pixels give 2, and anything up to 24 gives 1.
    const float border = std::max(1.0f, std::min(w, h) / 24.0f);
    for (int j = y; j < y + h; ++j) {
        const Colour fill = Colour::Mix(top, bottom, h > 1 ? float(j - y) / float(h - 1) : 0.0f);
        for (int i = x; i < x + w; ++i) {
            const float d = outside(i + 0.5f, j + 0.5f);
            // Coverage is full half a pixel inside the edge, half on it and none half a pixel
            // outside.
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover <= 0.0f)
                continue;
            Blend(i, j, fill, cover);
            if (d > -border - 0.5f)
                Blend(i, j, outline, cover * std::clamp(d + border + 0.5f, 0.0f, 1.0f));
        }
    }
}

void Canvas::Disc(float cx, float cy, float radius, Colour c)
{
    Ellipse(cx, cy, radius, radius, c);
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Colour c)
{
    if (rx <= 0 || ry <= 0)
        return;
    for (int j = int(cy - ry) - 1; j <= int(cy + ry) + 1; ++j)
        for (int i = int(cx - rx) - 1; i <= int(cx + rx) + 1; ++i) {
            const float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
            // Scaling by the smaller radius turns the normalised distance into pixels, exactly for
            // a circle. On a long ellipse the tips come out softer: with radii 40 and 10, one
            // pixel along x counts as 0.25.
            const float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
            Blend(i, j, c, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

void Canvas::Ring(float cx, float cy, float radius, float thickness, Colour c)
{
    const float outer = radius + thickness / 2;
    for (int j = int(cy - outer) - 1; j <= int(cy + outer) + 1; ++j)
        for (int i = int(cx - outer) - 1; i <= int(cx + outer) + 1; ++i) {
            // The thickness straddles the radius: radius 100 and thickness 6 cover 97 to 103.
            const float d = std::abs(std::hypot(i + 0.5f - cx, j + 0.5f - cy) - radius) - thickness / 2;
            Blend(i, j, c, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

void Canvas::Glow(float cx, float cy, float radius, Colour c)
{
    for (int j = int(cy - radius); j <= int(cy + radius); ++j)
        for (int i = int(cx - radius); i <= int(cx + radius); ++i) {
            // Squaring t makes the light gather at the centre: halfway out, a quarter of the alpha
            // remains.
            const float t = 1.0f - std::hypot(i + 0.5f - cx, j + 0.5f - cy) / radius;
            if (t > 0)
                Blend(i, j, c, t * t);
        }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float thickness, Colour c)
{
    const float half = thickness / 2;
    const float dx = x1 - x0, dy = y1 - y0;
    // The floor keeps a line of no length from dividing by zero; it becomes a round dot.
    const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    for (int j = int(std::min(y0, y1) - half) - 1; j <= int(std::max(y0, y1) + half) + 1; ++j)
        for (int i = int(std::min(x0, x1) - half) - 1; i <= int(std::max(x0, x1) + half) + 1; ++i) {
            const float px = i + 0.5f - x0, py = j + 0.5f - y0;
            // Clamping the projection to the segment measures pixels beyond an end from that end
            // point, which rounds the caps.
            const float t = std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f);
            const float d = std::hypot(px - t * dx, py - t * dy) - half;
            Blend(i, j, c, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

void Canvas::Triangle(float x0, float y0, float x1, float y1, float x2, float y2, Colour c)
{
    auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const float area = edge(x0, y0, x1, y1, x2, y2);
    if (area == 0)
        return;
    for (int j = int(std::min({ y0, y1, y2 })); j <= int(std::max({ y0, y1, y2 })); ++j)
        for (int i = int(std::min({ x0, x1, x2 })); i <= int(std::max({ x0, x1, x2 })); ++i) {
            int inside = 0;
            // Four samples per pixel smooth the edges enough for stand-in art.
            for (float sy : { 0.25f, 0.75f })
                for (float sx : { 0.25f, 0.75f }) {
                    const float px = i + sx, py = j + sy;
                    // Dividing by the signed area makes the three weights positive inside for
                    // either winding order of the corners.
                    const float w0 = edge(x1, y1, x2, y2, px, py) / area;
                    const float w1 = edge(x2, y2, x0, y0, px, py) / area;
                    const float w2 = edge(x0, y0, x1, y1, px, py) / area;
                    inside += w0 >= 0 && w1 >= 0 && w2 >= 0;
                }
            Blend(i, j, c, inside / 4.0f);
        }
}

void Canvas::Mask(int x, int y, int w, int h, const uint8_t* coverage, int pitch, Colour c)
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (const uint8_t v = coverage[j * pitch + i])
                Blend(x + i, y + j, c, v / 255.0f);
}

} // namespace assets
