// A story event drawn with the generated pictures on a floor's own map, with the screen effects on or off, played to
// a chosen frame of a step, so its screen can be kept for a look and its pixels read.
#pragma once

#include "app/game.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/sanitized_build.h"
#include "support/screen_look.h"
#include "support/story_world.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

class StoryScreen {
public:
    /// On `floor`, with the screen-effects setting on or off. The story world plays events without the game's frame
    /// loop, so the effect pass that setting switches is applied to the kept shots only (Keep).
    explicit StoryScreen(int floor, bool screenEffects = true) : screenEffects(screenEffects)
    {
        platform::HeadlessSetDrawing(true);
        story.world.system->Font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
        story.world.system->equipList = &items;
        story.world.system->ScreenEffects = screenEffects ? 1 : 0;
        OnFloor(floor);
    }

    void OnFloor(int floor)
    {
        story.world.dungeon->Floor = floor;
        story.world.dungeon->LoadFloor(floor);
    }

    /// Plays the running event on, decide pressed on every other frame outside `step`, until `frame` of `step` has
    /// been drawn; false when the event ends or never gets there. Drawing is on afterwards.
    bool PlayTo(int step, int frame)
    {
        for (int i = 0; i < 20000; ++i) {
            const CEvent* running = story.Running();
            if (!running)
                break;
            if (running->Step == step && running->StepFrame >= frame) {
                EXPECT_TRUE(platform::HeadlessDrawing()) << "the frame looked at was played undrawn";
                platform::HeadlessSetDrawing(true);
                return true;
            }
            // Every frame draws on a clear screen, and a step's counter is raised before it draws: the frame that
            // reaches `frame` starts one short of it, and in the sanitizer build only that one is drawn.
            platform::HeadlessSetDrawing(
                !kSanitizedBuild || (running->Step == step && running->StepFrame + 1 >= frame));
            dx_set_draw_screen(DX_SCREEN_BACK);
            dx_clear_screen();
            story.Frame(i % 2 == 0 && running->Step != step ? DX_PAD_DECIDE : 0);
        }
        platform::HeadlessSetDrawing(true);
        return false;
    }

    /// Arms `event`, starts it where the party stands and plays it to `frame` of `step` (PlayTo).
    bool PlayTo(int event, int step, int frame)
    {
        story.Flag(event) = 1;
        story.Start(event, story.world.dungeon->PosX, story.world.dungeon->PosY);
        return PlayTo(step, frame);
    }

    /// Runs `frames` frames of the battle the event has handed over, nothing pressed, each drawn on a clear screen
    /// (in the sanitizer build only the last).
    void BattleFrames(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            platform::HeadlessSetDrawing(!kSanitizedBuild || frame + 1 == frames);
            dx_set_draw_screen(DX_SCREEN_BACK);
            dx_clear_screen();
            platform::HeadlessSetPad(0);
            story.world.system->UpdateClocks();
            story.world.system->UpdateInput();
            story.world.battle->Frame();
        }
    }

    /// Keeps the back buffer (KeepScreenshot) as `stem`.png with the effect pass over it, or as `stem`-plain.png
    /// with the effects off. The back buffer is put back as it was, so pixel checks read the frame the event drew.
    void Keep(const std::string& stem)
    {
        if (!screenEffects) {
            KeepScreenshot((stem + "-plain.png").c_str());
            return;
        }
        if (effectScreens.effect < 0)
            effectScreens = MakeEffectScreens();
        const int drawn = dx_make_screen(kScreenWidth, kScreenHeight, 0);
        dx_capture_screen(0, 0, kScreenWidth, kScreenHeight, drawn, 1);
        ApplyScreenEffects(*story.world.system, effectScreens);
        KeepScreenshot((stem + ".png").c_str());
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        dx_draw_image(0, 0, drawn, 0);
        dx_delete_image(drawn);
    }

    /// The mean of red minus blue over the rectangle [left, right) x [top, bottom) of the back buffer.
    static double RedOverBlue(int left, int top, int right, int bottom)
    {
        double sum = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const uint32_t pixel = platform::BackBufferPixel(x, y);
                sum += static_cast<int>((pixel >> 16) & 0xFF) - static_cast<int>(pixel & 0xFF);
            }
        }
        return sum / ((right - left) * (bottom - top));
    }

    const bool screenEffects;
    EffectScreens effectScreens;
    CEquipList items;
    StoryWorld story{ GeneratedGameFolder() };
};

/// Names the two instances of a story screen test that runs with the effects on and off.
inline std::string EffectsName(const testing::TestParamInfo<bool>& info)
{
    return info.param ? "On" : "Off";
}
