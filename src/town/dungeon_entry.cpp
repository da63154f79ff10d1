// Facility 6: the list of open warp points and the departure into the dungeon.
#include "dungeon/damaged_floor_notice.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "town/town.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <iterator>
#include <span>

using party_draw::Blend;
using party_draw::Brightness;

namespace {

// Index of the last row that fits on screen, so WarpCursor stays within 0 to 15 and WarpScroll
// counts the entries hidden above it.
constexpr int kLastVisibleRow = 15;
// The black fade of the departure passes full alpha at frame 114 (28 + 228 = 256), so the screen
// is dark before the floor is loaded.
constexpr int kDepartureFrames = 120;
constexpr int kRowTop = 64, kRowStep = 22;
// Right of the rows, the chosen one included (its bar ends at x 420).
constexpr int kMoreMarkX = 430;

} // namespace

// Puts the open warp codes in table order behind a zero entry, the row that returns to the town.
// WarpCount is the index of the last entry, not their number: with the first warp and two later
// ones open it is 3, and entries 0 to 3 are in use. WarpList therefore needs one element more than
// kWarpRows has rows.
void CTown::BuildWarpList()
{
    std::fill(std::begin(WarpList), std::end(WarpList), 0);
    WarpCount = 1;
    WarpList[1] = kWarpRows[0].code;
    // The first table row is entered without a condition, so only the later ones depend on their
    // event flag.
    for (const WarpRow& row : std::span(kWarpRows).subspan(1))
        if (eventList->EventFlag[row.code] >= 2)
            WarpList[++WarpCount] = row.code;
}

// A code found in the table carries its floor in the hundreds, so a listed 305 would give 3. For
// other codes the current floor is returned, matching WarpTo, so the damage check examines the
// same floor that would be loaded.
int CTown::WarpFloor(int code) const
{
    return FindWarpRow(code) != nullptr ? code / 100 : dungeon->Floor;
}

void CTown::WarpTo(int code)
{
    // Floor and position have to be set before LoadFloor runs. An unknown code keeps both, and the
    // current floor is loaded.
    if (const WarpRow* row = FindWarpRow(code)) {
        dungeon->Floor = code / 100;
        dungeon->PosX = row->x;
        dungeon->PosY = row->y;
    }
    dungeon->LoadFloor(dungeon->Floor);
}

void CTown::UpdateDungeonEntry()
{
    const int f = system->SceneFrame;
    switch (EntryState) {
    case kFacilityEnter:
        if (f == 1)
            BuildWarpList();
        OpenMenuAfterFadeIn(EntryState);
        break;
    case kFacilityMenu:
        // The chosen entry is WarpCursor + WarpScroll. Up moves the cursor, then scrolls, then
        // wraps to the end: with WarpCount 20 that is cursor 15 and scroll 5.
        if (system->GetInput(CSystem::kInputUp)) {
            if (WarpCursor > 0) {
                --WarpCursor;
            } else if (WarpScroll > 0) {
                --WarpScroll;
            } else if (WarpCount <= kLastVisibleRow) {
                WarpCursor = WarpCount;
            } else {
                WarpCursor = kLastVisibleRow;
                WarpScroll = WarpCount - kLastVisibleRow;
            }
            system->PlaySe(system->SeSelect);
        } else if (system->GetInput(CSystem::kInputDown)) {
            // A list that fits never scrolls. A longer one scrolls only once the cursor is on the
            // bottom row, and wraps when the sum reaches WarpCount.
            if (WarpCount <= kLastVisibleRow) {
                WarpCursor = WarpCursor == WarpCount ? 0 : WarpCursor + 1;
            } else if (WarpCursor < kLastVisibleRow) {
                ++WarpCursor;
            } else if (WarpCursor + WarpScroll == WarpCount) {
                WarpCursor = 0;
                WarpScroll = 0;
            } else {
                ++WarpScroll;
            }
            system->PlaySe(system->SeSelect);
        } else if (system->GetInput(CSystem::kInputCancel)
            || (system->GetInput(CSystem::kInputDecide) && WarpList[WarpCursor + WarpScroll] == 0)) {
            // The zero entry has to be caught here, ahead of the plain decide below, or it would
            // start a departure.
            LeaveFacility(EntryState);
        } else if (system->GetInput(CSystem::kInputDecide)) {
            EntryState = kEntryDeparture;
            system->SceneFrame = 0;
        }
        break;
    case kEntryFloorRefused:
        if (f >= 10 && (system->GetInput(CSystem::kInputDecide) || system->GetInput(CSystem::kInputCancel))) {
            EntryState = kFacilityMenu;
            system->SceneFrame = 0;
            system->PlaySe(system->SeDecide);
        }
        break;
    case kFacilityLeave:
        if (ReturnAfterFadeOut(EntryState)) {
            WarpCursor = 0;
            WarpScroll = 0;
        }
        break;
    case kEntryDeparture: {
        if (f < kDepartureFrames)
            break;
        // Checked before anything about the dive is written, so a refusal leaves party, dungeon
        // and chosen row as they were.
        if (dungeon->FloorMapsDamaged(WarpFloor(WarpList[WarpCursor + WarpScroll]))) {
            // The party stays in the town.
            system->PlaySe(system->SeError);
            EntryState = kEntryFloorRefused;
            system->SceneFrame = 0;
            break;
        }
        system->SceneFrame = 0;
        system->SceneCode = CSystem::kSceneDungeon;
        dungeon->DungeonState = CDungeon::kStateIntro;
        // Reads the cursor and scroll, so it must come before they are cleared below.
        WarpTo(WarpList[WarpCursor + WarpScroll]);
        std::copy(std::begin(party->FormationSlots), std::end(party->FormationSlots), party->EntryFormation);
        // Lowered after the floor load: the recovery counts from the next floor load on.
        for (int8_t& mark : dungeon->DefeatMarks)
            if (mark >= 1)
                --mark;
        ++party->Dives;
        dungeon->DiveItems = 0;
        dungeon->DiveMoney = 0;
        dungeon->DiveExp = 0;
        TownFacility = kHub;
        EntryState = 0;
        WarpCursor = 0;
        WarpScroll = 0;
        // TownFrame stays: the hub's plate is already in place when the party comes back.
        SwapScenePictures(kHub);
        break;
    }
    default: break;
    }
}

void CTown::DrawDungeonEntry()
{
    if (EntryState != kFacilityEnter && EntryState != kFacilityMenu && EntryState != kFacilityLeave
        && EntryState != kEntryDeparture && EntryState != kEntryFloorRefused)
        return;
    DrawBackdrop(false);
    {
        const Blend blend(DX_BLEND_MUL, 255);
        dx_draw_image(0, 24, CursorBack, 1);
    }
    system->DrawImage(382, 63, CirclePanorama[6], 1, 1);
    DrawLocationPlate(0);
    // The loop includes this index: WarpCount 3 draws four rows, and 20 draws sixteen.
    const int visible = std::min(WarpCount, kLastVisibleRow);
    for (int i = 0; i <= visible; ++i) {
        const int y = kRowTop + kRowStep * i;
        const int x = i == WarpCursor ? 60 : 36;
        const int bar = system->ChoiceBar_L[6];
        dx_draw_image(x, y, bar, 1);
        if (i == WarpCursor) {
            const Blend blend(DX_BLEND_ADD, 255);
            dx_draw_image(x, y, bar, 1);
        }
        // At the furthest scroll the bottom row reads 15 + (WarpCount - 15), which is exactly the
        // last entry.
        const int code = WarpList[i + WarpScroll];
        const WarpRow* row = FindWarpRow(code);
        const char* label = code == 0 ? "Kestrelleに戻る" : (row != nullptr ? row->label : nullptr);
        if (label != nullptr)
            party_draw::Text(x + 20, y + 2, kWhite, system->Font16, label);
    }
    // A late list runs past its sixteen rows: a mark beside the top or bottom row tells that more lies that way.
    if (WarpScroll > 0)
        party_draw::Text(kMoreMarkX, kRowTop + 2, kWhite, system->Font16, "▲");
    // With WarpCount 20 the lower mark shows at scroll 4 (19 < 20) and goes at scroll 5.
    if (WarpScroll + visible < WarpCount)
        party_draw::Text(kMoreMarkX, kRowTop + kRowStep * visible + 2, kWhite, system->Font16, "▼");
    {
        const Brightness tint(150, 255, 255);
        system->DrawImage(0, 0, SideAccessory00, 1, 1);
        const Blend blend(DX_BLEND_ADD, 100);
        system->DrawImage(0, 0, SideAccessory00, 1, 1);
    }
    party->DrawFrontRow(150, 255, 255);
    system->DrawImage(0, 0, UpperAccessory, 1, 1);
    party_draw::Text(12, 12, kWhite, system->Font16, "冒険に出発する");
    const int f = system->SceneFrame;
    if (EntryState == kEntryDeparture) {
        const Blend blend(DX_BLEND_ALPHA, f / 4 + 2 * f);
        FillScreen(0);
    } else if (EntryState == kEntryFloorRefused) {
        // The selection has not moved since the refusal, so this names the refused floor. The
        // array must outlive the pointers taken from it.
        const std::array<std::string, 2> notice = DamagedFloorNotice(WarpFloor(WarpList[WarpCursor + WarpScroll]));
        const char* const lines[] = { notice[0].c_str(), notice[1].c_str() };
        DrawAlertWindow(lines, f);
    } else {
        DrawFade(EntryState);
    }
}
