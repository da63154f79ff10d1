// Battles fought to their end in the battle's real states on the headless backend, by a fixed party that attacks
// whenever its turn comes: every ordinary enemy at every variant it has stats for, and the real encounters of deep
// floors. The party is slower than any enemy, so an enemy turn that never ends keeps the party from its command for
// good; the tests measure the party's actions served and the battle's end, not what the enemies queue.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/ordinary_enemy_rows.h"
#include "enemy_rows_common.h"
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
// The slowest enemy fills its gauge in 66 steps, the party in 100; the bounds leave room for every enemy turn's
// animation before the party's first command (the deep floors' skills play up to 150 frames each, and five enemies
// may act twice or more first), and for a few misses before the last enemy falls. A stall never ends, so it fails
// either bound however generous.
constexpr int kFirstCommandLimit = 6000;
constexpr int kBattleLimit = 12000;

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

/// How far a battle got: the frame of the party's first action served (-1: none) and of the battle's end (-1: none).
struct Progress {
    int firstCommand = -1;
    int end = -1;
};

class WholeBattleTest : public BattleGameTest {
protected:
    WholeBattleTest() : BattleGameTest(11)
    {
        for (int slot = 0; slot < 4; ++slot)
            Member(slot, slot + 1);
    }

    /// A member that outlasts any enemy, fells any enemy it hits and never misses, but is slower than all of them;
    /// no ailment takes, so an enemy skill that paralyses the whole party cannot keep it from its turn for good.
    void Member(int slot, int roster)
    {
        CCharacter& record = PlainMember(slot, roster);
        record.StatFinal[kStatMaxHp] = 1'000'000'000'000;
        record.StatFinal[kStatAttack] = 1'000'000'000;
        record.StatFinal[kStatAccuracy] = 100'000;
        record.StatFinal[kStatSpeed] = 50;
        for (int ailment = 0; ailment <= 6; ++ailment)
            record.StatFinal[kStatAilmentResist + ailment] = 200;
        record.Level = 50;
    }

    void StartRandomBattle()
    {
        for (int roster = 1; roster <= 4; ++roster)
            party.Characters[roster]->Hp = party.Characters[roster]->StatFinal[kStatMaxHp];
        StartBattle(kBattleRandom);
    }

    bool Over() const { return system.SceneCode != CSystem::kSceneBattle || battle.state >= CBattle::kStateVictory; }

    /// Runs battle frames as the frame loop does (clocks, input, the battle's frame), deciding on every other frame
    /// (the attack on the first enemy), until the battle ends or the limit passes.
    Progress Fight()
    {
        Progress seen;
        for (int frame = 0; frame < kBattleLimit && seen.end < 0; ++frame) {
            platform::HeadlessSetPad(frame % 2 == 0 ? DX_PAD_DECIDE : 0);
            system.UpdateClocks();
            system.UpdateInput();
            battle.Frame();
            if (seen.firstCommand < 0 && battle.state == CBattle::kStateAction && battle.actorSlot < 4)
                seen.firstCommand = frame;
            if (Over())
                seen.end = frame;
        }
        return seen;
    }

    void ExpectProgress(const Progress& seen)
    {
        // An enemy that flees may end the battle before the party's first turn.
        const int firstProgress = seen.firstCommand >= 0 ? seen.firstCommand : seen.end;
        EXPECT_GE(firstProgress, 0) << "the party never acted";
        EXPECT_LT(firstProgress, kFirstCommandLimit) << "the party's first action came late";
        EXPECT_GE(seen.end, 0) << "the battle did not end in " << kBattleLimit << " frames";
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_GT(battle.units[slot] ? battle.units[slot]->Hp : 1, 0) << "slot " << slot;
    }
};

class EveryEnemyTest : public WholeBattleTest, public testing::WithParamInterface<int> {};

TEST_P(EveryEnemyTest, EveryVariantLetsThePartyActAndEndsTheBattle)
{
    for (const Matchup& m : AllMatchups()) {
        if (m.number != GetParam())
            continue;
        SCOPED_TRACE(testing::Message() << "enemy " << m.number << " variant " << m.variant);
        StartRandomBattle();
        battle.CreateEnemy(kEnemySlot, m.number, m.variant);
        ASSERT_NE(battle.units[kEnemySlot], nullptr);
        ExpectProgress(Fight());
    }
}

std::vector<int> EnemyNumbers()
{
    std::vector<int> numbers;
    for (const EnemyTraits& traits : kEnemyTraits)
        numbers.push_back(traits.number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(Ordinary, EveryEnemyTest, testing::ValuesIn(EnemyNumbers()),
    [](const auto& info) { return "Enemy" + std::to_string(info.param); });

TEST_F(WholeBattleTest, RandomEncountersOfDeepFloorsLetThePartyActAndEnd)
{
    constexpr int kEncountersPerFloor = 4;
    for (const int floor : { 4, 12, 19 }) {
        for (int encounter = 0; encounter < kEncountersPerFloor; ++encounter) {
            SCOPED_TRACE(testing::Message() << "floor " << floor << " encounter " << encounter);
            dungeon.Floor = floor;
            StartRandomBattle();
            battle.MakeRandomEncounter(floor, 50, 50);
            ASSERT_TRUE(std::any_of(battle.units + kFirstEnemySlot, battle.units + kSlotCount,
                [](const auto& unit) { return unit != nullptr; }));
            ExpectProgress(Fight());
        }
    }
}

} // namespace
