/*
 * Gives three floor 4 events a drawing or branch of their own and leaves their other steps to
 * CStoryEvent. CEvent413 turns Step and StepFrame into two veil alphas, and CEvent415 changes the
 * backdrop of one step. CEvent420 redirects step 0 when its conditions hold.
 */
#include "events/story/floor04_story.h"

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "platform/dx.h"
#include "system/screen.h"

#include <algorithm>

namespace {

constexpr unsigned kFlareRed = 0xFF0000;
constexpr unsigned kFlareOrange = 0xFFC800;

/// The red and the orange alpha of the flare in one of its three steps.
std::pair<int, int> FlareAlphas(int step, int f)
{
    // Red climbs by 8 and stops at 160 on frame 20, while orange climbs by 12: frame 10 gives 80
    // and 120.
    if (step == kEvent413FlareStep)
        return { std::min(8 * f, 160), 12 * f };
    if (step == kEvent413FlareLastStep)
        return { 160 - 4 * f, 255 - 6 * f };
    return { 160, 255 };
}

} // namespace

void CEvent413::BeginFrame()
{
    if (Step < kEvent413FlareStep || Step > kEvent413FlareLastStep) {
        CStoryEvent::BeginFrame();
        return;
    }
    BeginFrameUnderWindow([&] {
        const auto [red, orange] = FlareAlphas(Step, StepFrame);
        VeilScreen(DX_BLEND_ALPHA, red, kFlareRed);
        VeilScreen(DX_BLEND_ALPHA, orange, kFlareOrange);
    });
}

void CEvent415::BeginFrame()
{
    if (Step != kEvent415FadingStep) {
        CStoryEvent::BeginFrame();
        return;
    }
    BeginDungeonFrame(true);
}

int CEvent420::NextStep(int step) const
{
    const bool ready = std::ranges::all_of(
        kEvent420Ready, [&](const Condition& condition) { return Holds(condition, *eventList, *Party()); });
    if (step == 0 && ready)
        return kEvent420CompleteStep;
    return CStoryEvent::NextStep(step);
}
