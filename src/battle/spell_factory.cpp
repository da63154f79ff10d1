/*
 * Turns a spell number into the action object a battle holds as its current one.
 * CBattle::CreateSpell drops the action in currentSpell and stores the one the file-local
 * MakeSpell builds. MakeSpell is a switch with one class per number and answers null for a number
 * it doesn't list, so currentSpell can be empty after the call. Number, level and battle all go to
 * the constructor, and the object is owned by the CBattle on which CreateSpell was called.
 */
#include "battle/battle.h"
#include "spells/basic_actions.h"
#include "spells/roster_17_32_spells.h"
#include "spells/roster_spells.h"
#include "spells/subclass_actions.h"

namespace {

// One case per number of kSpellNumberRuns whose family has been built.
std::unique_ptr<CSpell> MakeSpell(int number, int level, CBattle* battle)
{
    // Unlike MakeEnemy, this hands the number on to the constructor, so label, class name and
    // argument all have to speak of the same spell. Number and level are both int and stand side
    // by side, so swapping them would still compile. make_unique needs the complete class, so a
    // new spell takes both a case here and its header among the includes above.
    switch (number) {
    // The label is the plain decimal form of the padded class number: 500 goes with CSpell_00500.
    // Written as 00500 it would be octal and mean 320, and spell 500 would fall to the default.
    case 500: return std::make_unique<CSpell_00500>(number, level, battle);
    case 501: return std::make_unique<CSpell_00501>(number, level, battle);
    case 502: return std::make_unique<CSpell_00502>(number, level, battle);
    case 503: return std::make_unique<CSpell_00503>(number, level, battle);
    // 504 is skipped. From 500 to 638 the numbers come in groups that start at a multiple of five
    // and hold one to four spells: 500 to 503, 505 to 508, then 510 and 511. Numbers ending in 4
    // or 9 have no case in this stretch, and a short group leaves more gaps; 620 is alone, so 621
    // to 624 build nothing.
    case 505: return std::make_unique<CSpell_00505>(number, level, battle);
    case 506: return std::make_unique<CSpell_00506>(number, level, battle);
    case 507: return std::make_unique<CSpell_00507>(number, level, battle);
    case 508: return std::make_unique<CSpell_00508>(number, level, battle);
    case 510: return std::make_unique<CSpell_00510>(number, level, battle);
    case 511: return std::make_unique<CSpell_00511>(number, level, battle);
    case 515: return std::make_unique<CSpell_00515>(number, level, battle);
    case 516: return std::make_unique<CSpell_00516>(number, level, battle);
    case 517: return std::make_unique<CSpell_00517>(number, level, battle);
    case 518: return std::make_unique<CSpell_00518>(number, level, battle);
    case 520: return std::make_unique<CSpell_00520>(number, level, battle);
    case 521: return std::make_unique<CSpell_00521>(number, level, battle);
    case 525: return std::make_unique<CSpell_00525>(number, level, battle);
    case 526: return std::make_unique<CSpell_00526>(number, level, battle);
    case 527: return std::make_unique<CSpell_00527>(number, level, battle);
    case 528: return std::make_unique<CSpell_00528>(number, level, battle);
    case 530: return std::make_unique<CSpell_00530>(number, level, battle);
    case 531: return std::make_unique<CSpell_00531>(number, level, battle);
    case 532: return std::make_unique<CSpell_00532>(number, level, battle);
    case 535: return std::make_unique<CSpell_00535>(number, level, battle);
    case 536: return std::make_unique<CSpell_00536>(number, level, battle);
    case 537: return std::make_unique<CSpell_00537>(number, level, battle);
    case 540: return std::make_unique<CSpell_00540>(number, level, battle);
    case 541: return std::make_unique<CSpell_00541>(number, level, battle);
    case 542: return std::make_unique<CSpell_00542>(number, level, battle);
    case 543: return std::make_unique<CSpell_00543>(number, level, battle);
    case 545: return std::make_unique<CSpell_00545>(number, level, battle);
    case 546: return std::make_unique<CSpell_00546>(number, level, battle);
    case 547: return std::make_unique<CSpell_00547>(number, level, battle);
    case 548: return std::make_unique<CSpell_00548>(number, level, battle);
    case 550: return std::make_unique<CSpell_00550>(number, level, battle);
    case 551: return std::make_unique<CSpell_00551>(number, level, battle);
    case 552: return std::make_unique<CSpell_00552>(number, level, battle);
    case 553: return std::make_unique<CSpell_00553>(number, level, battle);
    case 555: return std::make_unique<CSpell_00555>(number, level, battle);
    case 556: return std::make_unique<CSpell_00556>(number, level, battle);
    case 557: return std::make_unique<CSpell_00557>(number, level, battle);
    case 560: return std::make_unique<CSpell_00560>(number, level, battle);
    case 561: return std::make_unique<CSpell_00561>(number, level, battle);
    case 562: return std::make_unique<CSpell_00562>(number, level, battle);
    case 563: return std::make_unique<CSpell_00563>(number, level, battle);
    case 565: return std::make_unique<CSpell_00565>(number, level, battle);
    case 566: return std::make_unique<CSpell_00566>(number, level, battle);
    case 567: return std::make_unique<CSpell_00567>(number, level, battle);
    case 568: return std::make_unique<CSpell_00568>(number, level, battle);
    case 570: return std::make_unique<CSpell_00570>(number, level, battle);
    case 571: return std::make_unique<CSpell_00571>(number, level, battle);
    case 572: return std::make_unique<CSpell_00572>(number, level, battle);
    case 575: return std::make_unique<CSpell_00575>(number, level, battle);
    case 576: return std::make_unique<CSpell_00576>(number, level, battle);
    case 577: return std::make_unique<CSpell_00577>(number, level, battle);
    case 578: return std::make_unique<CSpell_00578>(number, level, battle);
    case 580: return std::make_unique<CSpell_00580>(number, level, battle);
    case 581: return std::make_unique<CSpell_00581>(number, level, battle);
    case 582: return std::make_unique<CSpell_00582>(number, level, battle);
    case 585: return std::make_unique<CSpell_00585>(number, level, battle);
    case 586: return std::make_unique<CSpell_00586>(number, level, battle);
    case 587: return std::make_unique<CSpell_00587>(number, level, battle);
    case 588: return std::make_unique<CSpell_00588>(number, level, battle);
    case 590: return std::make_unique<CSpell_00590>(number, level, battle);
    case 591: return std::make_unique<CSpell_00591>(number, level, battle);
    case 592: return std::make_unique<CSpell_00592>(number, level, battle);
    case 593: return std::make_unique<CSpell_00593>(number, level, battle);
    case 595: return std::make_unique<CSpell_00595>(number, level, battle);
    case 596: return std::make_unique<CSpell_00596>(number, level, battle);
    case 597: return std::make_unique<CSpell_00597>(number, level, battle);
    case 598: return std::make_unique<CSpell_00598>(number, level, battle);
    case 600: return std::make_unique<CSpell_00600>(number, level, battle);
    case 601: return std::make_unique<CSpell_00601>(number, level, battle);
    case 602: return std::make_unique<CSpell_00602>(number, level, battle);
    case 605: return std::make_unique<CSpell_00605>(number, level, battle);
    case 606: return std::make_unique<CSpell_00606>(number, level, battle);
    case 607: return std::make_unique<CSpell_00607>(number, level, battle);
    case 610: return std::make_unique<CSpell_00610>(number, level, battle);
    case 611: return std::make_unique<CSpell_00611>(number, level, battle);
    case 612: return std::make_unique<CSpell_00612>(number, level, battle);
    case 613: return std::make_unique<CSpell_00613>(number, level, battle);
    case 615: return std::make_unique<CSpell_00615>(number, level, battle);
    case 616: return std::make_unique<CSpell_00616>(number, level, battle);
    case 617: return std::make_unique<CSpell_00617>(number, level, battle);
    case 620: return std::make_unique<CSpell_00620>(number, level, battle);
    case 625: return std::make_unique<CSpell_00625>(number, level, battle);
    case 626: return std::make_unique<CSpell_00626>(number, level, battle);
    case 627: return std::make_unique<CSpell_00627>(number, level, battle);
    case 630: return std::make_unique<CSpell_00630>(number, level, battle);
    case 631: return std::make_unique<CSpell_00631>(number, level, battle);
    case 632: return std::make_unique<CSpell_00632>(number, level, battle);
    case 633: return std::make_unique<CSpell_00633>(number, level, battle);
    case 635: return std::make_unique<CSpell_00635>(number, level, battle);
    case 636: return std::make_unique<CSpell_00636>(number, level, battle);
    case 637: return std::make_unique<CSpell_00637>(number, level, battle);
    case 638: return std::make_unique<CSpell_00638>(number, level, battle);
    // The grouping by five ends here: 640 to 648 and 650 to 658 are unbroken runs of nine, with
    // 649 left out. Code must not derive a group by dividing the number by five, since 644 / 5
    // gives 128 and 645 / 5 gives 129 although both lie in one run.
    case 640: return std::make_unique<CSpell_00640>(number, level, battle);
    case 641: return std::make_unique<CSpell_00641>(number, level, battle);
    case 642: return std::make_unique<CSpell_00642>(number, level, battle);
    case 643: return std::make_unique<CSpell_00643>(number, level, battle);
    case 644: return std::make_unique<CSpell_00644>(number, level, battle);
    case 645: return std::make_unique<CSpell_00645>(number, level, battle);
    case 646: return std::make_unique<CSpell_00646>(number, level, battle);
    case 647: return std::make_unique<CSpell_00647>(number, level, battle);
    case 648: return std::make_unique<CSpell_00648>(number, level, battle);
    case 650: return std::make_unique<CSpell_00650>(number, level, battle);
    case 651: return std::make_unique<CSpell_00651>(number, level, battle);
    case 652: return std::make_unique<CSpell_00652>(number, level, battle);
    case 653: return std::make_unique<CSpell_00653>(number, level, battle);
    case 654: return std::make_unique<CSpell_00654>(number, level, battle);
    case 655: return std::make_unique<CSpell_00655>(number, level, battle);
    case 656: return std::make_unique<CSpell_00656>(number, level, battle);
    case 657: return std::make_unique<CSpell_00657>(number, level, battle);
    case 658: return std::make_unique<CSpell_00658>(number, level, battle);
    // The labels leap from 658 to 1300 and then go in tens, with two to four numbers used in each
    // ten: 1300 and 1301, 1360 to 1362, 1370 to 1373. Nothing is listed between 1392 and 1420. The
    // skill numbers of skill_numbers.h, 216 to 340, have no case in this switch either, so passing
    // one of them as a spell number yields null.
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
    // effect_display_rows.h holds this same number as kManaChargeAction. The two are separate
    // literals, so a renumbering here would not reach the display code by itself.
    case 1381: return std::make_unique<CSpell_01381>(number, level, battle);
    case 1390: return std::make_unique<CSpell_01390>(number, level, battle);
    case 1391: return std::make_unique<CSpell_01391>(number, level, battle);
    case 1392: return std::make_unique<CSpell_01392>(number, level, battle);
    case 1420: return std::make_unique<CSpell_01420>(number, level, battle);
    case 1421: return std::make_unique<CSpell_01421>(number, level, battle);
    // From here the numbers have five digits already, so label and class name match without
    // padding. These 11 cases follow 114 from 500 to 658 and 26 from 1300 to 1421, which makes 151
    // in the switch.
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
    // An unlisted number gives null, with no substitute action and no error. CreateSpell stores
    // that null without testing it, so code that uses currentSpell after a call has to allow for
    // it being empty.
    default: return nullptr;
    }
}

} // namespace

// The new action is given the battle parameter to work with, but it is stored in the currentSpell
// of the object the call was made on. CreateEnemy passes this instead; here the two are
// independent and nothing compares them. CreateSpell(1381, 3, battle) ends with a CSpell_01381
// built from 1381, 3 and battle. The previous action is gone even when the new number is unknown.
void CBattle::CreateSpell(int spellNumber, int level, CBattle* battle)
{
    // The previous action goes first, so at most one action object exists at a time.
    currentSpell.reset();
    // currentSpell is empty while the constructor runs, so a new action can't read its predecessor
    // from there; whatever it needs has to be saved before the call. If the constructor throws,
    // currentSpell stays empty. An action that calls CreateSpell on the battle holding it destroys
    // itself in the reset above, so its method must not touch its own members afterwards.
    currentSpell = MakeSpell(spellNumber, level, battle);
}
