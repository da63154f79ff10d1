#include "dungeon/event_factory.h"

#include "events/event.h"
#include "events/map_objects.h"
#include "events/town_home.h"
#include "events/town_intros.h"
#include "events/town_library.h"
#include "events/town_opening.h"
#include "events/town_workshop.h"

// One case per event class, `case 1010: return std::make_unique<CEvent1010>(list, x, y, number);` or, for a class
// that takes the parameter, `(list, x, y, number, param)`. These numbers have a class in the finished game; each
// gets its case as its class is written, and until then creates nothing, as a number without a class does:
//   floors 1 to 3               100, 110-125, 127, 130-134, 200, 210-220, 300, 310-327
//   floors 4 to 7               400, 410-413, 415-422, 424-428, 510-517, 520, 521, 610-616, 619, 620, 700,
//                               710-723, 729
//   floors 7 to 12              730, 810-825, 910-915, 917-926, 929-933, 1000, 1010-1021, 1110-1127, 1130,
//                               1140-1145, 1210-1214, 1216, 1217
//   floors 13 to 21, the end    1300, 1310-1317, 1350, 1352, 1410-1413, 1415-1417, 1420, 1510-1512, 1600,
//                               1610-1615, 1710, 1810-1812, 1900, 1910-1922, 2010-2013, 2020-2023, 2110-2113, 10001
// Battle markers (symbol 7), 1316, 1317 and 1350 take the parameter as well.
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
    default: return nullptr;
    }
}
