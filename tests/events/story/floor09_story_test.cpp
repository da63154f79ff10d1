// Floor 9's story played through the frame loop: every event and branch, its speakers in order and its stores; both
// orders of the two meetings; ネネ's two battles with and without her guests; ルミナ's strength by the barriers left
// standing; the thickets, roots and barriers.
#include "battle/battle.h"
#include "battle/unit.h"
#include "events/story/floor09_story_rows.h"
#include "party/party.h"
#include "story_table.h"
#include "support/param_name.h"

#include <algorithm>

namespace {

// Drives floor 9's events through StoryWorld, by table rows where flags and items decide the
// outcome and by hand-written frame loops where a test must stop midway, at a flash or at a
// battle's hand-off. Those loops set the event's flag to 1, call Start, and then run Frame with
// decide pressed on every other frame until the wanted step, battle or scene is reached. Once
// stopped, a test can look at units and records that the rest of the event will change, and Play
// then carries the event to its end. The loops have an upper bound, so an event that gets stuck
// fails a check instead of hanging the run.
class Floor09Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor09Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

// Used for 910 and also for 911 without a necklace, since the reminder repeats the meeting.
// Speakers alone would not prove that, so a later test compares the shown lines themselves.
const std::vector<int> kJinMeeting{ 34, 1, 2, 34, 2, 34, 1, 34, 1 };
const std::vector<int> kHoarfrostThicket{ 1, 2, 6, 1, 2, 6, 2 };
const std::vector<int> kRootCut{ 2, 1, 11, 11, 2, 1 };
const std::vector<int> kBarrier{ 1, 12, 2, 1, 2, 1 };

// Both meetings are cut into a head and a tail that stay the same, with a middle that depends on
// who was met first. Leon's scene has 17 and 23 lines around a middle of 6 when Sakuya is still to
// come, 46 in all, or around a middle of 2 when she has been met, 42 in all.
const std::vector<int> kLeonHead{ 0, 1, 45, 45, 2, 45, 45, 3, 2, 1, 45, 1, 4, 1, 4, 2, 45 };
const std::vector<int> kLeonTail{ 45, 1, 2, 45, 3, 2, 3, 1, 45, 2, 2, 3, 45, 45, 4, 45, 2, 1, 45, 2, 1, 4, 2 };
// Sakuya's scene works the same way with 16 and 17 lines: a middle of 3 before Leon is met gives
// 36, and a middle of 2 afterwards gives 35.
const std::vector<int> kSakuyaHead{ 1, 2, 1, 11, 46, 11, 46, 11, 46, 11, 46, 46, 11, 46, 2, 46 };
const std::vector<int> kSakuyaTail{ 2, 46, 46, 1, 46, 11, 46, 11, 2, 11, 46, 1, 2, 11, 1, 2, 11 };

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor09Story, testing::Values(
    StoryCase{ "JinMeetsThePairAgain", 910, {}, {}, -1, kJinMeeting, { { 910, 2 }, { 911, 1 } } },
    StoryCase{ "JinRemindsWithoutTheNecklace", 911, {}, { { kGreatSpiritNecklace, 0 } }, -1, kJinMeeting,
        { { 911, 1 } } },
    StoryCase{ "JinTakesOneOfThreeNecklacesAndJoins", 911, {}, { { kGreatSpiritNecklace, 3 } }, -1,
        { 34, 34, 1, 34, 2, 34, 1, 1, 34, 34, 2, 1, 34, 34, 2, 34 }, { { 911, 2 } },
        { { kGreatSpiritNecklace, 2 } }, 34 },
    StoryCase{ "LeonMetBeforeSakuya", 912, { { 915, 1 } }, {}, -1,
        Joined({ kLeonHead, { 11, 45, 11, 2, 11, 1 }, kLeonTail }), { { 912, 2 }, { 915, 1 } } },
    StoryCase{ "LeonMetAfterSakuya", 912, { { 915, 2 } }, {}, -1, Joined({ kLeonHead, { 1, 45 }, kLeonTail }),
        { { 912, 2 } } },
    StoryCase{ "TheWardsRaiseEvenADissolvedBarrierAgain", 914, { { 921, 0 }, { 922, 0 }, { 923, 2 } }, {}, -1,
        { 1, 2, 1, 12, 2, 1, 2, 12, 12, 1, 2, 1, 1, 2, 1 },
        { { 914, 2 }, { 921, 1 }, { 922, 1 }, { 923, 1 }, { 924, 1 } } },
    StoryCase{ "SakuyaMetBeforeLeon", 915, { { 912, 1 } }, {}, -1,
        Joined({ kSakuyaHead, { 1, 46, 1 }, kSakuyaTail }), { { 915, 2 }, { 912, 1 } } },
    StoryCase{ "SakuyaMetAfterLeon", 915, { { 912, 2 } }, {}, -1, Joined({ kSakuyaHead, { 1, 46 }, kSakuyaTail }),
        { { 915, 2 } } },
    StoryCase{ "TheFirstThicketWaitsForItsRoot", 917, {}, {}, -1, kHoarfrostThicket, { { 917, 1 } } },
    StoryCase{ "TheSecondThicketWaitsForItsRoot", 919, {}, {}, -1, kHoarfrostThicket, { { 919, 1 } } },
    StoryCase{ "TheThirdThicketWaitsForItsRoot", 925, {}, {}, -1, kHoarfrostThicket, { { 925, 1 } } },
    StoryCase{ "TheSouthRootClearsTheFirstThicket", 918, { { 917, 1 }, { 919, 1 }, { 925, 1 } }, {}, -1, kRootCut,
        { { 918, 2 }, { 917, 2 }, { 919, 1 }, { 925, 1 } } },
    StoryCase{ "TheNorthRootClearsTheSecondThicket", 920, { { 917, 1 }, { 919, 1 }, { 925, 1 } }, {}, -1, kRootCut,
        { { 920, 2 }, { 919, 2 }, { 917, 1 }, { 925, 1 } } },
    StoryCase{ "TheWestRootClearsTheThirdThicket", 926, { { 917, 1 }, { 919, 1 }, { 925, 1 } }, {}, -1, kRootCut,
        { { 926, 2 }, { 925, 2 }, { 917, 1 }, { 919, 1 } } },
    StoryCase{ "TheWestBarrierDissolves", 921, { { 922, 1 }, { 923, 1 } }, {}, -1, kBarrier,
        { { 921, 2 }, { 922, 1 }, { 923, 1 } } },
    StoryCase{ "TheEastBarrierDissolves", 922, { { 921, 1 }, { 923, 1 } }, {}, -1, kBarrier,
        { { 922, 2 }, { 921, 1 }, { 923, 1 } } },
    StoryCase{ "TheSouthBarrierDissolves", 923, { { 921, 1 }, { 922, 1 } }, {}, -1, kBarrier,
        { { 923, 2 }, { 921, 1 }, { 922, 1 } } },
    StoryCase{ "LuminaFallsAndEveryBarrierGoes", 924, { { 914, 2 }, { 921, 1 }, { 922, 2 }, { 923, 1 } }, {}, -1,
        { 12, 12, 2, 12, 2, 12, 1, 2, 12, 1, 0, 0, 35, 12, 35, 12, 35, 2, 1, 35, 12, 1, 35, 6, 35, 12, 35, 12, 35, 2,
          1, 35, 1, 2, 35, 12, 35, 1, 2, 12, 1, 2, 2, 35, 2, 12, 35, 35, 1, 35, 12, 1 },
        { { 924, 2 }, { 921, 2 }, { 922, 2 }, { 923, 2 } }, {}, 35 }),
    ParamName());
// clang-format on

TEST(Floor09StoryLines, JinsReminderShowsTheMeetingsOwnTexts)
{
    StoryWorld met;
    ASSERT_TRUE(PlayCase(met, { "", 910 }));
    StoryWorld reminded;
    ASSERT_TRUE(PlayCase(reminded, { "", 911 }));
    // Compares the whole lists of shown lines, so a line with the right speaker but another text
    // fails here although the table rows would accept it.
    EXPECT_EQ(reminded.shown, met.shown);
}

TEST(Floor09StoryLines, TheWardsFlashCannotBeSkippedBeforeItsTwentiethFrame)
{
    StoryWorld story;
    story.Flag(914) = 1;
    CEvent& event = story.Start(914);
    // Decide is down on even frames and up on odd ones, which gives separate presses instead of
    // one long hold. The loop stops as soon as step 130 is reached, and the assertion after it
    // catches the case where 5000 frames were not enough.
    for (int i = 0; i < 5000 && event.Step != 130; ++i)
        story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
    ASSERT_EQ(event.Step, 130);
    int lastFrame = 0;
    for (int i = 0; i < 60 && event.Step == 130; ++i) {
        // Read before the frame runs, so when the loop ends this is the count at which step 130
        // was left and not a count that belongs to step 140.
        lastFrame = event.StepFrame;
        story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
    }
    EXPECT_EQ(event.Step, 140);
    EXPECT_GE(lastFrame, 19); // the frame before the one decide moved on
    // Decide is down only on every other frame, so the step may end one frame late: if count 19
    // meets a released button, the press arrives at count 20.
    EXPECT_LE(lastFrame, 20);
}

// ネネ's two battles: the first alone and recorded, the second beside the guests who have not joined, fought to its
// end whatever its outcome, with the guests' records at level 1 and no bonus after it, whatever they held before.
class Floor09NeneBattles : public testing::Test {
protected:
    void SetUp() override
    {
        // Records that are not the ones the battle leaves behind, so that writing them shows.
        for (const int roster : { 45, 46 }) {
            Record(roster).Level = 3;
            std::fill_n(Record(roster).BonusAlloc, kBonusAllocKinds, 5);
        }
        for (const int member : { 1, 2 })
            Record(member).Level = 30;
        // Cleared so that the later comparison with the party's average level can pass only if the
        // battle wrote the record.
        story.world.party->DefeatCount[9094] = 0;
    }
    CCharacter& Record(int roster) { return *story.world.party->Characters[roster]; }
    /// Plays to the second battle's hand-off and returns the ids of battle slots 0 and 1.
    std::pair<int, int> FrontRowOfTheSecondBattle()
    {
        story.Flag(913) = 1;
        story.Start(913);
        // Runs through the first battle and stops when the second is entered in story.battles,
        // before that one is fought. The guests' records therefore still hold their battle values
        // when the caller looks at them.
        for (int i = 0; i < 40000 && story.battles.size() < 2; ++i)
            story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
        const auto& units = story.world.battle->units;
        // An empty slot holds a null pointer and is reported as 0, so a test can expect emptiness
        // by number, as in the pair 45 and 0 when only Sakuya has joined.
        return { units[0] ? units[0]->Id : 0, units[1] ? units[1]->Id : 0 };
    }

    StoryWorld story;
};

TEST_F(Floor09NeneBattles, TheGuestsFightTheSecondBattleAndLeaveItAtLevelOne)
{
    // Taken before the event starts, because the event rewrites records on its way and the defeat
    // record is later expected to equal the average from before the battles.
    const int average = story.world.party->AverageLevel();
    EXPECT_EQ(FrontRowOfTheSecondBattle(), std::make_pair(45, 46));
    EXPECT_EQ(Record(45).Level, 56);
    EXPECT_EQ(Record(46).BonusAlloc[5], 100);
    // Carries on from the second battle to the end of the event. The level 56 and bonus 100 seen
    // just above must then have become 1 and 0, not the 3 and 5 that SetUp had put there.
    ASSERT_EQ(story.Play(), 1);
    ASSERT_EQ(story.battles.size(), 2u);
    EXPECT_EQ(story.battles[0].type, 1);
    EXPECT_EQ(story.battles[0].enemies[1], 9094);
    EXPECT_EQ(story.battles[1].type, 4);
    EXPECT_EQ(story.battles[1].enemies[1], 9094);
    // The record is written after the first battle only.
    EXPECT_EQ(story.world.party->DefeatCount[9094], average);
    for (const int roster : { 45, 46 }) {
        EXPECT_EQ(Record(roster).Level, 1) << roster;
        EXPECT_EQ(Record(roster).BonusAlloc[0], 0) << roster;
    }
    EXPECT_EQ(story.Flag(913), 2);
}

TEST_F(Floor09NeneBattles, ALostSecondBattleGoesOnWithTheSameLinesAndPutsTheGuestsBack)
{
    FrontRowOfTheSecondBattle();
    // Set only after the second battle has been handed over, so the first was fought under the
    // default outcome and the defeat falls on the second alone.
    story.outcome = StoryWorld::Outcome::DefeatToTown;
    ASSERT_EQ(story.Play(), 1);
    EXPECT_EQ(story.Flag(913), 2);
    EXPECT_EQ(Record(45).Level, 1);
    EXPECT_EQ(Record(46).Level, 1);
    // A line of step 890 among those shown proves that the event went on talking after the defeat,
    // which the flag alone would not tell.
    const bool farewell = std::ranges::any_of(story.shown, [](const StoryWorld::Shown& s) { return s.step == 890; });
    EXPECT_TRUE(farewell);
}

TEST_F(Floor09NeneBattles, WithLeonJoinedThePartyFightsAloneAndNoRecordChanges)
{
    story.Join(45);
    Record(45).Level = 70;
    const std::pair<int, int> front = FrontRowOfTheSecondBattle();
    EXPECT_NE(front.first, 45);
    EXPECT_NE(front.second, 46);
    // Leon keeps the 70 he was given as a member, and Sakuya keeps the 3 from SetUp, which shows
    // that her record was not prepared either although she has not joined.
    EXPECT_EQ(Record(45).Level, 70);
    EXPECT_EQ(Record(46).Level, 3);
}

TEST_F(Floor09NeneBattles, WithOnlySakuyaJoinedLeonStandsAloneAndSlotOneStaysEmpty)
{
    story.Join(46);
    Record(46).Level = 40;
    const std::pair<int, int> front = FrontRowOfTheSecondBattle();
    EXPECT_EQ(front.first, 45);
    EXPECT_EQ(front.second, 0); // the party's own unit of slot 1 sits this battle out too
    EXPECT_EQ(Record(46).Level, 40);
    ASSERT_EQ(story.Play(), 1);
    // Only the guest who fought is put back to level 1. Sakuya, already a member, keeps her 40.
    EXPECT_EQ(Record(45).Level, 1);
    EXPECT_EQ(Record(46).Level, 40);
}

// ルミナ's strength is read from the wards still standing when she takes her turn.
TEST(Floor09Lumina, EachBarrierLeftStandingMakesHerStronger)
{
    struct Standing {
        int barriers;
        int attack;
        int speed;
    };
    // Only the two ends are tried. Three standing barriers add 300 to the attack, from 1120 to
    // 1420, and 150 to the speed, from 256 to 406.
    for (const Standing c : { Standing{ 0, 1120, 256 }, Standing{ 3, 1420, 406 } }) {
        StoryWorld story;
        story.Flag(914) = 2;
        for (const int barrier : { 921, 922, 923 })
            story.Flag(barrier) = barrier - 921 < c.barriers ? 1 : 2;
        story.Flag(924) = 1;
        story.Start(924);
        for (int i = 0; i < 20000 && story.world.system->SceneCode != CSystem::kSceneBattle; ++i)
            story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
        ASSERT_EQ(story.world.system->SceneCode, CSystem::kSceneBattle);
        CUnit& lumina = *story.world.battle->units[13];
        ASSERT_EQ(lumina.Id, 9090);
        // Her turn is taken by a direct call, with no battle frames run in between, so the stats
        // read next are those this one call leaves.
        lumina.Think();
        EXPECT_EQ(lumina.Stats[kStatAttack], c.attack) << c.barriers;
        EXPECT_EQ(lumina.Stats[kStatSpeed], c.speed) << c.barriers;
    }
}

class Floor09Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor09Battles, HandOverTheirEnemiesAndWriteTheRecordAfterTheVictory)
{
    story.Flag(914) = 2;
    ExpectBattleCase(story, GetParam());
    // The battle case names only 9090, so this checks that the same victory also gave 9091 an
    // equal record.
    EXPECT_EQ(story.world.party->DefeatCount[9091], story.world.party->DefeatCount[9090]);
}

INSTANTIATE_TEST_SUITE_P(
    Events, Floor09Battles, testing::Values(BattleCase{ 924, 220, 220, { 0, 9090, 0, 0, 0 }, 9090 }));

} // namespace
