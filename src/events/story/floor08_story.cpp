/*
 * Plays the flower's talk, and for steps 330 to 360 draws two additive full-screen boxes beneath
 * the message window: a white flash, then an orange glow. Outside that range the base class's
 * frame runs unchanged.
 */
#include "events/story/floor08_story.h"

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "platform/dx.h"

#include <algorithm>

void CEvent813::BeginFrame()
{
    if (Step < kEvent813FirstGlowStep || Step > kEvent813LastGlowStep) {
        CStoryTalk::BeginFrame();
        return;
    }
    BeginFrameUnderWindow([&] {
        const int f = StepFrame;
        int flash = 0;
        int glow = 128;
        if (Step == kEvent813FirstGlowStep) {
            // The flash climbs to 152 at frame 19, jumps to 255 at frame 20 and is gone by frame
            // 52; the glow reaches its full 128 at frame 32.
            flash = f < 20 ? 8 * f : std::max(0, 415 - 8 * f);
            glow = std::min(4 * f, 128);
        } else if (Step == kEvent813LastGlowStep) {
            glow = std::max(0, 128 - 4 * f);
        }
        dx_set_blend_mode(DX_BLEND_ADD, flash);
        dx_draw_box(0, 0, 800, 600, dx_get_color(255, 255, 255), 1);
        // Boxes ignore the draw brightness, so the glow's tint is the box's own colour.
        dx_set_blend_mode(DX_BLEND_ADD, glow);
        dx_draw_box(0, 0, 800, 600, dx_get_color(kEvent813Glow.r, kEvent813Glow.g, kEvent813Glow.b), 1);
        // The blend mode persists between draws, so it is reset before the window is drawn over
        // the light.
        dx_set_blend_mode(DX_BLEND_NONE, 0);
    });
}
