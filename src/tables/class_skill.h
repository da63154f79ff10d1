#pragma once

#include <cstdint>
#include <string_view>

class CParty;

inline constexpr int kSkillIds = 1500;

/// Skill points one learned level of each skill id costs; filled by the CClassSkill constructor.
extern std::int32_t SkillCost[kSkillIds];
/// Highest learnable level of each skill id; 0 means the entry can never be bought.
extern std::int32_t SkillMaxLevel[kSkillIds];

/// The name of skill `id` as the battle shows it: its skill-list name without the 「」 and the padding after them
/// (a name without brackets as it stands; empty for an id without texts).
std::string_view BareSkillName(int id);

/// The skill table: the texts of every skill id and the passive effects on a character's stats.
class CClassSkill {
public:
    /// Fills the texts and the SkillCost and SkillMaxLevel arrays.
    CClassSkill();

    /// Adds the permanent stat effect of skill `id` at level `lv` to roster number r's record (nothing for r = 0,
    /// or for a skill whose effects act elsewhere).
    void ApplyPassive(int r, int id, int lv);

    CParty* party = nullptr;
    const char* SkillName[kSkillIds] = {};
    const char* SkillText1[kSkillIds] = {};
    const char* SkillText2[kSkillIds] = {};
    const char* SkillText3[kSkillIds] = {};
    const char* SkillText4[kSkillIds] = {};
};
