// The hub: the seven facility rows, its entry sequence, the achievement notice with its rewards, and the notice of
// explored maps a new game could not write.
#include "menu/menu.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "persistence/field_bounds.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/town.h"

using party_draw::Blend;
using party_draw::Brightness;

namespace {

// Records 0 to 89 are recalculated on entry; empty ones are skipped.
constexpr int kRecomputedRecords = 90;

struct HubRowText {
    const char* first; // nullptr: a one-line description
    const char* second;
};

// Indexed by the hub row, like Base_LNS and Base_LNB, and row r opens facility r + 1. The order
// must therefore match both the pictures and the facility numbers.
constexpr HubRowText kHubRowTexts[CTown::kHubRows] = {
    { "仲間のレベルアップ、レベルアップボーナスの割振り、", "特殊アイテムの使用を行う施設。" },
    { "手持ちのお金を消費し、", "仲間の好きなパラメータを強化する施設。" },
    { nullptr, "パーティメンバーの入れ替え等を行う施設。" },
    { nullptr, "装備品購入や素材の売却等を行う施設。" },
    { "獲得した実績の確認や、", "今までに遭遇した敵の閲覧を行う施設。" },
    { nullptr, "Kestrelle中央の大樹に進入する。" },
    { nullptr, "データのセーブとロードを行う施設。" },
};

} // namespace

// Runs one state per frame, timed by SceneFrame. Entry leads to the menu, either directly or
// through the maps notice; new achievements lead instead through the notice, the reward list if
// there is something in the queue, and the step that pays out. Leaving goes through kHubLeaving,
// which does the actual switch. Since f is read once at the top, resetting SceneFrame takes effect
// from the next call.
void CTown::UpdateHub()
{
    const int f = system->SceneFrame;
    switch (HubState) {
    case kHubEntry:
        if (f == 1) {
            for (int i = 0; i < kRecomputedRecords; ++i)
                if (party->Characters[i])
                    party->Characters[i]->RecalcStats(1);
            // The notice calls this again with 1 at its frame 60, before it looks at RewardQueue
            // at frame 120.
            if (CheckAchievements(0) >= 1) {
                system->SceneFrame = 0;
                HubState = kHubNotice;
            }
            party->RefreshPortraits();
        }
        // The state may have changed a few lines above. The notice then starts the music at its
        // own frame 10, since the entry no longer gets that far.
        if (HubState != kHubEntry)
            break;
        if (f == 10)
            system->PlayBgm(10);
        if (f == 20) {
            system->SceneFrame = 0;
            HubState = MapsUnwrittenNotice != 0 ? kHubMapsNotice : kHubMenu;
        }
        break;
    case kHubMapsNotice:
        // The notice stays for at least ten frames. Confirming clears the flag, so the next entry
        // does not show it again.
        if (f >= 10 && (system->GetInput(CSystem::kInputDecide) || system->GetInput(CSystem::kInputCancel))) {
            MapsUnwrittenNotice = 0;
            HubState = kHubMenu;
            system->SceneFrame = 0;
            system->PlaySe(system->SeDecide);
        }
        break;
    case kHubMenu:
        // Drives the opening of the chosen row in DrawHub; each cursor move sets it back to 0 so
        // that the new row opens from the start.
        ++HubAnim;
        if (system->GetInput(CSystem::kInputUp)) {
            HubCursor = HubCursor == 0 ? kHubRows - 1 : HubCursor - 1;
            HubAnim = 0;
            system->PlaySe(system->SeSelect);
        } else if (system->GetInput(CSystem::kInputDown)) {
            HubCursor = HubCursor == kHubRows - 1 ? 0 : HubCursor + 1;
            HubAnim = 0;
            system->PlaySe(system->SeSelect);
        } else if (system->GetInput(CSystem::kInputDecide)) {
            system->SceneFrame = 0;
            HubState = kHubLeaving;
            // Rows count from 0 and facilities from 1.
            NextFacility = HubCursor + 1;
            system->PlaySe(system->SeDecide);
        } else if (system->GetInput(CSystem::kInputCancel) || system->GetInput(CSystem::kInputMap)) {
            // Cancel wins when both keys are down; the difference is only in the sound, as both
            // open the camp menu.
            const bool button = !system->GetInput(CSystem::kInputCancel);
            system->SceneFrame = 0;
            HubState = kHubLeaving;
            menu->OpenedFrom = CMenu::kFromTown;
            NextFacility = kCampMenu;
            system->PlaySe(button ? system->SeDecide : system->SeCancel);
        }
        break;
    case kHubLeaving:
        if (f < 30)
            break;
        system->SceneFrame = 0;
        // Set before the switch, so that coming back runs the entry sequence again with its
        // recalculation and achievement check.
        HubState = kHubEntry;
        // Large enough for the row to be fully open at once on return: the lines reach 10000
        // pixels, far past the screen width.
        HubAnim = 100;
        TownFrame = 0;
        if (NextFacility == kCampMenu)
            system->SceneCode = CSystem::kSceneMenu;
        else if (NextFacility >= 1 && NextFacility <= 7)
            EnterFacility(NextFacility);
        break;
    case kHubNotice:
        if (f == 10)
            system->PlayBgm(10);
        if (f == 60)
            CheckAchievements(1);
        if (f >= 120) {
            system->SceneFrame = 0;
            // Only the first slot decides whether the list is shown. With an empty queue the apply
            // step still runs and pays nothing.
            HubState = RewardQueue[0] != 0 ? kHubRewardList : kHubRewardApply;
        }
        break;
    case kHubRewardList:
        if (f >= 10 && (system->GetInput(CSystem::kInputDecide) || system->GetInput(CSystem::kInputCancel))) {
            HubState = kHubRewardApply;
            system->SceneFrame = 0;
        }
        break;
    case kHubRewardApply:
        if (f >= 20) {
            ApplyRewards();
            HubState = kHubMenu;
            system->SceneFrame = 0;
        }
        break;
    default: break;
    }
}

// A queue entry is either an amount of money, stored as kMoneyReward plus the sum, or an item
// number below kItemIds. An entry of kMoneyReward + 500 thus adds 500 to Money, with kAmount
// passed as its range. Other values are dropped.
void CTown::ApplyRewards()
{
    for (int& code : RewardQueue) {
        if (code >= kMoneyReward) {
            AddWithin(party->Money, code - kMoneyReward, field_bounds::kAmount);
        } else if (code > 0 && code < kItemIds) {
            EquipObtained[code] = 1;
            // The bag holds at most kMaxItemCount of an item, whatever the source.
            EquipNum[code] = CSystem::Min(EquipNum[code] + 1, kMaxItemCount);
        }
        // Each slot is emptied after it is paid, so a second call gives nothing twice.
        code = 0;
    }
}

void CTown::DrawHub()
{
    DrawBackdrop(true);
    {
        const Brightness tint(150, 255, 200);
        system->DrawImage(0, 0, GradeAccessory, 1, 1);
        {
            const Blend blend(DX_BLEND_ADD, 128);
            system->DrawImage(0, 0, GradeAccessory, 1, 1);
        }
        system->DrawImage(0, 0, SideAccessory00, 1, 1);
        const Blend blend(DX_BLEND_ADD, 100);
        system->DrawImage(0, 0, SideAccessory00, 1, 1);
    }
    system->DrawImage(382, 63, CirclePanorama[0], 1, 1);
    DrawLocationPlate(-18);
    party->DrawFrontRow(150, 255, 200);

    // A closed row takes 37 pixels and the chosen one 75, so the list ends at 467 wherever the
    // cursor is. With the cursor on row 2, that row starts at 244 and row 3 at 319.
    int y = 170;
    for (int r = 0; r < kHubRows; ++r) {
        if (r != HubCursor) {
            dx_draw_image(0, y, Base_LNS[r], 1);
            y += 37;
            continue;
        }
        {
            const Blend blend(DX_BLEND_ALPHA, 128);
            dx_draw_box(0, y, 800, y + 74, 0, 1);
        }
        dx_draw_image(0, y, Base_LNB[r], 1);
        // The upper lines run in from the left and the lower ones from the right, crossing the 800
        // pixels in eight frames.
        const int reach = 100 * HubAnim;
        dx_draw_line(0, y, reach, y, 0);
        dx_draw_line(0, y + 1, reach, y + 1, 0);
        dx_draw_line(800, y + 74, 800 - reach, y + 74, 0);
        dx_draw_line(800, y + 73, 800 - reach, y + 73, 0);
        {
            // The text fades in over 16 frames while its right edge slides from 770 to 800 in 15.
            const Blend blend(DX_BLEND_ALPHA, 16 * HubAnim);
            const int right = 770 + CSystem::Min(30, 2 * HubAnim);
            const HubRowText& text = kHubRowTexts[r];
            // A description of one line keeps the lower place, and the upper one stays blank.
            if (text.first != nullptr)
                party_draw::TextRightAligned(right, y + 39, system->Font16, text.first);
            party_draw::TextRightAligned(right, y + 55, system->Font16, text.second);
        }
        y += 75;
    }
    system->DrawImage(0, 0, UpperAccessory, 1, 1);
    if (HubState == kHubEntry || HubState == kHubLeaving)
        DrawFade(HubState == kHubEntry ? 0 : 2);
    if (HubState == kHubNotice)
        DrawHubNotice();
    else if (HubState == kHubRewardList)
        DrawRewardList();
    else if (HubState == kHubRewardApply)
        DrawRewardFade();
    else if (HubState == kHubMapsNotice)
        DrawMapsNotice();
}

void CTown::DrawMapsNotice()
{
    {
        const Blend blend(DX_BLEND_ALPHA, 150);
        FillScreen(0);
    }
    const int f = system->SceneFrame;
    system->DrawScaledRotated(400, 280, 1.0, f < 5 ? 0.2 * f : 1.0, 0.0, system->AlertPicture, 0);
    const Blend blend(DX_BLEND_ALPHA, 50 * f);
    party_draw::Text(128, 244, kWhite, system->Font16, "探索済みの地図を保存できませんでした。");
    party_draw::Text(128, 264, kWhite, system->Font16, "data フォルダに書き込めるか確かめてください。");
    party_draw::Text(128, 284, kWhite, system->Font16, "前のゲームの地図が残っている場合があります。");
}
