// The pages a screen draws over another page, with the screen effects off: without the effect pass's levels step to
// crush what a see-through plate lets through, each page's own plates must hide the page under them, and a list's
// rows must lie on their list plate. Both are found where the game draws them: the folder's picture of a row is
// swapped for a solid key colour and the plate's for another (a plate the page fills with a colour of its own is
// found by that colour), and each is the pixels of the shot that come out in its colour.
#include "dungeon/event_list.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/game_harness.h"
#include "system/system.h"
#include "tables/asset_names.h"
#include "tables/equip_list.h"
#include "title/title.h"
#include "town/level_up.h"
#include "town/party_change.h"
#include "town/recipe_rows.h"
#include "town/shop.h"
#include "town/status_up.h"
#include "town/town.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 800, kHeight = 600;

struct ScreenRect {
    int left, top, right, bottom; // right and bottom exclusive
};

// The page under a page: the party seated with three members or with twelve (the camp's strip and header and the
// town's front row differ), and on the title, the generator's seed (its drifting glows) and the lit menu word.
enum class Under { Few, Many };

// The party is seated directly: the two pages under differ only by who stands in it.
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

bool Presses(GameHarness& harness, std::initializer_list<int> pads)
{
    for (int pad : pads)
        if (!harness.Press(pad))
            return false;
    return true;
}

// The camp as its opener hands it over, then the main page's entry chosen as a player does, then `then`.
bool OpenCampPage(GameHarness& harness, int openedFrom, int entry, std::initializer_list<int> then)
{
    CMenu& menu = *harness.game().Menu;
    menu.OpenedFrom = openedFrom;
    harness.system().SceneCode = CSystem::kSceneMenu;
    harness.system().SceneFrame = 0;
    if (!harness.StepUntil(30, [&] { return menu.MainState == CMenu::kMainActive; }))
        return false;
    for (int i = 0; i < entry % 4; ++i)
        harness.Press(DX_PAD_RIGHT);
    if (entry >= 4)
        harness.Press(DX_PAD_DOWN);
    return Presses(harness, { DX_PAD_DECIDE }) && Presses(harness, then);
}

// A facility of the town on its menu, then the presses that open the page, which must leave the facility in the
// page's state `reached`.
bool OpenFacilityPage(
    GameHarness& harness, int facility, const int& state, std::initializer_list<int> then, int reached)
{
    SkipFacilityIntros(harness);
    harness.system().SceneCode = CSystem::kSceneTown;
    harness.game().Town->EnterFacility(facility);
    harness.system().SceneFrame = 0;
    return harness.StepUntil(60, [&] { return state == 1; }) && Presses(harness, then)
        && harness.StepUntil(20, [&] { return state == reached; });
}

// The states of the save and records facilities' pages that the tests open.
constexpr int kSaveSlotsPage = 10, kSaveQuestion = 11, kAchievementsPage = 20;

// The title's menu entry `entry` decided, up to the page it opens.
bool OpenTitlePage(GameHarness& harness, int entry, int page)
{
    CTitle& title = *harness.game().Title;
    if (!harness.StepUntil(600, [&] { return title.TitleState == CTitle::kStateMenu; }))
        return false;
    harness.StepFrames(60);
    for (int i = 0; i < 4 && title.TitleCursor != entry; ++i)
        harness.Press(DX_PAD_DOWN);
    return Presses(harness, { DX_PAD_DECIDE }) && harness.StepUntil(20, [&] { return title.TitleState == page; });
}

// The key colours the rows rule paints a list's rows and its plate with, in a game folder of their own: no picture of
// the game is this pure, and adding one to itself keeps it.
constexpr uint32_t kRowKey = 0xff00ff;
constexpr uint32_t kPlateKey = 0x00ff00;

// The plate key's ink, at whatever brightness the page draws its plate: green with no red or blue at all, which
// the page's other green plates have.
bool PlateKeyInk(uint32_t p)
{
    return (p >> 16 & 255) == 0 && (p & 255) == 0 && (p >> 8 & 255) >= 64;
}

// Where a list's rows must stand: the plate under them as the game draws it, found in the page's own frame by its
// ink. A plate that is a picture is keyed; one the page fills with a colour of its own is found by that colour.
struct ListPlate {
    const char* picture = nullptr;
    bool (*ink)(uint32_t) = PlateKeyInk;
};

// The special-item pages' band: dark red at alpha 220 over black.
bool BandInk(uint32_t p)
{
    return (p >> 16 & 255) >= 100 && (p >> 8 & 255) < 40 && (p & 255) < 16;
}

struct PageCase {
    const char* name;
    bool title; // the title's pages: the seed and the lit menu word differ under them, not the party
    std::function<bool(GameHarness&)> open;
    std::function<void(Game&)> plates; // draws the page's own plates where the page places them
    ListPlate listPlate = {}; // the plate under its list's rows, if it has one
    const char* rowPicture = nullptr; // the picture the game draws each of the list's rows on
    std::function<void(Game&)> stage = {}; // what the page needs to show anything: items owned, a favourite stored
};

void Footer(Game& game)
{
    dx_draw_image(0, 492, game.Menu->NBase0, 1);
}

void ItemsPlates(Game& game)
{
    game.System->DrawScaledRotated(450, 372, 1.4, 2.45, 0.0, game.Party->EquipBase, 0);
}

void OptionRows(Game& game, int helpY, int firstRow, int rows)
{
    dx_draw_image_rotated(300, helpY, 1.0, 0.0, game.Menu->NBase2, 1);
    for (int k = 0; k < rows; ++k)
        dx_draw_image_rotated(500, firstRow + 30 * k, 1.0, 0.0, game.Menu->NBase2, 1);
}

void AlertWindow(Game& game)
{
    game.System->DrawScaledRotated(400, 280, 1.0, 1.0, 0.0, game.System->AlertPicture, 0);
}

void SlotPage(Game& game)
{
    const int* pictures = game.Town->SaveLoadPictures;
    for (int slot = 1; slot <= 5; ++slot)
        dx_draw_image(64 * slot - 20, 0, pictures[0], 1);
    dx_draw_image(0, 240, pictures[6], 1);
}

// The special items of the level-up facility's first page, owned and seen, and the boost and aptitude items too.
void OwnSpecialItems(Game&)
{
    for (int id = 801; id <= 840; ++id) {
        EquipObtained[id] = 1;
        EquipNum[id] = 3;
    }
}

// The first favourite formation stored: the first three members.
void StoreFavourite(Game& game)
{
    CTown& town = *game.Town;
    town.FavouriteUsed[0] = 1;
    for (int slot = 0; slot < 3; ++slot)
        town.FavouriteSlots[0][slot] = slot + 1;
}

// The subclass item found and one in the bag; finding it starts the town's talk about it, which counts as heard.
void OwnSubclassItem(Game& game)
{
    constexpr int kSubclassItem = 802, kSubclassTalk = 49;
    EquipObtained[kSubclassItem] = 1;
    EquipNum[kSubclassItem] = 1;
    game.EventList->EventFlag[kSubclassTalk] = 2;
}

// The workshop open with its first recipes listed and the first one's materials in the bag.
void OpenWorkshop(Game& game)
{
    constexpr int kWorkshopFlag = 44, kMaterialTalk = 42;
    game.EventList->EventFlag[kWorkshopFlag] = 2;
    game.EventList->EventFlag[kMaterialTalk] = 2;
    game.Town->CraftingOffered = 1;
    for (size_t r = 0; r < 8; ++r)
        if (const int id = shop::kRecipes[r].listedBy[0]; id > 0)
            EquipObtained[id] = 1;
    for (const RecipePair& p : shop::kRecipes[0].materials)
        if (p.material != 0)
            EquipNum[p.material] = std::max(EquipNum[p.material], p.count);
}

void SpecialItemRows(Game& game)
{
    for (int k = 0; k < 20; ++k)
        dx_draw_image(56 + 344 * (k % 2), 274 + 21 * (k / 2), game.System->ChoiceBar_L[1], 1);
}

// Twelve members joined, each with the EXP of three levels: the all level-up lists the same twelve over both
// pages under, whose front rows differ.
void TwelveReadyToLevel(Game& game)
{
    CParty& party = *game.Party;
    for (int n = 1; n <= 12; ++n) {
        CCharacter& c = *party.Characters[n];
        party.JoinedFlag[n] = 1;
        c.RecalcStats(1);
        c.Exp = CParty::ExpForLevels(c.Level, 3, c.ExpPercent);
    }
}

void RecipePlates(Game& game)
{
    dx_draw_image(0, 132, game.Town->Shop_Other[6], 1);
    dx_draw_image(401, 368, game.Town->Shop_Other[4], 1);
}

const std::vector<PageCase>& Pages()
{
    static const std::vector<PageCase> pages = {
        { "camp items, choosing a category", false,
            [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 2, {}); },
            [](Game& g) {
                ItemsPlates(g);
                Footer(g);
            } },
        { "camp items, browsing", false,
            [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 2, { DX_PAD_DECIDE }); },
            [](Game& g) {
                ItemsPlates(g);
                Footer(g);
            },
            ListPlate{ "img1/Party/EquipBase.png" }, "img1/System/ChoiceBar_L.png" },
        { "camp options", false, [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 7, {}); },
            [](Game& g) { OptionRows(g, 160, 200, 8); } },
        { "camp escape, refused in the town", false,
            [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 3, {}); }, AlertWindow },
        { "camp rest, refused in the town", false,
            [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 6, {}); }, AlertWindow },
        { "camp skills, refused in the dungeon", false,
            [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromDungeon, 5, {}); }, AlertWindow },
        { "the save page", false,
            [](GameHarness& h) {
                return OpenFacilityPage(
                    h, CTown::kSaveLoad, h.game().Town->SaveLoadState, { DX_PAD_DECIDE }, kSaveSlotsPage);
            },
            SlotPage },
        { "the save question", false,
            [](GameHarness& h) {
                return OpenFacilityPage(
                    h, CTown::kSaveLoad, h.game().Town->SaveLoadState, { DX_PAD_DECIDE, DX_PAD_DECIDE }, kSaveQuestion);
            },
            [](Game& g) { dx_draw_image(0, 234, g.System->AlertPicture, 1); } },
        { "the shop's buy list", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kShop, h.game().Town->ShopState, { DX_PAD_DECIDE, DX_PAD_DECIDE },
                    ShopFacility::kBuyList);
            },
            [](Game& g) {
                dx_draw_image(0, 130, g.Town->Shop_Other[2], 1);
                dx_draw_image(0, 440, g.Town->Shop_Other[3], 1);
                Footer(g);
            },
            ListPlate{ "img1/Town/Shop_Other2.png" }, "img1/Town/Shop_Other1.png",
            // Deep floors reached: the shop's whole stock, a list of all its rows.
            [](Game& g) { g.Party->DeepestFloor = 20; } },
        { "the shop's sell list", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kShop, h.game().Town->ShopState,
                    { DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE }, ShopFacility::kSellPage);
            },
            [](Game& g) {
                dx_draw_image(0, 90, g.Town->Shop_Other[2], 1);
                dx_draw_image(0, 390, g.Town->Shop_Other[3], 1);
                dx_draw_image(0, 440, g.Town->Shop_Other[3], 1);
                Footer(g);
            },
            ListPlate{ "img1/Town/Shop_Other2.png" }, "img1/System/ChoiceBar_L.png" },
        { "the workshop's recipes", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kShop, h.game().Town->ShopState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DOWN, DX_PAD_DECIDE }, ShopFacility::kRecipeList);
            },
            RecipePlates, ListPlate{ "img1/Town/Shop_Other6.png" }, "img1/Town/Shop_Other7.png", OpenWorkshop },
        { "the workshop's question", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kShop, h.game().Town->ShopState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE },
                    ShopFacility::kCraftConfirm);
            },
            AlertWindow, {}, nullptr, OpenWorkshop },
        { "the level-up special items", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE }, LevelUpFacility::kChooseItem);
            },
            // Its footer is laid see-through over the front row (at alpha 200, added and multiplied): the rows are
            // its plates.
            SpecialItemRows, ListPlate{ nullptr, BandInk }, "img1/System/ChoiceBar_L1.png", OwnSpecialItems },
        { "the level-up special item's target", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN,
                        DX_PAD_RIGHT, DX_PAD_DECIDE },
                    LevelUpFacility::kChooseTarget);
            },
            [](Game& g) { dx_draw_image(-4, 200, g.System->ChoiceBar_L[1], 1); }, {}, nullptr, OwnSpecialItems },
        { "the level-up special item refused", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN,
                        DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE },
                    LevelUpFacility::kItemRefused);
            },
            AlertWindow, {}, nullptr,
            // The first boost item already used ten times on the first member: the next use is refused.
            [](Game& g) {
                OwnSpecialItems(g);
                g.Party->Characters[1]->Boosts[0] = 10;
            } },
        { "the all level-up result", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState, { DX_PAD_DOWN, DX_PAD_DECIDE },
                    LevelUpFacility::kAllLevelUp);
            },
            [](Game& g) { g.System->DrawScaledRotated(400, 300, 1.0, 1.0, 0.0, g.Town->Shrine_Lv[8], 0); }, {}, nullptr,
            TwelveReadyToLevel },
        { "the level down's notice", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_DECIDE },
                    LevelUpFacility::kLevelDownDone);
            },
            AlertWindow, {}, nullptr, [](Game& g) { g.Party->Characters[1]->Level = 5; } },
        { "the level unify's notice", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                    { DX_PAD_UP, DX_PAD_UP, DX_PAD_DECIDE, DX_PAD_DECIDE }, LevelUpFacility::kUnify);
            },
            AlertWindow },
        { "the level-up bonus points", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE }, LevelUpFacility::kAllocate);
            },
            [](Game& g) { dx_draw_image(0, 472, g.Town->Shrine_Lv[4], 1); } },
        { "the status-up reset preview", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                    { DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE }, StatusUpFacility::kResetPreview);
            },
            [](Game& g) {
                dx_draw_image(0, 390, g.Town->Lib_ST[9], 1);
                dx_draw_image(0, 472, g.Town->Lib_ST[3], 1);
            } },
        { "the status-up reset question", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                    { DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_DECIDE }, StatusUpFacility::kResetConfirm);
            },
            AlertWindow },
        { "the status-up reset book question", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                    { DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_LEFT, DX_PAD_DECIDE },
                    StatusUpFacility::kResetBookQuestion);
            },
            AlertWindow, {}, nullptr,
            // A reset book in the bag: the reset asks whether to spend it.
            [](Game&) { EquipNum[807] = 1; } },
        { "the subclass question", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_DECIDE },
                    StatusUpFacility::kSubclassConfirm);
            },
            AlertWindow, {}, nullptr, OwnSubclassItem },
        { "the subclass's skills", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_MENU },
                    StatusUpFacility::kSubclassSkills);
            },
            [](Game& g) {
                int w = 0, h = 0;
                dx_get_image_size(g.Town->Lib_ST[2], &w, &h);
                dx_draw_image_rotated(w / 2, 240 + h / 2, 1.0, 0.0, g.Town->Lib_ST[2], 1, 1);
            },
            {}, nullptr, OwnSubclassItem },
        { "the subclass's missing item notice", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_DECIDE },
                    StatusUpFacility::kSubclassMissing);
            },
            AlertWindow, {}, nullptr,
            // The subclass entry is offered once its item was ever found; none is left to spend. Finding it starts
            // the town's talk about it, which counts as heard.
            [](Game& g) {
                constexpr int kSubclassTalk = 49;
                EquipObtained[802] = 1;
                g.EventList->EventFlag[kSubclassTalk] = 2;
            } },
        { "the status-up stat list", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                    { DX_PAD_DECIDE, DX_PAD_DECIDE }, StatusUpFacility::kStatList);
            },
            [](Game& g) { dx_draw_image(0, 492, g.Town->Lib_ST[3], 1); } },
        { "the party's recall", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kPartyChange, h.game().Town->PartyState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE }, PartyFacility::kRecall);
            },
            [](Game& g) { dx_draw_image(0, 398, g.Town->Vil_Other[3], 1); }, {}, nullptr, StoreFavourite },
        { "the party's recall question", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kPartyChange, h.game().Town->PartyState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE }, PartyFacility::kRecallConfirm);
            },
            AlertWindow, {}, nullptr, StoreFavourite },
        { "the party's store", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kPartyChange, h.game().Town->PartyState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE }, PartyFacility::kStore);
            },
            [](Game& g) { dx_draw_image(0, 398, g.Town->Vil_Other[3], 1); } },
        { "the party's store question", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kPartyChange, h.game().Town->PartyState,
                    { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE },
                    PartyFacility::kStoreConfirm);
            },
            AlertWindow },
        { "the party's unequip question", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kPartyChange, h.game().Town->PartyState,
                    { DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE }, PartyFacility::kUnequipConfirm);
            },
            AlertWindow },
        { "the achievements", false,
            [](GameHarness& h) {
                return OpenFacilityPage(
                    h, CTown::kRecords, h.game().Town->RecordsState, { DX_PAD_DOWN, DX_PAD_DECIDE }, kAchievementsPage);
            },
            [](Game& g) {
                dx_draw_image(0, 48, g.Town->Scl_Other[0], 1);
                dx_draw_image(0, 492, g.Town->Scl_Other[4], 1);
            } },
        { "the title's load list", true, [](GameHarness& h) { return OpenTitlePage(h, 1, CTitle::kStateLoadList); },
            SlotPage },
        { "the title's options", true, [](GameHarness& h) { return OpenTitlePage(h, 2, CTitle::kStateOptions); },
            [](Game& g) { OptionRows(g, 360, 400, 7); } },
    };
    return pages;
}

struct PageShot {
    std::vector<uint32_t> pixels;
    std::vector<bool> plates; // the solid inside of the page's plates
};

std::vector<uint32_t> BackBuffer()
{
    return { platform::BackBufferPixels(), platform::BackBufferPixels() + kWidth * kHeight };
}

// Where `draw` covers the screen at least half: its plates drawn black on a white screen.
std::vector<bool> Coverage(const std::function<void(Game&)>& draw, Game& game)
{
    dx_set_draw_screen(DX_SCREEN_BACK);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    dx_draw_box(0, 0, kWidth, kHeight, dx_get_color(255, 255, 255), 1);
    dx_set_draw_bright(0, 0, 0);
    draw(game);
    dx_set_draw_bright(255, 255, 255);
    std::vector<bool> covered(size_t(kWidth * kHeight));
    const uint32_t* p = platform::BackBufferPixels();
    for (size_t i = 0; i < covered.size(); ++i)
        covered[i] = (p[i] >> 8 & 255) < 128;
    return covered;
}

// The plates' inside: covered pixels whose neighbours two pixels away are covered too, off the soft rims.
std::vector<bool> Inside(const std::vector<bool>& covered)
{
    constexpr int kRim = 2;
    std::vector<bool> inside(covered.size());
    for (int y = kRim; y < kHeight - kRim; ++y)
        for (int x = kRim; x < kWidth - kRim; ++x) {
            bool all = true;
            for (int dy = -kRim; dy <= kRim && all; dy += kRim)
                for (int dx = -kRim; dx <= kRim && all; dx += kRim)
                    all = covered[size_t((y + dy) * kWidth + x + dx)];
            inside[size_t(y * kWidth + x)] = all;
        }
    return inside;
}

ScreenRect Bounds(const std::vector<bool>& covered)
{
    ScreenRect a{ kWidth, kHeight, 0, 0 };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (covered[size_t(y * kWidth + x)]) {
                a.left = std::min(a.left, x), a.top = std::min(a.top, y);
                a.right = std::max(a.right, x + 1), a.bottom = std::max(a.bottom, y + 1);
            }
    return a;
}

// The bounds of the pixels in the rows' key colour, and how many there are.
ScreenRect KeyBounds(const std::vector<uint32_t>& pixels, int& count)
{
    std::vector<bool> keyed(pixels.size());
    count = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        keyed[i] = (pixels[i] & 0xffffff) == kRowKey;
        count += keyed[i];
    }
    return Bounds(keyed);
}

// A picture of the game folder and how it is painted anew, at its own size.
struct Repaint {
    std::string relative;
    std::function<void(platform::Surface&)> paint;
};

// Every pixel of a picture in the colour `key`.
std::function<void(platform::Surface&)> Solid(uint32_t key)
{
    return [key](platform::Surface& p) { std::fill(p.pixels.begin(), p.pixels.end(), 0xff000000u | key); };
}

// The picture's ink in the colour `key`, opaque; what it leaves clear stays clear.
std::function<void(platform::Surface&)> InkKeyed(uint32_t key)
{
    return [key](platform::Surface& p) {
        for (uint32_t& pixel : p.pixels)
            pixel = (pixel >> 24) != 0 ? 0xff000000u | key : 0;
    };
}

// A private game folder whose pictures are painted anew: the folder's links are opened up along each picture's path
// (once, where two pictures share a folder) so that the generated folder itself is left as it is.
std::string KeyedFolder(const std::vector<Repaint>& repaints)
{
    namespace fs = std::filesystem;
    const fs::path folder = PrivateGeneratedGameFolder();
    const fs::path generated = GeneratedGameFolder();
    for (const Repaint& repaint : repaints) {
        fs::path inside;
        for (const fs::path& part : fs::path(repaint.relative).parent_path()) {
            inside /= part;
            if (!fs::is_symlink(folder / inside))
                continue;
            fs::remove(folder / inside);
            fs::create_directory(folder / inside);
            for (const fs::directory_entry& entry : fs::directory_iterator(generated / inside)) {
                const fs::path link = folder / inside / entry.path().filename();
                if (entry.is_directory())
                    fs::create_directory_symlink(entry.path(), link);
                else
                    fs::create_symlink(entry.path(), link);
            }
        }
        platform::Surface picture;
        std::string error;
        if (!platform::ReadPng((generated / repaint.relative).string(), picture, error))
            throw std::runtime_error(error);
        repaint.paint(picture);
        fs::remove(folder / repaint.relative);
        platform::WritePng((folder / repaint.relative).string(), picture);
    }
    return folder.string();
}

// A private game folder whose picture `relative` is painted anew, by default a solid block of the rows' key.
std::string KeyedFolder(
    const std::string& relative, const std::function<void(platform::Surface&)>& paint = Solid(kRowKey))
{
    return KeyedFolder(std::vector<Repaint>{ { relative, paint } });
}

// The shots are written for a look when PAGES_SHOT_DIR names a folder: the page as shot, and a frame later with
// the screen effects on.
void KeepShot(const PageCase& page, GameHarness& harness, const std::vector<uint32_t>& plain)
{
    const char* folder = std::getenv("PAGES_SHOT_DIR");
    if (folder == nullptr)
        return;
    std::string name = page.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == ' ' || c == ',' || c == '\''; }, '-');
    platform::WritePng(std::string(folder) + "/" + name + "-plain.png", { kWidth, kHeight, plain });
    harness.system().ScreenEffects = 1;
    harness.Step();
    platform::SaveBackBufferPng(std::string(folder) + "/" + name + ".png");
}

// The item arrays are the game's globals: what a page stages is put back after its shot.
class KeptItems {
public:
    KeptItems()
        : num(std::begin(EquipNum), std::end(EquipNum)),
          obtained(std::begin(EquipObtained), std::end(EquipObtained))
    {
    }
    ~KeptItems()
    {
        std::ranges::copy(num, EquipNum);
        std::ranges::copy(obtained, EquipObtained);
    }
    KeptItems(const KeptItems&) = delete;
    KeptItems& operator=(const KeptItems&) = delete;

private:
    std::vector<std::int32_t> num, obtained;
};

// The page reached in a game of its own over the page `under`, with the screen effects off; from `folder` when one
// is given.
bool ShootPage(const PageCase& page, Under under, PageShot& shot, const std::string& folder = {})
{
    const KeptItems kept;
    const uint32_t seed = page.title && under == Under::Many ? 2 : 1;
    std::optional<GameHarness> harness;
    if (folder.empty())
        harness.emplace(HarnessData::Generated, seed);
    else
        harness.emplace(folder, seed);
    platform::HeadlessSetDrawing(true);
    harness->system().ScreenEffects = 0;
    if (!page.title)
        SeatParty(harness->game(), under);
    if (page.stage)
        page.stage(harness->game());
    if (!page.open(*harness))
        return false;
    // The lit menu word under the title's page is set directly: the page over it does not read it.
    if (page.title && under == Under::Many)
        harness->game().Title->TitleCursor = 3;
    harness->StepFrames(40);
    shot.pixels = BackBuffer();
    shot.plates = Inside(Coverage(page.plates, harness->game()));
    if (under == Under::Few && folder.empty())
        KeepShot(page, *harness, shot.pixels);
    return true;
}

TEST(PageOverPage, PagesHideWhatIsUnder)
{
    for (const PageCase& page : Pages()) {
        SCOPED_TRACE(page.name);
        PageShot few, many;
        ASSERT_TRUE(ShootPage(page, Under::Few, few)) << "the page did not open";
        ASSERT_TRUE(ShootPage(page, Under::Many, many)) << "the page did not open";
        ASSERT_EQ(few.plates, many.plates);
        int inside = 0, showing = 0;
        std::vector<bool> shows(few.plates.size());
        for (size_t i = 0; i < shows.size(); ++i) {
            if (!few.plates[i])
                continue;
            ++inside;
            shows[i] = (few.pixels[i] & 0xffffff) != (many.pixels[i] & 0xffffff);
            showing += shows[i];
        }
        const ScreenRect where = Bounds(shows);
        EXPECT_GT(inside, 1000) << "the page's plates cover next to nothing";
        EXPECT_EQ(showing, 0) << showing << " of the " << inside << " pixels inside the page's plates show the page "
                              << "under it, within (" << where.left << ", " << where.top << ")-(" << where.right << ", "
                              << where.bottom << ")";
        if (page.rowPicture == nullptr)
            continue;
        std::vector<Repaint> keys{ { page.rowPicture, Solid(kRowKey) } };
        if (page.listPlate.picture != nullptr)
            keys.push_back({ page.listPlate.picture, InkKeyed(kPlateKey) });
        const std::string folder = KeyedFolder(keys);
        PageShot keyed;
        const bool opened = ShootPage(page, Under::Few, keyed, folder);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        ASSERT_TRUE(opened) << "the page did not open with its rows keyed";
        int keyPixels = 0;
        const ScreenRect r = KeyBounds(keyed.pixels, keyPixels);
        std::vector<bool> plate(keyed.pixels.size());
        for (size_t i = 0; i < plate.size(); ++i)
            plate[i] = page.listPlate.ink(keyed.pixels[i]);
        const ScreenRect l = Bounds(plate);
        EXPECT_GT(keyPixels, 1000) << "the page drew next to none of its rows";
        EXPECT_TRUE(r.left >= l.left && r.top >= l.top && r.right <= l.right && r.bottom <= l.bottom)
            << "rows (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ") outside their "
            << "list plate (" << l.left << ", " << l.top << ")-(" << l.right << ", " << l.bottom << ")";
    }
}

// A picture of the page under a page, its ink keyed, changes nothing within the area the page keeps for its own:
// the facility's keeper under the special-item pages (drawn on black), the menu rows under the all level-up result's
// lines, and the slot header's play-time line under the save question's answers.
TEST(PageOverPage, ThePageUnderStaysHidden)
{
    const auto inkKeyed = InkKeyed(kRowKey);
    struct HiddenCase {
        const char* page;
        std::string picture; // a picture of the page under
        ScreenRect area;
    };
    const ScreenRect screen{ 0, 0, kWidth, kHeight };
    const HiddenCase cases[] = {
        { "the level-up special items", KeeperPicturePath(CTown::kLevelUp), screen },
        { "the level-up special item's target", KeeperPicturePath(CTown::kLevelUp), screen },
        // Inside the result's board, off its rounded corners: the lines run from y 120.
        { "the all level-up result", "img1/System/ChoiceBar_L1.png", { 20, 114, 780, 486 } },
        { "the save question", SaveLoadPicturePath(7), screen },
    };
    for (const HiddenCase& c : cases) {
        SCOPED_TRACE(c.page);
        const auto page
            = std::ranges::find_if(Pages(), [&](const PageCase& p) { return std::string(p.name) == c.page; });
        ASSERT_NE(page, Pages().end());
        PageShot plain, keyed;
        ASSERT_TRUE(ShootPage(*page, Under::Few, plain));
        const std::string folder = KeyedFolder(c.picture, inkKeyed);
        const bool opened = ShootPage(*page, Under::Few, keyed, folder);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        ASSERT_TRUE(opened);
        std::vector<bool> shows(plain.pixels.size());
        for (int y = c.area.top; y < c.area.bottom; ++y)
            for (int x = c.area.left; x < c.area.right; ++x) {
                const size_t i = size_t(y * kWidth + x);
                shows[i] = plain.pixels[i] != keyed.pixels[i];
            }
        const ScreenRect where = Bounds(shows);
        EXPECT_GE(where.left, where.right) << c.picture << " shows within (" << where.left << ", " << where.top << ")-("
                                           << where.right << ", " << where.bottom << ")";
    }
}

// The favourite pages' triangles show which way a formation is copied: up from the stored one on the recall page,
// down into it on the store page. The arrow's tip half is keyed, so where its key lands says where it points.
TEST(PageOverPage, FavouriteArrowsPointTheWayTheFormationIsCopied)
{
    const auto tipHalf = [](platform::Surface& p) {
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                p.pixels[size_t(y * p.width + x)] = x >= p.width / 2 ? 0xff000000u | kRowKey : 0;
    };
    struct ArrowCase {
        const char* page;
        int downs; // the menu entry
        bool up;
    };
    for (const ArrowCase& c : { ArrowCase{ "recall", 2, true }, ArrowCase{ "store", 3, false } }) {
        SCOPED_TRACE(c.page);
        const std::string folder = KeyedFolder("img1/System/Triangle.png", tipHalf);
        double sumY = 0;
        int count = 0;
        {
            GameHarness harness(folder);
            platform::HeadlessSetDrawing(true);
            harness.system().ScreenEffects = 0;
            SeatParty(harness.game(), Under::Few);
            StoreFavourite(harness.game());
            ASSERT_TRUE(OpenFacilityPage(
                harness, CTown::kPartyChange, harness.game().Town->PartyState, {}, PartyFacility::kMenu));
            for (int k = 0; k < c.downs; ++k)
                harness.Press(DX_PAD_DOWN);
            harness.Press(DX_PAD_DECIDE);
            harness.StepFrames(20);
            // The arrows bob a few pixels about y 320 (recall) and 310 (store), at x 600.
            const std::vector<uint32_t> pixels = BackBuffer();
            for (int y = 200; y < 440; ++y)
                for (int x = 540; x < 660; ++x)
                    if ((pixels[size_t(y * kWidth + x)] & 0xffffff) == kRowKey)
                        sumY += y, ++count;
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        ASSERT_GT(count, 500) << "no arrows drawn";
        const double meanY = sumY / count;
        if (c.up)
            EXPECT_LT(meanY, 300) << "the recall page's arrows do not point up";
        else
            EXPECT_GT(meanY, 330) << "the store page's arrows do not point down";
    }
}

// The ring that turns under a shop list's icon or the crafting title stays between the help line (to y 28) and the
// list's first row: its footprint is where a shot with the ring's ink keyed differs from the plain shot.
TEST(PageOverPage, ListIconRingsClearTheHelpLineAndTheFirstRow)
{
    const auto inkKeyed = InkKeyed(kRowKey);
    struct RingCase {
        const char* page;
        int firstRow; // the top of the list's first row
    };
    for (const RingCase& c : { RingCase{ "the shop's buy list", 150 }, RingCase{ "the shop's sell list", 164 },
             RingCase{ "the workshop's recipes", 144 } }) {
        SCOPED_TRACE(c.page);
        const auto page
            = std::ranges::find_if(Pages(), [&](const PageCase& p) { return std::string(p.name) == c.page; });
        ASSERT_NE(page, Pages().end());
        PageShot plain, keyed;
        ASSERT_TRUE(ShootPage(*page, Under::Few, plain));
        const std::string folder = KeyedFolder("img1/Town/AcsCircleS.png", inkKeyed);
        const bool opened = ShootPage(*page, Under::Few, keyed, folder);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        ASSERT_TRUE(opened);
        std::vector<bool> ring(plain.pixels.size());
        for (size_t i = 0; i < ring.size(); ++i)
            ring[i] = plain.pixels[i] != keyed.pixels[i];
        const ScreenRect r = Bounds(ring);
        ASSERT_LT(r.left, r.right) << "no ring drawn";
        EXPECT_GE(r.top, 29) << "the ring reaches the help line";
        EXPECT_LE(r.bottom, c.firstRow) << "the ring reaches the first row";
    }
}

// The allocation page's finish row writes its words in red on its doubled, nearly black bar over the red band: with the
// screen effects on, the words must still stand out light.
TEST(PageOverPage, TheAllocationsFinishRowReadsWithTheEffectsOn)
{
    GameHarness harness(HarnessData::Generated);
    platform::HeadlessSetDrawing(true);
    harness.system().ScreenEffects = 1;
    SeatParty(harness.game(), Under::Few);
    ASSERT_TRUE(OpenFacilityPage(harness, CTown::kLevelUp, harness.game().Town->LevelUpState,
        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE }, LevelUpFacility::kAllocate));
    harness.StepFrames(20);
    // The finish row is the seventh, at y 216 + 21 * 6, its words from x 108 + 18.
    const std::vector<uint32_t> pixels = BackBuffer();
    int lightest = 0;
    for (int y = 342; y < 363; ++y)
        for (int x = 126; x < 270; ++x) {
            const uint32_t p = pixels[size_t(y * kWidth + x)];
            lightest = std::max(lightest, (int(p >> 16 & 255) * 3 + int(p >> 8 & 255) * 6 + int(p & 255)) / 10);
        }
    EXPECT_GE(lightest, 150) << "the finish row's words sink into their bar";
}

} // namespace
