// The numbers of what enemy skills do by their own class (the kinds in hit_rule_rows.h).
#pragma once

#include "spells/action/hit_rule_rows.h"

namespace enemy_rules {

/// One chance in three for each stat.
inline constexpr hit_rules::DrawnLowering kCometLowering{ 20055, hit_rules::kFiveStats, 2, -25, { 75, 5 } };

} // namespace enemy_rules
