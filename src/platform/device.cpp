// The kit's window, frame, clock and input operations, forwarded to the device the entry function chose.
#include "platform/device.h"

#include "platform/dx.h"
#include "platform/live_counts.h"
#include "platform/platform.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/frame/raster_contract.h"

namespace platform {
namespace {
    std::unique_ptr<Device> device;
    WindowSettings windowSettings;
    bool opened = false;
    bool headless = true;
} // namespace

void SelectBackend(Backend backend)
{
    if (device && opened)
        device->Close();
    opened = false;
    device = backend == Backend::Sdl ? MakeSdlDevice() : MakeHeadlessDevice();
    headless = backend == Backend::Headless;
    SetDrawWorkers(DrawWorkersAtStart(!headless));
    // A window always shows what is drawn, as the game draws it.
    if (!headless) {
        SetDrawingOn(true);
        SetTextLook(TextLook::Drawn, 0);
    }
}

void HeadlessSetDrawing(bool on)
{
    SetDrawingOn(on || !headless);
}

void HeadlessSetTextLook(TextLook look, uint32_t key)
{
    SetTextLook(headless ? look : TextLook::Drawn, key);
}

bool HeadlessDrawing()
{
    return DrawingOn();
}

Device& CurrentDevice()
{
    if (!device)
        device = MakeHeadlessDevice();
    return *device;
}

int LiveHandles(HandleKind kind)
{
    switch (kind) {
    case HandleKind::Font: return LiveFontCount();
    case HandleKind::Sound: return LiveSoundCount();
    case HandleKind::Picture: return LivePictureHandles(false);
    case HandleKind::Screen: return LivePictureHandles(true);
    }
    return 0;
}

} // namespace platform

void dx_set_window_title(const char* utf8Title)
{
    platform::windowSettings.title = utf8Title ? utf8Title : "";
    if (platform::opened)
        platform::CurrentDevice().SetTitle(platform::windowSettings.title);
}

// The window is always 800 x 600 and windowed; these calls only say so.
void ChangeWindowMode(int) {}
void dx_set_screen_mode(int, int, int, int) {}
// Nothing is ever logged to a file.
void dx_set_log_file_enabled(int) {}
void dx_set_archive_key(const char*) {}

void dx_set_window_resizable(int resizable, int)
{
    platform::windowSettings.resizable = resizable != 0;
}

int dx_init()
{
    if (platform::opened)
        return 0;
    if (!platform::CurrentDevice().Open(platform::windowSettings))
        return -1;
    platform::opened = true;
    return 0;
}

void dx_end()
{
    if (!platform::opened)
        return;
    platform::CurrentDevice().Close();
    // Everything the platform handed out goes with it, as the window does: a program that starts the platform again
    // (every test of a harnessed game does) would otherwise keep each start's screens, pictures and font files.
    platform::ReleasePictures();
    platform::ReleaseFonts();
    platform::opened = false;
}

int dx_process_messages()
{
    return platform::CurrentDevice().PumpMessages() ? 0 : -1;
}

void dx_flip_screen()
{
    platform::CurrentDevice().Present(platform::BackBuffer());
    platform::FrameShown();
}

int dx_get_now_count()
{
    return platform::CurrentDevice().NowMs();
}

int dx_get_pad_state(int input)
{
    if (input != DX_INPUT_KEY_PAD1)
        return 0;
    platform::Device& device = platform::CurrentDevice();
    return platform::PadBitsFromKeys(device.HeldKeys()) | device.ControllerBits();
}

int dx_check_key(int key)
{
    const std::optional<platform::Key> held = platform::KeyFromDxKey(key);
    return held && platform::CurrentDevice().HeldKeys()[size_t(*held)] ? 1 : 0;
}
