#include "battle/battle.h"
#include "party/party.h"

#include <iterator>
#include <utility>

void CBattle::CreateFriends()
{
    // Slot by slot: the old unit goes before the new one of the same slot is built.
    for (int slot = 0; slot < kPartySlots; ++slot) {
        units[slot].reset();
        const int roster = party->FormationSlots[slot];
        if (roster != 0)
            units[slot] = std::make_unique<CFriend>(*party->Characters[roster], this, slot);
    }
}

void CBattle::SeatGuest(int slot, CCharacter& record)
{
    if (slot >= 0 && slot < kSlotCount)
        units[slot] = std::make_unique<CFriend>(record, this, slot);
}

void CBattle::EmptySlot(int slot)
{
    if (slot >= 0 && slot < kSlotCount)
        units[slot].reset();
}

void CBattle::SetRetrySnapshot(int slot, int number)
{
    if (slot >= 0 && slot < kSlotCount)
        retrySnapshot[slot] = number;
}

int CBattle::OtherPicture(int n) const
{
    return n >= 0 && n < int(std::size(otherPictures)) ? otherPictures[n] : 0;
}

void CBattle::SwapSlots(int slotA, int slotB)
{
    if (!units[slotA] && !units[slotB])
        return;
    // Each unit keeps its own gauge; the units' own slot numbers stay as they were built.
    std::swap(units[slotA], units[slotB]);
    std::swap(gauges[slotA], gauges[slotB]);
}
