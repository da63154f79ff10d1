// Floor 1's story events: thin classes on their rows (floor01_story_rows.h); the few with a drawing of their own
// override a hook.
#pragma once

#include "events/story/floor01_story_rows.h"

class CEvent100 final : public CStoryTalk<kEvent100Script, kHiddenMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent110 final : public CStoryTalk<kEvent110Script, kConversationMarker, kEvent110Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent111 final : public CStoryBattle<kEvent111Script, kEvent111Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent112 final : public CStoryTalk<kEvent112Script, kConversationMarker, kEvent112Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent113 final : public CStoryTalk<kEvent113Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent114 final : public CStoryTalk<kEvent114Script, kBlockedPathMarker, kEvent114Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent115 final : public CStoryTalk<kEvent115Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent116 final : public CStoryTalk<kEvent116Script, kConversationMarker, kEvent116Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent117 final : public CStoryTalk<kEvent117Script, kConversationMarker, kEvent117Rows> {
public:
    using CStoryTalk::CStoryTalk;
};

/// ピピ's large picture sweeps over the window, and the window goes with the hand-off to the battle.
class CEvent118 final : public CStoryBattle<kEvent118Script, kEvent118Rows> {
public:
    using CStoryBattle::CStoryBattle;

protected:
    void EndFrame() override;
};

class CEvent119 final : public CStoryTalk<kEvent119Script, kConversationMarker, kEvent119Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent120 final : public CStoryBattle<kEvent120Script, kEvent120Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent121 final : public CStoryTalk<kEvent121Script, kConversationMarker, kEvent121Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent122 final : public CStoryTalk<kEvent122Script, kConversationMarker, kEvent122Rows> {
public:
    using CStoryTalk::CStoryTalk;
};

/// ノエル's picture drifts away and fades while ボルド's line waits.
class CEvent123 final : public CStoryTalk<kEvent123Script, kConversationMarker, kEvent123Rows> {
public:
    using CStoryTalk::CStoryTalk;

protected:
    std::optional<int> OwnStep() override;
};

class CEvent124 final : public CStoryTalk<kEvent124Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent125 final : public CStoryTalk<kEvent125Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent127 final : public CStoryTalk<kEvent127Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
/// Started by the dungeon after the first battle won or fled, on the leader's cell.
class CEvent130 final : public CStoryTalk<kEvent130Script, kHiddenMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent131 final : public CStoryTalk<kEvent131Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent132 final : public CStoryTalk<kEvent132Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};

/// The boss tutorial shows the dungeon itself: its own background without the head-up display, a veil lifted
/// while the party looks at the mark, and the blinking highlight.
class CEvent133 final : public CStoryTalk<kEvent133Script, kConversationMarker, kEvent133Rows> {
public:
    using CStoryTalk::CStoryTalk;

protected:
    void BeginFrame() override;
    std::optional<int> OwnStep() override;
};
