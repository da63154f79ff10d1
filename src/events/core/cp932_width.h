// Widths of texts as the game's fixed-width counts see them: every character takes the bytes it would take in
// Shift-JIS (cp932), 1 for ASCII and half-width katakana, 2 for everything else. Texts stay UTF-8; nothing converts.
#pragma once

#include <cstddef>
#include <string_view>

namespace cp932 {

/// The cp932 width of one code point.
int CharWidth(char32_t codePoint);

/// Decodes the UTF-8 character at `pos`, advances `pos` past it and returns its code point. A malformed or cut
/// sequence yields one byte as U+FFFD, so a walk always ends.
char32_t NextChar(std::string_view text, std::size_t& pos);

/// The cp932 width of a whole text.
int TextWidth(std::string_view text);

/// The longest prefix of `text` that ends on a character boundary and is at most `maxWidth` cp932 bytes wide.
std::string_view Truncate(std::string_view text, int maxWidth);

} // namespace cp932
