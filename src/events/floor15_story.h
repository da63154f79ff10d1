// Floor 15's story events: thin classes on their rows (floor15_story_rows.h).
#pragma once

#include "events/floor15_story_rows.h"

class CEvent1510 final : public CStoryBattle<kEvent1510Script> {
public:
    using CStoryBattle::CStoryBattle;
};
