// Floor 12's story events: thin classes on their rows (floor12_story_rows.h).
#pragma once

#include "events/story/floor12_story_rows.h"
#include "events/story/seasoned_talk.h"

// Binds floor 12's scripts to two shared bases, CStoryTalk for the pure conversations and
// CStoryBattle for the events whose scripts hold battles. One class chooses its own first step
// from the party's record; the others leave their course to the base and their rows. The two scale
// guardians draw their scripts from one template.
class CEvent1210 final : public CStoryTalk<kEvent1210Script, kConversationMarker, kEvent1210Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
/// アグニ's challenge plays its battle only for a party seasoned in every way his rows ask.
class CEvent1211 final : public CStoryBattle<kEvent1211Script, kEvent1211Rows> {
public:
    using CStoryBattle::CStoryBattle;

protected:
    int NextStep(int step) const override
    {
        // Step 0 stands before the first line, so the choice between waiting talk and challenge
        // falls here; later steps keep the base's course.
        return step == 0 ? SeasonedFirstStep(kEvent1211Seasons, *eventList, *Party()) : CStoryBattle::NextStep(step);
    }
};
class CEvent1212 final : public CStoryBattle<kEvent1212Script, kEvent1212Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent1213 final : public CStoryTalk<kEvent1213Script, kConversationMarker, kChapelJoinRows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1214 final : public CStoryTalk<kEvent1214Script, kConversationMarker, kChapelJoinRows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent1216 final
    : public CStoryBattle<ScaleGuardianScript<kScaleKeeper, kScaleKeeperLines>::kScript, kChapelJoinRows> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent1217 final
    : public CStoryBattle<ScaleGuardianScript<kScaleWard, kScaleWardLines>::kScript, kScaleWardRows> {
public:
    using CStoryBattle::CStoryBattle;
};
