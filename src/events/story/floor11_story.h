// Floor 11's story events: thin classes on their rows (floor11_story_rows.h).
#pragma once

#include "events/story/floor11_story_rows.h"
#include "events/story/seasoned_talk.h"

// Gives each floor 11 event a class of its own by binding its constexpr script, and where it has
// them its extra rows, to a shared talk base as template arguments, so behaviour stays in the
// bases and content in the rows.
class CEvent1110 final : public CStoryTalk<kEvent1110Script, kConversationMarker, kEvent1110Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1111 final : public CSeasonedTalk<kEvent1111Script, kEvent1111Rows> {
public:
    using CSeasonedTalk::CSeasonedTalk;
};
class CEvent1112 final : public CStoryTalk<kEvent1112Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1113 final : public CStoryTalk<kEvent1113Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1114 final : public CStoryTalk<kEvent1114Script, kConversationMarker, kEvent1114Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
