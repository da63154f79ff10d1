// Floor 21's pillars of light: one script (floor21_story_rows.h), a class per pillar for its own flag.
#pragma once

#include "events/story/floor21_story_rows.h"

class CEvent2110 final : public CStoryTalk<kEvent2110Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent2111 final : public CStoryTalk<kEvent2111Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent2112 final : public CStoryTalk<kEvent2112Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent2113 final : public CStoryTalk<kEvent2113Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
