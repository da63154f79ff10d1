// Item texts read against the tables that give the items their use: a material names what the workshop makes of
// it, a licence names the sub-class it opens, a charm what it adds, and a text that says where an item is found or
// which stat it touches holds to the item's sources and bonuses.
#include "party/roster_names.h"
#include "support/item_sources.h"
#include "support/table_text.h"
#include "tables/bonus_card_rows.h"
#include "tables/equip_list.h"
#include "town/recipe_rows.h"
#include "town/subclass_rows.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using table_text::ItemLines;
using table_text::Text;

constexpr auto npos = std::string::npos;

/// The floors whose chests and enemies a text calls the high ones: the second half of the climb.
constexpr int kFirstHighFloor = 8;
constexpr int kMagicStat = 5;

/// An item's three description lines, without the effect line, the names in brackets and every item's name: what is
/// left are the words the description says of the item itself.
std::string OwnWords(const CEquipList& list, int id)
{
    std::string text = std::string(list.EquipText1[id]) + list.EquipText2[id] + list.EquipText3[id];
    for (std::size_t open = text.find("「"); open != npos; open = text.find("「")) {
        const std::size_t close = text.find("」", open);
        text.erase(open, close == npos ? npos : close + std::string_view("」").size() - open);
    }
    static const std::vector<std::string_view> names = [&] {
        std::vector<std::string_view> all;
        for (int other = 1; other < kItemIds; ++other)
            if (list.EquipName[other] != nullptr && std::string_view(list.EquipName[other]).size() > 1)
                all.push_back(list.EquipName[other]);
        std::ranges::sort(all, std::greater{}, &std::string_view::size);
        return all;
    }();
    for (const std::string_view name : names)
        for (std::size_t at = text.find(name); at != npos; at = text.find(name))
            text.erase(at, name.size());
    return text;
}

bool ChangesStat(int id, int stat)
{
    return EquipBonusBase[id][stat] != 0 || EquipBonusPercent[id][stat] != 0 || EquipBonusFlat[id][stat] != 0;
}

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

// 魔力 is the magic stat: a piece of equipment whose description speaks of it changes that stat (MP is called MP).
TEST(ItemDescriptions, MagicNamedInADescriptionIsAStatTheItemChanges)
{
    const CEquipList list;
    for (int id = 1; id < shop::kFirstMaterial; ++id) {
        if (list.EquipText1[id] != nullptr && OwnWords(list, id).find("魔力") != npos) {
            EXPECT_TRUE(ChangesStat(id, kMagicStat)) << id << " " << list.EquipName[id] << ": " << OwnWords(list, id);
        }
    }
}

TEST(ItemDescriptions, EveryCharmSaysWhatEachAddsAndHowManyCount)
{
    const CEquipList list;
    for (const bonus_cards::CardRow& card : bonus_cards::kCards) {
        const std::string said
            = "1枚につき" + Text(card.percentPerCard) + "%、" + Text(card.cardsCounted) + "枚まで効果がある";
        EXPECT_NE(ItemLines(list, card.item).find(said), npos) << card.item << " should say " << said;
    }
}

// 「高い階層で見つかる」 is a chest or an enemy's drop on the high floors; 「合成でしか作れない」 is a recipe and no
// chest, drop, shelf or reward.
TEST(ItemDescriptions, WhereATextSaysAnItemIsFoundItIs)
{
    using namespace item_sources;
    const CEquipList list;
    int claims = 0;
    for (int id = 1; id < kItemIds; ++id) {
        if (list.EquipText1[id] == nullptr)
            continue;
        const std::string text = ItemLines(list, id);
        if (text.find("高い階層で見つかる") != npos) {
            ++claims;
            std::set<int> floors = ChestFloorsOf(id);
            floors.merge(DropFloorsOf(id));
            EXPECT_TRUE(!floors.empty() && *floors.rbegin() >= kFirstHighFloor)
                << id << " " << list.EquipName[id] << " is found on no floor from " << kFirstHighFloor << " up";
        }
        if (text.find("合成でしか作れない") != npos) {
            ++claims;
            EXPECT_TRUE(ComesFrom(id, Source::Recipe)) << id << " " << list.EquipName[id] << " has no recipe";
            for (const auto& [other, name] :
                { std::pair{ Source::Drop, "a drop" }, std::pair{ Source::Chest, "a chest" },
                    std::pair{ Source::Shop, "the shop" }, std::pair{ Source::Reward, "a reward" } })
                EXPECT_FALSE(ComesFrom(id, other)) << id << " " << list.EquipName[id] << " also comes from " << name;
        }
    }
    EXPECT_GT(claims, 0) << "the phrases the check reads are no longer in the item texts";
}

} // namespace
