// The level of a skill that works while its holder stands where its row says: the front's best holder's, or the
// whole party's best.
#pragma once

#include "battle/battle.h"
#include "tables/passive_rule_rows.h"

inline int StandingLevel(const CBattle& b, passive_rule::Stand stand, int skill)
{
    return stand == passive_rule::Stand::Front ? b.FrontSkillLevel(skill) : b.PartySkillLevel(skill);
}
