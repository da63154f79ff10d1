// The scripts of enemy skills 20006, 20007 and 20026 to 20028 and of the mist, heal and sting series.
#include "spells/enemy_skills.h"

void CSpell_20006::DrawFrame(int) {}

void CSpell_20007::DrawFrame(int) {}

void CMistSkill::DrawFrame(int) {}

void CSpell_20026::DrawFrame(int) {}

void CSpell_20027::DrawFrame(int) {}

void CSpell_20028::DrawFrame(int) {}

void CHealSkill::DrawFrame(int) {}

void CStingSkill::DrawFrame(int) {}
