#include "battle/battle.h"
#include "spells/basic_actions.h"
#include "spells/subclass_actions.h"

namespace {

// One case per number of kSpellNumberRuns whose family has been built.
std::unique_ptr<CSpell> MakeSpell(int number, int level, CBattle* battle)
{
    switch (number) {
    case 1300: return std::make_unique<CSpell_01300>(number, level, battle);
    case 1301: return std::make_unique<CSpell_01301>(number, level, battle);
    case 1310: return std::make_unique<CSpell_01310>(number, level, battle);
    case 1311: return std::make_unique<CSpell_01311>(number, level, battle);
    case 1320: return std::make_unique<CSpell_01320>(number, level, battle);
    case 1321: return std::make_unique<CSpell_01321>(number, level, battle);
    case 1330: return std::make_unique<CSpell_01330>(number, level, battle);
    case 1331: return std::make_unique<CSpell_01331>(number, level, battle);
    case 1340: return std::make_unique<CSpell_01340>(number, level, battle);
    case 1341: return std::make_unique<CSpell_01341>(number, level, battle);
    case 1350: return std::make_unique<CSpell_01350>(number, level, battle);
    case 1351: return std::make_unique<CSpell_01351>(number, level, battle);
    case 1360: return std::make_unique<CSpell_01360>(number, level, battle);
    case 1361: return std::make_unique<CSpell_01361>(number, level, battle);
    case 1362: return std::make_unique<CSpell_01362>(number, level, battle);
    case 1370: return std::make_unique<CSpell_01370>(number, level, battle);
    case 1371: return std::make_unique<CSpell_01371>(number, level, battle);
    case 1372: return std::make_unique<CSpell_01372>(number, level, battle);
    case 1373: return std::make_unique<CSpell_01373>(number, level, battle);
    case 1380: return std::make_unique<CSpell_01380>(number, level, battle);
    case 1381: return std::make_unique<CSpell_01381>(number, level, battle);
    case 1390: return std::make_unique<CSpell_01390>(number, level, battle);
    case 1391: return std::make_unique<CSpell_01391>(number, level, battle);
    case 1392: return std::make_unique<CSpell_01392>(number, level, battle);
    case 1420: return std::make_unique<CSpell_01420>(number, level, battle);
    case 1421: return std::make_unique<CSpell_01421>(number, level, battle);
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
