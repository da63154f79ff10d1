// The command menu of a ready front member, driven by button presses.
#include "battle/battle.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/battle_scene.h"

#include <gtest/gtest.h>

namespace {

// Slot 13 holds the only enemy at the start, which leaves slot 12 empty for the tests that need an
// invalid target.
class CommandInputTest : public BattleScene, public testing::Test {
protected:
    CommandInputTest()
    {
        b.state = CBattle::kStateCommand;
        w.Enemy(13);
    }

    // Sets only the actor and the state. The queue keeps what an earlier command put there, so a
    // test that issues a second command clears entry 0 itself.
    void Ready(int slot)
    {
        b.actorSlot = slot;
        b.state = CBattle::kStateCommand;
    }

    /// One frame of the menu with the buttons pressed.
    void Press(int pad)
    {
        // The buttons are read before the menu runs. The second read, with nothing held, separates
        // two presses of the same button; the menu itself does not run again for it.
        harness.Hold(pad);
        system.UpdateInput();
        b.UpdateCommand();
        harness.Hold(0);
        system.UpdateInput();
    }

    // Looks at the first entry only; a number of -1 there means that no command has been queued.
    BattleAction Queued() const { return b.queue[0]; }
};

TEST_F(CommandInputTest, AttackFollowsTheStrongerRawStatAndATieAttacksWithTheWeapon)
{
    CUnit& member = w.Member(1, 1);
    Ready(1);
    Press(DX_PAD_DECIDE);
    EXPECT_EQ(b.commandSubCursor, 1) << "the cursor opens on the first enemy";
    Press(DX_PAD_DECIDE);
    EXPECT_EQ(Queued().number, 10000);
    EXPECT_EQ(Queued().target, 13);
    EXPECT_EQ(b.state, CBattle::kStateTime);

    b.queue[0] = {};
    // One point above attack is enough to turn the same menu choice from action 10000 into 10001.
    member.Stats[kStatMagic] = 101;
    Ready(1);
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_DECIDE);
    EXPECT_EQ(Queued().number, 10001);
}

TEST_F(CommandInputTest, AnEmptyEnemySlotAndEscapeOutsideARandomBattleAreRefused)
{
    w.Member(0, 1);
    Ready(0);
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_LEFT); // index 1 to 0: slot 12 is empty
    Press(DX_PAD_DECIDE);
    EXPECT_EQ(b.state, CBattle::kStateCommand);
    Press(DX_PAD_CANCEL);
    // The cancel above left the target choice, so the cursor is back on the top menu, where one
    // step up from the first entry reaches escape.
    b.battleType = kBattleEventRetry;
    Press(DX_PAD_UP); // attack wraps to escape
    Press(DX_PAD_DECIDE);
    EXPECT_EQ(b.state, CBattle::kStateCommand);
    EXPECT_EQ(Queued().number, -1);
}

TEST_F(CommandInputTest, TheSpellListWrapsAndAMemberWithoutSpellsIsRefused)
{
    w.Member(0, 1);
    Ready(0);
    Press(DX_PAD_DOWN);
    Press(DX_PAD_DECIDE);
    EXPECT_EQ(b.commandState, 0) << "nothing to choose from";

    for (const int skill : { 1300, 1301, 1310, 1311, 1320, 1321 })
        w.Learn(1, skill, 1);
    // No second step down is needed: the refused press left the cursor on the spell entry.
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(b.commandState, 20);
    EXPECT_EQ(b.spellCount, 6);
    EXPECT_EQ(b.spellCosts[1], 3);
    Press(DX_PAD_UP);
    EXPECT_EQ(b.commandSubCursor, 5);
    EXPECT_EQ(b.currentSpell->number, 1321) << "the action shown follows the cursor";
    Press(DX_PAD_DOWN);
    EXPECT_EQ(b.commandSubCursor, 0);

    Press(DX_PAD_DOWN);
    Press(DX_PAD_DECIDE); // 1301 acts on the caster: confirm
    EXPECT_EQ(b.commandState, 21);
    Press(DX_PAD_DECIDE);
    EXPECT_EQ(Queued().number, 1301);
    EXPECT_EQ(Queued().target, 0);
    EXPECT_EQ(Queued().level, 1);
}

TEST_F(CommandInputTest, TheLastFrontMemberSwapsOnlyWithSomeoneAndTheExchangeComesAtFrameTen)
{
    w.Member(2, 1);
    w.Member(5, 2);
    // The formation maps a slot to a member number and has to agree with the units in battle,
    // because the swap is expected to change both.
    w.party->FormationSlots[2] = 1;
    w.party->FormationSlots[5] = 2;
    Ready(2);
    Press(DX_PAD_DOWN);
    Press(DX_PAD_DOWN);
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_RIGHT);
    Press(DX_PAD_RIGHT);
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(b.commandState, 31);
    Press(DX_PAD_UP); // slot 6, empty
    Press(DX_PAD_DECIDE);
    EXPECT_EQ(b.commandState, 31) << "the only front member may not leave the front row empty";
    Press(DX_PAD_LEFT); // slot 5
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(b.commandState, 32);
    // Both gauges are set as soon as the swap is accepted, while the two units still stand in
    // their old slots.
    EXPECT_EQ(b.gauges[2], 7500);
    EXPECT_EQ(b.gauges[5], 7500);

    // The frame counter is set by hand instead of running the frames between: the units change
    // places at 10, and the battle goes back to its time state at 30.
    system.SceneFrame = 10;
    b.UpdateCommand();
    EXPECT_EQ(b.UnitId(2), 2);
    EXPECT_EQ(b.UnitId(5), 1);
    EXPECT_EQ(b.actorSlot, 5) << "the actor follows its unit";
    EXPECT_EQ(w.party->FormationSlots[2], 2);
    system.SceneFrame = 30;
    b.UpdateCommand();
    EXPECT_EQ(b.state, CBattle::kStateTime);
    EXPECT_EQ(Queued().number, -1) << "a swap queues nothing";
}

} // namespace
