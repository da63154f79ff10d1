// Guests who fight one battle in the party's front slots: placed only while their own roster has not joined, their
// records raised for the battle and left at level 1 with no bonus after it, whatever they held before, after a victory
// and after a lost battle's return to the town.
#include "battle/unit.h"
#include "support/story_world.h"

#include <gtest/gtest.h>

namespace {

constexpr CEvent::EventEnemy kGuardian[] = { { 13, 9030, 1 } };
constexpr CEvent::EventEnemy kGuardianAlone[] = { { 13, 9037, 1 } };
constexpr GuestRow kGuests[] = { { 0, 44, 54, 100 }, { 1, 42, 54, 100 } };
constexpr BattleRow kBattles[] = {
    { 10, 210, kGuardian, 3, kGuests, { Measure::Joined, 44, Compare::Equal, 0 } },
    { 10, 210, kGuardianAlone, 3 },
};
constexpr int kGuardianRecord[] = { 9030 };
constexpr AfterBattleRow kAfterBattle[] = { { .step = 20, .records = kGuardianRecord, .resumeFrame = 30 } };
constexpr Ending kEnding[] = { { 30 } };
constexpr EventScript kGuestBattle{
    .stage = EventStage::DungeonVeil, .battles = kBattles, .afterBattles = kAfterBattle, .endings = kEnding
};

class GuestBattleEvent final : public CScriptedEvent {
public:
    explicit GuestBattleEvent(CEventList* list) : CScriptedEvent(list, 42, 59, 9501, kBattleMarker, 32, kGuestBattle) {}
};

class GuestBattleTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const int roster : { 42, 44 }) {
            Record(roster).Level = 1;
            std::fill_n(Record(roster).BonusAlloc, kBonusAllocKinds, 0);
        }
    }
    CCharacter& Record(int roster) { return *story.world.party->Characters[roster]; }
    /// Runs the event up to its hand-off; the front units as the battle got them.
    std::array<int, 2> HandOver()
    {
        story.world.system->SceneCode = CSystem::kSceneEvent;
        story.world.eventList->RunningEvent = std::make_unique<GuestBattleEvent>(story.world.eventList.get());
        while (story.world.system->SceneCode == CSystem::kSceneEvent)
            EXPECT_EQ(story.Frame(), 0);
        std::array<int, 2> front{};
        for (int slot = 0; slot < 2; ++slot)
            front[slot] = story.world.battle->units[slot] ? story.world.battle->units[slot]->Id : 0;
        return front;
    }

    StoryWorld story;
};

TEST_F(GuestBattleTest, TheGuestsFightInTheFrontSlotsAndAreLeftAtLevelOneAfterTheVictory)
{
    Record(44).Level = 4;
    Record(44).BonusAlloc[2] = 7; // cleared, not put back: the guest leaves with no bonus
    EXPECT_EQ(HandOver(), (std::array<int, 2>{ 44, 42 }));
    EXPECT_EQ(Record(44).Level, 54);
    EXPECT_EQ(Record(42).BonusAlloc[5], 100);
    EXPECT_EQ(story.battles.at(0).enemies[1], 9030);
    EXPECT_EQ(story.battles.at(0).type, 3);
    EXPECT_EQ(story.Play(), 1);
    EXPECT_EQ(Record(44).Level, 1);
    EXPECT_EQ(Record(44).BonusAlloc[2], 0);
    EXPECT_EQ(Record(42).Level, 1);
    EXPECT_EQ(Record(42).BonusAlloc[5], 0);
}

TEST_F(GuestBattleTest, AJoinedGuestKeepsItsOwnRecordAndThePartyKeepsItsSlot)
{
    story.world.party->JoinedFlag[42] = 1;
    Record(42).Level = 70;
    EXPECT_EQ(HandOver(), (std::array<int, 2>{ 44, 2 }));
    EXPECT_EQ(Record(42).Level, 70);
    EXPECT_EQ(story.Play(), 1);
    EXPECT_EQ(Record(42).Level, 70);
    EXPECT_EQ(Record(44).Level, 1);
}

TEST_F(GuestBattleTest, WithTheFirstGuestJoinedThePartyFightsAloneAndNoRecordIsTouched)
{
    story.world.party->JoinedFlag[44] = 1;
    EXPECT_EQ(HandOver(), (std::array<int, 2>{ 1, 2 }));
    EXPECT_EQ(story.battles.at(0).enemies[1], 9037);
    EXPECT_EQ(Record(42).Level, 1);
}

TEST_F(GuestBattleTest, ALostBattleReturnsToTheTownWithTheGuestsRecordsPutBack)
{
    story.outcome = StoryWorld::Outcome::DefeatToTown;
    HandOver();
    ASSERT_EQ(Record(44).Level, 54);
    for (int i = 0; i < 3000 && story.world.system->SceneCode == CSystem::kSceneBattle; ++i)
        story.Frame();
    EXPECT_EQ(story.world.system->SceneCode, CSystem::kSceneTown);
    EXPECT_EQ(Record(44).Level, 1);
    EXPECT_EQ(Record(42).BonusAlloc[0], 0);
}

} // namespace
