// Floor 10's story events: thin classes on their rows (floor10_story_rows.h); the guards' join draws its own
// two-row banner.
#pragma once

#include "events/story/floor10_story_rows.h"
#include "events/story/seasoned_talk.h"

// Ties each of floor 10's scripts to a concrete event class by passing it as a template argument
// to a shared base, which does the running. Apart from one override in CEvent1010, the classes add
// only inherited constructors. Events that need portrait cues, picture loads or start conditions
// pass a second table beside the script. Lines, branches and stored flags are in the rows header,
// so story changes belong there.
class CEvent1000 final : public CStoryTalk<kEvent1000Script, kHiddenMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
/// Both guards join under one banner: the mercenary by the name he was hired under, then the knight.
class CEvent1010 final : public CStoryBattle<kEvent1010Script, kEvent1010Rows> {
public:
    using CStoryBattle::CStoryBattle;

protected:
    // The rows cannot express this banner by themselves: a banner step carries one member, and two
    // join here.
    std::optional<int> OwnStep() override;
};
class CEvent1011 final : public CStoryTalk<kEvent1011Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1012 final : public CStoryTalk<kEvent1012Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// This talk and CEvent1016 share one RecruitScript frame; they differ only in the recruit row and
// the lines.
class CEvent1013 final
    : public CStoryTalk<RecruitScript<kLirikaRecruit, kLirikaRecruitLines>::kScript, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1014 final : public CStoryTalk<kEvent1014Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1015 final : public CStoryTalk<kEvent1015Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1016 final
    : public CStoryTalk<RecruitScript<kZainRecruit, kZainRecruitLines>::kScript, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1017 final : public CStoryTalk<kEvent1017Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1018 final : public CStoryTalk<kEvent1018Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1019 final : public CSeasonedTalk<kEvent1019Script, kEvent1019Rows> {
public:
    using CSeasonedTalk::CSeasonedTalk;
};
class CEvent1020 final : public CStoryTalk<kEvent1020Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1021 final : public CStoryTalk<kEvent1021Script, kConversationMarker, kEvent1021Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
