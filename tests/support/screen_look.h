// What a whole-screen test sees of the back buffer: a frame whose pictures never loaded or never drew is black or
// flat, a real screen is lit and many-coloured.
#pragma once

#include <cstddef>

struct ScreenLook {
    double litShare; ///< share of the pixels brighter than a dark grey
    size_t colours; ///< distinct colours at four bits a channel
};

ScreenLook LookAtBackBuffer();
/// The share of the pixels brighter than a dark grey in the rectangle [left, right) x [top, bottom).
double LitShareIn(int left, int top, int right, int bottom);

/// The pixels of the rectangle [left, right) x [top, bottom) whose red, green and blue all pass `level`: the white
/// text it holds, which a dimmed draw leaves out.
int WhitePixelsIn(int left, int top, int right, int bottom, int level = 200);

/// Saves the back buffer as `name` in the folder VORLAINE_SCREENSHOT_DIR names, when it is set, for a look by eye.
void KeepScreenshot(const char* name);
/// Keeps the back buffer as `name` (KeepScreenshot) and expects more than `litShare` of it lit and more than
/// `colours` colours in it.
void ExpectLitScreen(const char* name, double litShare, size_t colours);
