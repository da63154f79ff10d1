// Kept apart from the device: Xlib's headers define names (None, Status, True) that nothing else should see.
#include "platform/sdl/display_loss.h"

#include <SDL.h>
#if defined(VORLAINE_X11)
#include <SDL_syswm.h>
#include <cstdlib>
#include <unistd.h>
#endif

namespace platform {

#if defined(VORLAINE_X11)
namespace {
    constexpr int kDisplayLostStatus = 1;

    ::Window gameWindow = 0;
    XErrorHandler passedOn = nullptr;

    // Xlib ends the process itself if this returns; nothing here may touch the display, flush streams or run the
    // exit handlers.
    [[noreturn]] int EndWithoutDisplay(Display*)
    {
        static constexpr char kMessage[] = "vorlaine2: the display has gone away; the game stops\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
        std::_Exit(kDisplayLostStatus);
    }

    // SDL asks where the window manager's frame around the window stands while a stopping manager destroys it. Any
    // other error, and any about the game's own window, is handled as before.
    int PassOverOthersVanishedWindows(Display* display, XErrorEvent* error)
    {
        if (error->error_code == BadWindow && error->resourceid != gameWindow)
            return 0;
        return passedOn ? passedOn(display, error) : 0;
    }
} // namespace

void HandleDisplayLoss(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    gameWindow = info.info.x11.window;
    XSetIOErrorHandler(EndWithoutDisplay);
    // A window opened again keeps the handler it had, which must not pass errors on to itself.
    const XErrorHandler before = XSetErrorHandler(PassOverOthersVanishedWindows);
    if (before != PassOverOthersVanishedWindows)
        passedOn = before;
}
#else
void HandleDisplayLoss(SDL_Window*) {}
#endif

} // namespace platform
