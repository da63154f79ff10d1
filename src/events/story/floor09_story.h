// Floor 9's story events: thin classes on their rows (floor09_story_rows.h).
#pragma once

#include "events/story/floor09_story_rows.h"

// The script is a template argument, so the class adds nothing but CStoryTalk's inherited
// constructors; what the event says and stores is changed in the rows, not here.
class CEvent910 final : public CStoryTalk<kEvent910Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent911 final : public CStoryTalk<kEvent911Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent912 final : public CStoryTalk<kEvent912Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// Built on CStoryBattle because its script has battle rows. The second argument carries the
// portrait cues and picture loads, which the script itself has no place for.
class CEvent913 final : public CStoryBattle<kEvent913Script, kEvent913Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent914 final : public CStoryTalk<kEvent914Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent915 final : public CStoryTalk<kEvent915Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// Events 917, 919 and 925 share one thicket script, so an edit to it changes all three.
class CEvent917 final : public CStoryTalk<kHoarfrostThicketScript, kThicketMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// The first number is the root's own flag, the second its thicket's: cutting 918 also finishes
// 917. A wrong pair would wither another thicket.
class CEvent918 final : public CStoryTalk<RootScript<918, 917>::kScript, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent919 final : public CStoryTalk<kHoarfrostThicketScript, kThicketMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent920 final : public CStoryTalk<RootScript<920, 919>::kScript, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// The number is the barrier's own flag, the one thing in which 921, 922 and 923 differ.
class CEvent921 final : public CStoryTalk<BarrierScript<921>::kScript, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent922 final : public CStoryTalk<BarrierScript<922>::kScript, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent923 final : public CStoryTalk<BarrierScript<923>::kScript, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// A battle event without cues or extra pictures, so the second argument is left out.
class CEvent924 final : public CStoryBattle<kEvent924Script> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent925 final : public CStoryTalk<kHoarfrostThicketScript, kThicketMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent926 final : public CStoryTalk<RootScript<926, 925>::kScript, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
