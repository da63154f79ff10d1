// Floor 20's story events: thin classes on their rows (floor20_story_rows.h); the final event draws its own
// backgrounds after the battle and settles the cleared game.
#pragma once

#include "events/story/floor20_story_rows.h"
#include "events/story/floor20_story_rush_rows.h"

class CEvent2010 final : public CStoryBattle<kEvent2010Script> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent2011 final : public CStoryBattle<kEvent2011Script> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent2012 final : public CStoryTalk<kEvent2012Script, kHiddenMarker> {
public:
    using CStoryTalk::CStoryTalk;
};

/// The final confrontation and the epilogue. It never marks itself done, so the lord can be challenged again after
/// the game is won; every win writes the cleared marks again.
class CEvent2013 final : public CStoryEvent {
public:
    CEvent2013(CEventList* list, int x, int y, int number, int param)
        : CStoryEvent(list, x, y, number, kBattleMarker, param, kEvent2013Script, kEvent2013Rows)
    {
    }

protected:
    /// From the lord's fall on: the white, the altar or the epilogue's view instead of the dungeon, and the
    /// epilogue's fade between the portraits and the window.
    void BeginFrame() override;
    /// The epilogue's music as the town comes into view.
    std::optional<int> OwnStep() override;
    /// The white-out's darkening.
    void EndFrame() override;
    /// The cleared marks in the settings, the crown's pillars, and the party's way home.
    void Settle() override;
};

/// A boss rush: its rows, and the reward's banner, which fades in over its own step, waits for decide and never
/// fades out.
class CBossRush : public CStoryEvent {
protected:
    CBossRush(
        CEventList* list, int x, int y, int number, int param, const EventScript& script, const RushReward& reward)
        : CStoryEvent(list, x, y, number, kBattleMarker, param, script),
          reward(reward)
    {
    }
    std::optional<int> OwnStep() override;
    void EndFrame() override;

private:
    const RushReward& reward;
};

class CEvent2020 final : public CBossRush {
public:
    CEvent2020(CEventList* list, int x, int y, int number, int param)
        : CBossRush(list, x, y, number, param, kEvent2020Script, kEvent2020Reward)
    {
    }
};
class CEvent2021 final : public CBossRush {
public:
    CEvent2021(CEventList* list, int x, int y, int number, int param)
        : CBossRush(list, x, y, number, param, kEvent2021Script, kEvent2021Reward)
    {
    }
};
