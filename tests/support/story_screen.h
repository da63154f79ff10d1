// A story event drawn with the generated pictures on a floor's own map, played to a chosen frame of a step, so its
// screen can be kept for a look and its pixels read.
#pragma once

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/story_world.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <cstdint>

class StoryScreen {
public:
    explicit StoryScreen(int floor)
    {
        platform::HeadlessSetDrawing(true);
        story.world.system->Font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
        story.world.system->equipList = &items;
        story.world.dungeon->Floor = floor;
        story.world.dungeon->LoadFloor(floor);
    }

    /// Starts the event (armed) and plays it, decide pressed on every other frame before `step`, until `frame` of
    /// `step` has been drawn; false when the event ends or never gets there.
    bool PlayTo(int event, int step, int frame)
    {
        story.Flag(event) = 1;
        story.Start(event, story.world.dungeon->PosX, story.world.dungeon->PosY);
        for (int i = 0; i < 20000; ++i) {
            const CEvent* running = story.Running();
            if (!running)
                return false;
            if (running->Step == step && running->StepFrame >= frame)
                return true;
            dx_set_draw_screen(DX_SCREEN_BACK);
            dx_clear_screen();
            const bool decide = i % 2 == 0 && running->Step != step;
            story.Frame(decide ? DX_PAD_DECIDE : 0);
        }
        return false;
    }

    /// Runs `frames` frames of the battle the event has handed over, nothing pressed, each drawn on a clear screen.
    void BattleFrames(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            dx_set_draw_screen(DX_SCREEN_BACK);
            dx_clear_screen();
            platform::HeadlessSetPad(0);
            story.world.system->UpdateClocks();
            story.world.system->UpdateInput();
            story.world.battle->Frame();
        }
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

    CEquipList items;
    StoryWorld story{ GeneratedGameFolder() };
};
