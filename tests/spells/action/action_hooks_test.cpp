// The constructor sequence's hooks: a class with computed values sees each step in order and may change what the
// step left; the enemy step runs only for an enemy caster of a class with an enemy row.
#include "spells/action/action.h"
#include "spells/roster/roster_rows_01_16.h"
#include "support/caster_fixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class HookedAction final : public CAction {
public:
    HookedAction(int number, int level, CBattle* battle)
        : CAction(kRoster01to16Tables, number, level, battle, ActionBuild::Deferred)
    {
        Construct();
    }

    std::vector<ActionStep> steps;
    int scaledPower = 0;

protected:
    void Hook(ActionStep step) override
    {
        steps.push_back(step);
        if (step == ActionStep::Power) {
            scaledPower = power;
            power = 999;
        }
        if (step == ActionStep::Bonuses)
            effects[1].chance += 1; // the party rows add on top
    }
};

TEST(ActionHookTest, AHookSeesEveryStepInOrderAndChangesWhatItLeft)
{
    CasterWorld w;
    const HookedAction a(500, 2, w.battle.get());
    using enum ActionStep;
    EXPECT_EQ(a.steps, (std::vector<ActionStep>{ Cost, Values, Power, Bonuses, Rows, Done }));
    EXPECT_EQ(a.scaledPower, 147) << "the hook runs after the level scaling";
    EXPECT_EQ(a.power, 999);
    EXPECT_EQ(a.effects[1].chance, 71) << "the paralysis row of level 2 adds to the hook's 1";
    EXPECT_EQ(a.mpCost, 5);
}

TEST(ActionHookTest, TheEnemyStepRunsForAnEnemyCasterAndOverwritesTheHooksPower)
{
    CasterWorld w(12);
    const HookedAction enemy(525, 1, w.battle.get());
    using enum ActionStep;
    EXPECT_EQ(enemy.steps, (std::vector<ActionStep>{ Cost, Values, Power, Bonuses, Rows, Enemy, Done }));
    EXPECT_EQ(enemy.power, 130);
    EXPECT_EQ(enemy.mpCost, 0);

    const HookedAction noBranch(500, 1, w.battle.get());
    EXPECT_EQ(noBranch.steps.size(), 6u) << "a class without an enemy row keeps its party values";
    EXPECT_EQ(noBranch.mpCost, 5);
}

} // namespace
