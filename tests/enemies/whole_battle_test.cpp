// Every ordinary enemy at every variant it has stats for, fought for 20 of its turns by a party that never acts, in
// the battle's real states on the headless backend: the turn routines, the actions they queue and the battle's
// handling of them must never crash or stall.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/ordinary_enemy_rows.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/battle_game_test.h"
#include "system/system.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kEnemySlot = 12;
constexpr int kTurns = 20;
// Far more than 20 turns need: a turn is the enemy's wait, its action and the damage numbers.
constexpr int kFrameLimit = kTurns * 1000;
constexpr int kLastVariant = 11;

struct Matchup {
    int number;
    int variant;
};

std::vector<Matchup> AllMatchups()
{
    std::vector<Matchup> all;
    for (const EnemyStatSet& set : kEnemyStatSets) {
        for (int variant = std::max(set.fromVariant, 1); variant <= std::min(set.toVariant, kLastVariant); ++variant)
            all.push_back({ set.number, variant });
    }
    return all;
}

class WholeBattleTest : public BattleGameTest, public testing::WithParamInterface<int> {
protected:
    WholeBattleTest() : BattleGameTest(11)
    {
        for (int slot = 0; slot < 4; ++slot)
            Member(slot, slot + 1);
    }

    /// A member that outlasts any enemy and never gets a turn of its own (speed 0 fills no gauge).
    void Member(int slot, int roster)
    {
        CCharacter& record = PlainMember(slot, roster);
        record.StatFinal[kStatMaxHp] = 1'000'000'000'000;
        record.StatFinal[kStatSpeed] = 0;
        record.Level = 50;
    }

    void Start(const Matchup& m)
    {
        for (int roster = 1; roster <= 4; ++roster)
            party.Characters[roster]->Hp = party.Characters[roster]->StatFinal[kStatMaxHp];
        StartBattle(kBattleRandom);
        battle.CreateEnemy(kEnemySlot, m.number, m.variant);
    }

    bool Over() const { return system.SceneCode != CSystem::kSceneBattle || battle.state >= CBattle::kStateVictory; }

    /// Runs battle frames as the frame loop does (clocks, input, the battle's frame) until the enemy has queued
    /// kTurns actions or the battle is over (an enemy that flees ends it). Returns the turns seen.
    int FightTurns()
    {
        int turns = 0;
        for (int frame = 0; frame < kFrameLimit && turns < kTurns && !Over(); ++frame) {
            platform::HeadlessSetPad(frame % 2 == 0 ? DX_PAD_DECIDE : 0);
            system.UpdateClocks();
            system.UpdateInput();
            battle.Frame();
            // A turn leaves its action at the head of the queue until the next frame serves it.
            turns += std::ranges::any_of(battle.queue, [](const BattleAction& a) { return a.actor == kEnemySlot; });
        }
        return turns;
    }
};

TEST_P(WholeBattleTest, TwentyTurnsOfEveryVariantRunWithoutStalling)
{
    for (const Matchup& m : AllMatchups()) {
        if (m.number != GetParam())
            continue;
        SCOPED_TRACE(testing::Message() << "enemy " << m.number << " variant " << m.variant);
        Start(m);
        ASSERT_NE(battle.units[kEnemySlot], nullptr);
        const int turns = FightTurns();
        EXPECT_TRUE(turns == kTurns || Over()) << turns << " turns in " << kFrameLimit << " frames";
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_GT(battle.units[slot] ? battle.units[slot]->Hp : 1, 0) << "slot " << slot;
    }
}

std::vector<int> EnemyNumbers()
{
    std::vector<int> numbers;
    for (const EnemyTraits& traits : kEnemyTraits)
        numbers.push_back(traits.number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(Ordinary, WholeBattleTest, testing::ValuesIn(EnemyNumbers()),
    [](const auto& info) { return "Enemy" + std::to_string(info.param); });

} // namespace
