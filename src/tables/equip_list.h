#pragma once

#include <cstdint>

class CParty;

inline constexpr int kItemIds = 2000;
inline constexpr int kItemStatSlots = 27;

/// Shop price by item id; selling returns a quarter.
extern std::int32_t EquipPrice[kItemIds];
/// Percent of an item's bonuses added per item level.
extern std::int32_t EquipGrowth[kItemIds];
/// Item level by id; 0 for every id during a run.
extern std::int32_t EquipLevel[kItemIds];
/// Bonuses a worn item adds to the wearer's StatBase, StatPercent (only values of 1 or more) and StatFlat.
extern std::int32_t EquipBonusBase[kItemIds][kItemStatSlots];
extern std::int32_t EquipBonusPercent[kItemIds][kItemStatSlots];
extern std::int32_t EquipBonusFlat[kItemIds][kItemStatSlots];
/// Items in the bag by id (an equipped item is not counted).
extern std::int32_t EquipNum[kItemIds];
/// 1 once an id has been obtained; never cleared during a game.
extern std::int32_t EquipObtained[kItemIds];

/// The item table: the texts of every item id and the effect of a worn item on a character's stats.
class CEquipList {
public:
    /// Zeroes the inventory and fills the texts, prices, growth and bonus arrays.
    CEquipList();

    /// Adds what item `id` at item level `level` gives to roster number r's record: its three bonus rows scaled by
    /// the level, and its regeneration change.
    void ApplyEquipment(int r, int id, int level);

    CParty* party = nullptr;
    const char* EquipName[kItemIds] = {};
    const char* EquipText1[kItemIds] = {};
    const char* EquipText2[kItemIds] = {};
    const char* EquipText3[kItemIds] = {};
    const char* EquipEffectText[kItemIds] = {};
};
