#include "tables/class_skill.h"

std::int32_t SkillCost[kSkillIds];
std::int32_t SkillMaxLevel[kSkillIds];
