/*
 * Plays the floor's music on event 619's loading frame only, before the base talk frame.
 */
#include "events/story/floor06_story.h"

#include "dungeon/dungeon.h"

void CEvent619::BeginFrame()
{
    if (IsLoadingFrame())
        dungeon->PlayFloorBgm();
    CStoryTalk::BeginFrame();
}
