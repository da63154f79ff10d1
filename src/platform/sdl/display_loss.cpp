// Kept apart from the device: Xlib's headers define names (None, Status, True) that nothing else should see.
#include "platform/sdl/display_loss.h"

#include <SDL.h>
#if defined(VORLAINE_X11)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <unistd.h>
#endif

namespace platform {

#if defined(VORLAINE_X11)
namespace {
    constexpr int kDisplayLostStatus = 1;

    // Requests about focus, windows and properties, which race with window managers as a matter of course: focus
    // asked for a window the manager has not mapped yet (BadMatch), a frame asked about as its manager stops
    // (BadWindow), a property of a window that has just gone. The answer changes nothing the game relies on.
    constexpr unsigned char kRequestsOfNoConsequence[] = {
        X_ChangeWindowAttributes,
        X_GetWindowAttributes,
        X_ReparentWindow,
        X_MapWindow,
        X_UnmapWindow,
        X_ConfigureWindow,
        X_GetGeometry,
        X_QueryTree,
        X_ChangeProperty,
        X_DeleteProperty,
        X_GetProperty,
        X_SendEvent,
        X_TranslateCoords,
        X_SetInputFocus,
        X_GetInputFocus,
    };

    // Nothing here may touch the display, flush streams or run the exit handlers: they would close the window on a
    // display that is gone or refusing, and wait for ever for its answer.
    [[noreturn]] void EndAtOnce(const char* message, int length)
    {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, size_t(length));
        std::_Exit(kDisplayLostStatus);
    }

    // Xlib ends the process itself if this returns.
    [[noreturn]] int EndWithoutDisplay(Display*)
    {
        static constexpr char kMessage[] = "vorlaine2: the display has gone away; the game stops\n";
        EndAtOnce(kMessage, int(sizeof kMessage - 1));
    }

    // Xlib's own handler would print the error and call exit().
    int PassOverHarmlessErrors(Display*, XErrorEvent* error)
    {
        if (error->error_code == BadWindow
            || std::ranges::find(kRequestsOfNoConsequence, error->request_code) != std::end(kRequestsOfNoConsequence))
            return 0;
        char message[160];
        const int length = std::snprintf(message, sizeof message,
            "vorlaine2: the display refused a request (error %d, request %d.%d); the game stops\n",
            int(error->error_code), int(error->request_code), int(error->minor_code));
        EndAtOnce(message, std::clamp(length, 0, int(sizeof message) - 1));
    }
} // namespace

void HandleDisplayLoss()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11")
        return;
    XSetIOErrorHandler(EndWithoutDisplay);
    XSetErrorHandler(PassOverHarmlessErrors);
}
#else
void HandleDisplayLoss() {}
#endif

} // namespace platform
