// The spells that make a foe they fell give more, run through the battle's hit step and the pooling after the
// action: each member's foe gives the party the spoil its row names, raised by its row's percent, and the others as
// they were; a foe felled by any other action gives what it had, even one the spell hit first. A rule that stops
// reading its row, raises another spoil or raises it on a hit that fells no one fails here.
#include "spells/roster/roster_rule_rows.h"
#include "support/hit_step.h"
#include "support/scripted_random.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>

// Named, as the battle's tests are built as one unit and share their anonymous namespace.
namespace kill_reward_rows {

using hit_rules::KillReward;
using hit_rules::Spoil;

constexpr int kMoney = 1234;
constexpr int kExp = 5677;
constexpr int kDropItem = 201;
constexpr int kDropRate = 321;

/// What the party gains from the foe: the pools, and the chance out of 10,000 that its drop falls.
struct Gain {
    int64_t money;
    int64_t exp;
    int dropChance;
    bool operator==(const Gain&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Gain& g)
{
    return out << "money " << g.money << ", exp " << g.exp << ", drop chance " << g.dropChance;
}

/// The fixture's foe's gain with the reward's spoil raised by its percent, truncated.
Gain Raised(const KillReward& reward)
{
    const auto raised
        = [&](int value, Spoil spoil) { return reward.spoil == spoil ? value + value * reward.percent / 100 : value; };
    return { raised(kMoney, Spoil::Money), raised(kExp, Spoil::Exp), raised(kDropRate, Spoil::Drops) };
}

class KillRewardRows : public HitStepTest {
protected:
    /// Member 0 fells the foe in slot 12 with the action, after a blow of `softener` (where not 0) left it 1 HP; the
    /// foe is pooled after the action with its drop drawn as `draw` out of 10,000. Whether the drop fell.
    bool FellAndPool(int number, int draw, int softener = 0)
    {
        b.moneyPool = b.expPool = 0;
        std::ranges::fill(b.drops, 0);
        w.Member(0, 1);
        CUnit& foe = w.Enemy(12);
        foe.MoneyReward = kMoney;
        foe.ExpReward = kExp;
        foe.AddDropEntry(kDropItem, kDropRate);
        // The blows' damage is written, not rolled: what is held here is what a felled foe gives.
        if (softener != 0) {
            b.pendingHp[12] = foe.Hp - 1;
            Hit(softener, 0, 12);
            EXPECT_EQ(b.knockedOut[12], 0) << softener << " leaves the foe standing";
        }
        b.pendingHp[12] = foe.Hp;
        Hit(number, 0, 12);
        EXPECT_EQ(b.knockedOut[12], 1) << number << " fells the foe";
        const ScriptedRandom script{ { 10000, draw } };
        b.UpdateAfterAction();
        EXPECT_TRUE(script.Exhausted()) << "the drop is drawn";
        return b.drops[0] == kDropItem;
    }

    /// The party's gain from a foe the action fells, its drop's chance tried at `chance`: -1 unless a draw just
    /// under it drops and a draw at it does not.
    Gain GainAt(int number, int chance, int softener = 0)
    {
        const bool under = FellAndPool(number, chance - 1, softener);
        const bool at = FellAndPool(number, chance, softener);
        return { b.moneyPool, b.expPool, under && !at ? chance : -1 };
    }
};

TEST_F(KillRewardRows, EveryMembersFoeGivesTheSpoilOfItsRowRaisedByItsPercent)
{
    for (const KillReward& reward : roster_rules::kKillRewards) {
        SCOPED_TRACE(reward.spell);
        const Gain want = Raised(reward);
        EXPECT_EQ(GainAt(reward.spell, want.dropChance), want);
    }
}

TEST_F(KillRewardRows, AFoeFelledByAnotherActionGivesWhatItHadThoughTheSpellHitItFirst)
{
    const Gain plain{ kMoney, kExp, kDropRate };
    for (const int number : { 10000, 596 }) {
        SCOPED_TRACE(number);
        EXPECT_EQ(GainAt(number, kDropRate), plain);
    }
    for (const KillReward& reward : roster_rules::kKillRewards) {
        SCOPED_TRACE(reward.spell);
        EXPECT_EQ(GainAt(10000, kDropRate, reward.spell), plain);
    }
}

} // namespace kill_reward_rows
