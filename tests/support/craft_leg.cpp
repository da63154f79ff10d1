#include "support/craft_leg.h"

#include "dungeon/event_list.h"
#include "party/party.h"
#include "support/main_road.h"
#include "support/town_tour.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/shop.h"
#include "town/town.h"

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

namespace road {
namespace {

    constexpr int kShopHubRow = 3;
    constexpr int kCraftMenuRow = 2;
    constexpr int kSubEquipmentRecipes = 1;
    /// The flag of the smith's talk that opens the workshop.
    constexpr int kWorkshopTalk = 44;
    constexpr int kWindowFrames = 20;

    bool MaterialsOwned(const CTown& town, int entry)
    {
        return std::ranges::all_of(town.Recipes[entry],
            [](const RecipePair& p) { return p.material == 0 || EquipNum[p.material] >= p.count; });
    }

    /// The grid entry to craft next: a piece never obtained before one already had (only those with `newOnly`), then
    /// the piece held fewest; -1 when no such entry's materials are owned.
    int NextRecipe(const CTown& town, bool newOnly)
    {
        int best = -1;
        std::tuple<bool, int> bestKey{};
        for (int entry = 0; entry <= town.ShopLast; ++entry) {
            const int piece = town.ShopGoods[entry];
            if (piece == 0 || !MaterialsOwned(town, entry) || EquipNum[piece] >= kMaxItemCount
                || (newOnly && EquipObtained[piece] >= 1))
                continue;
            const std::tuple<bool, int> key{ EquipObtained[piece] >= 1, EquipNum[piece] };
            if (best < 0 || key < bestKey) {
                best = entry;
                bestKey = key;
            }
        }
        return best;
    }

    /// Back at the recipe grid from wherever the workshop stands: a talk the crafts started (the smith's, once they
    /// reach her count) clicked through, then the grid opened again from the shop's menu where the talk closed it.
    bool OpenRecipeGrid(Replay& r)
    {
        CTown& town = *r.harness().game().Town;
        const auto open
            = [&] { return r.Sys().SceneCode == CSystem::kSceneTown && town.ShopState == ShopFacility::kRecipeList; };
        for (int frame = 0; frame < kTalkFrames && !open(); ++frame) {
            const int state = town.ShopState;
            bool ok = false; // no press: the frame below is only stepped
            if (r.Sys().SceneCode == CSystem::kSceneEvent)
                ok = r.Press(DX_PAD_DECIDE);
            else if (state == ShopFacility::kMenu && town.ShopMenu != kCraftMenuRow)
                ok = r.Press(DX_PAD_DOWN);
            else if (state == ShopFacility::kCraftCategory && town.ShopCategory != kSubEquipmentRecipes)
                ok = r.Press(DX_PAD_DOWN);
            else if (state == ShopFacility::kMenu || state == ShopFacility::kCraftCategory)
                ok = r.Press(DX_PAD_DECIDE);
            if (ok && state == ShopFacility::kCraftCategory && town.ShopLast < 0)
                return r.Fail("the workshop lists no recipe: no item that lists one was ever obtained");
            else
                ok = r.Step();
            if (!ok)
                return false;
        }
        return open() || r.Fail("the workshop's recipe grid did not open");
    }

    /// From the town's hub menu: the workshop's crafts, the entries `NextRecipe` picks, until `done` holds or (with
    /// `newOnly`) no new piece is left to craft; back at the hub menu.
    bool Craft(Replay& r, bool newOnly, const std::function<bool()>& done)
    {
        const CParty& party = *r.harness().game().Party;
        CTown& town = *r.harness().game().Town;
        if (done())
            return true;
        if (r.Events().EventFlag[kWorkshopTalk] != CEventList::kFlagDone)
            return r.Fail("the workshop is not offered before the smith's talk");
        if (!EnterFacility(r, kShopHubRow, town.ShopState))
            return false;
        while (!done()) {
            if (!OpenRecipeGrid(r))
                return false;
            const int entry = NextRecipe(town, newOnly);
            if (entry < 0 && newOnly)
                break;
            if (entry < 0)
                return r.Fail(
                    "no recipe's materials are owned after " + std::to_string(party.ItemsCrafted) + " crafts");
            const std::string recipe = "the recipe of item " + std::to_string(town.ShopGoods[entry]);
            const int before = party.ItemsCrafted;
            const bool crafted = (town.ShopPos % 2 == entry % 2 || r.Press(DX_PAD_RIGHT))
                && r.PressUntil(
                    DX_PAD_DOWN, kWindowFrames + 2 * town.ShopLast,
                    [&] { return town.ShopScroll * 2 + town.ShopPos == entry; }, recipe)
                && r.PressUntil(
                    DX_PAD_DECIDE, kWindowFrames, [&] { return town.ShopState == ShopFacility::kCraftConfirm; },
                    "the question of " + recipe)
                // The question starts on yes.
                && r.PressUntil(
                    DX_PAD_DECIDE, kWindowFrames, [&] { return party.ItemsCrafted > before; }, recipe + " crafted");
            if (!crafted)
                return false;
        }
        return CancelToHub(r);
    }

} // namespace

bool CraftUntil(Replay& r, int crafts)
{
    const CParty& party = *r.harness().game().Party;
    return Craft(r, false, [&] { return party.ItemsCrafted >= crafts; });
}

bool CraftNewPieces(Replay& r)
{
    return Craft(r, true, [] { return false; });
}

} // namespace road
