// A FreeType face at one pixel size, found through fontconfig, with its rendered glyphs cached.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

/// An 8-bit coverage mask placed relative to the pen on the baseline.
struct GlyphMask {
    int left = 0; // from the pen to the mask's left edge
    int top = 0; // from the baseline up to the mask's top edge
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage; // width x height, 255 = covered
};

struct Glyph {
    int advance = 0;
    GlyphMask body;
    GlyphMask edge; // the outline around the body, without the body's own pixels; empty without an outline
};

class FontFace {
public:
    /// Finds the face nearest to family that covers Japanese, at size pixels; weight follows thickness (0..9,
    /// 6 being regular); edgeSize > 0 outlines every glyph by that many pixels. Returns nullptr when no face loads.
    static std::unique_ptr<FontFace> Open(const std::string& family, int size, int thickness, int edgeSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const Glyph& GlyphFor(char32_t codePoint);
    /// Pixels from the top of a line of text down to its baseline.
    int Ascent() const { return ascent; }
    int EdgeSize() const { return edgeSize; }

private:
    FontFace() = default;
    Glyph Render(char32_t codePoint);

    struct FaceRecord;
    std::unique_ptr<FaceRecord> face;
    int ascent = 0;
    int edgeSize = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace platform
