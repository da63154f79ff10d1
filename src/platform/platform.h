// What the game, the entry function and the tests reach of the platform beyond the kit's own operations: the backend,
// the game folder, the random generator, the headless backend's input, pixels, sound log and handle counts, the draws
// the game makes beyond the kit's and the picture files' sizes. Reached through dx.h.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class Backend { Sdl, Headless };

/// Chosen once, before dx_init. The default is Headless, so a test that forgets cannot open a window.
void SelectBackend(Backend backend);

/// The folder every game path is relative to (holds img1/, bgm1/, data/, save/).
void SetGameFolder(const std::string& folder);
const std::string& GameFolder();
/// GameFolder() joined with a game-relative path.
std::string ResolvePath(const char* relativePath);
/// Called with the game-relative path each time a picture or sound load finds no such file (the game's own
/// fallbacks ask for files that may be missing; tests record them); nullptr stops it.
void SetMissingFileObserver(std::function<void(const std::string& path)> observer);
/// Tells the observer, if any, that a load found no file at path.
void ReportMissingFile(const char* path);

/// Reseeds the shared generator.
void SeedRandom(uint32_t seed);
/// When set, dx_get_rand(n) returns hook(n) instead of drawing; pass nullptr to go back to the generator.
void SetRandomHook(std::function<int(int n)> hook);
/// When set, dx_get_rand takes its raw 32-bit draws from source instead of the generator (the mapping to 0..n
/// still applies); pass nullptr to go back to the generator.
void SetRawRandomSource(std::function<uint32_t()> source);

/// The physical keys the game reads.
enum class Key {
    Down,
    Left,
    Right,
    Up,
    Numpad2,
    Numpad4,
    Numpad6,
    Numpad8,
    Z,
    X,
    A,
    S,
    Digit1,
    Digit2,
    Digit3,
    Q,
    W,
    E,
    M,
    Count
};

// Headless backend only (no effect on the window backend).

/// Pad bits held from now on, until changed; merged with the bits of the held keys.
void HeadlessSetPad(int padBits);
/// Holds or releases a key for dx_check_key (key is a DxKey) from now on.
void HeadlessSetKey(int key, bool held);
/// Holds or releases a physical key, which also presses its pad bit.
void HeadlessSetKey(Key key, bool held);
/// Drawing off keeps everything a draw does for the game (handles, pictures, sizes, text widths, the draws of the
/// generator made around it) but writes no pixel: draws, text, clears, captures and filters leave the back buffer
/// and the screens as they are. On by default; for runs that look at game state only. Reading the back buffer
/// while drawing is off stops the program: what it would show was never drawn. A picture loaded while drawing is
/// off reads only its size and is refused like any other for a missing, bad or cut-short file; its pixels are
/// decoded when it is first used with drawing on.
void HeadlessSetDrawing(bool on);
bool HeadlessDrawing();
/// How text from font handles is drawn, for the checks that judge it against what is behind it: as the game asks;
/// with every glyph's body left out (an outlined font's body filled in its outline's colour, the backdrop the
/// outline gives it); or with every body in the colour `key` (0x00RRGGBB), under the draw brightness and blend mode
/// the game set. Drawn by default; a window always draws text as the game asks.
enum class TextLook { Drawn, BodiesLeftOut, BodiesKeyed };
void HeadlessSetTextLook(TextLook look, uint32_t key = 0);
/// The bounds of one text draw's glyph bodies; right and bottom exclusive.
struct TextBox {
    int left, top, right, bottom;
};
/// Where the text of the last frame drawn was keyed (TextLook::BodiesKeyed), a box a text draw: a word, a name, a
/// line. Empty in any other look.
const std::vector<TextBox>& HeadlessKeyedText();
/// Frames flipped so far. The virtual clock reads 1000 + frames * 1000 / 60 ms: 60 frames are one second.
uint64_t HeadlessFrameCount();
/// 0xAARRGGBB pixels of the 800 x 600 back buffer, row by row. Either backend: besides tests and tools, the actions
/// read it to leave out added draws that cannot show.
const uint32_t* BackBufferPixels();
uint32_t BackBufferPixel(int x, int y);
/// Whether draws wait to be drawn by the threads that share the frame's drawing: a read of the back buffer now draws
/// them all first, which gives up the sharing for the draws still to come until the next read or flip.
bool DrawsWaiting();
bool SaveBackBufferPng(const std::string& path);
/// From now on dx_process_messages returns -1, as when the window is closed.
void HeadlessRequestClose();

struct SoundEvent {
    enum class Kind { Play, Stop, Volume, LoopStart, Delete } kind;
    std::string path; // as the game named it
    int handle;
    int value; // play type (DX_PLAY_ONCE or DX_PLAY_LOOP), volume 0..255 or loop start in ms; 0 otherwise
};
/// What the game did with its sounds on the headless backend, in order. Playing a sound that is still playing is
/// logged as another Play: it restarts.
const std::vector<SoundEvent>& SoundLog();
void ClearSoundLog();

/// The levels filter of dx_filter_image (DX_FILTER_LEVELS, same parameters) read from the back buffer and written
/// into the screen `image`, or into the back buffer itself when image is DX_SCREEN_BACK: the pixels a capture of the
/// whole screen and the filter give, without the capture's copy. Nothing with drawing off.
void LevelBackBuffer(int image, int inBlack, int inWhite, int gamma, int outMin, int outMax);
/// The Gauss filter of dx_filter_image (DX_FILTER_GAUSS, same parameters) read from the back buffer and written into
/// the screen `image`: the pixels a capture of the whole screen and the filter give, without the capture's copy.
/// Nothing with drawing off.
void BlurBackBuffer(int image, int kernelWidth, int strength);
/// The Gauss filter of dx_filter_image (DX_FILTER_GAUSS, same parameters) of each image in place, in turn: the same
/// pixels, the blurs of the opaque ones worked out together by the drawing threads. The images lie apart (a handle
/// given twice is blurred twice). Nothing with drawing off.
void GaussInPlace(std::span<const int> images, int kernelWidth, int strength);
/// dx_draw_image(0, 0, image, 0), for a picture that may cover the whole back buffer: when it does, in the blend
/// mode none, every pixel is overwritten, so a clear of the back buffer not made yet is left out.
void CoverBackBuffer(int image);
/// The levels filter's parameters (DX_FILTER_LEVELS's, in their order).
struct LevelSettings {
    int inBlack, inWhite, gamma, outMin, outMax;
};
/// The screen-effect pass' blur in one sweep down the back buffer, each row worked while it is in the cache: the
/// back buffer levelled in place by `before` (LevelBackBuffer), blurred into the screen `image` (BlurBackBuffer),
/// that blur drawn back over it (a plain draw of `image` at 0, 0 without transparency, in the current blend mode and
/// brightness) and the result levelled into `image` by `after`. The same pixels as those four steps one after
/// another, which a screen of another size than the back buffer or a blur of nothing takes. Nothing with drawing off.
void BlurOverBackBuffer(
    int image, const LevelSettings& before, int kernelWidth, int strength, const LevelSettings& after);
/// The down-scales of dx_filter_image (DX_FILTER_DOWN_SCALE) by 2, 4 and 8 of src into half, quarter and eighth,
/// the same pixels from one read of src. Nothing with drawing off.
void DownScaleByTwoFourEight(int src, int half, int quarter, int eighth);
/// BlurOverBackBuffer, then DownScaleByTwoFourEight of `image` into half, quarter and eighth: the same back buffer and
/// down-scales, made in the sweep from each eight levelled rows while they are in the cache. `image` is room for the
/// work only, and what it holds afterwards is not to be relied on.
void BlurOverBackBufferAndHalve(int image, const LevelSettings& before, int kernelWidth, int strength,
    const LevelSettings& after, int half, int quarter, int eighth);

/// Reads a picture file ahead of its dx_load_image, without giving out a handle: when drawing is on the pixels are
/// decoded now, with what every turned draw of the whole picture works out from them first (PrepareTurnedDraws), and
/// kept while they fit the picture budget, so that the load costs a look-up and the first draws no decoding. Silent:
/// a missing or bad file is reported by the load that follows. False when nothing was kept.
bool PreloadPicture(const char* path);

/// Whether every pixel of the picture is opaque, its pixels decoded first when drawing is on: a draw of it at its
/// own size leaves nothing beneath showing. False for a dead handle and, with drawing off, for a picture whose
/// pixels are not decoded yet.
bool PictureOpaque(int handle);

enum class HandleKind { Picture, Screen, Font, Sound };
/// Handles of the kind loaded or made and not yet deleted (a divided picture counts one per cell).
int LiveHandles(HandleKind kind);

// Picture files

/// Largest width or height of a picture the loader accepts.
inline constexpr int kMaxPictureSide = 8192;

/// What the pictures loaded from files may take once decoded, four bytes a pixel, all of them together.
inline constexpr int64_t kPictureBudgetBytes = int64_t(512) << 20;

/// The width and height of a PNG without decoding its pixels, refused as ReadPng refuses it when the header is bad,
/// the size out of range or the file cut short (it does not end with its closing chunk). Damage inside the
/// compressed pixels shows only when they are decoded.
bool ReadPngSize(const std::string& path, int& width, int& height, std::string& error);

// Several pictures of one size drawn through the same four corners, one after another, each with its own blend: the
// layers of a turned shape drawn alike.

struct PictureLayer {
    int picture;
    int blendMode; // DxBlend
    int strength;
};

/// Draws each layer as dx_set_blend_mode(blendMode, strength) and dx_draw_image_quad on (x1, y1), (x2, y2) and
/// (x4, y4) with transparency would, in order, under the current brightness and filter; the blend mode is left as
/// it was. Filtered turned draws of pictures of one size sample each pixel's texels of all the pictures together.
void DrawQuadLayers(int x1, int y1, int x2, int y2, int x4, int y4, std::span<const PictureLayer> layers);

// Scripts draw some pictures several times over in one place with one blend, to make them stronger than one draw
// can. Such a picture is sampled once and each run of its samples blended that many times: every pixel goes through
// the same blends in the same order as with separate draws, so the screen is the same.

/// While one lives, every picture draw blends each of its runs `times` times, as that many draws one after another
/// with the same state would.
class RepeatedDraws {
public:
    explicit RepeatedDraws(int times);
    ~RepeatedDraws();
    RepeatedDraws(const RepeatedDraws&) = delete;
    RepeatedDraws& operator=(const RepeatedDraws&) = delete;

private:
    int previous;
};

// Pictures stretched over the whole back buffer and added to it, all in one pass over the screen.

struct AddedLayer {
    int picture;
    int strength; // the add's blend parameter, clamped to 0..255 as dx_set_blend_mode clamps it
};

/// Leaves the back buffer as dx_draw_image_stretched(0, 0, width, height, picture, 0) of each layer in turn, in the
/// blend mode add at the layer's strength, leaves it, with the current brightness and filter, and the blend mode as it
/// was. A layer adds a share of its filtered sample to every colour byte, and the sum of such adds capped at 255 is
/// the same as the capped adds one after another: each pixel is read and written once for all the layers, and only
/// where one of them is lit. Layers more than half the screen's size either way, draws without the filter or with a
/// brightness, and processors without AVX2 draw the layers one by one. Nothing with drawing off.
void AddStretchedLayers(std::span<const AddedLayer> layers);

} // namespace platform
