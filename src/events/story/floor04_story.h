// Floor 4's story events: thin classes on their rows (floor04_story_rows.h); the few with a drawing or a branch of
// their own override a hook.
#pragma once

#include "events/story/floor04_story_rows.h"

class CEvent400 final : public CStoryTalk<kEvent400Script, kHiddenMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent410 final : public CStoryTalk<kEvent410Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent411 final : public CStoryTalk<kEvent411Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent412 final : public CStoryBattle<kEvent412Script, kEvent412Rows> {
public:
    using CStoryBattle::CStoryBattle;
};

/// ラザン's flame flares red and orange over the portraits, under the window.
class CEvent413 final : public CStoryBattle<kEvent413Script, kEvent413Rows> {
public:
    using CStoryBattle::CStoryBattle;

protected:
    void BeginFrame() override;
};

/// The veil fades over the first of the extra lines as it does over a closing step.
class CEvent415 final : public CStoryBattle<kEvent415Script> {
public:
    using CStoryBattle::CStoryBattle;

protected:
    void BeginFrame() override;
};

class CEvent416 final : public CStoryTalk<kEvent416Script, kConversationMarker, kEvent416Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent417 final : public CStoryTalk<kEvent417Script, kConversationMarker, kEvent417Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent418 final : public CStoryTalk<kEvent418Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent419 final : public CStoryTalk<kEvent419Script, kConversationMarker, kEvent419Rows> {
public:
    using CStoryTalk::CStoryTalk;
};

/// The complete scene needs two things at once, which no single condition row says.
class CEvent420 final : public CStoryTalk<kEvent420Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;

protected:
    int NextStep(int step) const override;
};

class CEvent421 final : public CStoryTalk<kEvent421Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent422 final : public CStoryTalk<kEvent422Script, kConversationMarker, kEvent422Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
