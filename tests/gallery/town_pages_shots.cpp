// The pages below the facilities' first ones, each in a game of its own: each row of the level-up's menu and the
// pages it leads to, the status-up's skill reset and subclass pages, the party's unequip, recall and store, the
// shop's category windows and the materials' sell page, the save and load questions, and the warp list's departure
// and refusal.
#include "gallery/gallery.h"
#include "platform/dx.h"
#include "system/system.h"
#include "town/town.h"

namespace {

// The save page again after the save, over the slot it used.
void UsedSlot(Gallery& g)
{
    constexpr int kSaveSlots = 10;
    const CTown& town = *g.GameState().Town;
    if (g.PressUntil(
            DX_PAD_CANCEL, 200, [&] { return town.SaveLoadState == CTown::kFacilityMenu; }, "the save's menu")
        && g.PressUntil(
            DX_PAD_DECIDE, 60, [&] { return town.SaveLoadState == kSaveSlots; }, "the save page")) {
        g.Road().Step(30);
        g.Shot("town-save-page");
    }
}

// clang-format off
constexpr RoutedPage kSubPages[] = {
    // shot                               settle  more
    { "town-level-up-all",                110 },
    { "town-level-up-allocation-pick" },
    { "town-level-up-allocation" },
    { "town-level-up-down-pick" },
    { "town-level-up-down-levels" },
    { "town-level-up-down-done" },
    { "town-level-up-unify" },
    { "town-level-up-unified",            30 },
    { "town-level-up-special-items" },
    { "town-level-up-special-targets" },
    { "town-level-up-special-refused" },
    { "town-status-up-reset" },
    { "town-status-up-reset-preview" },
    { "town-status-up-reset-confirm" },
    { "town-status-up-reset-book" },
    { "town-status-up-subclass" },
    { "town-status-up-subclass-list" },
    { "town-status-up-subclass-skills" },
    { "town-status-up-subclass-missing" },
    { "town-status-up-subclass-confirm" },
    { "town-party-unequip" },
    { "town-party-unequip-confirm" },
    { "town-party-store" },
    { "town-party-store-confirm" },
    { "town-party-recall" },
    { "town-party-recall-confirm" },
    { "town-shop-buy-window" },
    { "town-shop-sell-window" },
    { "town-shop-sell-materials" },
    { "town-save-question" },
    { "town-save-done",                   20,     UsedSlot },
    { "town-load-slots",                  30 },
    { "town-load-question" },
    { "town-dungeon-departure",           40 },
    { "town-dungeon-refused" },
};
// clang-format on

} // namespace

void FacilitySubPages(Gallery& g)
{
    g.Routed(kSubPages);
}
