// Every enemy that has a class fought by the headless player's table, in the battle's real states: once to
// victory by a strong formation with a spell and a heal at hand, and once to defeat by a weak one that still gets
// its turns. Every action the enemies queue must be a real one.
#include "battle/battle.h"
#include "battle/enemy_numbers.h"
#include "dungeon/event_list.h"
#include "enemies/ordinary_enemy_rows.h"
#include "enemy_rows_common.h"
#include "party/character.h"
#include "platform/dx.h"
#include "support/battle_policy.h"
#include "support/boss_fight.h"
#include "system/system.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kCompanionSlot = 15;

std::vector<int> EveryEnemyNumber()
{
    std::vector<int> numbers;
    for (const NumberRun& run : kEnemyNumberRuns) {
        for (int number = run.first; number <= run.last; ++number)
            numbers.push_back(number);
    }
    return numbers;
}

/// The deepest variant an ordinary enemy has stats for; 1 for the enemies that have one variant only.
int DeepestVariant(int number)
{
    int deepest = 1;
    for (const EnemyStatSet& set : kEnemyStatSets) {
        if (set.number == number)
            deepest = std::max(deepest, std::min(set.toVariant, kLastVariant));
    }
    return deepest;
}

// Enemies that cannot be trusted to fell a party on their own: 172 only heals itself, 281 and 292 only cast what
// deals no damage, 9091 only strengthens its boss, 206, 223, 266 and 273 run away on a third of their turns, 185
// and 260 may bring themselves down to 1 HP, which even the weak member's scratch then ends, and 112, 260, and 9311
// and 9312 when alone, throw themselves away in a blow that may miss. Each is fought to the party's defeat beside an
// enemy that strikes: the first floor's first enemy, or the boss they stand beside in their events.
struct Companion {
    int number;
    int companion;
};
constexpr Companion kCompanions[]
    = { { 112, 101 }, { 172, 101 }, { 185, 101 }, { 206, 101 }, { 223, 101 }, { 260, 101 }, { 266, 101 }, { 273, 101 },
          { 281, 101 }, { 292, 101 }, { 9091, 9090 }, { 9311, 9310 }, { 9312, 9310 } };

class PolicyFight : public BossFightTest, public testing::WithParamInterface<int> {
protected:
    void StartFight(bool withCompanion = false)
    {
        const int number = GetParam();
        StartBattle(BattleTypeOf(number));
        battle.CreateEnemy(kSlot, number, DeepestVariant(number));
        ASSERT_NE(battle.units[kSlot], nullptr);
        const auto* companion = std::ranges::find(kCompanions, number, &Companion::number);
        if (withCompanion && companion != std::end(kCompanions))
            battle.CreateEnemy(kCompanionSlot, companion->companion, DeepestVariant(companion->companion));
        WatchEnemySlots();
        standIn = &watchers[kSlot - kFirstEnemySlot];
    }

    /// Plays by the policy to the battle's end, counting the party's actions served.
    bool Fight()
    {
        BattlePolicy policy(battle);
        bool wasActing = false;
        return PlayByPolicy(
            harness, policy, kFightFrameLimit, [&] { return Won() || Lost() || Fled(); },
            [&] {
                for (RecordingStandIn& watcher : watchers)
                    watcher.Watch();
                const bool acting = battle.state == CBattle::kStateAction;
                if (acting && !wasActing && battle.actorSlot < kFrontSlots)
                    ++partyActions;
                wasActing = acting;
            });
    }

    bool Fled() const { return battle.state == CBattle::kStateEscaped; }

    int partyActions = 0;
};

TEST_P(PolicyFight, FallsToTheStrongFormation)
{
    SeatStrongParty();
    // Ahead of every enemy: a boss that summons its helpers whenever it stands alone would otherwise call them again
    // before the party's next turn, and the table aims at the weakest, the helpers, every time.
    for (int roster = 1; roster <= 4; ++roster)
        party.Characters[roster]->StatFinal[kStatSpeed] = 1'000;
    // The leader's spells give the table's spell rows their turn.
    CCharacter& leader = *party.Characters[1];
    leader.StatFinal[kStatMaxMp] = leader.Mp = 1'000;
    leader.StatFinal[kStatMagic] = 10'000'000;
    leader.SkillSlots[30] = { 500, 1 };
    leader.SkillSlots[31] = { 633, 1 };
    ASSERT_NO_FATAL_FAILURE(StartFight());
    ASSERT_TRUE(Fight());
    EXPECT_TRUE(Won());
    EXPECT_GT(partyActions, 0);
    ExpectNoActionReplaced();
}

TEST_P(PolicyFight, DefeatsAWeakFormation)
{
    CCharacter& record = PlainMember(0, 1);
    record.StatFinal[kStatMaxHp] = record.Hp = 1;
    record.StatFinal[kStatAttack] = 1;
    record.StatFinal[kStatMagic] = 1;
    record.StatFinal[kStatSpeed] = 10'000; // ahead of every enemy, so the policy plays before the first blow
    record.StatFinal[kStatEvasion] = 0;
    record.Level = 1;
    ASSERT_NO_FATAL_FAILURE(StartFight(true));
    ASSERT_TRUE(Fight());
    EXPECT_TRUE(Lost());
    EXPECT_GT(partyActions, 0);
    ExpectNoActionReplaced();
}

using PolicyRush = BossFightTest;

TEST_F(PolicyRush, EveryStageOfARushIsFoughtAsItComesInToTheLastVictory)
{
    constexpr int kRushEvent = 2020;
    constexpr int kFirstStage = 100;
    constexpr int kLastStage = 111;
    constexpr int kPressLimit = 5000;
    SeatStrongParty();
    system.SceneCode = CSystem::kSceneEvent;
    events.StartEvent(kRushEvent, 10, 10, 0);
    for (int press = 0; press < kPressLimit && system.SceneCode != CSystem::kSceneBattle; ++press)
        harness.Press(DX_PAD_DECIDE); // through the sign-post's lines
    ASSERT_EQ(system.SceneCode, CSystem::kSceneBattle);
    ASSERT_EQ(battle.battleType, kFirstStage);
    BattlePolicy policy(battle);
    int lastStage = kFirstStage;
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit, [&] { return Won() || Lost(); },
        [&] { lastStage = std::max(lastStage, battle.battleType); }));
    EXPECT_TRUE(Won());
    EXPECT_EQ(lastStage, kLastStage);
}

INSTANTIATE_TEST_SUITE_P(Enemy, PolicyFight, testing::ValuesIn(EveryEnemyNumber()),
    [](const auto& info) { return "Enemy" + std::to_string(info.param); });

} // namespace
