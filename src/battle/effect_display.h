// The texts with which the battle screen shows a unit's `EffectTable` entries.
#pragma once

#include <cstddef>

class CClassSkill;

/// The text and colour of an entry's row in the effect lists, written into out; false when the row shows its base
/// alone. Skill names come from skills (empty when it is null).
bool EffectListText(const CClassSkill* skills, int entry, int value, char* out, size_t size, unsigned& colour);
/// The popup of an entry whose value an action changed by `applied` (positive inflicted or raised, negative cured
/// or lowered); null for entries without a popup.
const char* EffectPopupText(int entry, int applied, unsigned& colour);
