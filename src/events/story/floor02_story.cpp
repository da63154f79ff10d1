/*
 * Draws and branches for four story events where the row tables are not enough. The drawing hooks
 * test Step against constants from the rows header and turn StepFrame into an alpha or an x
 * position, so renumbering a step there means changing its constant too. CEvent210 replaces the
 * base frame outright, while CEvent218 still runs the base step first.
 */
#include "events/story/floor02_story.h"

#include "dungeon/dungeon.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <algorithm>

void CEvent210::BeginFrame()
{
    // The base BeginFrame is not called here, so the frame count is advanced by hand before the
    // veil sums read it.
    ++StepFrame;
    int veil = 200;
    if (Step == 0)
        veil = std::min(200, 10 * StepFrame);
    else if (Step == kEvent210VeilLifts || Step == kEvent210Endings[0].step)
        veil = 200 - 10 * StepFrame;
    else if (Step > kEvent210VeilLifts && Step < kEvent210VeilReturns)
        veil = 0;
    else if (Step == kEvent210VeilReturns)
        veil = std::min(200, 5 * StepFrame);
    DrawStoryViewFrame(veil, kEvent210Title);
}

std::optional<int> CEvent210::OwnStep()
{
    DrawTutorialMark(0, kEvent210Mark);
    return CStoryEvent::OwnStep();
}

void CEvent215::BeginFrame()
{
    if (Step != kEvent215SweepStep) {
        CStoryEvent::BeginFrame();
        return;
    }
    BeginFrameUnderWindow(
        [&] { dx_draw_image(kEvent215SlowSweep * StepFrame + kEvent215SweepStart, 0, images[1], 1); });
}

void CEvent215::EndFrame()
{
    if (Step == kEvent215SweepStep)
        dx_draw_image(kEvent215FastSweep * StepFrame + kEvent215SweepStart, 0, images[1], 1);
}

std::optional<int> CEvent218::OwnStep()
{
    const std::optional<int> own = CStoryEvent::OwnStep();
    if (Step == kEvent218FlashStep) {
        // Three short flashes, 40 frames apart, then the glow rising to full white.
        const int f = StepFrame;
        // Remainder 16 gives alpha 4 and 17 gives -2, which the test below skips; frame 141 gives
        // 4 and frame 200 gives 240.
        int alpha = 0;
        if (f < 100 && f % 40 < 20)
            alpha = 100 - 6 * (f % 40);
        else if (f >= 140)
            alpha = 4 * f - 560;
        if (alpha > 0)
            VeilScreen(DX_BLEND_ADD, alpha, kStoryWhite);
    }
    return own;
}

int CEvent220::NextStep(int step) const
{
    if (step == 0) {
        const bool both = std::ranges::all_of(kBothForTheMask, [](int item) { return EquipNum[item] >= 1; });
        return both ? kEvent220Exchange : CStoryEvent::NextStep(step);
    }
    return CStoryEvent::NextStep(step);
}
