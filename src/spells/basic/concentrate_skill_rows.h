// The unique skills that act only when their holder uses concentrate, with their numbers. The concentrate action
// computes with these and the skills' texts are held to them, so a number cannot change in one place only.
#pragma once

namespace concentrate {

/// Pays TP to restore a share of the maximum when the current value is at or below a share of it.
struct Refill {
    int skill;
    int atOrBelowPercent;
    int tpCost;
    int percentOfMax;
};

/// A fixed amount plus an amount per skill level.
struct Scaled {
    int skill;
    int base;
    int perLevel;
};

inline constexpr Refill kMpRefill{ 214, 33, 5, 50 };
inline constexpr Refill kHpRefill{ 220, 66, 3, 66 };
inline constexpr Scaled kMoreMp{ 233, 0, 2 }; ///< MP gained on top, per level
inline constexpr Scaled kRegenHeal{ 236, 2, 0 }; ///< heals this many times the HP regeneration, in percent of max HP
inline constexpr Scaled kMpMultiplier{ 259, 1, 1 }; ///< the MP gained so far is multiplied by base + level
inline constexpr Scaled kNextHitBoost{ 268, 60, 40 }; ///< percent added to the damage of the next action
inline constexpr Scaled kTakeOverLowering{ 273, 0, 30 }; ///< percent of each front ally's lowered stats taken over
inline constexpr int kTakeOverFloor = -50; ///< the holder's own stats are never lowered past this
inline constexpr Scaled kLateMp{ 284, 0, 1 }; ///< MP gained on top, per level, after the multiplier
inline constexpr Scaled kFrontMp{ 286, 1, 0 }; ///< MP each other front ally regains
inline constexpr Scaled kCheer{ 304, 66, 0 }; ///< percent raised on every stat of roster member 12
inline constexpr int kCheeredMember = 12;

/// Concentrate restores this many times the holder's MP regeneration, which 306 raises.
inline constexpr int kMpRegenTimes = 2;
inline constexpr int kMpRegenSkill = 306;

inline constexpr int kSkills[] = { 214, 220, 233, 236, 259, 268, 273, 284, 286, 304 };

} // namespace concentrate
