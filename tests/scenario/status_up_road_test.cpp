// The status-up facility as a player meets it, with the buttons only: its first talk, stat steps bought, a subclass
// learned with the item given to the party, a skill reset, then a save, the title and a load that keeps all of it,
// the skill levels on the slots their skills were rebuilt into.
#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/replay.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/status_up.h"
#include "town/town.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using F = StatusUpFacility;

constexpr int kStatusUpRow = 1;
constexpr int kFirstStyleSlot = 40;

// What the facility changed, as the slot must keep it.
struct Changed {
    int64_t money;
    int64_t statusUps;
    std::vector<int64_t> records; // style, points and steps of roster 1-48, and every skill slot's id and level
    int subclassItems;
    bool operator==(const Changed&) const = default;
};

Changed Snapshot(const CParty& party)
{
    Changed s{ party.Money, party.StatusUpsBought, {}, EquipNum[802] };
    for (int n = 1; n <= 48; ++n) {
        const CCharacter& c = *party.Characters[n];
        s.records.insert(s.records.end(), { c.StyleId, c.SkillPoints, c.BonusPoints });
        s.records.insert(s.records.end(), std::begin(c.StatPoints), std::end(c.StatPoints));
        for (const SkillSlot& slot : c.SkillSlots)
            s.records.insert(s.records.end(), { slot.Id, slot.Level });
    }
    return s;
}

TEST(StatusUpRoadTest, StepsASubclassAndAResetSurviveASaveAndALoad)
{
    GameHarness harness(HarnessData::Generated, 5);
    Replay replay(harness, "status-up-road");
    CSystem& system = harness.system();
    CTown& town = *harness.game().Town;
    CParty& party = *harness.game().Party;
    system.ScreenEffects = 0;

    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    ASSERT_EQ(harness.game().EventList->EventFlag[32], 1) << "the facility's first talk is armed";
    // The party is handed money for the steps and the item a subclass takes.
    party.Money = 1000;
    EquipNum[802] = 1;
    EquipObtained[802] = 1;
    // Roster number 2 has learned a level of a skill, which the reset takes back.
    CCharacter& first = *party.Characters[1];
    CCharacter& second = *party.Characters[2];
    ASSERT_NE(second.SkillSlots[20].Id, 0);
    second.SkillSlots[20].Level = 1;
    --second.SkillPoints;

    ASSERT_TRUE(road::EnterFacility(replay, kStatusUpRow, town.StatusUpState)) << replay.Failure();
    EXPECT_EQ(harness.game().EventList->EventFlag[32], 2);
    EXPECT_EQ(town.SubclassOffered, 1);

    // Three steps of maximum HP for roster number 1.
    const int64_t price = CParty::StatusUpCost(0, 0, first.CostPercent) + CParty::StatusUpCost(0, 1, first.CostPercent)
        + CParty::StatusUpCost(0, 2, first.CostPercent);
    ASSERT_TRUE(replay.PressTimes(DX_PAD_DECIDE, 2));
    ASSERT_EQ(town.StatusUpState, F::kStatList);
    ASSERT_TRUE(replay.PressTimes(DX_PAD_DECIDE, 3));
    EXPECT_EQ(first.StatPoints[0], 3);
    EXPECT_EQ(party.Money, 1000 - price);
    EXPECT_EQ(party.StatusUpsBought, 3);
    ASSERT_TRUE(replay.PressTimes(DX_PAD_CANCEL, 2));

    // The second subclass for roster number 1; the item is used up.
    ASSERT_TRUE(replay.PressTimes(DX_PAD_DOWN, 2) && replay.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.StatusUpState, F::kSubclassCharacters);
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE) && replay.Press(DX_PAD_DOWN) && replay.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.StatusUpState, F::kSubclassConfirm);
    ASSERT_TRUE(replay.Press(DX_PAD_LEFT) && replay.Press(DX_PAD_DECIDE));
    EXPECT_EQ(first.StyleId, 101);
    EXPECT_EQ(EquipNum[802], 0);
    EXPECT_EQ(first.SkillSlots[kFirstStyleSlot + 1].Id, 1011);
    first.SkillSlots[kFirstStyleSlot + 1].Level = 2; // learned on the camp menu's skill page
    ASSERT_TRUE(replay.Press(DX_PAD_CANCEL));

    // A skill reset of roster number 2, with no reset book owned.
    ASSERT_TRUE(replay.Press(DX_PAD_UP) && replay.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.StatusUpState, F::kResetList);
    ASSERT_TRUE(replay.Press(DX_PAD_RIGHT) && replay.PressTimes(DX_PAD_DECIDE, 2));
    ASSERT_EQ(town.StatusUpState, F::kResetConfirm);
    ASSERT_TRUE(replay.Press(DX_PAD_LEFT) && replay.Press(DX_PAD_DECIDE));
    EXPECT_EQ(town.StatusUpState, F::kResetList);
    EXPECT_EQ(second.SkillSlots[20].Level, 0);
    EXPECT_EQ(second.SkillPoints, second.Level + second.SkillItemUses + 2);
    ASSERT_TRUE(replay.PressTimes(DX_PAD_CANCEL, 2));
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();

    const Changed saved = Snapshot(party);
    ASSERT_TRUE(road::SaveToSlot(replay, 1)) << replay.Failure();
    ASSERT_TRUE(road::QuitToTitle(replay)) << replay.Failure();
    ASSERT_TRUE(road::LoadFromTitle(replay, 1)) << replay.Failure();
    EXPECT_TRUE(Snapshot(party) == saved) << "money, steps, subclass, skills, points or item counts differ";
    EXPECT_EQ(party.Characters[1]->StyleId, 101);
    EXPECT_EQ(party.Characters[1]->SkillSlots[kFirstStyleSlot + 1].Level, 2);
}

} // namespace
