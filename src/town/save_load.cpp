// Facility 7: saving to and loading from the five slots.
#include "party/party.h"
#include "party/party_draw.h"
#include "persistence/load_refusal.h"
#include "persistence/slot_paths.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "town/town.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>

using party_draw::Blend;

namespace {

// Slots are numbered from 1 to this count, and the slot number itself indexes SlotUsed and the
// digit pictures in SaveLoadPictures, so loops run from 1 and the cursor wraps between 1 and 5.
constexpr int kSlots = 5;

// Ordered like kRows: the menu page picks a heading by SaveLoadRow, and the slot pages use entry 0
// for saving and entry 1 for loading. Reordering one table without the other gives a row the wrong
// heading.
constexpr const char* kHeadings[3] = { "ゲームデータをセーブする", "ゲームデータをロードする", "Kestrelleに戻る" };
constexpr const char* kRows[3] = { "データセーブ", "データロード", "戻る" };
// The slot's counts fill the bottom of this page down to its last row, so a refused load says why near the top,
// above the slot tabs, where the band crosses only the backdrop and the columns' empty tops.

} // namespace

// Words the outcome of CommitSlot for the result box. A finished save needs one line and leaves
// the second empty. Other outcomes pair what happened with what the slot holds now, which depends
// on whether it had a save before.
std::array<const char*, 2> CTown::SaveResultLines(const SaveReport& result)
{
    // The first line says what happened and, where the system said, why; by outcome and then by the disk's reason.
    constexpr const char* kWhat[2][3] = {
        { "セーブできませんでした。", "ディスクの空き容量が足りないため、セーブできませんでした。",
            "保存先に書き込めないため、セーブできませんでした。" },
        { "セーブしましたが、書き込みを確認できませんでした。",
            "セーブしましたが、空き容量が足りず書き込みを確認できませんでした。",
            "セーブしましたが、保存先に書き込めず確認できませんでした。" },
    };
    if (result.commit == SlotCommit::Done)
        return { "セーブが完了しました！", "" };
    // Whatever is neither Done nor Unconfirmed is worded as a failed save, from row 0 of the
    // table.
    const bool unconfirmed = result.commit == SlotCommit::Unconfirmed;
    // The value of RefusalOf is the column, so its enumerators must stay within 0 to 2 and in the
    // table's order: no known reason, disk full, destination not writable.
    const char* what = kWhat[unconfirmed ? 1 : 0][static_cast<int>(RefusalOf(result.error))];
    // An unconfirmed save was written but may not survive a power cut, so the second line names
    // what could come back: the former data or an empty slot.
    if (unconfirmed)
        return { what,
            result.hadSave ? "電源が切れると前のデータに戻ることがあります。"
                           : "電源が切れるとスロットが空に戻ることがあります。" };
    return { what, result.hadSave ? "スロットには前のデータが残っています。" : "スロットは空のままです。" };
}

// Runs one frame of the facility. The menu states and the load itself are handled here; slot
// lists, questions and the save result go to UpdateSlotPages. SaveLoadState picks the step, and
// SceneFrame times both the wait before a load and the fades in DrawSlotPages, so a state change
// that needs a fresh or finished fade sets it as well.
void CTown::UpdateSaveLoad()
{
    const int f = system->SceneFrame;
    switch (SaveLoadState) {
    case kFacilityEnter: OpenMenuAfterFadeIn(SaveLoadState); break;
    case kFacilityMenu:
        if (system->GetInput(CSystem::kInputUp)) {
            // The three rows wrap: up from row 0 lands on row 2, and down from row 2 on row 0.
            SaveLoadRow = SaveLoadRow == 0 ? 2 : SaveLoadRow - 1;
            system->PlaySe(system->SeSelect);
        } else if (system->GetInput(CSystem::kInputDown)) {
            SaveLoadRow = SaveLoadRow == 2 ? 0 : SaveLoadRow + 1;
            system->PlaySe(system->SeSelect);
        } else if (system->GetInput(CSystem::kInputDecide) && SaveLoadRow != 2) {
            // Row 0 gives state 10 and row 1 gives 20, the slot lists for saving and loading, so
            // kSaveSlots and kLoadSlots must keep those values.
            SaveLoadState = 10 * (SaveLoadRow + 1);
            system->SceneFrame = 0;
            system->PlaySe(system->SeDecide);
            // The marks are read once on entering the slot pages. After that only a save changes
            // them, in UpdateSlotPages.
            for (int slot = 1; slot <= kSlots; ++slot)
                SlotUsed[slot] = SlotUsedMark(slot);
            SlotCursor = 1;
            // The values' panel draws from SlotHeader, so the header has to be fetched whenever
            // SlotCursor is set, here for slot 1.
            system->LoadSlotHeader(1);
        } else if (system->GetInput(CSystem::kInputDecide) || system->GetInput(CSystem::kInputCancel)) {
            LeaveFacility(SaveLoadState);
        }
        break;
    case kFacilityLeave:
        // The menu is still drawn while it fades out, so the row goes back to the top only when
        // the return is complete; earlier, the highlight would jump during the fade.
        if (ReturnAfterFadeOut(SaveLoadState))
            SaveLoadRow = 0;
        break;
    case kLoading:
        // Holds the load back until DrawSlotPages has darkened the screen completely, so the
        // change to the hub is not seen.
        if (f < 60)
            break;
        if (!system->LoadSlot(SlotCursor)) {
            // Nothing was changed: back to the slot page.
            system->PlaySe(system->SeError);
            SaveLoadState = kLoadSlots;
            // Frame 100 is past the end of every fade on the slot list, so the page stands at once
            // instead of fading in again.
            system->SceneFrame = 100;
            break;
        }
        // The loaded game starts at the hub with its cursor on the first entry; this facility's
        // state and row are cleared for the next visit.
        ReturnToHub();
        HubCursor = 0;
        SaveLoadState = 0;
        SaveLoadRow = 0;
        break;
    default: UpdateSlotPages(); break;
    }
}

// Handles the slot list, its question and the save result. Saving and loading share the code
// because their states run in parallel: the question is the list's state plus 1, and the step
// after a yes is one more, kSaveDone or kLoading. The additions and subtractions below depend on
// that numbering.
void CTown::UpdateSlotPages()
{
    const bool slots = SaveLoadState == kSaveSlots || SaveLoadState == kLoadSlots;
    const bool question = SaveLoadState == kSaveQuestion || SaveLoadState == kLoadQuestion;
    const bool decide = system->GetInput(CSystem::kInputDecide);
    const bool cancel = system->GetInput(CSystem::kInputCancel);
    if (slots) {
        if (system->GetInput(CSystem::kInputRight) || system->GetInput(CSystem::kInputLeft)) {
            const bool right = system->GetInput(CSystem::kInputRight);
            // Right from slot 5 goes to slot 1, and left from slot 1 to slot 5. With both
            // directions in one frame, right wins.
            SlotCursor
                = right ? (SlotCursor == kSlots ? 1 : SlotCursor + 1) : (SlotCursor == 1 ? kSlots : SlotCursor - 1);
            system->LoadSlotHeader(SlotCursor);
            system->PlaySe(system->SeSelect);
        } else if (decide && SaveLoadState == kLoadSlots && SlotUsed[SlotCursor] < 1) {
            // An empty slot cannot be loaded, so the question never opens for it. Saving skips
            // this test, since an empty slot is a valid target.
            system->PlaySe(system->SeError);
        } else if (decide) {
            system->SceneFrame = 0;
            SaveLoadState += 1;
            // Answer 0 is yes and 1 is no. Starting on no means a second press of decide by
            // accident backs out instead of overwriting or loading.
            system->YesNoCursor = 1;
            system->PlaySe(system->SeDecide);
        } else if (cancel) {
            system->SceneFrame = 0;
            SaveLoadState = kFacilityMenu;
            system->PlaySe(system->SeCancel);
        }
    } else if (question) {
        if (system->GetInput(CSystem::kInputRight) || system->GetInput(CSystem::kInputLeft)) {
            system->YesNoCursor = 1 - system->YesNoCursor;
            system->PlaySe(system->SeSelect);
        } else if (decide && system->YesNoCursor == 0) {
            system->PlaySe(system->SeDecide);
            if (SaveLoadState == kSaveQuestion) {
                // The report is kept in SaveResult because the result box is drawn from it on
                // later frames.
                SaveResult = system->CommitSlot(SlotCursor);
                // The header went in with the slot: a failure to write the same bytes again leaves them there.
                if (SaveResult.commit == SlotCommit::Done)
                    system->SaveSlotHeader(SlotCursor);
                // An unconfirmed save also marks the slot as used, because data was written; only
                // a refused one leaves the mark as it was.
                if (SaveResult.commit != SlotCommit::Refused)
                    SlotUsed[SlotCursor] = 1;
                // Read back after every outcome, so the panel behind the result box follows the
                // slot itself and not an assumption about the save.
                system->LoadSlotHeader(SlotCursor);
            }
            // For a load this restarts the count that kLoading waits on and that drives the fade
            // to black.
            system->SceneFrame = 0;
            SaveLoadState += 1;
        } else if (cancel || decide) {
            // Cancel and the answer no both return to the list, already fully faded in.
            system->SceneFrame = 100;
            SaveLoadState -= 1;
            system->PlaySe(system->SeCancel);
        }
    } else if (SaveLoadState == kSaveDone && (decide || cancel)) {
        system->SceneFrame = 100;
        SaveLoadState = kSaveSlots;
    }
}

// Draws from back to front: backdrop, band, panorama, plate, accessories, keeper and party, then
// either the menu's heading and fade or the slot pages over it all. The menu test relies on the
// menu states being numbered up to kFacilityLeave and every slot state above it.
void CTown::DrawSaveLoad()
{
    const bool menuPage = SaveLoadState <= kFacilityLeave;
    DrawBackdrop(false);
    {
        const Blend blend(DX_BLEND_MUL, 255);
        dx_draw_image(0, 65, CursorBack, 1);
    }
    system->DrawImage(382, 63, CirclePanorama[7], 1, 1);
    if (menuPage)
        DrawSlidingPortrait(SaveKeeperPicture);
    DrawLocationPlate(0);
    if (menuPage)
        DrawFacilityMenuRows(system->ChoiceBar_L[7], kRows, SaveLoadRow);
    {
        const party_draw::Brightness tint(255, 125, 0);
        system->DrawImage(0, 0, GradeAccessory, 1, 1);
        system->DrawImage(0, 0, SideAccessory00, 1, 1);
        // The same picture is added onto itself for a glow. The tint and the blend end with this
        // block, before the portrait is drawn.
        const Blend blend(DX_BLEND_ADD, 100);
        system->DrawImage(0, 0, SideAccessory00, 1, 1);
    }
    DrawSlidingPortrait(SaveKeeperPicture);
    party->DrawFrontRow(255, 125, 0);
    system->DrawImage(0, 0, UpperAccessory, 1, 1);
    if (menuPage) {
        party_draw::Text(12, 12, kWhite, system->Font16, kHeadings[SaveLoadRow]);
        DrawFade(SaveLoadState);
    } else {
        DrawSlotPages();
    }
}

// Draws the slot list in full for every slot state, then adds the veil, the box and its text for
// the question, the result and loading, so the chosen slot stays visible behind them.
void CTown::DrawSlotPages()
{
    const int f = system->SceneFrame;
    const bool fading = SaveLoadState == kSaveSlots || SaveLoadState == kLoadSlots;
    // Only the lists fade in. The other states restart SceneFrame while the page is already up, so
    // they take the final level at once. With fade(20 * f, 200), frame 4 gives 80 and frame 10
    // reaches the limit of 200.
    const auto fade = [&](int value, int final) { return fading ? CSystem::Min(value, final) : final; };
    {
        const Blend blend(DX_BLEND_ALPHA, fade(20 * f, 200));
        FillScreen(0);
    }
    // The values' panel is drawn see-through over the page's circles and columns: its shadow under them, fading in
    // with the page, keeps the facility from showing through it.
    DrawPlateShadow(fade(25 * f, 255), [&] { dx_draw_image(0, 240, SaveLoadPictures[6], 1); });
    {
        const party_draw::Brightness tint(255, 128, 0);
        const Blend blend(DX_BLEND_ADD, fade(20 * f, 200));
        system->DrawRotated(600, 400, 1.8, -TickingCircleAngle(*system), TurnedCircles[kSlotPageLeftCircle], 1, 0, 1);
        system->DrawRotated(680, 460, 1.2, TickingCircleAngle(*system), TurnedCircles[kSlotPageRightCircle], 1, 0, 1);
    }
    for (int i = 1; i <= kSlots; ++i) {
        // Columns are 64 pixels apart: slot 1 starts at x 44 and slot 5 at x 300.
        const int x0 = 64 * i - 20;
        {
            const Blend blend(DX_BLEND_ALPHA, 25 * f);
            const party_draw::Brightness grey(SlotUsed[i] == 0 ? 128 : 255);
            dx_draw_image(x0, 0, SaveLoadPictures[0], 1);
        }
        {
            // Both levels finish on frame 11, a used slot's number at 255 and an empty one's at a
            // faint 64.
            const Blend blend(DX_BLEND_ALPHA, SlotUsed[i] >= 1 ? fade(25 * f, 255) : fade(6 * f, 64));
            dx_draw_image_rotated(64 * i + 9, 200, 0.5, kQuarterTurn, SaveLoadPictures[i], 1);
        }
        if (i == SlotCursor) {
            const Blend blend(DX_BLEND_ADD, fade(20 * f, 160));
            dx_draw_box(x0, 0, x0 + 58, 600, dx_get_color(255, 128, 0), 1);
        }
    }
    {
        const Blend blend(DX_BLEND_ALPHA, fade(15 * f, 150));
        dx_draw_image(0, 240, SaveLoadPictures[6], 1);
    }
    {
        const SlotHeaderRecord& h = SlotHeader;
        const Blend blend(DX_BLEND_ALPHA, fading ? 25 * f : 255);
        const party_draw::Brightness grey(h.used < 1 ? 128 : 255);
        // The slot's number picture shares its index with the slot; outside 1 to 5 the array holds
        // other pictures.
        if (SlotCursor >= 1 && SlotCursor <= kSlots)
            dx_draw_image(470, 252, SaveLoadPictures[SlotCursor], 1);
        dx_draw_image(370, 353, SaveLoadPictures[7], 1);
        // An empty slot's header reads -1 in every field: its values show as 0, not as nothing or the remainders of -1.
        const int s = std::max(0, h.playSeconds);
        // Play time is split into hours, minutes and seconds, with a zero put before minutes or
        // seconds below ten: 3725 seconds shows as 1, 02 and 05.
        system->DrawNumber(s / 3600, 630, 360, 2, 1);
        // Each colon is made of two digit dots, 12 pixels apart.
        for (int x : { 658, 724 }) {
            dx_draw_image(x, 340, system->NumberL[CSystem::kDigitDot], 1);
            dx_draw_image(x, 352, system->NumberL[CSystem::kDigitDot], 1);
        }
        if ((s % 3600) / 60 < 10)
            system->DrawNumber(0, 671, 360, 2, 1);
        system->DrawNumber((s % 3600) / 60, 695, 360, 2, 1);
        if (s % 60 < 10)
            system->DrawNumber(0, 736, 360, 2, 1);
        system->DrawNumber(s % 60, 760, 360, 2, 1);
        dx_draw_image(400, 404, SaveLoadPictures[8], 1);
        system->DrawNumber(std::max(0, h.deepestFloor), 732, 409, 2, 1);
        dx_draw_image(530, 479, SaveLoadPictures[9], 1);
        // std::max needs both arguments in one type, so it is named here; the literal 0 is only an
        // int.
        system->DrawNumber(std::max<int64_t>(0, h.money), 770, 474, 3, 1);
        const int values[3] = { h.battlesWon, h.joinedCount, h.unlockedAchievements };
        for (int i = 0; i < 3; ++i) {
            dx_draw_image(530, 505 + 27 * i, SaveLoadPictures[10 + i], 1);
            system->DrawNumber(std::max(0, values[i]), 770, 501 + 27 * i, 3, 1);
        }
    }
    // Every saving state is numbered below kLoadSlots and every loading state from it upward, so
    // one comparison picks the picture and the heading.
    dx_draw_image(0, 0, SaveLoadPictures[SaveLoadState < kLoadSlots ? 13 : 14], 1);
    // The slot pages' heading stands over their own black veil, which would sink it drawn with the facility under.
    party_draw::Text(12, 12, kWhite, system->Font16, kHeadings[SaveLoadState < kLoadSlots ? 0 : 1]);
    if (SaveLoadState == kLoadSlots)
        DrawLoadRefusal(*system);
    if (SaveLoadState == kSaveSlots || SaveLoadState == kLoadSlots)
        return;
    {
        const Blend blend(DX_BLEND_ALPHA, 150);
        FillScreen(0);
    }
    const bool asking = SaveLoadState == kSaveQuestion || SaveLoadState == kLoadQuestion;
    // Drawn twice, the second time additively to brighten it; the lambda keeps both passes on the
    // same picture and place.
    const auto box = [&] {
        if (asking)
            system->DrawAlertBoxTo(
                system->AlertPicture, CSystem::AlertPlace::Cornered, CSystem::kQuestionBoxBottom, 1.0);
        else
            dx_draw_image(0, 234, system->AlertPicture, 1);
    };
    box();
    {
        const Blend blend(DX_BLEND_ADD, 100);
        box();
    }
    const unsigned white = kWhite;
    // The last branch serves both the load question and kLoading, so the question's text stays up
    // while the screen darkens and only the answers disappear.
    if (SaveLoadState == kSaveQuestion) {
        dx_draw_text_formatted(128, 264, white, system->Font16, "%d番にセーブを行います。", SlotCursor);
        party_draw::Text(128, 282, white, system->Font16, "よろしいですか？");
    } else if (SaveLoadState == kSaveDone) {
        const std::array<const char*, 2> lines = SaveResultLines(SaveResult);
        party_draw::Text(128, 264, white, system->Font16, lines[0]);
        party_draw::Text(128, 282, white, system->Font16, lines[1]);
    } else {
        dx_draw_text_formatted(128, 264, white, system->Font16, "%d番のデータをロードします。", SlotCursor);
        party_draw::Text(128, 282, white, system->Font16, "よろしいですか？");
    }
    if (asking) {
        CSystem::AnswerLook look;
        look.chosenG = 128;
        look.chosenB = 0;
        system->DrawAnswers(system->YesNoCursor, AcsCircleS, f, look);
    }
    if (SaveLoadState == kLoading) {
        // Reaches full black at frame 51 (5 * 51 = 255), ahead of the load at frame 60. It is
        // drawn last so that it covers the box too.
        const Blend blend(DX_BLEND_ALPHA, 5 * f);
        FillScreen(0);
    }
}
