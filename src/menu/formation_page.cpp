// The formation page: pick an occupied slot, then any other slot; the two panels slide off, swap and slide back.
// The page cannot be left while the front row is empty.
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "town/town.h"

using party_draw::Blend;
using party_draw::Brightness;
using namespace camp;

namespace {

constexpr int kSwapFrame = 10;
constexpr int kSwapFrames = 20;
constexpr int kRingFrames = 7;

} // namespace

// Slots are numbered from the bottom row up, four to a row, so up adds 4 and wraps from the top
// row by 8: slot 9 goes up to 1, slot 1 down to 9, slot 3 right to 0. One direction is taken per
// call, up before the others. The equipment page shares this and restarts its marker when true
// comes back.
bool CMenu::MoveSlotCursor(int& cursor)
{
    CSystem& s = *system;
    const int row = cursor / 4;
    if (s.GetInput(CSystem::kInputUp))
        cursor += row < 2 ? 4 : -8;
    else if (s.GetInput(CSystem::kInputDown))
        cursor += row > 0 ? -4 : 8;
    else if (s.GetInput(CSystem::kInputRight))
        cursor += cursor % 4 == 3 ? -3 : 1;
    else if (s.GetInput(CSystem::kInputLeft))
        cursor += cursor % 4 == 0 ? 3 : -1;
    else
        return false;
    s.PlaySe(s.SeSelect);
    return true;
}

void CMenu::UpdateFormation()
{
    CSystem& s = *system;
    int* slots = party->FormationSlots;
    const bool moved = s.GetInput(CSystem::kInputUp) || s.GetInput(CSystem::kInputDown)
        || s.GetInput(CSystem::kInputRight) || s.GetInput(CSystem::kInputLeft);
    if (FormationState == kFormationFirst) {
        ++FormationTimer;
        if (moved) {
            MoveSlotCursor(FormationFirst);
        } else if (s.GetInput(CSystem::kInputDecide)) {
            // The first choice must hold a member. The second may be empty, and then the swap
            // simply moves the member there.
            if (slots[FormationFirst] == 0) {
                s.PlaySe(s.SeError);
                return;
            }
            // Restarting the timer makes the rings close in again for the second choice. Its
            // cursor starts on the first slot, where deciding is refused, so it has to be moved
            // before a swap.
            FormationTimer = 0;
            FormationSecond = FormationFirst;
            SetState(FormationState, kFormationSecond, s.SeDecide);
        } else if (s.GetInput(CSystem::kInputCancel)) {
            // Slots 0 to 3 are the front row, and one member in any of them is enough to leave.
            if (slots[0] == 0 && slots[1] == 0 && slots[2] == 0 && slots[3] == 0) {
                s.PlaySe(s.SeError);
                return;
            }
            FormationFirst = 0;
            FormationTimer = 0;
            SetState(MenuPage, kPageMain, s.SeCancel);
        }
    } else if (FormationState == kFormationSecond) {
        ++FormationTimer;
        if (moved) {
            MoveSlotCursor(FormationSecond);
        } else if (s.GetInput(CSystem::kInputDecide)) {
            if (FormationSecond == FormationFirst || slots[FormationFirst] == 0) {
                s.PlaySe(s.SeError);
                return;
            }
            SetState(FormationState, kFormationSwapping, s.SeDecide);
        } else if (s.GetInput(CSystem::kInputCancel)) {
            SetState(FormationState, kFormationFirst, s.SeCancel);
        }
    } else if (FormationState == kFormationSwapping) {
        // Tested for equality because a swap repeated on a later frame would put the members back.
        // Frame 10 is when both panels are farthest out, so the exchange happens out of sight.
        if (s.SceneFrame == kSwapFrame)
            std::swap(slots[FormationFirst], slots[FormationSecond]);
        if (s.SceneFrame == kSwapFrames) {
            // The cursor follows the member picked first, who now stands in the second slot.
            FormationFirst = FormationSecond;
            SetState(FormationState, kFormationFirst);
        }
    }
}

void CMenu::DrawRings(int slot, int timer, int r, int g, int b)
{
    const CSystem& s = *system;
    const int x = SlotX(slot) + 94, y = SlotY(slot) + 52;
    // Two degrees a frame, taken from the play clock, so the turn runs on across seconds and does
    // not jump when the timer restarts.
    const double turn = 2.0 * (s.PlaySeconds * 60 + s.SecondFrame) * kDegree;
    // At timer 0 the ring is drawn at scale 2.6 and its glow at 3.9; they close to 0.5 and 0.75 by
    // timer 7 and stay there.
    const int shrink = timer < kRingFrames ? kRingFrames - timer : 0;
    const Brightness tint(r, g, b);
    {
        const Blend glow(DX_BLEND_ADD, 100);
        s.DrawRotated(x, y, 0.75 + 0.45 * shrink, -turn, town->AcsCircleS, 1, 0, 0);
    }
    s.DrawRotated(x, y, 0.5 + 0.3 * shrink, turn, town->AcsCircleS, 1, 0, 0);
}

// An occupied slot gets the plate added twice, so it shines brighter than an empty one. A negative
// timer leaves out the rings, for a caller with its own: DrawFormation passes -1 for the second
// choice and adds red rings afterwards.
void CMenu::DrawPickMarker(int slot, int timer)
{
    const int x = SlotX(slot), y = SlotY(slot);
    const int n = party->FormationSlots[slot];
    const bool occupied = n > 0 && n < kRosterSize && party->Characters[n];
    {
        const Blend glow(DX_BLEND_ADD, 255);
        for (int k = 0; k < (occupied ? 2 : 1); ++k)
            dx_draw_image(x, y, party->CharaBase1, 1);
    }
    if (occupied) {
        const CCharacter& c = *party->Characters[n];
        party_draw::PictureOnBottom(x, y + 52, c.FacePicture);
        {
            const Blend glow(DX_BLEND_ADD, 75);
            party_draw::PictureOnBottom(x, y + 52, c.FacePicture);
        }
        party_draw::TextRightAligned(x + 180, y + 36, system->Font16, c.ShortName.c_str());
        // Sixteen bytes are enough for "Lv", any 32-bit int with its sign, and the closing zero.
        char level[16];
        std::snprintf(level, sizeof level, "Lv%d", c.Level);
        // The level falls where the panel under the marker writes it: two copies 14 pixels apart read "LvLv1".
        party_draw::TextRightAligned(x + 166, y + 20, system->Font16, level);
    }
    if (timer >= 0)
        DrawRings(slot, timer, 0, 255, 255);
}

// Keeps the first pick visible during the second choice and the swap. It turns the opposite way to
// the main ring of DrawRings at half its speed, and has no closing-in.
void CMenu::DrawFirstChoiceMark()
{
    const CSystem& s = *system;
    const Brightness tint(0, 255, 255);
    const Blend glow(DX_BLEND_ADD, 255);
    s.DrawRotated(SlotX(FormationFirst) + 94, SlotY(FormationFirst) + 52, 0.5,
        -(s.PlaySeconds * 60 + s.SecondFrame) * kDegree, town->AcsCircleS, 1, 0, 0);
}

void CMenu::DrawFormation()
{
    const int frame = system->SceneFrame;
    DrawBackground();
    DrawDimmedMain(true);
    dx_draw_text_formatted(12, 12, kWhite, system->Font16, "%s",
        FormationState == kFormationFirst ? "隊列変更を行う一人目のキャラを選択"
                                          : "隊列変更を行う二人目のキャラを選択");
    if (FormationState == kFormationFirst) {
        DrawPartyStrip();
        DrawPickMarker(FormationFirst, FormationTimer);
        return;
    }
    if (FormationState == kFormationSecond) {
        DrawPartyStrip();
        DrawPickMarker(FormationSecond, -1);
    } else {
        // The panels are drawn one by one in this state because two of them need a shift, so the
        // strip's base has to be drawn here too.
        for (int strength : { 255, 100 }) {
            const Blend blend(DX_BLEND_MUL, strength);
            dx_draw_image(0, 487, party->PartyBase, 1);
        }
        // The still panels go first, so the two moving ones pass over them.
        for (int i = 0; i < kFormationSlots; ++i)
            if (i != FormationFirst && i != FormationSecond)
                party->DrawPanel(
                    SlotX(i), SlotY(i), party->FormationSlots[i], kStripTint[0], kStripTint[1], kStripTint[2]);
        // Out by 90 pixels a frame to 900 at frame 10, then back the same way: 450 at frame 15 and
        // 0 at frame 20.
        const int away = frame <= kSwapFrame ? 90 * frame : 900 - 90 * (frame - kSwapFrame);
        for (int i = 0; i < kFormationSlots; ++i) {
            if (i != FormationFirst && i != FormationSecond)
                continue;
            // The first slot's panel leaves to the right and the second's to the left. The slots
            // are read anew each frame, so after the swap each panel comes back showing the
            // other's member.
            const int shift = i == FormationFirst ? away : -away;
            party->DrawPanel(
                SlotX(i) + shift, SlotY(i), party->FormationSlots[i], kStripTint[0], kStripTint[1], kStripTint[2]);
        }
    }
    DrawFirstChoiceMark();
    DrawRings(FormationSecond, FormationTimer, 255, 50, 50);
}
