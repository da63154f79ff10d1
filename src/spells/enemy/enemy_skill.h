// The enemy skills' family base, and what the scripts of several enemy-skill families share.
//
// Each range of enemy skills keeps its own rows (values, looks, effect lines, display names) and passes them to
// CEnemySkill through a thin base of its own; a class then names only its number.
#pragma once

#include "spells/action/action.h"

#include <span>

class CBattle;

/// An enemy skill's display name, a setting text (at most 127 cp932 bytes).
struct SkillNameRow {
    int number;
    const char* name;
};

class CEnemySkill : public CAction {
protected:
    /// names holds the family's display names, sorted by number.
    CEnemySkill(const ActionTables& tables, std::span<const SkillNameRow> names, int number, int level, CBattle* battle,
        ActionBuild build = ActionBuild::Now);
};

/// The white flash of the summoning skills, their whole picture: white rising by 4 a frame over frames 0 to 59,
/// then dropping to 100 and fading by 5 a frame.
void SummonFlash(int frame);
