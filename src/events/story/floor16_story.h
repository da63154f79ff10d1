// Floor 16's story events: thin classes on their rows (floor16_story_rows.h).
#pragma once

#include "events/story/floor16_story_rows.h"

class CEvent1600 final : public CStoryTalk<kEvent1600Script, kHiddenMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1613 final : public CStoryBattle<kEvent1613Script> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent1610 final : public CStoryBattle<kEvent1610Script> {
public:
    using CStoryBattle::CStoryBattle;
};
/// The distorted space: it blocks its cell and replays its scene on every decide until the last rift is closed.
class CEvent1611 final : public CStoryTalk<kEvent1611Script, kDistortedSpaceMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1612 final : public CStoryTalk<kEvent1612Script, kConversationMarker, kEvent1612Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
