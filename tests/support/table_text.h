// The skill and item texts as the tables' tests read them, and the words and numbers the texts are written with.
#pragma once

#include "tables/class_skill.h"
#include "tables/equip_list.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace table_text {

inline constexpr std::string_view kElementWords[] = { "火", "氷", "風", "自然", "神秘", "霊", "冥", "物理" };
/// The ailments 0-6, as the texts name them.
inline constexpr std::string_view kAilmentWords[] = { "猛毒", "麻痺", "鈍重", "衝撃", "恐怖", "沈黙", "即死" };
/// The stats in the order of the stat-change entries 10-16.
inline constexpr std::string_view kStatWords[] = { "攻撃", "防御", "魔力", "精神", "敏捷", "命中", "回避" };

inline std::string Text(int value)
{
    return std::to_string(value);
}

/// "4×SLv", or "SLv" for one a level.
inline std::string PerLevel(int perLevel)
{
    return perLevel == 1 ? "SLv" : Text(perLevel) + "×SLv";
}

/// A chance as a spell's text writes it: "75＋5×SLv％", "100％". Whether a chance is sure depends on whom it reaches
/// (claim_text::FoeChanceText).
inline std::string ChanceText(int chance, int perLevel)
{
    if (perLevel != 0)
        return Text(chance) + (perLevel > 0 ? "＋" : "－") + PerLevel(std::abs(perLevel)) + "％";
    return Text(chance) + "％";
}

/// A skill's four lines as one text, the blank ones left out.
inline std::string SkillProse(const CClassSkill& table, int id)
{
    std::string prose;
    for (const char* line : { table.SkillText1[id], table.SkillText2[id], table.SkillText3[id], table.SkillText4[id] })
        if (std::string_view(line) != " ")
            prose += line;
    return prose;
}

/// An item's three lines and its effect line as one text.
inline std::string ItemLines(const CEquipList& list, int id)
{
    return std::string(list.EquipText1[id]) + list.EquipText2[id] + list.EquipText3[id] + list.EquipEffectText[id];
}

} // namespace table_text
