// The window's size as the window system holds it, which SDL learns only from a later event.
#pragma once

struct SDL_Window;

namespace platform {

/// While it lives, the X server serves no other client, a window manager included, so the window keeps the size the
/// server gives here: what is drawn meanwhile is drawn at that size. For a window that is not an X window it does
/// nothing at all.
class WindowSizeHold {
public:
    explicit WindowSizeHold(SDL_Window* window);
    ~WindowSizeHold();
    WindowSizeHold(const WindowSizeHold&) = delete;
    WindowSizeHold& operator=(const WindowSizeHold&) = delete;

    /// The window's drawable size as the X server holds it; false when the window is not an X window, and then the
    /// sizes are left as they were.
    bool ServerSize(int& width, int& height) const;

private:
    void* display = nullptr; // the X connection, when the window is an X window
    unsigned long xWindow = 0;
};

} // namespace platform
