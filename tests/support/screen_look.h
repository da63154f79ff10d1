// What a whole-screen test sees of the back buffer: a frame whose pictures never loaded or never drew is black or
// flat, a real screen is lit and many-coloured.
#pragma once

#include <cstddef>

struct ScreenLook {
    double litShare; ///< share of the pixels brighter than a dark grey
    size_t colours; ///< distinct colours at four bits a channel
};

ScreenLook LookAtBackBuffer();
