// Floor 18's story events: thin classes on their rows (floor18_story_rows.h).
#pragma once

#include "events/story/floor18_story_rows.h"

/// The guardians come out of a white light that the portraits go under while the lines stay readable.
class CEvent1810 final : public CStoryBattle<kEvent1810Script, kEvent1810Rows> {
public:
    using CStoryBattle::CStoryBattle;

protected:
    void BeginFrame() override;
};

class CEvent1811 final : public CStoryBattle<kEvent1811Script> {
public:
    using CStoryBattle::CStoryBattle;
};
