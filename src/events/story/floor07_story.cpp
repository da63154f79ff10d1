/*
 * Draws the passing figure over a glimpse event's talk and picks 718's counted lines; each
 * override hands what it does not settle to its base class.
 */
#include "events/story/floor07_story.h"

#include "dungeon/event_list.h"

#include <algorithm>

std::optional<int> CGlimpseEvent::OwnStep()
{
    if (Step == glimpseStep) {
        const int f = StepFrame;
        const SlidingPicture figure{ 0, kGlimpse.fromX, kGlimpse.y, true };
        // Frame 20 gives 160, frame 60 gives 728 - 480 = 248 and frame 90 gives 8.
        const int alpha
            = f < kGlimpse.fadeOutFrom ? kGlimpse.fadePerFrame * f : kGlimpse.fadeOutStart - kGlimpse.fadePerFrame * f;
        DrawSliding(figure, std::min(f, kGlimpse.toX - kGlimpse.fromX), alpha);
    }
    // Reached on the glimpse step too, so the base still gets its turn there.
    return CStoryEvent::OwnStep();
}

std::optional<int> CEvent718::OwnStep()
{
    if (std::ranges::find(kEvent718CountedSteps, Step) == std::end(kEvent718CountedSteps))
        return CStoryBattle::OwnStep();
    // One root quieted plays each step's first line, two its second, three its third.
    const int version = std::clamp(Work[0] - 1, 0, 2);
    return PlayLineVersion(*LineVersion(Step, version));
}
