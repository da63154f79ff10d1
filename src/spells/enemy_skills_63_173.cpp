#include "spells/enemy_skills_63_173.h"

#include "platform/dx.h"
#include "system/screen.h"

#include <cassert>

namespace {

const char* LateSkillName(int number)
{
    const std::span<const late_skill_rows::LateSkillName> names = late_skill_rows::kLateSkillNames;
    const auto it = std::ranges::lower_bound(names, number, {}, &late_skill_rows::LateSkillName::number);
    assert(it != names.end() && it->number == number && "every enemy skill has its name");
    return it->name;
}

} // namespace

CLateEnemySkill::CLateEnemySkill(int number, int level, CBattle* battle)
    : CAction(kLateSkillTables, number, level, battle)
{
    name = LateSkillName(number);
}

int CSpell_20103::Animate(int frame)
{
    // The two screens take picture slots 0 and 1 ahead of the loaded pictures; the release frees them like pictures.
    if (frame == 0 && pictures[0] == 0) {
        pictures[0] = dx_make_screen(kScreenWidth, 500, 0);
        pictures[1] = dx_make_screen(kScreenWidth, 100, 0);
    }
    return CLateEnemySkill::Animate(frame);
}
