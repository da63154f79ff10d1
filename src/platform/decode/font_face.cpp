/*
 * Turns a font family name into cached 8-bit coverage masks for single characters. Opening asks
 * fontconfig for the nearest font file, loads it as a FreeType face at a fixed pixel size and
 * rounds its ascent to whole pixels. After that, each new code point is rendered once, grown into
 * an outline when an edge size was given, and kept in the face's map. The FreeType library handle
 * is shared by every face in the process, while each face owns its own FreeType face.
 */
#include "platform/decode/font_face.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {
namespace {
    // The static is initialised on the first call and kept. A failed start leaves it null, so the
    // message is printed once and every later Open returns nullptr.
    FT_Library Library()
    {
        static FT_Library library = [] {
            FT_Library created = nullptr;
            if (FT_Init_FreeType(&created) != 0)
                std::fprintf(stderr, "vorlaine2: the font renderer cannot start\n");
            return created;
        }();
        return library;
    }

    int FontconfigWeight(int thickness)
    {
        // 8 and above are bold, 7 is medium and everything below is regular, so 6 and 0 give the
        // same weight.
        if (thickness >= 8)
            return FC_WEIGHT_BOLD;
        return thickness >= 7 ? FC_WEIGHT_MEDIUM : FC_WEIGHT_REGULAR;
    }

    // The face the family names if it is installed, else the nearest sans face that covers Japanese.
    bool FindFontFile(const std::string& family, int thickness, std::string& file, int& index)
    {
        if (!FcInit())
            return false;
        // Fontconfig's caches are freed at exit, so that leak checkers see only our own memory.
        static const bool releaseAtExit = std::atexit([] { FcFini(); }) == 0;
        (void)releaseAtExit;
        FcPattern* pattern = FcPatternCreate();
        if (!family.empty())
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        // The generic family comes second, so it is what the match falls back on when the named
        // one is not installed.
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
        FcPatternAddInteger(pattern, FC_WEIGHT, FontconfigWeight(thickness));
        // FcFontMatch expects both substitutions to have been made: first the user's configuration
        // rules, then defaults for whatever is still unset.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        bool found = false;
        FcChar8* path = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            // The path belongs to match, so it is copied before match is destroyed below.
            file = reinterpret_cast<const char*>(path);
            // One file may hold several faces. Index 0 stands when the match carries no index.
            index = 0;
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            found = true;
        }
        if (match)
            FcPatternDestroy(match);
        return found;
    }

    // The outline is the body grown by edgeSize pixels in every direction, roughly round, less the body itself so
    // that the body's anti-aliased pixels are not first darkened.
    GlyphMask GrowEdge(const GlyphMask& body, int edgeSize)
    {
        GlyphMask edge;
        edge.left = body.left - edgeSize;
        edge.top = body.top + edgeSize;
        edge.width = body.width + 2 * edgeSize;
        edge.height = body.height + 2 * edgeSize;
        edge.coverage.assign(size_t(edge.width) * size_t(edge.height), 0);
        // The extra 1 fills out the disc for small sizes. With edgeSize 1 the reach is 2, so the
        // diagonal neighbours (1 + 1) count. With edgeSize 2 it is 5, which takes in (2, 1) but
        // leaves out (2, 2), whose sum is 8.
        const int reach = edgeSize * edgeSize + 1;
        for (int y = 0; y < body.height; ++y) {
            for (int x = 0; x < body.width; ++x) {
                const uint8_t c = body.coverage[size_t(y) * size_t(body.width) + size_t(x)];
                if (c == 0)
                    continue;
                for (int dy = -edgeSize; dy <= edgeSize; ++dy)
                    for (int dx = -edgeSize; dx <= edgeSize; ++dx) {
                        if (dx * dx + dy * dy > reach)
                            continue;
                        uint8_t& e
                            = edge.coverage[size_t(y + edgeSize + dy) * size_t(edge.width) + size_t(x + edgeSize + dx)];
                        // The strongest body pixel in reach wins. Adding them up would overflow
                        // the byte and harden soft edges.
                        e = std::max(e, c);
                    }
            }
        }
        for (int y = 0; y < body.height; ++y)
            for (int x = 0; x < body.width; ++x) {
                // The edge mask starts edgeSize further left and up, so body pixel (x, y) lies at
                // (x + edgeSize, y + edgeSize) in it.
                uint8_t& e = edge.coverage[size_t(y + edgeSize) * size_t(edge.width) + size_t(x + edgeSize)];
                // A fully covered body pixel leaves 0 here. A body coverage of 128 under an edge
                // of 255 leaves 127, so the two masks together add up to full coverage.
                e = uint8_t(e * (255 - body.coverage[size_t(y) * size_t(body.width) + size_t(x)]) / 255);
            }
        return edge;
    }
} // namespace

// Keeps FreeType's types out of the header and releases the face on every path, including an Open
// that fails after the face was loaded.
struct FontFace::FaceRecord {
    FT_Face face = nullptr;
    ~FaceRecord()
    {
        if (face)
            FT_Done_Face(face);
    }
};

std::unique_ptr<FontFace> FontFace::Open(const std::string& family, int size, int thickness, int edgeSize)
{
    std::string file;
    int index = 0;
    // The cheap checks come first, so fontconfig is not asked when the library is missing or the
    // size lies outside 1 to 512.
    if (!Library() || size <= 0 || size > 512 || !FindFontFile(family, thickness, file, index))
        return nullptr;
    std::unique_ptr<FontFace> font(new FontFace);
    font->face = std::make_unique<FaceRecord>();
    if (FT_New_Face(Library(), file.c_str(), index, &font->face->face) != 0
        || FT_Set_Pixel_Sizes(font->face->face, 0, FT_UInt(size)) != 0)
        return nullptr;
    // FreeType measures in 64ths of a pixel, and adding 32 rounds to the nearest: 1000 (15.6
    // pixels) becomes 1032 >> 6 = 16.
    font->ascent = int((font->face->face->size->metrics.ascender + 32) >> 6);
    font->edgeSize = std::max(edgeSize, 0);
    return font;
}

// Defined here because the unique_ptr needs the complete FaceRecord to delete it.
FontFace::~FontFace() = default;

const Glyph& FontFace::GlyphFor(char32_t codePoint)
{
    const auto it = glyphs.find(codePoint);
    if (it != glyphs.end())
        return it->second;
    // References into an unordered_map survive later insertions, so a returned glyph stays valid
    // as long as the FontFace. A glyph that failed to load is cached too, and is not tried again.
    return glyphs.emplace(codePoint, Render(codePoint)).first->second;
}

Glyph FontFace::Render(char32_t codePoint)
{
    Glyph glyph;
    FT_Face ft = face->face;
    // Embedded bitmaps are refused so that every glyph comes from its outline. On failure the
    // glyph stays empty with an advance of 0.
    if (FT_Load_Char(ft, codePoint, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0)
        return glyph;
    // The slot belongs to the face and the next load overwrites it, hence the copy of its pixels
    // below.
    const FT_GlyphSlot slot = ft->glyph;
    glyph.advance = int((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphMask& body = glyph.body;
    body.left = slot->bitmap_left;
    body.top = slot->bitmap_top;
    body.width = int(bitmap.width);
    body.height = int(bitmap.rows);
    body.coverage.resize(size_t(body.width) * size_t(body.height));
    for (int y = 0; y < body.height; ++y) {
        // pitch is the distance in bytes between rows and may be larger than the width.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < body.width; ++x) {
            // Monochrome rows pack eight pixels to a byte, leftmost in the highest bit: x = 10 is
            // bit 5 of byte 1. They are widened to 0 or 255.
            const uint8_t value
                = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : row[x];
            body.coverage[size_t(y) * size_t(body.width) + size_t(x)] = value;
        }
    }
    // A glyph without pixels, such as a space, keeps an empty edge but still has its advance.
    if (edgeSize > 0 && body.width > 0 && body.height > 0)
        glyph.edge = GrowEdge(body, edgeSize);
    return glyph;
}

} // namespace platform
