// A headless world for the party's drawing: the system, the party and its tables wired as the start-up wires them,
// on a folder that holds only the pictures a test writes. The digit strips carry one marker pixel per cell (top-left):
// NumberS in the red channel, NumberSS in the green channel, 10 x (digit + 1), so a screen pixel names the glyph.
#pragma once

#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/headless_platform.h"
#include "system/system.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "town/town.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct PanelWorld {
    HeadlessPlatform platform;
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CClassSkill> skills;
    std::unique_ptr<CEquipList> items;
    std::unique_ptr<CEventList> events;
    CTown town;

    PanelWorld()
    {
        platform::HeadlessSetDrawing(true);
        WriteDigitStrip("NumberS.png", 15, 18, 16);
        WriteDigitStrip("NumberSS.png", 13, 15, 8);
        system = std::make_unique<CSystem>();
        system->Font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
        party = std::make_unique<CParty>();
        skills = std::make_unique<CClassSkill>();
        items = std::make_unique<CEquipList>();
        events = std::make_unique<CEventList>();
        party->system = system.get();
        party->town = &town;
        party->classSkill = skills.get();
        party->equipList = items.get();
        skills->party = party.get();
        items->party = party.get();
        system->party = party.get();
        system->eventList = events.get();
        system->equipList = items.get();
        for (int n = 1; n <= 4; ++n) {
            party->Characters[n]->RecalcStats(1);
        }
        dx_clear_screen();
    }

    /// Writes a w x h picture of one colour (0xAARRGGBB) under test/ and loads it.
    int Solid(const std::string& name, int w, int h, uint32_t argb)
    {
        const std::filesystem::path path = std::filesystem::path(platform.folder()) / "test" / (name + ".png");
        std::filesystem::create_directories(path.parent_path());
        platform::WritePng(path.string(), platform::Surface{ w, h, std::vector<uint32_t>(size_t(w * h), argb) });
        return dx_load_image(("test/" + name + ".png").c_str());
    }

    /// Whether any pixel of [x1, x2) x [y1, y2) is not black.
    static bool AnyLit(int x1, int y1, int x2, int y2)
    {
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) {
                if (Pixel(x, y) != 0) {
                    return true;
                }
            }
        }
        return false;
    }
    static uint32_t Pixel(int x, int y) { return platform::BackBufferPixel(x, y) & 0xFFFFFF; }
    /// The digit of the NumberS (shift 16) or NumberSS (shift 8) marker at (x, y), or -1.
    static int DigitAt(int x, int y, int shift)
    {
        const uint32_t v = platform::BackBufferPixel(x, y) >> shift & 0xFF;
        return v == 0 || v % 10 != 0 ? -1 : int(v / 10) - 1;
    }
    /// The (x, digit) of every marker of one strip along row y.
    static std::vector<std::pair<int, int>> DigitsOnRow(int y, int shift)
    {
        std::vector<std::pair<int, int>> found;
        for (int x = 0; x < 800; ++x) {
            if (DigitAt(x, y, shift) >= 0) {
                found.emplace_back(x, DigitAt(x, y, shift));
            }
        }
        return found;
    }

private:
    void WriteDigitStrip(const char* name, int width, int height, int shift)
    {
        const std::filesystem::path folder = std::filesystem::path(platform.folder()) / "img1" / "System";
        std::filesystem::create_directories(folder);
        platform::Surface strip{ width * 13, height, std::vector<uint32_t>(size_t(width * 13 * height), 0) };
        for (int k = 0; k < 13; ++k) {
            strip.pixels[size_t(k * width)] = 0xFF000000u | uint32_t(10 * (k + 1)) << shift;
        }
        platform::WritePng((folder / name).string(), strip);
    }
};
