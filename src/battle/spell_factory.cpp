#include "battle/battle.h"
#include "spells/basic_actions.h"

namespace {

// One case per number of kSpellNumberRuns whose family has been built.
std::unique_ptr<CSpell> MakeSpell(int number, int level, CBattle* battle)
{
    switch (number) {
    case 10000: return std::make_unique<CSpell_10000>(number, level, battle);
    case 10001: return std::make_unique<CSpell_10001>(number, level, battle);
    case 10010: return std::make_unique<CSpell_10010>(number, level, battle);
    case 10011: return std::make_unique<CSpell_10011>(number, level, battle);
    case 10012: return std::make_unique<CSpell_10012>(number, level, battle);
    case 10020: return std::make_unique<CSpell_10020>(number, level, battle);
    case 10021: return std::make_unique<CSpell_10021>(number, level, battle);
    case 10050: return std::make_unique<CSpell_10050>(number, level, battle);
    case 10060: return std::make_unique<CSpell_10060>(number, level, battle);
    case 10070: return std::make_unique<CSpell_10070>(number, level, battle);
    case 10071: return std::make_unique<CSpell_10071>(number, level, battle);
    default: return nullptr;
    }
}

} // namespace

void CBattle::CreateSpell(int spellNumber, int level, CBattle* battle)
{
    // The previous action goes first, so at most one action object exists at a time.
    currentSpell.reset();
    currentSpell = MakeSpell(spellNumber, level, battle);
}
