// The title's screens: its intro, menu, options with their longest help lines, and the load list.
#include "gallery/gallery.h"
#include "support/main_road.h"
#include "system/system.h"
#include "title/title.h"

void TitleScreens(Gallery& g)
{
    const CTitle& title = *g.GameState().Title;
    g.Road().Step(90);
    g.Shot("title-intro");
    if (!g.Leg(road::ReachTitleMenu(g.Road()), "the title menu"))
        return;
    g.Shot("title-menu");
    if (g.Leg(road::EditTitleOptions(g.Road(), {}), "the title options")) {
        g.Road().Step(20);
        g.Shot("title-options");
        g.PressUntil(
            DX_PAD_CANCEL, 30, [&] { return title.TitleState == CTitle::kStateMenu; }, "back to the menu");
    }
}

void TitleLoadList(Gallery& g, const char* name)
{
    const CTitle& title = *g.GameState().Title;
    if (!g.Leg(road::ReachTitleMenu(g.Road()), "the title menu")
        || !g.PressUntil(
            DX_PAD_DOWN, 20, [&] { return title.TitleCursor == 1; }, "the load entry")
        || !g.PressUntil(
            DX_PAD_DECIDE, 20, [&] { return title.TitleState == CTitle::kStateLoadList; }, "the load list"))
        return;
    g.Road().Step(40);
    g.Shot(name);
    g.PressUntil(
        DX_PAD_CANCEL, 60, [&] { return title.TitleState == CTitle::kStateMenu; }, "back to the menu");
}

namespace {

constexpr HelpShot kTitleHelpShots[]
    = { { "title-options-help", kEffectsRow }, { "title-options-help-dungeon", kDungeonEffectsRow } };

} // namespace

void TitleOptionHelp(Gallery& g)
{
    const CTitle& title = *g.GameState().Title;
    for (const HelpShot& shot : kTitleHelpShots) {
        const road::OptionPress none[] = { { shot.row, DX_PAD_RIGHT, 0 } };
        if (!g.Leg(road::EditTitleOptions(g.Road(), none), shot.name))
            return;
        g.Road().Step(20);
        g.Shot(shot.name);
        g.PressUntil(
            DX_PAD_CANCEL, 30, [&] { return title.TitleState == CTitle::kStateMenu; }, "back to the menu");
    }
}

// The load list with a save, its question over the slot, and the load it starts, on to the hub.
bool TitleLoad(Gallery& g, int slot)
{
    const CTitle& title = *g.GameState().Title;
    TitleLoadList(g, "title-load-list");
    if (!g.PressUntil(
            DX_PAD_DOWN, 20, [&] { return title.TitleCursor == 1; }, "the load entry")
        || !g.PressUntil(
            DX_PAD_DECIDE, 20, [&] { return title.TitleState == CTitle::kStateLoadList; }, "the load list")
        || !g.PressUntil(
            DX_PAD_RIGHT, 20, [&] { return title.TitleRow == slot; }, "the slot")
        || !g.PressUntil(
            DX_PAD_DECIDE, 20, [&] { return title.TitleState == CTitle::kStateLoadConfirm; }, "the load question"))
        return false;
    g.Road().Step(30);
    g.Shot("title-load-question");
    if (!g.PressUntil(
            DX_PAD_LEFT, 20, [&] { return g.System().YesNoCursor == 0; }, "yes")
        || !g.PressUntil(
            DX_PAD_DECIDE, 20, [&] { return title.TitleState == CTitle::kStateLoading; }, "the loading"))
        return false;
    g.Road().Step(10);
    g.Shot("title-loading");
    return g.StepUntil(
               300, [&] { return g.System().SceneCode == CSystem::kSceneTown; }, "the town")
        && g.Leg(road::ReachHubMenu(g.Road()), "the hub after the load");
}
