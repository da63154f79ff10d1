// The achievement grid as the hub's notice, reward list and fade-out draw it, and as the records page draws it.
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/town.h"

#include <algorithm>

using party_draw::Blend;
using party_draw::Brightness;

namespace {

// The reward rows stand one under another from kRewardRowTop; the window holds them with a margin under the last.
constexpr int kRewardRowTop = 340;
constexpr int kRewardRowStep = 21;
constexpr int kRewardWindowMargin = 12;
constexpr int kScreenFoot = 600;

// Picks the label by code range: up to 200 main equipment, up to 500 sub equipment, up to 800
// materials, above that special items. Code 517, for example, is labelled as a material. There is
// no lower check here; DrawRewardList has already skipped codes below 1.
const char* RewardFormat(int code)
{
    if (code <= 200)
        return "メイン装備：%s";
    if (code <= 500)
        return "サブ装備：%s";
    if (code <= 800)
        return "素材アイテム：%s";
    return "特殊アイテム：%s";
}

} // namespace

// Gives the look for frame t of the entrance, each value linear in t. At t = 3 the scale is 0.498,
// the angle -0.6 and the three number alphas 48, 66 and 96; at t = 6 the scale is 0.996 and the
// angle 0, almost the settled pose.
GridLook GridLook::Growing(int t)
{
    if (t >= kGrowFrames)
        return Settled();
    return { 0.166 * t, 0.2 * t - 1.2, 255, 32 * t, { 16 * t, 22 * t, 32 * t } };
}

GridLook GridLook::Settled()
{
    return { 1.0, 0.0, 255, 255, { 128, 180, 255 } };
}

// At f = 0 every value equals Settled(), so the fade starts without a jump. At f = 10 the cells
// stand at 125 and the numbers at 68, 90 and 125.
GridLook GridLook::Fading(int f)
{
    return { 1.0, 0.0, 255 - 13 * f, 255 - 13 * f, { 128 - 6 * f, 180 - 9 * f, 255 - 13 * f } };
}

void CTown::DrawAchievementGrid(const GridLook& look, bool tintPlaceholders)
{
    for (int k = 0; k < kAchievementCells; ++k) {
        const int x = CellX(k);
        const int y = CellY(k);
        // The state picks both the cell picture and the number's alpha, so it is held to 0-2
        // before it serves as an index.
        const int state = std::clamp(party->AchievementState[k], 0, 2);
        {
            const Blend blend(DX_BLEND_ALPHA, look.cellAlpha);
            // Halving red and green while blue stays full gives the placeholder cells a blue cast.
            // The records page asks for this; the three hub scenes pass false.
            const int rg = tintPlaceholders && k >= kFirstPlaceholderCell ? 128 : 255;
            const Brightness tint(rg, rg, 255);
            dx_draw_image_rotated(x, y, look.scale, look.angle, Scl_Other[1 + state], 1);
        }
        if (party->AchievementNew[k] == 1) {
            const Blend blend(DX_BLEND_ALPHA, look.newAlpha);
            dx_draw_image(x + 4, y - 30, Scl_Other[5], 1);
        }
        const Blend blend(DX_BLEND_ALPHA, look.numberAlpha[state]);
        // Numbers of cells still at state 0 or 1 are drawn at brightness 0, those of unlocked
        // cells at 255.
        const Brightness colour(state == 2 ? 255 : 0);
        if (state == 0)
            system->DrawNumber(k + 1, x - 20, y, 1, 0);
        else
            system->DrawNumber(k + 1, x - 30, y, 3, 0);
    }
}

void CTown::DrawHubNotice()
{
    const int f = system->SceneFrame;
    {
        // The black veil runs from 300 down to 210 at frame 9 and then holds 200, the value
        // DrawRewardList also uses.
        const Blend blend(DX_BLEND_ALPHA, f < 10 ? 300 - 10 * f : 200);
        FillScreen(0);
    }
    {
        const Blend blend(DX_BLEND_ALPHA, f < 10 ? 12 * f : 255);
        dx_draw_image(0, 48, Scl_Other[0], 1);
    }
    if (f >= 10)
        DrawAchievementGrid(GridLook::Growing(f - 10), false);
    if (f >= 60) {
        // The flash starts at 450 and so stays above 255 through frame 69 (270), then falls to 10
        // by frame 82 while the picture grows.
        const Blend blend(DX_BLEND_ADD, 450 - 20 * (f - 60));
        for (int k = 0; k < kAchievementCells; ++k)
            if (UnlockFlash[k] != 0)
                dx_draw_image_rotated(CellX(k), CellY(k), 0.8 + 0.024 * (f - 60), 0.0, Base_Other0, 1);
    }
    // The white sheet passes 0 at frame 30 and reaches 232 at frame 59, just before the flashes
    // begin. From frame 60 it restarts at 80 and is back to 0 at frame 80.
    const Blend blend(DX_BLEND_ADD, f < 60 ? 8 * f - 240 : 320 - 4 * f);
    FillScreen(dx_get_color(255, 255, 255));
}

void CTown::DrawRewardList()
{
    const int f = system->SceneFrame;
    {
        const Blend blend(DX_BLEND_ALPHA, 200);
        FillScreen(0);
    }
    dx_draw_image(0, 48, Scl_Other[0], 1);
    DrawAchievementGrid(GridLook::Settled(), false);
    // The window reaches down past the last reward row, to the screen's foot at most.
    int rows = 0;
    // Rows are placed by queue index, so the height follows the last filled slot and not the
    // number of rewards.
    for (int i = 0; i < kRewardQueueSize; ++i)
        if (RewardQueue[i] >= 1)
            rows = i + 1;
    // Three rows end the window at 340 + 63 + 12 = 415. Twelve would give 604 and are held to 600.
    const int bottom = std::min(kRewardRowTop + kRewardRowStep * rows + kRewardWindowMargin, kScreenFoot);
    system->DrawAlertBoxTo(system->AlertPicture, CSystem::AlertPlace::Centred, bottom, f < 5 ? 0.2 * f : 1.0);
    {
        const Blend blend(DX_BLEND_ALPHA, 50 * f);
        party_draw::Text(128, 244, kWhite, system->Font16, "実績開放ボーナスにより、以下の報酬を入手しました！");
    }
    for (int i = 0; i < kRewardQueueSize; ++i) {
        const int code = RewardQueue[i];
        if (code < 1)
            continue;
        dx_draw_image(420, kRewardRowTop + kRewardRowStep * i, system->ChoiceBar_L[0], 1);
        // Codes from kMoneyReward on are money, as the payment treats them.
        if (code >= kMoneyReward)
            dx_draw_text_formatted(428, kRewardRowTop + 2 + kRewardRowStep * i, kWhite, system->Font16,
                "パーティ所持金額＋%d", code - kMoneyReward);
        else if (code < kItemIds)
            dx_draw_text_formatted(428, kRewardRowTop + 2 + kRewardRowStep * i, kWhite, system->Font16,
                RewardFormat(code), ItemName(code));
    }
}

void CTown::DrawRewardFade()
{
    const int f = system->SceneFrame;
    {
        // This veil, the board and the grid all start from the values DrawRewardList ends on. The
        // veil reaches 0 at frame 20, and the board is at 8 on frame 19.
        const Blend blend(DX_BLEND_ALPHA, 200 - 10 * f);
        FillScreen(0);
    }
    {
        const Blend blend(DX_BLEND_ALPHA, 255 - 13 * f);
        dx_draw_image(0, 48, Scl_Other[0], 1);
    }
    DrawAchievementGrid(GridLook::Fading(f), false);
}
