// The town legs' formation: the strongest twelve of the joined members, and the holder of a skill that slows the
// encounter gauge kept among them, as the skill works only from the formation; and the level a leg brings the front
// members to before a story battle.
#include "dungeon/event_list.h"
#include "floors/story_solver.h"
#include "party/character.h"
#include "party/party.h"
#include "support/stat_world.h"
#include "support/town_leg.h"

#include <algorithm>
#include <gtest/gtest.h>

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
