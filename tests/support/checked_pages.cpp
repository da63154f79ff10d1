#include "support/checked_pages.h"

#include "asset_list.h"
#include "battle/battle.h"
#include "battle/battle_start.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/floor_rows.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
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
#include <gtest/gtest.h>
#include <iterator>

namespace {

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

// The states of the save and records facilities' pages that the checks open.
constexpr int kSaveSlotsPage = 10, kSaveQuestion = 11, kAchievementsPage = 20;

// The title's menu entry `entry` decided, then `then`, up to the page it opens.
bool OpenTitlePage(GameHarness& harness, int entry, int page, std::initializer_list<int> then = {})
{
    CTitle& title = *harness.game().Title;
    if (!harness.StepUntil(600, [&] { return title.TitleState == CTitle::kStateMenu; }))
        return false;
    harness.StepFrames(60);
    for (int i = 0; i < 4 && title.TitleCursor != entry; ++i)
        harness.Press(DX_PAD_DOWN);
    return Presses(harness, { DX_PAD_DECIDE }) && Presses(harness, then)
        && harness.StepUntil(20, [&] { return title.TitleState == page; });
}

// The town's hub entered with an achievement come true (fifty battles won, which the new game has not), through its
// notice to the list of the rewards it pays.
bool OpenAchievementRewards(GameHarness& harness)
{
    CTown& town = *harness.game().Town;
    // The hub's talks a new game or a larger party starts, heard.
    constexpr int kFirstHubTalk = 30, kFifthMemberTalk = 47;
    SkipFacilityIntros(harness);
    for (const int talk : { kFirstHubTalk, kFifthMemberTalk })
        harness.game().EventList->EventFlag[talk] = 2;
    harness.game().Party->BattlesWon = 50;
    harness.system().SceneCode = CSystem::kSceneTown;
    town.EnterFacility(CTown::kHub);
    town.HubState = CTown::kHubEntry;
    harness.system().SceneFrame = 0;
    return harness.StepUntil(300, [&] { return town.HubState == CTown::kHubRewardList; });
}

// A battle on the first floor, in its tint, against one of its enemies, won by the plain attack, up to the tally
// standing whole. The enemy is left one HP and the dive three wins (its bonuses show): the page is the tally, not
// the fight.
bool OpenVictoryTally(GameHarness& harness)
{
    Game& game = harness.game();
    CBattle& battle = *game.Battle;
    CParty& party = *game.Party;
    game.Dungeon->Floor = 1;
    game.Dungeon->FloorTint = FindFloorRow(1)->tint;
    game.Dungeon->DiveWins = 3;
    std::copy(std::begin(party.FormationSlots), std::end(party.FormationSlots), std::begin(party.EntryFormation));
    battle.Reset();
    battle.battleType = kBattleRandom;
    battle.CreateFriends();
    constexpr int kFirstFloorEnemy = 101;
    battle.CreateEnemy(kFirstEnemySlot, kFirstFloorEnemy, 1);
    battle.units[kFirstEnemySlot]->Hp = 1;
    harness.system().SceneFrame = 0;
    harness.system().SceneCode = CSystem::kSceneBattle;
    const bool won = harness.StepUntil(20000, [&] {
        // The plain attack on the first enemy: the command, then its target.
        if (battle.state == CBattle::kStateCommand)
            harness.Press(DX_PAD_DECIDE);
        return battle.state == CBattle::kStateVictory;
    });
    return won && harness.StepFrames(110) == 110;
}

std::string TownPicture(const char* stem, int n)
{
    return "img1/Town/" + std::string(stem) + std::to_string(n) + ".png";
}

constexpr const char* kFooter = "img1/Menu/NBase0.png";
constexpr const char* kOptionRow = "img1/Menu/NBase2.png";
constexpr const char* kItemsPlate = "img1/Party/EquipBase.png";
constexpr const char* kRowBar = "img1/System/ChoiceBar_L.png";
constexpr const char* kSpecialRowBar = "img1/System/ChoiceBar_L1.png";

// The special-item pages' band: dark red at alpha 220 over black.
bool BandInk(uint32_t p)
{
    return (p >> 16 & 255) >= 100 && (p >> 8 & 255) < 40 && (p & 255) < 16;
}

// The special items of the level-up facility's first page, owned and seen, and the boost and aptitude items too.
void OwnSpecialItems(Game&)
{
    for (int id = 801; id <= 840; ++id) {
        EquipObtained[id] = 1;
        EquipNum[id] = 3;
    }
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

// A question of the town's facilities: its alert box is its plate, and its answers stand in it.
PageCase Question(const char* name, std::function<bool(GameHarness&)> open, std::function<void(Game&)> stage = {})
{
    return { name, false, std::move(open), AlertBoxPictures(), {}, nullptr, std::move(stage), true };
}

// A notice of the town's facilities or the camp: its alert box is its plate.
PageCase Notice(const char* name, std::function<bool(GameHarness&)> open, std::function<void(Game&)> stage = {})
{
    return { name, false, std::move(open), AlertBoxPictures(), {}, nullptr, std::move(stage) };
}

} // namespace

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

void StoreFavourite(Game& game)
{
    CTown& town = *game.Town;
    town.FavouriteUsed[0] = 1;
    for (int slot = 0; slot < 3; ++slot)
        town.FavouriteSlots[0][slot] = slot + 1;
}

const std::vector<PageCase>& CheckedPages()
{
    static const std::vector<PageCase> pages = [] {
        std::vector<PageCase> town = {
            { "camp-town-items", false, [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 2, {}); },
                { kItemsPlate, kFooter }, {}, nullptr, {}, false, { { 56, 200, 800, 500 } } },
            { "camp-town-items-list", false,
                [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 2, { DX_PAD_DECIDE }); },
                { kItemsPlate, kFooter }, ListPlate{ { kItemsPlate } }, kRowBar },
            { "camp-town-options", false, [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 7, {}); },
                { kOptionRow } },
            { "camp-town-options-title-question", false,
                [](GameHarness& h) {
                    return OpenCampPage(h, CMenu::kFromTown, 7, { DX_PAD_UP, DX_PAD_DECIDE })
                        && h.game().Menu->OptionState == CMenu::kOptionQuestion;
                },
                AlertBoxPictures(), {}, nullptr, {}, true },
            Notice("camp-town-escape-refused", [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 3, {}); }),
            Notice("camp-town-rest-refused", [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 6, {}); }),
            Notice(
                "camp-full-skills-refused", [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromDungeon, 5, {}); }),
            { "town-save-slots", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(
                        h, CTown::kSaveLoad, h.game().Town->SaveLoadState, { DX_PAD_DECIDE }, kSaveSlotsPage);
                },
                { SaveLoadPicturePath(0), SaveLoadPicturePath(6) } },
            Question("town-save-question",
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kSaveLoad, h.game().Town->SaveLoadState,
                        { DX_PAD_DECIDE, DX_PAD_DECIDE }, kSaveQuestion);
                }),
            { "town-shop-buy", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kShop, h.game().Town->ShopState, { DX_PAD_DECIDE, DX_PAD_DECIDE },
                        ShopFacility::kBuyList);
                },
                { TownPicture("Shop_Other", 2), TownPicture("Shop_Other", 3), kFooter },
                ListPlate{ { TownPicture("Shop_Other", 2) } }, "img1/Town/Shop_Other1.png",
                // Deep floors reached: the shop's whole stock, a list of all its rows.
                [](Game& g) { g.Party->DeepestFloor = 20; } },
            { "town-shop-sell", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kShop, h.game().Town->ShopState,
                        { DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE }, ShopFacility::kSellPage);
                },
                { TownPicture("Shop_Other", 2), TownPicture("Shop_Other", 3), kFooter },
                ListPlate{ { TownPicture("Shop_Other", 2) } }, kRowBar },
            { "town-crafting", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kShop, h.game().Town->ShopState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DOWN, DX_PAD_DECIDE },
                        ShopFacility::kRecipeList);
                },
                { TownPicture("Shop_Other", 6), TownPicture("Shop_Other", 4) },
                ListPlate{ { TownPicture("Shop_Other", 6) } }, "img1/Town/Shop_Other7.png", OpenWorkshop },
            Question(
                "town-crafting-confirm",
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kShop, h.game().Town->ShopState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE },
                        ShopFacility::kCraftConfirm);
                },
                OpenWorkshop),
            { "town-level-up-special-items", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE }, LevelUpFacility::kChooseItem);
                },
                // Its footer is laid see-through over the front row (at alpha 200, added and multiplied): the rows are
                // its plates. The entries of its first page that are no usable special item are veiled at alpha 128.
                { kSpecialRowBar }, ListPlate{ {}, BandInk }, kSpecialRowBar, OwnSpecialItems, false,
                { { 56, 274, 400, 358 }, { 400, 274, 744, 337 }, { 56, 442, 744, 484 } } },
            { "town-level-up-special-targets", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN,
                            DX_PAD_RIGHT, DX_PAD_DECIDE },
                        LevelUpFacility::kChooseTarget);
                },
                { kSpecialRowBar }, {}, nullptr, OwnSpecialItems },
            Notice(
                "town-level-up-special-refused",
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN,
                            DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE },
                        LevelUpFacility::kItemRefused);
                },
                // The first boost item already used ten times on the first member: the next use is refused.
                [](Game& g) {
                    OwnSpecialItems(g);
                    g.Party->Characters[1]->Boosts[0] = 10;
                }),
            { "town-level-up-all", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                        { DX_PAD_DOWN, DX_PAD_DECIDE }, LevelUpFacility::kAllLevelUp);
                },
                { TownPicture("Shrine_Lv", 8) }, {}, nullptr, TwelveReadyToLevel },
            Notice(
                "town-level-up-down-done",
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE,
                            DX_PAD_DECIDE },
                        LevelUpFacility::kLevelDownDone);
                },
                [](Game& g) { g.Party->Characters[1]->Level = 5; }),
            Notice("town-level-up-unified",
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                        { DX_PAD_UP, DX_PAD_UP, DX_PAD_DECIDE, DX_PAD_DECIDE }, LevelUpFacility::kUnify);
                }),
            { "town-level-up-allocation", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kLevelUp, h.game().Town->LevelUpState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE }, LevelUpFacility::kAllocate);
                },
                { TownPicture("Shrine_Lv", 4) } },
            { "town-status-up-reset-preview", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                        { DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE }, StatusUpFacility::kResetPreview);
                },
                { TownPicture("Lib_ST", 9), TownPicture("Lib_ST", 3) } },
            Question("town-status-up-reset-confirm",
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                        { DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_DECIDE }, StatusUpFacility::kResetConfirm);
                }),
            Question(
                "town-status-up-reset-book",
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                        { DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_LEFT, DX_PAD_DECIDE },
                        StatusUpFacility::kResetBookQuestion);
                },
                // A reset book in the bag: the reset asks whether to spend it.
                [](Game&) { EquipNum[807] = 1; }),
            Question(
                "town-status-up-subclass-confirm",
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_DECIDE },
                        StatusUpFacility::kSubclassConfirm);
                },
                OwnSubclassItem),
            { "town-status-up-subclass-skills", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_MENU },
                        StatusUpFacility::kSubclassSkills);
                },
                { TownPicture("Lib_ST", 2) }, {}, nullptr, OwnSubclassItem },
            Notice(
                "town-status-up-subclass-missing",
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE, DX_PAD_DECIDE },
                        StatusUpFacility::kSubclassMissing);
                },
                // The subclass entry is offered once its item was ever found; none is left to spend. Finding it starts
                // the town's talk about it, which counts as heard.
                [](Game& g) {
                    constexpr int kSubclassTalk = 49;
                    EquipObtained[802] = 1;
                    g.EventList->EventFlag[kSubclassTalk] = 2;
                }),
            { "town-status-up-rows", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kStatusUp, h.game().Town->StatusUpState,
                        { DX_PAD_DECIDE, DX_PAD_DECIDE }, StatusUpFacility::kStatList);
                },
                { TownPicture("Lib_ST", 3) } },
            { "town-party-recall", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kPartyChange, h.game().Town->PartyState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE }, PartyFacility::kRecall);
                },
                { TownPicture("Vil_Other", 3) }, {}, nullptr, StoreFavourite },
            Question(
                "town-party-recall-confirm",
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kPartyChange, h.game().Town->PartyState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE }, PartyFacility::kRecallConfirm);
                },
                StoreFavourite),
            { "town-party-store", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kPartyChange, h.game().Town->PartyState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE }, PartyFacility::kStore);
                },
                { TownPicture("Vil_Other", 3) } },
            Question("town-party-store-confirm",
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kPartyChange, h.game().Town->PartyState,
                        { DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE },
                        PartyFacility::kStoreConfirm);
                }),
            Question("town-party-unequip-confirm",
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kPartyChange, h.game().Town->PartyState,
                        { DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE }, PartyFacility::kUnequipConfirm);
                }),
            { "town-achievements", false,
                [](GameHarness& h) {
                    return OpenFacilityPage(h, CTown::kRecords, h.game().Town->RecordsState,
                        { DX_PAD_DOWN, DX_PAD_DECIDE }, kAchievementsPage);
                },
                { TownPicture("Scl_Other", 0), TownPicture("Scl_Other", 4) } },
            // Its rows are the rewards of the cells come true, which the larger party has more of: it is shot over the
            // few only, and names no plates for the page under to be compared through.
            { "town-achievement-rewards", false, OpenAchievementRewards, {}, ListPlate{ AlertBoxPictures() }, kRowBar },
            { "battle-victory", false, OpenVictoryTally },
            { "title-load-list", true, [](GameHarness& h) { return OpenTitlePage(h, 1, CTitle::kStateLoadList); },
                { LoadScreenPicturePath(0), LoadScreenPicturePath(6) } },
            { "title-load-question", true,
                [](GameHarness& h) {
                    return h.system().SaveSlot(1) && OpenTitlePage(h, 1, CTitle::kStateLoadConfirm, { DX_PAD_DECIDE });
                },
                AlertBoxPictures(), {}, nullptr, {}, true },
            { "title-options", true, [](GameHarness& h) { return OpenTitlePage(h, 2, CTitle::kStateOptions); },
                { kOptionRow } },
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
