#include "support/skill_plan.h"

#include "battle/unit.h"
#include "enemies/boss_enemy_rows.h"
#include "party/character.h"
#include "spells/action/action_rows.h"
#include "spells/roster/roster_rows_01_16.h"
#include "spells/roster/roster_rows_17_32.h"
#include "spells/roster/roster_rows_33_48.h"

#include <algorithm>
#include <array>

namespace road {
namespace {

    /// Items counting twice, the target's defence and mind at a tenth, a plain attack's power up and the target's
    /// guard down, the target's defence and mind at half, damage at least a share of the attack: what lets a member
    /// hurt a foe whose defence turns its blows into 1 HP.
    constexpr int kPassers[] = { 257, 261, 294, 296, 225 };
    /// The first passers, which change a fight the most.
    constexpr size_t kFightChangers = 3;
    /// The skills that slow the encounter gauge: the formation's best holder of each counts. The far parts of the
    /// deep floors are walked over stretches of a hundred steps and more, whose enemies beat the party before its
    /// first command, so the holders learn them before anything else.
    constexpr int kGaugeSkills[] = { 226, 1122, 342 };
    /// The EXP skills: the holder's own in the formation (which overrides the smaller one), the whole party's, and
    /// the style's front-row one.
    constexpr int kExpSkills[] = { 121, 255, 1121 };
    constexpr int kSmallExpSkill = 120;
    /// The target's raised defence ignored, its lowered defence counting twice, raises counted as lowerings,
    /// resisted elements passed and each action's damage raised: damage against the foes that guard themselves.
    constexpr int kDamageSkills[] = { 216, 295, 340, 237, 269, 268 };
    constexpr int kFirstRally = 130;
    constexpr int kLastHex = 139;
    constexpr int kFirstElementPower = 50;
    constexpr int kLastElementPower = 59;
    constexpr int kFirstSlayer = 100;
    constexpr int kLastSlayer = 112;
    /// Skills the page sells that do nothing in a battle or the dungeon, and 259, which only multiplies the MP
    /// every spell costs.
    constexpr int kWasted[] = { 201, 259, 262, 274, 291, 341 };
    /// The boosts of each stat: the boost, its sub boost and its high boost.
    constexpr std::array<int, 3> kHpBoosts = { 1, 13, 25 };
    constexpr std::array<int, 3> kMpBoosts = { 2, 14, 26 };
    constexpr std::array<int, 3> kAttackBoosts = { 4, 16, 28 };
    constexpr std::array<int, 3> kMagicBoosts = { 6, 18, 30 };
    /// The floors 18 and 20 guardians and the final battle's lord.
    constexpr int kLateBosses[] = { 9180, 9181, 9182, 9200, 9201, 9202 };
    constexpr int kNeutralAffinity = 100;
    constexpr int kElements = 8;
    constexpr int kRaces = 13;
    constexpr int kFirstSpell = 500;
    constexpr int kLastSpell = 738;

    bool In(std::span<const int> list, int id)
    {
        return std::ranges::find(list, id) != list.end();
    }

    class Planner {
    public:
        explicit Planner(const SkillSheet& sheet) : sheet(sheet) {}

        /// Every level left of `id`, if the page offers it to the member.
        void Whole(int id)
        {
            const auto skill = std::ranges::find(sheet.offered, id, &OfferedSkill::id);
            if (skill == sheet.offered.end() || !skill->open || Planned(id))
                return;
            planned.push_back(id);
            for (int level = skill->level + 1; level <= skill->maxLevel; ++level)
                wishes.push_back({ id, level });
        }

        void Whole(std::span<const int> ids)
        {
            for (const int id : ids)
                Whole(id);
        }

        /// The `wanted` skills not planned yet, a level of each in the page's order, round after round.
        void Rounds(const auto& wanted)
        {
            std::vector<OfferedSkill> rest;
            for (const OfferedSkill& skill : sheet.offered) {
                if (skill.open && !Planned(skill.id) && wanted(skill.id))
                    rest.push_back(skill);
            }
            for (const OfferedSkill& skill : rest)
                planned.push_back(skill.id);
            int rounds = 0;
            for (const OfferedSkill& skill : rest)
                rounds = std::max(rounds, skill.maxLevel);
            for (int level = 1; level <= rounds; ++level) {
                for (const OfferedSkill& skill : rest) {
                    if (skill.level < level && level <= skill.maxLevel)
                        wishes.push_back({ skill.id, level });
                }
            }
        }

        bool Offered(int id) const
        {
            return std::ranges::find(sheet.offered, id, &OfferedSkill::id) != sheet.offered.end();
        }

        std::vector<SkillWish> wishes;

    private:
        bool Planned(int id) const { return In(planned, id); }

        const SkillSheet& sheet;
        std::vector<int> planned;
    };

} // namespace

bool SharedPower(int skill)
{
    return (skill >= kFirstElementPower && skill <= kLastElementPower)
        || (skill >= kFirstSlayer && skill <= kLastSlayer);
}

bool SlowsTheGauge(int skill)
{
    return In(kGaugeSkills, skill);
}

bool ChangesFights(int skill)
{
    return In(std::span(kPassers).first(kFightChangers), skill);
}

std::vector<SkillWish> PlanSkills(const SkillSheet& sheet, std::span<const int> paying, std::span<const int> claimed)
{
    Planner plan(sheet);
    plan.Whole(kGaugeSkills);
    plan.Whole(kPassers);
    plan.Whole(kExpSkills);
    plan.Whole(kDamageSkills);
    // Rallies and hexes act on the holder's turn, and only the front row takes turns.
    if (sheet.front) {
        for (int id = kFirstRally; id <= kLastHex; ++id)
            plan.Whole(id);
    }
    for (const int id : paying) {
        if (!In(claimed, id))
            plan.Whole(id);
    }
    if (sheet.role == SkillRole::Attacker)
        plan.Whole(kAttackBoosts);
    else
        plan.Whole(kMagicBoosts);
    if (sheet.role == SkillRole::Healer)
        plan.Whole(kMpBoosts);
    if (sheet.front)
        plan.Whole(kHpBoosts);
    // A caster's or a healer's spells are what it does in a battle: each level adds to their power.
    if (sheet.role != SkillRole::Attacker)
        plan.Rounds([](int id) { return id >= kFirstSpell && id <= kLastSpell; });
    const bool bigExp = plan.Offered(kExpSkills[0]);
    plan.Rounds([&](int id) {
        return !In(kWasted, id) && !(id == kSmallExpSkill && bigExp) && !(SharedPower(id) && In(claimed, id));
    });
    return std::move(plan.wishes);
}

std::vector<int> LateBossPowers()
{
    std::vector<int> powers;
    const auto add = [&](int id) {
        if (!In(powers, id))
            powers.push_back(id);
    };
    for (const int boss : kLateBosses) {
        const auto traits = std::ranges::find(kBossTraits, boss, &EnemyTraits::number);
        if (traits == std::end(kBossTraits))
            continue;
        for (int race = 0; race < kRaces; ++race) {
            if (traits->races & (1 << race))
                add(kFirstSlayer + race);
        }
        for (int element = 0; element < kElements; ++element) {
            if (traits->affinities[element] < kNeutralAffinity)
                add(kFirstElementPower + element);
        }
    }
    std::ranges::sort(powers);
    return powers;
}

SkillRole RoleOf(const CCharacter& member)
{
    const auto restores = [](const SkillSlot& slot) {
        if (slot.Id < kFirstSpell || slot.Id > kLastSpell)
            return false;
        const ActionRow* row = nullptr;
        for (const std::span<const ActionRow> rows : { std::span<const ActionRow>(roster_rows::kSpellRows01to16),
                 std::span<const ActionRow>(roster_rows::kSpellRows17to32),
                 std::span<const ActionRow>(roster_rows::kSpellRows33to48) }) {
            if (!row)
                row = FindRow(rows, slot.Id);
        }
        const bool onAllies = row && row->targetKind >= kTargetOneAlly && row->targetKind <= kTargetSelf;
        return onAllies && (row->attackCoef < 0 || row->magicCoef < 0);
    };
    if (std::ranges::any_of(member.SkillSlots, restores))
        return SkillRole::Healer;
    return member.StatFinal[kStatMagic] > member.StatFinal[kStatAttack] ? SkillRole::Caster : SkillRole::Attacker;
}

} // namespace road
