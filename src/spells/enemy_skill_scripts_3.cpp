// The scripts of enemy skills 20032 to 20035 and 20039 and of the stances, the burst strikes and the tremors.
#include "spells/enemy_skills.h"

void CSpell_20032::DrawFrame(int) {}

void CSpell_20033::DrawFrame(int) {}

void CSpell_20034::DrawFrame(int) {}

void CSpell_20035::DrawFrame(int) {}

void CStanceSkill::DrawFrame(int) {}

void CSpell_20039::DrawFrame(int) {}

void CBurstStrikeSkill::DrawFrame(int) {}

void CTremorSkill::DrawFrame(int) {}
