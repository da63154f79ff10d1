// The routes of the title, the town and the camp: for each page, what it needs staged, where a player's presses
// start (the title as the game starts, or the town as a save puts the party there) and the presses.
#include "dungeon/event_list.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/page_map.h"
#include "support/page_routes.h"
#include "support/town_tour.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "title/title.h"
#include "town/recipe_rows.h"
#include "town/status_up.h"
#include "town/town.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

/// Where a route's presses start.
enum class From {
    Intro, ///< the title's intro, as the game starts
    Title, ///< the title's menu, entry `at` decided (none when -1)
    HubEntry, ///< the town's hub as a loaded save enters it
    Hub, ///< the hub's menu, its entry done, once it has stood a moment
    Facility, ///< the menu of facility `at`, entered from the hub's menu
    Camp, ///< the camp menu opened from the hub's menu, entry `at` decided (none when -1)
    FloorCamp, ///< the camp menu opened on the first floor, entered from the hub, entry `at` decided
};

struct TownPage {
    std::string_view shot;
    From from;
    int at;
    /// The presses from there, one character each: D decide, C cancel, M menu, and ^ v < > the arrows.
    std::string_view pads;
    /// What the page needs to show, staged on the seated party before the start: items, flags, a save.
    void (*stage)(GameHarness&) = nullptr;
    /// Presses after `pads` that depend on what the page shows.
    void (*then)(GameHarness&) = nullptr;
};

// A route ends once its page stands; the longest wait is the achievement's notice, which comes after the cells'
// flash.
constexpr int kReachFrames = 300;

int Pad(char key)
{
    switch (key) {
    case 'D': return DX_PAD_DECIDE;
    case 'C': return DX_PAD_CANCEL;
    case 'M': return DX_PAD_MENU;
    case '^': return DX_PAD_UP;
    case 'v': return DX_PAD_DOWN;
    case '<': return DX_PAD_LEFT;
    case '>': return DX_PAD_RIGHT;
    default: return 0;
    }
}

void Hold(int item, int count)
{
    EquipNum[item] = count;
    EquipObtained[item] = 1;
}

// The town as a save puts the party there: the talks a new game and a grown party start in the hub, and each
// facility's first visit, heard; the hub at `state`, its entry (which hands over the achievements come true) or its
// menu (once that is done, so that the party seated and the page's staging are met by the page as they stand).
void EnterTown(GameHarness& h, int state)
{
    constexpr int kFirstHubTalk = 30, kFifthMemberTalk = 47;
    SkipFacilityIntros(h);
    for (const int talk : { kFirstHubTalk, kFifthMemberTalk })
        h.game().EventList->EventFlag[talk] = 2;
    CTown& town = *h.game().Town;
    h.system().SceneCode = CSystem::kSceneTown;
    town.EnterFacility(CTown::kHub);
    town.HubState = state;
    h.system().SceneFrame = 0;
}

bool Start(GameHarness& h, Replay& r, const TownPage& page)
{
    const CTitle& title = *h.game().Title;
    switch (page.from) {
    case From::Intro: return true;
    case From::Title:
        return road::ReachTitleMenu(r)
            && (page.at < 0
                || (r.PressUntil(
                        DX_PAD_DOWN, 20, [&] { return title.TitleCursor == page.at; }, "the title entry")
                    && r.Press(DX_PAD_DECIDE)));
    case From::HubEntry: EnterTown(h, CTown::kHubEntry); return true;
    default: break;
    }
    // The talks that what was staged starts are clicked through, as a player does.
    EnterTown(h, CTown::kHubMenu);
    if (!road::ReachHubMenu(r))
        return false;
    switch (page.from) {
    case From::Facility: return road::VisitFacility(r, page.at - 1);
    case From::Camp: return page.at < 0 ? road::OpenCamp(r) : road::OpenCampPage(r, page.at);
    case From::FloorCamp: return road::EnterFirstFloor(r) && road::OpenCampPage(r, page.at);
    default: return true;
    }
}

bool Play(GameHarness& h, const TownPage& page)
{
    Replay r(h, std::string(page.shot));
    if (page.stage)
        page.stage(h);
    if (!Start(h, r, page))
        return false;
    for (const char key : page.pads)
        if (!h.Press(Pad(key)))
            return false;
    if (page.then)
        page.then(h);
    return h.StepUntil(kReachFrames, [&] { return OnPage(h.game(), page.shot); });
}

// The stagings. A save in the first slot, made from the seated party.
void SaveFirstSlot(GameHarness& h)
{
    h.system().SaveSlot(1);
}

// A save in the first slot, made with the first three members joined whatever party is seated: the load page's
// header counts the save's members, which is no part of the page under it.
void SaveFirstSlotOfThree(GameHarness& h)
{
    constexpr int kFourthMember = 4;
    CParty& party = *h.game().Party;
    const std::vector<std::int32_t> joined(std::begin(party.JoinedFlag), std::end(party.JoinedFlag));
    std::fill(std::begin(party.JoinedFlag) + kFourthMember, std::end(party.JoinedFlag), 0);
    SaveFirstSlot(h);
    std::ranges::copy(joined, party.JoinedFlag);
}

// Fifty battles won, written: the new game has won none, and the achievement for fifty comes true as the hub is
// entered.
void FiftyBattlesWon(GameHarness& h)
{
    h.game().Party->BattlesWon = 50;
}

// The mark a save leaves when the floor maps could not be written, set without the failed write; every achievement
// already come true, so that the hub's entry raises the maps notice and not the achievements' first, whoever is
// seated.
void MapsUnwritten(GameHarness& h)
{
    h.game().Town->MapsUnwrittenNotice = 1;
    std::ranges::fill(h.game().Party->AchievementState, 2);
}

// A battle won against the first floor's first two enemies, written: the encyclopedia lists the defeated.
void TwoEnemiesDefeated(GameHarness& h)
{
    CParty& party = *h.game().Party;
    party.BattlesWon = 1;
    for (const int enemy : { 101, 102 })
        party.DefeatCount[enemy] = 1;
}

// Deep floors reached: the shop's whole stock, a list of all its rows.
void DeepFloorsReached(GameHarness& h)
{
    h.game().Party->DeepestFloor = 20;
}

// A few materials in the bag, so that their sell page lists names and counts.
void CarryMaterials(GameHarness&)
{
    for (const int id : { 501, 502, 503, 504, 505 })
        Hold(id, 3);
}

// The workshop open with its first recipes listed and the first one's materials in the bag; the talk about
// materials that comes before it, heard.
void OpenWorkshop(GameHarness& h)
{
    constexpr int kWorkshopFlag = 44, kMaterialTalk = 42;
    Game& game = h.game();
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

// The special items of the level-up facility's first page, owned and seen, and the boost and aptitude items too.
void OwnSpecialItems(GameHarness&)
{
    for (int id = 801; id <= 840; ++id)
        Hold(id, 3);
}

// The first boost item already used ten times on the first member: the next use is refused.
void BoostFilled(GameHarness& h)
{
    OwnSpecialItems(h);
    h.game().Party->Characters[1]->Boosts[0] = 10;
}

// Twelve members joined, each with the EXP of three levels: the all level-up lists the same twelve over both
// pages under, whose front rows differ.
void TwelveReadyToLevel(GameHarness& h)
{
    CParty& party = *h.game().Party;
    for (int n = 1; n <= 12; ++n) {
        CCharacter& c = *party.Characters[n];
        party.JoinedFlag[n] = 1;
        c.RecalcStats(1);
        c.Exp = CParty::ExpForLevels(c.Level, 3, c.ExpPercent);
    }
}

// The leader at level 5, with levels to give back.
void LeaderAtFive(GameHarness& h)
{
    h.game().Party->Characters[1]->Level = 5;
}

// The leader late in the game, at level 125 with the EXP for the next: the level-up from 125 to 126, its banner and
// its bonus page.
void LeaderAtLateLevel(GameHarness& h)
{
    constexpr int kLateLevel = 125;
    CCharacter& leader = *h.game().Party->Characters[1];
    leader.Level = kLateLevel;
    leader.RecalcStats(1);
    leader.Exp = CParty::ExpForLevel(kLateLevel, leader.ExpPercent);
}

// A reset book in the bag: the reset asks whether to spend it.
void CarryResetBook(GameHarness&)
{
    Hold(kResetBook, 1);
}

// The subclass item found and one in the bag; finding it starts the town's talk about it, which counts as heard.
void CarrySubclassItem(GameHarness& h)
{
    constexpr int kSubclassTalk = 49;
    Hold(kSubclassItem, 1);
    h.game().EventList->EventFlag[kSubclassTalk] = 2;
}

// The subclass entry is offered once its item was ever found; none is left to spend.
void SubclassItemSpent(GameHarness& h)
{
    CarrySubclassItem(h);
    EquipNum[kSubclassItem] = 0;
}

// The first favourite formation stored: the first three members.
void StoreFavourite(GameHarness& h)
{
    CTown& town = *h.game().Town;
    town.FavouriteUsed[0] = 1;
    for (int slot = 0; slot < 3; ++slot)
        town.FavouriteSlots[0][slot] = slot + 1;
}

// The warp list's cursor on the first floor.
void ToFirstFloor(GameHarness& h)
{
    const CTown& town = *h.game().Town;
    for (int i = 0; i < 40 && town.WarpList[town.WarpCursor] != road::kFirstFloorPoint; ++i)
        h.Press(DX_PAD_DOWN);
}

void DepartForFirstFloor(GameHarness& h)
{
    ToFirstFloor(h);
    h.Press(DX_PAD_DECIDE);
}

// The notice of a floor whose maps were damaged after the start, over the first floor: raised the way a departure
// to such a floor raises it, since no floor's maps are damaged in the generated folder.
void FirstFloorMapsDamaged(GameHarness& h)
{
    constexpr int kFloorRefused = 11;
    ToFirstFloor(h);
    h.game().Town->EntryState = kFloorRefused;
    h.system().SceneFrame = 0;
}

// The next recipe with only its first material in the bag: its panel shows a count met and counts short.
void NextRecipeShort(GameHarness& h)
{
    const CTown& town = *h.game().Town;
    h.Press(DX_PAD_DOWN);
    const RecipePair& first = town.Recipes[town.ShopScroll * 2 + town.ShopPos][0];
    if (first.material != 0)
        EquipNum[first.material] = std::max(EquipNum[first.material], first.count);
}

using F = From;
// The hub's facilities and the camp's entries, by number.
constexpr int kLevelUp = CTown::kLevelUp, kStatusUp = CTown::kStatusUp, kParty = CTown::kPartyChange,
              kShop = CTown::kShop, kRecords = CTown::kRecords, kEntry = CTown::kDungeonEntry,
              kSaveLoad = CTown::kSaveLoad;
constexpr int kStatus = 0, kEquipment = 1, kItems = 2, kEscape = 3, kFormation = 4, kSkills = 5, kRest = 6,
              kOptions = 7;
// The title's entries and the rows of its options page with the longest help lines.
constexpr int kNewGame = 0, kLoad = 1, kTitleOptions = 2;

// clang-format off
constexpr TownPage kTownPages[] = {
    // shot                                    from         at          pads          stage               then
    { "title-intro",                           F::Intro,    -1,         "" },
    { "title-menu",                            F::Title,    -1,         "" },
    { "title-new-game",                        F::Title,    kNewGame,   "" },
    { "title-load-empty",                      F::Title,    kLoad,      "" },
    { "title-load-list",                       F::Title,    kLoad,      "",           SaveFirstSlot },
    { "title-load-question",                   F::Title,    kLoad,      "D",          SaveFirstSlot },
    { "title-loading",                         F::Title,    kLoad,      "D<D",        SaveFirstSlot },
    { "title-options",                         F::Title,    kTitleOptions, "" },
    { "title-options-help",                    F::Title,    kTitleOptions, "vv" },
    { "title-options-help-dungeon",            F::Title,    kTitleOptions, "vvvvvv" },
    { "town-hub",                              F::Hub,      -1,         "" },
    { "town-achievement-notice",               F::HubEntry, -1,         "",           FiftyBattlesWon },
    { "town-achievement-rewards",              F::HubEntry, -1,         "",           FiftyBattlesWon },
    { "town-maps-notice",                      F::HubEntry, -1,         "",           MapsUnwritten },
    { "town-level-up",                         F::Facility, kLevelUp,   "" },
    { "town-level-up-pick",                    F::Facility, kLevelUp,   "D" },
    { "town-level-up-levels",                  F::Facility, kLevelUp,   "DD",         LeaderAtLateLevel },
    { "town-level-up-result",                  F::Facility, kLevelUp,   "DDD",        LeaderAtLateLevel },
    { "town-level-up-bonus",                   F::Facility, kLevelUp,   "DDDD>",      LeaderAtLateLevel },
    { "town-level-up-all",                     F::Facility, kLevelUp,   "vD",         TwelveReadyToLevel },
    { "town-level-up-allocation-pick",         F::Facility, kLevelUp,   "vvD" },
    { "town-level-up-allocation",              F::Facility, kLevelUp,   "vvDD" },
    { "town-level-up-special-items",           F::Facility, kLevelUp,   "vvvD",       OwnSpecialItems },
    { "town-level-up-special-targets",         F::Facility, kLevelUp,   "vvvDvvv>D",  OwnSpecialItems },
    { "town-level-up-special-refused",         F::Facility, kLevelUp,   "vvvDvvvvDD", BoostFilled },
    { "town-level-up-down-pick",               F::Facility, kLevelUp,   "vvvvD",      LeaderAtFive },
    { "town-level-up-down-levels",             F::Facility, kLevelUp,   "vvvvDD",     LeaderAtFive },
    { "town-level-up-down-done",               F::Facility, kLevelUp,   "vvvvDDD",    LeaderAtFive },
    { "town-level-up-unify",                   F::Facility, kLevelUp,   "^^D" },
    { "town-level-up-unified",                 F::Facility, kLevelUp,   "^^DD" },
    { "town-status-up",                        F::Facility, kStatusUp,  "" },
    { "town-status-up-pick",                   F::Facility, kStatusUp,  "D" },
    { "town-status-up-rows",                   F::Facility, kStatusUp,  "DD" },
    { "town-status-up-reset",                  F::Facility, kStatusUp,  "vD" },
    { "town-status-up-reset-preview",          F::Facility, kStatusUp,  "vDD" },
    { "town-status-up-reset-confirm",          F::Facility, kStatusUp,  "vDDD" },
    { "town-status-up-reset-book",             F::Facility, kStatusUp,  "vDDD<D",     CarryResetBook },
    { "town-status-up-subclass",               F::Facility, kStatusUp,  "vvD",        CarrySubclassItem },
    { "town-status-up-subclass-list",          F::Facility, kStatusUp,  "vvDD",       CarrySubclassItem },
    { "town-status-up-subclass-skills",        F::Facility, kStatusUp,  "vvDDM",      CarrySubclassItem },
    { "town-status-up-subclass-missing",       F::Facility, kStatusUp,  "vvDDD",      SubclassItemSpent },
    { "town-status-up-subclass-confirm",       F::Facility, kStatusUp,  "vvDDD",      CarrySubclassItem },
    { "town-party",                            F::Facility, kParty,     "" },
    { "town-party-slots",                      F::Facility, kParty,     "D" },
    { "town-party-pick",                       F::Facility, kParty,     "DD" },
    { "town-party-unequip",                    F::Facility, kParty,     "vD" },
    { "town-party-unequip-confirm",            F::Facility, kParty,     "vDD" },
    { "town-party-recall",                     F::Facility, kParty,     "vvD",        StoreFavourite },
    { "town-party-recall-confirm",             F::Facility, kParty,     "vvDD",       StoreFavourite },
    { "town-party-store",                      F::Facility, kParty,     "vvvD" },
    { "town-party-store-confirm",              F::Facility, kParty,     "vvvDD" },
    { "town-shop",                             F::Facility, kShop,      "" },
    { "town-shop-buy-window",                  F::Facility, kShop,      "D" },
    { "town-shop-buy",                         F::Facility, kShop,      "DD",         DeepFloorsReached },
    { "town-shop-sell-window",                 F::Facility, kShop,      "vD" },
    { "town-shop-sell",                        F::Facility, kShop,      "vDD" },
    { "town-shop-sell-materials",              F::Facility, kShop,      "vDvvD",      CarryMaterials },
    { "town-crafting-window",                  F::Facility, kShop,      "vvD",        OpenWorkshop },
    { "town-crafting",                         F::Facility, kShop,      "vvDvD",      OpenWorkshop },
    { "town-crafting-confirm",                 F::Facility, kShop,      "vvDvDD",     OpenWorkshop },
    { "town-crafting-materials",               F::Facility, kShop,      "vvDvD",      OpenWorkshop,       NextRecipeShort },
    { "town-records",                          F::Facility, kRecords,   "" },
    { "town-encyclopedia",                     F::Facility, kRecords,   "D",          TwoEnemiesDefeated },
    { "town-achievements",                     F::Facility, kRecords,   "vD" },
    { "town-dungeon-entry",                    F::Facility, kEntry,     "" },
    { "town-dungeon-departure",                F::Facility, kEntry,     "",           nullptr,            DepartForFirstFloor },
    { "town-dungeon-refused",                  F::Facility, kEntry,     "",           nullptr,            FirstFloorMapsDamaged },
    { "town-save-load",                        F::Facility, kSaveLoad,  "" },
    { "town-save-slots",                       F::Facility, kSaveLoad,  "D" },
    { "town-save-question",                    F::Facility, kSaveLoad,  "DD" },
    { "town-save-done",                        F::Facility, kSaveLoad,  "DD<D" },
    { "town-load-slots",                       F::Facility, kSaveLoad,  "vD",         SaveFirstSlotOfThree },
    { "town-load-question",                    F::Facility, kSaveLoad,  "vDD",        SaveFirstSlot },
    { "camp-town-main",                        F::Camp,     -1,         "" },
    { "camp-town-status",                      F::Camp,     kStatus,    "" },
    { "camp-town-status-member",               F::Camp,     kStatus,    "D" },
    { "camp-town-status-member-explanation",   F::Camp,     kStatus,    "DM" },
    { "camp-town-status-member-skills",        F::Camp,     kStatus,    "DD" },
    { "camp-town-status-member-other",         F::Camp,     kStatus,    "DDD" },
    { "camp-town-equipment",                   F::Camp,     kEquipment, "" },
    { "camp-town-equipment-slots",             F::Camp,     kEquipment, "D" },
    { "camp-town-equipment-list",              F::Camp,     kEquipment, "DD" },
    { "camp-town-equipment-sub-list",          F::Camp,     kEquipment, "DvD" },
    { "camp-town-items",                       F::Camp,     kItems,     "" },
    { "camp-town-items-list",                  F::Camp,     kItems,     "D" },
    { "camp-town-escape-refused",              F::Camp,     kEscape,    "" },
    { "camp-town-formation",                   F::Camp,     kFormation, "" },
    { "camp-town-formation-pick",              F::Camp,     kFormation, "D" },
    { "camp-town-formation-swapping",          F::Camp,     kFormation, "D>D" },
    { "camp-town-skills",                      F::Camp,     kSkills,    "" },
    { "camp-town-skills-list",                 F::Camp,     kSkills,    "D" },
    { "camp-full-skills-list",                 F::Camp,     kSkills,    "D" },
    { "camp-town-rest-refused",                F::Camp,     kRest,      "" },
    { "camp-town-options",                     F::Camp,     kOptions,   "" },
    { "camp-town-options-title-question",      F::Camp,     kOptions,   "^D" },
    { "camp-full-escape",                      F::FloorCamp, kEscape,   "" },
    { "camp-full-skills-refused",              F::FloorCamp, kSkills,   "" },
    { "camp-full-rest",                        F::FloorCamp, kRest,     "" },
    { "camp-full-rest-resting",                F::FloorCamp, kRest,     "<D" },
};
// clang-format on

template <size_t... I> constexpr std::array<PageRoute, sizeof...(I)> Routes(std::index_sequence<I...>)
{
    return { PageRoute{ kTownPages[I].shot, [](GameHarness& h) { return Play(h, kTownPages[I]); } }... };
}
constexpr auto kTownRoutes = Routes(std::make_index_sequence<std::size(kTownPages)>());

} // namespace

std::span<const PageRoute> TownRoutes()
{
    return kTownRoutes;
}
