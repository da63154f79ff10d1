/*
 * Runs the message window's test: each frame draws the veiled dungeon and any visible window in
 * the floor's tint, while decide and cancel swap the text.
 */
#include "events/story/floor19_story.h"

#include "dungeon/dungeon.h"
#include "system/system.h"

namespace {

constexpr int kTestStep = 10;

} // namespace

void CEvent10001::BeginFrame()
{
    ++StepFrame;
    DrawDungeonView();
    DrawBlackScreen(kVeil);
    if (MessageVisible == 1) {
        const FloorColour tint = dungeon->FloorTint;
        DrawMessageWindow(tint.r, tint.g, tint.b);
    }
}

std::optional<int> CEvent10001::OwnStep()
{
    if (Step != kTestStep)
        return std::nullopt;
    // Both rows carry step 10, so their order in the table tells them apart: short first, long
    // second.
    const TalkLine& shortText = script.lines[0];
    const TalkLine& longText = script.lines[1];
    if (system->GetInput(CSystem::kInputDecide))
        SetMessage(shortText.text, shortText.speaker);
    // Checked after decide, so the long text wins when both are pressed in one frame.
    if (system->GetInput(CSystem::kInputCancel))
        SetMessage(longText.text, longText.speaker);
    return 0;
}
