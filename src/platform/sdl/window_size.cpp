// Kept apart from the device: Xlib's headers define names (None, Status, True) that nothing else should see.
#include "platform/sdl/window_size.h"

#include <SDL.h>
#if defined(VORLAINE_X11)
#include <SDL_syswm.h>
#endif

namespace platform {

#if defined(VORLAINE_X11)
WindowSizeHold::WindowSizeHold(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    display = info.info.x11.display;
    xWindow = info.info.x11.window;
    // A window manager takes every other client's resize of the window and keeps it within the largest size, and
    // holding the server would stall the desktop it runs while the renderer waits for the display: the server is
    // held only where no client redirects the top-level windows' resizes.
    Display* x = static_cast<Display*>(display);
    XWindowAttributes root{};
    held = XGetWindowAttributes(x, DefaultRootWindow(x), &root) && !(root.all_event_masks & SubstructureRedirectMask);
    if (held)
        XGrabServer(x);
}

WindowSizeHold::~WindowSizeHold()
{
    if (!held)
        return;
    XUngrabServer(static_cast<Display*>(display));
    XFlush(static_cast<Display*>(display));
}

bool WindowSizeHold::ServerSize(int& width, int& height) const
{
    if (!display)
        return false;
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned serverWidth = 0;
    unsigned serverHeight = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(
            static_cast<Display*>(display), xWindow, &root, &x, &y, &serverWidth, &serverHeight, &border, &depth))
        return false;
    width = int(serverWidth);
    height = int(serverHeight);
    return true;
}
#else
WindowSizeHold::WindowSizeHold(SDL_Window*) {}
WindowSizeHold::~WindowSizeHold() = default;
bool WindowSizeHold::ServerSize(int&, int&) const
{
    return false;
}
#endif

} // namespace platform
