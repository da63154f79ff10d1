// Small drawing helpers shared by the party's panels, blocks and lists.
#pragma once

#include "platform/dx.h"
#include "system/colours.h"

namespace party_draw {

/// Sets the draw brightness for its lifetime and restores full brightness after it.
class Brightness {
public:
    Brightness(int r, int g, int b) { dx_set_draw_bright(r, g, b); }
    explicit Brightness(int k) : Brightness(k, k, k) {}
    ~Brightness() { dx_set_draw_bright(255, 255, 255); }
    Brightness(const Brightness&) = delete;
    Brightness& operator=(const Brightness&) = delete;
};

/// Sets a blend mode for its lifetime and restores blend none after it.
class Blend {
public:
    Blend(int mode, int parameter) { dx_set_blend_mode(mode, parameter); }
    ~Blend() { dx_set_blend_mode(DX_BLEND_NONE, 0); }
    Blend(const Blend&) = delete;
    Blend& operator=(const Blend&) = delete;
};

inline void Picture(int x, int y, int picture)
{
    dx_draw_image(x, y, picture, 1);
}

/// A picture whose bottom edge lies at `bottom` (the faces differ in height).
inline void PictureOnBottom(int x, int bottom, int picture)
{
    int w = 0, h = 0;
    dx_get_image_size(picture, &w, &h);
    dx_draw_image(x, bottom - h, picture, 1);
}

inline void Text(int x, int y, unsigned colour, int font, const char* text)
{
    dx_draw_text_formatted(x, y, colour, font, "%s", text != nullptr ? text : "");
}

/// An empty equipment slot's word, in grey: in the slot lines and in the footer that describes the slot.
inline void EmptySlotText(int x, int y, int font)
{
    dx_draw_text_formatted(x, y, dx_get_color(100, 100, 100), font, "%s", "-未装備-");
}

/// Text ending at `right`, measured in the default font as the panels always have.
inline void TextRightAligned(int right, int y, int font, const char* text)
{
    dx_draw_text_formatted(right - dx_measure_text_formatted("%s", text), y, kWhite, font, "%s", text);
}

} // namespace party_draw
