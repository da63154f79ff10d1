/*
 * Builds the item arrays from the row tables and adds a worn item's effect to its wearer's record.
 * The constructor writes defaults first and then lays the rows over them, so its order matters.
 * Prices, bonuses and bag counts are globals, which means that constructing another CEquipList
 * empties the bag. ApplyEquipment reads the bonus arrays and adds to what the record already
 * holds, so a repeated call counts the item again.
 */
#include "tables/equip_list.h"

#include "party/party.h"
#include "system/float24.h"
#include "tables/item_rows.h"
#include "tables/item_text_rows.h"

#include <algorithm>
#include <array>

std::int32_t EquipPrice[kItemIds];
std::int32_t EquipGrowth[kItemIds];
std::int32_t EquipLevel[kItemIds];
std::int32_t EquipBonusBase[kItemIds][kItemStatSlots];
std::int32_t EquipBonusPercent[kItemIds][kItemStatSlots];
std::int32_t EquipBonusFlat[kItemIds][kItemStatSlots];
std::int32_t EquipNum[kItemIds];
std::int32_t EquipObtained[kItemIds];

namespace {

using namespace item_table;

int GrowthOf(int id)
{
    // Must come before the range test below, which also contains 12 and would give it 10.
    if (id == 12) {
        return 40;
    }
    if (id == 40) {
        return 2;
    }
    return (id >= 1 && id <= 39) || (id >= 201 && id <= 204) ? 10 : 0;
}

int MaterialPrice(int id)
{
    // The first run that holds the id sets the price; ids outside all runs are priced by parity,
    // and the odd ones also by position.
    for (const PriceRun& run : kMaterialPrices) {
        if (id >= run.first && id <= run.last) {
            return run.price;
        }
    }
    if (id % 2 == 0) {
        return 500;
    }
    return id < kFirstCheapMaterial ? 100 : 60;
}

// Gives the whole table of a bonus kind, to be indexed by item id and then slot. None has no table
// and yields null, so callers skip it first.
std::int32_t (*RowOf(BonusKind kind))[kItemStatSlots]
{
    switch (kind) {
    case BonusKind::Base: return EquipBonusBase;
    case BonusKind::Percent: return EquipBonusPercent;
    case BonusKind::Flat: return EquipBonusFlat;
    case BonusKind::None: break;
    }
    return nullptr;
}

// A bonus grows by `growth` percent per item level; the result is truncated to 32 bits before it is widened.
std::int64_t Scaled(std::int32_t v, int growth, int level)
{
    // With growth 10 at level 3 the factor is 130, so a bonus of 7 becomes 9.1 and is cut to 9.
    // Growth 0 leaves the factor at 100 at every level.
    const Float24 factor = Float24(growth * level) + 100.0;
    return (Float24(v) * factor / 100.0).TruncInt();
}

} // namespace

CEquipList::CEquipList()
{
    // Ids without content hold the placeholder texts; id 0, the empty slot, holds dashes.
    const char* const placeholder[] = { "まだつくってないよ", "１", "２", "３", "ここはまだ工事中だよ！" };
    const char* const empty[] = { "--", "----", "----", "----", "----" };
    // Same order as the two default lists above, which are matched to it by index.
    const std::array texts = { EquipName, EquipText1, EquipText2, EquipText3, EquipEffectText };
    for (std::size_t k = 0; k < texts.size(); ++k) {
        std::fill(texts[k], texts[k] + kItemIds, placeholder[k]);
        texts[k][0] = empty[k];
    }
    for (const ItemTextRow& row : kItemTextRows) {
        EquipName[row.id] = row.name;
        EquipText1[row.id] = row.lines[0];
        EquipText2[row.id] = row.lines[1];
        EquipText3[row.id] = row.lines[2];
        EquipEffectText[row.id] = row.effect;
    }
    std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
    std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
    std::fill(std::begin(EquipLevel), std::end(EquipLevel), 0);
    std::fill(std::begin(EquipPrice), std::end(EquipPrice), 0);
    for (int id = 0; id < kItemIds; ++id) {
        EquipGrowth[id] = GrowthOf(id);
        for (auto* row : { EquipBonusBase, EquipBonusPercent, EquipBonusFlat }) {
            std::fill(std::begin(row[id]), std::end(row[id]), 0);
        }
    }
    for (const EquipmentRow& item : kEquipmentRows) {
        EquipPrice[item.id] = item.price;
        for (const ItemBonus& bonus : item.bonuses) {
            if (bonus.kind == BonusKind::None) {
                continue;
            }
            // A bonus fills a run of slots by assignment: a later bonus of the same kind on the
            // same slot replaces the earlier one.
            for (int s = bonus.first; s <= bonus.last; ++s) {
                RowOf(bonus.kind)[item.id][s] = bonus.value;
            }
        }
    }
    // Runs after the equipment rows, so a material price replaces one set there for the same id.
    for (int id = kMaterialPrices[0].first; id <= kLastMaterial; ++id) {
        EquipPrice[id] = MaterialPrice(id);
    }
}

void CEquipList::ApplyEquipment(int r, int id, int level)
{
    if (r < 0 || r >= kRosterSize || id < 0 || id >= kItemIds || party == nullptr) {
        return;
    }
    CCharacter& c = *party->Characters[r];
    const int growth = EquipGrowth[id];
    for (int s = 0; s < kItemStatSlots; ++s) {
        if (EquipBonusBase[id][s] != 0) {
            c.StatBase[s] += Scaled(EquipBonusBase[id][s], growth, level);
        }
        // A percent bonus below 1 never applies, while negative base and flat bonuses do.
        if (EquipBonusPercent[id][s] >= 1) {
            c.StatPercent[s] += Scaled(EquipBonusPercent[id][s], growth, level);
        }
        if (EquipBonusFlat[id][s] != 0) {
            c.StatFlat[s] += Scaled(EquipBonusFlat[id][s], growth, level);
        }
    }
    // Regeneration ignores growth and level, and several rows for one item add up.
    for (const RegenRow& row : kRegenRows) {
        if (row.id == id) {
            c.HpRegen += row.hp;
            c.MpRegen += row.mp;
        }
    }
}
