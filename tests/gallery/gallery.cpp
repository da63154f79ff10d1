// The gallery's camera: the shots, the check that a page's shot stands on its page, and the contact sheet.
#include "gallery/gallery.h"

#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/page_map.h"
#include "support/page_routes.h"
#include "system/system.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

constexpr int kScreenW = 800, kScreenH = 600;
constexpr int kThumbW = 200, kThumbH = 150, kSheetColumns = 6;
// Each thumbnail has its shot's name under it, written at full size in a strip of its own: in two lines, a name
// too long for one broken after a hyphen.
constexpr int kCaptionLineH = 17, kCaptionH = 2 * kCaptionLineH + 2, kCellH = kThumbH + kCaptionH;

// The whole name when it fits the thumbnail's width, else its longest start up to a hyphen that does.
std::string FirstCaptionLine(const std::string& name)
{
    const auto fits
        = [](const std::string& text) { return 8 + dx_measure_text_formatted("%s", text.c_str()) <= kThumbW; };
    if (fits(name))
        return name;
    size_t cut = std::string::npos;
    for (size_t at = name.find('-'); at != std::string::npos; at = name.find('-', at + 1))
        if (cut == std::string::npos || fits(name.substr(0, at + 1)))
            cut = at + 1;
    return cut == std::string::npos ? name : name.substr(0, cut);
}

} // namespace

Gallery::Gallery(std::string folder) : out(std::move(folder)) {}

void Gallery::Attach(GameHarness& played)
{
    harness = &played;
    NewReplay();
}

void Gallery::Release()
{
    replay.reset();
    harness = nullptr;
}

void Gallery::Routed(std::span<const RoutedPage> pages)
{
    for (const RoutedPage& page : pages) {
        const PageRoute* route = FindRoute(page.shot);
        if (route == nullptr) {
            std::fprintf(stderr, "gallery: no route to %s\n", page.shot);
            ++failures;
            continue;
        }
        GameHarness game(HarnessData::Generated);
        // The way is played undrawn, the page's settling drawn.
        platform::HeadlessSetDrawing(false);
        SeatParty(game.game(), page.under);
        Attach(game);
        if (route->open(game)) {
            // The route plays the harness itself, past the replay's look at each frame: the page it ends on is
            // looked at here.
            for (std::string& state : UnlistedStates(game.game()))
                unlisted.insert(std::move(state));
            platform::HeadlessSetDrawing(true);
            replay->Step(page.settle);
            Shot(page.as != nullptr ? page.as : page.shot);
            if (page.more != nullptr)
                page.more(*this);
        } else {
            std::fprintf(
                stderr, "gallery: the route to %s did not reach it (%s)\n", page.shot, replay->Describe().c_str());
            ++failures;
        }
        Release();
    }
}

void Gallery::ShootRoutes(std::span<const PageRoute> routes)
{
    // The routes' shots are string literals, so their views end where the literal does.
    std::vector<RoutedPage> pages;
    for (const PageRoute& route : routes)
        pages.push_back({ .shot = route.shot.data(), .settle = 0 });
    Routed(pages);
}

void Gallery::NewReplay()
{
    replay = std::make_unique<Replay>(*harness, "gallery");
    replay->SetFrameCheck([this] {
        for (std::string& state : UnlistedStates(GameState()))
            unlisted.insert(std::move(state));
        return std::string();
    });
}

CSystem& Gallery::System()
{
    return *harness->game().System;
}

Game& Gallery::GameState()
{
    return harness->game();
}

void Gallery::Shot(const std::string& name)
{
    // A page's shot taken off its page would leave the page unseen while the table says it was looked at.
    for (const PageShot& page : kPageShots) {
        if (name != page.shot)
            continue;
        const int value = PageState(GameState(), page.field);
        if (value != page.SeenIn()) {
            std::fprintf(stderr, "gallery: %s stands in %.*s %d, not %d\n", name.c_str(), int(page.field.size()),
                page.field.data(), value, page.SeenIn());
            ++failures;
            return;
        }
    }
    taken.insert(name);
    CSystem& s = System();
    replay->Hold(0);
    const int effects = s.ScreenEffects;
    s.ScreenEffects = 1;
    replay->Step();
    Keep(name);
    s.ScreenEffects = 0;
    replay->Step();
    Keep(name + "-plain");
    s.ScreenEffects = effects;
}

bool Gallery::Leg(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "gallery: %s: %s\n", what, replay->Failure().c_str());
        ++failures;
        // A replay stops at its first failure; the next legs go on with a fresh one from where the game stands.
        NewReplay();
    }
    return ok;
}

bool Gallery::PressUntil(int pad, int frames, const std::function<bool()>& done, const char* what)
{
    return Leg(replay->PressUntil(pad, frames, done, what), what);
}

bool Gallery::StepUntil(int frames, const std::function<bool()>& done, const char* what)
{
    return Leg(replay->StepUntil(frames, done, what), what);
}

void Gallery::ReportMissedPages()
{
    for (const PageShot& page : kPageShots)
        if (!taken.contains(std::string(page.shot))) {
            std::fprintf(stderr, "gallery: no shot of %.*s %d (%.*s)\n", int(page.field.size()), page.field.data(),
                page.state, int(page.shot.size()), page.shot.data());
            ++failures;
        }
    for (const std::string& state : unlisted) {
        std::fprintf(stderr, "gallery: met %s, a state the page list does not name\n", state.c_str());
        ++failures;
    }
}

bool Gallery::WriteContactSheet() const
{
    const int rows = (int(shots.size()) + kSheetColumns - 1) / kSheetColumns;
    platform::Surface sheet{ kSheetColumns * kThumbW, rows * kCellH,
        std::vector<uint32_t>(size_t(kSheetColumns * kThumbW) * size_t(rows * kCellH), 0xff101018) };
    for (size_t i = 0; i < shots.size(); ++i) {
        const int x0 = int(i % kSheetColumns) * kThumbW, y0 = int(i / kSheetColumns) * kCellH;
        for (int y = 0; y < kCaptionH; ++y)
            std::copy_n(captions[i].begin() + y * kThumbW, kThumbW,
                sheet.pixels.begin() + ptrdiff_t(y0 + kThumbH + y) * sheet.width + x0);
        // Each thumbnail pixel is the mean of the 4 x 4 block it stands for.
        for (int y = 0; y < kThumbH; ++y)
            for (int x = 0; x < kThumbW; ++x) {
                unsigned r = 0, g = 0, b = 0;
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx) {
                        const uint32_t p = shots[i][size_t(y * 4 + dy) * kScreenW + size_t(x * 4 + dx)];
                        r += p >> 16 & 255, g += p >> 8 & 255, b += p & 255;
                    }
                sheet.pixels[size_t(y0 + y) * size_t(sheet.width) + size_t(x0 + x)]
                    = 0xff000000u | (r / 16) << 16 | (g / 16) << 8 | (b / 16);
            }
    }
    return platform::WritePng((out / "contact-sheet.png").string(), sheet);
}

void Gallery::Keep(const std::string& name)
{
    const uint32_t* pixels = platform::BackBufferPixels();
    std::vector<uint32_t> copy(pixels, pixels + kScreenW * kScreenH);
    if (!platform::WritePng((out / (name + ".png")).string(), { kScreenW, kScreenH, copy }))
        std::fprintf(stderr, "gallery: cannot write %s\n", name.c_str());
    // The sheet shows the screens as a player sees them by default: with the effects on.
    if (!name.ends_with("-plain")) {
        shots.push_back(std::move(copy));
        captions.push_back(Caption(name));
    }
}

// The name written on the back buffer's top-left corner, which the next frame draws over, and taken from there.
std::vector<uint32_t> Gallery::Caption(const std::string& name)
{
    dx_set_draw_screen(DX_SCREEN_BACK);
    dx_set_blend_mode(DX_BLEND_NONE, 255);
    dx_draw_box(0, 0, kScreenW, kCaptionH, dx_get_color(16, 16, 24), 1);
    const std::string first = FirstCaptionLine(name);
    const std::string second = name.substr(first.size());
    const unsigned ink = dx_get_color(230, 230, 230);
    dx_draw_text_formatted(4, 1, ink, System().Font16, "%s", first.c_str());
    dx_draw_text_formatted(4, 1 + kCaptionLineH, ink, System().Font16, "%s", second.c_str());
    const uint32_t* pixels = platform::BackBufferPixels();
    std::vector<uint32_t> strip;
    for (int y = 0; y < kCaptionH; ++y)
        strip.insert(strip.end(), pixels + y * kScreenW, pixels + y * kScreenW + kThumbW);
    return strip;
}
