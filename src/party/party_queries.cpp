/*
 * Answers questions about the roster and prices levels and stat steps. The queries read Characters
 * and FormationSlots without changing them; those that ask Joined give a fixed result for a
 * character who has not joined, and those that walk the formation pass over 0, the empty slot. The
 * cost functions depend on their arguments alone, and where they truncate is part of the result.
 */
#include "party/learned_skills.h"
#include "party/party.h"
#include "system/float24.h"

#include <algorithm>

// Gives -1 for a character who has not joined, 0 for one who has but holds no slot, 1 for the
// front row and 2 for the slots behind it.
int CParty::FormationStatus(int n) const
{
    if (!Joined(n)) {
        return -1;
    }
    for (int i = 0; i < kFormationSlots; ++i) {
        if (FormationSlots[i] == n) {
            return i < kFrontRowSlots ? 1 : 2;
        }
    }
    return 0;
}

int CParty::SkillLevel(int n, int id) const
{
    if (!Joined(n)) {
        return 0;
    }
    return Characters[n]->SkillLevel(id);
}

void CParty::AddSkillsTo(LearnedSkills& skills, int n) const
{
    if (Joined(n))
        skills.Add(*Characters[n]);
}

int CParty::BestSkillLevelAll(int id) const
{
    int best = 0;
    for (int n : FormationSlots) {
        if (n != 0) {
            best = std::max(best, SkillLevel(n, id));
        }
    }
    return best;
}

// Item 0 matches a slot that holds 0, the value a fresh character has in its slots.
int CParty::HasEquipped(int n, int item) const
{
    if (!Joined(n)) {
        return 0;
    }
    const auto& slots = Characters[n]->EquipSlots;
    return std::ranges::find(slots, item) != std::end(slots) ? 1 : 0;
}

int CParty::BonusSum(int n) const
{
    if (n < 0 || n >= kRosterSize) {
        return 0;
    }
    int sum = 0;
    for (int points : Characters[n]->StatPoints) {
        sum += points;
    }
    return sum;
}

int CParty::CanLevelUp(int n) const
{
    if (!Joined(n)) {
        return 0;
    }
    const CCharacter& c = *Characters[n];
    return c.Exp >= ExpForLevel(c.Level, c.ExpPercent) ? 1 : 0;
}

int CParty::JoinedCount() const
{
    // The characters are roster numbers 1 to 48; the preview record never counts.
    constexpr int kLastCharacter = 48;
    int count = 0;
    for (int n = 0; n <= kLastCharacter; ++n)
        count += Joined(n) ? 1 : 0;
    return count;
}

int CParty::AverageLevel() const
{
    // With three joined and two of them placed at levels 10 and 20, the result is 30 / 3 = 10,
    // given at least three formation slots. The max keeps the divisor at 1 when nobody has joined.
    const int joined = JoinedCount();
    int sum = 0;
    for (int n : FormationSlots) {
        if (n > 0 && n < kRosterSize) {
            sum += Characters[n]->Level;
        }
    }
    // Joined characters left out of the formation still count towards the divisor.
    return sum / std::max(1, std::min(joined, kFormationSlots));
}

int CParty::MaxLevel() const
{
    int best = 0;
    for (int n : FormationSlots) {
        if (n > 0 && n < kRosterSize) {
            best = std::max(best, Characters[n]->Level);
        }
    }
    return best;
}

std::int64_t CParty::ExpForLevel(int level, int percent)
{
    // In exact arithmetic, level 10 gives 220 * 5 = 1100 at 100 percent and 550 at 50 percent. The
    // amount is truncated once before the percentage and once after it.
    const std::int32_t a = 20 * (level + 1);
    const Float24 m = Float24(level) * 0.4 + 1.0;
    const std::int64_t x = (Float24(a) * m).Trunc();
    return (Float24(x) * Float24(percent) / 100.0).Trunc();
}

std::int64_t CParty::ExpForLevels(int first, int count, int percent)
{
    std::int64_t sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += ExpForLevel(first + i, percent);
    }
    return sum;
}

namespace {

std::int32_t AffinityUpCost(int n, int percent)
{
    // The cost is carried at a hundred times its size so that the truncations cost little: n = 2
    // runs through 7200, 7488 and 7787, and the division then leaves 77.
    std::int32_t c = (n + 4) * 1200;
    // Every step truncates, so the compound rise is not a single power of 1.04.
    for (int i = 0; i < n; ++i) {
        c = (Float24(c) * 104.0 / 100.0).TruncInt();
    }
    c /= 100;
    return (Float24(c) * Float24(percent) / 100.0).TruncInt();
}

} // namespace

std::int32_t CParty::StatusUpCost(int k, int n, int percent)
{
    if (k >= 0 && k <= 5) {
        // For n = 10 at 100 percent this is 12 * 250 / 100 = 30, and the surcharge of 300 / 112
        // truncates to 2, so the step costs 32. The surcharge is taken from the cost already
        // scaled by percent.
        std::int32_t c = (n + 2) * 250 / 100;
        c = (Float24(c) * Float24(percent) / 100.0).TruncInt();
        return c + (Float24(c) * Float24(n) / 112.0).TruncInt();
    }
    if (k >= 6 && k <= 13) {
        return AffinityUpCost(n, percent);
    }
    return 0;
}

std::int32_t CParty::LegacyStatusUpCost(int k, int n, int percent)
{
    if (k >= 0 && k <= 8) {
        // Has no surcharge that grows with n, so n = 10 at 100 percent costs 30 here.
        return ((n + 2) * 5 / 2) * percent / 100;
    }
    if (k >= 9 && k <= 13) {
        return AffinityUpCost(n, percent);
    }
    return 0;
}
