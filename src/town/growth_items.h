// The item numbers of the items that raise a character: the skill item, the stat boosts and the aptitudes.
#pragma once

inline constexpr int kSkillItem = 808;
inline constexpr int kFirstBoostItem = 809;
inline constexpr int kLastBoostItem = 816;
/// How many of each stat boost one character may take; the boosts' texts give it.
inline constexpr int kBoostLimit = 10;
inline constexpr int kFirstAptitudeItem = 827;
inline constexpr int kLastAptitudeItem = 838;
