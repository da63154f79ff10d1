// What the window smoke test needs of the X server beyond xdotool's input:
//   x11_window_probe shot WINDOW OUT.png   saves the window's pixels and fails when they look blank
//   x11_window_probe close WINDOW          asks the window to close, as a window manager's close button does
//   x11_window_probe frames WINDOW N       waits until the window has shown N new pictures: the game's screens move
//                                          every frame, so this waits at least N frames however slowly the game runs
//   x11_window_probe quiet WINDOW SECONDS  waits until the window's picture has not changed for SECONDS: a screen
//                                          that waits for a key stops moving, so counting its frames would never end
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <png.h>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// A screen counts as drawn when it has many colours and a fair share of pixels that are not black.
constexpr size_t kMinColours = 64;
constexpr double kMinLitShare = 0.05;

int Shot(Display* display, Window window, const char* path)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        std::fprintf(stderr, "no such window\n");
        return 2;
    }
    XImage* image
        = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "the window's pixels cannot be read\n");
        return 2;
    }
    const int width = attributes.width;
    const int height = attributes.height;
    std::vector<unsigned char> rgba(size_t(width) * size_t(height) * 4);
    std::unordered_set<unsigned long> colours;
    size_t lit = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y) & 0xFFFFFF;
            unsigned char* out = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            out[0] = (pixel >> 16) & 0xFF;
            out[1] = (pixel >> 8) & 0xFF;
            out[2] = pixel & 0xFF;
            out[3] = 0xFF;
            colours.insert(pixel);
            lit += pixel != 0;
        }
    }
    XDestroyImage(image);
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(width);
    png.height = png_uint_32(height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path, 0, rgba.data(), 0, nullptr))
        std::fprintf(stderr, "cannot write %s: %s\n", path, png.message);
    const double share = double(lit) / double(size_t(width) * size_t(height));
    std::printf("%d x %d, %zu colours, %.1f %% lit, saved to %s\n", width, height, colours.size(), share * 100, path);
    return colours.size() >= kMinColours && share >= kMinLitShare ? 0 : 1;
}

// Samples the window's pixels as a hash; false when the window is gone.
bool PictureHash(Display* display, Window window, size_t& hash)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    XImage* image
        = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    hash = std::hash<std::string_view>()(
        std::string_view(image->data, size_t(image->bytes_per_line) * size_t(image->height)));
    XDestroyImage(image);
    return true;
}

// Frames that show nothing new are not counted, so a quiet screen makes the wait longer, never shorter.
int WaitFrames(Display* display, Window window, long frames)
{
    constexpr time_t kTimeoutSeconds = 120;
    const time_t start = time(nullptr);
    size_t last = 0;
    for (long seen = -1; seen < frames;) {
        if (time(nullptr) - start > kTimeoutSeconds) {
            std::fprintf(
                stderr, "the window showed %ld of %ld new pictures in %ld s\n", seen, frames, long(kTimeoutSeconds));
            return 1;
        }
        size_t hash = 0;
        if (!PictureHash(display, window, hash))
            return 2;
        // The first picture is the one already shown.
        if (seen < 0 || hash != last)
            ++seen;
        last = hash;
    }
    return 0;
}

int WaitQuiet(Display* display, Window window, long seconds)
{
    constexpr time_t kTimeoutSeconds = 120;
    const time_t start = time(nullptr);
    size_t last = 0;
    if (!PictureHash(display, window, last))
        return 2;
    time_t changed = time(nullptr);
    while (time(nullptr) - changed < seconds) {
        if (time(nullptr) - start > kTimeoutSeconds) {
            std::fprintf(stderr, "the window kept changing for %ld s\n", long(kTimeoutSeconds));
            return 1;
        }
        size_t hash = 0;
        if (!PictureHash(display, window, hash))
            return 2;
        if (hash != last)
            changed = time(nullptr);
        last = hash;
    }
    return 0;
}

int Close(Display* display, Window window)
{
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool shot = argc == 4 && std::strcmp(argv[1], "shot") == 0;
    const bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    const bool frames = argc == 4 && std::strcmp(argv[1], "frames") == 0;
    const bool quiet = argc == 4 && std::strcmp(argv[1], "quiet") == 0;
    if (!shot && !close && !frames && !quiet) {
        std::fprintf(
            stderr, "usage: %s shot WINDOW OUT.png | close WINDOW | frames WINDOW N | quiet WINDOW SECONDS\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window window = Window(std::strtoul(argv[2], nullptr, 0));
    const int status = shot ? Shot(display, window, argv[3])
        : frames            ? WaitFrames(display, window, std::strtol(argv[3], nullptr, 10))
        : quiet             ? WaitQuiet(display, window, std::strtol(argv[3], nullptr, 10))
                            : Close(display, window);
    XCloseDisplay(display);
    return status;
}
