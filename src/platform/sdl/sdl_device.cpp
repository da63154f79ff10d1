// The real window: the back buffer scaled into a resizable window with its aspect kept, keyboard and the first game
// controller, the audio mixer, and frames paced to 60 a second whatever the display does.
#include "platform/device.h"
#include "platform/dx.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/window_size.h"

#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace platform {
namespace {
    // Half the stick's travel counts as a press, as on the d-pad.
    constexpr int kStickThreshold = 16384;

    // The largest window when the display does not say how large it is, and the most any display may ask for: each
    // window pixel is four bytes in the renderer's buffers, and a window of 32,767 pixels a side ends the process
    // inside the display library.
    constexpr int kLargestWindowWidth = 7680;
    constexpr int kLargestWindowHeight = 4320;

    struct ScancodeKey {
        SDL_Scancode scancode;
        Key key;
    };
    constexpr ScancodeKey kScancodeKeys[] = {
        { SDL_SCANCODE_DOWN, Key::Down },
        { SDL_SCANCODE_LEFT, Key::Left },
        { SDL_SCANCODE_RIGHT, Key::Right },
        { SDL_SCANCODE_UP, Key::Up },
        { SDL_SCANCODE_KP_2, Key::Numpad2 },
        { SDL_SCANCODE_KP_4, Key::Numpad4 },
        { SDL_SCANCODE_KP_6, Key::Numpad6 },
        { SDL_SCANCODE_KP_8, Key::Numpad8 },
        { SDL_SCANCODE_Z, Key::Z },
        { SDL_SCANCODE_X, Key::X },
        { SDL_SCANCODE_A, Key::A },
        { SDL_SCANCODE_S, Key::S },
        { SDL_SCANCODE_1, Key::Digit1 },
        { SDL_SCANCODE_2, Key::Digit2 },
        { SDL_SCANCODE_3, Key::Digit3 },
        { SDL_SCANCODE_Q, Key::Q },
        { SDL_SCANCODE_W, Key::W },
        { SDL_SCANCODE_E, Key::E },
        { SDL_SCANCODE_M, Key::M },
    };

    // Buttons 1, 2, 4 and 5 of a pad: the bottom, right and top face buttons and the left shoulder.
    struct ButtonBit {
        SDL_GameControllerButton button;
        int bit;
    };
    constexpr ButtonBit kButtonBits[] = {
        { SDL_CONTROLLER_BUTTON_DPAD_DOWN, DX_PAD_DOWN },
        { SDL_CONTROLLER_BUTTON_DPAD_LEFT, DX_PAD_LEFT },
        { SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DX_PAD_RIGHT },
        { SDL_CONTROLLER_BUTTON_DPAD_UP, DX_PAD_UP },
        { SDL_CONTROLLER_BUTTON_A, DX_PAD_DECIDE },
        { SDL_CONTROLLER_BUTTON_B, DX_PAD_CANCEL },
        { SDL_CONTROLLER_BUTTON_Y, DX_PAD_MENU },
        { SDL_CONTROLLER_BUTTON_LEFTSHOULDER, DX_PAD_FIFTH },
    };

    // The window system's libraries, which SDL loads and unloads itself, keep some memory until the process ends
    // and leave no stack the leak checker could attribute; their calls are left out of its reports.
    class WindowSystemCalls {
    public:
#if defined(__SANITIZE_ADDRESS__)
        WindowSystemCalls()
        {
            __lsan_disable();
        }
        ~WindowSystemCalls()
        {
            __lsan_enable();
        }
#else
        WindowSystemCalls() = default;
#endif
        WindowSystemCalls(const WindowSystemCalls&) = delete;
        WindowSystemCalls& operator=(const WindowSystemCalls&) = delete;
    };

    class SdlDevice final : public Device {
    public:
        ~SdlDevice() override { Close(); }

        bool Open(const WindowSettings& settings) override
        {
            [[maybe_unused]] const WindowSystemCalls windowSystem;
            if (!DisplayNamed()) {
                std::fprintf(stderr,
                    "vorlaine2: cannot open the game window: no display is available "
                    "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
                return false;
            }
            if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || !RealDisplay()) {
                std::fprintf(
                    stderr, "vorlaine2: cannot open the game window: no display is available (%s)\n", SDL_GetError());
                SDL_Quit();
                return false;
            }
            HandleDisplayLoss();
            window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                kScreenWidth, kScreenHeight, settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
            if (window)
                renderer = CreateRenderer(window);
            if (window)
                LimitWindowSize();
            if (renderer) {
                SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
                // The back buffer is opaque: a texture without alpha is copied, not blended over the window's old
                // pixels, and is the window's own format in the software renderer (its copy a copy of rows).
                texture = SDL_CreateTexture(
                    renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
            }
            if (!texture) {
                std::fprintf(stderr, "vorlaine2: cannot open the game window (%s)\n", SDL_GetError());
                Close();
                return false;
            }
            if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
                std::fprintf(stderr, "vorlaine2: game controllers are not available (%s)\n", SDL_GetError());
            sound = MakeSdlSoundOutput();
            return true;
        }

        void Close() override
        {
            [[maybe_unused]] const WindowSystemCalls windowSystem;
            sound.reset();
            if (controller)
                SDL_GameControllerClose(controller);
            if (texture)
                SDL_DestroyTexture(texture);
            if (renderer)
                SDL_DestroyRenderer(renderer);
            if (window)
                SDL_DestroyWindow(window);
            if (SDL_WasInit(0))
                SDL_Quit();
            controller = nullptr;
            texture = nullptr;
            renderer = nullptr;
            window = nullptr;
        }

        void SetTitle(const std::string& utf8Title) override
        {
            if (window)
                SDL_SetWindowTitle(window, utf8Title.c_str());
        }

        bool PumpMessages() override
        {
            [[maybe_unused]] const WindowSystemCalls windowSystem;
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT)
                    closed = true;
                else if (event.type == SDL_KEYDOWN)
                    LatchKey(event.key.keysym.scancode);
                else if (event.type == SDL_CONTROLLERDEVICEADDED && !controller)
                    controller = SDL_GameControllerOpen(event.cdevice.which);
                else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller
                    && event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)))
                    OpenNextController();
            }
            ReadKeyboard();
            return !closed;
        }

        void Present(const Surface& backBuffer) override
        {
            [[maybe_unused]] const WindowSystemCalls windowSystem;
            if (texture && backBuffer.width == kScreenWidth && backBuffer.height == kScreenHeight)
                PresentWithinLargest(backBuffer);
            Pace();
        }

        int NowMs() override { return int(1000 + SDL_GetTicks64()); }
        const KeySet& HeldKeys() override { return keys; }

        int ControllerBits() override
        {
            if (!controller)
                return 0;
            int bits = 0;
            for (const ButtonBit& b : kButtonBits)
                if (SDL_GameControllerGetButton(controller, b.button))
                    bits |= b.bit;
            const int x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
            const int y = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
            bits |= (x <= -kStickThreshold ? DX_PAD_LEFT : 0) | (x >= kStickThreshold ? DX_PAD_RIGHT : 0);
            bits |= (y <= -kStickThreshold ? DX_PAD_UP : 0) | (y >= kStickThreshold ? DX_PAD_DOWN : 0);
            return bits;
        }

        SoundSink& Sound() override { return sound ? *sound : silence; }

    private:
        // Without a display SDL would fall back to drawing nowhere; only an explicit driver choice may do that.
        static bool DisplayNamed()
        {
            for (const char* name : { "SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY" }) {
                const char* value = SDL_getenv(name);
                if (value && *value)
                    return true;
            }
            return false;
        }
        static bool RealDisplay()
        {
            const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
            const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
            if (chosen && *chosen)
                return true;
            if (driver == "offscreen" || driver == "dummy") {
                SDL_SetError("the %s video driver shows nothing", driver.c_str());
                return false;
            }
            return true;
        }

        // A GL that is itself software (as under a virtual display) draws the frame's quad on the processor, with its
        // own threads, beside the game's drawing threads: SDL's software renderer shows a frame of the window's own
        // size with one copy into the window instead.
        static SDL_Renderer* CreateRenderer(SDL_Window* window)
        {
            SDL_Renderer* made = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
            SDL_RendererInfo info{};
            const bool gl
                = made && SDL_GetRendererInfo(made, &info) == 0 && std::string(info.name).starts_with("opengl");
            if (gl && SoftwareGl()) {
                SDL_DestroyRenderer(made);
                made = nullptr;
                // Else SDL shows the software renderer's window through a GL texture again.
                SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            }
            return made ? made : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        static bool SoftwareGl()
        {
            using GetString = const unsigned char* (*)(unsigned name);
            constexpr unsigned kGlRenderer = 0x1F01;
            const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
            const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
            if (!name)
                return false;
            const std::string gl(reinterpret_cast<const char*>(name));
            return std::ranges::any_of(
                std::initializer_list<const char*>{ "llvmpipe", "softpipe", "Software Rasterizer" },
                [&](const char* kind) { return gl.find(kind) != std::string::npos; });
        }

        // The window may grow to the display's size, within the fixed largest.
        void LimitWindowSize()
        {
            SDL_Rect bounds{ 0, 0, kLargestWindowWidth, kLargestWindowHeight };
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds) != 0)
                bounds = { 0, 0, kLargestWindowWidth, kLargestWindowHeight };
            largestWidth = std::clamp(bounds.w, kScreenWidth, kLargestWindowWidth);
            largestHeight = std::clamp(bounds.h, kScreenHeight, kLargestWindowHeight);
            SDL_SetWindowMaximumSize(window, largestWidth, largestHeight);
        }

        // A window system without a window manager, or with one that applies any client's request as asked,
        // resizes the window for any client that asks, and the renderer takes the window's new size from the window
        // system before SDL's event tells of it: a software GL given 32,767 pixels a side faults while presenting.
        // So the size is asked of the window system, which under X serves no other client, a window manager
        // included, until the renderer has drawn the frame at the size it gave (a resize cannot slip in between);
        // the present shows what was drawn. A window beyond the largest is put back within it and shows no frame
        // until it fits.
        void PresentWithinLargest(const Surface& backBuffer)
        {
            int width = 0, height = 0;
            {
                const WindowSizeHold hold(window);
                if (!hold.ServerSize(width, height))
                    SDL_GetWindowSize(window, &width, &height);
                if (width <= largestWidth && height <= largestHeight) {
                    Draw(backBuffer);
                    // The renderer takes the window's size when it draws, which the flush makes it do inside the hold.
                    SDL_RenderFlush(renderer);
                }
            }
            if (width <= largestWidth && height <= largestHeight)
                SDL_RenderPresent(renderer);
            else
                SDL_SetWindowSize(window, std::min(width, largestWidth), std::min(height, largestHeight));
        }

        // The frame's copy into the texture is shared by the drawing threads: on the game's thread alone it held up
        // the next frame's logic by a copy of the whole screen.
        void Upload(const Surface& backBuffer)
        {
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
                SDL_UpdateTexture(texture, nullptr, backBuffer.pixels.data(), kScreenWidth * 4);
                return;
            }
            if (pitch < kScreenWidth * 4) {
                // Rows narrower than the screen's cannot take it: the texture is given back before the plain copy.
                SDL_UnlockTexture(texture);
                SDL_UpdateTexture(texture, nullptr, backBuffer.pixels.data(), kScreenWidth * 4);
                return;
            }
            constexpr int kRowsAPart = 50;
            static_assert(kScreenHeight % kRowsAPart == 0);
            ShareAmongWorkers(kScreenHeight / kRowsAPart, [&](int part) {
                for (int y = part * kRowsAPart; y < (part + 1) * kRowsAPart; ++y)
                    std::memcpy(static_cast<std::byte*>(pixels) + ptrdiff_t(y) * pitch,
                        backBuffer.pixels.data() + ptrdiff_t(y) * kScreenWidth, size_t(kScreenWidth) * 4);
            });
            SDL_UnlockTexture(texture);
        }

        void Draw(const Surface& backBuffer)
        {
            Upload(backBuffer);
            // At its own size the window shows a texel a pixel: the copy covers it all, and the filter would give
            // each pixel its own texel anyway, after mixing four of them in a software renderer.
            int width = 0, height = 0;
            SDL_GetRendererOutputSize(renderer, &width, &height);
            const bool ownSize = width == kScreenWidth && height == kScreenHeight;
            if (ownSize != texelPerPixel) {
                texelPerPixel = ownSize;
                SDL_SetTextureScaleMode(texture, ownSize ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
            }
            if (!ownSize) {
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);
            }
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        }

        // A tap pressed and released between two frames counts as held for one frame: on a slow machine it would
        // otherwise be lost.
        void LatchKey(SDL_Scancode scancode)
        {
            for (const ScancodeKey& k : kScancodeKeys)
                if (k.scancode == scancode)
                    tapped[size_t(k.key)] = true;
        }

        void ReadKeyboard()
        {
            const Uint8* state = SDL_GetKeyboardState(nullptr);
            for (const ScancodeKey& k : kScancodeKeys)
                keys[size_t(k.key)] = state[k.scancode] != 0;
            keys |= tapped;
            tapped.reset();
        }

        void OpenNextController()
        {
            SDL_GameControllerClose(controller);
            controller = nullptr;
            for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i)
                if (SDL_IsGameController(i))
                    controller = SDL_GameControllerOpen(i);
        }

        // Frames are due on a fixed 60 Hz grid. The grid, not the time of the last flip, sets each wait, so a
        // display that syncs at 75 or 144 Hz, or not at all, still shows 60 frames a second on average; after a
        // stall of more than a frame the grid restarts instead of rushing to catch up.
        void Pace()
        {
            using Clock = std::chrono::steady_clock;
            constexpr auto kFrame
                = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
            const Clock::time_point now = Clock::now();
            if (nextFrame == Clock::time_point{} || now > nextFrame + kFrame) {
                nextFrame = now + kFrame;
                return;
            }
            if (now < nextFrame)
                std::this_thread::sleep_until(nextFrame);
            nextFrame += kFrame;
        }

        SDL_Window* window = nullptr;
        SDL_Renderer* renderer = nullptr;
        SDL_Texture* texture = nullptr;
        int largestWidth = kLargestWindowWidth;
        int largestHeight = kLargestWindowHeight;
        bool texelPerPixel = false; // the texture's scale mode is nearest (else linear, as created)
        SDL_GameController* controller = nullptr;
        std::unique_ptr<SoundSink> sound;
        SilentSoundSink silence;
        KeySet keys;
        KeySet tapped;
        bool closed = false;
        std::chrono::steady_clock::time_point nextFrame{};
    };
} // namespace

std::unique_ptr<Device> MakeSdlDevice()
{
    return std::make_unique<SdlDevice>();
}

} // namespace platform
