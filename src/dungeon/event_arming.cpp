#include "dungeon/event_list.h"
#include "party/party.h"

#include <span>

namespace {
// Flags first..last (inclusive) := value.
struct FlagRange {
    int first;
    int last;
    int value = CEventList::kFlagArmed;
};

// clang-format off
constexpr FlagRange kNewGameFlags[] = {
    { 0, 37 }, { 46, 47 },
    { 100, 100 }, { 110, 110 }, { 114, 115 }, { 117, 119 }, { 122, 123 }, { 125, 125 }, { 131, 131 }, { 182, 199 },
    { 200, 202 }, { 211, 212 }, { 214, 214 }, { 217, 217 }, { 219, 219 }, { 286, 299 },
    { 301, 301 }, { 310, 310 }, { 314, 314 }, { 318, 320 }, { 322, 322 }, { 324, 326 }, { 383, 399 },
};
constexpr FlagRange kFloors4To6Flags[] = {
    { 400, 402 }, { 416, 418 }, { 423, 424 }, { 426, 427 }, { 483, 499 },
    { 501, 502 }, { 512, 512 }, { 515, 515 }, { 517, 520 }, { 586, 599 },
    { 601, 602 }, { 613, 613 }, { 617, 618 }, { 686, 699 },
};
constexpr FlagRange kFloors7To21Flags[] = {
    { 700, 702 }, { 715, 715 }, { 724, 725 }, { 727, 729 }, { 777, 799 },
    { 801, 802 }, { 813, 815 }, { 819, 825 }, { 880, 899 },
    { 901, 901 }, { 912, 913 }, { 915, 915 }, { 917, 920 }, { 923, 923 }, { 925, 929 }, { 931, 932 }, { 982, 999 },
    { 1000, 1002 }, { 1010, 1010 }, { 1019, 1022 }, { 1082, 1099 },
    // The first gate of each floor-11 switch starts open.
    { 1101, 1101 }, { 1114, 1126 }, { 1116, 1116, 0 }, { 1120, 1120, 0 }, { 1124, 1124, 0 }, { 1180, 1199 },
    { 1201, 1204 }, { 1212, 1212 }, { 1216, 1219 }, { 1221, 1222 }, { 1281, 1299 },
    { 1300, 1301 }, { 1311, 1312 }, { 1314, 1317 }, { 1350, 1350 }, { 1380, 1399 },
    { 1401, 1403 }, { 1411, 1411 }, { 1413, 1414 }, { 1475, 1499 },
    { 1501, 1503 }, { 1510, 1511 }, { 1585, 1599 },
    { 1600, 1603 }, { 1610, 1613 }, { 1681, 1699 },
    { 1701, 1701 }, { 1784, 1799 },
    { 1801, 1802 }, { 1810, 1810 }, { 1885, 1899 },
    { 1900, 1902 }, { 1910, 1922 }, { 1978, 1999 },
    { 2001, 2003 }, { 2010, 2013 }, { 2079, 2099 },
};
// Set whatever the current value, so a saved game gets these flags re-armed even where they stood at 2.
constexpr FlagRange kAddedContentBeforeRift[] = {
    { 53, 53, CEventList::kFlagDone },
    { 2110, 2113 },
    { 1811, 1811, 0 }, { 1710, 1710, 0 },
    { 1611, 1612 },
};
constexpr FlagRange kAddedContentAfterRift[] = {
    { 1615, 1615 }, { 1415, 1415 }, { 1127, 1127 }, { 933, 933 }, { 2020, 2021 },
    { 1130, 1130 }, { 1140, 1140 }, { 1142, 1142 }, { 1144, 1144 }, { 1164, 1179 },
    { 1066, 1081 },
    { 966, 981 },
    { 825, 825 }, { 865, 879 },
    { 1363, 1379 },
    { 1416, 1417 }, { 1460, 1474 },
    { 1581, 1584 },
    { 1669, 1680 },
};
// clang-format on

constexpr int kRosterOfEvent420 = 12;
constexpr int kEvent420 = 420;
constexpr int kEvent513 = 513;
constexpr int kEvent714 = 714;
constexpr int kEvent1610 = 1610;
constexpr int kEvent2014 = 2014;

void Apply(std::array<int, CEventList::kFlagCount>& flags, std::span<const FlagRange> ranges)
{
    for (const FlagRange& range : ranges) {
        for (int n = range.first; n <= range.last; ++n)
            flags[n] = range.value;
    }
}
} // namespace

void CEventList::ArmNewGameFlags()
{
    Apply(EventFlag, kNewGameFlags);
}

void CEventList::ArmFloors4To6Flags()
{
    Apply(EventFlag, kFloors4To6Flags);
    if (party->Joined(kRosterOfEvent420) && EventFlag[kEvent420] == kFlagOff)
        EventFlag[kEvent420] = kFlagArmed;
}

void CEventList::ArmFloors7To21Flags()
{
    if (EventFlag[kEvent513] >= kFlagDone)
        EventFlag[kEvent714] = kFlagArmed;
    Apply(EventFlag, kFloors7To21Flags);
}

void CEventList::ArmAddedContentFlags()
{
    Apply(EventFlag, kAddedContentBeforeRift);
    if (EventFlag[kEvent2014] == kFlagOff)
        EventFlag[kEvent1610] = kFlagOff;
    Apply(EventFlag, kAddedContentAfterRift);
}
