#include "app/game.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/system.h"
#include "title/title.h"
#include "town/town.h"

namespace {
// What a finished event asks of the frame loop.
constexpr int kEventToDungeon = 1;
constexpr int kEventRemoveMarker = 2;
constexpr int kEventToTown = -1;
} // namespace

bool Game::Frame(FrameDrawing drawing)
{
    const bool drawn = drawing == FrameDrawing::Drawn;
    dx_clear_screen();
    System->UpdateClocks();
    System->UpdateFps();
    System->UpdateInput();
    // A load or a new game may clear it; restored before any scene can test it.
    Party->JoinedFlag[kPreviewSlot] = 1;

    // The code is read once: a scene that changes it takes effect from the next frame.
    switch (System->SceneCode) {
    case CSystem::kSceneTitle: Title->Update(); break;
    case CSystem::kSceneTown: Town->Run(); break;
    case CSystem::kSceneDungeon: Dungeon->Frame(); break;
    case CSystem::kSceneBattle:
        if (drawn)
            Battle->Frame();
        else
            Battle->UndrawnFrame();
        break;
    case CSystem::kSceneEvent: RunEventScene(); break;
    case CSystem::kSceneMenu: Menu->Run(); break;
    case CSystem::kSceneQuit: return false;
    default: break;
    }

    if (drawn) {
        // Over whatever screen is up: the title's and the camp's options pages both save the settings.
        System->ShowSettingsNotice();
        System->DrawNumber(System->Fps, 778, 584, 1, 0);
        if (System->ScreenEffects == 1)
            ApplyScreenEffects(*System, screens);
    }
    dx_flip_screen();
    return dx_process_messages() != -1;
}

void Game::RunEventScene()
{
    // Every starter of scene 4 makes the running event first; should none be there, the dungeon takes over again.
    if (!EventList->RunningEvent) {
        System->SceneFrame = 1;
        System->SceneCode = CSystem::kSceneDungeon;
        return;
    }
    const int result = EventList->RunningEvent->Run();
    if (result >= kEventToDungeon) {
        EventList->RunningEvent.reset();
        System->SceneFrame = 1;
        System->SceneCode = CSystem::kSceneDungeon;
        Party->RefreshPortraits();
    }
    if (result == kEventRemoveMarker) {
        const int marker = System->CurrentMarker;
        if (marker >= 0 && marker < CEventList::kMarkerSlots)
            EventList->Markers[marker].reset();
        Party->RefreshPortraits();
    }
    if (result == kEventToTown) {
        EventList->RunningEvent.reset();
        System->SceneFrame = 0;
        System->SceneCode = CSystem::kSceneTown;
        Party->RefreshPortraits();
    }
}
