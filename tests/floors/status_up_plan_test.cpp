// The town legs' status-up plan: what the money left after a leg buys for the front row.
#include "battle/battle.h"
#include "battle/unit.h"
#include "party/character.h"
#include "party/party.h"
#include "support/status_up_plan.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kSlowMember = 1;
constexpr int kFastMember = 2;
constexpr int kReserveMember = 3;

class StatusUpPlanTest : public testing::Test {
protected:
    StatusUpPlanTest()
    {
        std::ranges::fill(party.FormationSlots, 0);
        for (const auto& [slot, member, speed] : { std::tuple(0, kSlowMember, 100), std::tuple(1, kFastMember, 400),
                 std::tuple(kFrontSlots, kReserveMember, 100) }) {
            party.FormationSlots[slot] = member;
            party.JoinedFlag[member] = 1;
            CCharacter& c = *party.Characters[member];
            c.Number = member;
            c.CostPercent = 100;
            c.StatFinal[kStatAttack] = 1000;
            c.StatFinal[kStatSpeed] = speed;
            c.StatPercent[kStatSpeed] = 100;
        }
    }

    int Bought(const std::vector<road::Steps>& plan, int member, int row) const
    {
        const auto steps
            = std::ranges::find_if(plan, [&](const road::Steps& s) { return s.member == member && s.row == row; });
        return steps == plan.end() ? 0 : steps->count;
    }

    std::int64_t Cost(const std::vector<road::Steps>& plan) const
    {
        std::int64_t cost = 0;
        for (const road::Steps& steps : plan) {
            const CCharacter& c = *party.Characters[steps.member];
            for (int step = 0; step < steps.count; ++step)
                cost += CParty::StatusUpCost(steps.row, c.StatPoints[steps.row] + step, c.CostPercent);
        }
        return cost;
    }

    CParty party;
};

// Each speed step adds two to the speed's percent: the slow member at 100 needs 25 steps to reach 150, and buys no
// 26th however much money is left; a member already as fast as wanted, and the reserve, buy none.
TEST_F(StatusUpPlanTest, SpeedStepsStopAtTheWantedSpeed)
{
    party.Money = 10'000'000;
    for (const auto& [wanted, slowSteps] : { std::pair(150, 25), std::pair(100, 0), std::pair(151, 26) }) {
        const std::vector<road::Steps> plan = road::PlanSteps(party, wanted);
        EXPECT_EQ(Bought(plan, kSlowMember, road::kSpeedRow), slowSteps) << "wanted " << wanted;
        EXPECT_EQ(Bought(plan, kFastMember, road::kSpeedRow), 0) << "wanted " << wanted;
        EXPECT_EQ(Bought(plan, kReserveMember, road::kHpRow), 0) << "the reserve";
        EXPECT_GT(Bought(plan, kSlowMember, road::kAttackRow), 0) << "the money left goes on";
        EXPECT_LE(Cost(plan), party.Money);
    }
}

// The front row's speed is set by the fastest common enemy of the floors reached, half again: none before a floor
// is reached, floor 19's 290 (222) once it is, and floor 20's 295 (578) only for a front row at its level (83).
TEST(WantedSpeedTest, TheFastestCommonEnemyOfTheFloorsReached)
{
    EXPECT_EQ(road::WantedSpeed(0, 150), 0);
    EXPECT_EQ(road::WantedSpeed(19, 150), 333);
    EXPECT_EQ(road::WantedSpeed(20, 150), 867);
    EXPECT_EQ(road::WantedSpeed(20, 82), 333);
}

} // namespace
