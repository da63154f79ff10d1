// The town legs' formation: the strongest twelve of the joined members, the holder of a skill that slows the encounter
// gauge kept among them, as the skill works only from the formation, and the members whose battle points a coming step
// asks for brought along in the weakest reserves' places; and the level a leg brings the front members to before a
// story battle.
#include "battle/battle.h"
#include "dungeon/event_list.h"
#include "floors/story_solver.h"
#include "party/character.h"
#include "party/party.h"
#include "support/points_plan.h"
#include "support/stat_world.h"
#include "support/town_leg.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <ranges>
#include <vector>

namespace {

class FormationTest : public testing::Test, protected StatWorld {
protected:
    FormationTest()
    {
        // Thirteen members at one level: one more than the formation holds.
        for (int member = 1; member <= kJoined; ++member) {
            CCharacter& c = *party.Characters[member];
            c.Number = member;
            c.Level = 30;
            c.RecalcStats(1);
            party.JoinedFlag[member] = 1;
        }
    }

    /// The joined member the formation leaves out.
    int LeftOut()
    {
        const auto formation = road::StrongestFirst(party);
        for (int member = 1; member <= kJoined; ++member) {
            if (std::ranges::find(formation, member) == formation.end())
                return member;
        }
        return 0;
    }

    static constexpr int kJoined = 13;
};

TEST_F(FormationTest, TheHolderOfAGaugeSkillTakesTheLastPlace)
{
    const int weakest = LeftOut();
    ASSERT_NE(weakest, 0);
    const auto before = road::StrongestFirst(party);

    // Learned, not only offered: the skill's level counts.
    party.Characters[weakest]->SkillSlots[20] = { 226, 1 };
    const auto after = road::StrongestFirst(party);
    EXPECT_EQ(after[kFormationSlots - 1], weakest);
    // The others keep their order; the weakest of them makes room.
    EXPECT_TRUE(std::equal(before.begin(), before.end() - 1, after.begin()));
}

TEST_F(FormationTest, AHolderAlreadyInTheFormationMovesNoOne)
{
    const auto before = road::StrongestFirst(party);
    party.Characters[before[kFormationSlots - 2]]->SkillSlots[20] = { 342, 2 };
    party.Characters[LeftOut()]->SkillSlots[20] = { 226, 2 };
    EXPECT_EQ(road::StrongestFirst(party), before);
}

TEST_F(FormationTest, AMemberWhosePointsAStepAsksForTakesTheWeakestReservesPlace)
{
    // Fourteen members at one level: two are left out.
    CCharacter& fourteenth = *party.Characters[kJoined + 1];
    fourteenth.Number = kJoined + 1;
    fourteenth.Level = 30;
    fourteenth.RecalcStats(1);
    party.JoinedFlag[kJoined + 1] = 1;
    const auto strongest = road::StrongestFirst(party);
    std::vector<int> out;
    for (int member = 1; member <= kJoined + 1; ++member) {
        if (std::ranges::find(strongest, member) == strongest.end())
            out.push_back(member);
    }
    ASSERT_EQ(out.size(), 2U);
    const int last = strongest[kFormationSlots - 1];
    const int beforeLast = strongest[kFormationSlots - 2];
    struct Case {
        const char* name;
        std::vector<road::PointsGoal> bringAlong;
        int gaugeHolder;
        std::vector<int> leftOut;
    };
    const Case cases[] = {
        { "one", { { out[0], 150 } }, 0, { last, out[1] } },
        { "two", { { out[0], 150 }, { out[1], 300 } }, 0, { beforeLast, last } },
        { "the gauge skill's holder stays", { { out[0], 150 } }, last, { beforeLast, out[1] } },
        { "already in the formation", { { strongest[5], 150 } }, 0, out },
        { "not joined", { { 20, 150 } }, 0, out },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillSlot* learned = c.gaugeHolder != 0 ? &party.Characters[c.gaugeHolder]->SkillSlots[20] : nullptr;
        const SkillSlot kept = learned ? *learned : SkillSlot{};
        if (learned)
            *learned = { 226, 1 };
        const auto formation = road::StrongestFirst(party, c.bringAlong);
        if (learned)
            *learned = kept;
        std::vector<int> leftOut;
        for (int member = 1; member <= kJoined + 1; ++member) {
            if (std::ranges::find(formation, member) == formation.end())
                leftOut.push_back(member);
        }
        std::ranges::sort(leftOut);
        std::vector<int> expected = c.leftOut;
        std::ranges::sort(expected);
        EXPECT_EQ(leftOut, expected);
        // The front row is never given up for points.
        EXPECT_TRUE(
            std::ranges::equal(std::span(formation).first(kFrontSlots), std::span(strongest).first(kFrontSlots)));
    }
}

TEST_F(FormationTest, TheStepsAheadWantThePointsOfJoinedMembersThatFallShort)
{
    party.Characters[5]->BattlePoints = 10;
    party.Characters[13]->BattlePoints = 40;
    StoryStep gear{ .kind = StoryStep::Kind::Event, .floor = 10, .at = { 76, 60 }, .number = 1019 };
    gear.granted = { { Measure::BattleCount, 13, Compare::AtLeast, 150 },
        { Measure::DropsCollected, 0, Compare::AtLeast, 100 } };
    StoryStep tablet{ .kind = StoryStep::Kind::Event, .floor = 14, .at = { 32, 42 }, .number = 1410 };
    tablet.granted = { { Measure::BattleCount, 13, Compare::AtLeast, 200 },
        { Measure::BattleCount, 20, Compare::AtLeast, 50 }, { Measure::BattleCount, 5, Compare::AtLeast, 10 } };
    const StoryStep steps[] = { gear, tablet };

    // One goal a member, the most asked; 20 has not joined and 5 holds its points already.
    const auto goals = road::PointsWanted(steps, party);
    ASSERT_EQ(goals.size(), 1U);
    EXPECT_EQ(goals[0].member, 13);
    EXPECT_EQ(goals[0].points, 200);
    EXPECT_FALSE(road::PointsHeld(goals, party));
    party.Characters[13]->BattlePoints = 200;
    EXPECT_TRUE(road::PointsHeld(goals, party));
    EXPECT_TRUE(road::PointsWanted(steps, party).empty());
}

TEST(LegLevelTest, OnlyTheBattleTheScriptPicksCounts)
{
    // Floor 9's far-part lord: her first form (level 42) is the party's, her second (level 80) is fought by two
    // guests while they have not joined, and by the party's own units, in a row of the same step, once they have.
    const StoryStep lord{ .kind = StoryStep::Kind::Event, .floor = 9, .at = { 59, 47 }, .number = 913 };
    CEventList events;
    CParty party;
    EXPECT_EQ(road::LevelFor(lord, events, party), 42 + 4);
    party.JoinedFlag[45] = 1;
    EXPECT_EQ(road::LevelFor(lord, events, party), 80 + 4);
}

} // namespace
