// The claims a rule can read in the texts, held to the rows and constants the game computes with: an ailment's
// chance in a spell, every number on an equipment piece's effect line, what an item's own lines say (a material's
// count of products, the ailments, the boosts' limit, the items a rule reads, the hand-overs and the stones), the
// fixed modifiers a subclass's first skill lists, and the unique skills that act only when their holder
// concentrates. Each check names what disagrees, so the last tests can show every one of them failing on a changed
// row or line.
#include "dungeon/placement_rows.h"
#include "events/map/gate_rows.h"
#include "events/story/five_stones.h"
#include "events/story/floor01_story_rows.h"
#include "events/story/floor02_story_rows.h"
#include "events/story/floor04_story_rows.h"
#include "events/story/floor05_story_rows.h"
#include "party/roster_names.h"
#include "party/style_rows.h"
#include "spells/basic/concentrate_skill_rows.h"
#include "spells/roster/roster_rows_01_16.h"
#include "spells/roster/roster_rows_17_32.h"
#include "spells/roster/roster_rows_33_48.h"
#include "spells/subclass/subclass_rows.h"
#include "support/claim_text.h"
#include "support/table_text.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "tables/item_rows.h"
#include "tables/passive_rule_rows.h"
#include "town/growth_items.h"
#include "town/recipe_rows.h"
#include "town/status_up.h"
#include "town/subclass_rows.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Named, as the tables' tests are built as one unit and share their anonymous namespace.
namespace text_claims {

using item_table::BonusKind;
using item_table::EquipmentRow;

using namespace table_text;

// The battle's effect list names the ailments 0-6; lowered stats are 能力低下 throughout.
constexpr std::string_view kAilmentNames[] = { "猛毒", "麻痺", "鈍重", "衝撃", "恐怖", "沈黙", "即死", "能力低下" };
constexpr std::string_view kStatNames[] = { "HP", "MP", "TP", "攻撃", "防御", "魔力", "精神", "敏捷", "回避", "命中" };
constexpr int kFirstElementSlot = 10;
constexpr int kFirstResistSlot = 19;

// ---- an ailment and its chance ------------------------------------------------------------------------------------

/// Empty when some mention of the ailment is followed by its chance in brackets.
std::string AilmentChanceFault(int entry, int chance, int perLevel, std::string_view prose)
{
    const std::string_view name = kAilmentNames[entry];
    const std::string want = "（" + claim_text::FoeChanceText(entry, chance, perLevel) + "）";
    for (std::size_t at = prose.find(name); at != std::string_view::npos; at = prose.find(name, at + 1)) {
        const std::size_t open = prose.find("（", at);
        if (open != std::string_view::npos && prose.substr(open, want.size()) == want)
            return {};
    }
    return std::string(name) + want + " is not in: " + std::string(prose);
}

struct AilmentRow {
    int number, entry, amount, chance, chancePerLevel;
};

std::vector<AilmentRow> AilmentRows()
{
    std::vector<AilmentRow> out;
    for (const ActionTables* t : { &kRoster01to16Tables, &kRoster17to32Tables, &kRoster33to48Tables })
        for (const ActionEffectRow& e : t->effects)
            if (e.stage != RowStage::Enemy)
                out.push_back({ e.number, e.entry, e.amount, e.chance, e.chancePerLevel });
    for (const ActionEffectRow& e : kSubclassEffectRows)
        out.push_back({ e.number, e.entry, e.amount, e.chance, e.chancePerLevel });
    std::erase_if(out, [](const AilmentRow& r) { return r.entry > 6 || r.amount <= 0; });
    return out;
}

TEST(TextClaims, EveryInflictedAilmentGivesTheChanceItsRowHas)
{
    const CClassSkill table;
    const std::vector<AilmentRow> rows = AilmentRows();
    ASSERT_GT(rows.size(), 50u);
    for (const AilmentRow& r : rows) {
        SCOPED_TRACE(r.number);
        EXPECT_EQ(AilmentChanceFault(r.entry, r.chance, r.chancePerLevel, SkillProse(table, r.number)), "");
    }
}

// ---- an equipment piece's numbers ---------------------------------------------------------------------------------

std::string SlotWord(int slot)
{
    if (slot >= kFirstResistSlot)
        return std::string(kAilmentNames[slot - kFirstResistSlot]) + "耐性";
    if (slot >= kFirstElementSlot)
        return std::string(kElementWords[slot - kFirstElementSlot]) + "耐性";
    return std::string(kStatNames[slot]);
}

/// Replaces a complete run of slots by its collective word.
void Collect(std::vector<int>& slots, std::vector<std::string>& words, int first, int last, std::string_view word)
{
    for (int s = first; s <= last; ++s)
        if (std::ranges::find(slots, s) == slots.end())
            return;
    const auto at = std::ranges::find(slots, first) - slots.begin();
    words[at] = word;
    for (int s = first + 1; s <= last; ++s) {
        const auto i = std::ranges::find(slots, s) - slots.begin();
        slots.erase(slots.begin() + i);
        words.erase(words.begin() + i);
    }
}

/// One group of bonuses of one kind and value, as the effect line writes it: "攻撃&防御+10%".
std::string GroupText(BonusKind kind, int value, std::vector<int> slots)
{
    std::vector<std::string> words;
    for (int s : slots)
        words.push_back(SlotWord(s));
    if (kind == BonusKind::Percent)
        Collect(slots, words, 3, 7, "全能力");
    Collect(slots, words, 10, 17, "全属性耐性");
    Collect(slots, words, 19, 26, "全状態耐性");
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : words.size() == 2 ? "&" : ",") + words[i];
    const std::string sign = value < 0 ? "-" : "+";
    const int size = std::abs(value);
    if (kind == BonusKind::Base)
        return text + "基礎値" + sign + Text(size / 10) + "." + Text(size % 10);
    if (kind == BonusKind::Flat && std::ranges::all_of(slots, [](int s) { return s == 1 || s == 2; }))
        return text + "最大値" + sign + Text(size);
    return text + sign + Text(size) + (kind == BonusKind::Percent ? "%" : "");
}

/// The numbers part of an effect line: bonus groups, then regeneration, each two wide spaces apart.
std::string NumbersText(const EquipmentRow& row, int hpRegen, int mpRegen)
{
    std::vector<std::string> parts;
    const item_table::ItemBonus* group = nullptr;
    std::vector<int> slots;
    const auto flush = [&] {
        if (group)
            parts.push_back(GroupText(group->kind, group->value, slots));
        slots.clear();
    };
    for (const item_table::ItemBonus& b : row.bonuses) {
        if (b.kind == BonusKind::None)
            break;
        if (!group || group->kind != b.kind || group->value != b.value) {
            flush();
            group = &b;
        }
        for (int s = b.first; s <= b.last; ++s)
            slots.push_back(s);
    }
    flush();
    if (hpRegen != 0)
        parts.push_back("HP再生" + std::string(hpRegen < 0 ? "-" : "+") + Text(std::abs(hpRegen)));
    if (mpRegen != 0)
        parts.push_back("MP再生" + std::string(mpRegen < 0 ? "-" : "+") + Text(std::abs(mpRegen)));
    std::string text;
    for (const std::string& p : parts)
        text += (text.empty() ? "" : "　") + p;
    return text;
}

/// Empty when the effect line opens with the row's numbers; what the battle adds may follow them.
std::string EquipmentLineFault(const EquipmentRow& row, int hpRegen, int mpRegen, std::string_view line)
{
    const std::string numbers = NumbersText(row, hpRegen, mpRegen);
    if (line == numbers || numbers.empty() || line.starts_with(numbers + "　"))
        return {};
    return "the row reads \"" + numbers + "\", the line \"" + std::string(line) + "\"";
}

std::array<int, 2> RegenOf(int id)
{
    for (const item_table::RegenRow& r : item_table::kRegenRows)
        if (r.id == id)
            return { r.hp, r.mp };
    return { 0, 0 };
}

TEST(TextClaims, EveryEquipmentLineGivesTheNumbersOfItsRow)
{
    const CEquipList list;
    for (const EquipmentRow& row : item_table::kEquipmentRows) {
        SCOPED_TRACE(row.id);
        const auto [hp, mp] = RegenOf(row.id);
        EXPECT_EQ(EquipmentLineFault(row, hp, mp, list.EquipEffectText[row.id]), "");
    }
}

// The set: the four pieces in equipment slots 0-3 in this order; each says so, with what the set gives.
constexpr int kSetPieces[] = { 5, 257, 265, 249 };

TEST(TextClaims, EachSetPieceNamesTheSetInOrderAndWhatItGives)
{
    const CEquipList list;
    std::string names;
    for (int id : kSetPieces)
        names += std::string("「") + list.EquipName[id] + "」";
    for (int id : kSetPieces) {
        SCOPED_TRACE(id);
        const std::string text = std::string(list.EquipText1[id]) + list.EquipText2[id] + list.EquipText3[id];
        EXPECT_NE(text.find(names), std::string::npos) << names;
        for (std::string_view gives : { "HPと全能力＋50％", "全属性耐性＋50", "全状態耐性＋20" })
            EXPECT_NE(text.find(gives), std::string::npos) << gives;
        EXPECT_NE(std::string_view(list.EquipEffectText[id]).find("セット装備"), std::string_view::npos);
    }
}

// ---- what an item's own lines say -------------------------------------------------------------------------------

/// Empty when the material's text gives the number of items the workshop makes of it.
std::string MaterialCountFault(int material, std::string_view text)
{
    std::set<int> made;
    for (const shop::RecipeRow& recipe : shop::kRecipes)
        for (const RecipePair& pair : recipe.materials)
            if (pair.material == material)
                made.insert(recipe.result);
    return made.empty() ? std::string{}
                        : claim_text::ClaimsFault({ Text(int(made.size())) + "種の品の合成に使う" }, text);
}

TEST(TextClaims, EveryMaterialSaysOfHowManyItemsItIsMade)
{
    const CEquipList list;
    for (int material = shop::kFirstMaterial; material <= shop::kLastMaterial; ++material) {
        SCOPED_TRACE(material);
        EXPECT_EQ(MaterialCountFault(material, ItemLines(list, material)), "");
    }
}

/// The description lines without the names in brackets: another item's name may hold an ailment of its own.
std::string DescriptionWords(const CEquipList& list, int id)
{
    std::string text = std::string(list.EquipText1[id]) + list.EquipText2[id] + list.EquipText3[id];
    for (std::size_t open = text.find("「"); open != std::string::npos; open = text.find("「")) {
        const std::size_t close = text.find("」", open);
        text.erase(open, close == std::string::npos ? std::string::npos : close + std::string_view("」").size() - open);
    }
    return text;
}

/// Empty when each ailment the lines name is one the item carries with its holder's attacks or wards off.
std::string ItemAilmentFault(int id, std::string_view words)
{
    std::string fault;
    for (int k = 0; k < 7; ++k) {
        if (words.find(kAilmentWords[k]) == std::string_view::npos)
            continue;
        const bool carried = std::ranges::any_of(
            passive_rule::kItemStrikes, [&](const auto& s) { return s.item == id && s.ailment == k; });
        const int slot = kFirstResistSlot + k;
        const bool warded
            = EquipBonusBase[id][slot] != 0 || EquipBonusPercent[id][slot] != 0 || EquipBonusFlat[id][slot] != 0;
        if (!carried && !warded)
            fault += "names " + std::string(kAilmentWords[k]) + " in: " + std::string(words) + "; ";
    }
    return fault;
}

TEST(TextClaims, EveryAilmentAnItemsLinesNameIsOneItCarriesOrWardsOff)
{
    const CEquipList list;
    for (int id = 1; id < kItemIds; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ItemAilmentFault(id, DescriptionWords(list, id)), "");
    }
}

std::string BoostLimitFault(std::string_view text)
{
    return claim_text::ClaimsFault({ "一人につき" + Text(kBoostLimit) + "個まで使える" }, text);
}

TEST(TextClaims, EveryStatBoostGivesHowManyOneCharacterMayTake)
{
    const CEquipList list;
    for (int id = kFirstBoostItem; id <= kLastBoostItem; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(BoostLimitFault(ItemLines(list, id)), "");
    }
}

/// The longest item name that `text` starts with, or that it ends with before its closing "。"; empty for none.
std::string_view NameAt(const CEquipList& list, std::string_view text, bool atEnd)
{
    if (atEnd && !text.ends_with("。"))
        return {};
    if (atEnd)
        text.remove_suffix(std::string_view("。").size());
    std::string_view found;
    for (int id = 1; id < kItemIds; ++id) {
        const std::string_view name = list.EquipName[id] ? list.EquipName[id] : "";
        if (name.size() > found.size() && name.size() > 1 && (atEnd ? text.ends_with(name) : text.starts_with(name)))
            found = name;
    }
    return found;
}

/// Empty when the items the description names are the ones its rules read: an item whose first line ends with an
/// item's name names itself (不死鳥の羽 may end with 鳥の羽), a reworked one ("・改") that opens with a name names the
/// item it was made from, and the items that open or ease a sub-class name the stone every sub-class costs.
std::string NamedItemsFault(const CEquipList& list, int id)
{
    const std::string_view own = list.EquipName[id] ? list.EquipName[id] : "";
    const std::string words = DescriptionWords(list, id);
    std::string fault;
    if (const std::string_view ending = NameAt(list, list.EquipText1[id], true);
        !ending.empty() && !own.ends_with(ending))
        fault += "the first line ends with " + std::string(ending) + "; ";
    constexpr std::string_view kReworked = "・改";
    if (own.ends_with(kReworked))
        if (const std::string_view opening = NameAt(list, words, false);
            !opening.empty() && opening != own.substr(0, own.size() - kReworked.size()))
            fault += "opens with " + std::string(opening) + "; ";
    const bool opensSubclass = id == kFreeLearningItem
        || std::ranges::any_of(kSubclassRows, [&](const SubclassRow& row) { return row.offeredBy == id; });
    if (opensSubclass && words.find(list.EquipName[kSubclassItem]) == std::string::npos)
        fault += "does not name " + std::string(list.EquipName[kSubclassItem]) + "; ";
    return fault.empty() ? fault : fault + "in: " + words;
}

TEST(TextClaims, EveryItemNamesTheItemsItsRulesRead)
{
    const CEquipList list;
    for (int id = 1; id < kItemIds; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(NamedItemsFault(list, id), "");
    }
}

// The endings that take the items a member asks for and have the member join.
const std::span<const Store> kHandOvers[] = { kEvent510Done, kEvent422Done };

/// What each item of a hand-over says: the other items handed with it, in item order, and whom they go to.
std::vector<std::pair<int, std::vector<std::string>>> HandOverClaims(
    const CEquipList& list, std::span<const Store> done)
{
    std::vector<int> items;
    int member = 0;
    for (const Store& store : done) {
        if (store.kind == StoreKind::ItemZero)
            items.push_back(store.id);
        if (store.kind == StoreKind::Join)
            member = store.id;
    }
    std::ranges::sort(items);
    std::vector<std::pair<int, std::vector<std::string>>> claims;
    for (int item : items) {
        std::vector<std::string_view> others;
        for (int other : items)
            if (other != item)
                others.push_back(list.EquipName[other]);
        std::vector<std::string> says{ claim_text::Joined(others, "・") + "と",
            std::string(kRosterNames[member].shortName) + "に", "仲間になってくれる" };
        if (std::string_view(list.EquipText2[item]).find("つ揃えて") != std::string_view::npos)
            says.push_back(claim_text::KanjiNumber(int(items.size())) + "つ揃えて");
        claims.push_back({ item, says });
    }
    return claims;
}

TEST(TextClaims, EveryHandedOverItemNamesTheOthersAndWhomTheyGoTo)
{
    const CEquipList list;
    for (const std::span<const Store> done : kHandOvers)
        for (const auto& [item, says] : HandOverClaims(list, done)) {
            SCOPED_TRACE(item);
            EXPECT_EQ(claim_text::ClaimsFault(says, ItemLines(list, item)), "");
        }
}

/// The floor an event is placed on; 0 for none.
int FloorOfEvent(int event)
{
    const auto placed = std::ranges::find(kPlacementRows, event, &PlacementRow::number);
    return placed == std::end(kPlacementRows) ? 0 : placed->floor;
}

/// Empty when a stone's text names the floor whose guard it is taken from and how many stones the keeper wants.
std::string StoneFault(const StoneRow& row, std::string_view text)
{
    return claim_text::ClaimsFault(
        { "第" + claim_text::KanjiNumber(FloorOfEvent(row.event)) + "階層の守護者が守っていた",
            claim_text::KanjiNumber(int(std::size(kStoneRows))) + "つ揃えて" },
        text);
}

TEST(TextClaims, EveryStoneNamesTheFloorOfItsGuardAndHowManyAreWanted)
{
    const CEquipList list;
    for (const StoneRow& row : kStoneRows) {
        SCOPED_TRACE(row.stone);
        EXPECT_EQ(StoneFault(row, ItemLines(list, row.stone)), "");
    }
}

/// Empty when the letter names the floor of the fight it is taken from.
std::string LetterFault(std::string_view text)
{
    return claim_text::ClaimsFault({ "第" + claim_text::KanjiNumber(FloorOfEvent(120)) + "階層の主が落とした" }, text);
}

/// Empty when each piece the mask is made of names the other pieces taken with it.
std::string MaskPieceFault(const CEquipList& list, int piece, std::string_view text)
{
    std::vector<std::string_view> others;
    for (const Store& store : kEvent220Done)
        if (store.kind == StoreKind::ItemZero && store.id != piece)
            others.push_back(list.EquipName[store.id]);
    return claim_text::ClaimsFault({ claim_text::Joined(others, "・") + "と合わせて" }, text);
}

/// The gate row that reads the item; the last row for none, which no key item's text matches.
const GateRow& GateOf(int item)
{
    const auto gate
        = std::ranges::find_if(kGates, [&](const GateRow& g) { return std::ranges::count(g.ids, item) > 0; });
    return gate == std::end(kGates) ? kGates[std::size(kGates) - 1] : *gate;
}

/// Empty when a tablet says which one of its set it is: its name's direction, once in the gate's set.
std::string TabletFault(const CEquipList& list, int tablet, std::string_view text)
{
    const std::string_view name = list.EquipName[tablet];
    const std::string_view direction = name.substr(0, name.find("の"));
    const std::string count = claim_text::KanjiNumber(int(std::ranges::count(GateOf(tablet).ids, tablet)));
    return claim_text::ClaimsFault({ std::string(direction) + "の" + count + "枚" }, text);
}

/// Empty when a seal whose gate stands on a floor with other rock gates says how many others there are.
std::string SealFault(int seal, std::string_view text)
{
    const int code = GateOf(seal).code;
    const auto placed = std::ranges::find_if(
        kPlacementRows, [&](const PlacementRow& p) { return p.number == 13 && p.param == code; });
    if (placed == std::end(kPlacementRows))
        return "no placed gate reads it";
    const auto gates = std::ranges::count_if(
        kPlacementRows, [&](const PlacementRow& p) { return p.number == 13 && p.floor == placed->floor; });
    return gates < 2 ? std::string{}
                     : claim_text::ClaimsFault({ "第" + claim_text::KanjiNumber(placed->floor) + "階層のもう"
                                                   + claim_text::KanjiNumber(int(gates) - 1) + "つの岩の門" },
                         text);
}

constexpr int kLetter = 818;
constexpr int kTablets[] = { 846, 847, 848, 849 };
constexpr int kFifthSeal = 854;

TEST(TextClaims, TheKeyItemsSayWhereTheyComeFromAndWhatTheyBelongTo)
{
    const CEquipList list;
    EXPECT_EQ(LetterFault(ItemLines(list, kLetter)), "");
    for (int piece : kBothForTheMask)
        EXPECT_EQ(MaskPieceFault(list, piece, ItemLines(list, piece)), "") << piece;
    for (int tablet : kTablets)
        EXPECT_EQ(TabletFault(list, tablet, ItemLines(list, tablet)), "") << tablet;
    EXPECT_EQ(SealFault(kFifthSeal, ItemLines(list, kFifthSeal)), "");
}

// ---- a subclass's fixed modifiers ---------------------------------------------------------------------------------

std::string ModifierSlotWords(int first, int last)
{
    if (first <= 2)
        return std::string("最大") + std::string(kStatNames[first]);
    std::string words;
    for (int s = first; s <= last; ++s) {
        const std::string_view w = s >= kFirstResistSlot ? kAilmentNames[s - kFirstResistSlot]
            : s >= kFirstElementSlot                     ? kElementWords[s - kFirstElementSlot]
                                                         : kStatNames[s];
        words += (s == first ? "" : "・") + std::string(w);
    }
    return first >= kFirstElementSlot ? words + "耐性" : words;
}

/// What a style adds, as its first skill lists it: base values grouped by size, then each flat amount.
std::string ModifierText(const StyleRow& row)
{
    constexpr int kBaseSlots[6] = { 0, 3, 4, 5, 6, 7 };
    std::vector<std::string> parts;
    std::vector<int> sizes;
    for (int v : row.base)
        if (v != 0 && std::ranges::find(sizes, v) == sizes.end())
            sizes.push_back(v);
    for (int v : sizes) {
        std::string words;
        for (int i = 0; i < 6; ++i)
            if (row.base[i] == v)
                words += (words.empty() ? "" : "・") + std::string(kStatNames[kBaseSlots[i]]);
        parts.push_back(words + "基礎値＋" + Text(v / 10) + "." + Text(v % 10));
    }
    for (const StyleFlat& f : row.flats)
        if (f.amount != 0)
            parts.push_back(ModifierSlotWords(f.first, f.last) + "＋" + Text(f.amount));
    std::string text;
    for (const std::string& p : parts)
        text += (text.empty() ? "" : "、") + p;
    return text + "。";
}

/// Empty when lines 2-4 of the subclass's first skill are the row's modifiers.
std::string SubclassLineFault(const StyleRow& row, const std::string& lines)
{
    const std::string want = ModifierText(row);
    return lines == want ? std::string{} : "the row reads \"" + want + "\", the lines \"" + lines + "\"";
}

std::string LinesAfterFirst(const CClassSkill& table, int id)
{
    std::string text;
    for (const char* line : { table.SkillText2[id], table.SkillText3[id], table.SkillText4[id] })
        if (std::string_view(line) != " ")
            text += line;
    return text;
}

TEST(TextClaims, EverySubclassListsItsModifiers)
{
    const CClassSkill table;
    for (const auto& sub : kSubclassRows) {
        const int first = sub.skills[0];
        SCOPED_TRACE(first);
        const StyleRow& row = kStyleRows[sub.styleId - kFirstStyleWithRow];
        EXPECT_EQ(SubclassLineFault(row, LinesAfterFirst(table, first)), "");
    }
}

// ---- the skills that act on concentrate ---------------------------------------------------------------------------

constexpr std::string_view kConcentrate = "「集中」";

/// What each skill's text must say, from the numbers the concentrate action uses.
std::vector<std::pair<int, std::vector<std::string>>> ConcentrateClaims()
{
    using namespace concentrate;
    const auto refill = [](const Refill& r, std::string_view what) {
        const std::string w(what);
        return std::vector<std::string>{ w + "が最大の" + Text(r.atOrBelowPercent) + "％以下",
            "TPが" + Text(r.tpCost) + "以上あれば、TPを" + Text(r.tpCost) + "使い",
            "最大" + w + "の" + Text(r.percentOfMax) + "％" };
    };
    return {
        { kMpRefill.skill, refill(kMpRefill, "MP") },
        { kHpRefill.skill, refill(kHpRefill, "HP") },
        { kMoreMp.skill, { "MPが増える（＋" + PerLevel(kMoreMp.perLevel) + "）" } },
        { kRegenHeal.skill, { "HP再生の" + Text(kRegenHeal.base) + "倍" } },
        { kMpMultiplier.skill,
            { "MPが(" + Text(kMpMultiplier.base) + "＋" + PerLevel(kMpMultiplier.perLevel) + ")倍" } },
        { kNextHitBoost.skill,
            { "次の行動のダメージが(" + Text(kNextHitBoost.base) + "＋" + PerLevel(kNextHitBoost.perLevel) + ")％" } },
        { kTakeOverLowering.skill,
            { "前列の他の味方の能力低下を" + Text(kTakeOverLowering.perLevel) + "％×SLvだけ自分が引き受ける",
                "（自分の能力は－" + Text(-kTakeOverFloor) + "％より下がらない）" } },
        { kLateMp.skill, { "MPが増える（＋" + PerLevel(kLateMp.perLevel) + "）" } },
        { kFrontMp.skill, { "前列の他の味方のMPが" + Text(kFrontMp.base) + "回復" } },
        { kCheer.skill,
            { std::string("前列の") + kRosterNames[kCheeredMember].shortName, "＋" + Text(kCheer.base) + "％" } },
    };
}

// Each concentrate acts: the texts open with it, never with a first or a rarer one.
constexpr std::string_view kConcentrateOpenings[]
    = { "「集中」を使うとき、", "「集中」を使うたびに、", "「集中」を使うと、", "「集中」で回復するMP" };

/// Empty when the text opens with the skill acting on each concentrate and gives each of its numbers.
std::string ConcentrateFault(const std::vector<std::string>& claims, std::string_view prose)
{
    std::string fault;
    if (std::ranges::none_of(kConcentrateOpenings, [&](std::string_view o) { return prose.starts_with(o); }))
        fault += "does not open with each " + std::string(kConcentrate) + "; ";
    for (const std::string& claim : claims)
        if (prose.find(claim) == std::string_view::npos)
            fault += "misses \"" + claim + "\"; ";
    return fault;
}

TEST(TextClaims, TheConcentrateSkillsSaySoAndGiveTheirNumbers)
{
    const CClassSkill table;
    const auto claims = ConcentrateClaims();
    ASSERT_EQ(claims.size(), std::size(concentrate::kSkills));
    for (const auto& [skill, says] : claims) {
        SCOPED_TRACE(skill);
        EXPECT_TRUE(std::ranges::count(concentrate::kSkills, skill) == 1);
        EXPECT_EQ(ConcentrateFault(says, SkillProse(table, skill)), "");
    }
}

TEST(TextClaims, OnlySkillsThatReadConcentrateMentionIt)
{
    // 1004 leaves more of the gauge after a concentrate; the battle frame reads it. 306 raises the MP
    // regeneration, of which concentrate restores a multiple.
    constexpr int kGaugeAfterConcentrate = 1004;
    const CClassSkill table;
    for (int id = 200; id < 1300; ++id) {
        if (SkillProse(table, id).find(kConcentrate) == std::string::npos)
            continue;
        SCOPED_TRACE(id);
        EXPECT_TRUE(std::ranges::count(concentrate::kSkills, id) == 1 || id == kGaugeAfterConcentrate
            || id == concentrate::kMpRegenSkill);
    }
}

// ---- each check fails on a changed row or line --------------------------------------------------------------------

TEST(TextClaims, EachCheckFailsOnAChangedRowOrLine)
{
    const CClassSkill skills;
    const CEquipList items;

    // An ailment's chance: paralysis of 『風撃』 at 68 + 4 x SLv, changed to 70.
    const std::string windStrike = SkillProse(skills, 660);
    EXPECT_EQ(AilmentChanceFault(1, 68, 4, windStrike), "");
    EXPECT_NE(AilmentChanceFault(1, 70, 4, windStrike), "");
    EXPECT_NE(AilmentChanceFault(1, 68, 0, windStrike), "");

    // A chance of 100 that a foe's resistance lowers, said to be sure: fear of 『冥閃』; and a chance no foe's
    // resistance brings below 100 said to be lowered.
    const std::string netherFlash = SkillProse(skills, 595);
    EXPECT_EQ(AilmentChanceFault(4, 100, 0, netherFlash), "");
    EXPECT_NE(AilmentChanceFault(4, 100, 0, claim_text::Planted(netherFlash, "100％－耐性", "必ず")), "");
    const int beyond = 100 + claim_text::HighestEnemyResistance(4);
    EXPECT_EQ(AilmentChanceFault(4, beyond, 0, claim_text::Planted(netherFlash, "100％－耐性", "必ず")), "");
    EXPECT_NE(AilmentChanceFault(4, beyond, 0, netherFlash), "");

    // An item's own lines: a material's count, an ailment its fang does not carry, a boost's limit.
    const std::string feather = ItemLines(items, 511);
    EXPECT_EQ(MaterialCountFault(511, feather), "");
    EXPECT_NE(MaterialCountFault(511, claim_text::Planted(feather, "16種", "15種")), "");
    const std::string fang = DescriptionWords(items, 18);
    EXPECT_EQ(ItemAilmentFault(18, fang), "");
    EXPECT_NE(ItemAilmentFault(18, claim_text::Planted(fang, "猛毒", "麻痺")), "");
    const std::string fruit = ItemLines(items, kFirstBoostItem);
    EXPECT_EQ(BoostLimitFault(fruit), "");
    EXPECT_NE(BoostLimitFault(claim_text::Planted(fruit, "10個", "9個")), "");

    // An item named in place of the one a rule reads: the bell's own name, the base of a reworked charm, the stone
    // a licence costs.
    const int licence
        = std::ranges::find_if(kSubclassRows, [](const SubclassRow& row) { return row.offeredBy != 0; })->offeredBy;
    for (const auto& [id, from, to] : { std::tuple{ 821, "巫女の鈴。", "黒い羽根。" },
             std::tuple{ 2, "闘志の護符", "闘魂の護符" }, std::tuple{ licence, "転職の石", "転職の宝珠" } }) {
        SCOPED_TRACE(id);
        CEquipList changed;
        EXPECT_EQ(NamedItemsFault(changed, id), "");
        std::string planted;
        for (const char** text : { &changed.EquipText1[id], &changed.EquipText2[id], &changed.EquipText3[id] })
            if (planted.empty() && std::string_view(*text).find(from) != std::string_view::npos) {
                planted = claim_text::Planted(*text, from, to);
                *text = planted.c_str();
            }
        ASSERT_FALSE(planted.empty()) << from;
        EXPECT_NE(NamedItemsFault(changed, id), "");
    }

    // A hand-over: another member named, one item more wanted.
    for (const std::span<const Store> done : kHandOvers) {
        const auto handed = HandOverClaims(items, done);
        const std::string text = ItemLines(items, handed.front().first);
        EXPECT_EQ(claim_text::ClaimsFault(handed.front().second, text), "");
        EXPECT_NE(claim_text::ClaimsFault(
                      handed.front().second, claim_text::Planted(text, handed.front().second[1], "ミュウに")),
            "");
    }
    const auto lamp = HandOverClaims(items, kEvent422Done).front();
    EXPECT_NE(
        claim_text::ClaimsFault(lamp.second, claim_text::Planted(ItemLines(items, lamp.first), "二つ", "三つ")), "");

    // A stone's guard moved a floor up, and one stone more wanted.
    const std::string stone = ItemLines(items, kStoneRows[0].stone);
    EXPECT_EQ(StoneFault(kStoneRows[0], stone), "");
    EXPECT_NE(StoneFault(kStoneRows[0], claim_text::Planted(stone, "第五階層", "第六階層")), "");
    EXPECT_NE(StoneFault(kStoneRows[0], claim_text::Planted(stone, "五つ揃えて", "六つ揃えて")), "");

    // The letter taken on the second floor, the watch made with another item, a tablet one of two, the seal's
    // floor with two other gates.
    EXPECT_NE(LetterFault(claim_text::Planted(ItemLines(items, kLetter), "第一", "第二")), "");
    EXPECT_NE(MaskPieceFault(
                  items, kBothForTheMask[0], claim_text::Planted(ItemLines(items, kBothForTheMask[0]), "祈り", "戦神")),
        "");
    EXPECT_NE(
        TabletFault(items, kTablets[0], claim_text::Planted(ItemLines(items, kTablets[0]), "の一枚", "の二枚")), "");
    EXPECT_NE(SealFault(kFifthSeal, claim_text::Planted(ItemLines(items, kFifthSeal), "もう一つ", "もう二つ")), "");

    // An equipment row: one more point of attack and defence on the traveller's armour.
    const EquipmentRow* armour = nullptr;
    for (const EquipmentRow& row : item_table::kEquipmentRows)
        if (row.id == 249)
            armour = &row;
    ASSERT_NE(armour, nullptr);
    EquipmentRow changed = *armour;
    EXPECT_EQ(EquipmentLineFault(changed, 0, 0, items.EquipEffectText[249]), "");
    changed.bonuses[0].value += 1;
    EXPECT_NE(EquipmentLineFault(changed, 0, 0, items.EquipEffectText[249]), "");

    // A subclass's stat row: the lowering resistance of style 106 cut from 40 to 30.
    StyleRow style = kStyleRows[6];
    const std::string lines = LinesAfterFirst(skills, 1060);
    EXPECT_EQ(SubclassLineFault(style, lines), "");
    style.flats[2].amount = 30;
    EXPECT_NE(SubclassLineFault(style, lines), "");

    // A unique skill's prose: the damage skill read as acting on every action, or with another number.
    const auto claims = ConcentrateClaims();
    const auto& boost
        = *std::ranges::find(claims, concentrate::kNextHitBoost.skill, [](const auto& c) { return c.first; });
    const std::string prose = SkillProse(skills, boost.first);
    EXPECT_EQ(ConcentrateFault(boost.second, prose), "");
    std::string everyAction = prose;
    everyAction.erase(0, everyAction.find("次の行動"));
    EXPECT_NE(ConcentrateFault(boost.second, "行動するたびに、" + everyAction), "");
    // Whom: the MP of the other front members, not of the reserve.
    const auto& frontMp
        = *std::ranges::find(claims, concentrate::kFrontMp.skill, [](const auto& c) { return c.first; });
    const std::string frontProse = SkillProse(skills, frontMp.first);
    EXPECT_EQ(ConcentrateFault(frontMp.second, frontProse), "");
    std::string reserve = frontProse;
    reserve.replace(reserve.find("前列の他の味方"), std::string_view("前列の他の味方").size(), "控えの味方");
    EXPECT_NE(ConcentrateFault(frontMp.second, reserve), "");
    std::string otherNumber = prose;
    otherNumber.replace(otherNumber.find("(60"), 3, "(50");
    EXPECT_NE(ConcentrateFault(boost.second, otherNumber), "");
    // When: each concentrate, not the first; and the TP a refill needs before it pays.
    EXPECT_NE(ConcentrateFault(frontMp.second, claim_text::Planted(frontProse, "たびに", "初めてのとき")), "");
    const auto& refill
        = *std::ranges::find(claims, concentrate::kMpRefill.skill, [](const auto& c) { return c.first; });
    const std::string refillProse = SkillProse(skills, refill.first);
    EXPECT_EQ(ConcentrateFault(refill.second, refillProse), "");
    EXPECT_NE(ConcentrateFault(refill.second, claim_text::Planted(refillProse, "5以上", "4以上")), "");
}

} // namespace text_claims
