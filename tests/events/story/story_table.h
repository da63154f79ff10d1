// The transcription table of the floor stories: each case arms an event with the flags, items and joins it reads,
// plays it through `StoryWorld`, and compares who spoke, in order, and what it stored, with the event's own rows.
#pragma once

#include "party/party.h"
#include "support/story_world.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

struct StoryCase {
    const char* name;
    int event;
    std::vector<std::pair<int, int>> flags{};
    std::vector<std::pair<int, int>> items{};
    /// How many roster members have joined before the event (1 to n), or -1 for the world's own.
    int joined = -1;
    /// Who spoke, in order; empty for a case that checks only the stores of a branch another case transcribes.
    std::vector<int> speakers{};
    std::vector<std::pair<int, int>> flagsAfter{};
    std::vector<std::pair<int, int>> itemsAfter{};
    /// The member who has joined afterwards (0 for none).
    int joins = 0;
};

inline void PrintTo(const StoryCase& c, std::ostream* os)
{
    *os << c.name;
}

/// The speakers of every message the event showed, without the blank window some battle returns keep.
inline std::vector<int> Speakers(const StoryWorld& story)
{
    std::vector<int> speakers;
    for (const StoryWorld::Shown& shown : story.shown) {
        if (shown.text != " ")
            speakers.push_back(shown.speaker);
    }
    return speakers;
}

/// Plays one case on a fresh world: the event's own flag armed, the case's state set; true when it ended.
inline bool PlayCase(StoryWorld& story, const StoryCase& c)
{
    story.Flag(c.event) = 1;
    for (const auto& [flag, value] : c.flags)
        story.Flag(flag) = value;
    for (const auto& [item, count] : c.items)
        StoryWorld::Items(item, count);
    if (c.joined >= 0) {
        for (int member = 1; member < kRosterSize; ++member)
            story.world.party->JoinedFlag[member] = member <= c.joined ? 1 : 0;
    }
    story.Start(c.event);
    return story.Play() == 1;
}

inline void ExpectCase(StoryWorld& story, const StoryCase& c)
{
    ASSERT_TRUE(PlayCase(story, c));
    if (!c.speakers.empty()) {
        EXPECT_EQ(Speakers(story), c.speakers);
    }
    for (const auto& [flag, value] : c.flagsAfter)
        EXPECT_EQ(story.Flag(flag), value) << "flag " << flag;
    for (const auto& [item, count] : c.itemsAfter)
        EXPECT_EQ(EquipNum[item], count) << "item " << item;
    if (c.joins > 0) {
        EXPECT_EQ(story.world.party->JoinedFlag[c.joins], 1) << "member " << c.joins;
    }
}

/// An event battle: the step it is handed over on, its music, the enemies of slots 12-16, and the enemy whose record
/// is the party's average level after the victory (an ordinary enemy's stays 0).
struct BattleCase {
    int event;
    int step;
    int music;
    std::array<int, 5> enemies;
    int record;
};

inline void ExpectBattleCase(StoryWorld& story, const BattleCase& c)
{
    story.world.party->DefeatCount[c.record] = 0;
    const int average = story.world.party->AverageLevel();
    ASSERT_TRUE(PlayCase(story, { "", c.event }));
    ASSERT_EQ(story.battles.size(), 1u);
    const StoryWorld::Started& battle = story.battles[0];
    EXPECT_EQ(battle.step, c.step);
    EXPECT_EQ(battle.music, c.music);
    EXPECT_EQ(battle.type, 1);
    EXPECT_EQ(battle.enemies, c.enemies);
    EXPECT_EQ(story.world.party->DefeatCount[c.record], c.record >= 9000 ? average : 0);
}

/// A side scene that completes only from a battle count of one member on: below it the short version with nothing
/// stored, from it the whole version, its own flag done and its follow-up (if any) armed.
struct CountedScene {
    int event;
    int member;
    int count;
    std::vector<int> shortVersion;
    std::vector<int> complete;
    int arms = 0;
};

inline void ExpectCountedScene(const CountedScene& scene)
{
    for (const int battles : { scene.count - 1, scene.count }) {
        SCOPED_TRACE(testing::Message() << scene.event << " at " << battles);
        StoryWorld story;
        story.Battles(scene.member, battles);
        ASSERT_TRUE(PlayCase(story, { "", scene.event }));
        const bool complete = battles >= scene.count;
        EXPECT_EQ(Speakers(story), complete ? scene.complete : scene.shortVersion);
        EXPECT_EQ(story.Flag(scene.event), complete ? 2 : 1);
        if (scene.arms != 0) {
            EXPECT_EQ(story.Flag(scene.arms), complete ? 1 : 0);
        }
    }
}

/// Plays an armed event whose battle is lost without a retry: it ends in the town.
inline void PlayToDefeat(StoryWorld& story, int event)
{
    story.outcome = StoryWorld::Outcome::DefeatToTown;
    story.Flag(event) = 1;
    story.Start(event);
    story.Play();
    EXPECT_EQ(story.world.system->SceneCode, CSystem::kSceneTown);
}

/// The parts of a speaker list, one after the other.
inline std::vector<int> Joined(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const std::vector<int>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// One event of a story chain played in a game's order.
struct ChainStep {
    int event;
    /// What the game has given the party by the time it gets here, besides the story itself.
    const char* granted = nullptr;
    std::function<void(StoryWorld&)> grant = {};
    /// True for a visit that plays a waiting version and leaves the event armed.
    bool waits = false;
};
