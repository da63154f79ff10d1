// What the window smoke test needs of the X server beyond xdotool's input:
//   x11_window_probe shot WINDOW OUT.png   saves the window's pixels and fails when they look blank
//   x11_window_probe close WINDOW          asks the window to close, as a window manager's close button does
//   x11_window_probe frames WINDOW N       waits until the window has shown N new pictures: the game's screens move
//                                          every frame, so this waits at least N frames however slowly the game runs
//   x11_window_probe quiet WINDOW SECONDS  waits until the window's picture has not changed for SECONDS: a screen
//                                          that waits for a key stops moving, so counting its frames would never end
//   x11_window_probe await WINDOW N [SECONDS]
//                                          tells what the window shows: 0 a talk's message window, 4 a picture
//                                          standing still for SECONDS (half a second unless given), 5 a picture
//                                          moving for N new pictures over a dark screen (a question), 3 the same over
//                                          a lit screen (the town's menus)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <png.h>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// Between two looks at the window: the game and the X server get the processor, and a picture missed only makes a
// wait longer, never shorter.
void Nap()
{
    const timespec pause{ 0, 4000000 };
    nanosleep(&pause, nullptr);
}

// The window's pixels now, or null when the window is gone or cannot be read; the image holds its size.
XImage* Grab(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return nullptr;
    return XGetImage(
        display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
}

size_t Hash(const XImage* image)
{
    return std::hash<std::string_view>()(
        std::string_view(image->data, size_t(image->bytes_per_line) * size_t(image->height)));
}

// A screen counts as drawn when it has many colours and a fair share of pixels that are not black.
constexpr size_t kMinColours = 64;
constexpr double kMinLitShare = 0.05;

int Shot(Display* display, Window window, const char* path)
{
    XImage* image = Grab(display, window);
    if (!image) {
        std::fprintf(stderr, "the window's pixels cannot be read\n");
        return 2;
    }
    const int width = image->width;
    const int height = image->height;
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
    XImage* image = Grab(display, window);
    if (!image)
        return false;
    hash = Hash(image);
    XDestroyImage(image);
    return true;
}

// Frames that show nothing new are not counted, so a quiet screen makes the wait longer, never shorter.
int WaitFrames(Display* display, Window window, long frames)
{
    constexpr time_t kTimeoutSeconds = 120;
    const time_t start = time(nullptr);
    size_t last = 0;
    for (long seen = -1; seen < frames; Nap()) {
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
    for (; time(nullptr) - changed < seconds; Nap()) {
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

// What tells the screens of a talk from the town's menus, at the game's 800 x 600.
struct Look {
    size_t hash; // the picture, to see it change
    bool band; // the message window's top border: rows 441-448 each one even, bright colour across the window
    double litShare; // pixels brighter than a dark grey
};

bool LookAt(Display* display, Window window, Look& look)
{
    XImage* image = Grab(display, window);
    if (!image)
        return false;
    const int width = image->width;
    const int height = image->height;
    const auto luminance = [&](int x, int y) {
        const unsigned long pixel = XGetPixel(image, x, y);
        return int(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 3;
    };
    look.hash = Hash(image);
    look.band = width >= 800 && height >= 600;
    for (int y = 441; y <= 448 && look.band; ++y) {
        int low = 255;
        int high = 0;
        long sum = 0;
        for (int x = 40; x < 760; ++x) {
            const int l = luminance(x, y);
            low = std::min(low, l);
            high = std::max(high, l);
            sum += l;
        }
        look.band = high - low <= 12 && sum / 720 >= 100;
    }
    long lit = 0;
    for (int y = 0; y < height; y += 4)
        for (int x = 0; x < width; x += 4)
            lit += luminance(x, y) > 32;
    look.litShare = double(lit) / double(((height + 3) / 4) * ((width + 3) / 4));
    XDestroyImage(image);
    return true;
}

double Now()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// What the window shows, told apart by its look over time: the message window up (kTalk), a picture that stood
// still for `stillSeconds` (kStill: half a second is many frames even when the game runs slowly, but a loaded
// machine stalls for as long now and then), a picture that kept moving over a mostly dark screen (kDarkMoving: a
// question's ring turning over the dimmed scene), or over a lit one (kLitMoving: the town's menus).
enum Seen { kTalk = 0, kLitMoving = 3, kStill = 4, kDarkMoving = 5 };

int WaitForKeyScreen(Display* display, Window window, long frames, double stillSeconds)
{
    // A talk takes decide only from the eighth frame of a line, so the window is looked at again only after as many.
    constexpr long kLinePictures = 8;
    constexpr double kDarkShare = 0.5;
    constexpr double kTimeoutSeconds = 120;
    const double start = Now();
    Look last{};
    if (!LookAt(display, window, last))
        return 2;
    double changed = Now();
    for (long seen = 0; seen < frames; Nap()) {
        if (last.band && seen >= kLinePictures)
            return kTalk;
        if (Now() - changed >= stillSeconds)
            return kStill;
        if (Now() - start > kTimeoutSeconds) {
            std::fprintf(stderr, "the window neither waited for a key nor showed %ld new pictures in %.0f s\n", frames,
                kTimeoutSeconds);
            return 1;
        }
        Look look{};
        if (!LookAt(display, window, look))
            return 2;
        if (look.hash != last.hash) {
            changed = Now();
            ++seen;
        }
        last = look;
    }
    return last.litShare < kDarkShare ? kDarkMoving : kLitMoving;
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
    const bool await = (argc == 4 || argc == 5) && std::strcmp(argv[1], "await") == 0;
    if (!shot && !close && !frames && !quiet && !await) {
        std::fprintf(stderr,
            "usage: %s shot WINDOW OUT.png | close WINDOW | frames WINDOW N | quiet WINDOW SECONDS | await WINDOW N "
            "[SECONDS]\n",
            argv[0]);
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
        : await             ? WaitForKeyScreen(
                          display, window, std::strtol(argv[3], nullptr, 10), argc == 5 ? std::strtod(argv[4], nullptr) : 0.5)
                : Close(display, window);
    XCloseDisplay(display);
    return status;
}
