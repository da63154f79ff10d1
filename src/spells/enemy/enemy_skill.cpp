/*
 * Finds an enemy skill's display name while the skill is being built, and turns a frame number
 * into the strength of the summoning flash.
 */
#include "spells/enemy/enemy_skill.h"

#include "spells/action/spell_animation.h"

#include <cassert>

CEnemySkill::CEnemySkill(const ActionTables& tables, std::span<const SkillNameRow> names, int number, int level,
    CBattle* battle, ActionBuild build)
    : CAction(tables, number, level, battle, build)
{
    const SkillNameRow* row = FindRow(names, number);
    assert(row && "every enemy skill has its display name");
    name = row ? row->name : "";
}

void SummonFlash(int frame)
{
    // Frame 59 gives 236, frame 60 gives 100, frame 79 gives 5; later frames draw nothing.
    if (frame <= 59)
        WhiteFlash(4 * frame);
    else if (frame <= 79)
        WhiteFlash(100 - 5 * (frame - 60));
}
