// What the game does when its window system, or a window of it, goes away under it or refuses it.
#pragma once

namespace platform {

/// From now on a broken connection to the X server SDL's video runs on ends the process at once, with one line on
/// standard error and a failure status. Nothing is left to do on a display that has gone: the exit handlers would
/// close the window on it and wait for ever for its answer. A save is never under way then, as the game saves between
/// two of its calls to the display. A refused request about focus, a window or a property (a window manager's frame
/// that goes as the manager stops, focus asked for before a manager has mapped the window) is no fault of the game's
/// and is passed over; any other refusal ends the process as a lost display does. Called before the window is made,
/// as making it asks for focus where no window manager names itself. For video that is not X it does nothing.
void HandleDisplayLoss();

} // namespace platform
