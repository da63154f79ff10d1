#include "tables/equip_list.h"

std::int32_t EquipPrice[kItemIds];
std::int32_t EquipGrowth[kItemIds];
std::int32_t EquipLevel[kItemIds];
std::int32_t EquipBonusBase[kItemIds][kItemStatSlots];
std::int32_t EquipBonusPercent[kItemIds][kItemStatSlots];
std::int32_t EquipBonusFlat[kItemIds][kItemStatSlots];
std::int32_t EquipNum[kItemIds];
std::int32_t EquipObtained[kItemIds];
