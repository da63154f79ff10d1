/*
 * Draws the frames of two story events that differ from the common drawing. Outside their own
 * steps, both hand over to CStoryEvent::BeginFrame. Inside them they advance StepFrame themselves,
 * then draw the dungeon, the veil and, last, the portraits and window.
 */
#include "events/story/floor03_story.h"

#include "dungeon/dungeon.h"
#include "platform/dx.h"

#include <algorithm>

void CEvent311::BeginFrame()
{
    if (Step < kEvent311EnterStep || Step > kEvent311RushStep) {
        CStoryEvent::BeginFrame();
        return;
    }
    ++StepFrame;
    DrawDungeonView();
    DrawBlackScreen(200);
    const int f = StepFrame;
    int x = kEvent311RestX;
    if (Step == kEvent311EnterStep)
        x = std::min(kEvent311RestX, f + kEvent311RestX - 20);
    else if (Step == kEvent311RushStep)
        x = kEvent311RushSpeed * f + kEvent311RestX;
    int w = 0;
    int h = 0;
    dx_get_image_size(images[1], &w, &h);
    if (Step == kEvent311EnterStep)
        dx_set_blend_mode(DX_BLEND_ALPHA, std::min(255, 25 * f));
    // x is the picture's left edge, so half its size is added to reach the centre.
    dx_draw_image_rotated(x + w / 2, h / 2, 1.0, 0.0, images[1], 1, 1);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    DrawPortraitsAndWindow();
}

void CEvent317::BeginFrame()
{
    if (Step != kEvent317FadingStep) {
        CStoryEvent::BeginFrame();
        return;
    }
    ++StepFrame;
    DrawDungeonView();
    DrawBlackScreen(200 - 10 * StepFrame);
    DrawPortraitsAndWindow();
}
