// Whole battles in the real frame loop on the headless backend: a party against enemies whose turns queue a plain
// attack on the foremost member, played from the opening to victory, defeat, retry or escape.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/battle_game_test.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Each test fills member records with Member, calls StartBattle, and only then places enemies with
// Enemy, straight into the battle's unit slots. FightUntil and StepUntil advance the frame loop
// until a condition holds, and button presses drive the result, defeat and command screens. Once
// the battle scene is left, or restarted by a retry, the tests compare the party, dungeon and item
// counters with exact values. Those values rest on the fixture's fixed starting TP, HP and win
// count, so changing a default there shifts the expected numbers. The frame limit turns a
// condition that never comes into a failed assertion.
constexpr int kFrameLimit = 20000;

// Replaces an enemy's own decision making, so who strikes whom does not depend on any real enemy's
// behaviour: each turn queues one plain attack at the target picked.
class StrikingEnemy final : public CUnit {
public:
    void Think() override { Battle->PushAction(10000, Slot, PickTarget(kPickForemost), 1); }
};

// The two figures that decide a fight. Both helpers use hp as maximum and as current HP, so a test
// that wants a wounded unit lowers Hp afterwards.
struct Fighter {
    int64_t hp;
    int64_t attack;
};

class BattleFlowTest : public BattleGameTest {
protected:
    BattleFlowTest() : BattleGameTest(7)
    {
        for (const int item : { 803, 804, 805 })
            EquipNum[item] = 0;
        // Wins in the dive raise the rewards, so a test starts without a bonus; the rematch's 40
        // experience arrives as exactly 40 because of this.
        dungeon.DiveWins = 0;
    }

    /// Fights until the party falls, then decides on the defeat screen until the battle scene is left.
    bool LoseAndLeave()
    {
        if (!FightUntil([&] { return battle.state == CBattle::kStateDefeat; }))
            return false;
        // Lets the defeat screen play its titles before the button is pressed.
        harness.StepFrames(240);
        harness.Press(DX_PAD_DECIDE);
        // Suits battles whose defeat leads straight out of the scene. The retry type stops for a
        // choice first, so its test steps through the screen itself.
        return StepUntil([&] { return system.SceneCode != CSystem::kSceneBattle; });
    }

    /// A joined member with plain stats in formation slot.
    CCharacter& Member(int slot, int roster, Fighter f)
    {
        CCharacter& record = PlainMember(slot, roster);
        record.StatFinal[kStatMaxHp] = f.hp;
        record.StatFinal[kStatMaxMp] = 50;
        record.StatFinal[kStatMaxTp] = 20;
        record.StatFinal[kStatAttack] = f.attack;
        // Far above the enemies' evasion of 0, so that misses do not decide the fight; the enemies
        // get the same accuracy.
        record.StatFinal[kStatAccuracy] = 1000;
        record.Hp = f.hp;
        record.Mp = 40;
        // Starting point of the TP checks: 19 after a win, 17 after an escape, 10 after a
        // knock-out.
        record.Tp = 20;
        record.Level = 10;
        return record;
    }

    // Builds the unit by hand instead of through CreateEnemy, so whatever Think and the rewards
    // need must be set here. The battle owns the unit, and the returned reference is valid only
    // until the slot is reset or refilled.
    CUnit& Enemy(int slot, Fighter f, int exp = 0, int money = 0)
    {
        auto unit = std::make_unique<StrikingEnemy>();
        unit->Battle = &battle;
        unit->Side = 1;
        unit->Id = 101;
        unit->Slot = slot;
        unit->Level = 5;
        unit->Stats[kStatMaxHp] = f.hp;
        // The end pointer is one past accuracy, so accuracy is filled too. The fill has to come
        // before the single stats below, or it would overwrite the attack and accuracy set there.
        std::fill(unit->Stats + kStatAttack, unit->Stats + kStatAccuracy + 1, 100);
        std::fill(unit->Stats + kStatAffinity, unit->Stats + kStatAffinity + 9, 100);
        unit->Stats[kStatAttack] = f.attack;
        unit->Stats[kStatEvasion] = 0;
        unit->Stats[kStatAccuracy] = 1000;
        unit->Hp = f.hp;
        unit->ExpReward = exp;
        unit->MoneyReward = money;
        // The local pointer is empty after the move, so the result is read back from the slot.
        battle.units[slot] = std::move(unit);
        return *battle.units[slot];
    }

    bool StepUntil(const std::function<bool()>& done) { return harness.StepUntil(kFrameLimit, done); }
};

// The pools are 3 x 100 experience and 3 x 50 money; the 10 % bonus makes them 330 and 165. Each
// enemy drops item 900 once, hence three copies.
TEST_F(BattleFlowTest, ARandomBattleWonGrantsTheExactRewardsAndReturnsToTheDungeon)
{
    CCharacter& fighter = Member(0, 1, { 100000, 5000 });
    CCharacter& outsider = Member(4, 2, { 1000, 100 });
    party.FormationSlots[4] = 0; // joined, but not in the formation
    dungeon.DiveWins = 5; // 10 % on every reward
    StartBattle(kBattleRandom);
    for (const int slot : { 12, 13, 14 }) {
        CUnit& enemy = Enemy(slot, { 10, 1 }, 100, 50);
        enemy.Stats[kStatSpeed] = 0; // never acts: the fighter ends at full HP
        enemy.AddDropEntry(900, 20000); // sure
        enemy.AddDropEntry(901, 0); // never
    }
    // The counters are compared as differences, so what the member, the party and the stock held
    // before does not matter.
    const int64_t exp = fighter.Exp;
    const int64_t money = party.Money;
    const int obtained = EquipNum[900];
    ASSERT_TRUE(FightUntil([&] { return battle.state == CBattle::kStateVictory; }));
    EXPECT_GE(harness.Frames(), 60 + 3 * 61) << "the opening and three actions each take their real time";
    ASSERT_TRUE(StepUntil([&] { return system.SceneFrame >= 2; }));
    harness.Press(DX_PAD_DECIDE); // the tally jumps to its end
    harness.Press(DX_PAD_DECIDE); // and leaves
    ASSERT_TRUE(StepUntil([&] { return system.SceneCode != CSystem::kSceneBattle; }));

    EXPECT_EQ(system.SceneCode, CSystem::kSceneDungeon);
    EXPECT_EQ(fighter.Exp - exp, 330);
    EXPECT_EQ(outsider.Exp, 330) << "every joined member gets the whole pool";
    // The pool is counted once, although two members received 330 each.
    EXPECT_EQ(party.TotalExp, 330);
    EXPECT_EQ(party.Money - money, 165);
    EXPECT_EQ(party.BattleMoneyTotal, 165);
    EXPECT_EQ(EquipNum[900] - obtained, 3);
    // Stays 1 although three copies dropped, so it does not count copies.
    EXPECT_EQ(EquipObtained[900], 1);
    EXPECT_EQ(EquipNum[901], 0);
    EXPECT_EQ(party.DropsReceived, 3);
    EXPECT_EQ(party.DefeatCount[101], 3);
    EXPECT_EQ(party.BattlesWon, 1);
    EXPECT_EQ(dungeon.DiveWins, 6);
    EXPECT_EQ(dungeon.DiveItems, 3);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateAfterBattle);
    EXPECT_EQ(fighter.BattlePoints, 3) << "1 at the opening, 2 at the tally for a front member";
    EXPECT_EQ(fighter.Tp, 19) << "a front member at full HP pays band 1";
    // Leaving the scene puts the battle back to its opening state with its units released, ready
    // for the next one.
    EXPECT_EQ(battle.state, CBattle::kStateOpening);
    EXPECT_FALSE(battle.units[0]);
}

TEST_F(BattleFlowTest, ARandomBattleLostSendsThePartyToTheTownWithFullHp)
{
    CCharacter& weakling = Member(0, 1, { 50, 1 });
    // Below the maximum of 50, so that the final check can tell a restored member from an
    // untouched one.
    weakling.Hp = 30;
    StartBattle(kBattleRandom);
    Enemy(12, { 100000, 100000 });
    ASSERT_TRUE(LoseAndLeave());

    EXPECT_EQ(system.SceneCode, CSystem::kSceneTown);
    EXPECT_EQ(party.Wipes, 1);
    EXPECT_EQ(party.FormationSlots[0], 1);
    EXPECT_EQ(weakling.Hp, 50) << "the entry formation comes home at full strength";
    EXPECT_EQ(dungeon.DiveWins, 0);
    EXPECT_EQ(battle.gameOverPictures[0], 0) << "the game-over pictures are released";
}

TEST_F(BattleFlowTest, ABattleWithNobodyInTheFrontRowIsLostAsAFallenFrontRowIs)
{
    Member(5, 1, { 1000, 100 }); // only in reserve, where nobody acts
    StartBattle(kBattleRandom);
    battle.CreateEnemy(12, 101, 1); // a real enemy finds nobody to strike
    ASSERT_TRUE(LoseAndLeave());
    EXPECT_EQ(system.SceneCode, CSystem::kSceneTown);
    EXPECT_EQ(party.Wipes, 1);
}

TEST_F(BattleFlowTest, TheEscapeCommandLeavesARandomBattleAndChargesTp)
{
    CCharacter& member = Member(0, 1, { 1000, 100 });
    StartBattle(kBattleRandom);
    // Enough HP to survive and too little attack to fell the member, so the battle is still
    // undecided when the command menu opens.
    Enemy(12, { 100000, 1 });
    ASSERT_TRUE(StepUntil([&] { return battle.state == CBattle::kStateCommand; }));
    harness.Press(DX_PAD_UP); // the cursor wraps from attack to escape
    harness.Press(DX_PAD_DECIDE);
    ASSERT_TRUE(StepUntil([&] { return system.SceneCode != CSystem::kSceneBattle; }));

    EXPECT_EQ(system.SceneCode, CSystem::kSceneDungeon);
    EXPECT_EQ(party.Escapes, 1);
    EXPECT_EQ(dungeon.DiveEscapes, 1);
    EXPECT_EQ(member.Tp, 17) << "3 x band 1 at full HP";
    EXPECT_EQ(party.BattlesWon, 0);
}

TEST_F(BattleFlowTest, AnEventBattleLostIsRetriedFromItsStartAndTheRematchWon)
{
    CCharacter& member = Member(0, 1, { 60, 1 });
    member.Mp = 33;
    StartBattle(kBattleEventRetry);
    battle.battleBgm = 210;
    // The snapshot is what the retry rebuilds from: party slots hold roster numbers, enemy slots
    // enemy numbers. It must be taken before the formation is changed below.
    std::copy_n(party.FormationSlots, kPartySlots, battle.retrySnapshot);
    Enemy(13, { 100000, 100000 });
    battle.retrySnapshot[13] = 101;
    party.FormationSlots[0] = 0; // the formation changes during the battle; the snapshot brings it back
    ASSERT_TRUE(FightUntil([&] { return battle.state == CBattle::kStateDefeat; }));
    harness.StepFrames(240);
    harness.Press(DX_PAD_DECIDE);
    // The retry choice is stage 2 of the defeat screen; it is given 60 frames before the second
    // press.
    ASSERT_TRUE(StepUntil([&] { return battle.defeatStage == 2 && system.SceneFrame >= 60; }));
    harness.Press(DX_PAD_DECIDE); // cursor 0: the rematch
    ASSERT_TRUE(StepUntil([&] { return battle.state == CBattle::kStateOpening; }));

    EXPECT_EQ(system.SceneCode, CSystem::kSceneBattle);
    EXPECT_EQ(party.Wipes, 1) << "the retry counts as a lost battle";
    EXPECT_EQ(party.FormationSlots[0], 1);
    ASSERT_TRUE(battle.units[0]);
    // The unit is made anew from the member's record, which still holds the 60 HP and 33 MP from
    // before the battle.
    EXPECT_EQ(battle.units[0]->Hp, 60) << "the member comes back as before the battle";
    EXPECT_EQ(battle.units[0]->Mp, 33);
    EXPECT_EQ(battle.battleType, kBattleEventRetry);
    EXPECT_EQ(system.CurrentBgm, 210);

    // No enemy class answers the snapshot's number here; the rematch is fought against a stand-in.
    Enemy(13, { 10, 1 }, 40, 0);
    ASSERT_TRUE(FightUntil([&] { return battle.state == CBattle::kStateVictory; }));
    ASSERT_TRUE(StepUntil([&] { return system.SceneFrame >= 2; }));
    harness.Press(DX_PAD_DECIDE);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_TRUE(StepUntil([&] { return system.SceneCode != CSystem::kSceneBattle; }));
    EXPECT_EQ(system.SceneCode, CSystem::kSceneEvent) << "the event that started the battle goes on";
    EXPECT_EQ(party.TotalExp, 40);
}

TEST_F(BattleFlowTest, AnEventBattleOfTypeFourLostWritesThePartyBackAndContinuesTheEvent)
{
    CCharacter& member = Member(0, 1, { 60, 1 });
    // Same starting TP as the front member, so the difference at the end comes from the row alone.
    CCharacter& reserve = Member(4, 2, { 60, 1 });
    StartBattle(kBattleEventGoesOn);
    Enemy(12, { 100000, 100000 });
    ASSERT_TRUE(LoseAndLeave());

    EXPECT_EQ(system.SceneCode, CSystem::kSceneEvent);
    EXPECT_EQ(party.Wipes, 0);
    EXPECT_EQ(member.Tp, 10) << "a knocked-out member pays 10 TP";
    EXPECT_EQ(reserve.Tp, 20) << "a reserve member pays nothing";
    EXPECT_EQ(member.Hp, 60) << "HP is never written back";
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateAfterBattle);
}

} // namespace
