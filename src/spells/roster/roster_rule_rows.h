// The numbers of what roster spells do by their own class at the hit (the kinds in hit_rule_rows.h).
#pragma once

#include "battle/unit.h"
#include "spells/action/hit_rule_rows.h"

namespace roster_rules {

using hit_rules::Reach;

inline constexpr hit_rules::StatShift kSoulShotRaise{ 576, Reach::Caster, hit_rules::kFiveStats, { 13, 1, 1 } };
inline constexpr hit_rules::StatShift kGaleBladeRaise{ 586, Reach::Caster, hit_rules::kSpeedStat, { 22, 2 } };
inline constexpr hit_rules::StatShift kPyreShifts[] = {
    { 616, Reach::Caster, hit_rules::kMagicStat, { 19, 1 } },
    { 616, Reach::Caster, hit_rules::kDefenceAndMind, { -13, 1 } },
    { 616, Reach::Caster, hit_rules::kSpeedStat, { -9, 1 } },
};
/// Drawn only from the front, with the drain below.
inline constexpr hit_rules::StatShift kBlazeRiteLowering{ 702, Reach::Front, hit_rules::kFiveStats, { -10 } };
inline constexpr hit_rules::StatShift kWhirlFangShifts[] = {
    { 720, Reach::Caster, hit_rules::kSpeedStat, { 11, 1 } },
    { 720, Reach::Caster, hit_rules::kSpeedStat, { 18, 2 }, true },
};

inline constexpr hit_rules::Easing kEarthShotEasing{ 577, Reach::Caster, true, { 50 } };
/// 40 at level 1, 5 less a level above it.
inline constexpr hit_rules::Easing kShadowWardEasing{ 537, Reach::Front, false, { 45, -5 } };

inline constexpr hit_rules::SpentDowns kDarkCircleSpent{ 606, Reach::Caster, 150 };
inline constexpr hit_rules::SpentDowns kShadowHealClear{ 647, Reach::Target, 0 };
inline constexpr hit_rules::SpentDowns kWhirlBlessingClear{ 657, Reach::Target, 0 };

inline constexpr hit_rules::GaugeCut kSpiritBladeCut{ 705, Reach::Target, { 2, 3 }, { 17, 20 } };
inline constexpr hit_rules::GaugeCut kHolyRiteCut{ 707, Reach::HitUnits, { 3, 4 }, { 92, 100 } };
inline constexpr hit_rules::GaugeCut kSpiritDanceCut{ 730, Reach::FrontOthers, { 4, 5 }, { 4, 5 } };

inline constexpr hit_rules::FrontDrain kMoonDanceDrain{ 701, 1000, 1 };
inline constexpr hit_rules::FrontDrain kBlazeRiteDrain{ 702, 2400, 2 };

inline constexpr hit_rules::AilingBonus kEarthStormBonus{ 572, Reach::Damaged, kEffectPoison, { 150, 10 } };
/// 2000 at level 1, 200 more a level above it.
inline constexpr hit_rules::SureAilment kCometRainParalysis{ 684, Reach::Foes, kEffectParalysis, { 1800, 200 } };

inline constexpr hit_rules::HpCut kDarkWardCut{ 731, Reach::Front, { 2, 3 } };

/// Paid only from the front; never below 1 HP.
inline constexpr hit_rules::HpPrice kNetherFangPrice{ 700, true, { 35, -3 } };
inline constexpr hit_rules::HpPrice kShadowStancePrice{ 737, false, { 70, -5 } };

/// The 27 is the spell's base cost, whatever the caster actually pays.
inline constexpr hit_rules::MpBurn kArcaneBlastBurn{ 507, 2, 27 };
inline constexpr hit_rules::MpBurn kPhantomRainBurn{ 713, 1, 0 };

inline constexpr hit_rules::KillReward kKillRewards[] = {
    { 600, hit_rules::Spoil::Money, 66 },
    { 601, hit_rules::Spoil::Drops, 100 },
    { 602, hit_rules::Spoil::Exp, 66 },
};

} // namespace roster_rules
