/*
 * Finds chest rows by binary search, so both tables must stay sorted by chest id, and names an
 * item's kind from its id range.
 */
#include "events/map/chest_contents.h"

ChestFind LookUpChest(int chestId)
{
    const auto it = std::ranges::lower_bound(kChestContents, chestId, {}, &ChestRow::chestId);
    return it != std::end(kChestContents) && it->chestId == chestId ? it->find : ChestFind{ 0, 0 };
}

std::array<ChestFind, 4> LookUpLockedChest(int chestId)
{
    const auto it = std::ranges::lower_bound(kLockedChestContents, chestId, {}, &LockedChestRow::chestId);
    return it != std::end(kLockedChestContents) && it->chestId == chestId ? it->finds : std::array<ChestFind, 4>{};
}

const char* ChestFindKind(int item)
{
    struct Kind {
        int last;
        const char* words;
    };
    // The bounds ascend, so the first one not below the id wins: 200 is still main gear, 201 falls
    // to the second row.
    static constexpr Kind kKinds[]
        = { { 200, "メイン装備" }, { 500, "サブ装備" }, { 800, "素材アイテム" }, { 1000, "特殊アイテム" } };
    if (item < 1)
        return nullptr;
    for (const Kind& kind : kKinds) {
        if (item <= kind.last)
            return kind.words;
    }
    return nullptr;
}
