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

    // Xlib ends the process itself if this returns; nothing here may touch the display, flush streams or run the
    // exit handlers.
    [[noreturn]] int EndWithoutDisplay(Display*)
    {
        static constexpr char kMessage[] = "vorlaine2: the display has gone away; the game stops\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
        std::_Exit(kDisplayLostStatus);
    }
} // namespace

void StopOnDisplayLoss(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        XSetIOErrorHandler(EndWithoutDisplay);
}
#else
void StopOnDisplayLoss(SDL_Window*) {}
#endif

} // namespace platform
