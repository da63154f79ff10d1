// The numbers of what enemy skills do by their own class (the kinds in hit_rule_rows.h).
#pragma once

#include "battle/unit.h"
#include "spells/action/hit_rule_rows.h"

namespace enemy_rules {

/// One chance in three for each stat.
inline constexpr hit_rules::DrawnLowering kCometLowering{ 20055, hit_rules::kFiveStats, 2, -25, { 75, 5 } };

inline constexpr hit_rules::MaxHpHeal kHalfHeals[] = {
    { 20117, hit_rules::Reach::Caster, { 1, 2 } },
    { 20123, hit_rules::Reach::Caster, { 1, 2 } },
};
/// The ally's HP halved for the caster's strength.
inline constexpr hit_rules::HpCut kSacrificeCut{ 20136, hit_rules::Reach::Target, { 1, 2 } };
inline constexpr hit_rules::StatShift kSacrificeRaise{ 20136, hit_rules::Reach::Caster, hit_rules::kFiveStats, { 40 } };
inline constexpr hit_rules::SureAilment kFrontParalysis{ 20137, hit_rules::Reach::Front, kEffectParalysis, { 8000 } };

} // namespace enemy_rules
