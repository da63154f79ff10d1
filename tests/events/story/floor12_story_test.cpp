// Floor 12's story played through the frame loop: every event and version, its speakers in order and its stores;
// アグニ's challenge one short and met; the main battle's four guests; the other of リリカ and ザイン joining before
// and after the main battle.
#include "battle/battle.h"
#include "battle/unit.h"
#include "events/story/floor12_story_rows.h"
#include "party/party.h"
#include "story_table.h"
#include "support/param_name.h"

#include <algorithm>

namespace {

// Plays floor 12's events through a StoryWorld and compares the speakers, battles, flags and joins
// that come out with expected values. The table cases hand their world to ExpectCase or
// ExpectBattleCase, while the plain tests prepare a world by hand. There the flags and records an
// event reads have to be in place before it is started, and the results are then read back from
// story.shown, story.battles and the party. The main battle's tests also stop halfway, with the
// second battle on screen, because the guests' levels can be seen there and are reset by the end.
class Floor12Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor12Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

// The two heads are the same scene with 39 or 38 as the joining member. The cases add a tail
// chosen by flag 1212: three speakers while it is 1, WithNene's fifteen once it is 2.
const std::vector<int> kZainHead{ 0, 1, 39, 2, 39, 39, 1, 39, 39, 2, 39 };
const std::vector<int> kLirikaHead{ 0, 1, 38, 2, 38, 38, 1, 38, 38, 2, 38 };
// WithNene(39) begins 1, 39, 2, 40, 39, 40: the joining member is filled in, while 40 is fixed.
std::vector<int> WithNene(int member)
{
    return { 1, member, 2, 40, member, 40, member, 2, 1, member, member, 2, member, 1, member };
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor12Story, testing::Values(
    StoryCase{ "AgniFlaresUp", 1210, {}, {}, -1,
        { 2, 4, 3, 2, 4, 4, 2, 41, 41, 2, 1, 1, 36, 2, 36, 36, 41, 36, 41, 36, 41, 1, 36, 41, 41, 36, 2, 1, 41, 36,
          41, 36, 1, 36, 2, 36, 1, 36, 2, 36, 1, 2, 1, 36 },
        { { 1210, 2 }, { 1211, 1 } } },
    StoryCase{ "TheChapelStepsOfZain", 1213, {}, {}, 38, { 1, 38, 32, 2, 1 }, { { 1213, 2 }, { 1214, 1 } } },
    StoryCase{ "TheChapelStepsOfLirika", 1213, {}, {}, 37, { 1, 39, 32, 2, 1 }, { { 1213, 2 }, { 1214, 1 } } },
    StoryCase{ "ZainJoinsBeforeTheMainBattle", 1214, { { 1212, 1 } }, {}, 38,
        Joined({ kZainHead, { 1, 2, 39 } }), { { 1214, 2 } }, {}, 39 },
    StoryCase{ "ZainJoinsAfterTheMainBattle", 1214, { { 1212, 2 } }, {}, 38, Joined({ kZainHead, WithNene(39) }),
        { { 1214, 2 } }, {}, 39 },
    StoryCase{ "LirikaJoinsBeforeTheMainBattle", 1214, { { 1212, 1 } }, {}, 37,
        Joined({ kLirikaHead, { 1, 2, 38 } }), { { 1214, 2 } }, {}, 38 },
    StoryCase{ "LirikaJoinsAfterTheMainBattle", 1214, { { 1212, 2 } }, {}, 37,
        Joined({ kLirikaHead, WithNene(38) }), { { 1214, 2 } }, {}, 38 },
    StoryCase{ "TheKeeperOfTheScales", 1216, {}, {}, -1, { 1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 2 }, { { 1216, 2 } } },
    StoryCase{ "TheWardOfTheScales", 1217, {}, {}, -1, { 1, 2, 1, 2, 1, 2, 1, 2, 1, 2 }, { { 1217, 2 } } }),
    ParamName());
// clang-format on

TEST(Floor12Scales, TheWardsScaleSpeaksOfTheOtherOnlyOnceTheKeepersHasTipped)
{
    // Finds the row numbered version, counted from 0, among the rows of one step. The decrement
    // runs only when the step matches, so rows of other steps are not counted: with version 1 the
    // first matching row is passed over and the second returned. Too few rows give an empty
    // string.
    const auto lineOf = [](int step, int version) {
        for (const TalkLine& line : kEvent1217Lines)
            if (line.step == step && version-- == 0)
                return std::string(line.text);
        return std::string{};
    };
    for (const int keeper : { 1, 2 }) {
        SCOPED_TRACE(testing::Message() << "the keeper's flag at " << keeper);
        StoryWorld story;
        // Set before 1217 is played, because this flag decides which version of the lines is
        // expected.
        story.Flag(1216) = keeper;
        ASSERT_TRUE(PlayCase(story, { "", 1217 }));
        const auto said = [&](int step) {
            // The first text shown at the step; the end check keeps a step that was not shown from
            // being dereferenced.
            const auto it = std::ranges::find(story.shown, step, &StoryWorld::Shown::step);
            return it == story.shown.end() ? std::string{} : it->text;
        };
        // A flag of 2 expects the first row of each step, a flag of 1 the second.
        const int version = keeper == 2 ? 0 : 1;
        EXPECT_EQ(said(10), lineOf(10, version));
        EXPECT_EQ(said(90), lineOf(90, version));
    }
}

class Floor12Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor12Battles, HandOverTheirEnemiesAndWriteTheRecordAfterTheVictory)
{
    ExpectBattleCase(story, GetParam());
}

// Each boss stands in the second of the five enemy places, and its id is repeated at the end as
// the record to look for.
INSTANTIATE_TEST_SUITE_P(Events, Floor12Battles,
    testing::Values(BattleCase{ 1216, 100, 210, { 0, 9120, 0, 0, 0 }, 9120 },
        BattleCase{ 1217, 60, 210, { 0, 9121, 0, 0, 0 }, 9121 }));

TEST(Floor12Agni, HisChallengeNeedsThirtyWanderersAndFourCompanionsAtThreeHundredBattles)
{
    struct Counts {
        int wanderers;
        int lowest;
    };
    // The first two cases miss one mark by one while meeting the other, so neither condition can
    // stand in for the other; the last meets both exactly.
    for (const Counts c : { Counts{ 29, 300 }, Counts{ 30, 299 }, Counts{ 30, 300 } }) {
        SCOPED_TRACE(testing::Message() << c.wanderers << " and " << c.lowest);
        StoryWorld story;
        story.world.party->WanderersDefeated = c.wanderers;
        for (const int member : { 36, 37, 27 })
            story.Battles(member, 300);
        // The other three already have 300 battles, so this member alone decides: at 299 just
        // three of the four reach the mark.
        story.Battles(29, c.lowest);
        ASSERT_TRUE(PlayCase(story, { "", 1211 }));
        const bool challenged = c.wanderers >= 30 && c.lowest >= 300;
        EXPECT_EQ(story.battles.size(), challenged ? 1u : 0u);
        EXPECT_EQ(story.Flag(1211), challenged ? 2 : 1);
        EXPECT_EQ(story.world.party->JoinedFlag[41], challenged ? 1 : 0);
        const std::vector<int> accepted{ 41, 1, 36, 41, 41, 36, 41, 41, 2, 36, 41, 36, 41, 36, 4, 36, 41, 2, 41, 36, 41,
            2 };
        const std::vector<int> waiting{ 2, 3, 24, 37, 2, 37, 2 };
        EXPECT_EQ(Speakers(story), challenged ? accepted : waiting);
    }
}

// The main battle: ネネ first, then the lord of the end's shadow beside every guest who has not joined; the scene
// goes on alike after a lost second battle, and ネネ joins.
class Floor12MainBattle : public testing::Test {
protected:
    void SetUp() override
    {
        // Records that are not the ones the battle leaves behind, so that writing them shows.
        for (const int roster : { 42, 44, 45, 46 }) {
            // Level 3 and bonus 5 match neither the levels 56 to 60 expected during the battle nor
            // the level 1 and bonus 0 expected after it, so a missing write at either point fails.
            Record(roster).Level = 3;
            std::fill_n(Record(roster).BonusAlloc, kBonusAllocKinds, 5);
        }
        for (const int member : { 1, 2 })
            Record(member).Level = 30;
    }
    // A reference to the party's own record, so what a test writes here is what the event finds.
    CCharacter& Record(int roster) { return *story.world.party->Characters[roster]; }
    // Plays event 1212 until its second battle has been handed over and returns the ids in the
    // first four unit slots, 0 for an empty one. The event is left running there, so a caller can
    // look at the records and then finish it with Play.
    std::array<int, 4> FrontRowOfTheSecondBattle()
    {
        story.Flag(1212) = 1;
        story.Start(1212);
        // Decide is down on even frames and up on odd ones, making each press a new one. The frame
        // limit ends the loop if the second battle does not come.
        for (int i = 0; i < 60000 && story.battles.size() < 2; ++i)
            story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
        std::array<int, 4> ids{};
        for (int slot = 0; slot < 4; ++slot)
            ids[slot] = story.world.battle->units[slot] ? story.world.battle->units[slot]->Id : 0;
        return ids;
    }

    StoryWorld story;
};

TEST_F(Floor12MainBattle, FourGuestsStandInTheFrontRowAtTheirLevelsAndComeBackAfter)
{
    // This call also moves the story on to the second battle, so the level checks must follow it.
    EXPECT_EQ(FrontRowOfTheSecondBattle(), (std::array<int, 4>{ 44, 42, 45, 46 }));
    EXPECT_EQ(Record(44).Level, 60);
    EXPECT_EQ(Record(42).Level, 56);
    EXPECT_EQ(Record(45).Level, 58);
    EXPECT_EQ(Record(46).Level, 57);
    EXPECT_EQ(Record(46).BonusAlloc[3], 100);
    // Carries on from the second battle to the end; the levels above have to be read before this.
    ASSERT_EQ(story.Play(), 1);
    ASSERT_EQ(story.battles.size(), 2u);
    EXPECT_EQ(story.battles[0].music, 221);
    EXPECT_EQ(story.battles[0].type, 1);
    EXPECT_EQ(story.battles[0].enemies[1], 9123);
    EXPECT_EQ(story.battles[1].music, 240);
    EXPECT_EQ(story.battles[1].type, 4);
    EXPECT_EQ(story.battles[1].enemies[1], 9124);
    for (const int roster : { 42, 44, 45, 46 }) {
        // The guests do not get back the level 3 and bonus 5 of SetUp: their records are reset,
        // not restored.
        EXPECT_EQ(Record(roster).Level, 1) << roster;
        EXPECT_EQ(Record(roster).BonusAlloc[0], 0) << roster;
    }
    EXPECT_EQ(Speakers(story),
        (std::vector<int>{ 106, 106, 106, 1, 2, 1, 106, 2, 106, 2, 1, 106, 106, 1, 2, 1, 1, 0, 108, 1, 1, 2, 25, 108, 1,
            2, 25, 44, 1, 44, 42, 44, 42, 108, 2, 44, 45, 42, 45, 46, 1, 45, 2, 45, 1, 2, 44, 108, 2, 1, 108, 2, 44,
            108, 1, 108, 108, 2, 1, 33, 40, 40, 33, 2, 40, 1, 40, 40, 1, 2, 40, 1, 40, 2, 1, 40, 44, 45, 1, 44, 1, 2,
            45, 1, 45, 44, 42, 45, 46, 46, 1, 2, 40, 2, 40, 33, 40, 40, 2, 1, 1, 40, 33 }));
    EXPECT_EQ(story.Flag(1212), 2);
    EXPECT_EQ(story.world.party->JoinedFlag[40], 1);
}

TEST_F(Floor12MainBattle, AJoinedGuestLeavesItsSlotToTheParty)
{
    story.Join(44);
    // Differs from the 60 the event gives an unjoined 44, so an overwritten level would show.
    Record(44).Level = 70;
    const std::array<int, 4> front = FrontRowOfTheSecondBattle();
    // Who takes the freed slot is left open; it just must not be the guest.
    EXPECT_NE(front[0], 44);
    EXPECT_EQ(front[1], 42);
    EXPECT_EQ(Record(44).Level, 70);
}

TEST_F(Floor12MainBattle, ALostSecondBattleEndsTheSameWayWithNeneJoining)
{
    FrontRowOfTheSecondBattle();
    // Changed after the helper has returned, so the first battle is already over and this outcome
    // applies to the second alone.
    story.outcome = StoryWorld::Outcome::DefeatToTown;
    ASSERT_EQ(story.Play(), 1);
    EXPECT_EQ(story.Flag(1212), 2);
    EXPECT_EQ(story.world.party->JoinedFlag[40], 1);
    EXPECT_EQ(Record(45).Level, 1);
    // The victory test's list also has 103 speakers, so losing cuts no lines.
    EXPECT_EQ(Speakers(story).size(), 103u);
}

} // namespace
