// What the game does when its window system, or a window of it, goes away under it.
#pragma once

struct SDL_Window;

namespace platform {

/// From now on a broken connection to the window's X server ends the process at once, with one line on standard
/// error and a failure status. Nothing is left to do on a display that has gone: the exit handlers would close the
/// window on it and wait for ever for its answer. A save is never under way then, as the game saves between two of
/// its calls to the display. Another client's window that goes while it is asked about (a window manager's frame,
/// as the manager stops) is no fault of the game's and is passed over. For a window that is not an X window it does
/// nothing.
void HandleDisplayLoss(SDL_Window* window);

} // namespace platform
