// Text on the generator's pictures, drawn with FreeType in the Japanese face that fontconfig finds.
#pragma once

#include "canvas.h"

#include <string>

namespace assets {

/// Width and height in pixels of the text at the pixel size.
struct TextSize {
    int width, height;
};
TextSize MeasureText(const std::string& utf8, int pixelSize);

/// Draws the text with its box's top-left at (x, y), with a dark outline when outline > 0. Returns false when no
/// font could be opened (the picture then goes without its label).
bool DrawText(Canvas& canvas, const std::string& utf8, int x, int y, int pixelSize, Colour colour, int outline = 0);

/// Draws the text centred on (cx, cy), shrunk until it fits maxWidth (and at least 6 pixels tall).
void DrawTextCentred(Canvas& canvas, const std::string& utf8, float cx, float cy, int pixelSize, int maxWidth,
    Colour colour, int outline = 0);

} // namespace assets
