// The checker's walk of an event's rows: it takes the step the game's player would take, and the choices and
// hand-overs events make in their own code.
#include "dungeon/event_list.h"
#include "dungeon/floor_rows.h"
#include "floors/script_walk.h"
#include "floors/story_solver.h"
#include "party/party.h"
#include "support/story_world.h"
#include "tables/equip_list.h"
#include "town/town.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kFirstStoryItem = 800;
constexpr int kLastStoryItem = 899;

/// What a walk of an event leaves: every flag and the counts of the story items.
struct Outcome {
    std::vector<int> flags;
    std::vector<int> storyItems;
    bool operator==(const Outcome&) const = default;
};

TEST(ScriptWalkTest, AJumpIsTakenOnlyWhenEveryConditionHolds)
{
    // From step 0 the script goes on to step 20 when flags 500 and 501 are both 1, else to step 10, the next listed.
    static constexpr Condition kAlso[] = { { Measure::Flag, 501, Compare::Equal, 1 } };
    static constexpr Jump kJumps[] = { { 0, 20, { Measure::Flag, 500, Compare::Equal, 1 }, kAlso } };
    static constexpr Store kShort[] = { { StoreKind::Flag, 502, 1 } };
    static constexpr Store kLong[] = { { StoreKind::Flag, 502, 2 } };
    static constexpr Ending kEndings[] = { { 10, kShort }, { 20, kLong } };
    EventScript script;
    script.stage = EventStage::DungeonNoVeil;
    script.jumps = kJumps;
    script.endings = kEndings;
    struct Case {
        int first;
        int also;
        int ending;
    };
    const Case cases[] = { { 0, 0, 1 }, { 1, 0, 1 }, { 0, 1, 1 }, { 1, 1, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.also));
        CEventList events;
        CParty party;
        events.EventFlag[500] = c.first;
        events.EventFlag[501] = c.also;
        WalkScript({ 0, 0, true, &script }, events, party);
        EXPECT_EQ(events.EventFlag[502], c.ending);
    }
}

TEST(ScriptWalkTest, TheRepairTalkHandsOverTheMendedFindForTheBrokenOne)
{
    // The keeper's repair is made by the talk's own code, not by a row: the walk must see it all the same.
    CEventList events;
    CParty party;
    events.party = &party;
    EquipNum[818] = 1;
    EquipNum[819] = 0;
    WalkScript(RowsOf(41, 0, 0, 0), events, party);
    EXPECT_EQ(EquipNum[819], 1);
    EXPECT_EQ(EquipNum[818], 0);
    EquipNum[819] = 0;
    EquipObtained[819] = 0;
}

TEST(ScriptWalkTest, KeptEventsServeEachMarkerItsOwn)
{
    // Two temperature switches share a number; each toggles the flag its marker's parameter names.
    CEventList events;
    CParty party;
    events.party = &party;
    WalkedRows walked(events);
    events.EventFlag[1319] = 1;
    WalkScript(walked.Of(1316, 22, 31, 1318), events, party);
    WalkScript(walked.Of(1316, 38, 48, 1319), events, party);
    EXPECT_EQ(events.EventFlag[1318], 1);
    EXPECT_EQ(events.EventFlag[1319], 0);
}

TEST(ScriptWalkTest, AChoiceAnEventMakesInItsOwnCodeIsSeenByTheSolversWalk)
{
    // Some events pick their scene in their own code from what play grows (battles, drops, wanderers beaten), where
    // no row of theirs says so. The solver walks every event with such grind taken as met; that walk must come to
    // the flags and story items the game's own code comes to once the grind is met, for every event with rows, in a
    // story with nothing done and in one with everything done.
    constexpr int kLots = 1 << 20;
    constexpr int kKindsBeaten = 999;
    const ConditionJudge grindTakenAsMet = [](const Condition& c, const CEventList& events, const CParty& party) {
        return TakenAsGrind(c) ? c.compare != Compare::Below : Holds(c, events, party);
    };
    // One event list and party serve every walk: an event's code reads them as they stand when the walk asks it.
    CEventList events;
    CParty party;
    events.party = &party;
    const auto walk = [&](const EventRows& rows, int others, bool grindDone) {
        std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
        std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
        std::fill(events.EventFlag.begin(), events.EventFlag.end(), others);
        events.EventFlag[rows.number] = CEventList::kFlagArmed;
        std::ranges::fill(party.JoinedFlag, 0);
        std::ranges::fill(party.DefeatCount, 0);
        for (int member = 1; member < kRosterSize; ++member)
            party.Characters[member]->BattlePoints = grindDone ? kLots : 0;
        party.DropsReceived = grindDone ? kLots : 0;
        party.WanderersDefeated = grindDone ? kLots : 0;
        if (grindDone) {
            std::fill_n(party.DefeatCount + 1, kKindsBeaten, 1);
            for (const WandererRow& wanderer : kWandererRows)
                party.DefeatCount[wanderer.enemyNumber] = kLots;
            for (int item = 1; item < kItemIds; ++item) {
                if (item < kFirstStoryItem || item > kLastStoryItem)
                    EquipNum[item] = kLots;
            }
        }
        WalkScript(rows, events, party, grindDone ? ConditionJudge(Holds) : grindTakenAsMet);
        return Outcome{ { events.EventFlag.begin(), events.EventFlag.end() },
            { EquipNum + kFirstStoryItem, EquipNum + kLastStoryItem + 1 } };
    };
    int walked = 0;
    for (int number = 0; number < CEventList::kFlagCount; ++number) {
        const EventRows rows = RowsOf(number, 10, 10, 0, &events);
        if (!rows.script)
            continue;
        ++walked;
        for (const int others : { CEventList::kFlagOff, CEventList::kFlagDone }) {
            EXPECT_TRUE(walk(rows, others, false) == walk(rows, others, true))
                << "event " << number << ", other flags " << others;
        }
    }
    std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
    std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
    EXPECT_GT(walked, 0);
}

TEST(ScriptWalkTest, WhatATownTalksOwnCodeHandsOverIsSeenByTheSolversWalk)
{
    // Some talks hand over or take story items in their own code at their end, where no row says so. Every talk,
    // played in the game to its end and walked as the solver walks it from the same story, must leave the same story
    // items: one of each held, the repair's materials and fee at hand.
    const auto setUp = [&](CEventList& events, CParty& party, int talk) {
        std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
        std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
        for (int item = kFirstStoryItem; item <= kLastStoryItem; ++item)
            EquipNum[item] = 1;
        for (const int material : { 561, 567 })
            EquipNum[material] = 1;
        party.Money = 120;
        std::fill(events.EventFlag.begin(), events.EventFlag.end(), CEventList::kFlagOff);
        events.EventFlag[talk] = CEventList::kFlagArmed;
    };
    const auto storyItems = [&] { return std::vector<int>(EquipNum + kFirstStoryItem, EquipNum + kLastStoryItem + 1); };
    int played = 0;
    for (int talk = 0; talk < map_object::kFirstStoryEvent; ++talk) {
        if (TownTalkFacility(talk) < 0)
            continue;
        SCOPED_TRACE("talk " + std::to_string(talk));
        StoryWorld game;
        setUp(*game.world.eventList, *game.world.party, talk);
        game.Start(talk, 0, 0, 0);
        ASSERT_NE(game.Play(), 0);
        const std::vector<int> inTheGame = storyItems();

        CEventList events;
        CParty party;
        events.party = &party;
        setUp(events, party, talk);
        WalkScript(RowsOf(talk, 0, 0, 0, &events), events, party);
        EXPECT_EQ(storyItems(), inTheGame);
        ++played;
    }
    std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
    std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
    EXPECT_GT(played, 0);
}

} // namespace
