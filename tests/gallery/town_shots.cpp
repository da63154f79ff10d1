// The town's hub and each facility's first pages as a new party meets them, the records' lists and crafting.
#include "dungeon/event_list.h"
#include "gallery/gallery.h"
#include "party/party.h"
#include "support/main_road.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/recipe_rows.h"
#include "town/town.h"

#include <algorithm>
#include <vector>

namespace {

// The story flag that opens the shop's workshop, and the workshop's talk about materials.
constexpr int kWorkshopFlag = 44, kMaterialTalk = 42;
constexpr int kCraftingRow = 2;
constexpr size_t kRecipesShown = 8;

} // namespace

bool InHub(Gallery& g)
{
    const CTown& town = *g.GameState().Town;
    return g.System().SceneCode == CSystem::kSceneTown && town.TownFacility == CTown::kHub
        && town.HubState == CTown::kHubMenu;
}

// Clicks through a talk that a screen opened, if any.
bool ClearTalks(Gallery& g)
{
    g.Road().Step(3);
    if (g.System().SceneCode != CSystem::kSceneEvent)
        return true;
    return g.PressUntil(
        DX_PAD_DECIDE, road::kTalkFrames, [&] { return g.System().SceneCode != CSystem::kSceneEvent; }, "a talk");
}

bool BackToHub(Gallery& g)
{
    return g.PressUntil(
        DX_PAD_CANCEL, 600, [&] { return InHub(g); }, "back to the hub");
}

// The records' list of defeated enemies, from the hub after a won battle; true when the hub stands again.
bool Encyclopedia(Gallery& g)
{
    const CTown& town = *g.GameState().Town;
    if (!g.Leg(road::EnterFacility(g.Road(), CTown::kRecords - 1, town.RecordsState), "the records"))
        return false;
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(40);
    g.Shot("town-encyclopedia");
    g.Road().Press(DX_PAD_CANCEL);
    g.Road().Step(20);
    return BackToHub(g);
}

namespace {

// The achievement page with its lower rows in all three states, the last of them tinted, put back afterwards.
void AchievementStates(Gallery& g)
{
    CParty& party = *g.GameState().Party;
    constexpr int kFirst = 65;
    std::vector<int> kept(party.AchievementState + kFirst, party.AchievementState + CTown::kAchievementCells);
    for (int k = kFirst; k < CTown::kAchievementCells; ++k)
        party.AchievementState[k] = k % 3;
    g.Road().Step(2);
    g.Shot("town-achievements-states");
    std::copy(kept.begin(), kept.end(), party.AchievementState + kFirst);
}

// The views a facility opens below its first page: each reached by one more decide from the view before it.
struct FacilityView {
    int row;
    const char* name;
};
constexpr FacilityView kFacilityViews[] = {
    { CTown::kLevelUp - 1, "town-level-up-pick" },
    { CTown::kStatusUp - 1, "town-status-up-pick" },
    { CTown::kStatusUp - 1, "town-status-up-rows" },
    { CTown::kPartyChange - 1, "town-party-slots" },
    { CTown::kPartyChange - 1, "town-party-pick" },
};

// The shop's crafting: its recipe list and the question that makes a recipe. The entry shows only once the story
// has opened the workshop, so the flag that opens it is set for the visit and put back.
void Crafting(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    int& opened = g.GameState().EventList->EventFlag[kWorkshopFlag];
    // The workshop's talk about materials comes before it opens, and starts whenever the bag holds one: it counts
    // as heard for the visit.
    int& heard = g.GameState().EventList->EventFlag[kMaterialTalk];
    const int kept = opened, keptHeard = heard;
    opened = 2;
    heard = 2;
    town.CraftingOffered = 1;
    if (!g.PressUntil(
            DX_PAD_DOWN, 20, [&] { return town.ShopMenu == kCraftingRow; }, "the crafting entry")) {
        opened = kept;
        heard = keptHeard;
        return;
    }
    // A recipe is listed once one of its materials has been found: the first few are marked found for the visit.
    std::vector<std::pair<int, int>> found;
    for (size_t r = 0; r < std::min<size_t>(kRecipesShown, std::size(shop::kRecipes)); ++r)
        if (const int id = shop::kRecipes[r].listedBy[0]; id > 0) {
            found.emplace_back(id, EquipObtained[id]);
            EquipObtained[id] = 1;
        }
    // The question comes only for a recipe whose materials are in the bag: the first one's are held for the visit.
    std::vector<std::pair<int, int>> held;
    for (const RecipePair& p : shop::kRecipes[0].materials)
        if (p.material != 0) {
            held.emplace_back(p.material, EquipNum[p.material]);
            EquipNum[p.material] = std::max(EquipNum[p.material], p.count);
        }
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(20);
    g.Shot("town-crafting-window");
    // The recipes are the sub equipment's, the window's second category.
    g.Road().Press(DX_PAD_DOWN);
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(30);
    g.Shot("town-crafting");
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(30);
    g.Shot("town-crafting-confirm");
    // The next row's recipe with only its first material in the bag: its panel shows a count met and counts short.
    g.Road().Press(DX_PAD_CANCEL);
    g.Road().Step(10);
    g.Road().Press(DX_PAD_DOWN);
    const RecipePair& first = town.Recipes[town.ShopScroll * 2 + town.ShopPos][0];
    if (first.material != 0) {
        held.emplace_back(first.material, EquipNum[first.material]);
        EquipNum[first.material] = std::max(EquipNum[first.material], first.count);
    }
    g.Road().Step(20);
    g.Shot("town-crafting-materials");
    // Put back before the shop is left: materials in the bag start the workshop's own talk in the hub.
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        EquipNum[it->first] = it->second;
    for (int i = 0; i < 2; ++i) {
        g.Road().Press(DX_PAD_CANCEL);
        g.Road().Step(10);
    }
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        EquipObtained[it->first] = it->second;
    opened = kept;
    heard = keptHeard;
}

} // namespace

// Each facility of the hub: its first page after its introduction and the views below it, and the records' two
// lists.
void Facilities(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    g.Road().Step(30);
    g.Shot("town-hub");
    static const char* const kNames[CTown::kHubRows] = { "town-level-up", "town-status-up", "town-party", "town-shop",
        "town-records", "town-dungeon-entry", "town-save-load" };
    for (int row = 0; row < CTown::kHubRows; ++row) {
        if (!InHub(g) && !BackToHub(g))
            return;
        if (!g.PressUntil(
                DX_PAD_DOWN, 40, [&] { return town.HubCursor == row; }, "the facility row"))
            continue;
        // The last row's chosen bar stands lowest, just over the party's faces.
        if (row + 1 == CTown::kSaveLoad) {
            g.Road().Step(30);
            g.Shot("town-hub-save-entry");
        }
        if (!g.Road().Press(DX_PAD_DECIDE)
            || !g.StepUntil(
                200, [&] { return town.TownFacility == row + 1; }, "the facility"))
            continue;
        // The first facility's introduction, once its keeper has come in and the first line is written out.
        g.Road().Step(3);
        if (row == 0 && g.System().SceneCode == CSystem::kSceneEvent) {
            g.Road().Step(200);
            g.Shot("town-first-visit");
        }
        if (!ClearTalks(g))
            continue;
        g.Road().Step(60);
        ClearTalks(g);
        g.Shot(kNames[row]);
        for (const FacilityView& view : kFacilityViews) {
            if (view.row != row)
                continue;
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Step(30);
            g.Shot(view.name);
        }
        // The encyclopedia opens only after a won battle: it is shot on the way back from the dungeon.
        if (row + 1 == CTown::kRecords) {
            g.Road().Press(DX_PAD_DOWN);
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Step(40);
            g.Shot("town-achievements");
            AchievementStates(g);
            g.Road().Press(DX_PAD_CANCEL);
            g.Road().Step(20);
        }
        if (row + 1 == CTown::kShop) {
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Step(20);
            g.Shot("town-shop-buy");
            g.Road().Press(DX_PAD_CANCEL);
            g.Road().Press(DX_PAD_CANCEL);
            g.Road().Press(DX_PAD_DOWN);
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Step(20);
            g.Shot("town-shop-sell");
            g.Road().Press(DX_PAD_CANCEL);
            g.Road().Press(DX_PAD_CANCEL);
            g.Road().Step(20);
            Crafting(g);
        }
        if (row + 1 == CTown::kSaveLoad) {
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Step(30);
            g.Shot("town-save-slots");
            g.Road().Press(DX_PAD_CANCEL);
            g.Road().Step(20);
        }
        BackToHub(g);
    }
}

// The hub's notice that the floor maps could not be written, raised as the hub's entry raises it after such a save
// (staged: the failed write is left out, its mark set).
void MapsNotice(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    if (!InHub(g))
        return;
    town.MapsUnwrittenNotice = 1;
    town.HubState = CTown::kHubMapsNotice;
    g.System().SceneFrame = 0;
    g.Road().Step(20);
    g.Shot("town-maps-notice");
    g.PressUntil(
        DX_PAD_DECIDE, 100, [&] { return InHub(g); }, "the hub after the maps notice");
}
