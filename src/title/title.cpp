/*
 * Update draws the current state, then runs its step, which reads the input and may choose the
 * next state. The steps share system->SceneFrame as their clock, and a change of state sets it: to
 * 0 where the next state's fade should play, past the fade where it should not. TitleRow serves
 * both the load list and the options page, so it is set anew on entering either from the menu. The
 * load list's pictures sit in the town object: loaded before the list is first drawn, freed on
 * leaving it for the menu or the town.
 */
#include "title/title.h"

#include "persistence/slot_paths.h"
#include "platform/dx.h"
#include "system/option_ranges.h"
#include "system/system.h"
#include "tables/asset_names.h"
#include "town/town.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {
constexpr int kOptionRows = kOptionCount;

} // namespace

CTitle::CTitle()
{
    for (int i = 0; i < kPictureCount; ++i) {
        char path[32];
        std::snprintf(path, sizeof path, "img1/Title/%02d.png", i);
        TitlePictures[i] = dx_load_image(path);
    }
}

void CTitle::Update()
{
    // Drawn before the step, so the frame that changes state still shows the old one; the last ten frames of the
    // new-game fade show nothing at all.
    if (TitleState != kStateNewGame || system->SceneFrame < 110)
        Draw();
    // Counted before the step: on the frame that leaves the intro it stays put, so the menu's
    // first drawing sees 0 and the slide-in starts at its beginning.
    if (TitleState > kStateIntro)
        ++TitleAnim;
    switch (TitleState) {
    case kStateIntro: UpdateIntro(); break;
    case kStateMenu: UpdateMenu(); break;
    case kStateNewGame: UpdateNewGame(); break;
    case kStateLoadList: UpdateLoadList(); break;
    case kStateLoadConfirm: UpdateLoadConfirm(); break;
    case kStateLoading: UpdateLoading(); break;
    case kStateOptions: UpdateOptions(); break;
    case kStateQuit: UpdateQuit(); break;
    default: break;
    }
}

void CTitle::UpdateIntro()
{
    if (system->SceneFrame >= 180 || system->GetInput(CSystem::kInputDecide)
        || system->GetInput(CSystem::kInputCancel)) {
        TitleState = kStateMenu;
        system->SceneFrame = 0;
        TitleCursor = 1;
        TitleRow = 0;
        system->PlayBgm(1);
    }
}

void CTitle::UpdateMenu()
{
    // No input for the first 60 frames, while the white flash fades. The list and the options set
    // SceneFrame to 60 on their way back to skip this wait.
    if (system->SceneFrame < 60)
        return;
    ++CursorIdle;
    if (system->GetInput(CSystem::kInputUp)) {
        TitleCursor = TitleCursor == 0 ? 3 : TitleCursor - 1;
        CursorIdle = 0;
        system->PlaySe(system->SeSelect);
    } else if (system->GetInput(CSystem::kInputDown)) {
        TitleCursor = TitleCursor == 3 ? 0 : TitleCursor + 1;
        CursorIdle = 0;
        system->PlaySe(system->SeSelect);
    } else if (system->GetInput(CSystem::kInputDecide)) {
        system->SceneFrame = 0;
        TitleRow = 0;
        // Cursor 0 to 3 gives state 10, 20, 30 or 40: options, at cursor 2, is 10 x 3 = 30. The
        // state constants and the order of the entries must keep this pattern.
        TitleState = 10 * (TitleCursor + 1);
        system->PlaySe(system->SeDecide);
        if (TitleState == kStateLoadList)
            OpenLoadList();
    } else if (system->GetInput(CSystem::kInputCancel) && TitleCursor != 3) {
        // Cancel only moves the cursor to quit; leaving still takes a decide.
        TitleCursor = 3;
        system->PlaySe(system->SeCancel);
    } else if (system->GetInput(CSystem::kInputMap)) {
        // Back to the intro without a sound; the slide-in and the white flash play again after it.
        TitleState = kStateIntro;
        system->SceneFrame = 0;
        TitleAnim = 0;
    }
}

void CTitle::OpenLoadList()
{
    // Loads without freeing what the slots hold, so each call needs a CloseLoadList before the
    // next. Going to the confirmation and back calls neither.
    for (int i = 0; i < CTown::kSaveLoadPictureCount; ++i)
        town->SaveLoadPictures[i] = dx_load_image(LoadScreenPicturePath(i).c_str());
    for (int slot = 1; slot <= kSaveSlotCount; ++slot)
        town->SlotUsed[slot] = SlotUsedMark(slot);
    TitleRow = 1;
    system->LoadSlotHeader(1);
}

void CTitle::CloseLoadList()
{
    for (int& picture : town->SaveLoadPictures) {
        dx_delete_image(picture);
        picture = 0;
    }
}

void CTitle::UpdateNewGame()
{
    if (system->SceneFrame < 120)
        return;
    // The town fields stay as they are: a return from the camp menu keeps the hub's cursor.
    system->SceneFrame = 0;
    // The town opens whether or not slot 0 could be loaded; a failure only raises the notice flag.
    system->SceneCode = CSystem::kSceneTown;
    town->MapsUnwrittenNotice = system->LoadSlot(0) ? 0 : 1;
}

void CTitle::UpdateLoadList()
{
    if (system->GetInput(CSystem::kInputRight)) {
        TitleRow = TitleRow == kSaveSlotCount ? 1 : TitleRow + 1;
        system->LoadSlotHeader(TitleRow);
        system->PlaySe(system->SeSelect);
    } else if (system->GetInput(CSystem::kInputLeft)) {
        TitleRow = TitleRow == 1 ? kSaveSlotCount : TitleRow - 1;
        system->LoadSlotHeader(TitleRow);
        system->PlaySe(system->SeSelect);
    } else if (system->GetInput(CSystem::kInputDecide) && town->SlotUsed[TitleRow] >= 1) {
        system->SceneFrame = 0;
        TitleState = kStateLoadConfirm;
        // Starts on no (1), so a second quick press of decide goes back instead of loading.
        system->YesNoCursor = 1;
        system->PlaySe(system->SeDecide);
    } else if (system->GetInput(CSystem::kInputCancel)) {
        // 60: the menu answers at once.
        system->SceneFrame = 60;
        TitleState = kStateMenu;
        system->PlaySe(system->SeCancel);
        CloseLoadList();
    }
}

void CTitle::UpdateLoadConfirm()
{
    const bool decide = system->GetInput(CSystem::kInputDecide);
    if (system->GetInput(CSystem::kInputRight) || system->GetInput(CSystem::kInputLeft)) {
        system->YesNoCursor = 1 - system->YesNoCursor;
        system->PlaySe(system->SeSelect);
    } else if (decide && system->YesNoCursor == 0) {
        system->PlaySe(system->SeDecide);
        TitleState = kStateLoading;
        system->SceneFrame = 0;
    } else if (system->GetInput(CSystem::kInputCancel) || (decide && system->YesNoCursor == 1)) {
        system->PlaySe(system->SeCancel);
        TitleState = kStateLoadList;
        // Past the list's fade-in, so it shows at once.
        system->SceneFrame = 100;
    }
}

void CTitle::UpdateLoading()
{
    // The black fade adds 4 a frame and stands at 240 here, so the load happens behind a nearly
    // black screen.
    if (system->SceneFrame < 60)
        return;
    if (!system->LoadSlot(TitleRow)) {
        // The slot could not be read and nothing was changed: back to the list.
        system->PlaySe(system->SeError);
        // The pictures are still loaded, so the list can be drawn again without OpenLoadList.
        TitleState = kStateLoadList;
        system->SceneFrame = 100;
        return;
    }
    system->SceneFrame = 0;
    // The town's place and cursors go back to zero only after a successful load, so a refused slot
    // leaves them alone.
    town->TownFacility = 0;
    town->TownFrame = 0;
    town->HubCursor = 0;
    town->SaveLoadState = 0;
    town->SaveLoadRow = 0;
    system->SceneCode = CSystem::kSceneTown;
    CloseLoadList();
}

void CTitle::ChangeOption(int direction)
{
    // TitleRow is the index into the options, the same one DrawOptions uses for its texts and
    // values.
    StepOption(*system, TitleRow, direction);
    // The music follows its volume at once, in both directions.
    if (TitleRow == 0)
        dx_set_sound_volume(system->BgmVolume, system->BgmHandle);
}

void CTitle::UpdateOptions()
{
    if (system->GetInput(CSystem::kInputUp)) {
        TitleRow = TitleRow == 0 ? kOptionRows - 1 : TitleRow - 1;
        system->PlaySe(system->SeSelect);
    } else if (system->GetInput(CSystem::kInputDown)) {
        TitleRow = TitleRow == kOptionRows - 1 ? 0 : TitleRow + 1;
        system->PlaySe(system->SeSelect);
    } else if (system->GetInput(CSystem::kInputRight) || system->GetInput(CSystem::kInputLeft)) {
        ChangeOption(system->GetInput(CSystem::kInputRight) ? 1 : -1);
        // Also at a limit, where nothing changed.
        system->PlaySe(system->SeSelect);
    } else if (system->GetInput(CSystem::kInputCancel)) {
        system->SceneFrame = 60;
        // Changes are applied as they are made and written on leaving, so cancel undoes nothing,
        // and a failed write still returns to the menu.
        TitleState = kStateMenu;
        // A settings file that could not be written sounds the error instead (SaveSettings also says why).
        system->PlaySe(system->SaveSettings() ? system->SeCancel : system->SeError);
    }
}

void CTitle::UpdateQuit()
{
    // The fade is black at frame 64 (4 x 64 = 256), which leaves 16 black frames before the scene
    // ends.
    if (system->SceneFrame >= 80)
        system->SceneCode = CSystem::kSceneQuit;
}
