// Floor 3's story events: thin classes on their rows (floor03_story_rows.h); the few with a drawing of their own
// override a hook.
#pragma once

#include "events/story/floor03_story_rows.h"

class CEvent300 final : public CStoryTalk<kEvent300Script, kHiddenMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent310 final : public CStoryTalk<kEvent310Script, kConversationMarker, kEvent310Rows> {
public:
    using CStoryTalk::CStoryTalk;
};

/// ピピ's mirrored picture stands between the veil and the portraits, then rushes off to the right.
class CEvent311 final : public CStoryBattle<kEvent311Script, kEvent311Rows> {
public:
    using CStoryBattle::CStoryBattle;

protected:
    void BeginFrame() override;
};

class CEvent312 final : public CStoryTalk<kEvent312Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent313 final : public CStoryTalk<kEvent313Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent314 final : public CStoryTalk<kEvent314Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent315 final : public CStoryTalk<kEvent315Script, kConversationMarker, kEvent315Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent316 final : public CStoryTalk<kEvent316Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};

/// The veil fades over the first of the extra lines as it does over a closing step.
class CEvent317 final : public CStoryBattle<kEvent317Script, kEvent317Rows> {
public:
    using CStoryBattle::CStoryBattle;

protected:
    void BeginFrame() override;
};

class CEvent318 final : public CStoryTalk<kEvent318Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent319 final : public CStoryBattle<kEvent319Script, kEvent319Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent320 final : public CStoryBattle<kEvent320Script, kEvent320Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent321 final : public CStoryTalk<kEvent321Script, kConversationMarker, kEvent321Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
