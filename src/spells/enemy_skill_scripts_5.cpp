// The scripts of enemy skills 20058 to 20062 and 20134 and of the flare storms.
#include "spells/enemy_skills.h"

void CSpell_20058::DrawFrame(int) {}

void CSpell_20059::DrawFrame(int) {}

void CSpell_20060::DrawFrame(int) {}

void CSpell_20061::DrawFrame(int) {}

void CSpell_20062::DrawFrame(int) {}

void CFlareStormSkill::DrawFrame(int) {}

void CSpell_20134::DrawFrame(int) {}
