// The numbers of what sub-class actions do by their own class at the hit (the kinds in hit_rule_rows.h).
#pragma once

#include "spells/action/hit_rule_rows.h"

namespace subclass_rules {

using hit_rules::Reach;

inline constexpr hit_rules::StatShift kStrongShotRaise{ 1300, Reach::Caster, hit_rules::kDefenceStat, { 9, 3 }, false,
    2 };
inline constexpr hit_rules::StatShift kGaleFlashRaise{ 1310, Reach::Caster, hit_rules::kSpeedStat, { 7, 1 }, false, 2 };

inline constexpr hit_rules::RaiseBoost kTreeBlessingBoost{ 1390, Reach::Target, { 25, 5 } };
/// 3000 at level 1, 600 more a level above it.
inline constexpr hit_rules::GaugeAfter kFlowerBlessingGauge{ 1391, { 2400, 600 } };
inline constexpr hit_rules::MpGift kStarWardGift{ 1380, Reach::FrontOthers, 3 };
inline constexpr hit_rules::GaugeShift kSpiritLawShift{ 1420, Reach::FrontAndFoes, { 0, 1000 } };
inline constexpr hit_rules::GaugeShift kDarkLawShift{ 1421, Reach::FrontAndFoes, { 0, -1000 } };

} // namespace subclass_rules
