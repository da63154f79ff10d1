#include "support/town_tour.h"

#include "menu/menu.h"
#include "support/main_road.h"
#include "system/system.h"
#include "town/town.h"

#include <iterator>

namespace road {
namespace {

    constexpr int kHubSettleFrames = 30;
    constexpr int kCampColumns = 4;

} // namespace

bool VisitFacility(Replay& replay, int row)
{
    const CTown& town = *replay.harness().game().Town;
    const int* states[]
        = { &town.LevelUpState, &town.StatusUpState, &town.PartyState, &town.ShopState, &town.RecordsState };
    if (row < 0 || row >= int(std::size(states)))
        return replay.Fail("no facility to look around in at hub row " + std::to_string(row));
    return EnterFacility(replay, row, *states[row]);
}

bool OpenCampPage(Replay& replay, int entry)
{
    const CMenu& menu = *replay.harness().game().Menu;
    const CSystem& system = *replay.harness().game().System;
    return replay.Press(DX_PAD_CANCEL)
        && replay.StepUntil(
            100, [&] { return system.SceneCode == CSystem::kSceneMenu && menu.MainState == CMenu::kMainActive; },
            "the camp menu")
        && replay.PressUntil(
            DX_PAD_RIGHT, 20, [&] { return menu.MainCursor % kCampColumns == entry % kCampColumns; },
            "the entry's column")
        && replay.PressUntil(
            DX_PAD_DOWN, 20, [&] { return menu.MainCursor == entry; }, "the entry")
        && replay.PressUntil(
            DX_PAD_DECIDE, 20, [&] { return menu.MenuPage != CMenu::kPageMain; }, "the entry's page");
}

bool CancelToHub(Replay& replay, int maxFrames)
{
    const Game& game = replay.harness().game();
    const CSystem& system = *game.System;
    const int end = replay.harness().Frames() + maxFrames;
    while (replay.harness().Frames() < end) {
        const bool town = system.SceneCode == CSystem::kSceneTown;
        if (InHubMenu(replay) && system.SceneFrame >= kHubSettleFrames)
            return true;
        bool ok;
        if (system.SceneCode == CSystem::kSceneMenu || (town && game.Town->TownFacility != CTown::kHub))
            ok = replay.Press(DX_PAD_CANCEL);
        else if (system.SceneCode == CSystem::kSceneEvent || (town && game.Town->HubState >= CTown::kHubNotice))
            ok = replay.Press(DX_PAD_DECIDE);
        else
            ok = replay.Step();
        if (!ok)
            return false;
    }
    return replay.Fail("the hub menu was not reached again");
}

} // namespace road
