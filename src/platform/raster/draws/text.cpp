// Font handles and formatted UTF-8 text, drawn through the rasteriser's coverage blit so that the blend mode and
// the draw brightness apply to text as to pictures.
#include "platform/decode/font_face.h"
#include "platform/dx.h"
#include "platform/live_counts.h"
#include "platform/platform.h"
#include "platform/raster/frame/raster_contract.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <optional>
#include <unordered_map>

namespace platform {
namespace {
    constexpr int kFontTypeAntialiasedEdge = 3;
    constexpr int kDefaultThickness = 6;
    constexpr int kDefaultFontSize = 16;

    std::unordered_map<int, std::unique_ptr<FontFace>> fonts;
    int nextFontHandle = 1;

    // The default font is only measured with; it is the face of the game's fonts, so widths agree with what they
    // draw. One face per size: the game switches between 16 and 32 around single measurements.
    std::map<int, std::unique_ptr<FontFace>> defaultFonts;
    int defaultFontSize = kDefaultFontSize;

    // Outlined fonts grow by a pixel for every 16 pixels of size.
    int DefaultEdgeSize(int size)
    {
        return std::max(1, size / 16);
    }

    FontFace* DefaultFont()
    {
        std::unique_ptr<FontFace>& font = defaultFonts[defaultFontSize];
        if (!font)
            font = FontFace::Open("", defaultFontSize, kDefaultThickness, 0);
        return font.get();
    }

    // Formatting reuses one buffer: text is drawn every frame.
    const char* Format(const char* format, va_list args)
    {
        static std::vector<char> buffer(256);
        va_list again;
        va_copy(again, args);
        const int length = std::vsnprintf(buffer.data(), buffer.size(), format, args);
        if (length >= int(buffer.size())) {
            buffer.resize(size_t(length) + 1);
            std::vsnprintf(buffer.data(), buffer.size(), format, again);
        }
        va_end(again);
        return length < 0 ? "" : buffer.data();
    }

    // Malformed bytes read as U+FFFD, one byte at a time, so broken text still shows where it breaks.
    char32_t NextCodePoint(const unsigned char*& p)
    {
        const unsigned char lead = *p++;
        if (lead < 0x80)
            return lead;
        const int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
        if (extra < 0)
            return U'\uFFFD';
        char32_t value = lead & (0x3F >> extra);
        for (int i = 0; i < extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return U'\uFFFD';
            value = value << 6 | (p[i] & 0x3F);
        }
        p += extra;
        return value;
    }

    int Measure(FontFace& font, const char* text)
    {
        int width = 0;
        for (auto p = reinterpret_cast<const unsigned char*>(text); *p;)
            width += font.GlyphFor(NextCodePoint(p)).advance;
        return width;
    }

    void Blit(const GlyphMask& mask, int penX, int baseline, uint32_t colour)
    {
        if (!mask.coverage.empty())
            DrawCoverage(penX + mask.left, baseline - mask.top, mask.width, mask.height, mask.coverage.data(),
                mask.width, colour);
    }

    TextLook look = TextLook::Drawn;
    uint32_t lookKey = 0;
    // The keyed text of the frame being drawn, and the frames shown before it: a new frame starts a new record.
    std::vector<TextBox> keyedText;
    uint64_t keyedFrame = 0;

    void RecordKeyed(FontFace& font, int x, int baseline, const char* text)
    {
        if (HeadlessFrameCount() != keyedFrame) {
            keyedText.clear();
            keyedFrame = HeadlessFrameCount();
        }
        std::optional<TextBox> box;
        int penX = x;
        for (auto p = reinterpret_cast<const unsigned char*>(text); *p;) {
            const Glyph& glyph = font.GlyphFor(NextCodePoint(p));
            const GlyphMask& body = glyph.body;
            if (!body.coverage.empty()) {
                const TextBox b{ penX + body.left, baseline - body.top, penX + body.left + body.width,
                    baseline - body.top + body.height };
                box = box ? TextBox{ std::min(box->left, b.left), std::min(box->top, b.top),
                    std::max(box->right, b.right), std::max(box->bottom, b.bottom) }
                          : b;
            }
            penX += glyph.advance;
        }
        if (box)
            keyedText.push_back(*box);
    }

    // Every outline goes down before any body, so a glyph's outline never covers its neighbour. A body left out is
    // filled in its outline's colour where the font has one: the outline is the backdrop the body is read against.
    void Draw(FontFace& font, int x, int y, uint32_t colour, const char* text)
    {
        if (look == TextLook::BodiesLeftOut && font.EdgeSize() == 0)
            return;
        if (look != TextLook::Drawn)
            colour = look == TextLook::BodiesKeyed ? lookKey : 0;
        const int baseline = y + font.Ascent();
        if (look == TextLook::BodiesKeyed)
            RecordKeyed(font, x, baseline, text);
        for (const bool bodies : { false, true }) {
            if (!bodies && font.EdgeSize() == 0)
                continue;
            int penX = x;
            for (auto p = reinterpret_cast<const unsigned char*>(text); *p;) {
                const Glyph& glyph = font.GlyphFor(NextCodePoint(p));
                Blit(bodies ? glyph.body : glyph.edge, penX, baseline, bodies ? colour : 0);
                penX += glyph.advance;
            }
        }
    }
} // namespace

void SetTextLook(TextLook textLook, uint32_t key)
{
    look = textLook;
    lookKey = key & 0xFFFFFF;
    keyedText.clear();
}

const std::vector<TextBox>& HeadlessKeyedText()
{
    return keyedText;
}

int LiveFontCount()
{
    return int(fonts.size());
}

void ReleaseFonts()
{
    fonts.clear();
    defaultFonts.clear();
}

} // namespace platform

int CreateFontToHandle(const char* face, int size, int thickness, int type, int, int edgeSize, int, int)
{
    if (thickness < 0)
        thickness = platform::kDefaultThickness;
    const int edge = type != platform::kFontTypeAntialiasedEdge ? 0
        : edgeSize < 0                                          ? platform::DefaultEdgeSize(size)
                                                                : edgeSize;
    auto font = platform::FontFace::Open(face ? face : "", size, thickness, edge);
    if (!font) {
        std::fprintf(stderr, "vorlaine2: no font for \"%s\" at %d px\n", face ? face : "", size);
        return -1;
    }
    const int handle = platform::nextFontHandle++;
    platform::fonts.emplace(handle, std::move(font));
    return handle;
}

void dx_draw_text_formatted(int x, int y, unsigned colour, int font, const char* format, ...)
{
    const auto it = platform::fonts.find(font);
    if (it == platform::fonts.end() || !format || !platform::DrawingOn())
        return;
    va_list args;
    va_start(args, format);
    const char* text = platform::Format(format, args);
    va_end(args);
    platform::Draw(*it->second, x, y, colour & 0xFFFFFF, text);
}

int dx_measure_text_formatted(const char* format, ...)
{
    platform::FontFace* font = platform::DefaultFont();
    if (!font || !format)
        return 0;
    va_list args;
    va_start(args, format);
    const char* text = platform::Format(format, args);
    va_end(args);
    return platform::Measure(*font, text);
}

void dx_set_font_size(int size)
{
    if (size > 0 && size <= 512)
        platform::defaultFontSize = size;
}
