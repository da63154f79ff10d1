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
    // A window manager is only another client: one may apply any client's resize as asked, and may start or stop at
    // any moment, so the server is held whether one runs or not. The hold lasts while the renderer draws, never
    // while it waits for the display.
    XGrabServer(static_cast<Display*>(display));
}

WindowSizeHold::~WindowSizeHold()
{
    if (!display)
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
