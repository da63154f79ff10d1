/*
 * Runs the stairs and the floor change that other map objects share. CStairs asks its question,
 * and on yes darkens the view and calls ChangeFloor, which writes the explored map, records the
 * departure place, applies the table row and ends in ArriveOnFloor. That last step expects the new
 * floor and cell to be set in dungeon already, and puts the old ones back if the new floor's maps
 * are damaged.
 */
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/map/map_objects.h"
#include "events/map/stairs_rows.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"

#include <span>

namespace {

// The value of Step while the view darkens, entered after a yes.
constexpr int kChangeStep = 10;
/// The counter at which the question's prompt is fully open and resting.
constexpr int kPromptAtRest = 10;

const StairsRow* FindStairs(std::span<const StairsRow> rows, int code)
{
    const auto it = std::ranges::lower_bound(rows, code, {}, &StairsRow::code);
    return it != rows.end() && it->code == code ? &*it : nullptr;
}

} // namespace

void CMapObject::LoadAlert()
{
    LoadMessagePictures();
    LoadImage(0, "img1/Event/Alert.png");
}

CMapObject::Departure CMapObject::DeparturePlace() const
{
    return { dungeon->Floor, dungeon->PosX, dungeon->PosY, dungeon->Facing };
}

void CMapObject::ArriveOnFloor(const Departure& from)
{
    // Tested before LoadFloor, while the old place can still be restored. RefusedFloor has to be
    // stored before Floor is set back, or the refused number would be lost.
    const bool refused = dungeon->FloorMapsDamaged(dungeon->Floor);
    if (refused) {
        dungeon->RefusedFloor = dungeon->Floor;
        dungeon->Floor = from.floor;
        dungeon->PosX = from.x;
        dungeon->PosY = from.y;
        dungeon->Facing = from.facing;
        system->PlaySe(system->SeError);
    }
    // Runs after a refusal too, and then loads the departure floor again.
    dungeon->LoadFloor(dungeon->Floor);
    // A refused party stays on its floor: no floor title, no arrival, only the notice.
    dungeon->DungeonState = refused ? CDungeon::kStateFloorRefused : CDungeon::kStateIntro;
    system->SceneFrame = 0;
    dungeon->MarkExplored(dungeon->PosX, dungeon->PosY);
}

CStairs::CStairs(CEventList* list, int x, int y, int number, int code, bool up)
    : CMapObject(list, x, y, number, code, kTriggerStepAlt, up ? 1 : 2),
      up(up)
{
}

int CStairs::Run()
{
    if (IsLoadingFrame()) {
        LoadAlert();
        // Puts the cursor back to 0 so that an earlier prompt's choice does not carry over.
        system->YesNoCursor = 0;
    }
    ++StepFrame;
    DrawDungeonView();
    const char* question = up ? "上の階層に移動しますか？" : "下の階層に移動しますか？";
    if (Step == kStairsQuestion) {
        DrawYesNoPrompt(images[0], question, StepFrame, up);
        switch (ReadYesNoAnswer(StepFrame)) {
        case Answer::Yes: GoTo(kChangeStep); break;
        case Answer::No: return 1;
        case Answer::None: break;
        }
        return 0;
    }
    // StepFrame now times the darkening, so the prompt gets a fixed counter; otherwise it would
    // replay its opening.
    DrawYesNoPrompt(images[0], question, kPromptAtRest, up);
    DarkenScreen(5 * StepFrame);
    if (StepFrame < kFadeFrames)
        return 0;
    ChangeFloor();
    return 1;
}

void CStairs::ChangeFloor()
{
    dungeon->WriteExploredMap(dungeon->Floor);
    const Departure from = DeparturePlace();
    // A code without a row leaves floor and cell as they are, and ArriveOnFloor reloads the same
    // floor.
    if (const StairsRow* row = FindStairs(up ? std::span(kUpStairs) : std::span(kDownStairs), Param)) {
        dungeon->Floor = row->floor;
        dungeon->PosX = row->x;
        dungeon->PosY = row->y;
        if (row->facing != 0)
            dungeon->Facing = row->facing;
    }
    if (up) {
        auto& flags = eventList->EventFlag;
        // Floor is already the destination here. The zero test keeps a later climb from arming the
        // flags again once flag 400 is set; flag 700 does the same for floor 7.
        if (dungeon->Floor == 4 && flags[400] == 0)
            eventList->ArmFloors4To6Flags();
        if (dungeon->Floor == 7 && flags[700] == 0) {
            eventList->ArmFloors7To21Flags();
            eventList->ArmAddedContentFlags();
        }
    }
    ArriveOnFloor(from);
}
