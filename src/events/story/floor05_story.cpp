#include "events/story/floor05_story.h"

#include "system/system.h"

namespace {

/// Left, right and decide are read from this frame of the choice on; cancel is never an answer here.
constexpr int kChoiceInputFrame = 10;

} // namespace

int CEvent513::NextStep(int step) const
{
    if (step == kEvent513ChoiceStep - 10)
        return kEvent513ChoiceStep;
    return CStoryTalk::NextStep(step);
}

std::optional<int> CEvent513::OwnStep()
{
    if (Step != kEvent513ChoiceStep)
        return CStoryTalk::OwnStep();
    // The choice opens on whichever option the last yes/no question left selected.
    const std::array<int, 2> options{ images[kEvent513YesSlot], images[kEvent513NoSlot] };
    DrawYesNoPrompt(images[0], std::span(&kEvent513Question, 1), StepFrame, false, true, &options);
    if (StepFrame < kChoiceInputFrame)
        return 0;
    if (system->GetInput(CSystem::kInputLeft) == 1 || system->GetInput(CSystem::kInputRight) == 1)
        system->YesNoCursor = 1 - system->YesNoCursor;
    else if (system->GetInput(CSystem::kInputDecide) == 1)
        GoTo(system->YesNoCursor == 0 ? kEvent513FirstEnding : kEvent513SecondEnding);
    return 0;
}
