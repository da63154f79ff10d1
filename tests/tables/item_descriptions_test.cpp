// Item texts read against the tables that give the items their use: a material names what the workshop makes of
// it, a licence names the sub-class it opens.
#include "party/roster_names.h"
#include "support/table_text.h"
#include "tables/equip_list.h"
#include "town/recipe_rows.h"
#include "town/subclass_rows.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using table_text::ItemLines;

TEST(ItemDescriptions, EveryMaterialNamesWhatIsMadeOfIt)
{
    const CEquipList list;
    for (int material = shop::kFirstMaterial; material <= shop::kLastMaterial; ++material) {
        SCOPED_TRACE(material);
        const std::string text = ItemLines(list, material);
        bool used = false;
        for (const shop::RecipeRow& recipe : shop::kRecipes) {
            for (const RecipePair& pair : recipe.materials) {
                if (pair.material != material)
                    continue;
                used = true;
                EXPECT_NE(text.find(std::string("「") + list.EquipName[recipe.result] + "」"), std::string::npos)
                    << list.EquipName[recipe.result];
            }
        }
        if (!used) {
            EXPECT_NE(text.find("使う品はない"), std::string::npos);
        }
    }
}

TEST(ItemDescriptions, EveryLicenceNamesTheSubclassItOpens)
{
    const CEquipList list;
    for (const SubclassRow& row : kSubclassRows) {
        if (row.offeredBy == 0)
            continue;
        SCOPED_TRACE(row.offeredBy);
        const std::string name = std::string("「") + kSubclassNames[row.styleId - 100] + "」";
        EXPECT_NE(ItemLines(list, row.offeredBy).find(name), std::string::npos) << name;
    }
}

TEST(ItemDescriptions, DifferentItemsNeverShareAllTheirLines)
{
    const CEquipList list;
    std::vector<int> ids;
    for (auto [first, last] :
        { std::pair{ 1, 40 }, std::pair{ 201, 320 }, std::pair{ 501, 580 }, std::pair{ 801, 860 } })
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            EXPECT_NE(ItemLines(list, ids[i]), ItemLines(list, ids[j])) << ids[i] << " and " << ids[j] << " read alike";
        }
    }
}

} // namespace
