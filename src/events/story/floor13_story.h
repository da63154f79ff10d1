// Floor 13's story events: thin classes on their rows (floor13_story_rows.h).
#pragma once

#include "events/story/floor13_story_rows.h"

// Binds each of floor 13's constexpr scripts to a talk or battle base at compile time, adding only
// inherited constructors, so an event's course is changed in its rows and not here.
class CEvent1300 final : public CStoryTalk<kEvent1300Script, kHiddenMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1310 final : public CStoryTalk<kEvent1310Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1311 final : public CStoryTalk<kEvent1311Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1312 final : public CStoryTalk<kEvent1312Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1313 final : public CStoryTalk<kEvent1313Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// Takes the battle base because its script carries battle and after-battle rows.
class CEvent1314 final : public CStoryBattle<kEvent1314Script> {
public:
    using CStoryBattle::CStoryBattle;
};
