// The shop's workshop: a grid of the recipes whose listing items were ever obtained, and a craft that turns the
// materials into one piece of sub equipment after a question that starts on yes.
#include "party/party.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/recipe_rows.h"
#include "town/shop.h"
#include "town/town.h"

#include <algorithm>

namespace {

// Runs the workshop from the choice of category through the recipe grid to the yes-or-no question
// and the craft itself. BuildRecipeList fills ShopGoods and Recipes side by side, so one index,
// made from scroll and cursor, finds both a result and its materials. The list step makes every
// check before it opens the question, and Craft relies on them without testing again. Returning
// from the question keeps the list and the cursor as they were.
constexpr int kSubEquipment = 1;

// One listing item ever obtained is enough, even if none is held now. Zeros are unused places in
// the row and are skipped.
bool Listed(const shop::RecipeRow& recipe)
{
    return std::ranges::any_of(recipe.listedBy, [](int id) { return id != 0 && EquipObtained[id] >= 1; });
}

} // namespace

// Moves the cursor in a grid of two columns. `pos` is the cell within the visible window, `scroll`
// the number of rows above it, and `last` the index of the last recipe, not their count.
void StepRecipeGrid(int input, int last, int& pos, int& scroll)
{
    constexpr int kLastRowCell = ShopFacility::kGridCells - 2;
    switch (input) {
    case CSystem::kInputUp:
        if (last >= ShopFacility::kGridCells) {
            if (pos >= 2) {
                pos -= 2;
            } else if (scroll >= 1) {
                --scroll;
            } else {
                pos += kLastRowCell;
                scroll = (last - (ShopFacility::kGridCells - 1)) / 2;
            }
        } else {
            // A single recipe wraps as a single row of two does: onto itself.
            const int span = std::max(last, 1) - 1;
            pos = pos < 2 ? span + pos : pos - 2;
        }
        break;
    case CSystem::kInputDown:
        if (last >= ShopFacility::kGridCells) {
            // The cursor first walks down to the bottom row of the window; only then does the list
            // scroll beneath it, until the last row is reached and the cursor returns to the top.
            if (pos < kLastRowCell) {
                pos += 2;
            } else if (scroll * 2 + pos < last - 1) {
                ++scroll;
            } else {
                scroll = 0;
                pos -= kLastRowCell;
            }
        } else {
            const int span = std::max(last, 1) - 1;
            // With six recipes in a grid that holds them all, last is 5 and span 4: down from cell
            // 5 goes to 1, and up from cell 1 goes back to 5.
            pos = pos >= span ? pos - span : pos + 2;
        }
        break;
    case CSystem::kInputLeft:
    // Left and right do the same, since each swaps the two columns. After an odd count this can
    // reach the empty cell, whose result is 0 and which UpdateRecipeList refuses.
    case CSystem::kInputRight: pos += pos % 2 == 0 ? 1 : -1; break;
    default: break;
    }
}

void CTown::BuildRecipeList(int category)
{
    // Clearing first leaves 0 in every place past the new list, and a result of 0 is what marks a
    // cell as empty.
    std::fill(std::begin(ShopGoods), std::end(ShopGoods), 0);
    for (auto& record : Recipes)
        std::fill(std::begin(record), std::end(record), RecipePair{});
    int n = 0;
    if (category == kSubEquipment) {
        for (const shop::RecipeRow& recipe : shop::kRecipes) {
            if (!Listed(recipe))
                continue;
            std::ranges::copy(recipe.materials, Recipes[n]);
            ShopGoods[n++] = recipe.result;
        }
    }
    // An empty list gives -1, which keeps UpdateCraftCategory from opening the grid. Any category
    // other than sub equipment ends this way.
    ShopLast = n - 1;
}

int ShopFacility::RecipeIndex() const
{
    return t.ShopScroll * 2 + t.ShopPos;
}

// Pairs with material 0 are unused and pass. A record with no materials passes as well, so an
// empty cell has to be caught by its result.
bool ShopFacility::HasMaterials(int i) const
{
    return std::ranges::all_of(
        t.Recipes[i], [](const RecipePair& p) { return p.material == 0 || EquipNum[p.material] >= p.count; });
}

void ShopFacility::UpdateCraftCategory()
{
    if (system.GetInput(CSystem::kInputUp) || system.GetInput(CSystem::kInputDown)) {
        // There are two categories, 0 and 1, so up and down both just switch to the other.
        t.ShopCategory = 1 - t.ShopCategory;
        t.Play(Se::Select);
    } else if (system.GetInput(CSystem::kInputDecide)) {
        system.SceneFrame = 0;
        t.ShopPos = 0;
        t.ShopScroll = 0;
        // Listed once, here: crafts change counts and colours but never which recipes the grid holds.
        t.BuildRecipeList(t.ShopCategory);
        if (t.ShopLast < 0)
            t.Play(Se::Error);
        else
            t.GoTo(t.ShopState, kRecipeList, Se::Decide);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.ShopCategory = 0;
        t.GoTo(t.ShopState, kMenu, Se::Cancel);
    }
}

void ShopFacility::UpdateRecipeList()
{
    for (int input : { CSystem::kInputUp, CSystem::kInputDown, CSystem::kInputRight, CSystem::kInputLeft }) {
        if (system.GetInput(input)) {
            StepRecipeGrid(input, t.ShopLast, t.ShopPos, t.ShopScroll);
            t.Play(Se::Select);
            return;
        }
    }
    if (system.GetInput(CSystem::kInputDecide)) {
        const int i = RecipeIndex();
        const int result = t.ShopGoods[i];
        // A full stack is refused before the question, so that no materials are spent on a copy the bag cannot hold.
        if (result == 0 || !HasMaterials(i) || EquipNum[result] >= kMaxItemCount) {
            t.Play(Se::Error);
            return;
        }
        system.YesNoCursor = 0;
        t.GoTo(t.ShopState, kCraftConfirm, Se::Decide);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.GoTo(t.ShopState, kCraftCategory, Se::Cancel);
    }
}

void ShopFacility::UpdateConfirm()
{
    // When the cursor has moved between yes and no, the frame ends here, and a decision is taken
    // on a later one.
    if (t.StepYesNo(system.YesNoCursor, Se::Select))
        return;
    const bool decide = system.GetInput(CSystem::kInputDecide);
    // Cursor 0 is yes. Deciding on the other answer is treated just like cancel.
    if (decide && system.YesNoCursor == 0) {
        Craft(RecipeIndex());
        BackToGrid(Se::None);
    } else if (decide || system.GetInput(CSystem::kInputCancel)) {
        BackToGrid(Se::Cancel);
    }
}

void ShopFacility::BackToGrid(Se se)
{
    constexpr int kGridStanding = 50; // past every cell's entrance
    t.GoTo(t.ShopState, kRecipeList, se, FrameRule::Keep);
    // Set after the state change so that the grid is drawn in place; a count from 0 would replay
    // the cells' slide-in.
    system.SceneFrame = kGridStanding;
}

// Takes the materials and adds one piece without testing either, so UpdateRecipeList must have
// found enough materials and room in the stack. The obtained mark and the craft counter it sets
// are also read by the achievements, and the counter by talk 45.
void ShopFacility::Craft(int i)
{
    for (const RecipePair& p : t.Recipes[i])
        if (p.material != 0)
            EquipNum[p.material] -= p.count;
    const int result = t.ShopGoods[i];
    EquipObtained[result] = 1;
    ++EquipNum[result];
    ++party.ItemsCrafted;
}
