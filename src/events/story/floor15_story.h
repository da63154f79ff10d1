// Floor 15's story events: thin classes on their rows (floor15_story_rows.h).
#pragma once

#include "events/story/floor15_story_rows.h"

class CEvent1510 final : public CStoryBattle<kEvent1510Script> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent1511 final : public CStoryBattle<kEvent1511Script, kEvent1511Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
