// Skill levels of one or more characters gathered in one walk over their skill slots, for code that asks dozens of
// skills of the same characters at once (a turn's passives, a hit's modifier chain): CParty::SkillLevel walks all
// sixty slots for every skill asked.
#pragma once

#include "party/character.h"
#include "tables/class_skill.h"

#include <array>
#include <cstdint>

class LearnedSkills {
public:
    /// Holds no skill: every level reads 0.
    LearnedSkills() = default;

    /// Adds one character: a skill it holds at level 1 or more counts with the level of its first slot holding it
    /// so, and the skill's level is the highest of the characters added. Ids outside the table are never asked.
    void Add(const CCharacter& character)
    {
        ++added;
        // Indexed, as CCharacter::SkillLevel is: a slot read through an iterator pays an alignment check besides.
        for (int k = 0; k < kSkillSlots; ++k) {
            const SkillSlot& slot = character.SkillSlots[k];
            if (slot.Level < 1 || slot.Id < 0 || slot.Id >= kSkillIds || addedBy[slot.Id] == added)
                continue;
            addedBy[slot.Id] = added;
            if (slot.Level > levels[slot.Id])
                levels[slot.Id] = slot.Level;
        }
    }

    /// The level of skill `id`, 0 when no character added holds it.
    int Level(int id) const { return id >= 0 && id < kSkillIds ? levels[id] : 0; }

private:
    std::array<std::int32_t, kSkillIds> levels{};
    // Which Add gave the skill its level: a character's later slots of the same skill do not count.
    std::array<std::uint16_t, kSkillIds> addedBy{};
    std::uint16_t added = 0;
};
