// The pages below the facilities' first ones, opened from each facility's menu as a player opens them: each row of
// the level-up's menu and the pages it leads to, the status-up's skill reset and subclass pages, the party's unequip,
// recall and store, the shop's category windows and the materials' sell page, the save and load questions, and the
// warp list's refusal. What a page needs (EXP for a level, the special items, the reset book, a subclass item) is
// put in the bag or on the member for the visit, and the party and the bag are put back before the hub sees them.
#include "gallery/gallery.h"
#include "party/character.h"
#include "party/party.h"
#include "support/main_road.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/growth_items.h"
#include "town/level_up.h"
#include "town/party_change.h"
#include "town/shop.h"
#include "town/status_up.h"
#include "town/town.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// The characters, the formation, the favourites, the money and the bag as they stood, put back when the visit ends.
class KeptParty {
public:
    explicit KeptParty(Game& game)
        : party(*game.Party),
          town(*game.Town),
          money(party.Money),
          formation(party.FormationSlots, party.FormationSlots + kFormationSlots),
          carried(EquipNum, EquipNum + kItemIds),
          obtained(EquipObtained, EquipObtained + kItemIds)
    {
        for (int n = 0; n < kRosterSize; ++n)
            if (party.Characters[n])
                characters.emplace_back(n, *party.Characters[n]);
        std::copy(std::begin(town.FavouriteUsed), std::end(town.FavouriteUsed), std::begin(favouriteUsed));
    }
    ~KeptParty()
    {
        for (const auto& [n, c] : characters)
            *party.Characters[n] = c;
        party.Money = money;
        std::ranges::copy(formation, party.FormationSlots);
        std::ranges::copy(carried, EquipNum);
        std::ranges::copy(obtained, EquipObtained);
        std::ranges::copy(favouriteUsed, town.FavouriteUsed);
    }
    KeptParty(const KeptParty&) = delete;
    KeptParty& operator=(const KeptParty&) = delete;

private:
    CParty& party;
    CTown& town;
    std::int64_t money;
    std::vector<int> formation;
    std::vector<std::int32_t> carried, obtained;
    std::vector<std::pair<int, CCharacter>> characters;
    int favouriteUsed[PartyFacility::kFavourites] = {};
};

void Hold(int item, int count)
{
    EquipNum[item] = count;
    EquipObtained[item] = 1;
}

// One page on a facility's way down from its menu: the menu row it belongs to, the key pressed (so many times) on
// the page before, the state that opens, and the shot once the page has settled (none for a page on the way).
// `stage` puts in place, just before the key, what the page needs to show.
struct PageStep {
    int row;
    int pad;
    int state;
    const char* shot;
    int settle = 20;
    int presses = 1;
    void (*stage)(Game&) = nullptr;
};

// A facility, what its pages need before it is entered, and its pages row by row; each row's first step is opened
// from the menu by its row, the steps after it from the step before.
struct FacilityPages {
    int facility;
    int CTown::*cursor;
    int CTown::*state;
    void (*prepare)(Game&);
    std::span<const PageStep> steps;
};

// EXP for one more level, so that the all level-up has a level to give and the level down a level to take; a stat
// boost and skill items for the special-item page.
void PrepareLevelUp(Game& game)
{
    CCharacter& leader = *game.Party->Characters[1];
    leader.Exp = CParty::ExpForLevel(leader.Level, leader.ExpPercent);
    Hold(kFirstBoostItem, 1);
    Hold(kSkillItem, 2);
}

// A member whose boost is full refuses one more.
void FillLeadersBoost(Game& game)
{
    constexpr int kBoostLimit = 10;
    game.Party->Characters[1]->Boosts[kFirstBoostItem - kFirstBoostItem] = kBoostLimit;
}

// The subclass entry is offered once its item was ever found; none is carried at first, for the missing item's
// notice. The reset book makes a reset ask whether to use it.
void PrepareStatusUp(Game&)
{
    Hold(kSubclassItem, 0);
    Hold(kResetBook, 1);
}

void CarrySubclassItem(Game&)
{
    Hold(kSubclassItem, 1);
}

// A few materials in the bag, so that their sell page lists names and counts.
void PrepareShop(Game&)
{
    for (const int id : { 501, 502, 503, 504, 505 })
        Hold(id, 3);
}

void PrepareNothing(Game&) {}

using LU = LevelUpFacility;
using SU = StatusUpFacility;
using PF = PartyFacility;
using SF = ShopFacility;
// The special-item page's cells run two to a row from 801: four rows down from the first is the stat boost's.
constexpr int kBoostRowsDown = (kFirstBoostItem - 801) / 2;
// The save facility's states.
constexpr int kSaveSlots = 10, kSaveQuestion = 11, kSaveDone = 12, kLoadSlots = 20, kLoadQuestion = 21;

// clang-format off
// The special items come last: the boost filled for the refusal would show on the other pages.
constexpr PageStep kLevelUpSteps[] = {
    // row  key            state                    shot                              settle presses stage
    { 1, DX_PAD_DECIDE, LU::kAllLevelUp,          "town-level-up-all",              110 },
    { 2, DX_PAD_DECIDE, LU::kChooseAllocation,    "town-level-up-allocation-pick" },
    { 2, DX_PAD_DECIDE, LU::kAllocate,            "town-level-up-allocation" },
    { 4, DX_PAD_DECIDE, LU::kChooseLevelDown,     "town-level-up-down-pick" },
    { 4, DX_PAD_DECIDE, LU::kChooseLevelsDown,    "town-level-up-down-levels" },
    { 4, DX_PAD_DECIDE, LU::kLevelDownDone,       "town-level-up-down-done" },
    { 5, DX_PAD_DECIDE, LU::kChooseUnify,         "town-level-up-unify" },
    { 5, DX_PAD_DECIDE, LU::kUnify,               "town-level-up-unified",           30 },
    { 3, DX_PAD_DECIDE, LU::kChooseItem,          "town-level-up-special-items" },
    { 3, DX_PAD_DOWN,   LU::kChooseItem,          nullptr,                           20, kBoostRowsDown },
    { 3, DX_PAD_DECIDE, LU::kChooseTarget,        "town-level-up-special-targets" },
    { 3, DX_PAD_DECIDE, LU::kItemRefused,         "town-level-up-special-refused",   20, 1, FillLeadersBoost },
};
constexpr PageStep kStatusUpSteps[] = {
    { 1, DX_PAD_DECIDE, SU::kResetList,           "town-status-up-reset" },
    { 1, DX_PAD_DECIDE, SU::kResetPreview,        "town-status-up-reset-preview" },
    { 1, DX_PAD_DECIDE, SU::kResetConfirm,        "town-status-up-reset-confirm" },
    { 1, DX_PAD_LEFT,   SU::kResetConfirm,        nullptr },
    { 1, DX_PAD_DECIDE, SU::kResetBookQuestion,   "town-status-up-reset-book" },
    { 2, DX_PAD_DECIDE, SU::kSubclassCharacters,  "town-status-up-subclass" },
    { 2, DX_PAD_DECIDE, SU::kSubclassList,        "town-status-up-subclass-list" },
    { 2, DX_PAD_MENU,   SU::kSubclassSkills,      "town-status-up-subclass-skills" },
    { 2, DX_PAD_CANCEL, SU::kSubclassList,        nullptr },
    { 2, DX_PAD_DECIDE, SU::kSubclassMissing,     "town-status-up-subclass-missing" },
    { 2, DX_PAD_DECIDE, SU::kSubclassList,        nullptr },
    { 2, DX_PAD_DECIDE, SU::kSubclassConfirm,     "town-status-up-subclass-confirm", 20, 1, CarrySubclassItem },
};
// The formation is stored as the first favourite before the favourites are recalled: one stored, two never stored.
constexpr PageStep kPartySteps[] = {
    { 1, DX_PAD_DECIDE, PF::kUnequip,             "town-party-unequip" },
    { 1, DX_PAD_DECIDE, PF::kUnequipConfirm,      "town-party-unequip-confirm" },
    { 3, DX_PAD_DECIDE, PF::kStore,               "town-party-store" },
    { 3, DX_PAD_DECIDE, PF::kStoreConfirm,        "town-party-store-confirm" },
    { 3, DX_PAD_LEFT,   PF::kStoreConfirm,        nullptr },
    { 3, DX_PAD_DECIDE, PF::kStore,               nullptr },
    { 2, DX_PAD_DECIDE, PF::kRecall,              "town-party-recall" },
    { 2, DX_PAD_DECIDE, PF::kRecallConfirm,       "town-party-recall-confirm" },
};
constexpr PageStep kShopSteps[] = {
    { 0, DX_PAD_DECIDE, SF::kBuyCategory,         "town-shop-buy-window" },
    { 1, DX_PAD_DECIDE, SF::kSellCategory,        "town-shop-sell-window" },
    { 1, DX_PAD_DOWN,   SF::kSellCategory,        nullptr,                           20, 2 },
    { 1, DX_PAD_DECIDE, SF::kSellPage,            "town-shop-sell-materials" },
};
// A save over the first slot, as a player makes it, then the load page and its question.
constexpr PageStep kSaveLoadSteps[] = {
    { 0, DX_PAD_DECIDE, kSaveSlots,               nullptr },
    { 0, DX_PAD_DECIDE, kSaveQuestion,            "town-save-question" },
    { 0, DX_PAD_LEFT,   kSaveQuestion,            nullptr },
    { 0, DX_PAD_DECIDE, kSaveDone,                "town-save-done" },
    { 1, DX_PAD_DECIDE, kLoadSlots,               "town-load-slots",                 30 },
    { 1, DX_PAD_DECIDE, kLoadQuestion,            "town-load-question" },
};
const FacilityPages kFacilityPages[] = {
    { CTown::kLevelUp,     &CTown::LevelUpMenu,  &CTown::LevelUpState,  PrepareLevelUp,  kLevelUpSteps },
    { CTown::kStatusUp,    &CTown::StatusUpMenu, &CTown::StatusUpState, PrepareStatusUp, kStatusUpSteps },
    { CTown::kPartyChange, &CTown::PartyMenu,    &CTown::PartyState,    PrepareNothing,  kPartySteps },
    { CTown::kShop,        &CTown::ShopMenu,     &CTown::ShopState,     PrepareShop,     kShopSteps },
    { CTown::kSaveLoad,    &CTown::SaveLoadRow,  &CTown::SaveLoadState, PrepareNothing,  kSaveLoadSteps },
};
// clang-format on

bool BackToMenu(Gallery& g, const int& state)
{
    return g.PressUntil(
        DX_PAD_CANCEL, 200, [&] { return state == CTown::kFacilityMenu; }, "the facility's menu");
}

// Walks a facility's pages; a page that does not open ends its row, and the next row starts from the menu again.
void WalkPages(Gallery& g, const FacilityPages& pages)
{
    CTown& town = *g.GameState().Town;
    const int& cursor = town.*pages.cursor;
    const int& state = town.*pages.state;
    if (!g.Leg(road::EnterFacility(g.Road(), pages.facility - 1, state), "the facility"))
        return;
    int row = -1;
    bool open = false;
    for (const PageStep& step : pages.steps) {
        if (step.row != row) {
            if (row >= 0)
                BackToMenu(g, state);
            row = step.row;
            open = g.PressUntil(
                       DX_PAD_DOWN, 40, [&] { return cursor == row; }, "the menu row")
                && PressFor(g, DX_PAD_DECIDE, state, step.state, step.shot ? step.shot : "the row's page");
        } else if (open) {
            if (step.stage)
                step.stage(g.GameState());
            open = g.Road().PressTimes(step.pad, step.presses)
                && g.StepUntil(
                    30, [&] { return state == step.state; }, step.shot ? step.shot : "a page on the way");
        }
        if (!open)
            continue;
        g.Road().Step(step.settle);
        if (step.shot)
            g.Shot(step.shot);
    }
    BackToMenu(g, state);
}

// The notice of a floor whose maps were damaged after the start, with the cursor on the first floor: the state is
// raised for the shot the way a departure to such a floor raises it, since no floor's maps are damaged in the
// generated folder.
void WarpRefusal(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    constexpr int kFloorRefused = 11;
    constexpr int kFirstFloorPoint = 100;
    if (!g.Leg(road::EnterFacility(g.Road(), CTown::kDungeonEntry - 1, town.EntryState), "the warp list")
        || !g.PressUntil(
            DX_PAD_DOWN, 40, [&] { return town.WarpList[town.WarpCursor] == kFirstFloorPoint; }, "the first floor"))
        return;
    town.EntryState = kFloorRefused;
    g.System().SceneFrame = 0;
    g.Road().Step(20);
    g.Shot("town-dungeon-refused");
    BackToMenu(g, town.EntryState);
}

} // namespace

void FacilitySubPages(Gallery& g)
{
    // The party and the bag are put back while the facility's menu still stands: the hub's entry tests the
    // achievements, and would unlock those of the visit's own making.
    for (const FacilityPages& pages : kFacilityPages) {
        {
            KeptParty kept(g.GameState());
            pages.prepare(g.GameState());
            WalkPages(g, pages);
        }
        BackToHub(g);
    }
    WarpRefusal(g);
    BackToHub(g);
}
