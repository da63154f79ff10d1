#include "dungeon/event_factory.h"

#include "events/core/event.h"
#include "events/map/hidden_bosses.h"
#include "events/map/map_objects.h"
#include "events/map/mechanisms.h"
#include "events/map/orbs.h"
#include "events/map/shadow_bosses.h"
#include "events/map/temperature.h"
#include "events/story/floor01_story.h"
#include "events/story/floor02_story.h"
#include "events/story/floor03_story.h"
#include "events/story/floor04_story.h"
#include "events/story/floor05_story.h"
#include "events/story/floor06_story.h"
#include "events/story/floor07_story.h"
#include "events/story/floor08_story.h"
#include "events/story/floor09_story.h"
#include "events/story/floor10_story.h"
#include "events/story/floor11_story.h"
#include "events/story/floor12_story.h"
#include "events/story/floor13_story.h"
#include "events/story/floor14_story.h"
#include "events/story/floor15_story.h"
#include "events/story/floor16_story.h"
#include "events/story/floor17_story.h"
#include "events/story/floor18_story.h"
#include "events/story/floor19_story.h"
#include "events/story/floor20_story.h"
#include "events/story/floor21_story.h"
#include "events/town/town_home.h"
#include "events/town/town_intros.h"
#include "events/town/town_library.h"
#include "events/town/town_opening.h"
#include "events/town/town_workshop.h"
#include "system/create_out_of_line.h"

// One case per event class, `case 1010: return CreateOutOfLine<CEvent, CEvent1010>(list, x, y, number);` or, for a
// class that takes the parameter, `(list, x, y, number, param)`: the 284 numbers of the game's event table (the
// factory's test holds the table), and nothing for any other number.
std::unique_ptr<CEvent> CreateEvent(CEventList* list, int number, int x, int y, int param)
{
    switch (number) {
    case 1: return CreateOutOfLine<CEvent, CEvent1>(list, x, y, number, param);
    case 2: return CreateOutOfLine<CEvent, CEvent2>(list, x, y, number, param);
    case 3: return CreateOutOfLine<CEvent, CEvent3>(list, x, y, number, param);
    case 4: return CreateOutOfLine<CEvent, CEvent4>(list, x, y, number, param);
    case 5: return CreateOutOfLine<CEvent, CEvent5>(list, x, y, number, param);
    case 6: return CreateOutOfLine<CEvent, CEvent6>(list, x, y, number, param);
    case 7: return CreateOutOfLine<CEvent, CEvent7>(list, x, y, number);
    case 8: return CreateOutOfLine<CEvent, CEvent8>(list, x, y, number);
    case 9: return CreateOutOfLine<CEvent, CEvent9>(list, x, y, number, param);
    case 10: return CreateOutOfLine<CEvent, CEvent10>(list, x, y, number, param);
    case 11: return CreateOutOfLine<CEvent, CEvent11>(list, x, y, number);
    case 12: return CreateOutOfLine<CEvent, CEvent12>(list, x, y, number, param);
    case 13: return CreateOutOfLine<CEvent, CEvent13>(list, x, y, number, param);
    case 14: return CreateOutOfLine<CEvent, CEvent14>(list, x, y, number, param);
    case 30: return CreateOutOfLine<CEvent, CEvent30>(list, x, y, number);
    case 31: return CreateOutOfLine<CEvent, CEvent31>(list, x, y, number);
    case 32: return CreateOutOfLine<CEvent, CEvent32>(list, x, y, number);
    case 33: return CreateOutOfLine<CEvent, CEvent33>(list, x, y, number);
    case 34: return CreateOutOfLine<CEvent, CEvent34>(list, x, y, number);
    case 35: return CreateOutOfLine<CEvent, CEvent35>(list, x, y, number);
    case 37: return CreateOutOfLine<CEvent, CEvent37>(list, x, y, number);
    case 40: return CreateOutOfLine<CEvent, CEvent40>(list, x, y, number);
    case 41: return CreateOutOfLine<CEvent, CEvent41>(list, x, y, number);
    case 42: return CreateOutOfLine<CEvent, CEvent42>(list, x, y, number);
    case 43: return CreateOutOfLine<CEvent, CEvent43>(list, x, y, number);
    case 44: return CreateOutOfLine<CEvent, CEvent44>(list, x, y, number);
    case 45: return CreateOutOfLine<CEvent, CEvent45>(list, x, y, number);
    case 46: return CreateOutOfLine<CEvent, CEvent46>(list, x, y, number);
    case 47: return CreateOutOfLine<CEvent, CEvent47>(list, x, y, number);
    case 48: return CreateOutOfLine<CEvent, CEvent48>(list, x, y, number);
    case 49: return CreateOutOfLine<CEvent, CEvent49>(list, x, y, number);
    case 50: return CreateOutOfLine<CEvent, CEvent50>(list, x, y, number);
    case 51: return CreateOutOfLine<CEvent, CEvent51>(list, x, y, number);
    case 52: return CreateOutOfLine<CEvent, CEvent52>(list, x, y, number);
    case 100: return CreateOutOfLine<CEvent, CEvent100>(list, x, y, number);
    case 110: return CreateOutOfLine<CEvent, CEvent110>(list, x, y, number);
    case 111: return CreateOutOfLine<CEvent, CEvent111>(list, x, y, number, param);
    case 112: return CreateOutOfLine<CEvent, CEvent112>(list, x, y, number);
    case 113: return CreateOutOfLine<CEvent, CEvent113>(list, x, y, number);
    case 114: return CreateOutOfLine<CEvent, CEvent114>(list, x, y, number);
    case 115: return CreateOutOfLine<CEvent, CEvent115>(list, x, y, number);
    case 116: return CreateOutOfLine<CEvent, CEvent116>(list, x, y, number);
    case 117: return CreateOutOfLine<CEvent, CEvent117>(list, x, y, number);
    case 118: return CreateOutOfLine<CEvent, CEvent118>(list, x, y, number, param);
    case 119: return CreateOutOfLine<CEvent, CEvent119>(list, x, y, number);
    case 120: return CreateOutOfLine<CEvent, CEvent120>(list, x, y, number, param);
    case 121: return CreateOutOfLine<CEvent, CEvent121>(list, x, y, number);
    case 122: return CreateOutOfLine<CEvent, CEvent122>(list, x, y, number);
    case 123: return CreateOutOfLine<CEvent, CEvent123>(list, x, y, number);
    case 124: return CreateOutOfLine<CEvent, CEvent124>(list, x, y, number);
    case 125: return CreateOutOfLine<CEvent, CEvent125>(list, x, y, number);
    case 127: return CreateOutOfLine<CEvent, CEvent127>(list, x, y, number);
    case 130: return CreateOutOfLine<CEvent, CEvent130>(list, x, y, number);
    case 131: return CreateOutOfLine<CEvent, CEvent131>(list, x, y, number);
    case 132: return CreateOutOfLine<CEvent, CEvent132>(list, x, y, number);
    case 133: return CreateOutOfLine<CEvent, CEvent133>(list, x, y, number);
    case 134: return CreateOutOfLine<CEvent, CEvent134>(list, x, y, number, param);
    case 200: return CreateOutOfLine<CEvent, CEvent200>(list, x, y, number);
    case 210: return CreateOutOfLine<CEvent, CEvent210>(list, x, y, number);
    case 211: return CreateOutOfLine<CEvent, CEvent211>(list, x, y, number);
    case 212: return CreateOutOfLine<CEvent, CEvent212>(list, x, y, number, param);
    case 213: return CreateOutOfLine<CEvent, CEvent213>(list, x, y, number);
    case 214: return CreateOutOfLine<CEvent, CEvent214>(list, x, y, number);
    case 215: return CreateOutOfLine<CEvent, CEvent215>(list, x, y, number, param);
    case 216: return CreateOutOfLine<CEvent, CEvent216>(list, x, y, number);
    case 217: return CreateOutOfLine<CEvent, CEvent217>(list, x, y, number, param);
    case 218: return CreateOutOfLine<CEvent, CEvent218>(list, x, y, number);
    case 219: return CreateOutOfLine<CEvent, CEvent219>(list, x, y, number);
    case 220: return CreateOutOfLine<CEvent, CEvent220>(list, x, y, number);
    case 300: return CreateOutOfLine<CEvent, CEvent300>(list, x, y, number);
    case 310: return CreateOutOfLine<CEvent, CEvent310>(list, x, y, number);
    case 311: return CreateOutOfLine<CEvent, CEvent311>(list, x, y, number, param);
    case 312: return CreateOutOfLine<CEvent, CEvent312>(list, x, y, number);
    case 313: return CreateOutOfLine<CEvent, CEvent313>(list, x, y, number);
    case 314: return CreateOutOfLine<CEvent, CEvent314>(list, x, y, number);
    case 315: return CreateOutOfLine<CEvent, CEvent315>(list, x, y, number);
    case 316: return CreateOutOfLine<CEvent, CEvent316>(list, x, y, number);
    case 317: return CreateOutOfLine<CEvent, CEvent317>(list, x, y, number, param);
    case 318: return CreateOutOfLine<CEvent, CEvent318>(list, x, y, number);
    case 319: return CreateOutOfLine<CEvent, CEvent319>(list, x, y, number, param);
    case 320: return CreateOutOfLine<CEvent, CEvent320>(list, x, y, number, param);
    case 321: return CreateOutOfLine<CEvent, CEvent321>(list, x, y, number);
    case 322: return CreateOutOfLine<CEvent, CEvent322>(list, x, y, number);
    case 323: return CreateOutOfLine<CEvent, CEvent323>(list, x, y, number);
    case 324: return CreateOutOfLine<CEvent, CEvent324>(list, x, y, number);
    case 325: return CreateOutOfLine<CEvent, CEvent325>(list, x, y, number);
    case 326: return CreateOutOfLine<CEvent, CEvent326>(list, x, y, number);
    case 327: return CreateOutOfLine<CEvent, CEvent327>(list, x, y, number, param);
    case 400: return CreateOutOfLine<CEvent, CEvent400>(list, x, y, number);
    case 410: return CreateOutOfLine<CEvent, CEvent410>(list, x, y, number);
    case 411: return CreateOutOfLine<CEvent, CEvent411>(list, x, y, number);
    case 412: return CreateOutOfLine<CEvent, CEvent412>(list, x, y, number, param);
    case 413: return CreateOutOfLine<CEvent, CEvent413>(list, x, y, number, param);
    case 415: return CreateOutOfLine<CEvent, CEvent415>(list, x, y, number, param);
    case 416: return CreateOutOfLine<CEvent, CEvent416>(list, x, y, number);
    case 417: return CreateOutOfLine<CEvent, CEvent417>(list, x, y, number);
    case 418: return CreateOutOfLine<CEvent, CEvent418>(list, x, y, number);
    case 419: return CreateOutOfLine<CEvent, CEvent419>(list, x, y, number);
    case 420: return CreateOutOfLine<CEvent, CEvent420>(list, x, y, number);
    case 421: return CreateOutOfLine<CEvent, CEvent421>(list, x, y, number);
    case 422: return CreateOutOfLine<CEvent, CEvent422>(list, x, y, number);
    case 424: return CreateOutOfLine<CEvent, CEvent424>(list, x, y, number);
    case 425: return CreateOutOfLine<CEvent, CEvent425>(list, x, y, number);
    case 426: return CreateOutOfLine<CEvent, CEvent426>(list, x, y, number);
    case 427: return CreateOutOfLine<CEvent, CEvent427>(list, x, y, number);
    case 428: return CreateOutOfLine<CEvent, CEvent428>(list, x, y, number, param);
    case 510: return CreateOutOfLine<CEvent, CEvent510>(list, x, y, number);
    case 511: return CreateOutOfLine<CEvent, CEvent511>(list, x, y, number, param);
    case 512: return CreateOutOfLine<CEvent, CEvent512>(list, x, y, number);
    case 513: return CreateOutOfLine<CEvent, CEvent513>(list, x, y, number);
    case 514: return CreateOutOfLine<CEvent, CEvent514>(list, x, y, number);
    case 515: return CreateOutOfLine<CEvent, CEvent515>(list, x, y, number, param);
    case 516: return CreateOutOfLine<CEvent, CEvent516>(list, x, y, number, param);
    case 517: return CreateOutOfLine<CEvent, CEvent517>(list, x, y, number);
    case 520: return CreateOutOfLine<CEvent, CEvent520>(list, x, y, number);
    case 521: return CreateOutOfLine<CEvent, CEvent521>(list, x, y, number, param);
    case 610: return CreateOutOfLine<CEvent, CEvent610>(list, x, y, number, param);
    case 611: return CreateOutOfLine<CEvent, CEvent611>(list, x, y, number);
    case 612: return CreateOutOfLine<CEvent, CEvent612>(list, x, y, number);
    case 613: return CreateOutOfLine<CEvent, CEvent613>(list, x, y, number, param);
    case 614: return CreateOutOfLine<CEvent, CEvent614>(list, x, y, number, param);
    case 615: return CreateOutOfLine<CEvent, CEvent615>(list, x, y, number, param);
    case 616: return CreateOutOfLine<CEvent, CEvent616>(list, x, y, number);
    case 619: return CreateOutOfLine<CEvent, CEvent619>(list, x, y, number);
    case 620: return CreateOutOfLine<CEvent, CEvent620>(list, x, y, number, param);
    case 700: return CreateOutOfLine<CEvent, CEvent700>(list, x, y, number);
    case 710: return CreateOutOfLine<CEvent, CEvent710>(list, x, y, number);
    case 711: return CreateOutOfLine<CEvent, CEvent711>(list, x, y, number);
    case 712: return CreateOutOfLine<CEvent, CEvent712>(list, x, y, number);
    case 713: return CreateOutOfLine<CEvent, CEvent713>(list, x, y, number);
    case 714: return CreateOutOfLine<CEvent, CEvent714>(list, x, y, number);
    case 715: return CreateOutOfLine<CEvent, CEvent715>(list, x, y, number);
    case 716: return CreateOutOfLine<CEvent, CEvent716>(list, x, y, number, param);
    case 717: return CreateOutOfLine<CEvent, CEvent717>(list, x, y, number, param);
    case 718: return CreateOutOfLine<CEvent, CEvent718>(list, x, y, number, param);
    case 719: return CreateOutOfLine<CEvent, CEvent719>(list, x, y, number);
    case 720: return CreateOutOfLine<CEvent, CEvent720>(list, x, y, number);
    case 721: return CreateOutOfLine<CEvent, CEvent721>(list, x, y, number, param);
    case 722: return CreateOutOfLine<CEvent, CEvent722>(list, x, y, number);
    case 723: return CreateOutOfLine<CEvent, CEvent723>(list, x, y, number);
    case 729: return CreateOutOfLine<CEvent, CEvent729>(list, x, y, number);
    case 730: return CreateOutOfLine<CEvent, CEvent730>(list, x, y, number, param);
    case 810: return CreateOutOfLine<CEvent, CEvent810>(list, x, y, number);
    case 811: return CreateOutOfLine<CEvent, CEvent811>(list, x, y, number);
    case 812: return CreateOutOfLine<CEvent, CEvent812>(list, x, y, number);
    case 813: return CreateOutOfLine<CEvent, CEvent813>(list, x, y, number);
    case 814: return CreateOutOfLine<CEvent, CEvent814>(list, x, y, number, param);
    case 815: return CreateOutOfLine<CEvent, CEvent815>(list, x, y, number, param);
    case 816: return CreateOutOfLine<CEvent, CEvent816>(list, x, y, number);
    case 817: return CreateOutOfLine<CEvent, CEvent817>(list, x, y, number);
    case 818: return CreateOutOfLine<CEvent, CEvent818>(list, x, y, number);
    case 819: return CreateOutOfLine<CEvent, CEvent819>(list, x, y, number);
    case 820: return CreateOutOfLine<CEvent, CEvent820>(list, x, y, number);
    case 821: return CreateOutOfLine<CEvent, CEvent821>(list, x, y, number);
    case 822: return CreateOutOfLine<CEvent, CEvent822>(list, x, y, number);
    case 823: return CreateOutOfLine<CEvent, CEvent823>(list, x, y, number);
    case 824: return CreateOutOfLine<CEvent, CEvent824>(list, x, y, number);
    case 825: return CreateOutOfLine<CEvent, CEvent825>(list, x, y, number);
    case 910: return CreateOutOfLine<CEvent, CEvent910>(list, x, y, number);
    case 911: return CreateOutOfLine<CEvent, CEvent911>(list, x, y, number);
    case 912: return CreateOutOfLine<CEvent, CEvent912>(list, x, y, number);
    case 913: return CreateOutOfLine<CEvent, CEvent913>(list, x, y, number, param);
    case 914: return CreateOutOfLine<CEvent, CEvent914>(list, x, y, number);
    case 915: return CreateOutOfLine<CEvent, CEvent915>(list, x, y, number);
    case 917: return CreateOutOfLine<CEvent, CEvent917>(list, x, y, number);
    case 918: return CreateOutOfLine<CEvent, CEvent918>(list, x, y, number);
    case 919: return CreateOutOfLine<CEvent, CEvent919>(list, x, y, number);
    case 920: return CreateOutOfLine<CEvent, CEvent920>(list, x, y, number);
    case 921: return CreateOutOfLine<CEvent, CEvent921>(list, x, y, number);
    case 922: return CreateOutOfLine<CEvent, CEvent922>(list, x, y, number);
    case 923: return CreateOutOfLine<CEvent, CEvent923>(list, x, y, number);
    case 924: return CreateOutOfLine<CEvent, CEvent924>(list, x, y, number, param);
    case 925: return CreateOutOfLine<CEvent, CEvent925>(list, x, y, number);
    case 926: return CreateOutOfLine<CEvent, CEvent926>(list, x, y, number);
    case 929: return CreateOutOfLine<CEvent, CEvent929>(list, x, y, number);
    case 930: return CreateOutOfLine<CEvent, CEvent930>(list, x, y, number);
    case 931: return CreateOutOfLine<CEvent, CEvent931>(list, x, y, number);
    case 932: return CreateOutOfLine<CEvent, CEvent932>(list, x, y, number);
    case 933: return CreateOutOfLine<CEvent, CEvent933>(list, x, y, number, param);
    case 1000: return CreateOutOfLine<CEvent, CEvent1000>(list, x, y, number);
    case 1010: return CreateOutOfLine<CEvent, CEvent1010>(list, x, y, number, param);
    case 1011: return CreateOutOfLine<CEvent, CEvent1011>(list, x, y, number);
    case 1012: return CreateOutOfLine<CEvent, CEvent1012>(list, x, y, number);
    case 1013: return CreateOutOfLine<CEvent, CEvent1013>(list, x, y, number);
    case 1014: return CreateOutOfLine<CEvent, CEvent1014>(list, x, y, number);
    case 1015: return CreateOutOfLine<CEvent, CEvent1015>(list, x, y, number);
    case 1016: return CreateOutOfLine<CEvent, CEvent1016>(list, x, y, number);
    case 1017: return CreateOutOfLine<CEvent, CEvent1017>(list, x, y, number);
    case 1018: return CreateOutOfLine<CEvent, CEvent1018>(list, x, y, number);
    case 1019: return CreateOutOfLine<CEvent, CEvent1019>(list, x, y, number);
    case 1020: return CreateOutOfLine<CEvent, CEvent1020>(list, x, y, number);
    case 1021: return CreateOutOfLine<CEvent, CEvent1021>(list, x, y, number);
    case 1110: return CreateOutOfLine<CEvent, CEvent1110>(list, x, y, number);
    case 1111: return CreateOutOfLine<CEvent, CEvent1111>(list, x, y, number);
    case 1112: return CreateOutOfLine<CEvent, CEvent1112>(list, x, y, number);
    case 1113: return CreateOutOfLine<CEvent, CEvent1113>(list, x, y, number);
    case 1114: return CreateOutOfLine<CEvent, CEvent1114>(list, x, y, number);
    case 1115: return CreateOutOfLine<CEvent, CEvent1115>(list, x, y, number);
    case 1116: return CreateOutOfLine<CEvent, CEvent1116>(list, x, y, number);
    case 1117: return CreateOutOfLine<CEvent, CEvent1117>(list, x, y, number);
    case 1118: return CreateOutOfLine<CEvent, CEvent1118>(list, x, y, number);
    case 1119: return CreateOutOfLine<CEvent, CEvent1119>(list, x, y, number);
    case 1120: return CreateOutOfLine<CEvent, CEvent1120>(list, x, y, number);
    case 1121: return CreateOutOfLine<CEvent, CEvent1121>(list, x, y, number);
    case 1122: return CreateOutOfLine<CEvent, CEvent1122>(list, x, y, number);
    case 1123: return CreateOutOfLine<CEvent, CEvent1123>(list, x, y, number);
    case 1124: return CreateOutOfLine<CEvent, CEvent1124>(list, x, y, number);
    case 1125: return CreateOutOfLine<CEvent, CEvent1125>(list, x, y, number);
    case 1126: return CreateOutOfLine<CEvent, CEvent1126>(list, x, y, number);
    case 1127: return CreateOutOfLine<CEvent, CEvent1127>(list, x, y, number, param);
    case 1130: return CreateOutOfLine<CEvent, CEvent1130>(list, x, y, number);
    case 1140: return CreateOutOfLine<CEvent, CEvent1140>(list, x, y, number);
    case 1141: return CreateOutOfLine<CEvent, CEvent1141>(list, x, y, number);
    case 1142: return CreateOutOfLine<CEvent, CEvent1142>(list, x, y, number);
    case 1143: return CreateOutOfLine<CEvent, CEvent1143>(list, x, y, number);
    case 1144: return CreateOutOfLine<CEvent, CEvent1144>(list, x, y, number);
    case 1145: return CreateOutOfLine<CEvent, CEvent1145>(list, x, y, number);
    case 1210: return CreateOutOfLine<CEvent, CEvent1210>(list, x, y, number);
    case 1211: return CreateOutOfLine<CEvent, CEvent1211>(list, x, y, number, param);
    case 1212: return CreateOutOfLine<CEvent, CEvent1212>(list, x, y, number, param);
    case 1213: return CreateOutOfLine<CEvent, CEvent1213>(list, x, y, number);
    case 1214: return CreateOutOfLine<CEvent, CEvent1214>(list, x, y, number);
    case 1216: return CreateOutOfLine<CEvent, CEvent1216>(list, x, y, number, param);
    case 1217: return CreateOutOfLine<CEvent, CEvent1217>(list, x, y, number, param);
    case 1315: return CreateOutOfLine<CEvent, CEvent1315>(list, x, y, number);
    case 1316: return CreateOutOfLine<CEvent, CEvent1316>(list, x, y, number, param);
    case 1317: return CreateOutOfLine<CEvent, CEvent1317>(list, x, y, number, param);
    case 1350: return CreateOutOfLine<CEvent, CEvent1350>(list, x, y, number, param);
    case 1352: return CreateOutOfLine<CEvent, CEvent1352>(list, x, y, number);
    case 1415: return CreateOutOfLine<CEvent, CEvent1415>(list, x, y, number, param);
    case 1416: return CreateOutOfLine<CEvent, CEvent1416>(list, x, y, number);
    case 1417: return CreateOutOfLine<CEvent, CEvent1417>(list, x, y, number);
    case 1420: return CreateOutOfLine<CEvent, CEvent1420>(list, x, y, number, param);
    case 1512: return CreateOutOfLine<CEvent, CEvent1512>(list, x, y, number, param);
    case 1614: return CreateOutOfLine<CEvent, CEvent1614>(list, x, y, number, param);
    case 1615: return CreateOutOfLine<CEvent, CEvent1615>(list, x, y, number, param);
    case 1812: return CreateOutOfLine<CEvent, CEvent1812>(list, x, y, number, param);
    case 1910: return CreateOutOfLine<CEvent, CEvent1910>(list, x, y, number);
    case 1911: return CreateOutOfLine<CEvent, CEvent1911>(list, x, y, number);
    case 1912: return CreateOutOfLine<CEvent, CEvent1912>(list, x, y, number);
    case 1913: return CreateOutOfLine<CEvent, CEvent1913>(list, x, y, number);
    case 1914: return CreateOutOfLine<CEvent, CEvent1914>(list, x, y, number);
    case 1915: return CreateOutOfLine<CEvent, CEvent1915>(list, x, y, number);
    case 1916: return CreateOutOfLine<CEvent, CEvent1916>(list, x, y, number);
    case 1917: return CreateOutOfLine<CEvent, CEvent1917>(list, x, y, number);
    case 1918: return CreateOutOfLine<CEvent, CEvent1918>(list, x, y, number);
    case 1919: return CreateOutOfLine<CEvent, CEvent1919>(list, x, y, number);
    case 1920: return CreateOutOfLine<CEvent, CEvent1920>(list, x, y, number);
    case 1921: return CreateOutOfLine<CEvent, CEvent1921>(list, x, y, number);
    case 1922: return CreateOutOfLine<CEvent, CEvent1922>(list, x, y, number);
    case 1300: return CreateOutOfLine<CEvent, CEvent1300>(list, x, y, number);
    case 1310: return CreateOutOfLine<CEvent, CEvent1310>(list, x, y, number);
    case 1311: return CreateOutOfLine<CEvent, CEvent1311>(list, x, y, number);
    case 1312: return CreateOutOfLine<CEvent, CEvent1312>(list, x, y, number);
    case 1313: return CreateOutOfLine<CEvent, CEvent1313>(list, x, y, number);
    case 1314: return CreateOutOfLine<CEvent, CEvent1314>(list, x, y, number, param);
    case 1410: return CreateOutOfLine<CEvent, CEvent1410>(list, x, y, number);
    case 1411: return CreateOutOfLine<CEvent, CEvent1411>(list, x, y, number);
    case 1412: return CreateOutOfLine<CEvent, CEvent1412>(list, x, y, number, param);
    case 1413: return CreateOutOfLine<CEvent, CEvent1413>(list, x, y, number, param);
    case 1510: return CreateOutOfLine<CEvent, CEvent1510>(list, x, y, number, param);
    case 1511: return CreateOutOfLine<CEvent, CEvent1511>(list, x, y, number, param);
    case 1600: return CreateOutOfLine<CEvent, CEvent1600>(list, x, y, number);
    case 1610: return CreateOutOfLine<CEvent, CEvent1610>(list, x, y, number, param);
    case 1611: return CreateOutOfLine<CEvent, CEvent1611>(list, x, y, number);
    case 1612: return CreateOutOfLine<CEvent, CEvent1612>(list, x, y, number);
    case 1613: return CreateOutOfLine<CEvent, CEvent1613>(list, x, y, number, param);
    case 1710: return CreateOutOfLine<CEvent, CEvent1710>(list, x, y, number, param);
    case 1810: return CreateOutOfLine<CEvent, CEvent1810>(list, x, y, number, param);
    case 1811: return CreateOutOfLine<CEvent, CEvent1811>(list, x, y, number, param);
    case 1900: return CreateOutOfLine<CEvent, CEvent1900>(list, x, y, number);
    case 2010: return CreateOutOfLine<CEvent, CEvent2010>(list, x, y, number, param);
    case 2011: return CreateOutOfLine<CEvent, CEvent2011>(list, x, y, number, param);
    case 2012: return CreateOutOfLine<CEvent, CEvent2012>(list, x, y, number);
    case 2013: return CreateOutOfLine<CEvent, CEvent2013>(list, x, y, number, param);
    case 2020: return CreateOutOfLine<CEvent, CEvent2020>(list, x, y, number, param);
    case 2021: return CreateOutOfLine<CEvent, CEvent2021>(list, x, y, number, param);
    case 2022: return CreateOutOfLine<CEvent, CEvent2022>(list, x, y, number, param);
    case 2023: return CreateOutOfLine<CEvent, CEvent2023>(list, x, y, number, param);
    case 2110: return CreateOutOfLine<CEvent, CEvent2110>(list, x, y, number);
    case 2111: return CreateOutOfLine<CEvent, CEvent2111>(list, x, y, number);
    case 2112: return CreateOutOfLine<CEvent, CEvent2112>(list, x, y, number);
    case 2113: return CreateOutOfLine<CEvent, CEvent2113>(list, x, y, number);
    case 10001: return CreateOutOfLine<CEvent, CEvent10001>(list, x, y, number);
    default: return nullptr;
    }
}
