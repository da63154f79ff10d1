// The game as a player meets it, on the generated game folder and a seeded generator, with the player's buttons
// only: a new game down to the second floor, a battle won on the way, back to the town, a save, the title and a
// load that brings the same game back; and a party that falls in battle and wakes in the town.
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/town.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// What a slot keeps of a game, compared after the hub's entry has recomputed the records on both sides (play
// time, the cursor, the entry formation, the floor position and the options are not saved).
struct SavedState {
    int64_t money;
    int battlesWon;
    int dives;
    int deepestFloor;
    std::vector<int> formation;
    std::vector<int64_t> members; // level, EXP and the final stats of every joined member
    std::vector<int> items;
    std::vector<int> flags;
};

// The flags a load gives back: loading a game that never reached the later floors arms their added content.
std::vector<int> FlagsAfterLoad(CEventList& list)
{
    const auto kept = list.EventFlag;
    if (list.EventFlag[53] == CEventList::kFlagOff)
        list.ArmAddedContentFlags();
    std::vector<int> flags(list.EventFlag.begin(), list.EventFlag.end());
    list.EventFlag = kept;
    return flags;
}

void ExpectSame(const SavedState& a, const SavedState& b)
{
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.battlesWon, b.battlesWon);
    EXPECT_EQ(a.dives, b.dives);
    EXPECT_EQ(a.deepestFloor, b.deepestFloor);
    EXPECT_EQ(a.formation, b.formation);
    EXPECT_EQ(a.members, b.members);
    EXPECT_EQ(a.items, b.items);
    std::string differ;
    for (size_t i = 0; i < a.flags.size(); ++i) {
        if (a.flags[i] != b.flags[i])
            differ += " " + std::to_string(i) + ": " + std::to_string(a.flags[i]) + " vs " + std::to_string(b.flags[i]);
    }
    EXPECT_EQ(differ, "") << "event flags loaded vs saved";
}

int LivePictures()
{
    return platform::LiveHandles(platform::HandleKind::Picture);
}

SavedState Snapshot(Game& game)
{
    const CParty& party = *game.Party;
    SavedState state{ party.Money, party.BattlesWon, party.Dives, party.DeepestFloor,
        { std::begin(party.FormationSlots), std::end(party.FormationSlots) }, {}, { EquipNum, EquipNum + kItemIds },
        FlagsAfterLoad(*game.EventList) };
    for (int n = 1; n < kRosterSize; ++n) {
        if (party.JoinedFlag[n] != 1)
            continue;
        const CCharacter& c = *party.Characters[n];
        state.members.insert(state.members.end(), { n, c.Level, c.Exp });
        state.members.insert(state.members.end(), std::begin(c.StatFinal), std::end(c.StatFinal));
    }
    return state;
}

TEST(MainRoadTest, NewGameToTheSecondFloorThenSaveAndLoadBackTheSameGame)
{
    GameHarness harness(HarnessData::Generated, 20261213);
    Replay replay(harness, "main-road");
    Game& game = harness.game();
    const CDungeon& dungeon = *game.Dungeon;

    // The player's first act: the screen effects off (row 2), which keeps the run short.
    constexpr road::OptionPress kEffectsOff[] = { { 2, DX_PAD_RIGHT, 1 } };
    ASSERT_TRUE(road::ChangeTitleOptions(replay, kEffectsOff)) << replay.Failure();
    ASSERT_EQ(harness.system().ScreenEffects, 0);
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
    EXPECT_EQ(dungeon.Floor, 1);

    const int won = game.Party->BattlesWon;
    const int64_t exp = game.Party->Characters[game.Party->FormationSlots[0]]->Exp;
    ASSERT_TRUE(road::StartRandomBattle(replay)) << replay.Failure();
    ASSERT_TRUE(road::WinBattle(replay)) << replay.Failure();
    EXPECT_EQ(game.Party->BattlesWon, won + 1);
    EXPECT_GT(game.Party->Characters[game.Party->FormationSlots[0]]->Exp, exp);

    ASSERT_TRUE(road::ClimbStairs(replay)) << replay.Failure();
    EXPECT_EQ(dungeon.Floor, 2);
    EXPECT_EQ(game.Party->DeepestFloor, 2);

    ASSERT_TRUE(road::EscapeToTown(replay)) << replay.Failure();
    EXPECT_EQ(game.Party->Dives, 1);
    // The floor last walked keeps its pictures until the next floor is loaded.
    const int hubPictures = LivePictures();
    ASSERT_TRUE(road::SaveToSlot(replay, 1)) << replay.Failure();
    // The hub's idle menu holds the same pictures each time the same party stands in it: a facility, a battle or
    // the title that left a picture behind shows here.
    EXPECT_EQ(LivePictures(), hubPictures);
    const SavedState saved = Snapshot(game);

    ASSERT_TRUE(road::QuitToTitle(replay)) << replay.Failure();
    ASSERT_TRUE(road::LoadFromTitle(replay, 1)) << replay.Failure();
    ExpectSame(Snapshot(game), saved);
    EXPECT_EQ(game.Town->HubCursor, 0);
    EXPECT_EQ(LivePictures(), hubPictures);
}

TEST(MainRoadTest, APartyThatFallsInBattleComesHomeAsItEntered)
{
    GameHarness harness(HarnessData::Generated, 4242);
    Replay replay(harness, "defeat");
    Game& game = harness.game();
    CParty& party = *game.Party;

    constexpr road::OptionPress kEffectsOff[] = { { 2, DX_PAD_RIGHT, 1 } };
    ASSERT_TRUE(road::ChangeTitleOptions(replay, kEffectsOff)) << replay.Failure();
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    const std::vector<int> entered(std::begin(party.FormationSlots), std::end(party.FormationSlots));
    ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
    const int wipes = party.Wipes;

    ASSERT_TRUE(road::FallInBattle(replay, 40)) << replay.Failure();
    EXPECT_EQ(party.Wipes, wipes + 1);
    EXPECT_EQ(std::vector<int>(std::begin(party.FormationSlots), std::end(party.FormationSlots)), entered);
    for (const int member : entered) {
        if (member == 0)
            continue;
        const CCharacter& c = *party.Characters[member];
        EXPECT_EQ(std::vector<int64_t>({ c.Hp, c.Mp, c.Tp }),
            std::vector<int64_t>({ c.StatFinal[kStatMaxHp], c.StatFinal[kStatMaxMp], c.StatFinal[kStatMaxTp] }))
            << "member " << member << " comes home at full strength";
    }
    EXPECT_EQ(game.Dungeon->DiveWins, 0) << "the dive's counters start again";
    EXPECT_EQ(party.BestDiveVictories, party.BattlesWon) << "the battles won on the only dive are its record";
}

} // namespace
