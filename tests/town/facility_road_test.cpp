// The level-up and party arrangement facilities as a player meets them, with the buttons only: battles won on the
// first floor until a member can level, back to the town, a level and a bonus point and a boost item, a member moved
// to the reserve and the formation stored as favourite 1, then a save, the title and a load that keeps all of it.
#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/replay.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/level_up.h"
#include "town/town.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kBoostItem = 809;

// What the two facilities changed, as the slot must keep it.
struct Arranged {
    std::vector<int64_t> records; // level, EXP, skill and bonus points, allocations and boosts of roster 1-48
    std::vector<int> formation;
    std::vector<int> favourites;
    int boostItems;
    bool operator==(const Arranged&) const = default;
};

Arranged Snapshot(const CParty& party, const CTown& town)
{
    Arranged a{ {}, { std::begin(party.FormationSlots), std::end(party.FormationSlots) }, {}, EquipNum[kBoostItem] };
    for (int n = 1; n <= 48; ++n) {
        const CCharacter& c = *party.Characters[n];
        a.records.insert(a.records.end(), { c.Level, c.Exp, c.SkillPoints, c.BonusPoints });
        a.records.insert(a.records.end(), std::begin(c.BonusAlloc), std::end(c.BonusAlloc));
        a.records.insert(a.records.end(), std::begin(c.Boosts), std::end(c.Boosts));
    }
    for (int i = 0; i < 3; ++i) {
        a.favourites.push_back(town.FavouriteUsed[i]);
        a.favourites.insert(a.favourites.end(), town.FavouriteSlots[i], town.FavouriteSlots[i] + 12);
    }
    return a;
}

class FacilityRoad {
public:
    explicit FacilityRoad(Replay& replay)
        : r(replay),
          system(replay.harness().system()),
          town(*replay.harness().game().Town),
          party(*replay.harness().game().Party)
    {
    }

    /// The first formation member who can afford a level, 0 for none.
    int Leveller() const
    {
        for (int n : party.FormationSlots)
            if (n != 0 && AffordsLevel(*party.Characters[n]))
                return n;
        return 0;
    }
    /// A roster grid's cursor from the top onto roster number n.
    bool PointGrid(int n, const int& cursor, const int& top)
    {
        const auto at = [&] { return cursor + 2 * top == n - 1; };
        return r.PressUntil(
                   DX_PAD_DOWN, 200, [&] { return cursor + 2 * top >= (n - 1) / 2 * 2; }, "the roster row")
            && (at() || r.Press(DX_PAD_RIGHT)) && (at() || r.Fail("the roster entry"));
    }
    Replay& r;
    CSystem& system;
    CTown& town;
    CParty& party;
};

TEST(FacilityRoadTest, LevelUpAndArrangementSurviveASaveAndALoad)
{
    GameHarness harness(HarnessData::Generated, 11);
    Replay replay(harness, "facility-road");
    FacilityRoad road(replay);
    CTown& town = road.town;
    CParty& party = road.party;
    harness.system().ScreenEffects = 0;

    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    // One battle a dive: the members' TP, which battles wear down, is restored by the town between dives.
    for (int dive = 0; dive < 12 && road.Leveller() == 0; ++dive) {
        ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
        ASSERT_TRUE(road::StartRandomBattle(replay)) << replay.Failure();
        ASSERT_TRUE(road::WinBattle(replay)) << replay.Failure();
        ASSERT_TRUE(road::EscapeToTown(replay)) << replay.Failure();
    }
    const int member = road.Leveller();
    ASSERT_NE(member, 0) << "twelve battles did not pay for a level";
    EquipNum[kBoostItem] = 2;
    EquipObtained[kBoostItem] = 1;

    // Level-up: one level, its bonus point on attack, then a boost item on the first slot's member.
    ASSERT_TRUE(road::EnterFacility(replay, 0, town.LevelUpState)) << replay.Failure();
    CCharacter& c = *party.Characters[member];
    const int level = c.Level;
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(road.PointGrid(member, town.ListCursor, town.ListTopRow)) << replay.Failure();
    ASSERT_TRUE(replay.PressTimes(DX_PAD_DECIDE, 3)); // the member, one level, the banner
    ASSERT_EQ(town.LevelUpState, 13);
    ASSERT_TRUE(replay.Press(DX_PAD_DOWN) && replay.Press(DX_PAD_RIGHT));
    ASSERT_TRUE(replay.PressUntil(
        DX_PAD_DOWN, 30, [&] { return town.BonusCursor == 6; }, "the finish row"));
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE) && replay.Press(DX_PAD_CANCEL));
    EXPECT_EQ(c.Level, level + 1);
    EXPECT_EQ(c.BonusAlloc[1], 1);
    const int target = party.FormationSlots[0];
    ASSERT_TRUE(replay.PressTimes(DX_PAD_DOWN, 3) && replay.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(replay.PressTimes(DX_PAD_DOWN, 4) && replay.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.LevelUpState, 41);
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE));
    EXPECT_EQ(party.Characters[target]->Boosts[0], 1);
    EXPECT_EQ(EquipNum[kBoostItem], 1);
    ASSERT_TRUE(replay.PressTimes(DX_PAD_CANCEL, 3));
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();

    // Party arrangement: the second front-row member to reserve slot 4, then the formation as favourite 1.
    ASSERT_TRUE(road::EnterFacility(replay, 2, town.PartyState)) << replay.Failure();
    const int moved = party.FormationSlots[1];
    ASSERT_NE(moved, 0);
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE) && replay.Press(DX_PAD_RIGHT) && replay.Press(DX_PAD_MENU));
    EXPECT_EQ(party.FormationSlots[1], 0);
    ASSERT_TRUE(replay.Press(DX_PAD_LEFT) && replay.Press(DX_PAD_UP) && replay.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.PartyState, 11);
    ASSERT_TRUE(road.PointGrid(moved, town.PickCursor, town.PickTopRow)) << replay.Failure();
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE) && replay.Press(DX_PAD_CANCEL));
    EXPECT_EQ(party.FormationSlots[4], moved);
    ASSERT_TRUE(replay.PressTimes(DX_PAD_DOWN, 3) && replay.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE) && replay.Press(DX_PAD_LEFT) && replay.Press(DX_PAD_DECIDE));
    EXPECT_EQ(town.FavouriteUsed[0], 1);
    ASSERT_TRUE(replay.PressTimes(DX_PAD_CANCEL, 2));
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();

    const Arranged saved = Snapshot(party, town);
    ASSERT_TRUE(road::SaveToSlot(replay, 1)) << replay.Failure();
    ASSERT_TRUE(road::QuitToTitle(replay)) << replay.Failure();
    ASSERT_TRUE(road::LoadFromTitle(replay, 1)) << replay.Failure();
    EXPECT_TRUE(Snapshot(party, town) == saved) << "records, formation, favourites or item counts differ";
    EXPECT_EQ(party.FormationSlots[4], moved);
    EXPECT_EQ(town.FavouriteSlots[0][4], moved);
}

} // namespace
