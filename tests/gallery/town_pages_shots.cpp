// The pages below the facilities' first ones, opened from each facility's menu as a player opens them: each row of
// the level-up's menu and the pages it leads to, the status-up's skill reset and subclass pages, the party's unequip,
// recall and store, the shop's category windows and the materials' sell page, the save and load questions, and the
// warp list's refusal. What a page needs (EXP for a level, the special items, the reset book, a subclass item) is
// put in the bag or on the member for the visit, and the party and the bag are put back afterwards.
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

// Lets the page's opening frames pass and shoots it.
void Settled(Gallery& g, const char* name, int frames = 20)
{
    g.Road().Step(frames);
    g.Shot(name);
}

// Moves the facility's menu cursor onto `row` and decides, until the facility's state is `page`.
bool OpenRow(Gallery& g, const int& cursor, int row, const int& state, int page, const char* what)
{
    return g.PressUntil(
               DX_PAD_DOWN, 40, [&] { return cursor == row; }, what)
        && PressFor(g, DX_PAD_DECIDE, state, page, what);
}

bool BackToMenu(Gallery& g, const int& state)
{
    return g.PressUntil(
        DX_PAD_CANCEL, 200, [&] { return state == CTown::kFacilityMenu; }, "the facility's menu");
}

// Rows of the level-up's menu below the level-up itself, whose pages the later visit shoots.
constexpr int kAllLevelUpRow = 1, kAllocationRow = 2, kItemRow = 3, kLevelDownRow = 4, kUnifyRow = 5;
// The special-item page's cell of the first stat boost: the left column's fifth row.
constexpr int kBoostCell = kFirstBoostItem - 800;
constexpr int kBoostLimit = 10;

void LevelUpRows(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    CCharacter& leader = *g.GameState().Party->Characters[1];
    const int& state = town.LevelUpState;
    // EXP for one more level, so that the all level-up has a level to give and the level down a level to take.
    leader.Exp = CParty::ExpForLevel(leader.Level, leader.ExpPercent);
    Hold(kFirstBoostItem, 1);
    Hold(kSkillItem, 2);
    if (!g.Leg(road::EnterFacility(g.Road(), CTown::kLevelUp - 1, state), "the level-up"))
        return;
    if (OpenRow(g, town.LevelUpMenu, kAllLevelUpRow, state, LevelUpFacility::kAllLevelUp, "the all level-up")) {
        Settled(g, "town-level-up-all", 110);
        BackToMenu(g, state);
    }
    if (OpenRow(g, town.LevelUpMenu, kAllocationRow, state, LevelUpFacility::kChooseAllocation, "the allocation")) {
        Settled(g, "town-level-up-allocation-pick");
        if (PressFor(g, DX_PAD_DECIDE, state, LevelUpFacility::kAllocate, "the leader's allocation"))
            Settled(g, "town-level-up-allocation");
        BackToMenu(g, state);
    }
    if (OpenRow(g, town.LevelUpMenu, kItemRow, state, LevelUpFacility::kChooseItem, "the special items")) {
        Settled(g, "town-level-up-special-items");
        if (g.PressUntil(
                DX_PAD_DOWN, 20, [&] { return town.ItemCursor == kBoostCell; }, "the boost's cell")
            && PressFor(g, DX_PAD_DECIDE, state, LevelUpFacility::kChooseTarget, "the boost's targets")) {
            Settled(g, "town-level-up-special-targets");
            // A member whose boost is full refuses one more.
            leader.Boosts[0] = kBoostLimit;
            if (PressFor(g, DX_PAD_DECIDE, state, LevelUpFacility::kItemRefused, "the refused boost"))
                Settled(g, "town-level-up-special-refused");
        }
        BackToMenu(g, state);
    }
    if (OpenRow(g, town.LevelUpMenu, kLevelDownRow, state, LevelUpFacility::kChooseLevelDown, "the level down")) {
        Settled(g, "town-level-up-down-pick");
        if (PressFor(g, DX_PAD_DECIDE, state, LevelUpFacility::kChooseLevelsDown, "the levels to give back")) {
            Settled(g, "town-level-up-down-levels");
            if (PressFor(g, DX_PAD_DECIDE, state, LevelUpFacility::kLevelDownDone, "the level given back"))
                Settled(g, "town-level-up-down-done");
        }
        BackToMenu(g, state);
    }
    if (OpenRow(g, town.LevelUpMenu, kUnifyRow, state, LevelUpFacility::kChooseUnify, "the unify")) {
        Settled(g, "town-level-up-unify");
        if (PressFor(g, DX_PAD_DECIDE, state, LevelUpFacility::kUnify, "the unified levels"))
            Settled(g, "town-level-up-unified", 30);
        BackToMenu(g, state);
    }
}

constexpr int kResetRow = 1, kSubclassRow = 2;

void StatusUpRows(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    CSystem& system = g.System();
    const int& state = town.StatusUpState;
    // The subclass entry is offered once its item was ever found; none is carried at first, for the notice.
    Hold(kSubclassItem, 0);
    Hold(kResetBook, 1);
    if (!g.Leg(road::EnterFacility(g.Road(), CTown::kStatusUp - 1, state), "the status-up"))
        return;
    if (OpenRow(g, town.StatusUpMenu, kResetRow, state, StatusUpFacility::kResetList, "the reset list")) {
        Settled(g, "town-status-up-reset");
        if (PressFor(g, DX_PAD_DECIDE, state, StatusUpFacility::kResetPreview, "the reset preview")) {
            Settled(g, "town-status-up-reset-preview");
            if (PressFor(g, DX_PAD_DECIDE, state, StatusUpFacility::kResetConfirm, "the reset question")) {
                Settled(g, "town-status-up-reset-confirm");
                if (PressFor(g, DX_PAD_LEFT, system.YesNoCursor, 0, "yes")
                    && PressFor(g, DX_PAD_DECIDE, state, StatusUpFacility::kResetBookQuestion, "the book's question"))
                    Settled(g, "town-status-up-reset-book");
            }
        }
        BackToMenu(g, state);
    }
    if (OpenRow(g, town.StatusUpMenu, kSubclassRow, state, StatusUpFacility::kSubclassCharacters, "the subclasses")) {
        Settled(g, "town-status-up-subclass");
        if (PressFor(g, DX_PAD_DECIDE, state, StatusUpFacility::kSubclassList, "the subclass list")) {
            Settled(g, "town-status-up-subclass-list");
            if (PressFor(g, DX_PAD_MENU, state, StatusUpFacility::kSubclassSkills, "the subclass's skills")) {
                Settled(g, "town-status-up-subclass-skills");
                PressFor(g, DX_PAD_CANCEL, state, StatusUpFacility::kSubclassList, "back to the subclass list");
            }
            if (PressFor(g, DX_PAD_DECIDE, state, StatusUpFacility::kSubclassMissing, "the missing item")) {
                Settled(g, "town-status-up-subclass-missing");
                PressFor(g, DX_PAD_DECIDE, state, StatusUpFacility::kSubclassList, "back to the subclass list");
            }
            Hold(kSubclassItem, 1);
            if (PressFor(g, DX_PAD_DECIDE, state, StatusUpFacility::kSubclassConfirm, "the subclass question"))
                Settled(g, "town-status-up-subclass-confirm");
        }
        BackToMenu(g, state);
    }
}

constexpr int kUnequipRow = 1, kRecallRow = 2, kStoreRow = 3;

// The formation stored as the first favourite, then the favourites recalled: one stored, two never stored.
void PartyRows(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    const int& state = town.PartyState;
    if (!g.Leg(road::EnterFacility(g.Road(), CTown::kPartyChange - 1, state), "the party facility"))
        return;
    if (OpenRow(g, town.PartyMenu, kUnequipRow, state, PartyFacility::kUnequip, "the unequip page")) {
        Settled(g, "town-party-unequip");
        if (PressFor(g, DX_PAD_DECIDE, state, PartyFacility::kUnequipConfirm, "the unequip question"))
            Settled(g, "town-party-unequip-confirm");
        BackToMenu(g, state);
    }
    if (OpenRow(g, town.PartyMenu, kStoreRow, state, PartyFacility::kStore, "the store page")) {
        Settled(g, "town-party-store");
        if (PressFor(g, DX_PAD_DECIDE, state, PartyFacility::kStoreConfirm, "the store question")) {
            Settled(g, "town-party-store-confirm");
            PressFor(g, DX_PAD_LEFT, town.PartyYesNo, 0, "yes");
            PressFor(g, DX_PAD_DECIDE, state, PartyFacility::kStore, "the formation stored");
        }
        BackToMenu(g, state);
    }
    if (OpenRow(g, town.PartyMenu, kRecallRow, state, PartyFacility::kRecall, "the recall page")) {
        Settled(g, "town-party-recall");
        if (PressFor(g, DX_PAD_DECIDE, state, PartyFacility::kRecallConfirm, "the recall question"))
            Settled(g, "town-party-recall-confirm");
        BackToMenu(g, state);
    }
}

constexpr int kSellRow = 1, kMaterialsCategory = 2;
// A few materials in the bag, so that their sell page lists names and counts.
constexpr int kShownMaterials[] = { 501, 502, 503, 504, 505 };

void ShopWindows(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    const int& state = town.ShopState;
    for (const int id : kShownMaterials)
        Hold(id, 3);
    if (!g.Leg(road::EnterFacility(g.Road(), CTown::kShop - 1, state), "the shop"))
        return;
    if (PressFor(g, DX_PAD_DECIDE, state, ShopFacility::kBuyCategory, "the buy window")) {
        Settled(g, "town-shop-buy-window");
        BackToMenu(g, state);
    }
    if (OpenRow(g, town.ShopMenu, kSellRow, state, ShopFacility::kSellCategory, "the sell window")) {
        Settled(g, "town-shop-sell-window");
        if (g.PressUntil(
                DX_PAD_DOWN, 20, [&] { return town.ShopCategory == kMaterialsCategory; }, "the materials")
            && PressFor(g, DX_PAD_DECIDE, state, ShopFacility::kSellPage, "the materials' page"))
            Settled(g, "town-shop-sell-materials");
        BackToMenu(g, state);
    }
}

constexpr int kLoadRow = 1;

// A save over the first slot, as a player makes it, then the load page and its question, answered no.
void SaveAndLoadQuestions(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    const int& state = town.SaveLoadState;
    constexpr int kSaveSlots = 10, kSaveQuestion = 11, kSaveDone = 12, kLoadSlots = 20, kLoadQuestion = 21;
    if (!g.Leg(road::EnterFacility(g.Road(), CTown::kSaveLoad - 1, state), "the save facility"))
        return;
    if (PressFor(g, DX_PAD_DECIDE, state, kSaveSlots, "the save slots")
        && PressFor(g, DX_PAD_DECIDE, state, kSaveQuestion, "the save question")) {
        Settled(g, "town-save-question");
        if (PressFor(g, DX_PAD_LEFT, g.System().YesNoCursor, 0, "yes")
            && PressFor(g, DX_PAD_DECIDE, state, kSaveDone, "the save made"))
            Settled(g, "town-save-done");
    }
    BackToMenu(g, state);
    if (OpenRow(g, town.SaveLoadRow, kLoadRow, state, kLoadSlots, "the load slots")) {
        Settled(g, "town-load-slots", 30);
        if (PressFor(g, DX_PAD_DECIDE, state, kLoadQuestion, "the load question"))
            Settled(g, "town-load-question");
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
    Settled(g, "town-dungeon-refused");
    BackToMenu(g, town.EntryState);
}

} // namespace

void FacilitySubPages(Gallery& g)
{
    // The party and the bag are put back while the facility's menu still stands: the hub's entry tests the
    // achievements, and would unlock those of the visit's own making.
    for (void (*visit)(Gallery&) :
        { LevelUpRows, StatusUpRows, PartyRows, ShopWindows, SaveAndLoadQuestions, WarpRefusal }) {
        {
            KeptParty kept(g.GameState());
            visit(g);
        }
        BackToHub(g);
    }
}
