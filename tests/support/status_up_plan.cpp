#include "support/status_up_plan.h"

#include "battle/battle.h"
#include "battle/encounter_rows.h"
#include "battle/unit.h"
#include "enemies/ordinary_enemy_rows.h"
#include "enemies/row_enemy.h"
#include "party/character.h"
#include "party/party.h"

#include <algorithm>

namespace road {
namespace {

    /// A candidate of an encounter row drawn this many times or more is one the party meets often.
    constexpr int kCommonCopies = 100;

} // namespace

std::vector<Steps> PlanSteps(const CParty& party, std::int64_t wantedSpeed)
{
    std::vector<Steps> plan;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        const int member = party.FormationSlots[slot];
        if (member <= 0 || member >= kRosterSize || !party.Characters[member])
            continue;
        const CCharacter& c = *party.Characters[member];
        plan.push_back({ member, c.StatFinal[kStatMagic] > c.StatFinal[kStatAttack] ? kMagicRow : kAttackRow });
        plan.push_back({ member, kHpRow });
        plan.push_back({ member, kSpeedRow });
    }
    const auto nextCost = [&](const Steps& steps) {
        const CCharacter& c = *party.Characters[steps.member];
        return std::int64_t(CParty::StatusUpCost(steps.row, c.StatPoints[steps.row] + steps.count, c.CostPercent));
    };
    const auto weighed = [&](const Steps& steps) {
        return steps.row == kHpRow || steps.row == kSpeedRow ? nextCost(steps) / 2 : nextCost(steps);
    };
    // A speed step adds two to the speed's percent, of which the speed shown is the share.
    const auto slow = [&](const Steps& steps) {
        const CCharacter& c = *party.Characters[steps.member];
        const std::int64_t percent = std::max<std::int64_t>(c.StatPercent[kStatSpeed], 1);
        return c.StatFinal[kStatSpeed] * (percent + 2 * steps.count) / percent < wantedSpeed;
    };
    for (std::int64_t money = party.Money;;) {
        // A step the game would give for nothing ends the plan rather than the money.
        const auto affordable = [&](const Steps& steps) {
            return nextCost(steps) > 0 && nextCost(steps) <= money && (steps.row != kSpeedRow || slow(steps));
        };
        Steps* cheapest = nullptr;
        for (Steps& steps : plan) {
            if (affordable(steps) && (!cheapest || weighed(steps) < weighed(*cheapest)))
                cheapest = &steps;
        }
        if (!cheapest)
            break;
        money -= nextCost(*cheapest);
        ++cheapest->count;
    }
    return plan;
}

std::int64_t WantedSpeed(int deepestFloor, int frontLevel)
{
    std::int64_t fastest = 0;
    for (const EncounterRow& row : kEncounterRows) {
        if (row.floor > deepestFloor || row.area.kind == AreaKind::DeepZone)
            continue;
        for (const EncounterCandidate& candidate : row.candidates) {
            const EnemyStatSet* set = FindStatSet(kEnemyStatSets, candidate.number, candidate.variant);
            if (set && candidate.copies >= kCommonCopies && set->level <= frontLevel)
                fastest = std::max(fastest, set->speed);
        }
    }
    // Floor 19's common enemies, 176 to 222 in their rows, act at 224 to 313 in battle.
    return fastest * 3 / 2;
}

} // namespace road
