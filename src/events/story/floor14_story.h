// Floor 14's story events: thin classes on their rows (floor14_story_rows.h).
#pragma once

#include "events/story/floor14_story_rows.h"

// Binds each of floor 14's scripts to a talk or battle base at compile time, with a further set of
// rows where an event needs portrait cues or loads of its own.
class CEvent1410 final : public CStoryTalk<kEvent1410Script, kConversationMarker, kEvent1410Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1411 final : public CStoryTalk<kEvent1411Script, kConversationMarker, kEvent1411Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1412 final : public CStoryBattle<kEvent1412Script, kEvent1412Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
// Passes no extra rows: everything this battle needs is in the script itself.
class CEvent1413 final : public CStoryBattle<kEvent1413Script> {
public:
    using CStoryBattle::CStoryBattle;
};
