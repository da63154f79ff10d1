// The scripts of enemy skills 20000 to 20003 and of the arrow and storm series.
#include "spells/enemy_skills.h"

void CSpell_20000::DrawFrame(int) {}

void CSpell_20001::DrawFrame(int) {}

void CSpell_20002::DrawFrame(int) {}

void CSpell_20003::DrawFrame(int) {}

void CArrowSkill::DrawFrame(int) {}

void CStormSkill::DrawFrame(int) {}
