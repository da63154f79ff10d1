/*
 * Drives the game by button presses between the town's hub, its facilities and the camp menu,
 * reading the live game state to tell when a press has taken effect. The openers chain their steps
 * with &&, so the first failed step ends the route and its false reaches the caller. The way back
 * follows no fixed route: each round looks at the scene afresh and makes one press or steps a
 * frame.
 */
#include "support/town_tour.h"

#include "menu/menu.h"
#include "support/main_road.h"
#include "system/system.h"
#include "town/level_up.h"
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
    // Indexed by hub row, so the order matters: row 3 hands ShopState to EnterFacility.
    const int* states[] = { &town.LevelUpState, &town.StatusUpState, &town.PartyState, &town.ShopState,
        &town.RecordsState, &town.EntryState, &town.SaveLoadState };
    if (row < 0 || row >= int(std::size(states)))
        return replay.Fail("no facility at hub row " + std::to_string(row));
    return EnterFacility(replay, row, *states[row]);
}

bool OpenCamp(Replay& replay)
{
    const CMenu& menu = *replay.harness().game().Menu;
    const CSystem& system = *replay.harness().game().System;
    return replay.Press(DX_PAD_CANCEL)
        && replay.StepUntil(
            100, [&] { return system.SceneCode == CSystem::kSceneMenu && menu.MainState == CMenu::kMainActive; },
            "the camp menu");
}

bool OpenCampPage(Replay& replay, int entry)
{
    const CMenu& menu = *replay.harness().game().Menu;
    // Column first, then row: entry 6 needs column 6 % 4 = 2, then down until the cursor itself is
    // 6, which relies on down keeping the column.
    return OpenCamp(replay)
        && replay.PressUntil(
            DX_PAD_RIGHT, 20, [&] { return menu.MainCursor % kCampColumns == entry % kCampColumns; },
            "the entry's column")
        && replay.PressUntil(
            DX_PAD_DOWN, 20, [&] { return menu.MainCursor == entry; }, "the entry")
        && replay.PressUntil(
            DX_PAD_DECIDE, 20, [&] { return menu.MenuPage != CMenu::kPageMain; }, "the entry's page");
}

bool HubMenuSettled(Replay& replay)
{
    return InHubMenu(replay) && replay.harness().game().System->SceneFrame >= kHubSettleFrames;
}

bool StepTowardHub(Replay& replay)
{
    const Game& game = replay.harness().game();
    const int scene = game.System->SceneCode;
    const bool town = scene == CSystem::kSceneTown;
    const CTown& t = *game.Town;
    // Points a level-up brought must be allocated before the facility lets go: cancel does nothing there, the
    // allocation's last row finishes it.
    if (town && t.TownFacility == CTown::kLevelUp && t.LevelUpState == LevelUpFacility::kAllocateAfterLevelUp)
        return replay.Press(t.BonusCursor == LevelUpFacility::kFinishRow ? DX_PAD_DECIDE : DX_PAD_UP);
    if (scene == CSystem::kSceneMenu || (town && t.TownFacility != CTown::kHub))
        return replay.Press(DX_PAD_CANCEL);
    if (scene == CSystem::kSceneEvent || (town && game.Town->HubState >= CTown::kHubNotice))
        return replay.Press(DX_PAD_DECIDE);
    // With nothing to press, a plain frame lets SceneFrame grow toward the 30 that HubMenuSettled
    // asks for.
    return replay.Step();
}

bool CancelToHub(Replay& replay, int maxFrames)
{
    const int end = replay.harness().Frames() + maxFrames;
    while (!HubMenuSettled(replay)) {
        // Checked only between steps, so a press begun just before the limit may run past it.
        if (replay.harness().Frames() >= end)
            return replay.Fail("the hub menu was not reached again");
        if (!StepTowardHub(replay))
            return false;
    }
    return true;
}

} // namespace road
