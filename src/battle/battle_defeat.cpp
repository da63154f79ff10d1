// The game-over screen and its three roads: back to the town, a rematch from the battle's start, or the event
// going on.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/core/event.h"
#include "party/party.h"
#include "persistence/field_bounds.h"
#include "platform/dx.h"
#include "system/system.h"
#include "town/town.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kGameOverFrames = 240;
constexpr int kChoiceFrames = 60;
constexpr int kToTownFrames = 180;
constexpr int kLeaveFrames = 60;
constexpr int kDefeatBgm = 290;
constexpr int kTownBgm = 10;

/// Where a lost battle goes after the game-over screen.
int StageAfterScreen(int battleType)
{
    if (battleType == kBattleRandom || battleType == kBattleWanderer || battleType == kBattleEventNoRetry
        || battleType >= 100)
        return CBattle::kDefeatToTown;
    if (battleType == kBattleEventGoesOn)
        return CBattle::kDefeatEventGoesOn;
    return CBattle::kDefeatChoice;
}

} // namespace

void CBattle::UpdateDefeat()
{
    const int frame = system->SceneFrame;
    switch (defeatStage) {
    case kDefeatScreen:
        if (frame == 1) {
            char path[64];
            for (int i = 0; i < 5; ++i) {
                std::snprintf(path, sizeof path, "img1/Battle/GameOver%02d.png", i);
                gameOverPictures[i] = dx_load_image(path);
            }
            system->PlayBgm(kDefeatBgm);
        }
        if (frame >= kGameOverFrames && system->GetInput(CSystem::kInputDecide)) {
            system->SceneFrame = 0;
            defeatStage = StageAfterScreen(battleType);
        }
        break;
    case kDefeatChoice:
        if (frame < kChoiceFrames)
            break;
        if (system->GetInput(CSystem::kInputUp) || system->GetInput(CSystem::kInputDown)) {
            retryCursor = 1 - retryCursor;
            system->PlaySe(system->SeSelect);
        } else if (system->GetInput(CSystem::kInputDecide)) {
            system->SceneFrame = 0;
            defeatStage = retryCursor == 0 ? kDefeatRetry : kDefeatToTown;
            system->PlaySe(system->SeDecide);
        }
        break;
    case kDefeatToTown:
        if (frame >= kToTownFrames)
            DefeatToTown();
        break;
    case kDefeatRetry:
        if (frame >= kLeaveFrames)
            DefeatRetry();
        break;
    case kDefeatEventGoesOn:
        if (frame >= kLeaveFrames)
            DefeatEventGoesOn();
        break;
    default: break;
    }
}

void CBattle::DefeatToTown()
{
    // The event that started the battle ends with it: the party goes home, and the event's pictures go with it.
    if (system->eventList && system->eventList->RunningEvent) {
        system->eventList->RunningEvent->BattleLost();
        system->eventList->RunningEvent.reset();
    }
    AddWithin(party->Wipes, 1, field_bounds::kCounter);
    dungeon->FoldDiveRecords();
    Reset();
    dungeon->WriteExploredMap(dungeon->Floor);
    system->SceneFrame = 0;
    defeatStage = kDefeatScreen;
    retryCursor = 0;
    dungeon->DiveExp = dungeon->DiveMoney = 0;
    dungeon->DiveItems = dungeon->DiveWins = dungeon->DiveEscapes = 0;
    dungeon->DungeonState = CDungeon::kStateIntro;
    dungeon->EncounterGauge = 0;
    dungeon->SparkleTimer = 100;
    if (town)
        town->HubCursor = 0;
    system->SceneCode = CSystem::kSceneTown;
    // Battle results are not written back on this road: the members come home as they entered the dungeon.
    dungeon->RestoreEntryFormation();
    ReleaseGameOverPictures();
    system->PlayBgm(kTownBgm);
}

void CBattle::DefeatRetry()
{
    system->PlayBgm(battleBgm);
    // The rematch counts as a lost battle although the party stays.
    AddWithin(party->Wipes, 1, field_bounds::kCounter);
    defeatStage = kDefeatScreen;
    system->SceneFrame = 0;
    state = kStateOpening;
    actorSlot = targetSlot = partyKnockouts = 0;
    expPool = moneyPool = 0;
    tickCount = 0;
    std::fill_n(queue, kQueueLength, BattleAction{});
    std::fill_n(drops, kDropSlots, 0);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ClearSlotTables(slot);
        units[slot].reset();
    }
    std::copy_n(retrySnapshot, kPartySlots, party->FormationSlots);
    // The records still hold their state of before the battle: nothing was written back.
    CreateFriends();
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        if (retrySnapshot[slot] != 0)
            CreateEnemy(slot, retrySnapshot[slot], 1);
    }
    ReleaseGameOverPictures();
}

void CBattle::DefeatEventGoesOn()
{
    WriteBackParty();
    Reset();
    system->SceneCode = CSystem::kSceneEvent;
    system->SceneFrame = 0;
    ResumeDungeon();
    ReleaseGameOverPictures();
}

void CBattle::ReleaseGameOverPictures()
{
    for (int& picture : gameOverPictures) {
        if (picture != 0)
            dx_delete_image(picture);
        picture = 0;
    }
}
