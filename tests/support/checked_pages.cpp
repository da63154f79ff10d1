#include "support/checked_pages.h"

#include "asset_list.h"
#include "dungeon/dungeon.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/system.h"
#include "tables/asset_names.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace {

std::string TownPicture(const char* stem, int n)
{
    return "img1/Town/" + std::string(stem) + std::to_string(n) + ".png";
}

constexpr const char* kFooter = "img1/Menu/NBase0.png";
constexpr const char* kOptionRow = "img1/Menu/NBase2.png";
constexpr const char* kItemsPlate = "img1/Party/EquipBase.png";
constexpr const char* kRowBar = "img1/System/ChoiceBar_L.png";
constexpr const char* kSpecialRowBar = "img1/System/ChoiceBar_L1.png";
constexpr const char* kCategoryBar = "img1/System/ChoiceBar_M4.png";

// An empty equipment slot is written in the grey the game fixes for it, dim on purpose: the slots of the status
// page, and on the equipment page its slots and the line naming the chosen slot's item.
const std::vector<ScreenRect> kEmptySlotsOnStatus = { { 58, 245, 430, 333 } };
const std::vector<ScreenRect> kEmptySlotsOnEquipment = { { 58, 45, 430, 133 }, { 10, 496, 430, 516 } };
// The equipment list veils the slots it was opened from, and names an item not yet found by question marks in the
// same grey.
const std::vector<ScreenRect> kUnderTheEquipmentList = { { 58, 45, 430, 133 }, { 56, 164, 744, 374 } };

// The status page's skill rows of boosts the member has no aptitude for, in the dark grey the game fixes for them.
const std::vector<ScreenRect> kSkillsWithoutAptitude = { { 70, 206, 414, 269 }, { 70, 290, 414, 416 } };
// The skill list's level and cost figures of the skills that cannot be raised now, at the brightness the game fixes
// for them.
const std::vector<ScreenRect> kFiguresOfSkillsNotToRaise = { { 400, 142, 496, 478 } };
// The encyclopedia's affinity and resistance marks, in the colours the game fixes for each band: its red crosses
// sink into the plate with the effects on.
const std::vector<ScreenRect> kEncyclopediaMarks
    = { { 464, 405, 484, 505 }, { 548, 405, 568, 505 }, { 632, 405, 652, 505 }, { 716, 405, 736, 505 } };

// The line the subclass list writes, in the grey the game fixes for it, under each of the four joined members who
// has no subclass yet (two entries a row, 340 pixels across and 60 down).
std::vector<ScreenRect> NoSubclassLines()
{
    std::vector<ScreenRect> lines;
    for (int entry = 0; entry < 4; ++entry) {
        const int x = 76 + 340 * (entry % 2), y = 146 + 60 * (entry / 2);
        lines.push_back({ x - 2, y - 2, x + 132, y + 20 });
    }
    return lines;
}

// The camp's menu grid behind a page one of its entries opened stands at the brightness (128) the camp fixes for it:
// its words are the main page's and read there.
const std::vector<ScreenRect> kDimmedCampGrid = { { 116, 49, 664, 114 } };

// The title's menu entries other than the cursor's, at the brightness (80) the title fixes for them: with the
// effects on, the levels' black point takes most of what is left (the words are pure white already). The cursor's
// entry is judged.
std::vector<ScreenRect> TitleEntriesBesides(int cursor)
{
    std::vector<ScreenRect> entries;
    for (int i = 0; i < 4; ++i)
        if (i != cursor)
            entries.push_back({ 330, 410 + 48 * i, 530, 446 + 48 * i });
    return entries;
}

// The labels of empty save slots in their columns, at the alpha (64) the save and load pages fix for them, from the
// first empty slot's column to the last's.
std::vector<ScreenRect> EmptySlotLabelsFrom(int firstEmpty)
{
    return { { 64 * firstEmpty - 16, 120, 352, 240 } };
}

// The special-item pages' band: dark red at alpha 220 over black.
bool BandInk(uint32_t p)
{
    return (p >> 16 & 255) >= 100 && (p >> 8 & 255) < 40 && (p & 255) < 16;
}

// A page of the town's facilities or the camp with plates of its own and, where it has a list, the plate its rows
// stand on and the picture of each row.
PageCase Plates(const char* name, std::vector<std::string> plates, ListPlate list = {}, const char* row = nullptr)
{
    return { name, false, std::move(plates), std::move(list), row };
}

// A page of the title with plates of its own.
PageCase TitlePlates(const char* name, std::vector<std::string> plates)
{
    return { name, true, std::move(plates) };
}

// The page with the areas it draws faint on purpose.
PageCase Faint(PageCase page, std::vector<ScreenRect> faint)
{
    page.faint = std::move(faint);
    return page;
}

} // namespace

PageCase Question(const char* name)
{
    return { .name = name, .title = false, .plates = AlertBoxPictures(), .question = true };
}

PageCase Notice(const char* name)
{
    return { .name = name, .title = false, .plates = AlertBoxPictures() };
}

PageCase WholeScreen(const char* name, bool title, std::vector<ScreenRect> faint)
{
    return { .name = name, .title = title, .faint = std::move(faint), .wholeScreen = true };
}

const std::vector<std::string>& AlertBoxPictures()
{
    static const std::vector<std::string> pictures = [] {
        std::vector<std::string> found;
        for (const assets::AssetEntry& e : assets::AssetList())
            if (e.path == "img1/Event/Alert.png" || e.path.starts_with("img1/System/AlertMessageBase")
                || e.path.starts_with("img1/System/AlartMessageBase"))
                found.push_back(e.path);
        return found;
    }();
    return pictures;
}

void SeatParty(Game& game, Under under)
{
    CParty& party = *game.Party;
    std::fill(std::begin(party.FormationSlots), std::end(party.FormationSlots), 0);
    const int members = under == Under::Few ? 3 : 12;
    for (int i = 0; i < members; ++i) {
        party.JoinedFlag[i + 1] = 1;
        party.FormationSlots[i] = i + 1;
        party.Characters[i + 1]->RecalcStats(1);
    }
}

const std::vector<PageCase>& CheckedPages()
{
    static const std::vector<PageCase> pages = [] {
        std::vector<PageCase> town = {
            // The camp's pages each draw its whole frame, the backdrop, the header and the party strip their cursor
            // picks from, and the town's hub and facility menus their front row: who stands in it is the page's own.
            WholeScreen("camp-town-main"),
            WholeScreen("camp-town-status", false, kDimmedCampGrid),
            WholeScreen("camp-town-status-member", false, kEmptySlotsOnStatus),
            WholeScreen("camp-town-equipment", false, kDimmedCampGrid),
            WholeScreen("camp-town-skills", false, kDimmedCampGrid),
            WholeScreen("camp-town-formation", false, kDimmedCampGrid),
            WholeScreen("town-hub"),
            WholeScreen("town-level-up"),
            WholeScreen("town-status-up"),
            WholeScreen("town-party"),
            WholeScreen("town-shop"),
            WholeScreen("town-records"),
            WholeScreen("town-dungeon-entry"),
            WholeScreen("town-save-load"),
            WholeScreen("title-menu", true, TitleEntriesBesides(1)),
            WholeScreen("camp-town-status-member-other"),
            WholeScreen("camp-town-status-member-explanation", false, kEmptySlotsOnStatus),
            WholeScreen("camp-town-equipment-slots", false, kEmptySlotsOnEquipment),
            WholeScreen("camp-town-equipment-list", false, kUnderTheEquipmentList),
            WholeScreen("camp-town-equipment-sub-list", false, kUnderTheEquipmentList),
            WholeScreen("camp-town-formation-pick", false, kDimmedCampGrid),
            // The swap plays out in a few frames.
            Passing(WholeScreen("camp-town-formation-swapping", false, kDimmedCampGrid)),
            WholeScreen("town-level-up-pick"),
            WholeScreen("town-level-up-levels"),
            WholeScreen("town-level-up-bonus"),
            WholeScreen("town-level-up-allocation-pick"),
            WholeScreen("town-level-up-down-pick"),
            WholeScreen("town-level-up-down-levels"),
            WholeScreen("town-level-up-unify"),
            WholeScreen("town-status-up-pick"),
            WholeScreen("town-status-up-reset"),
            WholeScreen("town-status-up-subclass-list"),
            WholeScreen("town-dungeon-departure"),
            WholeScreen("camp-town-status-member-skills", false, kSkillsWithoutAptitude),
            // The twelve members' shot of the same list, camp-full-skills-list, is reached by the same route and
            // judged over the same party: it has no case of its own.
            WholeScreen("camp-town-skills-list", false, kFiguresOfSkillsNotToRaise),
            WholeScreen("town-encyclopedia", false, kEncyclopediaMarks),
            // The formation and the character list each stand dimmed (at alpha 100) while the other is chosen from:
            // the dimmed half is not held to read.
            WholeScreen("town-party-slots", false, { { 0, 290, 800, 570 } }),
            WholeScreen("town-party-pick", false, { { 0, 60, 800, 242 } }),
            WholeScreen("town-status-up-subclass", false, NoSubclassLines()),
            WholeScreen("title-options-help", true),
            WholeScreen("title-options-help-dungeon", true),
            WholeScreen("title-new-game", true, TitleEntriesBesides(0)),
            { "camp-town-items", false, { kItemsPlate, kFooter }, {}, nullptr, false, { { 56, 200, 800, 500 } } },
            Plates("camp-town-items-list", { kItemsPlate, kFooter }, ListPlate{ { kItemsPlate } }, kRowBar),
            Plates("camp-town-options", { kOptionRow }),
            Question("camp-town-options-title-question"),
            Notice("camp-town-escape-refused"),
            Notice("camp-town-rest-refused"),
            Notice("camp-full-skills-refused"),
            // Their routes have the first slot saved and the others empty.
            Faint(
                Plates("town-save-slots", { SaveLoadPicturePath(0), SaveLoadPicturePath(6) }), EmptySlotLabelsFrom(2)),
            Faint(
                Plates("town-load-slots", { SaveLoadPicturePath(0), SaveLoadPicturePath(6) }), EmptySlotLabelsFrom(2)),
            Question("town-save-question"),
            Notice("town-save-done"),
            Question("town-load-question"),
            Notice("town-dungeon-refused"),
            Question("camp-full-escape"),
            Question("camp-full-rest"),
            // The rest's white flash over the main page lifts the party's bars nearly to their figures' brightness,
            // and the menu grid's words to the white of the flash, for its moment: the flash is its own, the figures
            // and the words read on the main page's case.
            WholeScreen("camp-full-rest-resting", false, { { 0, 540, 800, 600 }, kDimmedCampGrid[0] }),
            // A category window over the shop's menu, which it veils: its bars are its plates.
            Plates("town-shop-buy-window", { kCategoryBar }),
            Plates("town-shop-sell-window", { kCategoryBar }),
            Plates("town-crafting-window", { kCategoryBar }),
            Plates("town-shop-buy", { TownPicture("Shop_Other", 2), TownPicture("Shop_Other", 3), kFooter },
                ListPlate{ { TownPicture("Shop_Other", 2) } }, "img1/Town/Shop_Other1.png"),
            Plates("town-shop-sell", { TownPicture("Shop_Other", 2), TownPicture("Shop_Other", 3), kFooter },
                ListPlate{ { TownPicture("Shop_Other", 2) } }, kRowBar),
            Plates("town-shop-sell-materials", { TownPicture("Shop_Other", 2), TownPicture("Shop_Other", 3), kFooter },
                ListPlate{ { TownPicture("Shop_Other", 2) } }, kRowBar),
            Plates("town-crafting", { TownPicture("Shop_Other", 6), TownPicture("Shop_Other", 4) },
                ListPlate{ { TownPicture("Shop_Other", 6) } }, "img1/Town/Shop_Other7.png"),
            Plates("town-crafting-materials", { TownPicture("Shop_Other", 6), TownPicture("Shop_Other", 4) },
                ListPlate{ { TownPicture("Shop_Other", 6) } }, "img1/Town/Shop_Other7.png"),
            Question("town-crafting-confirm"),
            // Its footer is laid see-through over the front row (at alpha 200, added and multiplied): the rows are
            // its plates. The entries of its first page that are no usable special item are veiled at alpha 128.
            { .name = "town-level-up-special-items",
                .title = false,
                .plates = { kSpecialRowBar },
                .listPlate = ListPlate{ {}, BandInk },
                .rowPicture = kSpecialRowBar,
                .faint = { { 56, 274, 400, 358 }, { 400, 274, 744, 337 }, { 56, 442, 744, 484 } } },
            Plates("town-level-up-special-targets", { kSpecialRowBar }),
            Notice("town-level-up-special-refused"),
            Plates("town-level-up-all", { TownPicture("Shrine_Lv", 8) }),
            // The level-up banner over the level page, which its veil dims: its band is its plate.
            Plates("town-level-up-result", { TownPicture("Shrine_Lv", 18) }),
            Notice("town-level-up-down-done"),
            Notice("town-level-up-unified"),
            Plates("town-level-up-allocation", { TownPicture("Shrine_Lv", 4) }),
            Plates("town-status-up-reset-preview", { TownPicture("Lib_ST", 9), TownPicture("Lib_ST", 3) }),
            Question("town-status-up-reset-confirm"),
            Question("town-status-up-reset-book"),
            Question("town-status-up-subclass-confirm"),
            Plates("town-status-up-subclass-skills", { TownPicture("Lib_ST", 2) }),
            Notice("town-status-up-subclass-missing"),
            Plates("town-status-up-rows", { TownPicture("Lib_ST", 3) }),
            Plates("town-party-recall", { TownPicture("Vil_Other", 3) }),
            Question("town-party-recall-confirm"),
            Plates("town-party-store", { TownPicture("Vil_Other", 3) }),
            Question("town-party-store-confirm"),
            // Its choices over the party facility's menu, which it veils: their bars are its plates. The menu's rows
            // below the chosen one stand veiled on the same bar, so they count as on its plates: they are not held to
            // read.
            { .name = "town-party-unequip",
                .title = false,
                .plates = { "img1/System/ChoiceBar_L3.png" },
                .faint = { { 40, 114, 320, 180 } } },
            Question("town-party-unequip-confirm"),
            Plates("town-achievements", { TownPicture("Scl_Other", 0), TownPicture("Scl_Other", 4) }),
            // The achievement grid over the hub as its cells grow, under its rising flash.
            Plates("town-achievement-notice", { TownPicture("Scl_Other", 0) }),
            Notice("town-maps-notice"),
            // Its rows are the rewards of the cells come true, which the larger party has more of: what differs in
            // its box over the two pages under is its own list, so it is not compared through but judged as a whole
            // screen. The hub under it is veiled on purpose (its location tag above the grid, its front row under the
            // grid's foot) and is not held to read.
            { .name = "town-achievement-rewards",
                .title = false,
                .listPlate = ListPlate{ AlertBoxPictures() },
                .rowPicture = kRowBar,
                .faint = { { 0, 0, 360, 48 }, { 0, 486, 800, 600 } },
                .wholeScreen = true },
            Faint(TitlePlates("title-load-list", { LoadScreenPicturePath(0), LoadScreenPicturePath(6) }),
                EmptySlotLabelsFrom(2)),
            Faint(TitlePlates("title-load-empty", { LoadScreenPicturePath(0), LoadScreenPicturePath(6) }),
                EmptySlotLabelsFrom(1)),
            { "title-load-question", true, AlertBoxPictures(), {}, nullptr, true },
            TitlePlates("title-options", { kOptionRow }),
            // The title's intro is left out: a picture without words fading in, then a white flash.
            Passing(TitlePlates("title-loading", AlertBoxPictures())),
        };
        std::ranges::move(PlayPageCases(), std::back_inserter(town));
        return town;
    }();
    return pages;
}

const PageCase& CheckedPage(const std::string& name)
{
    const auto& pages = CheckedPages();
    const auto page = std::ranges::find_if(pages, [&](const PageCase& p) { return p.name == name; });
    EXPECT_NE(page, pages.end()) << "no page " << name;
    return page != pages.end() ? *page : pages.front();
}
