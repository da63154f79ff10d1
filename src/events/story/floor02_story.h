// Floor 2's story events: thin classes on their rows (floor02_story_rows.h); the few with a drawing or a branch of
// their own override a hook.
#pragma once

#include "events/story/floor02_story_rows.h"

class CEvent200 final : public CStoryTalk<kEvent200Script, kHiddenMarker> {
public:
    using CStoryTalk::CStoryTalk;
};

/// The roaming-monster tutorial shows the dungeon itself under its own title, lifts the veil and blinks a mark over
/// the mini-map's corner.
class CEvent210 final : public CStoryTalk<kEvent210Script, kConversationMarker, kEvent210Rows> {
public:
    using CStoryTalk::CStoryTalk;

protected:
    void BeginFrame() override;
    std::optional<int> OwnStep() override;
};

class CEvent211 final : public CStoryTalk<kEvent211Script, kConversationMarker, kEvent211Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent212 final : public CStoryBattle<kEvent212Script, kEvent212Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent213 final : public CStoryTalk<kEvent213Script, kConversationMarker, kEvent213Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent214 final : public CStoryTalk<kEvent214Script, kConversationMarker, kEvent214Rows> {
public:
    using CStoryTalk::CStoryTalk;
};

/// ピピ's picture sweeps in two copies: one under the window, one over it.
class CEvent215 final : public CStoryBattle<kEvent215Script, kEvent215Rows> {
public:
    using CStoryBattle::CStoryBattle;

protected:
    void BeginFrame() override;
    void EndFrame() override;
};

class CEvent216 final : public CStoryTalk<kEvent216Script, kConversationMarker, kEvent216Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent217 final : public CStoryBattle<kEvent217Script, kEvent217Rows> {
public:
    using CStoryBattle::CStoryBattle;
};

/// The shrine's flashes and the glow that wakes フィオ.
class CEvent218 final : public CStoryTalk<kEvent218Script, kConversationMarker, kEvent218Rows> {
public:
    using CStoryTalk::CStoryTalk;

protected:
    std::optional<int> OwnStep() override;
};

class CEvent219 final : public CStoryTalk<kEvent219Script, kHiddenMarker, kEvent219Rows> {
public:
    using CStoryTalk::CStoryTalk;
};

/// The exchange needs the watch and the necklace both, read together once the opening wait ends.
class CEvent220 final : public CStoryTalk<kEvent220Script, kConversationMarker, kEvent220Rows> {
public:
    using CStoryTalk::CStoryTalk;

protected:
    int NextStep(int step) const override;
};
