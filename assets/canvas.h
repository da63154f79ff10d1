// A picture being drawn by the asset generator: 0xAARRGGBB pixels with straight alpha, and the few shapes the stand-in
// art is made of. Every shape is blended over what is there (source over), with soft edges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assets {

struct Colour {
    uint8_t r, g, b, a = 255;
    Colour WithAlpha(int alpha) const { return { r, g, b, uint8_t(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha) }; }
    Colour Scaled(float k) const;
    static Colour Mix(Colour x, Colour y, float t);
};

/// A colour from hue (degrees, any value), saturation and value (0..1).
Colour Hsv(float hue, float sat, float val, int alpha = 255);

/// A word drawn on a canvas: its pixel size and the box it was laid out in.
struct TextMark {
    int size, left, top, right, bottom;
};

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<uint32_t>& Pixels() const { return pixels; }
    /// Hands the pixels over (row by row, 0xAARRGGBB, straight alpha) and leaves the canvas empty.
    std::vector<uint32_t> TakePixels() { return std::move(pixels); }
    uint32_t Pixel(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }

    /// Blends colour over the pixel, its alpha scaled by coverage (0..1). Outside the canvas nothing happens.
    void Blend(int x, int y, Colour colour, float coverage = 1.0f);
    void Fill(Colour colour);
    void FillRect(int x, int y, int w, int h, Colour colour);
    void VerticalGradient(int x, int y, int w, int h, Colour top, Colour bottom);
    void Frame(int x, int y, int w, int h, int thickness, Colour colour);
    /// A rectangle with rounded corners, filled with a vertical gradient and outlined.
    void Panel(int x, int y, int w, int h, int radius, Colour top, Colour bottom, Colour outline);
    void Disc(float cx, float cy, float radius, Colour colour);
    void Ellipse(float cx, float cy, float rx, float ry, Colour colour);
    void Ring(float cx, float cy, float radius, float thickness, Colour colour);
    /// Alpha falls from the centre to nothing at the radius.
    void Glow(float cx, float cy, float radius, Colour colour);
    void Line(float x0, float y0, float x1, float y1, float thickness, Colour colour);
    void Triangle(float x0, float y0, float x1, float y1, float x2, float y2, Colour colour);
    /// Fades what is drawn out downward: alpha kept above row `from`, falling evenly to nothing at row `to` and
    /// below.
    void FadeOutDown(int from, int to);
    /// Draws an 8-bit coverage mask of w x h at (x, y) in colour.
    void Mask(int x, int y, int w, int h, const uint8_t* coverage, int pitch, Colour colour);

    /// The words drawn on the canvas, kept so that their sizes and places can be checked.
    void NoteText(const TextMark& mark) { texts.push_back(mark); }
    const std::vector<TextMark>& Texts() const { return texts; }

private:
    int width;
    int height;
    std::vector<uint32_t> pixels;
    std::vector<TextMark> texts;
};

} // namespace assets
