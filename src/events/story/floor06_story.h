// Floor 6's story events: thin classes on their rows (floor06_story_rows.h).
#pragma once

#include "events/story/floor06_story_rows.h"

class CEvent610 final : public CStoryBattle<kEvent610Script, kEvent610Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent611 final : public CStoryTalk<kEvent611Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent612 final : public CStoryTalk<kEvent612Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent613 final : public CStoryBattle<kEvent613Script, kEvent613Rows> {
public:
    using CStoryBattle::CStoryBattle;
};

using Stone614 = FiveStoneScript<614, kEvent614Lines>;
class CEvent614 final : public CStoryBattle<Stone614::script, Stone614::rows> {
public:
    using CStoryBattle::CStoryBattle;
};
using Stone615 = FiveStoneScript<615, kEvent615Lines>;
class CEvent615 final : public CStoryBattle<Stone615::script, Stone615::rows> {
public:
    using CStoryBattle::CStoryBattle;
};

class CEvent616 final : public CStoryTalk<kEvent616Script, kConversationMarker, kEvent616Rows> {
public:
    using CStoryTalk::CStoryTalk;
};

/// Started by the victory over the colonnade's wanderer, it brings the floor's music back on its first frame.
class CEvent619 final : public CStoryTalk<kEvent619Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;

protected:
    void BeginFrame() override;
};
