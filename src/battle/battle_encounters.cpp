#include "battle/battle.h"
#include "battle/encounter_rows.h"
#include "battle/encounter_zones.h"
#include "platform/dx.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

bool InRect(const CellRect& r, int x, int y)
{
    return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
}

bool InAnyRect(const EncounterArea& area, int x, int y)
{
    return std::ranges::any_of(area.rects, [x, y](const CellRect& r) { return InRect(r, x, y); });
}

bool AreaContains(const EncounterArea& area, int floor, int x, int y)
{
    switch (area.kind) {
    case AreaKind::Everywhere: return true;
    case AreaKind::Inside: return InAnyRect(area, x, y);
    case AreaKind::Outside: return !InAnyRect(area, x, y);
    case AreaKind::NormalZone: return !IsDeepZone(floor, x, y);
    case AreaKind::DeepZone: return IsDeepZone(floor, x, y);
    case AreaKind::XMultipleOf10: return x % 10 == 0;
    }
    return false;
}

/// 2 + r(spread), then, when that gave 2, one r(99) below chance makes it 3.
int TwoOrMore(int spread, int chance)
{
    int count = 2 + dx_get_rand(spread);
    if (count == 2) {
        const int roll = dx_get_rand(99);
        if (roll < chance)
            count = 3;
    }
    return count;
}

/// 2 + r(2), then one r(99) that moves the count by step a third of the time.
int TwoToFourShifted(int step)
{
    int count = 2 + dx_get_rand(2);
    const int roll = dx_get_rand(99);
    if (roll < 33)
        count += step;
    return count;
}

/// Every candidate (number not 0) of the rows for that floor and cell, in the rows' order.
template <class Visit> void ForEachCandidate(int floor, int x, int y, Visit&& visit)
{
    for (const EncounterRow& row : kEncounterRows) {
        if (row.floor != floor || !AreaContains(row.area, floor, x, y))
            continue;
        for (const EncounterCandidate& candidate : row.candidates)
            if (candidate.number != 0)
                visit(candidate);
    }
}

/// The group size of a random battle; every draw of the encounter happens here.
int GroupSize(int floor, int x, int y)
{
    if (IsDeepZone(floor, x, y))
        return 2 + dx_get_rand(2);
    switch (floor) {
    case 1: {
        const int base = InRect(XY(56, 71, 51, 75), x, y) ? 2 : 3;
        const int count = base * (50 + dx_get_rand(150)) / 100;
        return std::clamp(count, 1, 5);
    }
    case 2:
    case 3: return 3;
    case 4: return TwoToFourShifted(y >= 61 ? -1 : 1);
    case 5:
    case 6: return TwoToFourShifted(x + y < 120 ? -1 : 1);
    case 7: return 2 + dx_get_rand(1);
    case 8: return 2 + dx_get_rand(2);
    case 9:
    case 12: return TwoOrMore(3, 50);
    case 10:
    case 13:
    case 16: return TwoOrMore(1, 33);
    case 11:
    case 14:
    case 17:
    case 19: return TwoOrMore(2, 33);
    case 15:
    case 18: return 2 + dx_get_rand(3);
    case 20: return y <= 80 ? TwoOrMore(2, 33) : 1;
    default: return 0;
    }
}

} // namespace

bool IsDeepZone(int floor, int x, int y)
{
    switch (floor) {
    case 8: return x >= 76 || y >= 80;
    case 9: return x >= 75 || y >= 75;
    case 10:
    case 11: return x >= 80 || y >= 80;
    case 13:
    case 14:
    case 15:
    case 16: return x >= 81 || y >= 81;
    default: return false;
    }
}

bool CanMeetAt(int floor, int x, int y, int enemyNumber)
{
    bool met = false;
    ForEachCandidate(floor, x, y, [&](const EncounterCandidate& candidate) { met |= candidate.number == enemyNumber; });
    return met;
}

void CBattle::MakeRandomEncounter(int floor, int x, int y)
{
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
        units[slot].reset();
    const int count = GroupSize(floor, x, y);
    FillEncounterPool(floor, x, y);
    PlaceRandomEnemies(count);
}

void CBattle::FillEncounterPool(int floor, int x, int y)
{
    ClearEncounterPool();
    ForEachCandidate(floor, x, y, [this](const EncounterCandidate& candidate) {
        AddEncounterCandidate(candidate.number, candidate.copies, candidate.variant);
    });
}

void CBattle::ReadAheadEncounter(int floor, int x, int y)
{
    ForEachCandidate(floor, x, y,
        [this](const EncounterCandidate& candidate) { ReadAheadEnemy(candidate.number, candidate.variant); });
}

void CBattle::ClearEncounterPool()
{
    // Every battle clears all ten thousand entries, twice: one memset instead of a loop that instrumented builds
    // (the fuzz targets) check at every entry.
    static_assert(
        std::is_trivially_copyable_v<EncounterEntry> && EncounterEntry{}.number == 0 && EncounterEntry{}.variant == 0);
    std::memset(static_cast<void*>(EncounterPool), 0, sizeof EncounterPool);
}

void CBattle::AddEncounterCandidate(int enemyNumber, int copies, int variant)
{
    auto free = std::ranges::find(EncounterPool, 0, &EncounterEntry::number);
    for (int i = 0; i < copies && free != std::end(EncounterPool); ++i, ++free)
        *free = { enemyNumber, variant };
}

void CBattle::PlaceRandomEnemies(int count)
{
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
        units[slot].reset();
    const int last = int(std::ranges::find(EncounterPool, 0, &EncounterEntry::number) - std::begin(EncounterPool)) - 1;
    // Both draws are made on every attempt; a taken slot only wastes the attempt, and an attempt counts even when
    // the drawn number has no class (an empty pool gives entry 0, number 0).
    for (int placed = 0; placed < count;) {
        const int slot = kFirstEnemySlot + dx_get_rand(4);
        const int entry = dx_get_rand(last);
        if (units[slot])
            continue;
        CreateEnemy(slot, EncounterPool[entry].number, EncounterPool[entry].variant);
        ++placed;
    }
}
