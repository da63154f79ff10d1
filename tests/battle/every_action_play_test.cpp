// Every action that has a class played in a whole battle, from its serving to the state after it, on the headless
// backend with drawing off: the party's spells and sub-class actions chosen through the command menu by the
// headless player, the enemy skills by an enemy that casts them on its turn, and the basic actions where the game
// queues them (the attack and command menus, the reactions of the party's skills).
#include "battle/battle.h"
#include "battle/spell_numbers.h"
#include "party/character.h"
#include "platform/dx.h"
#include "support/battle_game_test.h"
#include "support/battle_policy.h"
#include "support/param_name.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCasterSlot = 13;
constexpr int kFirstEnemySkill = 20000;
constexpr int kFirstBasicAction = 10000;

std::vector<int> NumbersIn(int from, int to)
{
    std::vector<int> numbers;
    for (const NumberRun& run : kSpellNumberRuns) {
        for (int number = run.first; number <= run.last; ++number) {
            if (number >= from && number < to)
                numbers.push_back(number);
        }
    }
    return numbers;
}

std::string NumberName(const testing::TestParamInfo<int>& info)
{
    return "Action" + std::to_string(info.param);
}

/// An enemy that casts one action on every turn of its own: at the foremost party member when the action aims at
/// the other side, else at itself.
class SkillCaster final : public CUnit {
public:
    SkillCaster(CBattle& battle, int number) : number(number)
    {
        Battle = &battle;
        Side = 1;
        Id = 101;
        Slot = kCasterSlot;
        Level = 50;
        Stats[kStatMaxHp] = Hp = 1'000'000'000'000;
        Stats[kStatMaxMp] = Mp = 1'000'000;
        std::fill(Stats + kStatAttack, Stats + kStatAccuracy + 1, 1'000);
        std::fill(Stats + kStatAffinity, Stats + kStatAffinity + 9, 100);
        Stats[kStatSpeed] = 100'000;
    }

    void Think() override
    {
        Battle->CreateSpell(number, 1, Battle);
        const int kind = Battle->currentSpell ? Battle->currentSpell->TargetKind : kTargetSelf;
        const bool atOpponents = kind >= kTargetOneOpponent && kind <= kTargetAllOpponents;
        Battle->PushAction(number, Slot, atOpponents ? PickTarget(kPickForemost) : Slot, 1);
    }

private:
    int number;
};

class ActionPlayTest : public BattleGameTest {
protected:
    ActionPlayTest() : BattleGameTest(7) {}

    /// A front member who outlasts the enemies here, with MP for any spell.
    CCharacter& Member(int slot, int roster)
    {
        CCharacter& record = PlainMember(slot, roster);
        record.StatFinal[kStatMaxHp] = record.Hp = 1'000'000'000;
        record.StatFinal[kStatMaxMp] = record.Mp = 1'000'000;
        record.StatFinal[kStatMaxTp] = record.Tp = 100;
        record.StatFinal[kStatSpeed] = 300;
        record.Level = 50;
        return record;
    }

    /// The first floor's first enemy, too sturdy to fall to one action and too slow to act before the party.
    void SturdyEnemy(int slot = kCasterSlot)
    {
        battle.CreateEnemy(slot, 101, 1);
        CUnit& enemy = *battle.units[slot];
        enemy.Stats[kStatMaxHp] = enemy.Hp = 1'000'000'000'000;
        enemy.Stats[kStatSpeed] = 1;
    }

    /// Plays until the action numbered `number`, taken by a unit on `side`, has been served and played to the state
    /// after it (or to the party's escape); false when the battle ends first or the bound runs out. Presses come from
    /// the policy.
    bool PlayUntilPlayed(BattlePolicy& policy, int number, int side)
    {
        bool started = false;
        bool finished = false;
        PlayByPolicy(
            harness, policy, kFightFrameLimit, [&] { return finished || Ended(); },
            [&] {
                const CUnit* actor = battle.units[battle.actorSlot].get();
                if (battle.state == CBattle::kStateAction && battle.currentSpell
                    && battle.currentSpell->number == number && actor && actor->Side == side)
                    started = true;
                // The party's escape ends its own playback in the escape.
                finished = finished
                    || (started
                        && (battle.state == CBattle::kStateAfterAction || battle.state == CBattle::kStateEscaped));
            });
        return finished;
    }

    bool Ended() const { return battle.state >= CBattle::kStateVictory || system.SceneCode != CSystem::kSceneBattle; }
};

class PartyActionPlay : public ActionPlayTest, public testing::WithParamInterface<int> {};

TEST_P(PartyActionPlay, IsChosenThroughTheMenuAndPlaysToItsEnd)
{
    const int number = GetParam();
    Member(0, 1).SkillSlots[30] = { number, 1 };
    Member(1, 2);
    StartBattle(kBattleEventRetry);
    SturdyEnemy();
    BattlePolicy policy(battle, { { PolicyMove::Spell, number }, { PolicyMove::Attack } });
    EXPECT_TRUE(PlayUntilPlayed(policy, number, 0));
}

INSTANTIATE_TEST_SUITE_P(Party, PartyActionPlay, testing::ValuesIn(NumbersIn(0, kFirstBasicAction)), NumberName);

class EnemySkillPlay : public ActionPlayTest, public testing::WithParamInterface<int> {};

TEST_P(EnemySkillPlay, IsCastByAnEnemyAndPlaysToItsEnd)
{
    const int number = GetParam();
    Member(0, 1);
    Member(1, 2);
    StartBattle(kBattleEventRetry);
    battle.units[kCasterSlot] = std::make_unique<SkillCaster>(battle, number);
    BattlePolicy policy(battle, { { PolicyMove::Attack } });
    EXPECT_TRUE(PlayUntilPlayed(policy, number, 1));
}

INSTANTIATE_TEST_SUITE_P(Enemy, EnemySkillPlay, testing::ValuesIn(NumbersIn(kFirstEnemySkill, 1'000'000)), NumberName);

/// A basic action and the situation in which the game queues it.
struct BasicCase {
    const char* name;
    int number;
    int side; ///< 0 the party takes it, 1 the enemy
    int enemyCasts = 0; ///< what the enemy casts on its turns; 0: the sturdy enemy that barely acts
    int skill = 0; ///< learned by the front member the enemy aims at
    int skillLevel = 0;
    int command = -1; ///< main-menu entry the player chooses on the first turn; -1: the policy's attack
    bool magicMember = false; ///< the member's magic outweighs its attack
    bool fallenMate = false; ///< a second front member with 1 HP, felled by a blow at the whole party
};

// clang-format off
constexpr BasicCase kBasicCases[] = {
    // name                      number side casts  skill lvl command magic  fallen
    { "Attack",                  10000, 0,     0,     0, 0,    -1, false, false },
    { "MagicAttack",             10001, 0,     0,     0, 0,    -1, true,  false },
    { "Counter",                 10010, 0, 10000,   282, 3,    -1, false, false },
    { "MagicCounter",            10011, 0, 10001,   293, 3,    -1, false, false },
    { "VenomFollowUp",           10012, 0, 10000,   223, 3,    -1, false, false },
    { "Resonance",               10020, 0, 10000,   251, 1,    -1, false, false },
    { "ResonanceForAFallenMate", 10021, 0, 20008,   251, 1,    -1, false, true  },
    { "Wait",                    10050, 1, 10050,     0, 0,    -1, false, false }, // nothing else queues it
    { "Concentrate",             10060, 0,     0,     0, 0,     3, false, false },
    { "Escape",                  10070, 0,     0,     0, 0,     4, false, false },
    { "EnemyEscape",             10071, 1, 10071,     0, 0,    -1, false, false },
};
// clang-format on

class BasicActionPlay : public ActionPlayTest, public testing::WithParamInterface<BasicCase> {};

TEST_P(BasicActionPlay, IsQueuedWhereTheGameQueuesItAndPlaysToItsEnd)
{
    const BasicCase& c = GetParam();
    CCharacter& member = Member(0, 1);
    if (c.skill != 0)
        member.SkillSlots[0] = { c.skill, c.skillLevel };
    if (c.magicMember)
        member.StatFinal[kStatMagic] = 200;
    if (c.fallenMate) {
        CCharacter& mate = Member(1, 2);
        mate.StatFinal[kStatMaxHp] = mate.Hp = 1;
    }
    StartBattle(c.command == 4 ? kBattleRandom : kBattleEventRetry);
    if (c.enemyCasts != 0)
        battle.units[kCasterSlot] = std::make_unique<SkillCaster>(battle, c.enemyCasts);
    else
        SturdyEnemy();
    if (c.command >= 0) {
        ASSERT_TRUE(harness.StepUntil(kFightFrameLimit, [&] { return battle.state == CBattle::kStateCommand; }));
        for (int i = 0; i < c.command; ++i)
            harness.Press(DX_PAD_DOWN);
        harness.Press(DX_PAD_DECIDE);
    }
    BattlePolicy policy(battle, { { PolicyMove::Attack } });
    EXPECT_TRUE(PlayUntilPlayed(policy, c.number, c.side));
}

INSTANTIATE_TEST_SUITE_P(Basic, BasicActionPlay, testing::ValuesIn(kBasicCases), ParamName());

} // namespace
