// Victory rewards, drop rolls, the write-back into the character records, and the roads out of a defeat.
#include "battle/battle.h"
#include "dungeon/event_list.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/battle_scene.h"
#include "support/param_name.h"
#include "support/scripted_random.h"
#include "tables/inventory.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class RewardsTest : public BattleScene, public testing::Test {};

TEST_F(RewardsTest, EventVictoriesDrawTheirFixedDropsInOrder)
{
    w.Member(0, 1);
    w.Record(1).Level = 20;
    w.party->FormationSlots[0] = 1;
    b.battleType = kBattleEventRetry;
    auto running = std::make_unique<CEvent>();
    running->Param = 20;
    harness.game().EventList->RunningEvent = std::move(running);
    // The victory's rewards are worked out on frame 1. The frame is left there, so the second
    // UpdateVictory below rolls again.
    system.SceneFrame = 1;
    b.state = CBattle::kStateVictory;
    {
        ScriptedRandom rng{ { 4, 2 }, { 5, 0 }, { 1, 1 }, { 2, 1 } };
        b.UpdateVictory();
        EXPECT_TRUE(rng.Exhausted());
    }
    EXPECT_EQ(b.drops[0], 809) << "replaced when random(5) gives 0";
    EXPECT_EQ(b.drops[1], 811);

    // Event 20 matched the party's level of 20 and gave two drops; 19 lies below it, so only the
    // first pair of draws is expected.
    harness.game().EventList->RunningEvent->Param = 19;
    // A 0 marks a free place in the list, and drops go to the first free one. Without clearing,
    // the next drop would not land in drops[0].
    std::fill(std::begin(b.drops), std::end(b.drops), 0);
    {
        ScriptedRandom rng{ { 4, 2 }, { 5, 1 } };
        b.UpdateVictory();
        EXPECT_TRUE(rng.Exhausted()) << "an event below the party's level gives one drop";
    }
    EXPECT_EQ(b.drops[0], 814);
    harness.game().EventList->RunningEvent.reset();
}

// Percentages are added together before they are applied, not multiplied. Roster 1 gets 1000 x
// (100 + 100 + 12) / 100 = 2120, roster 3 gets 2100 with its 10 %, and roster 2, having no unit,
// gets 2000 without its skill. TotalExp takes the 2000 without personal bonuses. Money is
// 3000000000 x 204 / 100 = 6120000000.
TEST_F(RewardsTest, ExperienceSkipsTheSkillBonusOfTheKnockedOutAndMoneyCountsItem25)
{
    w.Member(0, 1);
    w.Learn(1, 121, 1); // +12 %
    w.party->JoinedFlag[2] = 1; // knocked out: no unit
    w.Learn(2, 121, 1);
    w.party->JoinedFlag[3] = 1; // joined outside the formation
    w.Equip(3, 27); // +10 %
    w.Equip(1, 25); // +4 % money
    for (int roster : { 1, 2, 3 })
        w.Record(roster).Exp = 0;
    dungeon.DiveWins = 60; // counted as 50: +100 %
    b.expPool = 1000;
    b.moneyPool = 3000000000; // past 32 bits, granted in 64
    const int64_t money = w.party->Money;
    b.GrantExperience();
    b.GrantMoney();
    EXPECT_EQ(w.Record(1).Exp, 2120);
    EXPECT_EQ(w.Record(2).Exp, 2000);
    EXPECT_EQ(w.Record(3).Exp, 2100);
    EXPECT_EQ(w.party->TotalExp, 2000);
    EXPECT_EQ(w.party->Money - money, 6120000000);
}

TEST_F(RewardsTest, DropsRollAgainstTheBonusAndEnemiesAboveThePartysLevel)
{
    w.Member(0, 1);
    w.Record(1).Level = 10;
    w.party->FormationSlots[0] = 1;
    CUnit& enemy = w.Enemy(12);
    enemy.Level = 20; // c1 = 160, c2 = 120: +120
    enemy.AddDropEntry(900, 1000);
    enemy.AddDropEntry(901, 1000);
    {
        // The bonus of 120 turns a chance of 1000 into 1000 x 220 / 100 = 2200. A draw of 2199 is
        // the last that wins and 2200 the first that fails.
        ScriptedRandom rng{ { 10000, 2199 }, { 10000, 2200 } };
        b.RollDrops(12);
        EXPECT_TRUE(rng.Exhausted());
    }
    EXPECT_EQ(b.drops[0], 900);
    EXPECT_EQ(b.drops[1], 0);

    enemy.Level = 0; // no level bonus instead of a division by zero
    {
        ScriptedRandom rng{ { 10000, 999 }, { 10000, 1000 } };
        b.RollDrops(12);
    }
    // The first roll's item still fills drops[0], so this one is added behind it. The chance is
    // the bare 1000 here: 999 wins, 1000 fails.
    EXPECT_EQ(b.drops[1], 900);
    EXPECT_EQ(b.drops[2], 0);
}

TEST_F(RewardsTest, BeatingTheWandererOnTheLeadersCellRemovesItAndItsEventStartsWithoutAMarker)
{
    w.Member(0, 1);
    w.party->FormationSlots[0] = 1;
    dungeon.PosX = 40;
    dungeon.PosY = 41;
    dungeon.Wanderers[3] = std::make_unique<CWanderer>(61, 8060, 1, 40, 41, 5, 0, &dungeon);
    dungeon.Wanderers[4] = std::make_unique<CWanderer>(62, 8061, 1, 40, 42, 5, 0, &dungeon);
    b.battleType = kBattleWanderer;
    b.state = CBattle::kStateVictory;
    // Stage 1 at frame 60 is where the victory closes: the next call settles the result, resets
    // the battle and leaves for the next scene.
    b.victoryStage = 1;
    system.SceneFrame = 60;
    system.CurrentMarker = 619;
    b.UpdateVictory();
    EXPECT_EQ(system.SceneCode, CSystem::kSceneEvent);
    EXPECT_EQ(system.CurrentMarker, -1);
    EXPECT_FALSE(dungeon.Wanderers[3]);
    EXPECT_EQ(dungeon.DefeatMarks[61], 13);
    EXPECT_TRUE(dungeon.Wanderers[4]) << "only the one on the leader's cell";
    EXPECT_EQ(w.party->BattlesWon, 1);
    EXPECT_EQ(b.battleType, kBattleRandom) << "the battle is reset";
}

TEST_F(RewardsTest, AFullDropListLosesFurtherItems)
{
    // Items 800 to 811 fill the twelve places. The thirteenth, 812, must be lost without replacing
    // the last one.
    for (int i = 0; i < 13; ++i)
        b.AddDrop(800 + i);
    EXPECT_EQ(b.drops[11], 811);
}

TEST_F(RewardsTest, ADropFillsTheBagToTwoHundredAndKeepsALargerStack)
{
    constexpr int kItem = 820;
    constexpr struct {
        int owned, after;
    } kCases[] = { { 0, 1 }, { 199, 200 }, { 200, 200 }, { 201, 201 } };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.owned);
        EquipNum[kItem] = c.owned;
        // Cleared for each case, so the mark is seen to be set even when the count stays put, as
        // with 200 or 201 owned.
        EquipObtained[kItem] = 0;
        // State, stage and frame are set again in each case because closing a victory resets the
        // battle.
        b.state = CBattle::kStateVictory;
        b.victoryStage = 1;
        system.SceneFrame = 60;
        b.AddDrop(kItem);
        b.UpdateVictory();
        EXPECT_EQ(EquipNum[kItem], c.after);
        EXPECT_EQ(EquipObtained[kItem], 1);
    }
    // The last case left 201 in the bag, so the rise to 202 shows that the limit of 200 belongs to
    // battle drops alone.
    GainItem(kItem);
    EXPECT_EQ(EquipNum[kItem], 202) << "other sources keep their own cap";
    // These counts are globals that outlive the fixture, so they are put back for the tests that
    // follow.
    EquipNum[kItem] = 0;
    EquipObtained[kItem] = 0;
}

// One way for a member to end a battle, with the TP its record must then hold.
struct WriteBackCase {
    const char* name;
    int formationSlot;
    bool knockedOut;
    int hpPercent;
    int skill240;
    bool fled;
    int64_t tpAfter; // from 20
};

// Starting from 20, a front member at full HP pays 1, and skill 240 at level 3 cannot bring that
// below 1. The reserve pays nothing. A knockout costs 10, but at level 4 it gains 2 instead; after
// fleeing, the same level no longer helps and the full 10 is lost.
constexpr WriteBackCase kWriteBackCases[] = {
    { "FrontAtFullHp", 0, false, 100, 0, false, 19 },
    { "FrontAtTwentyPercent", 1, false, 20, 1, false, 16 },
    { "FrontWithTheCostFloored", 2, false, 100, 3, false, 19 },
    { "Reserve", 5, false, 20, 0, false, 20 },
    { "KnockedOut", 0, true, 0, 0, false, 10 },
    { "KnockedOutGainsWithTheSkill", 0, true, 0, 4, false, 22 },
    { "FledAtFullHp", 0, false, 100, 2, true, 17 },
    { "FledKnockedOut", 0, true, 0, 4, true, 10 },
};

class WriteBackTest : public BattleScene, public testing::TestWithParam<WriteBackCase> {};

TEST_P(WriteBackTest, ChargesTheTpOfHowTheMemberEndedTheBattle)
{
    const WriteBackCase& c = GetParam();
    CUnit& unit = w.Member(c.formationSlot, 1);
    w.party->FormationSlots[c.formationSlot] = 1;
    if (c.skill240 > 0)
        w.Learn(1, 240, c.skill240);
    unit.Hp = 1000 * c.hpPercent / 100;
    unit.Mp = 7;
    unit.Tp = 20;
    w.Record(1).Tp = 20;
    // 555 differs from the HP the unit has in these cases (1000, 200 or 0), so a write-back of HP
    // could not go unnoticed.
    w.Record(1).Hp = 555;
    // A knocked-out member is one the formation still names but whose unit is gone. The reset
    // destroys the object behind unit, so from here on only the record may be read.
    if (c.knockedOut)
        b.units[c.formationSlot].reset();
    if (c.fled)
        b.WriteBackPartyFled();
    else
        b.WriteBackParty();
    EXPECT_EQ(w.Record(1).Tp, c.tpAfter);
    EXPECT_EQ(w.Record(1).Hp, 555) << "HP is never written back";
    // Without a unit there is no MP to copy, so the check applies to the others.
    if (!c.knockedOut) {
        EXPECT_EQ(w.Record(1).Mp, 7);
    }
}

INSTANTIATE_TEST_SUITE_P(Battle, WriteBackTest, testing::ValuesIn(kWriteBackCases), ParamName());

struct DefeatRoadCase {
    int battleType;
    int stage;
};

TEST_F(RewardsTest, ALostBattleGoesOnByItsType)
{
    constexpr DefeatRoadCase kRoads[]
        = { { 0, 1 }, { 2, 1 }, { 3, 1 }, { 100, 1 }, { 211, 1 }, { 4, 10 }, { 1, 2 }, { 5, 2 }, { 99, 2 } };
    for (const DefeatRoadCase& road : kRoads) {
        SCOPED_TRACE(road.battleType);
        b.battleType = road.battleType;
        // The stage is set back for each road, as the previous one has already moved it on.
        b.defeatStage = 0;
        system.SceneFrame = 240;
        harness.Hold(DX_PAD_DECIDE);
        system.UpdateInput();
        b.UpdateDefeat();
        // Released and read again, so that the next road's hold counts as a new press of the
        // button.
        harness.Hold(0);
        system.UpdateInput();
        EXPECT_EQ(b.defeatStage, road.stage);
    }
}

} // namespace
