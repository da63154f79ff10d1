/*
 * Turns an enemy number into a unit standing in a battle slot. CBattle::CreateEnemy empties the
 * slot, asks the file-local MakeEnemy for the object, stores what comes back and then resets the
 * new unit's effect table. MakeEnemy is a single switch from number to class, with one case for
 * each of the 211 numbers in kEnemyNumberRuns and a null result for other numbers. Slot and
 * variant pass through to the constructor unchanged. CreateEnemy returns nothing, so a number that
 * can't be built shows only as an empty slot.
 */
#include "battle/battle.h"
#include "enemies/floor01_04_bosses.h"
#include "enemies/floor05_06_bosses.h"
#include "enemies/floor07_12_bosses.h"
#include "enemies/floor13_20_bosses.h"
#include "enemies/hidden_bosses.h"
#include "enemies/ordinary_enemies.h"
#include "enemies/refight_bosses.h"
#include "enemies/roaming_enemies.h"
#include "system/create_out_of_line.h"

#include <algorithm>

namespace {

// One case per number of kEnemyNumberRuns whose group has been built; the constructors take (battle, slot,
// variant) and fill the whole unit.
std::unique_ptr<CUnit> MakeEnemy(CBattle* battle, int slot, int number, int variant)
{
    // A class has to be named at compile time, so each enemy needs its own case. A repeated label
    // is a compile error, but a forgotten one compiles and falls to the default. Adding enemy 116,
    // for example, takes a case here, the run { 101, 115 } widened to { 101, 116 } and the
    // asserted total raised from 211 to 212. The assertion counts the runs alone and can't notice
    // a missing case.
    switch (number) {
    // Label and class name carry the same number, the name padded to five digits: 101 goes with
    // CEnemy_00101. Labels have to stay unpadded, because a leading zero makes a C++ literal octal
    // and 00101 would mean 65. The number is not among the arguments, so the class named in the
    // case alone settles which enemy is built. Slot and variant are both int, so swapping them
    // would still compile.
    case 101: return CreateOutOfLine<CUnit, CEnemy_00101>(battle, slot, variant);
    case 102: return CreateOutOfLine<CUnit, CEnemy_00102>(battle, slot, variant);
    case 103: return CreateOutOfLine<CUnit, CEnemy_00103>(battle, slot, variant);
    case 104: return CreateOutOfLine<CUnit, CEnemy_00104>(battle, slot, variant);
    case 105: return CreateOutOfLine<CUnit, CEnemy_00105>(battle, slot, variant);
    case 106: return CreateOutOfLine<CUnit, CEnemy_00106>(battle, slot, variant);
    case 107: return CreateOutOfLine<CUnit, CEnemy_00107>(battle, slot, variant);
    case 108: return CreateOutOfLine<CUnit, CEnemy_00108>(battle, slot, variant);
    case 109: return CreateOutOfLine<CUnit, CEnemy_00109>(battle, slot, variant);
    case 110: return CreateOutOfLine<CUnit, CEnemy_00110>(battle, slot, variant);
    case 111: return CreateOutOfLine<CUnit, CEnemy_00111>(battle, slot, variant);
    case 112: return CreateOutOfLine<CUnit, CEnemy_00112>(battle, slot, variant);
    case 113: return CreateOutOfLine<CUnit, CEnemy_00113>(battle, slot, variant);
    case 114: return CreateOutOfLine<CUnit, CEnemy_00114>(battle, slot, variant);
    case 115: return CreateOutOfLine<CUnit, CEnemy_00115>(battle, slot, variant);
    // The labels jump from 115 to 140, and the ordinary enemies go on in such runs with gaps
    // between them up to 306. A number inside a gap, such as 116 or 139, builds nothing, so a
    // caller can't count through a range and expect a unit for each number.
    case 140: return CreateOutOfLine<CUnit, CEnemy_00140>(battle, slot, variant);
    case 141: return CreateOutOfLine<CUnit, CEnemy_00141>(battle, slot, variant);
    case 142: return CreateOutOfLine<CUnit, CEnemy_00142>(battle, slot, variant);
    case 143: return CreateOutOfLine<CUnit, CEnemy_00143>(battle, slot, variant);
    case 144: return CreateOutOfLine<CUnit, CEnemy_00144>(battle, slot, variant);
    case 145: return CreateOutOfLine<CUnit, CEnemy_00145>(battle, slot, variant);
    case 150: return CreateOutOfLine<CUnit, CEnemy_00150>(battle, slot, variant);
    case 151: return CreateOutOfLine<CUnit, CEnemy_00151>(battle, slot, variant);
    case 152: return CreateOutOfLine<CUnit, CEnemy_00152>(battle, slot, variant);
    case 153: return CreateOutOfLine<CUnit, CEnemy_00153>(battle, slot, variant);
    case 160: return CreateOutOfLine<CUnit, CEnemy_00160>(battle, slot, variant);
    case 161: return CreateOutOfLine<CUnit, CEnemy_00161>(battle, slot, variant);
    case 162: return CreateOutOfLine<CUnit, CEnemy_00162>(battle, slot, variant);
    case 163: return CreateOutOfLine<CUnit, CEnemy_00163>(battle, slot, variant);
    case 164: return CreateOutOfLine<CUnit, CEnemy_00164>(battle, slot, variant);
    case 170: return CreateOutOfLine<CUnit, CEnemy_00170>(battle, slot, variant);
    case 171: return CreateOutOfLine<CUnit, CEnemy_00171>(battle, slot, variant);
    case 172: return CreateOutOfLine<CUnit, CEnemy_00172>(battle, slot, variant);
    case 173: return CreateOutOfLine<CUnit, CEnemy_00173>(battle, slot, variant);
    case 174: return CreateOutOfLine<CUnit, CEnemy_00174>(battle, slot, variant);
    case 175: return CreateOutOfLine<CUnit, CEnemy_00175>(battle, slot, variant);
    case 176: return CreateOutOfLine<CUnit, CEnemy_00176>(battle, slot, variant);
    // The first template argument, CUnit, matches the unique_ptr<CUnit> this function returns; the
    // second is the class to build. One return type can thus serve all the cases, and CreateEnemy
    // handles the result without knowing which enemy class it holds.
    case 180: return CreateOutOfLine<CUnit, CEnemy_00180>(battle, slot, variant);
    case 181: return CreateOutOfLine<CUnit, CEnemy_00181>(battle, slot, variant);
    case 182: return CreateOutOfLine<CUnit, CEnemy_00182>(battle, slot, variant);
    case 183: return CreateOutOfLine<CUnit, CEnemy_00183>(battle, slot, variant);
    case 184: return CreateOutOfLine<CUnit, CEnemy_00184>(battle, slot, variant);
    case 185: return CreateOutOfLine<CUnit, CEnemy_00185>(battle, slot, variant);
    case 190: return CreateOutOfLine<CUnit, CEnemy_00190>(battle, slot, variant);
    case 191: return CreateOutOfLine<CUnit, CEnemy_00191>(battle, slot, variant);
    case 192: return CreateOutOfLine<CUnit, CEnemy_00192>(battle, slot, variant);
    case 193: return CreateOutOfLine<CUnit, CEnemy_00193>(battle, slot, variant);
    case 194: return CreateOutOfLine<CUnit, CEnemy_00194>(battle, slot, variant);
    case 195: return CreateOutOfLine<CUnit, CEnemy_00195>(battle, slot, variant);
    case 200: return CreateOutOfLine<CUnit, CEnemy_00200>(battle, slot, variant);
    case 201: return CreateOutOfLine<CUnit, CEnemy_00201>(battle, slot, variant);
    case 202: return CreateOutOfLine<CUnit, CEnemy_00202>(battle, slot, variant);
    case 203: return CreateOutOfLine<CUnit, CEnemy_00203>(battle, slot, variant);
    case 204: return CreateOutOfLine<CUnit, CEnemy_00204>(battle, slot, variant);
    case 205: return CreateOutOfLine<CUnit, CEnemy_00205>(battle, slot, variant);
    case 206: return CreateOutOfLine<CUnit, CEnemy_00206>(battle, slot, variant);
    case 207: return CreateOutOfLine<CUnit, CEnemy_00207>(battle, slot, variant);
    case 208: return CreateOutOfLine<CUnit, CEnemy_00208>(battle, slot, variant);
    case 210: return CreateOutOfLine<CUnit, CEnemy_00210>(battle, slot, variant);
    case 211: return CreateOutOfLine<CUnit, CEnemy_00211>(battle, slot, variant);
    case 212: return CreateOutOfLine<CUnit, CEnemy_00212>(battle, slot, variant);
    case 213: return CreateOutOfLine<CUnit, CEnemy_00213>(battle, slot, variant);
    case 214: return CreateOutOfLine<CUnit, CEnemy_00214>(battle, slot, variant);
    case 220: return CreateOutOfLine<CUnit, CEnemy_00220>(battle, slot, variant);
    case 221: return CreateOutOfLine<CUnit, CEnemy_00221>(battle, slot, variant);
    case 222: return CreateOutOfLine<CUnit, CEnemy_00222>(battle, slot, variant);
    case 223: return CreateOutOfLine<CUnit, CEnemy_00223>(battle, slot, variant);
    case 230: return CreateOutOfLine<CUnit, CEnemy_00230>(battle, slot, variant);
    case 231: return CreateOutOfLine<CUnit, CEnemy_00231>(battle, slot, variant);
    // Enemy numbers are a numbering of their own. 232 is an enemy here, while skill_numbers.h uses
    // 232 for kInvertedAttackLossSkill, and 245, 250, 272, 295, 297, 303 and 305 likewise occur in
    // both places. The compiler sees plain ints and won't catch a skill number passed as an enemy
    // number; it would quietly build the enemy.
    case 232: return CreateOutOfLine<CUnit, CEnemy_00232>(battle, slot, variant);
    case 233: return CreateOutOfLine<CUnit, CEnemy_00233>(battle, slot, variant);
    case 234: return CreateOutOfLine<CUnit, CEnemy_00234>(battle, slot, variant);
    case 235: return CreateOutOfLine<CUnit, CEnemy_00235>(battle, slot, variant);
    case 236: return CreateOutOfLine<CUnit, CEnemy_00236>(battle, slot, variant);
    case 237: return CreateOutOfLine<CUnit, CEnemy_00237>(battle, slot, variant);
    case 240: return CreateOutOfLine<CUnit, CEnemy_00240>(battle, slot, variant);
    case 241: return CreateOutOfLine<CUnit, CEnemy_00241>(battle, slot, variant);
    case 242: return CreateOutOfLine<CUnit, CEnemy_00242>(battle, slot, variant);
    case 243: return CreateOutOfLine<CUnit, CEnemy_00243>(battle, slot, variant);
    case 244: return CreateOutOfLine<CUnit, CEnemy_00244>(battle, slot, variant);
    case 245: return CreateOutOfLine<CUnit, CEnemy_00245>(battle, slot, variant);
    case 250: return CreateOutOfLine<CUnit, CEnemy_00250>(battle, slot, variant);
    case 251: return CreateOutOfLine<CUnit, CEnemy_00251>(battle, slot, variant);
    case 252: return CreateOutOfLine<CUnit, CEnemy_00252>(battle, slot, variant);
    case 253: return CreateOutOfLine<CUnit, CEnemy_00253>(battle, slot, variant);
    case 254: return CreateOutOfLine<CUnit, CEnemy_00254>(battle, slot, variant);
    // Nothing here looks at the floor or the position. Whether a random battle may hold an enemy
    // at some place is the question CanMeetAt answers, so that choice has to be made before
    // CreateEnemy is called, which builds whatever listed number it is given.
    case 260: return CreateOutOfLine<CUnit, CEnemy_00260>(battle, slot, variant);
    case 261: return CreateOutOfLine<CUnit, CEnemy_00261>(battle, slot, variant);
    case 262: return CreateOutOfLine<CUnit, CEnemy_00262>(battle, slot, variant);
    case 263: return CreateOutOfLine<CUnit, CEnemy_00263>(battle, slot, variant);
    case 264: return CreateOutOfLine<CUnit, CEnemy_00264>(battle, slot, variant);
    case 265: return CreateOutOfLine<CUnit, CEnemy_00265>(battle, slot, variant);
    case 266: return CreateOutOfLine<CUnit, CEnemy_00266>(battle, slot, variant);
    case 267: return CreateOutOfLine<CUnit, CEnemy_00267>(battle, slot, variant);
    case 268: return CreateOutOfLine<CUnit, CEnemy_00268>(battle, slot, variant);
    case 269: return CreateOutOfLine<CUnit, CEnemy_00269>(battle, slot, variant);
    case 270: return CreateOutOfLine<CUnit, CEnemy_00270>(battle, slot, variant);
    case 271: return CreateOutOfLine<CUnit, CEnemy_00271>(battle, slot, variant);
    case 272: return CreateOutOfLine<CUnit, CEnemy_00272>(battle, slot, variant);
    case 273: return CreateOutOfLine<CUnit, CEnemy_00273>(battle, slot, variant);
    case 274: return CreateOutOfLine<CUnit, CEnemy_00274>(battle, slot, variant);
    case 280: return CreateOutOfLine<CUnit, CEnemy_00280>(battle, slot, variant);
    case 281: return CreateOutOfLine<CUnit, CEnemy_00281>(battle, slot, variant);
    case 282: return CreateOutOfLine<CUnit, CEnemy_00282>(battle, slot, variant);
    // This run passes 300 without a break: 306 - 290 + 1 = 17 cases, the longest run in the
    // switch. It ends the ordinary enemies, which come to 121 cases.
    case 290: return CreateOutOfLine<CUnit, CEnemy_00290>(battle, slot, variant);
    case 291: return CreateOutOfLine<CUnit, CEnemy_00291>(battle, slot, variant);
    case 292: return CreateOutOfLine<CUnit, CEnemy_00292>(battle, slot, variant);
    case 293: return CreateOutOfLine<CUnit, CEnemy_00293>(battle, slot, variant);
    case 294: return CreateOutOfLine<CUnit, CEnemy_00294>(battle, slot, variant);
    case 295: return CreateOutOfLine<CUnit, CEnemy_00295>(battle, slot, variant);
    case 296: return CreateOutOfLine<CUnit, CEnemy_00296>(battle, slot, variant);
    case 297: return CreateOutOfLine<CUnit, CEnemy_00297>(battle, slot, variant);
    case 298: return CreateOutOfLine<CUnit, CEnemy_00298>(battle, slot, variant);
    case 299: return CreateOutOfLine<CUnit, CEnemy_00299>(battle, slot, variant);
    case 300: return CreateOutOfLine<CUnit, CEnemy_00300>(battle, slot, variant);
    case 301: return CreateOutOfLine<CUnit, CEnemy_00301>(battle, slot, variant);
    case 302: return CreateOutOfLine<CUnit, CEnemy_00302>(battle, slot, variant);
    case 303: return CreateOutOfLine<CUnit, CEnemy_00303>(battle, slot, variant);
    case 304: return CreateOutOfLine<CUnit, CEnemy_00304>(battle, slot, variant);
    case 305: return CreateOutOfLine<CUnit, CEnemy_00305>(battle, slot, variant);
    case 306: return CreateOutOfLine<CUnit, CEnemy_00306>(battle, slot, variant);
    // The roaming map enemies, 12 cases from 8001 to 8170. They are created by the same call with
    // the same three arguments as the ordinary enemies, so this function gives them no special
    // treatment. A padded label would not even compile here, since 8 is not an octal digit and
    // 08001 is no valid literal.
    case 8001: return CreateOutOfLine<CUnit, CEnemy_08001>(battle, slot, variant);
    case 8002: return CreateOutOfLine<CUnit, CEnemy_08002>(battle, slot, variant);
    case 8040: return CreateOutOfLine<CUnit, CEnemy_08040>(battle, slot, variant);
    case 8060: return CreateOutOfLine<CUnit, CEnemy_08060>(battle, slot, variant);
    case 8061: return CreateOutOfLine<CUnit, CEnemy_08061>(battle, slot, variant);
    case 8070: return CreateOutOfLine<CUnit, CEnemy_08070>(battle, slot, variant);
    case 8090: return CreateOutOfLine<CUnit, CEnemy_08090>(battle, slot, variant);
    case 8100: return CreateOutOfLine<CUnit, CEnemy_08100>(battle, slot, variant);
    case 8101: return CreateOutOfLine<CUnit, CEnemy_08101>(battle, slot, variant);
    case 8150: return CreateOutOfLine<CUnit, CEnemy_08150>(battle, slot, variant);
    case 8160: return CreateOutOfLine<CUnit, CEnemy_08160>(battle, slot, variant);
    case 8170: return CreateOutOfLine<CUnit, CEnemy_08170>(battle, slot, variant);
    // Story bosses and the units they summon, 49 cases from 9001 to 9202. A summoned unit has a
    // number and a class of its own, just like a boss. CreateEnemy fills one slot per call, so
    // each further unit needs a call with its own slot and number.
    case 9001: return CreateOutOfLine<CUnit, CEnemy_09001>(battle, slot, variant);
    case 9002: return CreateOutOfLine<CUnit, CEnemy_09002>(battle, slot, variant);
    case 9003: return CreateOutOfLine<CUnit, CEnemy_09003>(battle, slot, variant);
    case 9004: return CreateOutOfLine<CUnit, CEnemy_09004>(battle, slot, variant);
    case 9030: return CreateOutOfLine<CUnit, CEnemy_09030>(battle, slot, variant);
    case 9031: return CreateOutOfLine<CUnit, CEnemy_09031>(battle, slot, variant);
    case 9032: return CreateOutOfLine<CUnit, CEnemy_09032>(battle, slot, variant);
    case 9037: return CreateOutOfLine<CUnit, CEnemy_09037>(battle, slot, variant);
    case 9040: return CreateOutOfLine<CUnit, CEnemy_09040>(battle, slot, variant);
    case 9041: return CreateOutOfLine<CUnit, CEnemy_09041>(battle, slot, variant);
    case 9042: return CreateOutOfLine<CUnit, CEnemy_09042>(battle, slot, variant);
    case 9050: return CreateOutOfLine<CUnit, CEnemy_09050>(battle, slot, variant);
    case 9051: return CreateOutOfLine<CUnit, CEnemy_09051>(battle, slot, variant);
    case 9060: return CreateOutOfLine<CUnit, CEnemy_09060>(battle, slot, variant);
    case 9061: return CreateOutOfLine<CUnit, CEnemy_09061>(battle, slot, variant);
    case 9070: return CreateOutOfLine<CUnit, CEnemy_09070>(battle, slot, variant);
    case 9071: return CreateOutOfLine<CUnit, CEnemy_09071>(battle, slot, variant);
    case 9072: return CreateOutOfLine<CUnit, CEnemy_09072>(battle, slot, variant);
    case 9073: return CreateOutOfLine<CUnit, CEnemy_09073>(battle, slot, variant);
    case 9074: return CreateOutOfLine<CUnit, CEnemy_09074>(battle, slot, variant);
    case 9075: return CreateOutOfLine<CUnit, CEnemy_09075>(battle, slot, variant);
    case 9076: return CreateOutOfLine<CUnit, CEnemy_09076>(battle, slot, variant);
    case 9077: return CreateOutOfLine<CUnit, CEnemy_09077>(battle, slot, variant);
    case 9078: return CreateOutOfLine<CUnit, CEnemy_09078>(battle, slot, variant);
    case 9079: return CreateOutOfLine<CUnit, CEnemy_09079>(battle, slot, variant);
    case 9080: return CreateOutOfLine<CUnit, CEnemy_09080>(battle, slot, variant);
    case 9081: return CreateOutOfLine<CUnit, CEnemy_09081>(battle, slot, variant);
    case 9090: return CreateOutOfLine<CUnit, CEnemy_09090>(battle, slot, variant);
    case 9091: return CreateOutOfLine<CUnit, CEnemy_09091>(battle, slot, variant);
    // 9092 and 9093 have no case, so 9094 stands apart from 9090 and 9091 and forms a run of one
    // in kEnemyNumberRuns, as 9037, 9130 and 9160 do. Widening the run to { 9090, 9094 } would
    // claim two numbers that build nothing.
    case 9094: return CreateOutOfLine<CUnit, CEnemy_09094>(battle, slot, variant);
    case 9100: return CreateOutOfLine<CUnit, CEnemy_09100>(battle, slot, variant);
    case 9101: return CreateOutOfLine<CUnit, CEnemy_09101>(battle, slot, variant);
    case 9120: return CreateOutOfLine<CUnit, CEnemy_09120>(battle, slot, variant);
    case 9121: return CreateOutOfLine<CUnit, CEnemy_09121>(battle, slot, variant);
    case 9122: return CreateOutOfLine<CUnit, CEnemy_09122>(battle, slot, variant);
    case 9123: return CreateOutOfLine<CUnit, CEnemy_09123>(battle, slot, variant);
    case 9124: return CreateOutOfLine<CUnit, CEnemy_09124>(battle, slot, variant);
    case 9130: return CreateOutOfLine<CUnit, CEnemy_09130>(battle, slot, variant);
    case 9140: return CreateOutOfLine<CUnit, CEnemy_09140>(battle, slot, variant);
    case 9141: return CreateOutOfLine<CUnit, CEnemy_09141>(battle, slot, variant);
    case 9150: return CreateOutOfLine<CUnit, CEnemy_09150>(battle, slot, variant);
    case 9151: return CreateOutOfLine<CUnit, CEnemy_09151>(battle, slot, variant);
    case 9160: return CreateOutOfLine<CUnit, CEnemy_09160>(battle, slot, variant);
    case 9180: return CreateOutOfLine<CUnit, CEnemy_09180>(battle, slot, variant);
    case 9181: return CreateOutOfLine<CUnit, CEnemy_09181>(battle, slot, variant);
    case 9182: return CreateOutOfLine<CUnit, CEnemy_09182>(battle, slot, variant);
    case 9200: return CreateOutOfLine<CUnit, CEnemy_09200>(battle, slot, variant);
    case 9201: return CreateOutOfLine<CUnit, CEnemy_09201>(battle, slot, variant);
    case 9202: return CreateOutOfLine<CUnit, CEnemy_09202>(battle, slot, variant);
    // Re-fight, hidden and final bosses, 29 cases: 14 from 9301, 3 from 9341 and 12 from 9351.
    // They have numbers and classes of their own instead of sharing a story boss's number under
    // another variant, so code that recognises bosses by number has to account for this range as
    // well as 9001 to 9202.
    case 9301: return CreateOutOfLine<CUnit, CEnemy_09301>(battle, slot, variant);
    case 9302: return CreateOutOfLine<CUnit, CEnemy_09302>(battle, slot, variant);
    case 9303: return CreateOutOfLine<CUnit, CEnemy_09303>(battle, slot, variant);
    case 9304: return CreateOutOfLine<CUnit, CEnemy_09304>(battle, slot, variant);
    case 9305: return CreateOutOfLine<CUnit, CEnemy_09305>(battle, slot, variant);
    case 9306: return CreateOutOfLine<CUnit, CEnemy_09306>(battle, slot, variant);
    case 9307: return CreateOutOfLine<CUnit, CEnemy_09307>(battle, slot, variant);
    case 9308: return CreateOutOfLine<CUnit, CEnemy_09308>(battle, slot, variant);
    case 9309: return CreateOutOfLine<CUnit, CEnemy_09309>(battle, slot, variant);
    case 9310: return CreateOutOfLine<CUnit, CEnemy_09310>(battle, slot, variant);
    case 9311: return CreateOutOfLine<CUnit, CEnemy_09311>(battle, slot, variant);
    case 9312: return CreateOutOfLine<CUnit, CEnemy_09312>(battle, slot, variant);
    case 9313: return CreateOutOfLine<CUnit, CEnemy_09313>(battle, slot, variant);
    case 9314: return CreateOutOfLine<CUnit, CEnemy_09314>(battle, slot, variant);
    case 9341: return CreateOutOfLine<CUnit, CEnemy_09341>(battle, slot, variant);
    case 9342: return CreateOutOfLine<CUnit, CEnemy_09342>(battle, slot, variant);
    case 9343: return CreateOutOfLine<CUnit, CEnemy_09343>(battle, slot, variant);
    case 9351: return CreateOutOfLine<CUnit, CEnemy_09351>(battle, slot, variant);
    case 9352: return CreateOutOfLine<CUnit, CEnemy_09352>(battle, slot, variant);
    case 9353: return CreateOutOfLine<CUnit, CEnemy_09353>(battle, slot, variant);
    case 9354: return CreateOutOfLine<CUnit, CEnemy_09354>(battle, slot, variant);
    case 9355: return CreateOutOfLine<CUnit, CEnemy_09355>(battle, slot, variant);
    case 9356: return CreateOutOfLine<CUnit, CEnemy_09356>(battle, slot, variant);
    case 9357: return CreateOutOfLine<CUnit, CEnemy_09357>(battle, slot, variant);
    case 9358: return CreateOutOfLine<CUnit, CEnemy_09358>(battle, slot, variant);
    case 9359: return CreateOutOfLine<CUnit, CEnemy_09359>(battle, slot, variant);
    case 9360: return CreateOutOfLine<CUnit, CEnemy_09360>(battle, slot, variant);
    case 9361: return CreateOutOfLine<CUnit, CEnemy_09361>(battle, slot, variant);
    // The cases end here with 121 ordinary, 12 roaming, 49 story and 29 re-fight, hidden and final
    // enemies, 211 together, the total asserted beside kEnemyNumberRuns. Repeat this count after
    // an edit, because no assertion here compares the labels with the runs.
    case 9362: return CreateOutOfLine<CUnit, CEnemy_09362>(battle, slot, variant);
    // Zero, negative numbers and the numbers between the runs all end here. Null is an expected
    // answer, not an error: nothing is thrown or logged, and CreateEnemy stores it as an empty
    // slot.
    default: return nullptr;
    }
}

} // namespace

// Replaces whatever stood in the slot, even when the new number can't be built, so an unknown
// number also clears the slot. The slot indexes units directly without a range check, so the
// caller must pass a valid index. For CreateEnemy(1, 9037, 0), slot 1 is emptied, case 9037 builds
// CEnemy_09037 from this battle, slot 1 and variant 0, and the new unit's effect entries are
// reset.
void CBattle::CreateEnemy(int slot, int enemyNumber, int variant)
{
    // The old unit is destroyed before the new one is built. With the assignment alone, the new
    // unit would be built first, and its constructor, which receives this battle, could still find
    // the old one in the slot. From here on, raw pointers to the old unit are invalid, and if
    // construction throws, the slot stays empty.
    units[slot].reset();
    // While the constructor runs, units[slot] is still null, because the assignment happens only
    // after MakeEnemy returns. An enemy constructor therefore has to use its own object directly
    // and can't reach itself through the battle and its slot number.
    units[slot] = MakeEnemy(this, slot, enemyNumber, variant);
    // The reset comes after construction, so it also wipes whatever the constructor wrote into
    // EffectTable; effects an enemy should start with have to be set after CreateEnemy returns. It
    // writes kEffectCount entries from index 0, so the table must be at least that long. These are
    // the entries the battle screen lists, such as ailments at 0 to 6 and stat changes at 10 to
    // 16. The test is needed because an unknown number leaves null in the slot.
    if (units[slot])
        std::fill_n(units[slot]->EffectTable, kEffectCount, EffectEntry{});
}
