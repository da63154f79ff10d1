// The scripts of enemy skills 20046 to 20049, 20051 to 20053, 20055 and 20057 and of the combo strikes.
#include "spells/enemy_skills.h"

void CSpell_20046::DrawFrame(int) {}

void CSpell_20047::DrawFrame(int) {}

void CSpell_20048::DrawFrame(int) {}

void CSpell_20049::DrawFrame(int) {}

void CComboStrikeSkill::DrawFrame(int) {}

void CSpell_20051::DrawFrame(int) {}

void CSpell_20052::DrawFrame(int) {}

void CSpell_20053::DrawFrame(int) {}

void CSpell_20055::DrawFrame(int) {}

void CSpell_20057::DrawFrame(int) {}
