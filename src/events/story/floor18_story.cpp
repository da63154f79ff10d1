/*
 * Draws event 1810's white-out from step 80 to 120 over the veiled dungeon, and leaves the other
 * steps to the base class.
 */
#include "events/story/floor18_story.h"

void CEvent1810::BeginFrame()
{
    if (Step < kEvent1810WhiteStep || Step > kEvent1810WhiteUntil) {
        CStoryEvent::BeginFrame();
        return;
    }
    ++StepFrame;
    DrawDungeonView();
    DrawBlackScreen(StandardVeil(false));
    // Grows by 5 a frame, so frame 51 reaches 255; later steps hold it there.
    const int white = Step == kEvent1810WhiteStep ? kEvent1810WhitePerFrame * StepFrame : 255;
    DrawPortraitsBoxAndWindow(white, kStoryWhite, true);
}
