// The skills and equipment pieces that raise what a won battle gives: its experience, its money, the foes' drop
// chances. The victory computes with these rows and the skill and item texts are held to them.
#pragma once

namespace passive_rule {

enum class Reward { Exp, Money, Drops };

/// A bonus in percent of a reward: `frontPercent` x level while a holder stands in the front row, otherwise
/// `reservePercent` x level / `reserveDivisor`, rounded down. The level is the front's best holder's, or the whole
/// party's best where `partyLevelInFront`; out of the front it is always the party's best.
struct RewardBonus {
    int skill;
    Reward reward;
    int frontPercent;
    int reservePercent;
    int reserveDivisor;
    bool partyLevelInFront;
};

// clang-format off
inline constexpr RewardBonus kPartyExp     {  255, Reward::Exp,    6, 6,  1, true  }; ///< anywhere in the party
inline constexpr RewardBonus kSongExp      { 1121, Reward::Exp,    3, 0,  1, false }; ///< the front only
inline constexpr RewardBonus kMoneyBonuses[] = {
    {  209, Reward::Money,  2, 6, 10, false },
    {  249, Reward::Money,  2, 6, 10, false },
};
inline constexpr RewardBonus kDropBonuses[] = {
    {  208, Reward::Drops,  4, 1,  1, true  },
    {  244, Reward::Drops, 20, 5,  1, true  },
};
// clang-format on

/// A member's own experience in percent per level; the larger of the two counts.
struct OwnExp {
    int skill;
    int percent;
};
inline constexpr OwnExp kFoughtExp{ 120, 6 }; ///< for a battle fought
inline constexpr OwnExp kFormationExp{ 121, 12 }; ///< in the formation at a won battle's end

/// An equipment piece's bonus in percent, for each member wearing it: to the battle's money, or to the wearer's
/// own experience.
struct ItemReward {
    int item;
    Reward reward;
    int percent;
};
inline constexpr ItemReward kMoneyCharm{ 25, Reward::Money, 4 };
inline constexpr ItemReward kExpBooks[] = { { 26, Reward::Exp, 6 }, { 27, Reward::Exp, 10 } };

} // namespace passive_rule
