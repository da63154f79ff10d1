// Floor 5's story events: thin classes on their rows (floor05_story_rows.h); the choice of 513 is its own step.
#pragma once

#include "events/story/floor05_story_rows.h"

class CEvent510 final : public CStoryTalk<kEvent510Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent511 final : public CStoryBattle<kEvent511Script> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent512 final : public CStoryTalk<kEvent512Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};

/// The choice between ティナ's way and ラザン's: left and right move the selection, decide follows it.
class CEvent513 final : public CStoryTalk<kEvent513Script, kConversationMarker, kEvent513Rows> {
public:
    using CStoryTalk::CStoryTalk;

protected:
    int NextStep(int step) const override;
    std::optional<int> OwnStep() override;
};

class CEvent514 final : public CStoryTalk<kEvent514Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent515 final : public CStoryBattle<kEvent515Script, kEvent515Rows> {
public:
    using CStoryBattle::CStoryBattle;
};

using Stone516 = FiveStoneScript<516, kEvent516Lines>;
class CEvent516 final : public CStoryBattle<Stone516::script, Stone516::rows> {
public:
    using CStoryBattle::CStoryBattle;
};

class CEvent517 final : public CStoryTalk<kEvent517Script, kBarrierMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent520 final : public CStoryTalk<kEvent520Script, kConversationMarker, kEvent520Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
