/*
 * Adds items to the shared bag counts, with separate caps for drops and other gains.
 */
#include "tables/inventory.h"

#include "tables/equip_list.h"

#include <algorithm>

void GainItem(int id, int count)
{
    if (id < 0 || id >= kItemIds) {
        return;
    }
    // Summed in 64 bits so that a huge count cannot overflow before the clamp.
    const std::int64_t total = std::int64_t{ EquipNum[id] } + count;
    EquipNum[id] = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, kMaxItemCount));
    EquipObtained[id] = 1;
}

void GainDrop(int id)
{
    if (id < 0 || id >= kItemIds)
        return;
    if (EquipNum[id] < kMaxDropCount)
        EquipNum[id] += 1;
    EquipObtained[id] = 1;
}
