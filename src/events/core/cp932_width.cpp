/*
 * Walks UTF-8 text one character at a time and adds up cp932 widths, to measure a text or to cut
 * it.
 */
#include "events/core/cp932_width.h"

namespace cp932 {

int CharWidth(char32_t codePoint)
{
    const bool ascii = codePoint < 0x80;
    const bool halfWidthKana = codePoint >= 0xFF61 && codePoint <= 0xFF9F;
    return ascii || halfWidthKana ? 1 : 2;
}

char32_t NextChar(std::string_view text, std::size_t& pos)
{
    constexpr char32_t kReplacement = 0xFFFD;
    // Plain char may be signed; without the cast, lead bytes from 0x80 up would compare as
    // negative. `pos` must be inside the text.
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t code = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        extra = 3;
        code = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if (lead >= 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if (lead >= 0x80) {
        ++pos;
        return kReplacement;
    }
    // `pos + extra` is the last byte needed: a three-byte character at 4 in a six-byte text needs
    // byte 6 and is cut.
    if (pos + extra >= text.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        // Bytes E3 81 82 go 0x3, 0xC1, 0x3042.
        code = (code << 6) | (next & 0x3F);
    }
    pos += extra + 1;
    return code;
}

int TextWidth(std::string_view text)
{
    int width = 0;
    for (std::size_t pos = 0; pos < text.size();)
        width += CharWidth(NextChar(text, pos));
    return width;
}

std::string_view Truncate(std::string_view text, int maxWidth)
{
    int width = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        width += CharWidth(NextChar(text, next));
        // Two wide characters with a limit of 3 reach 2, then 4, so just the first is kept.
        if (width > maxWidth)
            break;
        pos = next;
    }
    return text.substr(0, pos);
}

} // namespace cp932
