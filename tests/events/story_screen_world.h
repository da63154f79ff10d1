// A story event drawn with the generated pictures on its own floor, played to the frame a screenshot wants.
#pragma once

#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/story_world.h"
#include "tables/equip_list.h"

class StoryScreenWorld {
public:
    StoryScreenWorld(int floor, bool screenEffects)
    {
        platform::HeadlessSetDrawing(true);
        story.world.system->Font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
        story.world.system->equipList = &items;
        story.world.system->ScreenEffects = screenEffects ? 1 : 0;
        story.world.dungeon->Floor = floor;
        story.world.dungeon->LoadFloor(floor);
    }
    /// Plays on, decide pressed on every other frame outside the wanted step, until `frame` of `step`.
    bool PlayTo(int step, int frame)
    {
        for (int i = 0; i < 20000; ++i) {
            const CEvent* running = story.Running();
            if (!running)
                return false;
            if (running->Step == step && running->StepFrame >= frame)
                return true;
            dx_set_draw_screen(DX_SCREEN_BACK);
            dx_clear_screen();
            story.Frame(i % 2 == 0 && running->Step != step ? DX_PAD_DECIDE : 0);
        }
        return false;
    }

    CEquipList items;
    StoryWorld story{ GeneratedGameFolder() };
};
