// Floor 17's story events: thin classes on their rows (floor17_story_rows.h).
#pragma once

#include "events/story/floor17_story_rows.h"

class CEvent1710 final : public CStoryBattle<kEvent1710Script> {
public:
    using CStoryBattle::CStoryBattle;
};
