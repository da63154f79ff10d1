// Preloaded into the game by the window smoke test: every X connection the process opens waits for the answer to
// each request, so an error the server returns reaches the process inside the call that caused it. Without it, where
// an error is handled depends on when the process next happens to read from the server.
extern "C" int _Xdebug; // Xlib's own switch, read as each display is opened

namespace {

[[gnu::constructor]] void WaitForEveryAnswer()
{
    _Xdebug = 1;
}

} // namespace
