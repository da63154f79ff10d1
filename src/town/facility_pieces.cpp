// The pieces every facility screen shares: state changes with their sound, the menu and roster-grid cursors, the
// menu page, the alert window and the yes/no pair.
#include "town/facility_pieces.h"

#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/number_sizes.h"
#include "system/screen.h"
#include "system/system.h"
#include "town/town.h"

#include <algorithm>

using party_draw::Blend;
using party_draw::Brightness;

namespace {

// Down reads two entries ahead, so 97 is the last index from which it may look, reaching list[99].
// The list must hold at least 100 elements.
constexpr int kLastGridIndex = 97;
constexpr int kAlertOpenFrames = 5;

} // namespace

// Works on the flat index of the entry under the cursor and looks at the target entry before
// changing anything, which is why a refused move leaves both values alone. It plays no sound
// itself; StepRosterGrid does that.
bool RosterGridMove(const std::int32_t* list, int input, int& cursor, int& topRow)
{
    // Two entries make a row: cursor 5 with topRow 3 is index 11, the right column of list row 5.
    const int p = cursor + 2 * topRow;
    switch (input) {
    case CSystem::kInputUp:
        // The index test comes first so that list[p - 2] is not read before the start of the list.
        if (p < 2 || list[p - 2] == -1)
            return false;
        if (cursor < 2)
            --topRow;
        else
            cursor -= 2;
        return true;
    case CSystem::kInputDown:
        if (p > kLastGridIndex || list[p + 2] == -1)
            return false;
        // Cursor values 12 and 13 are the seventh visible row. From there the list moves and the
        // cursor stays where it is.
        if (cursor < 2 * (kRosterGridCursorRows - 1))
            cursor += 2;
        else
            ++topRow;
        return true;
    case CSystem::kInputLeft:
    case CSystem::kInputRight:
        // Both arrows switch the column.
        if (cursor % 2 == 0) {
            // The last row may hold only a left entry, and then the right column is refused.
            if (list[p + 1] == -1)
                return false;
            ++cursor;
        } else {
            if (list[p - 1] == -1)
                return false;
            --cursor;
        }
        return true;
    default: return false;
    }
}

void CTown::DrawVeil(int alpha)
{
    DarkenScreen(alpha);
}

void CTown::Play(Se se) const
{
    switch (se) {
    case Se::None: break;
    case Se::Select: system->PlaySe(system->SeSelect); break;
    case Se::Decide: system->PlaySe(system->SeDecide); break;
    case Se::Cancel: system->PlaySe(system->SeCancel); break;
    case Se::Error: system->PlaySe(system->SeError); break;
    }
}

// The next state is passed by value, so a caller may hand in an expression on the same variable,
// such as state + 1.
void CTown::GoTo(int& state, int next, Se se, FrameRule frame)
{
    state = next;
    if (frame == FrameRule::Reset)
        system->SceneFrame = 0;
    Play(se);
}

// Returns true when an arrow was pressed, so the caller can skip its other keys for that frame.
// The list needs at least one row; with a single row the cursor stays at 0 and the sound still
// plays.
bool CTown::StepMenuCursor(int& cursor, int rows)
{
    if (system->GetInput(CSystem::kInputUp))
        cursor = cursor == 0 ? rows - 1 : cursor - 1;
    else if (system->GetInput(CSystem::kInputDown))
        cursor = cursor == rows - 1 ? 0 : cursor + 1;
    else
        return false;
    Play(Se::Select);
    return true;
}

// Takes the first pressed arrow in the order up, down, left, right. It returns true even when the
// move is refused, because the input has been used up; only a move that succeeds is heard.
bool CTown::StepRosterGrid(int& cursor, int& topRow)
{
    for (int input : { CSystem::kInputUp, CSystem::kInputDown, CSystem::kInputLeft, CSystem::kInputRight }) {
        if (!system->GetInput(input))
            continue;
        if (RosterGridMove(party->RosterList, input, cursor, topRow))
            Play(Se::Select);
        return true;
    }
    return false;
}

// Slot numbers grow upwards, so up adds 4 and wraps from the top row with -8: 5 goes to 9, and 9
// to 1. Left and right stay in the row: right from 7 gives 4.
bool CTown::StepFormationGrid(int& slot)
{
    if (system->GetInput(CSystem::kInputUp))
        slot += slot >= 8 ? -8 : 4;
    else if (system->GetInput(CSystem::kInputDown))
        slot += slot < 4 ? 8 : -4;
    else if (system->GetInput(CSystem::kInputRight))
        slot += slot % 4 == 3 ? -3 : 1;
    else if (system->GetInput(CSystem::kInputLeft))
        slot += slot % 4 == 0 ? 3 : -1;
    else
        return false;
    Play(Se::Select);
    return true;
}

bool CTown::StepYesNo(int& cursor, Se se)
{
    if (!system->GetInput(CSystem::kInputLeft) && !system->GetInput(CSystem::kInputRight))
        return false;
    // Swaps 0 and 1, so the cursor must hold one of these two beforehand.
    cursor = 1 - cursor;
    Play(se);
    return true;
}

void CTown::DrawFacilityMenuRows(int bar, std::span<const char* const> labels, int cursor, unsigned greyRows)
{
    for (int i = 0; i < int(labels.size()); ++i) {
        const int y = 70 + 22 * i;
        const int x = i == cursor ? -40 : -64;
        dx_draw_image(x, y, bar, 1);
        if (i == cursor) {
            const Blend blend(DX_BLEND_ADD, 255);
            dx_draw_image(x, y, bar, 1);
        }
        // Bit i belongs to row i, so a mask of 4 greys the third row. Grey is only a colour here
        // and does not keep the cursor off the row.
        const bool grey = (greyRows >> i & 1u) != 0;
        party_draw::Text(x + 120, y + 2, grey ? dx_get_color(128, 128, 128) : kWhite, system->Font16, labels[i]);
    }
}

void CTown::DrawFacilityMenuPage(const FacilityMenu& menu)
{
    system->DrawImage(382, 63, CirclePanorama[menu.panorama], 1, 1);
    DrawSlidingPortrait(menu.keeper, menu.keeperShift);
    DrawLocationPlate(0);
    DrawFacilityMenuRows(menu.bar, menu.labels, menu.cursor, menu.greyRows);
    const TownTint& t = menu.tint;
    {
        // The tint lasts until the closing brace. The front row gets the same colour through its
        // arguments, and the upper bar and help line are drawn without it.
        const Brightness tint(t.r, t.g, t.b);
        system->DrawImage(0, 0, GradeAccessory, 1, 1);
        system->DrawImage(0, 0, SideAccessory00, 1, 1);
        const Blend blend(DX_BLEND_ADD, 100);
        system->DrawImage(0, 0, SideAccessory00, 1, 1);
    }
    party->DrawFrontRow(t.r, t.g, t.b);
    system->DrawImage(0, 0, UpperAccessory, 1, 1);
    party_draw::Text(12, 12, kWhite, system->Font16, menu.help);
}

void CTown::DrawAlertWindow(std::span<const char* const> lines, int frame, TownTint tint)
{
    DrawAlertBox(lines, frame, tint, false);
}

void CTown::DrawQuestionWindow(std::span<const char* const> lines, int cursor, int frame)
{
    // The box comes first so that the answers lie on top of it.
    DrawAlertBox(lines, frame, {}, true);
    system->DrawAnswers(cursor, AcsCircleS, frame, {});
}

void CTown::DrawAlertBox(std::span<const char* const> lines, int frame, TownTint tint, bool asking)
{
    {
        const Brightness colour(tint.r, tint.g, tint.b);
        // The window grows by a fifth each frame: frame 3 gives 0.6, and from frame 5 it is full.
        const double height = frame < kAlertOpenFrames ? 0.2 * frame : 1.0;
        if (asking)
            system->DrawAlertBoxTo(
                system->AlertPicture, CSystem::AlertPlace::Centred, CSystem::kQuestionBoxBottom, height);
        else
            system->DrawScaledRotatedF(400, 280, 1.0, height, 0.0, system->AlertPicture, 0);
    }
    // The text stands outside the brightness block, so a tint colours the window but not the
    // lines. Its alpha passes 255 at frame 6.
    const Blend blend(DX_BLEND_ALPHA, 50 * frame);
    for (int k = 0; k < int(lines.size()); ++k)
        party_draw::Text(128, 244 + 18 * k, kWhite, system->Font16, lines[k]);
}

void CTown::DrawRedFrame(int x1, int y1, int x2, int y2)
{
    const unsigned red = dx_get_color(255, 0, 0);
    dx_draw_box(x1, y1, x2, y2, red, 0);
    dx_draw_box(x1 + 1, y1 + 1, x2 - 1, y2 - 1, red, 0);
}

void CTown::DrawTurningRings(int outer, int inner)
{
    // The angle follows the play time instead of SceneFrame, so the rings keep turning smoothly
    // when a page restarts its frame count. At 0.3 degrees a frame the outer ring takes 1200
    // frames for a turn; the inner one runs the other way at three times the speed.
    const int frames = system->PlaySeconds * 60 + system->SecondFrame;
    {
        const Blend blend(DX_BLEND_ADD, outer);
        system->DrawRotated(700, 500, 2.0, 0.3 * kDegree * frames, AcsCircleL, 1, 0, 1);
    }
    const Blend blend(DX_BLEND_ADD, inner);
    system->DrawRotated(700, 500, 1.0, -0.9 * kDegree * frames, AcsCircleL, 1, 0, 1);
}

void CTown::DrawLevelChange(int before, int after)
{
    dx_draw_image(52, 140, party->MiniLv, 1);
    system->DrawNumber(before, 70, 119, kSizeL, 0);
    // The triangles stand after the level's last digit, which reaches past x 130 from three digits on.
    constexpr int kLargeStep = 24, kLargeCell = 32;
    // The start depends on the digits of the old level: one digit gives 108 and is raised to 130,
    // two give 132 and three give 156.
    const int first = std::max(130, 70 + kLargeStep * (CSystem::CountDigits(before) - 1) + kLargeCell + 6);
    for (int i = 0; i < 3; ++i)
        dx_draw_image_rotated(first + 14 * i, 140, 0.4, 90 * kDegree, system->Triangle, 1);
    dx_draw_image(222, 140, party->MiniLv, 1);
    system->DrawNumber(after, 240, 119, kSizeL, 0);
}

void CTown::DrawListCounter(int x, int y, int position, int last)
{
    constexpr int kMediumStep = 15;
    constexpr int kSeparator = 11;
    // Both position and last count from 0 and are shown plus one. The separator follows the
    // digits: position 9 at x 100 prints 10, which puts it at 130 and the total at 142.
    const int after = x + kMediumStep * CSystem::CountDigits(position + 1);
    system->DrawNumber(position + 1, x, y, 3, 0);
    dx_draw_image(after, y + 11, system->NumberS[kSeparator], 1);
    system->DrawNumber(last + 1, after + 12, y + 11, 1, 0);
}
