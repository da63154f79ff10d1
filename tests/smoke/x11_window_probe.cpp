// What the window smoke test needs of the X server beyond xdotool's input:
//   x11_window_probe shot WINDOW OUT.png   saves the window's pixels and fails when they look blank
//   x11_window_probe close WINDOW          asks the window to close, as a window manager's close button does
//   x11_window_probe frames WINDOW N       waits until the game has shown N more frames
//   x11_window_probe quiet WINDOW N        waits until the game has shown the same picture N frames in a row: a
//                                          screen that waits for a key stops moving
//   x11_window_probe await WINDOW N [STILL]
//                                          tells what the window shows: 0 a talk's message window, 4 a picture
//                                          standing still for STILL frames (30 unless given), 5 a picture moving for
//                                          N new pictures over a dark screen (a question), 3 the same over a lit
//                                          screen (the town's menus)
// Frames are counted as the game shows them, so a slow or loaded machine only makes a wait longer; a wait fails
// after two minutes without its frames.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <png.h>
#include <poll.h>
#include <string_view>
#include <sys/shm.h>
#include <unordered_set>
#include <vector>

namespace {

double Now()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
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

// The picture's hash, without the frame counter the game draws in its bottom right corner: on a loaded machine the
// count changes every second, which would keep a screen that waits for a key from ever looking still.
size_t Hash(XImage* image)
{
    for (int y = 576; y < image->height; ++y)
        for (int x = 768; x < image->width; ++x)
            XPutPixel(image, x, y, 0);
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

// The game's presents, seen as damage to the window: each frame it shows is one, whether or not its pixels differ
// from the frame before. A screen that waits for a key keeps presenting the same picture, while a machine too loaded
// to run the game presents nothing; counting presents tells the two apart, which comparing pictures cannot.
class Presents {
public:
    Presents(Display* display, Window window) : display_(display), window_(window)
    {
        int error = 0;
        if (XDamageQueryExtension(display, &event_, &error))
            damage_ = XDamageCreate(display, window, XDamageReportNonEmpty);
        XSync(display, False);
    }
    ~Presents()
    {
        if (damage_)
            XDamageDestroy(display_, damage_);
    }
    bool Usable() const { return damage_ != 0 && !gone_; }

    // Waits for the next present until `deadline` (CLOCK_MONOTONIC seconds); false when none came or the window is
    // gone. The damage of one present arrives together, so what is already queued counts once.
    bool Next(double deadline)
    {
        while (Usable()) {
            if (TakeDamage())
                return true;
            const double left = deadline - Now();
            if (left <= 0)
                return false;
            pollfd connection{ ConnectionNumber(display_), POLLIN, 0 };
            poll(&connection, 1, int(std::min(left, 0.1) * 1000) + 1);
            XWindowAttributes attributes;
            gone_ = !XGetWindowAttributes(display_, window_, &attributes) || errors > 0;
        }
        return false;
    }

    static int errors;

private:
    bool TakeDamage()
    {
        bool damaged = false;
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            damaged |= event.type == event_ + XDamageNotify;
        }
        if (damaged)
            XDamageSubtract(display_, damage_, None, None);
        return damaged;
    }

    Display* display_;
    Window window_;
    int event_ = 0;
    Damage damage_ = 0;
    bool gone_ = false;
};

int Presents::errors = 0;

// A window that closes while it is watched is an answer, not a reason for Xlib to end the probe.
int CountError(Display*, XErrorEvent*)
{
    ++Presents::errors;
    return 0;
}

constexpr double kTimeoutSeconds = 120;

int WaitFrames(Display* display, Window window, long frames)
{
    Presents presents(display, window);
    const double deadline = Now() + kTimeoutSeconds;
    for (long seen = 0; seen < frames; ++seen) {
        if (!presents.Next(deadline)) {
            std::fprintf(stderr, "the window showed %ld of %ld frames in %.0f s\n", seen, frames, kTimeoutSeconds);
            return presents.Usable() ? 1 : 2;
        }
    }
    return 0;
}

// The window's pixels, read again at every look. Through shared memory where the server offers it: a look at each
// frame the game shows otherwise copies two megabytes through the X connection, which was most of the probe's and
// much of the server's CPU time over a run. Anywhere else, the plain copy.
class Pixels {
public:
    Pixels(Display* display, Window window) : display_(display), window_(window)
    {
        XWindowAttributes attributes;
        if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, window, &attributes))
            return;
        shared_ = XShmCreateImage(display, attributes.visual, unsigned(attributes.depth), ZPixmap, nullptr, &segment_,
            unsigned(attributes.width), unsigned(attributes.height));
        if (!shared_)
            return;
        segment_.shmid
            = shmget(IPC_PRIVATE, size_t(shared_->bytes_per_line) * size_t(shared_->height), IPC_CREAT | 0600);
        void* address = segment_.shmid < 0 ? reinterpret_cast<void*>(-1) : shmat(segment_.shmid, nullptr, 0);
        if (address != reinterpret_cast<void*>(-1)) {
            segment_.shmaddr = shared_->data = static_cast<char*>(address);
            segment_.readOnly = False;
            // A server that cannot reach the segment answers with an error, which is no sign of the window's end.
            const int errorsBefore = Presents::errors;
            attached_ = XShmAttach(display, &segment_);
            XSync(display, False);
            attached_ = attached_ && Presents::errors == errorsBefore;
            Presents::errors = errorsBefore;
        }
        // Freed once both sides let go of it, whatever way the probe ends.
        if (segment_.shmid >= 0)
            shmctl(segment_.shmid, IPC_RMID, nullptr);
    }
    ~Pixels()
    {
        if (attached_) {
            XShmDetach(display_, &segment_);
            XSync(display_, False);
        }
        if (shared_) {
            if (shared_->data)
                shmdt(shared_->data);
            shared_->data = nullptr;
            XDestroyImage(shared_);
        }
        if (plain_)
            XDestroyImage(plain_);
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    // The window's pixels now, kept until the next call; null when the window is gone or cannot be read.
    XImage* Read()
    {
        if (attached_)
            return XShmGetImage(display_, window_, shared_, 0, 0, AllPlanes) ? shared_ : nullptr;
        if (plain_)
            XDestroyImage(plain_);
        plain_ = Grab(display_, window_);
        return plain_;
    }

private:
    Display* display_;
    Window window_;
    XShmSegmentInfo segment_{};
    XImage* shared_ = nullptr;
    XImage* plain_ = nullptr;
    bool attached_ = false;
};

// What tells the screens of a talk from the town's menus, at the game's 800 x 600.
struct Look {
    size_t hash; // the picture, to see it change
    bool band; // the message window's top border: rows 441-448 each one even, bright colour across the window
    double litShare; // pixels brighter than a dark grey
};

bool LookAt(Pixels& pixels, Look& look)
{
    XImage* image = pixels.Read();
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
    return true;
}

int WaitQuiet(Display* display, Window window, long frames)
{
    Presents presents(display, window);
    Pixels pixels(display, window);
    const double deadline = Now() + kTimeoutSeconds;
    Look last{};
    if (!LookAt(pixels, last))
        return 2;
    for (long same = 0; same < frames;) {
        Look look{};
        if (!presents.Next(deadline) || !LookAt(pixels, look)) {
            std::fprintf(stderr, "the window did not show %ld frames alike in %.0f s\n", frames, kTimeoutSeconds);
            return presents.Usable() ? 1 : 2;
        }
        same = look.hash == last.hash ? same + 1 : 0;
        last = look;
    }
    return 0;
}

// What the window shows, told apart by its look over its frames: the message window up (kTalk), a picture that
// stood still for `stillFrames` frames (kStill), a picture that kept moving over a mostly dark screen (kDarkMoving: a
// question's ring turning over the dimmed scene), or over a lit one (kLitMoving: the town's menus).
enum Seen { kTalk = 0, kLitMoving = 3, kStill = 4, kDarkMoving = 5 };

int WaitForKeyScreen(Display* display, Window window, long pictures, long stillFrames)
{
    // A talk takes decide only from the eighth frame of a line, so the window is looked at again only after as many.
    constexpr long kLineFrames = 8;
    constexpr double kDarkShare = 0.5;
    Presents presents(display, window);
    Pixels pixels(display, window);
    const double deadline = Now() + kTimeoutSeconds;
    Look last{};
    if (!LookAt(pixels, last))
        return 2;
    long frames = 0;
    long same = 0;
    for (long changed = 0; changed < pictures;) {
        if (last.band && frames >= kLineFrames)
            return kTalk;
        if (same >= stillFrames)
            return kStill;
        Look look{};
        if (!presents.Next(deadline) || !LookAt(pixels, look)) {
            std::fprintf(stderr, "the window neither waited for a key nor showed %ld new pictures in %.0f s\n",
                pictures, kTimeoutSeconds);
            return presents.Usable() ? 1 : 2;
        }
        ++frames;
        if (look.hash != last.hash) {
            ++changed;
            same = 0;
        } else {
            ++same;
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
            "usage: %s shot WINDOW OUT.png | close WINDOW | frames WINDOW N | quiet WINDOW N | await WINDOW N "
            "[STILL]\n",
            argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(CountError);
    const Window window = Window(std::strtoul(argv[2], nullptr, 0));
    const int status = shot ? Shot(display, window, argv[3])
        : frames            ? WaitFrames(display, window, std::strtol(argv[3], nullptr, 10))
        : quiet             ? WaitQuiet(display, window, std::strtol(argv[3], nullptr, 10))
        : await             ? WaitForKeyScreen(
                          display, window, std::strtol(argv[3], nullptr, 10), argc == 5 ? std::strtol(argv[4], nullptr, 10) : 30)
                : Close(display, window);
    XCloseDisplay(display);
    return status;
}
