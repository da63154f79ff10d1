/*
 * Adds the drawing that three floor 1 events need beyond their rows, then hands control to
 * CStoryEvent. CEvent133::BeginFrame is the exception: it replaces the shared frame start, so it
 * counts StepFrame itself.
 */
#include "events/story/floor01_story.h"

#include "dungeon/dungeon.h"
#include "platform/dx.h"
#include "system/system.h"

#include <algorithm>

void CEvent118::EndFrame()
{
    if (Step == kPipiSweepStep)
        dx_draw_image(kPipiSweepSpeed * StepFrame + kPipiSweepStart, 0, images[1], 1);
    CStoryEvent::EndFrame();
}

std::optional<int> CEvent123::OwnStep()
{
    if (Step == kEvent123LeavingStep) {
        dx_set_blend_mode(DX_BLEND_ALPHA, std::clamp(255 - 6 * StepFrame, 0, 255));
        dx_draw_image(-StepFrame, 0, images[kEvent123Prayer[0].slot], 1);
        // The blend mode persists between draws, so without this reset whatever is drawn next
        // would fade too.
        dx_set_blend_mode(DX_BLEND_NONE, 0);
    }
    return CStoryEvent::OwnStep();
}

void CEvent133::BeginFrame()
{
    ++StepFrame;
    int veil = 200;
    if (Step == 0)
        veil = std::min(200, 10 * StepFrame);
    else if (Step == 20 || Step == kEvent133Endings[0].step)
        veil = 200 - 10 * StepFrame;
    else if (Step >= kEvent133BlinkStep && Step < kEvent133Steps[2].step)
        veil = 0;
    DrawStoryViewFrame(veil);
}

std::optional<int> CEvent133::OwnStep()
{
    DrawTutorialMark(0, kEvent133Highlight);
    return CStoryEvent::OwnStep();
}
