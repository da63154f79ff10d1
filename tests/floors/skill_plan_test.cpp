// The town legs' skill plan: the order in which a member's points go, read from the skill page's list as a member of
// each role and place sees it.
#include "battle/unit.h"
#include "party/character.h"
#include "party/party.h"
#include "support/skill_plan.h"
#include "support/stat_world.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using road::OfferedSkill;
using road::SkillRole;
using road::SkillWish;

// A page as the skill page lists it: boosts (HP 1, attack 4 and magic 6 open, MP 2 without aptitude), the two EXP
// skills, a rally (130), two slayers (108 against the late bosses' kind, 100 against nobody's there), the plain
// attack's guard-passing skill 294 half learned, a skill that does nothing (201), one that only raises MP costs
// (259) and a spell at its first level.
std::vector<OfferedSkill> Page()
{
    return {
        { 1, 0, 5 },
        { 2, 0, 5, false },
        { 4, 0, 5 },
        { 6, 0, 5 },
        { 120, 0, 2 },
        { 121, 0, 2 },
        { 130, 0, 2 },
        { 108, 0, 2 },
        { 100, 0, 2 },
        { 294, 1, 2 },
        { 201, 0, 2 },
        { 259, 0, 2 },
        { 500, 1, 5 },
    };
}

constexpr int kPaying[] = { 108, 111 };

/// The ids of the plan's steps, one per step, in order.
std::vector<int> Ids(const std::vector<SkillWish>& plan)
{
    std::vector<int> ids;
    for (const SkillWish& wish : plan)
        ids.push_back(wish.id);
    return ids;
}

std::vector<int> Repeat(int id, int times)
{
    return std::vector<int>(size_t(times), id);
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const std::vector<int>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct PlanCase {
    const char* name;
    SkillRole role;
    bool front;
    std::vector<int> claimed;
    std::vector<int> expected;
};

void PrintTo(const PlanCase& c, std::ostream* out)
{
    *out << c.name;
}

class SkillPlanOrder : public testing::TestWithParam<PlanCase> {};

TEST_P(SkillPlanOrder, PointsGoWhereTheRoleAndPlaceNeedThemFirst)
{
    const PlanCase& c = GetParam();
    EXPECT_EQ(Ids(road::PlanSkills({ Page(), c.role, c.front }, kPaying, c.claimed)), c.expected);
}

// Every case: the rest of 294 first, then the bigger EXP skill (never the smaller one, which it overrides), and the
// wasted skills and the boost without aptitude nowhere. The rest goes a level of each at a time.
INSTANTIATE_TEST_SUITE_P(SkillPlan, SkillPlanOrder,
    testing::Values(PlanCase{ "FrontAttacker", SkillRole::Attacker, true, {},
                        Join({ { 294 }, Repeat(121, 2), Repeat(130, 2), Repeat(108, 2), Repeat(4, 5), Repeat(1, 5),
                            { 6, 100, 6, 100, 500, 6, 500, 6, 500, 6, 500 } }) },
        // In the reserve a rally never acts and no HP boost is needed first; a caster's spells come with its boost.
        PlanCase{ "ReserveCaster", SkillRole::Caster, false, {},
            Join({ { 294 }, Repeat(121, 2), Repeat(108, 2), Repeat(6, 5), Repeat(500, 4),
                { 1, 4, 130, 100, 1, 4, 130, 100, 1, 4, 1, 4, 1, 4 } }) },
        // A slayer another member holds adds nothing: it is not learned at all.
        PlanCase{ "FrontAttackerBesideTheSlayer", SkillRole::Attacker, true, { 108 },
            Join({ { 294 }, Repeat(121, 2), Repeat(130, 2), Repeat(4, 5), Repeat(1, 5),
                { 6, 100, 6, 100, 500, 6, 500, 6, 500, 6, 500 } }) }),
    [](const testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

TEST(SkillPlan, EachStepIsTheNextLevelOfItsSkill)
{
    const std::vector<SkillWish> plan = road::PlanSkills({ Page(), SkillRole::Caster, true }, kPaying, {});
    const std::vector<OfferedSkill> page = Page();
    for (const OfferedSkill& skill : page) {
        std::vector<int> levels;
        for (const SkillWish& wish : plan) {
            if (wish.id == skill.id)
                levels.push_back(wish.level);
        }
        std::vector<int> expected;
        for (int level = skill.level + 1; level <= skill.maxLevel && !levels.empty(); ++level)
            expected.push_back(level);
        EXPECT_EQ(levels, expected) << "skill " << skill.id;
    }
}

TEST(SkillPlan, TheGaugeSkillsComeBeforeTheGuardPassers)
{
    // The deep zones' walks are crossed only while the gauge stays low: the holder learns its gauge skill to the top
    // before the rest of 294.
    std::vector<OfferedSkill> page = Page();
    page.push_back({ 226, 0, 2 });
    const std::vector<int> ids = Ids(road::PlanSkills({ page, SkillRole::Caster, false }, kPaying, {}));
    ASSERT_GE(ids.size(), 3U);
    EXPECT_EQ(std::vector(ids.begin(), ids.begin() + 3), (std::vector{ 226, 226, 294 }));
}

TEST(SkillPlan, AHealerAlsoBoostsItsMpWhenItHasTheAptitude)
{
    std::vector<OfferedSkill> page = Page();
    std::ranges::find(page, 2, &OfferedSkill::id)->open = true;
    const std::vector<int> healer = Ids(road::PlanSkills({ page, SkillRole::Healer, false }, kPaying, {}));
    const std::vector<int> caster = Ids(road::PlanSkills({ page, SkillRole::Caster, false }, kPaying, {}));
    const auto firstMp = [](const std::vector<int>& ids) { return std::ranges::find(ids, 2) - ids.begin(); };
    EXPECT_EQ(firstMp(healer), 10) << "right after the magic boost";
    EXPECT_GT(firstMp(caster), 10);
}

TEST(SkillPlan, TheLateBossesPayForTheSlayersOfTheirKindsAndThePowersOfTheirWeakElements)
{
    // Floors 18 and 20's guardians and the final lord are inorganic, divine or other; one or another is weak to
    // fire, cold, nature, spirit, nether and physical, none to wind or mystic.
    EXPECT_EQ(road::LateBossPowers(), (std::vector{ 50, 51, 53, 55, 56, 57, 108, 111, 112 }));
}

class SkillRoleTest : public testing::Test, protected StatWorld {
protected:
    SkillRole RoleOf(int member)
    {
        CCharacter& c = *party.Characters[member];
        c.Number = member;
        c.Level = 30;
        c.RecalcStats(1);
        return road::RoleOf(c);
    }
};

TEST_F(SkillRoleTest, ARoleComesFromTheSpellsAndTheStrongerStat)
{
    // Member 1's third spell heals the own side; member 5 strikes with attack 136, member 16 casts with magic 132,
    // and neither has a spell that restores.
    EXPECT_EQ(RoleOf(1), SkillRole::Healer);
    EXPECT_EQ(RoleOf(5), SkillRole::Attacker);
    EXPECT_EQ(RoleOf(16), SkillRole::Caster);
}

} // namespace
