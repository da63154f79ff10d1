/*
 * Runs the dungeon scene one frame at a time as a state machine: Update hands the frame to the
 * handler of DungeonState, and Draw follows while the scene is still the dungeon. Handlers time
 * themselves by the shared system->SceneFrame and set it anew as they change state, since the next
 * handler counts on from there. Idle reads the input. Walking commits the step at its end, raises
 * the encounter gauge and looks for a wanderer before markers; the return to idle then rolls the
 * gauge. Battles, events, the menu and the town take over when a handler changes SceneCode.
 */
#include "battle/battle_read_ahead.h"
#include "battle/battle_start.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/system.h"
#include "tables/unique_skill_rows.h"
#include "town/town.h"

#include <algorithm>

namespace {
constexpr int kIntroFrames = 240;
// Skipping jumps here and not to the end, so the last 30 frames of the intro still play.
constexpr int kIntroSkipTo = 210;
constexpr int kStepFrames = 18;
constexpr int kBattleOpeningFrames = 60;
// The gauge must pass this before a battle can come; from 1400 on, 1000 above it, the roll cannot
// miss.
constexpr int kGaugeThreshold = 400;
constexpr int kGaugeForced = 2000;
constexpr int kNoEncounterFloor = 21;
constexpr int kAfterBattleEvent = 130;
constexpr int kWandererSlot = 13;
constexpr int kWandererBgm = 230;
constexpr int kEncounterBgm = 200;
constexpr int kDeepEncounterBgm = 201;
constexpr int kFinalStretchBgm = 230;

constexpr int kGaugeBase = 100;
constexpr int kGaugeFloor = 25;
constexpr int kDeepZoneCut = 45; // percent

struct Direction {
    int facing;
    int padBit;
};
// The order in which held directions are tried; the first held one wins.
constexpr Direction kDirections[] = { { CDungeon::kUp, DX_PAD_UP }, { CDungeon::kRight, DX_PAD_RIGHT },
    { CDungeon::kDown, DX_PAD_DOWN }, { CDungeon::kLeft, DX_PAD_LEFT } };

// Reads the current state of the keys and pad, not a fresh press, so a held direction goes on
// walking cell after cell.
bool Held(int padBit)
{
    return (dx_get_pad_state(DX_INPUT_KEY_PAD1) & padBit) != 0;
}

// The cell one step from (x, y) by a facing code; any other code stays put.
void StepBy(int facing, int& x, int& y)
{
    switch (facing) {
    case CDungeon::kUp: --y; break;
    case CDungeon::kRight: ++x; break;
    case CDungeon::kDown: ++y; break;
    case CDungeon::kLeft: --x; break;
    default: break;
    }
}

int Opposite(int facing)
{
    switch (facing) {
    case CDungeon::kUp: return CDungeon::kDown;
    case CDungeon::kRight: return CDungeon::kLeft;
    case CDungeon::kDown: return CDungeon::kUp;
    case CDungeon::kLeft: return CDungeon::kRight;
    default: return 0;
    }
}
} // namespace

int CDungeon::Frame()
{
    Update();
    if (system->SceneCode == CSystem::kSceneDungeon)
        Draw();
    return 0;
}

void CDungeon::Update()
{
    ++AnimTick;
    switch (DungeonState) {
    case kStateIntro: UpdateIntro(); break;
    case kStateIdle: UpdateIdle(); break;
    case kStateWalking: UpdateWalking(); break;
    case kStateFullMap: UpdateFullMap(); break;
    case kStateRandomBattle: UpdateRandomBattle(); break;
    case kStateAfterBattle: UpdateAfterBattle(); break;
    case kStateTpLoss: UpdateTpLoss(); break;
    case kStatePartyLost: UpdatePartyLost(); break;
    case kStateToCamp: UpdateToCamp(); break;
    case kStateFromCamp: UpdateFromCamp(); break;
    case kStateWandererBattle: UpdateWandererBattle(); break;
    case kStateHardModeRefusal: CloseNotice(kStatePushBack); break;
    case kStatePushBack: UpdatePushBack(); break;
    case kStateFloorRefused: CloseNotice(kStateIdle); break;
    default: break;
    }
}

// The slot must hold a marker; both callers test that first. CurrentMarker tells which slot the
// running event came from, and UpdateAfterBattle sets it to -1 for an event without one.
void CDungeon::StartMarker(int slot)
{
    const CEvent& marker = *eventList->Markers[slot];
    system->CurrentMarker = slot;
    system->SceneCode = CSystem::kSceneEvent;
    eventList->StartEvent(marker.EventNumber, marker.X, marker.Y, marker.Param);
}

// For a battle marker Param is the highest level allowed: with Param 30, a best level of 30 passes
// and 31 is refused. Other marker kinds are not held back.
bool CDungeon::RefusedInHardMode(const CEvent& marker) const
{
    return marker.SymbolKind == CEvent::kSymbolBattle && party->HardMode >= 1 && party->MaxLevel() > marker.Param;
}

void CDungeon::StartMarkersHere(bool stepOn)
{
    // Every match starts in rising slot order and replaces the event started before it, so the highest slot runs.
    for (int slot = 0; slot < CEventList::kMarkerSlots; ++slot) {
        const CEvent* marker = eventList->Markers[slot].get();
        if (!marker || marker->X != PosX || marker->Y != PosY || !eventList->IsLive(marker->EventNumber))
            continue;
        if (stepOn && marker->TriggerMode == CEvent::kTriggerNone)
            continue;
        if (RefusedInHardMode(*marker)) {
            DungeonState = kStateHardModeRefusal;
            system->SceneFrame = 0;
            continue;
        }
        StartMarker(slot);
    }
}

void CDungeon::UpdateIntro()
{
    if (WalkPose > 0)
        --WalkPose;
    if (system->SceneFrame == 1)
        MarkExplored(PosX, PosY);
    // Without the test against the skip frame, a press later in the intro would wind it back to
    // 210.
    if ((system->GetInput(CSystem::kInputDecide) || system->GetInput(CSystem::kInputCancel))
        && system->SceneFrame < kIntroSkipTo)
        system->SceneFrame = kIntroSkipTo;
    if (system->SceneFrame < kIntroFrames)
        return;
    system->SceneFrame = 0;
    SparkleTimer = 18;
    // Idle is set before the markers are tried, because a hard mode refusal in StartMarkersHere
    // replaces it.
    DungeonState = kStateIdle;
    party->DeepestFloor = std::max(party->DeepestFloor, Floor);
    // Arrival starts every live marker of the cell, whatever its trigger mode.
    StartMarkersHere(false);
}

// Handles one thing a frame, in this order: encounter roll, map, direction, decide, cancel. The
// first that applies returns at once, so an encounter beats a held direction and a held direction
// beats the decide and cancel buttons.
void CDungeon::UpdateIdle()
{
    if (WalkPose > 0)
        --WalkPose;
    // The roll comes only on the first idle frame after a state that ended with SceneFrame 0.
    if (system->SceneFrame == 1 && EncounterGauge > kGaugeThreshold) {
        // The roll runs from 0 to 999, so at a gauge of 650 the 250 values from 0 to 249 start a
        // battle.
        const int roll = dx_get_rand(999);
        if (roll < EncounterGauge - kGaugeThreshold) {
            system->SceneFrame = 0;
            DungeonState = kStateRandomBattle;
            return;
        }
    }
    ++SparkleTimer;
    if (system->GetInput(CSystem::kInputMap)) {
        system->SceneFrame = 0;
        DungeonState = kStateFullMap;
        return;
    }
    for (const Direction& direction : kDirections) {
        if (!Held(direction.padBit))
            continue;
        Facing = direction.facing;
        int x = PosX;
        int y = PosY;
        StepBy(Facing, x, y);
        if ((NeighbourMask(PosX, PosY, 0) & Facing) != 0 && IsBlockedByMarker(x, y) == 0) {
            system->SceneFrame = 0;
            DungeonState = kStateWalking;
            WalkPose = 2;
        }
        return;
    }
    if (system->GetInput(CSystem::kInputDecide)) {
        int x = PosX;
        int y = PosY;
        StepBy(Facing, x, y);
        if (IsBlockedByMarker(x, y) != 0) {
            // No flag or mode test per marker here: the gate marker sharing a gate's cell starts too, and the
            // gate, placed after it, is the one that runs.
            for (int slot = 0; slot < CEventList::kMarkerSlots; ++slot) {
                const CEvent* marker = eventList->Markers[slot].get();
                if (marker && marker->X == x && marker->Y == y)
                    StartMarker(slot);
            }
        }
        return;
    }
    if (system->GetInput(CSystem::kInputCancel)) {
        system->SceneFrame = 0;
        DungeonState = kStateToCamp;
        menu->OpenedFrom = CMenu::kFromDungeon;
        system->PlaySe(system->SeCancel);
        return;
    }
    // Key M fills the gauge, but the roll still waits for an idle frame with SceneFrame 1, so the
    // battle normally comes after the next step and not at once.
    if (dx_check_key(DX_KEY_M) && EncounterGauge < kGaugeForced && Floor != kNoEncounterFloor)
        EncounterGauge = kGaugeForced;
}

// Returns the gauge gain of one step, at least 1. With a rate of 80 and a cut of 20 at level 2, b
// is 100 - 40 = 60; in the deep zone 27 goes off, leaving 33, n is 80 * 33 / 100 = 26 and the gain
// lies between 1 and 27.
int CDungeon::GaugeGain() const
{
    int b = kGaugeBase;
    for (const passive_rule::EncounterCut& skill : passive_rule::kEncounterCuts) {
        const int level = party->BestSkillLevelAll(skill.skill);
        if (level >= 1)
            b -= skill.cut * level;
    }
    // The floor is applied before the deep zone cut, so that cut can still take b below it: 25
    // loses 11 and becomes 14.
    b = std::max(b, kGaugeFloor);
    // The zone of the cell being left counts: the leader has not moved yet.
    if (InDeepZone(PosX, PosY))
        b -= b * kDeepZoneCut / 100;
    const int n = EncounterRate * b / 100;
    return dx_get_rand(n) + 1;
}

void CDungeon::UpdateWalking()
{
    ++SparkleTimer;
    if (system->SceneFrame < kStepFrames)
        return;
    ++party->StepsWalked;
    system->SceneFrame = 0;
    SparkleTimer = 0;
    // Idle is the default outcome; a wanderer or a refused marker below replaces it. With
    // SceneFrame at 0, the next idle frame rolls the gauge.
    DungeonState = kStateIdle;
    // A floor with rate 0 must skip GaugeGain, which would add 1 even then.
    if (EncounterRate > 0)
        EncounterGauge += GaugeGain();
    int x = PosX;
    int y = PosY;
    StepBy(Facing, x, y);
    if (InMap(x, y)) {
        PosX = x;
        PosY = y;
    }
    MarkExplored(PosX, PosY);
    // The wanderers move after the leader, so the meeting test below compares the new places of
    // both.
    for (auto& wanderer : Wanderers) {
        if (wanderer)
            wanderer->Move();
    }
    if (WandererHere()) {
        system->SceneFrame = 0;
        DungeonState = kStateWandererBattle;
        return;
    }
    StartMarkersHere(true);
}

const CWanderer* CDungeon::WandererHere() const
{
    for (const auto& wanderer : Wanderers) {
        if (wanderer && wanderer->X == PosX && wanderer->Y == PosY)
            return wanderer.get();
    }
    return nullptr;
}

void CDungeon::UpdateFullMap()
{
    const bool up = Held(DX_PAD_UP);
    const bool down = Held(DX_PAD_DOWN);
    const bool right = Held(DX_PAD_RIGHT);
    const bool left = Held(DX_PAD_LEFT);
    if (up)
        MapScrollY = std::max(MapScrollY - 6, -200);
    if (down)
        MapScrollY = std::min(MapScrollY + 6, 40);
    if (right)
        MapScrollX = std::min(MapScrollX + 10, 800);
    if (left)
        MapScrollX = std::max(MapScrollX - 10, 0);
    if (up || down || right || left)
        return;
    if (system->GetInput(CSystem::kInputDecide) || system->GetInput(CSystem::kInputCancel)
        || system->GetInput(CSystem::kInputMap)) {
        // 30 skips the next roll frame.
        system->SceneFrame = 30;
        DungeonState = kStateIdle;
        MapScrollX = 400;
        MapScrollY = -100;
    }
}

void CDungeon::UpdateRandomBattle()
{
    // The music is picked once. Floor 20 from row 82 on must be tested before the range 13 to 20,
    // which contains it; a floor outside 1 to 20 keeps what BattleBgm returns.
    if (system->SceneFrame == 1) {
        int bgm = battle->BattleBgm();
        if (Floor == 20 && PosY >= 82)
            bgm = kFinalStretchBgm;
        else if (Floor >= 1 && Floor <= 12)
            bgm = kEncounterBgm;
        else if (Floor >= 13 && Floor <= 20)
            bgm = kDeepEncounterBgm;
        battle->SetBattleBgm(bgm);
        system->PlayBgm(bgm);
    }
    battleReadAhead->ReadAheadEncounter(Floor, PosX, PosY);
    battleReadAhead->ReadAheadPicture();
    if (system->SceneFrame < kBattleOpeningFrames)
        return;
    system->SceneFrame = 0;
    system->SceneCode = CSystem::kSceneBattle;
    battle->CreateFriends();
    battle->MakeRandomEncounter(Floor, PosX, PosY);
}

// FormationSlots holds roster numbers, where 0 marks an empty slot. Null comes back for an empty
// slot, a number outside the roster or a roster place without a character, so callers test the
// result. The slot must lie within the formation.
CCharacter* CDungeon::FormationMember(int slot) const
{
    const int roster = party->FormationSlots[slot];
    if (roster <= 0 || roster >= kRosterSize)
        return nullptr;
    return party->Characters[roster].get();
}

bool CDungeon::AnyMemberOutOfTp() const
{
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const CCharacter* member = FormationMember(slot);
        if (member && member->Tp <= 0)
            return true;
    }
    return false;
}

void CDungeon::UpdateAfterBattle()
{
    if (system->SceneFrame == 1) {
        PlayFloorBgm();
        using passive_rule::kAfterBattleTp;
        const int level = party->BestSkillLevelAll(kAfterBattleTp.skill);
        if (level >= 1) {
            // Each front row member rolls separately: with a chance of 30, the values 0 to 29 out
            // of 0 to 99 give 1 TP. This comes before the check for empty TP below, so it can keep
            // a member at 0 in the party.
            for (int slot = 0; slot < kFrontRowSlots; ++slot) {
                CCharacter* member = FormationMember(slot);
                if (!member)
                    continue;
                const int roll = dx_get_rand(99);
                if (roll < PercentAt(kAfterBattleTp, level))
                    ++member->Tp;
            }
        }
    }
    if (system->SceneFrame < kBattleOpeningFrames)
        return;
    system->SceneFrame = 0;
    DungeonState = kStateIdle;
    if (AnyMemberOutOfTp()) {
        DungeonState = kStateTpLoss;
        TpLossStep = 0;
    }
    if (eventList->EventFlag[kAfterBattleEvent] != CEventList::kFlagDone) {
        // Not started from a marker: no marker slot may be removed when it ends.
        system->CurrentMarker = -1;
        system->SceneCode = CSystem::kSceneEvent;
        eventList->StartEvent(kAfterBattleEvent, PosX, PosY, 0);
    }
}

// Removes members without TP one by one: step 0 fades in, step 1 looks for the lowest such slot,
// step 2 waits for a button and empties it, then step 1 looks again. When none is left, step 3
// fades out and ends the dive if the front row is empty, even with members in the back.
void CDungeon::UpdateTpLoss()
{
    int& frame = system->SceneFrame;
    switch (TpLossStep) {
    case 0:
        if (frame >= 20) {
            TpLossStep = 1;
            frame = 0;
        }
        break;
    case 1: {
        TpLossStep = 3;
        for (int slot = 0; slot < kFormationSlots; ++slot) {
            const CCharacter* member = FormationMember(slot);
            if (member && member->Tp <= 0) {
                TpLossSlot = slot;
                TpLossStep = 2;
                break;
            }
        }
        frame = 0;
        break;
    }
    case 2:
        if (frame >= 10 && (system->GetInput(CSystem::kInputDecide) || system->GetInput(CSystem::kInputCancel))) {
            // The member leaves; the other slots keep their places.
            party->FormationSlots[TpLossSlot] = 0;
            TpLossStep = 1;
            frame = 0;
        }
        break;
    case 3:
        if (frame >= 20) {
            bool frontRowLeft = false;
            for (int slot = 0; slot < kFrontRowSlots; ++slot)
                frontRowLeft = frontRowLeft || FormationMember(slot) != nullptr;
            DungeonState = frontRowLeft ? kStateIdle : kStatePartyLost;
            TpLossStep = 0;
            frame = 0;
        }
        break;
    default: break;
    }
}

// Puts the formation of the dive's start back, so members who left for lack of TP return. The slot
// is written before FormationMember reads it, and the character found there is refilled from its
// final stats.
void CDungeon::RestoreEntryFormation()
{
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        party->FormationSlots[slot] = party->EntryFormation[slot];
        if (CCharacter* member = FormationMember(slot)) {
            member->Hp = member->StatFinal[0];
            member->Mp = member->StatFinal[1];
            member->Tp = member->StatFinal[2];
        }
    }
}

void CDungeon::FoldDiveRecords()
{
    party->BestDiveExp = std::max(party->BestDiveExp, DiveExp);
    party->BestDiveMoney = std::max(party->BestDiveMoney, DiveMoney);
    party->BestDiveDrops = std::max(party->BestDiveDrops, DiveItems);
    party->BestDiveVictories = std::max(party->BestDiveVictories, DiveWins);
    party->BestDiveEscapes = std::max(party->BestDiveEscapes, DiveEscapes);
}

void CDungeon::UpdatePartyLost()
{
    if (PartyLostStep == 0) {
        if (system->SceneFrame >= 40 && system->GetInput(CSystem::kInputDecide)) {
            system->SceneFrame = 0;
            PartyLostStep = 1;
        }
        return;
    }
    if (system->SceneFrame < 120)
        return;
    ReturnToTown();
}

// The records are folded before the win and escape counts they read are cleared. Going back to the
// intro state makes the next dive open from its beginning.
void CDungeon::ReturnToTown()
{
    WriteExploredMap(Floor);
    eventList->ClearMarkers();
    RestoreEntryFormation();
    FoldDiveRecords();
    system->SceneFrame = 0;
    DiveWins = 0;
    DiveEscapes = 0;
    PartyLostStep = 0;
    DungeonState = kStateIntro;
    system->SceneCode = CSystem::kSceneTown;
    town->HubCursor = 0;
}

void CDungeon::UpdateToCamp()
{
    if (system->SceneFrame < 30)
        return;
    system->SceneFrame = 0;
    // Set before the menu takes over, so the dungeon fades back in when its scene runs again.
    DungeonState = kStateFromCamp;
    system->SceneCode = CSystem::kSceneMenu;
    menu->OpenedFrom = CMenu::kFromDungeon;
}

void CDungeon::UpdateFromCamp()
{
    if (system->SceneFrame < 30)
        return;
    // Starting idle at 2 passes over frame 1, so opening the menu costs no encounter roll.
    system->SceneFrame = 2;
    DungeonState = kStateIdle;
}

void CDungeon::UpdateWandererBattle()
{
    if (const CWanderer* wanderer = WandererHere())
        battleReadAhead->ReadAheadEnemy(wanderer->EnemyNumber, wanderer->EnemyVariant);
    battleReadAhead->ReadAheadPicture();
    if (system->SceneFrame < kBattleOpeningFrames)
        return;
    system->PlayBgm(kWandererBgm);
    battle->SetBattleBgm(kWandererBgm);
    system->SceneFrame = 0;
    system->SceneCode = CSystem::kSceneBattle;
    battle->CreateFriends();
    // The wanderer stays in its slot until the battle is won.
    if (const CWanderer* wanderer = WandererHere()) {
        battle->CreateEnemy(kWandererSlot, wanderer->EnemyNumber, wanderer->EnemyVariant);
        battle->SetBattleType(kBattleWanderer);
    }
}

void CDungeon::CloseNotice(int nextState)
{
    // A press in the first 10 frames is ignored, so the button that led here cannot close the
    // notice unread.
    if (system->SceneFrame >= 10
        && (system->GetInput(CSystem::kInputDecide) || system->GetInput(CSystem::kInputCancel))) {
        system->SceneFrame = 0;
        DungeonState = nextState;
    }
}

void CDungeon::UpdatePushBack()
{
    // Frame 30 lies in the black middle of the overlay's fade, which hides the jump.
    if (system->SceneFrame == 30) {
        // Only back onto a cell the leader may stand on; otherwise the leader stays.
        int x = PosX;
        int y = PosY;
        StepBy(Opposite(Facing), x, y);
        if (InMap(x, y) && WalkableMap[x][y] >= 1) {
            PosX = x;
            PosY = y;
        }
    }
    if (system->SceneFrame >= 60) {
        system->SceneFrame = 0;
        DungeonState = kStateIdle;
    }
}
