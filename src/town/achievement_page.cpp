// The records facility's achievement page: the grid of cells with a cursor, and the texts of the cell under it as
// far as its state allows.
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "town/achievement_rows.h"
#include "town/achievement_text_rows.h"
#include "town/town.h"

#include <cstdio>

using party_draw::Blend;
using party_draw::Brightness;

namespace {

// Moves a wrapping cursor over the achievement grid and shows as much about the chosen cell as its
// state permits. The update step keeps the cursor as a row and a column, and the draw step joins
// them into one cell index for the name and the details. RecordsFrame, advanced by the update
// step, times the entrance of the grid and the cursor's glow, while SceneFrame times the board's
// fade-in. Cells from kFirstPlaceholderCell on show fixed texts for condition and reward in place
// of their own.
constexpr const char* kHiddenName = "？？？？？？？？";
constexpr const char* kPlaceholderCondition = "実績条件：？？？？？？？？？？？？？？？？";
constexpr const char* kPlaceholderReward = "獲得報酬：--------";

} // namespace

// Handles one input a frame: the directions are tried in the order up, down, right, left, and
// cancel is looked at only when none of them was given. Each direction wraps within its own row or
// column.
void CTown::UpdateAchievementPage()
{
    ++RecordsFrame;
    bool moved = true;
    if (system->GetInput(CSystem::kInputUp))
        RecordsRow = RecordsRow == 0 ? kGridRows - 1 : RecordsRow - 1;
    else if (system->GetInput(CSystem::kInputDown))
        RecordsRow = RecordsRow == kGridRows - 1 ? 0 : RecordsRow + 1;
    else if (system->GetInput(CSystem::kInputRight))
        RecordsCursor = RecordsCursor == kGridColumns - 1 ? 0 : RecordsCursor + 1;
    else if (system->GetInput(CSystem::kInputLeft))
        RecordsCursor = RecordsCursor == 0 ? kGridColumns - 1 : RecordsCursor - 1;
    else
        moved = false;
    if (moved) {
        // Only a move clears a new mark: the cell the page opens on keeps its own.
        party->AchievementNew[RecordsRow * kGridColumns + RecordsCursor] = 0;
        system->PlaySe(system->SeSelect);
    } else if (system->GetInput(CSystem::kInputCancel)) {
        RecordsState = kFacilityMenu;
        RecordsFrame = 0;
        system->SceneFrame = 0;
        // The cursor goes back to cell 0 on leaving, together with both frame counters.
        RecordsRow = 0;
        RecordsCursor = 0;
        system->PlaySe(system->SeCancel);
    }
}

void CTown::DrawAchievementPage()
{
    const int t = RecordsFrame;
    const int f = system->SceneFrame;
    DrawBackdrop(false);
    {
        const Blend blend(DX_BLEND_MUL, 255);
        dx_draw_image(0, 65, CursorBack, 1);
    }
    system->DrawImage(382, 63, CirclePanorama[1], 1, 1);
    // The portrait is loaded only while its character stands in the formation.
    const CCharacter* guide = party->Characters[4].get();
    if (guide != nullptr && guide->PortraitPicture > 0)
        DrawSlidingPortrait(guide->PortraitPicture);
    DrawLocationPlate(0);
    DrawRecordsMenuRows();
    {
        const Brightness tint(0, 150, 255);
        system->DrawImage(0, 0, SideAccessory00, 1, 1);
        const Blend blend(DX_BLEND_ADD, 100);
        system->DrawImage(0, 0, SideAccessory00, 1, 1);
    }
    party->DrawFrontRow(0, 150, 255);
    // Dark through: the board leaves the strip under the top frame uncovered, where the facility's name would show
    // with the screen effects off.
    FillScreen(0);
    {
        const Brightness tint(150, 200, 255);
        // The angle comes from the play clock and not from the page's own frames, so opening the
        // page does not restart the turning. Two seconds and 30 frames give 150 steps. The small
        // circle turns the other way at three times the speed of the large one.
        const double turn = (60 * system->PlaySeconds + system->SecondFrame) * kTenthDegree;
        {
            const Blend blend(DX_BLEND_ADD, 250);
            dx_draw_image_rotated(700, 500, 2.0, turn * 3, AcsCircleL, 1);
        }
        const Blend blend(DX_BLEND_ADD, 150);
        dx_draw_image_rotated(700, 500, 1.0, -turn * 9, AcsCircleL, 1);
    }
    {
        // The alpha climbs by 50 a frame, passes 255 at frame 6 and settles on 255 from frame 10.
        const Blend blend(DX_BLEND_ALPHA, f < 10 ? 50 * f : 255);
        dx_draw_image(0, 48, Scl_Other[0], 1);
    }
    DrawAchievementGrid(GridLook::Growing(t), true);

    const int cell = RecordsRow * kGridColumns + RecordsCursor;
    {
        // The glow swings over 100 frames, 50 up and 50 down. At t = 25 it is rising with red 175
        // and green 200, and at t = 75 it is falling through the same values; blue stays at 255.
        const int q = t / 50;
        const int r = t % 50;
        const bool rising = q % 2 == 0;
        const Brightness swing(rising ? 100 + 3 * r : 250 - 3 * r, rising ? 150 + 2 * r : 250 - 2 * r, 255);
        const Blend blend(DX_BLEND_ADD, 255);
        const bool growing = t < GridLook::kGrowFrames;
        // While the grid grows, the cursor ring follows the same scale, divided by four, and the
        // same angle. Afterwards it holds 0.25 and turns by 0.04 a frame, starting from angle 0.
        dx_draw_image_rotated(CellX(cell), CellY(cell), growing ? 0.166 * t / 4 : 0.25,
            growing ? 0.2 * t - 1.2 : 0.04 * (t - GridLook::kGrowFrames), AcsCircleS, 1);
    }
    dx_draw_image(0, 492, Scl_Other[4], 1);
    const int state = party->AchievementState[cell];
    if (state <= 0) {
        party_draw::Text(10, 496, 0x808080, system->Font16, kHiddenName);
    } else {
        // A revealed cell shows its real name at half brightness, an unlocked one at full
        // brightness.
        const Brightness grey(state == 1 ? 128 : 255);
        DrawAchievementName(10, 496, cell);
    }
    // The top frame is drawn after the board and the grid, and the page title after the frame, so
    // the title stays on top.
    system->DrawImage(0, 0, UpperAccessory, 1, 1);
    DrawAchievementDetails(20, 514, cell, state);
    party_draw::Text(12, 12, kWhite, system->Font16, "実績詳細の閲覧");
}

void CTown::DrawAchievementName(int x, int y, int cell)
{
    // The index is checked before it reaches the text table; a cell outside the grid draws
    // nothing.
    if (cell < 0 || cell >= kAchievementCells)
        return;
    party_draw::Text(x, y, kWhite, system->Font16, kAchievementTexts[cell].name);
}

// Builds the text in steps by state: the condition at once, the reward from state 1, the
// description from state 2. The lines are 18 pixels apart, so a call with y = 514 uses 514, 532,
// 550 and 568.
void CTown::DrawAchievementDetails(int x, int y, int cell, int state)
{
    if (cell < 0 || cell >= kAchievementCells)
        return;
    const AchievementText& text = kAchievementTexts[cell];
    const bool placeholder = cell >= kFirstPlaceholderCell;
    const int font = system->Font16;
    party_draw::Text(x, y, 0x50A0FF, font, placeholder ? kPlaceholderCondition : text.condition);
    if (state >= 1) {
        // This buffer stays unfilled for placeholder cells, which is fine only because the choice
        // below then takes the fixed text and never reads it.
        char reward[256];
        if (!placeholder)
            FormatRewardLine(cell, reward, sizeof reward);
        party_draw::Text(x, y + 18, 0x64C8C8, font, placeholder ? kPlaceholderReward : reward);
    }
    if (state >= 2) {
        party_draw::Text(x, y + 36, kWhite, font, text.lines[0]);
        // The second description line is optional and marked absent by a null pointer.
        if (text.lines[1] != nullptr)
            party_draw::Text(x, y + 54, kWhite, font, text.lines[1]);
    }
}

// Writes the rewards as one comma-separated line and folds equal neighbours into a count: codes A,
// B, B, 0 become "A、B×2". Only adjacent equals are folded, so the row must keep equal codes
// together.
void CTown::FormatRewardLine(int cell, char* out, size_t size) const
{
    const auto& rewards = kAchievementRows[cell].rewards;
    size_t used = std::snprintf(out, size, "獲得報酬：");
    // A zero ends the list. snprintf returns the length it wanted, not what it wrote, so after a
    // cut-off `used` can pass `size`; stopping then keeps `size - used` from wrapping round.
    for (size_t i = 0; i < rewards.size() && rewards[i] != 0 && used < size; ++i) {
        const int code = rewards[i];
        // The first of a run has already printed the count for the whole run, so the rest of it is
        // passed over.
        if (i > 0 && rewards[i - 1] == code)
            continue;
        size_t count = 1;
        while (i + count < rewards.size() && rewards[i + count] == code)
            ++count;
        const char* comma = i > 0 ? "、" : "";
        if (code >= kMoneyReward)
            used += std::snprintf(out + used, size - used, "%s所持金＋%d", comma, code - kMoneyReward);
        else if (count > 1)
            used += std::snprintf(out + used, size - used, "%s%s×%zu", comma, ItemName(code), count);
        else
            used += std::snprintf(out + used, size - used, "%s%s", comma, ItemName(code));
    }
}
