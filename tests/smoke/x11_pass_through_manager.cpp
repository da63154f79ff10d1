// What the window smoke test needs of window managers beyond the installed ones:
//   x11_pass_through_manager run     manages the display's windows until it is ended (SIGTERM): each map and each
//                                    change of size or place is applied exactly as the window asked, with no frame
//                                    around it and no limit to the display's size, as a minimal manager does
//   x11_pass_through_manager run late
//                                    as run, but the first map asked of it is taken back at once and applied again
//                                    a moment later, as a manager that frames a window after a first look does: a
//                                    client that asks for focus as soon as its window is mapped asks it of a window
//                                    that no longer shows
//   x11_pass_through_manager await taken|free
//                                    waits until some window manager has taken the display over (it redirects the
//                                    root window's requests to itself), or until none holds it; fails after 30 s
#include <X11/Xlib.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr double kTimeoutSeconds = 30;
constexpr double kLateMapSeconds = 0.3;

volatile std::sig_atomic_t ended = 0;
bool refused = false;

double Now()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// A window that has gone between its request and the answer is no matter; the one refusal that is, another
// manager's, is seen by TakeOver.
int NoteError(Display*, XErrorEvent* error)
{
    refused = refused || error->error_code == BadAccess;
    return 0;
}

// Only one client may redirect the root's requests: the manager.
bool TakeOver(Display* display)
{
    refused = false;
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(display, False);
    return !refused;
}

void Apply(Display* display, const XConfigureRequestEvent& request)
{
    XWindowChanges changes;
    changes.x = request.x;
    changes.y = request.y;
    changes.width = request.width;
    changes.height = request.height;
    changes.border_width = request.border_width;
    changes.sibling = request.above;
    changes.stack_mode = request.detail;
    XConfigureWindow(display, request.window, unsigned(request.value_mask), &changes);
}

int Run(Display* display, bool late)
{
    if (!TakeOver(display)) {
        std::fprintf(stderr, "another window manager runs on this display\n");
        return 1;
    }
    std::signal(SIGTERM, [](int) { ended = 1; });
    pollfd connection{ ConnectionNumber(display), POLLIN, 0 };
    Window hidden = 0;
    double mapAgainAt = 0;
    while (!ended) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapRequest) {
                XMapWindow(display, event.xmaprequest.window);
                if (late && !hidden) {
                    hidden = event.xmaprequest.window;
                    XUnmapWindow(display, hidden);
                    mapAgainAt = Now() + kLateMapSeconds;
                }
            } else if (event.type == ConfigureRequest)
                Apply(display, event.xconfigurerequest);
        }
        if (mapAgainAt > 0 && Now() >= mapAgainAt) {
            XMapWindow(display, hidden);
            mapAgainAt = 0;
        }
        XFlush(display);
        poll(&connection, 1, 50);
    }
    return 0;
}

// Every client's selection on the root shows in its attributes, so looking takes nothing from a manager that starts.
int Await(Display* display, bool taken)
{
    for (const double deadline = Now() + kTimeoutSeconds; Now() < deadline;) {
        XWindowAttributes root;
        if (XGetWindowAttributes(display, DefaultRootWindow(display), &root)
            && ((root.all_event_masks & SubstructureRedirectMask) != 0) == taken)
            return 0;
        poll(nullptr, 0, 50);
    }
    std::fprintf(stderr, "the display was %s in %.0f s\n", taken ? "not taken" : "not let go", kTimeoutSeconds);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool late = argc == 3 && std::strcmp(argv[2], "late") == 0;
    const bool run = (argc == 2 || late) && std::strcmp(argv[1], "run") == 0;
    const bool taken = argc == 3 && std::strcmp(argv[2], "taken") == 0;
    const bool await = argc == 3 && std::strcmp(argv[1], "await") == 0 && (taken || std::strcmp(argv[2], "free") == 0);
    if (!run && !await) {
        std::fprintf(stderr, "usage: %s run [late] | await taken|free\n", argv[0]);
        return 2;
    }
    // A manager that has just started may hold the server while it sets up, and a connection refused then is no
    // answer: ask again for a while.
    Display* display = XOpenDisplay(nullptr);
    for (int tries = 0; !display && tries < 100; ++tries) {
        usleep(100'000);
        display = XOpenDisplay(nullptr);
    }
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(NoteError);
    const int status = run ? Run(display, late) : Await(display, taken);
    XCloseDisplay(display);
    return status;
}
