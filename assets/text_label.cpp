/*
 * Turns UTF-8 text into pixels on a canvas with FreeType, using the font file fontconfig matches
 * for Japanese. The file name is looked up once per process, while the opened face belongs to one
 * thread. Measuring and drawing both run the same glyph walk, so a measured width agrees with the
 * pen's advance when drawn. That walk sets the face's pixel size, which the height calculation
 * then reads. Without a face, sizes are zero and nothing is drawn.
 */
#include "text_label.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <mutex>
#include <vector>

namespace assets {

namespace {

    std::string FindJapaneseFontFile()
    {
        static std::once_flag once;
        static std::string file;
        std::call_once(once, [] {
            FcConfig* config = FcInitLoadConfigAndFonts();
            FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja"));
            FcConfigSubstitute(config, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result;
            if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
                FcChar8* path = nullptr;
                // The path belongs to the match pattern, so it has to be copied into the string
                // before the pattern is destroyed. With no match the string stays empty, which
                // later callers take as no font.
                if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
                    file = reinterpret_cast<const char*>(path);
                FcPatternDestroy(match);
            }
            FcPatternDestroy(pattern);
            FcConfigDestroy(config);
        });
        return file;
    }

    // FreeType faces are not shared between threads: each generator thread opens its own.
    class Face {
    public:
        Face()
        {
            const std::string file = FindJapaneseFontFile();
            if (file.empty() || FT_Init_FreeType(&library) != 0)
                return;
            if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
                face = nullptr;
        }
        ~Face()
        {
            // The face goes before the library that made it; either may still be null after a
            // failed open.
            if (face)
                FT_Done_Face(face);
            if (library)
                FT_Done_FreeType(library);
        }
        Face(const Face&) = delete;
        Face& operator=(const Face&) = delete;
        FT_Face Get() const { return face; }

    private:
        FT_Library library = nullptr;
        FT_Face face = nullptr;
    };

    FT_Face ThreadFace()
    {
        // Built on a thread's first call and kept until the thread ends, so a failed open is not
        // retried on that thread.
        thread_local Face face;
        return face.Get();
    }

    std::vector<char32_t> DecodeUtf8(const std::string& s)
    {
        std::vector<char32_t> out;
        for (size_t i = 0; i < s.size();) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            // The lead byte gives the number of continuation bytes and the mask for its own bits.
            // E3 81 82 has two extra bytes and mask 0x0F: 3, then 0xC1, then 0x3042.
            const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
            char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
            for (int k = 1; k <= extra && i + k < s.size(); ++k)
                cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            out.push_back(cp);
            i += size_t(extra) + 1;
        }
        return out;
    }

    // Walks the glyphs of the text; draw receives each rendered bitmap with its pen position.
    template <typename Draw> int Layout(FT_Face face, const std::string& utf8, int pixelSize, Draw&& draw)
    {
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
        const int ascent = int(face->size->metrics.ascender >> 6);
        int pen = 0;
        for (char32_t cp : DecodeUtf8(utf8)) {
            // A character that fails to load is neither drawn nor advances the pen. The next load
            // reuses the glyph slot, so draw must finish with the bitmap before returning.
            if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0)
                continue;
            const FT_GlyphSlot g = face->glyph;
            // bitmap_top counts up from the baseline while rows count down: with ascent 22 and top
            // 17 the glyph starts at row 5.
            draw(g->bitmap, pen + g->bitmap_left, ascent - g->bitmap_top);
            pen += int(g->advance.x >> 6);
        }
        return pen;
    }

} // namespace

TextSize MeasureText(const std::string& utf8, int pixelSize)
{
    FT_Face face = ThreadFace();
    if (!face)
        return { 0, 0 };
    const int width = Layout(face, utf8, pixelSize, [](const FT_Bitmap&, int, int) {});
    // The descender is negative below the baseline, so subtracting it adds to the height.
    return { width, int((face->size->metrics.ascender - face->size->metrics.descender) >> 6) };
}

bool DrawText(Canvas& canvas, const std::string& utf8, int x, int y, int pixelSize, Colour colour, int outline)
{
    FT_Face face = ThreadFace();
    if (!face)
        return false;
    auto stamp = [&](int dx, int dy, Colour c) {
        Layout(face, utf8, pixelSize, [&](const FT_Bitmap& b, int gx, int gy) {
            canvas.Mask(x + gx + dx, y + gy + dy, int(b.width), int(b.rows), b.buffer, b.pitch, c);
        });
    };
    // An outline of 1 stamps the text 8 times around its place, 2 stamps it 24 times, each a full
    // layout. The coloured text comes last to lie on top.
    if (outline > 0) {
        const Colour dark{ 0, 0, 0, colour.a };
        for (int dy = -outline; dy <= outline; ++dy)
            for (int dx = -outline; dx <= outline; ++dx)
                if (dx != 0 || dy != 0)
                    stamp(dx, dy, dark);
    }
    stamp(0, 0, colour);
    const TextSize box = MeasureText(utf8, pixelSize);
    canvas.NoteText({ pixelSize, x, y, x + box.width, y + box.height });
    return true;
}

void DrawTextCentred(Canvas& canvas, const std::string& utf8, float cx, float cy, int pixelSize, int maxWidth,
    Colour colour, int outline)
{
    int size = pixelSize;
    TextSize box = MeasureText(utf8, size);
    while (size > 6 && box.width > maxWidth) {
        // Scales by the overshoot: size 20 at width 300 for a limit of 200 gives 13, less 1 is 12.
        // At 12 or below, rounding down alone already shrinks it.
        size = std::max(6, size * maxWidth / std::max(box.width, 1) - (size > 12 ? 1 : 0));
        box = MeasureText(utf8, size);
        if (size == 6)
            break;
    }
    DrawText(canvas, utf8, int(cx - box.width / 2.0f), int(cy - box.height / 2.0f), size, colour, outline);
}

} // namespace assets
