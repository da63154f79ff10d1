// What the rasteriser offers the rest of the platform: the back buffer the backends present, the draw state, the
// coverage blit that text is drawn with, and the picture counts behind platform::LiveHandles.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// 0xAARRGGBB pixels, straight (not premultiplied) alpha, row by row without padding. The back buffer and every
/// off-screen screen are opaque: their alpha is always 0xFF.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

struct DrawState {
    int blendMode = 0; // DxBlend
    int blendParam = 255; // already clamped to 0..255
    int brightR = 255, brightG = 255, brightB = 255; // already clamped to 0..255
    bool bilinear = false;
};

class WhiteRecord;

/// The 800 x 600 back buffer (screen -2), handed out for writing: it forgets where the screen is known to be white
/// (BackBufferWhites), which anything written may change. A writer asks for it at each write, not before a draw of
/// its own that may record white pixels.
Surface& BackBuffer();
/// The back buffer for a write that leaves every white pixel (0xFFFFFFFF) white, an add: the record holds.
Surface& BackBufferKeepingWhite();
/// The back buffer for reading.
const Surface& ShownBackBuffer();
/// Where the back buffer is known to be white, sized to it.
WhiteRecord& BackBufferWhites();
const DrawState& CurrentDrawState();

/// Leaves out a clear of the back buffer asked for and not made yet, for a draw about to overwrite every pixel.
void DropPendingClear();

/// False while the headless backend's drawing is off: operations that write pixels return before writing any.
bool DrawingOn();
void SetDrawingOn(bool on);

/// How text is drawn (HeadlessSetTextLook); the text draw reads it.
enum class TextLook;
void SetTextLook(TextLook look, uint32_t key);

/// Draws colour (0x00RRGGBB) onto the back buffer through an 8-bit coverage mask of w x h at (x, y), following the
/// current blend mode and brightness; coverage 255 is a fully covered pixel. The mask may reach off screen.
void DrawCoverage(int x, int y, int w, int h, const uint8_t* coverage, int pitch, uint32_t colour);

/// Live picture handles (each cell of a cut picture counts once) when screens is false, live off-screen screens when
/// it is true: what LiveHandles(HandleKind::Picture / Screen) reports.
int LivePictureHandles(bool screens);
/// Frees every picture and screen; their handles stay dead and are never given out again.
void ReleasePictures();

} // namespace platform
