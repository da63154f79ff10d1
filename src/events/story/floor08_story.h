// Floor 8's story events: thin classes on their rows (floor08_story_rows.h); the thawing flower draws its glow itself.
#pragma once

#include "events/story/floor08_story_rows.h"

class CEvent810 final : public CStoryTalk<kEvent810Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent811 final : public CStoryTalk<kEvent811Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent812 final : public CStoryTalk<kEvent812Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};

/// The flash and the glow of the flower lie under the window.
class CEvent813 final : public CSeasonedTalk<kEvent813Script, kEvent813Rows> {
public:
    using CSeasonedTalk::CSeasonedTalk;

protected:
    void BeginFrame() override;
};

class CEvent814 final : public CStoryBattle<kEvent814Script, kEvent814Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent815 final : public CStoryBattle<kEvent815Script, kEvent815Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
// This and 817 play one shared scene. The number given to CutRootScript is the flag its ending
// sets to 2, so it has to match the event of the class.
class CEvent816 final : public CStoryTalk<CutRootScript<816>::kScript, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent817 final : public CStoryTalk<CutRootScript<817>::kScript, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// The rows are passed as well because a cue empties slot 0 at step 220, which the line table alone
// leaves standing.
class CEvent818 final : public CStoryTalk<kEvent818Script, kConversationMarker, kEvent818Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent819 final : public CStoryTalk<kEvent819Script, kThicketMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// Has a longer opening scene of its own instead of the template's, and waits on flag 318.
class CEvent820 final : public CStoryTalk<kEvent820Script, kThicketMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// The first number is the event's own flag, the second the flag that must reach 2 before the
// thicket opens.
class CEvent821 final : public CStoryTalk<FrozenThicketScript<821, 512>::kScript, kThicketMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// Waits on flag 813, which the long flower scene sets to 2 when it ends.
class CEvent822 final : public CStoryTalk<FrozenThicketScript<822, 813>::kScript, kThicketMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent823 final : public CStoryTalk<FrozenThicketScript<823, 1019>::kScript, kThicketMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent824 final : public CStoryTalk<FrozenThicketScript<824, 1312>::kScript, kThicketMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
