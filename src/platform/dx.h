// The game kit's operations, as the game calls them. Implemented in software over SDL2 (the window, sound and
// input) or over a headless backend that tests drive; the game includes this header and nothing else of the platform
// (what it reaches beyond the kit comes with it, from platform.h), nor anything of SDL, libpng, vorbisfile or FreeType.
//
// Rules that hold for every operation:
// - Pictures, screens, fonts and sounds are int handles. A failed load or create returns -1. A live handle is never
//   0 or -1 and is never reused within a run. Handles 0 and -1 are accepted everywhere and do nothing (draws draw
//   nothing, deletes delete nothing, sizes are 0 x 0).
// - Coordinates are pixels on the 800 x 600 back buffer, origin top-left, y down. Angles are radians, positive turns
//   clockwise on screen. Rectangles (x1, y1)-(x2, y2) exclude their right and bottom edges.
// - The blend mode with its parameter and the draw brightness are global and persist until changed, also across
//   frames: nothing resets them behind the caller's back.
// - Every load completes before it returns, except the decoding of a picture's pixels (see dx_load_image).
// - Paths are relative to the game folder and case-sensitive; no archives are read.
#pragma once

#include "platform/platform.h"

#include <cstdint>

// Window and start-up

void dx_set_window_title(const char* utf8Title);
void ChangeWindowMode(int windowed);
/// The one screen size the game runs at: the back buffer, the window and every full-screen draw.
inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;
void dx_set_screen_mode(int width, int height, int colourBits, int refreshHz);
void dx_set_log_file_enabled(int enabled);
/// Opens the window (or the headless screen), the audio device and input. Returns -1 on failure, 0 on success.
int dx_init();
/// Archives are not read; the key is accepted and kept for nothing.
void dx_set_archive_key(const char* key);
void dx_set_window_resizable(int resizable, int scaleToWindow);
void dx_end();
/// Pumps window events. Returns -1 once the window has been closed, 0 otherwise.
int dx_process_messages();

// Frame and clock

/// Clears the back buffer to black.
void dx_clear_screen();
/// Presents the back buffer and paces the loop to 60 frames a second.
void dx_flip_screen();
/// Milliseconds on a clock that starts at 1000 or more (the frame-rate counter relies on that).
int dx_get_now_count();

// Render target, off-screen screens and filters

/// 1 turns on bilinear filtering for stretched, rotated and four-corner draws (edges repeat; straight-alpha colours
/// are interpolated as they are). Draws that land texel for texel on whole pixels are the same either way.
void dx_set_texture_filter(int bilinear);
/// Only -2 (the back buffer) is ever the target; other values leave the back buffer as the target.
inline constexpr int DX_SCREEN_BACK = -2;
void dx_set_draw_screen(int screen);
/// An opaque off-screen picture, black at first, that can be captured into, filtered and drawn like any picture.
/// Always opaque whatever the alpha flag. Returns -1 for a side of 0 or less or above 8192.
int dx_make_screen(int width, int height, int alpha);
/// Copies [left, right) x [top, bottom) of the back buffer, as drawn so far this frame, to the image's top-left:
/// back-buffer pixel (x, y) lands on image pixel (x - left, y - top); what falls outside either is skipped.
void dx_capture_screen(int left, int top, int right, int bottom, int image, int flag);

enum DxFilter {
    /// (in_black, in_white, gamma x 100, out_min, out_max), per RGB channel, alpha kept:
    /// v' = out_min + (out_max - out_min) * clamp((v - in_black) / (in_white - in_black), 0, 1) ^ (100 / gamma),
    /// rounded; gamma 100 is linear.
    DX_FILTER_LEVELS = 1,
    /// (kernel width in px, strength): a Gaussian of sigma = strength / 100 px that reaches kernel width pixels to
    /// each side, weights in 1/256 summing to 1, edges repeated; horizontal pass rounded to 8 bits, then vertical.
    DX_FILTER_GAUSS = 2,
    /// (divisor 2, 4 or 8): each dst pixel is the rounded mean of a divisor x divisor block of src, over as much of
    /// dst as src covers. Other divisors do nothing.
    DX_FILTER_DOWN_SCALE = 3,
};
/// src and dst may be the same picture or screen. Filters work on the whole pictures, over the size they share.
void dx_filter_image(int src, int dst, int kind, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0, int p5 = 0);

// Pictures

/// Loads a PNG. Only its size is read here; its pixels are decoded when it is first drawn. Returns -1 when the file
/// is missing (silently) or cut short, not a PNG, or larger than 8192 x 8192 (reported once on standard error). A
/// file whose header reads but whose pixels do not decode (damaged data, or a size changed since the load) keeps
/// its handle and size and draws as a fully transparent picture, reported once when first drawn.
int dx_load_image(const char* path, int flag = 0);
/// Cuts a PNG into count cells of cellW x cellH, left to right then top to bottom, nx across and ny down; one handle
/// per cell into out[0..count). Returns 0, or -1 with every out[i] = -1 on failure.
int dx_load_image_cells(const char* path, int count, int nx, int ny, int cellW, int cellH, int* out);
/// Frees a picture or an off-screen screen. A cell handle frees only its cell.
void dx_delete_image(int handle, int flag = 0);
void dx_get_image_size(int handle, int* width, int* height);

// Drawing: every draw follows the current blend mode; pictures and text also follow the draw brightness.
//
// Per colour channel, with s = source colour * brightness / 255, a = source alpha (255 when trans is 0, for boxes
// and lines, and for pictures without transparency), p = blend parameter, d = destination and [x] = x / 255
// rounded to nearest:
//   DX_BLEND_NONE   d' = [d (255 - a) + s a]            (p is ignored)
//   DX_BLEND_ALPHA  k = [a p]; d' = [d (255 - k) + s k]
//   DX_BLEND_ADD    k = [a p]; d' = min(255, d + [s k])
//   DX_BLEND_SUB    k = [a p]; d' = max(0, d - [s k])
//   DX_BLEND_MUL    k = [a p]; d' = [d (255 - k + [k s])]
// The back buffer stays opaque. A pixel is drawn when its centre falls inside the drawn shape.

/// Top-left at (x, y). trans 1 uses the picture's alpha; 0 draws every pixel opaque.
void dx_draw_image(int x, int y, int pic, int trans);
/// Centred at (x, y), scaled uniformly and turned clockwise by angle. A negative scale turns the picture half a turn
/// at |scale|; scale 0 draws nothing. mirror 1 flips it left to right before turning. The picture turns about its
/// texel (w / 2, h / 2) in integer division, so at scale 1 and angle 0 its top-left is (x - w / 2, y - h / 2).
void dx_draw_image_rotated(int x, int y, double scale, double angle, int pic, int trans, int mirror = 0);
/// Stretches the whole picture over [x1, x2) x [y1, y2); an empty rectangle draws nothing.
void dx_draw_image_stretched(int x1, int y1, int x2, int y2, int pic, int trans);
/// Maps the picture's top-left to p1, top-right to p2, bottom-right to p3 and bottom-left to p4, as the
/// parallelogram on p1, p2 and p4 (p3 is taken as p2 + p4 - p1). A shape without area draws nothing.
void dx_draw_image_quad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int pic, int trans);
/// filled 1 fills [x1, x2) x [y1, y2); filled 0 draws the 1-pixel outline of that rectangle, each pixel once. An
/// empty rectangle (x2 <= x1 or y2 <= y1) draws nothing. colour is 0x00RRGGBB.
void dx_draw_box(int x1, int y1, int x2, int y2, unsigned colour, int filled);
/// One pixel per step along the longer axis from (x1, y1) towards (x2, y2), the end point excluded; the other
/// coordinate is rounded half up. Lines are always 1 pixel thick: thickness is accepted and not used.
void dx_draw_line(int x1, int y1, int x2, int y2, unsigned colour, int thickness = 1);
/// 0x00RRGGBB with each component clamped to 0..255; black is 0.
unsigned dx_get_color(int r, int g, int b);

enum DxBlend {
    DX_BLEND_NONE = 0,
    DX_BLEND_ALPHA = 1,
    DX_BLEND_ADD = 2,
    DX_BLEND_SUB = 3,
    /// Multiplies the destination by the source, weighted by the parameter (see the formulas above).
    DX_BLEND_MUL = 11,
};
/// The parameter is clamped to 0..255 (a fade may pass 300 or -40); it is ignored by DX_BLEND_NONE. Any other mode
/// number draws as DX_BLEND_NONE.
void dx_set_blend_mode(int mode, int param);
/// Multiplies the colour of later pictures and text by r/255, g/255, b/255, each clamped to 0..255. Boxes and lines
/// are not affected.
void dx_set_draw_bright(int r, int g, int b);

// Fonts and text (UTF-8)

/// type 3 is anti-aliased with a black outline of max(1, size / 16) pixels when edgeSize is -1. The face is the one
/// named if installed, else the nearest sans face that covers Japanese; thickness 7 asks for a medium weight, 8 and
/// more for bold. Returns -1 on failure; text in font -1 draws nothing. Fonts live until the program ends.
int CreateFontToHandle(
    const char* face, int size, int thickness, int type, int charset, int edgeSize, int italic, int handle);
/// printf-style; (x, y) is the top-left of the text. A text passed as the format must not hold a lone '%'. Glyphs
/// advance by their own widths, without kerning; the outline goes under the whole text before the glyphs.
void dx_draw_text_formatted(int x, int y, unsigned colour, int font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
/// Width in pixels of the formatted text in the default font (not in a font handle).
int dx_measure_text_formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Sets the default font's pixel size (16 or 32).
void dx_set_font_size(int size);

// Sound

/// Loads stream from their files when 3; decoding everything at load is the same to the game.
void dx_set_sound_data_type(int type);
/// WAV effects and Ogg Vorbis music. Returns -1 when the file is missing or unreadable.
int dx_load_sound(const char* path, int bufferCount = 3, int unused = -1);
inline constexpr int DX_PLAY_ONCE = 1;
inline constexpr int DX_PLAY_LOOP = 3;
/// A sound that is still playing restarts from its beginning.
void dx_play_sound(int handle, int type, int fromStart = 1);
void dx_stop_sound(int handle);
/// 0 is silent, 255 full; loudness follows a power curve (volume / 255) squared.
void dx_set_sound_volume(int volume, int handle);
/// A looped sound restarts each repeat at this position.
void dx_set_sound_loop_start(int milliseconds, int handle);
void dx_delete_sound(int handle, int flag = 0);

// Input

inline constexpr int DX_INPUT_KEY_PAD1 = 0x1001;
enum DxPadBit : int {
    DX_PAD_DOWN = 1 << 0,
    DX_PAD_LEFT = 1 << 1,
    DX_PAD_RIGHT = 1 << 2,
    DX_PAD_UP = 1 << 3,
    DX_PAD_DECIDE = 1 << 4,
    DX_PAD_CANCEL = 1 << 5,
    DX_PAD_MENU = 1 << 7,
    DX_PAD_FIFTH = 1 << 8,
};
/// Joypad 1 merged with the keyboard: arrows, numpad 2/4/6/8 or the stick, Z or button 1 decide, X or button 2
/// cancel, A or button 4 the map and menu button, S or button 5 the fifth.
int dx_get_pad_state(int input);
enum DxKey { DX_KEY_1 = 1, DX_KEY_2, DX_KEY_3, DX_KEY_Q, DX_KEY_W, DX_KEY_E, DX_KEY_M };
/// 1 while the key is held.
int dx_check_key(int key);

// Randomness

/// The high 32 bits of the signed 64-bit product of a raw 32-bit draw and n + 1: uniform 0..n for n >= 0, always 0
/// for n = 0 and n = -1, n + 1..-1 (0 only when the raw draw is 0) for n <= -2. One generator serves the whole game
/// and the order of draws is behaviour: call it as a statement of its own, never twice in one expression or in two
/// arguments of one call, whose order of evaluation C++ leaves open.
int dx_get_rand(int n);

// Matrices: single precision, row vectors (v * M), so in A * B the transform A applies first.

struct DxMatrix {
    float m[4][4];
};
struct DxVector {
    float x, y, z;
};
DxMatrix dx_matrix_identity();
DxMatrix dx_matrix_multiply(const DxMatrix& a, const DxMatrix& b);
/// (x, y) -> (x cos a - y sin a, x sin a + y cos a).
DxMatrix dx_matrix_rotate_z(float angle);
DxMatrix dx_matrix_scale(float sx, float sy, float sz);
DxMatrix dx_matrix_translate(float tx, float ty, float tz);
DxVector dx_vector_transform(const DxVector& v, const DxMatrix& m);
