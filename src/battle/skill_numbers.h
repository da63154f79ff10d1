// The numbers of the skills the battle reads by number, named for what each does in its rule. The skills whose rule
// reads a number a text gives have their row, number included, in the rows of tables/ instead.
#pragma once

inline constexpr int kIgnoreRaisesSkill = 216; ///< the foe's raised stats are ignored
inline constexpr int kSwapInActSkill = 217; ///< acts at once when swapped in
inline constexpr int kInvertedAttackLossSkill = 232; ///< lowered attack and magic work as raises
inline constexpr int kActAgainOnKillSkill = 245; ///< acts again after a kill
inline constexpr int kInvertedDefenceLossSkill = 250; ///< lowered defence and mind work as raises
inline constexpr int kDoubledLossSkill = 272; ///< lowered stats count double
inline constexpr int kExploitLossSkill = 295; ///< the foe's lowered defence and mind count double
inline constexpr int kOverhealSkill = 297; ///< own healing may pass the maximum HP
inline constexpr int kInvertedSpeedLossSkill = 303; ///< lowered speed works as a raise
inline constexpr int kWideBarrierSkill = 305; ///< the barriers reach the reserve
inline constexpr int kBetterGuardSkill = 309; ///< allies may guard with the better of defence and mind
inline constexpr int kInvertRaisesSkill = 340; ///< raises count as losses
