// Floor 19's story events: thin classes on their rows (floor19_story_rows.h).
#pragma once

#include "events/story/floor19_story_rows.h"

class CEvent1900 final : public CStoryTalk<kEvent1900Script, kHiddenMarker> {
public:
    using CStoryTalk::CStoryTalk;
};

/// The message window's test scene: decide and cancel show its two texts over the veiled dungeon, for as long as
/// it runs; it never ends by itself.
class CEvent10001 final : public CScriptedEvent {
public:
    CEvent10001(CEventList* list, int x, int y, int number)
        : CScriptedEvent(list, x, y, number, kHiddenMarker, 0, kEvent10001Script)
    {
    }

protected:
    /// The veil stands from the first frame; there are no portraits.
    void BeginFrame() override;
    std::optional<int> OwnStep() override;
};
