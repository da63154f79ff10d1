#include "dungeon/event_factory.h"

#include "events/event.h"
#include "events/floor01_story.h"
#include "events/floor02_story.h"
#include "events/floor03_story.h"
#include "events/floor04_story.h"
#include "events/floor05_story.h"
#include "events/floor06_story.h"
#include "events/floor07_story.h"
#include "events/floor08_story.h"
#include "events/floor09_story.h"
#include "events/floor10_story.h"
#include "events/floor11_story.h"
#include "events/floor12_story.h"
#include "events/floor13_story.h"
#include "events/floor14_story.h"
#include "events/floor15_story.h"
#include "events/floor16_story.h"
#include "events/floor17_story.h"
#include "events/floor18_story.h"
#include "events/floor19_story.h"
#include "events/floor20_story.h"
#include "events/floor21_story.h"
#include "events/hidden_bosses.h"
#include "events/map_objects.h"
#include "events/mechanisms.h"
#include "events/orbs.h"
#include "events/shadow_bosses.h"
#include "events/temperature.h"
#include "events/town_home.h"
#include "events/town_intros.h"
#include "events/town_library.h"
#include "events/town_opening.h"
#include "events/town_workshop.h"

// One case per event class, `case 1010: return std::make_unique<CEvent1010>(list, x, y, number);` or, for a class
// that takes the parameter, `(list, x, y, number, param)`: the 284 numbers of the game's event table (the factory's
// test holds the table), and nothing for any other number.
std::unique_ptr<CEvent> CreateEvent(CEventList* list, int number, int x, int y, int param)
{
    switch (number) {
    case 1: return std::make_unique<CEvent1>(list, x, y, number, param);
    case 2: return std::make_unique<CEvent2>(list, x, y, number, param);
    case 3: return std::make_unique<CEvent3>(list, x, y, number, param);
    case 4: return std::make_unique<CEvent4>(list, x, y, number, param);
    case 5: return std::make_unique<CEvent5>(list, x, y, number, param);
    case 6: return std::make_unique<CEvent6>(list, x, y, number, param);
    case 7: return std::make_unique<CEvent7>(list, x, y, number);
    case 8: return std::make_unique<CEvent8>(list, x, y, number);
    case 9: return std::make_unique<CEvent9>(list, x, y, number, param);
    case 10: return std::make_unique<CEvent10>(list, x, y, number, param);
    case 11: return std::make_unique<CEvent11>(list, x, y, number);
    case 12: return std::make_unique<CEvent12>(list, x, y, number, param);
    case 13: return std::make_unique<CEvent13>(list, x, y, number, param);
    case 14: return std::make_unique<CEvent14>(list, x, y, number, param);
    case 30: return std::make_unique<CEvent30>(list, x, y, number);
    case 31: return std::make_unique<CEvent31>(list, x, y, number);
    case 32: return std::make_unique<CEvent32>(list, x, y, number);
    case 33: return std::make_unique<CEvent33>(list, x, y, number);
    case 34: return std::make_unique<CEvent34>(list, x, y, number);
    case 35: return std::make_unique<CEvent35>(list, x, y, number);
    case 37: return std::make_unique<CEvent37>(list, x, y, number);
    case 40: return std::make_unique<CEvent40>(list, x, y, number);
    case 41: return std::make_unique<CEvent41>(list, x, y, number);
    case 42: return std::make_unique<CEvent42>(list, x, y, number);
    case 43: return std::make_unique<CEvent43>(list, x, y, number);
    case 44: return std::make_unique<CEvent44>(list, x, y, number);
    case 45: return std::make_unique<CEvent45>(list, x, y, number);
    case 46: return std::make_unique<CEvent46>(list, x, y, number);
    case 47: return std::make_unique<CEvent47>(list, x, y, number);
    case 48: return std::make_unique<CEvent48>(list, x, y, number);
    case 49: return std::make_unique<CEvent49>(list, x, y, number);
    case 50: return std::make_unique<CEvent50>(list, x, y, number);
    case 51: return std::make_unique<CEvent51>(list, x, y, number);
    case 52: return std::make_unique<CEvent52>(list, x, y, number);
    case 100: return std::make_unique<CEvent100>(list, x, y, number);
    case 110: return std::make_unique<CEvent110>(list, x, y, number);
    case 111: return std::make_unique<CEvent111>(list, x, y, number, param);
    case 112: return std::make_unique<CEvent112>(list, x, y, number);
    case 113: return std::make_unique<CEvent113>(list, x, y, number);
    case 114: return std::make_unique<CEvent114>(list, x, y, number);
    case 115: return std::make_unique<CEvent115>(list, x, y, number);
    case 116: return std::make_unique<CEvent116>(list, x, y, number);
    case 117: return std::make_unique<CEvent117>(list, x, y, number);
    case 118: return std::make_unique<CEvent118>(list, x, y, number, param);
    case 119: return std::make_unique<CEvent119>(list, x, y, number);
    case 120: return std::make_unique<CEvent120>(list, x, y, number, param);
    case 121: return std::make_unique<CEvent121>(list, x, y, number);
    case 122: return std::make_unique<CEvent122>(list, x, y, number);
    case 123: return std::make_unique<CEvent123>(list, x, y, number);
    case 124: return std::make_unique<CEvent124>(list, x, y, number);
    case 125: return std::make_unique<CEvent125>(list, x, y, number);
    case 127: return std::make_unique<CEvent127>(list, x, y, number);
    case 130: return std::make_unique<CEvent130>(list, x, y, number);
    case 131: return std::make_unique<CEvent131>(list, x, y, number);
    case 132: return std::make_unique<CEvent132>(list, x, y, number);
    case 133: return std::make_unique<CEvent133>(list, x, y, number);
    case 134: return std::make_unique<CEvent134>(list, x, y, number, param);
    case 200: return std::make_unique<CEvent200>(list, x, y, number);
    case 210: return std::make_unique<CEvent210>(list, x, y, number);
    case 211: return std::make_unique<CEvent211>(list, x, y, number);
    case 212: return std::make_unique<CEvent212>(list, x, y, number, param);
    case 213: return std::make_unique<CEvent213>(list, x, y, number);
    case 214: return std::make_unique<CEvent214>(list, x, y, number);
    case 215: return std::make_unique<CEvent215>(list, x, y, number, param);
    case 216: return std::make_unique<CEvent216>(list, x, y, number);
    case 217: return std::make_unique<CEvent217>(list, x, y, number, param);
    case 218: return std::make_unique<CEvent218>(list, x, y, number);
    case 219: return std::make_unique<CEvent219>(list, x, y, number);
    case 220: return std::make_unique<CEvent220>(list, x, y, number);
    case 300: return std::make_unique<CEvent300>(list, x, y, number);
    case 310: return std::make_unique<CEvent310>(list, x, y, number);
    case 311: return std::make_unique<CEvent311>(list, x, y, number, param);
    case 312: return std::make_unique<CEvent312>(list, x, y, number);
    case 313: return std::make_unique<CEvent313>(list, x, y, number);
    case 314: return std::make_unique<CEvent314>(list, x, y, number);
    case 315: return std::make_unique<CEvent315>(list, x, y, number);
    case 316: return std::make_unique<CEvent316>(list, x, y, number);
    case 317: return std::make_unique<CEvent317>(list, x, y, number, param);
    case 318: return std::make_unique<CEvent318>(list, x, y, number);
    case 319: return std::make_unique<CEvent319>(list, x, y, number, param);
    case 320: return std::make_unique<CEvent320>(list, x, y, number, param);
    case 321: return std::make_unique<CEvent321>(list, x, y, number);
    case 322: return std::make_unique<CEvent322>(list, x, y, number);
    case 323: return std::make_unique<CEvent323>(list, x, y, number);
    case 324: return std::make_unique<CEvent324>(list, x, y, number);
    case 325: return std::make_unique<CEvent325>(list, x, y, number);
    case 326: return std::make_unique<CEvent326>(list, x, y, number);
    case 327: return std::make_unique<CEvent327>(list, x, y, number, param);
    case 400: return std::make_unique<CEvent400>(list, x, y, number);
    case 410: return std::make_unique<CEvent410>(list, x, y, number);
    case 411: return std::make_unique<CEvent411>(list, x, y, number);
    case 412: return std::make_unique<CEvent412>(list, x, y, number, param);
    case 413: return std::make_unique<CEvent413>(list, x, y, number, param);
    case 415: return std::make_unique<CEvent415>(list, x, y, number, param);
    case 416: return std::make_unique<CEvent416>(list, x, y, number);
    case 417: return std::make_unique<CEvent417>(list, x, y, number);
    case 418: return std::make_unique<CEvent418>(list, x, y, number);
    case 419: return std::make_unique<CEvent419>(list, x, y, number);
    case 420: return std::make_unique<CEvent420>(list, x, y, number);
    case 421: return std::make_unique<CEvent421>(list, x, y, number);
    case 422: return std::make_unique<CEvent422>(list, x, y, number);
    case 424: return std::make_unique<CEvent424>(list, x, y, number);
    case 425: return std::make_unique<CEvent425>(list, x, y, number);
    case 426: return std::make_unique<CEvent426>(list, x, y, number);
    case 427: return std::make_unique<CEvent427>(list, x, y, number);
    case 428: return std::make_unique<CEvent428>(list, x, y, number, param);
    case 510: return std::make_unique<CEvent510>(list, x, y, number);
    case 511: return std::make_unique<CEvent511>(list, x, y, number, param);
    case 512: return std::make_unique<CEvent512>(list, x, y, number);
    case 513: return std::make_unique<CEvent513>(list, x, y, number);
    case 514: return std::make_unique<CEvent514>(list, x, y, number);
    case 515: return std::make_unique<CEvent515>(list, x, y, number, param);
    case 516: return std::make_unique<CEvent516>(list, x, y, number, param);
    case 517: return std::make_unique<CEvent517>(list, x, y, number);
    case 520: return std::make_unique<CEvent520>(list, x, y, number);
    case 521: return std::make_unique<CEvent521>(list, x, y, number, param);
    case 610: return std::make_unique<CEvent610>(list, x, y, number, param);
    case 611: return std::make_unique<CEvent611>(list, x, y, number);
    case 612: return std::make_unique<CEvent612>(list, x, y, number);
    case 613: return std::make_unique<CEvent613>(list, x, y, number, param);
    case 614: return std::make_unique<CEvent614>(list, x, y, number, param);
    case 615: return std::make_unique<CEvent615>(list, x, y, number, param);
    case 616: return std::make_unique<CEvent616>(list, x, y, number);
    case 619: return std::make_unique<CEvent619>(list, x, y, number);
    case 620: return std::make_unique<CEvent620>(list, x, y, number, param);
    case 700: return std::make_unique<CEvent700>(list, x, y, number);
    case 710: return std::make_unique<CEvent710>(list, x, y, number);
    case 711: return std::make_unique<CEvent711>(list, x, y, number);
    case 712: return std::make_unique<CEvent712>(list, x, y, number);
    case 713: return std::make_unique<CEvent713>(list, x, y, number);
    case 714: return std::make_unique<CEvent714>(list, x, y, number);
    case 715: return std::make_unique<CEvent715>(list, x, y, number);
    case 716: return std::make_unique<CEvent716>(list, x, y, number, param);
    case 717: return std::make_unique<CEvent717>(list, x, y, number, param);
    case 718: return std::make_unique<CEvent718>(list, x, y, number, param);
    case 719: return std::make_unique<CEvent719>(list, x, y, number);
    case 720: return std::make_unique<CEvent720>(list, x, y, number);
    case 721: return std::make_unique<CEvent721>(list, x, y, number, param);
    case 722: return std::make_unique<CEvent722>(list, x, y, number);
    case 723: return std::make_unique<CEvent723>(list, x, y, number);
    case 729: return std::make_unique<CEvent729>(list, x, y, number);
    case 730: return std::make_unique<CEvent730>(list, x, y, number, param);
    case 810: return std::make_unique<CEvent810>(list, x, y, number);
    case 811: return std::make_unique<CEvent811>(list, x, y, number);
    case 812: return std::make_unique<CEvent812>(list, x, y, number);
    case 813: return std::make_unique<CEvent813>(list, x, y, number);
    case 814: return std::make_unique<CEvent814>(list, x, y, number, param);
    case 815: return std::make_unique<CEvent815>(list, x, y, number, param);
    case 816: return std::make_unique<CEvent816>(list, x, y, number);
    case 817: return std::make_unique<CEvent817>(list, x, y, number);
    case 818: return std::make_unique<CEvent818>(list, x, y, number);
    case 819: return std::make_unique<CEvent819>(list, x, y, number);
    case 820: return std::make_unique<CEvent820>(list, x, y, number);
    case 821: return std::make_unique<CEvent821>(list, x, y, number);
    case 822: return std::make_unique<CEvent822>(list, x, y, number);
    case 823: return std::make_unique<CEvent823>(list, x, y, number);
    case 824: return std::make_unique<CEvent824>(list, x, y, number);
    case 825: return std::make_unique<CEvent825>(list, x, y, number);
    case 910: return std::make_unique<CEvent910>(list, x, y, number);
    case 911: return std::make_unique<CEvent911>(list, x, y, number);
    case 912: return std::make_unique<CEvent912>(list, x, y, number);
    case 913: return std::make_unique<CEvent913>(list, x, y, number, param);
    case 914: return std::make_unique<CEvent914>(list, x, y, number);
    case 915: return std::make_unique<CEvent915>(list, x, y, number);
    case 917: return std::make_unique<CEvent917>(list, x, y, number);
    case 918: return std::make_unique<CEvent918>(list, x, y, number);
    case 919: return std::make_unique<CEvent919>(list, x, y, number);
    case 920: return std::make_unique<CEvent920>(list, x, y, number);
    case 921: return std::make_unique<CEvent921>(list, x, y, number);
    case 922: return std::make_unique<CEvent922>(list, x, y, number);
    case 923: return std::make_unique<CEvent923>(list, x, y, number);
    case 924: return std::make_unique<CEvent924>(list, x, y, number, param);
    case 925: return std::make_unique<CEvent925>(list, x, y, number);
    case 926: return std::make_unique<CEvent926>(list, x, y, number);
    case 929: return std::make_unique<CEvent929>(list, x, y, number);
    case 930: return std::make_unique<CEvent930>(list, x, y, number);
    case 931: return std::make_unique<CEvent931>(list, x, y, number);
    case 932: return std::make_unique<CEvent932>(list, x, y, number);
    case 933: return std::make_unique<CEvent933>(list, x, y, number, param);
    case 1000: return std::make_unique<CEvent1000>(list, x, y, number);
    case 1010: return std::make_unique<CEvent1010>(list, x, y, number, param);
    case 1011: return std::make_unique<CEvent1011>(list, x, y, number);
    case 1012: return std::make_unique<CEvent1012>(list, x, y, number);
    case 1013: return std::make_unique<CEvent1013>(list, x, y, number);
    case 1014: return std::make_unique<CEvent1014>(list, x, y, number);
    case 1015: return std::make_unique<CEvent1015>(list, x, y, number);
    case 1016: return std::make_unique<CEvent1016>(list, x, y, number);
    case 1017: return std::make_unique<CEvent1017>(list, x, y, number);
    case 1018: return std::make_unique<CEvent1018>(list, x, y, number);
    case 1019: return std::make_unique<CEvent1019>(list, x, y, number);
    case 1020: return std::make_unique<CEvent1020>(list, x, y, number);
    case 1021: return std::make_unique<CEvent1021>(list, x, y, number);
    case 1110: return std::make_unique<CEvent1110>(list, x, y, number);
    case 1111: return std::make_unique<CEvent1111>(list, x, y, number);
    case 1112: return std::make_unique<CEvent1112>(list, x, y, number);
    case 1113: return std::make_unique<CEvent1113>(list, x, y, number);
    case 1114: return std::make_unique<CEvent1114>(list, x, y, number);
    case 1115: return std::make_unique<CEvent1115>(list, x, y, number);
    case 1116: return std::make_unique<CEvent1116>(list, x, y, number);
    case 1117: return std::make_unique<CEvent1117>(list, x, y, number);
    case 1118: return std::make_unique<CEvent1118>(list, x, y, number);
    case 1119: return std::make_unique<CEvent1119>(list, x, y, number);
    case 1120: return std::make_unique<CEvent1120>(list, x, y, number);
    case 1121: return std::make_unique<CEvent1121>(list, x, y, number);
    case 1122: return std::make_unique<CEvent1122>(list, x, y, number);
    case 1123: return std::make_unique<CEvent1123>(list, x, y, number);
    case 1124: return std::make_unique<CEvent1124>(list, x, y, number);
    case 1125: return std::make_unique<CEvent1125>(list, x, y, number);
    case 1126: return std::make_unique<CEvent1126>(list, x, y, number);
    case 1127: return std::make_unique<CEvent1127>(list, x, y, number, param);
    case 1130: return std::make_unique<CEvent1130>(list, x, y, number);
    case 1140: return std::make_unique<CEvent1140>(list, x, y, number);
    case 1141: return std::make_unique<CEvent1141>(list, x, y, number);
    case 1142: return std::make_unique<CEvent1142>(list, x, y, number);
    case 1143: return std::make_unique<CEvent1143>(list, x, y, number);
    case 1144: return std::make_unique<CEvent1144>(list, x, y, number);
    case 1145: return std::make_unique<CEvent1145>(list, x, y, number);
    case 1210: return std::make_unique<CEvent1210>(list, x, y, number);
    case 1211: return std::make_unique<CEvent1211>(list, x, y, number, param);
    case 1212: return std::make_unique<CEvent1212>(list, x, y, number, param);
    case 1213: return std::make_unique<CEvent1213>(list, x, y, number);
    case 1214: return std::make_unique<CEvent1214>(list, x, y, number);
    case 1216: return std::make_unique<CEvent1216>(list, x, y, number, param);
    case 1217: return std::make_unique<CEvent1217>(list, x, y, number, param);
    case 1315: return std::make_unique<CEvent1315>(list, x, y, number);
    case 1316: return std::make_unique<CEvent1316>(list, x, y, number, param);
    case 1317: return std::make_unique<CEvent1317>(list, x, y, number, param);
    case 1350: return std::make_unique<CEvent1350>(list, x, y, number, param);
    case 1352: return std::make_unique<CEvent1352>(list, x, y, number);
    case 1415: return std::make_unique<CEvent1415>(list, x, y, number, param);
    case 1416: return std::make_unique<CEvent1416>(list, x, y, number);
    case 1417: return std::make_unique<CEvent1417>(list, x, y, number);
    case 1420: return std::make_unique<CEvent1420>(list, x, y, number, param);
    case 1512: return std::make_unique<CEvent1512>(list, x, y, number, param);
    case 1614: return std::make_unique<CEvent1614>(list, x, y, number, param);
    case 1615: return std::make_unique<CEvent1615>(list, x, y, number, param);
    case 1812: return std::make_unique<CEvent1812>(list, x, y, number, param);
    case 1910: return std::make_unique<CEvent1910>(list, x, y, number);
    case 1911: return std::make_unique<CEvent1911>(list, x, y, number);
    case 1912: return std::make_unique<CEvent1912>(list, x, y, number);
    case 1913: return std::make_unique<CEvent1913>(list, x, y, number);
    case 1914: return std::make_unique<CEvent1914>(list, x, y, number);
    case 1915: return std::make_unique<CEvent1915>(list, x, y, number);
    case 1916: return std::make_unique<CEvent1916>(list, x, y, number);
    case 1917: return std::make_unique<CEvent1917>(list, x, y, number);
    case 1918: return std::make_unique<CEvent1918>(list, x, y, number);
    case 1919: return std::make_unique<CEvent1919>(list, x, y, number);
    case 1920: return std::make_unique<CEvent1920>(list, x, y, number);
    case 1921: return std::make_unique<CEvent1921>(list, x, y, number);
    case 1922: return std::make_unique<CEvent1922>(list, x, y, number);
    case 1300: return std::make_unique<CEvent1300>(list, x, y, number);
    case 1310: return std::make_unique<CEvent1310>(list, x, y, number);
    case 1311: return std::make_unique<CEvent1311>(list, x, y, number);
    case 1312: return std::make_unique<CEvent1312>(list, x, y, number);
    case 1313: return std::make_unique<CEvent1313>(list, x, y, number);
    case 1314: return std::make_unique<CEvent1314>(list, x, y, number, param);
    case 1410: return std::make_unique<CEvent1410>(list, x, y, number);
    case 1411: return std::make_unique<CEvent1411>(list, x, y, number);
    case 1412: return std::make_unique<CEvent1412>(list, x, y, number, param);
    case 1413: return std::make_unique<CEvent1413>(list, x, y, number, param);
    case 1510: return std::make_unique<CEvent1510>(list, x, y, number, param);
    case 1511: return std::make_unique<CEvent1511>(list, x, y, number, param);
    case 1600: return std::make_unique<CEvent1600>(list, x, y, number);
    case 1610: return std::make_unique<CEvent1610>(list, x, y, number, param);
    case 1611: return std::make_unique<CEvent1611>(list, x, y, number);
    case 1612: return std::make_unique<CEvent1612>(list, x, y, number);
    case 1613: return std::make_unique<CEvent1613>(list, x, y, number, param);
    case 1710: return std::make_unique<CEvent1710>(list, x, y, number, param);
    case 1810: return std::make_unique<CEvent1810>(list, x, y, number, param);
    case 1811: return std::make_unique<CEvent1811>(list, x, y, number, param);
    case 1900: return std::make_unique<CEvent1900>(list, x, y, number);
    case 2010: return std::make_unique<CEvent2010>(list, x, y, number, param);
    case 2011: return std::make_unique<CEvent2011>(list, x, y, number, param);
    case 2012: return std::make_unique<CEvent2012>(list, x, y, number);
    case 2013: return std::make_unique<CEvent2013>(list, x, y, number, param);
    case 2020: return std::make_unique<CEvent2020>(list, x, y, number, param);
    case 2021: return std::make_unique<CEvent2021>(list, x, y, number, param);
    case 2022: return std::make_unique<CEvent2022>(list, x, y, number, param);
    case 2023: return std::make_unique<CEvent2023>(list, x, y, number, param);
    case 2110: return std::make_unique<CEvent2110>(list, x, y, number);
    case 2111: return std::make_unique<CEvent2111>(list, x, y, number);
    case 2112: return std::make_unique<CEvent2112>(list, x, y, number);
    case 2113: return std::make_unique<CEvent2113>(list, x, y, number);
    case 10001: return std::make_unique<CEvent10001>(list, x, y, number);
    default: return nullptr;
    }
}
