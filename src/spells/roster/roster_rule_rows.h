// The numbers of what roster spells do by their own class at the hit (the kinds in hit_rule_rows.h).
#pragma once

#include "battle/unit.h"
#include "spells/action/hit_rule_rows.h"
#include "tables/unique_skill_rows.h"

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

inline constexpr hit_rules::Gamble kStrongFlashGamble{ 565, 16, 6, 3, 8, 2, 4, 3 };
inline constexpr hit_rules::AilingOnly kNetherBurstFear{ 568, kEffectFear };

/// A level-0 borrow writes 0 and so empties the gauge it means to fill.
inline constexpr hit_rules::GaugeSet kStormHealFill{ 588, Reach::Target, { 0, 10000 } };
inline constexpr hit_rules::CureHeal kStormBlessingCure{ 593, { 60, 4 }, { 35, 5 } };
inline constexpr hit_rules::MaxHpHeal kShadowHealHeal{ 647, Reach::Target, { 1, 2 } };
/// Only from the front; a foe's cast heals the foe's side alike.
inline constexpr hit_rules::MaxHpHeal kForestCircleHeal{ 711, Reach::Front, { 1, 10 } };

inline constexpr hit_rules::ReserveRally kBarrierRallies[] = {
    { 673, passive_rule::kWideBarrier.skill, hit_rules::kAttackAndMagic, { 11, 1 } },
    { 674, passive_rule::kWideBarrier.skill, hit_rules::kDefenceAndMind, { 11, 1 } },
};

inline constexpr hit_rules::RaiseStrip kHolyShotStrip{ 697, Reach::Target, { 20, 4 } };
inline constexpr hit_rules::AilmentGrowth kEarthRainGrowth{ 712, Reach::HitUnits, 8, 4 };

/// ピピ (12) and ルミナ (35).
inline constexpr hit_rules::MemberBonus kFierceStrikeBonuses[] = {
    { 717, 12, 50, 0, 500 },
    { 717, 35, 0, 50, 500 },
};

inline constexpr hit_rules::MpToGauge kCometStanceGauge{ 718, 400 };
inline constexpr hit_rules::ChangeCopy kPrayerHealCopy{ 724, 3, 5 };
/// Power 100 at level 2, the common step of 5 a level; the coefficient 0 at level 1, 4 more a level.
inline constexpr hit_rules::HealFromLevel kNetherWardHeal{ 738, 2, { 95, 5 }, { 4, -4 } };

/// One chance in three for each stat; drawn after the enemy values, so a foe's cast draws the same rows.
inline constexpr hit_rules::DrawnLowering kFlameWaveLowering{ 607, hit_rules::kFiveStats, 2, -25, { 75, 5 } };

inline constexpr hit_rules::KillReward kKillRewards[] = {
    { 600, hit_rules::Spoil::Money, 66 },
    { 601, hit_rules::Spoil::Drops, 100 },
    { 602, hit_rules::Spoil::Exp, 66 },
};

} // namespace roster_rules
