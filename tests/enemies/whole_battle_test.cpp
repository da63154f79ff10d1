// Battles fought to their end in the battle's real states on the headless backend, by a fixed party that attacks
// whenever its turn comes: every ordinary enemy at every variant it has stats for, and the real encounters of deep
// floors. The party is slower than any enemy, so an enemy turn that never ends keeps the party from its command for
// good; the tests measure the party's actions served and the battle's end, not what the enemies queue. The party has
// no resistances: the enemies' ailments land, and a battle with ailed members must end too.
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
#include <array>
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
// Ailments hold the party back by chance, and enemy 236 the longest: half its turns shock the front row (a 70 % hit
// each, accuracy 140 against evasion 100), which halves a member's gauge, and its turns come every 11 or 17 steps
// while the party gains 50 a step. Its battles waited for the party's first command 8,657 frames at the median,
// 70,273 at the 99th percentile and 109,783 at most over 300 seeds, about 110 frames an enemy turn; the bound is
// more than three and a half times that longest wait.
constexpr int kAiledBattleLimit = 400'000;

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

/// How far a battle got: the frame of the party's first action served (-1: none) and of the battle's end (-1: none),
/// and the ailments (entries 0 to 6) seen on a front member.
struct Progress {
    int firstCommand = -1;
    int end = -1;
    std::array<bool, kEffectInstantDeath + 1> ailed{};

    bool AnyAiled() const { return std::find(ailed.begin(), ailed.end(), true) != ailed.end(); }
};

// Enemy 306 concentrates on two turns of three and on the third shocks the whole front row with a sure hit
// (accuracy 300 + 30 against evasion 100), halving every member's gauge. At speed 360 it gains 280 a step, and its
// gauge after those actions is 5,000, 5,000 and 1,000: a round takes 18 + 18 + 33 = 69 steps, in which the party
// gains 3,450. From its start at 5,000 the party's gauge is at most 7,700 when the first shock lands and then never
// passes twice 3,450, so it never reaches 10,000: this party is held for good. It is fought shielded from shock.
constexpr int kHoldsThePartyForGood[] = { 306 };
constexpr int kShieldResistance = 200; ///< turns the ailment's amount, and so its chance, into 0

class WholeBattleTest : public BattleGameTest {
protected:
    WholeBattleTest() : BattleGameTest(11)
    {
        for (int slot = 0; slot < 4; ++slot)
            Member(slot, slot + 1);
    }

    /// A member that outlasts any enemy, fells any enemy it hits and never misses, but is slower than all of them
    /// and resists nothing.
    void Member(int slot, int roster)
    {
        CCharacter& record = PlainMember(slot, roster);
        record.StatFinal[kStatMaxHp] = 1'000'000'000'000;
        record.StatFinal[kStatAttack] = 1'000'000'000;
        record.StatFinal[kStatAccuracy] = 100'000;
        record.StatFinal[kStatSpeed] = 50;
        record.Level = 50;
    }

    void StartRandomBattle()
    {
        for (int roster = 1; roster <= 4; ++roster)
            party.Characters[roster]->Hp = party.Characters[roster]->StatFinal[kStatMaxHp];
        StartBattle(kBattleRandom);
    }

    /// Shields the front members from shock once an enemy that would hold them from their turn for good stands.
    void ShieldFromTheLock()
    {
        const bool lock = std::any_of(battle.units + kFirstEnemySlot, battle.units + kSlotCount, [](const auto& unit) {
            return unit && std::ranges::find(kHoldsThePartyForGood, unit->Id) != std::end(kHoldsThePartyForGood);
        });
        if (!lock)
            return;
        for (int slot = 0; slot < 4; ++slot)
            battle.units[slot]->Stats[kStatAilmentResist + kEffectShock] = kShieldResistance;
    }

    bool Over() const { return system.SceneCode != CSystem::kSceneBattle || battle.state >= CBattle::kStateVictory; }

    /// Runs battle frames as the frame loop does (clocks, input, the battle's frame), deciding on every other frame
    /// (the attack on the first enemy), until the battle ends or the limit passes.
    Progress Fight()
    {
        ShieldFromTheLock();
        Progress seen;
        for (int frame = 0; frame < kAiledBattleLimit && seen.end < 0; ++frame) {
            platform::HeadlessSetPad(frame % 2 == 0 ? DX_PAD_DECIDE : 0);
            system.UpdateClocks();
            system.UpdateInput();
            battle.Frame();
            if (seen.firstCommand < 0 && battle.state == CBattle::kStateAction && battle.actorSlot < 4)
                seen.firstCommand = frame;
            for (int slot = 0; slot < 4; ++slot) {
                for (int ailment = 0; battle.units[slot] && ailment < int(seen.ailed.size()); ++ailment)
                    seen.ailed[ailment] = seen.ailed[ailment] || battle.units[slot]->EffectTable[ailment].value > 0;
            }
            if (Over())
                seen.end = frame;
        }
        return seen;
    }

    /// The bounds of a battle whose members were never ailed are those of enemy turns alone.
    void ExpectProgress(const Progress& seen)
    {
        // An enemy that flees may end the battle before the party's first turn.
        const int firstProgress = seen.firstCommand >= 0 ? seen.firstCommand : seen.end;
        EXPECT_GE(firstProgress, 0) << "the party never acted";
        EXPECT_GE(seen.end, 0) << "the battle did not end in " << kAiledBattleLimit << " frames";
        if (!seen.AnyAiled()) {
            EXPECT_LT(firstProgress, kFirstCommandLimit) << "the party's first action came late";
            EXPECT_LT(seen.end, kBattleLimit) << "the battle ended late";
        }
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

struct AilingEnemy {
    int number;
    int variant;
    int ailment; ///< the `EffectTable` entry its skills lay on the front row
};

TEST_F(WholeBattleTest, MembersAiledByTheEnemyStillTakeTheirTurnsAndTheBattleEnds)
{
    const AilingEnemy ailing[] = {
        { 151, 1, kEffectPoison }, // its mists poison and paralyse the whole front row
        { 113, 10, kEffectParalysis }, // paralysis on 66 turns of 100, lasting longer than its turns are apart
        { 236, 1, kEffectShock }, // the gauge halved by every other turn
    };
    for (const AilingEnemy& enemy : ailing) {
        SCOPED_TRACE(testing::Message() << "enemy " << enemy.number << " variant " << enemy.variant);
        StartRandomBattle();
        battle.CreateEnemy(kEnemySlot, enemy.number, enemy.variant);
        const Progress seen = Fight();
        EXPECT_TRUE(seen.ailed[enemy.ailment]) << "ailment " << enemy.ailment << " never landed";
        ExpectProgress(seen);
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
