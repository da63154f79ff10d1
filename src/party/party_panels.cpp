/*
 * Draws the formation as large or small character panels, and one character's equipment as four
 * lines. The row methods work out positions and pass each formation slot's roster number to the
 * panel methods, which handle empty slots themselves. DrawPanel hands its gauges on to the bar
 * methods. Tints and blends are scoped objects, so the braces decide which pictures they affect.
 */
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <cstdio>

using namespace party_draw;

namespace {

constexpr int kEmptyPanelAlpha = 150;
// The panel width of 176 plus a gap of 6.
constexpr int kPanelStep = 182;
constexpr int kStripY = 487;
constexpr int kFrontRowY = 494;

} // namespace

void CParty::DrawPanel(int x, int y, int n, int r, int g, int b)
{
    // With drawing off the panel shows nothing, and measuring its texts and working out its bars took most of a town
    // frame's time in the long plays.
    if (!platform::HeadlessDrawing())
        return;
    // 0 marks an empty slot, so it is refused whatever its flag says. Joined also refuses numbers
    // outside 0-99, which keeps the index into Characters within range.
    if (n == 0 || !Joined(n)) {
        const Blend translucent(DX_BLEND_ALPHA, kEmptyPanelAlpha);
        Picture(x, y, CharaBase0);
        return;
    }
    const CCharacter& c = *Characters[n];
    {
        // Only the backing takes the caller's colour: full brightness returns at the closing
        // brace, before the face and texts are drawn.
        const Brightness tint(r, g, b);
        Picture(x, y, CharaBase1);
    }
    Picture(x, y, CharaBase3);
    PictureOnBottom(x, y + 52, c.FacePicture);
    TextRightAligned(x + 180, y + 36, system->Font16, c.ShortName.c_str());
    // Sixteen bytes hold the longest case: "Lv", eleven characters of a negative int and the
    // terminator make 14.
    char level[16];
    std::snprintf(level, sizeof level, "Lv%d", c.Level);
    TextRightAligned(x + 166, y + 20, system->Font16, level);

    Picture(x + 18, y + 60, HPMPBase);
    DrawHpBar(x + 19, y + 61, c.Hp, c.StatFinal[0]);
    DrawMpBar(x + 19, y + 77, c.Mp, c.StatFinal[1]);
    DrawTpBar(x + 19, y + 96, c.Tp, c.StatFinal[2]);
    // Drawn after the bars so that it lies on top where they overlap.
    Picture(x + 22, y + 51, HPMPTP);
}

void CParty::DrawFrontRow(int r, int g, int b)
{
    // The strip is multiplied onto the screen twice, at 255 and then 100. The blend ends with each
    // pass, so the panels that follow are drawn normally.
    for (int strength : { 255, 100 }) {
        const Blend shade(DX_BLEND_MUL, strength);
        Picture(0, kStripY, PartyBase);
    }
    for (int i = 0; i < kFrontRowSlots; ++i) {
        DrawPanel(10 + kPanelStep * i, kFrontRowY, FormationSlots[i], r, g, b);
    }
}

void CParty::DrawAllPanels(int r, int g, int b)
{
    for (int strength : { 255, 100 }) {
        const Blend shade(DX_BLEND_MUL, strength);
        Picture(0, kStripY, PartyBase);
    }
    for (int i = 0; i < kFormationSlots; ++i) {
        const int row = i / 4, column = i % 4;
        // The extra 6 px lift applies once, between the front row and those above. Slot 5 is row
        // 1, column 1: x 10 + 182 + 20 = 212, y 494 - 110 - 6 = 378. Row 2 lies at y 268.
        DrawPanel(10 + kPanelStep * column + 20 * row, kFrontRowY - 110 * row - (row > 0 ? 6 : 0), FormationSlots[i], r,
            g, b);
    }
}

void CParty::DrawPanelSmall(int x, int y, int n)
{
    Picture(x, y, CharaBase2);
    if (n == 0 || !Joined(n)) {
        return;
    }
    const CCharacter& c = *Characters[n];
    PictureOnBottom(x, y + 52, c.FacePicture);
    TextRightAligned(x + 170, y + 36, system->Font16, c.ShortName.c_str());
    char level[16];
    std::snprintf(level, sizeof level, "Lv%d", c.Level);
    TextRightAligned(x + 170, y + 20, system->Font16, level);
}

void CParty::DrawAllPanelsSmall(int x, int y)
{
    for (int i = 0; i < kFormationSlots; ++i) {
        // Slot 9 is row 2, column 1, and lands at x + 206, y - 112.
        DrawPanelSmall(x + kPanelStep * (i % 4) + 12 * (i / 4), y - 56 * (i / 4), FormationSlots[i]);
    }
}

void CParty::DrawEquipment(int n, int x, int y)
{
    const bool shown = n != 0 && Joined(n);
    {
        // Without a character to show, the four plates still appear at half brightness and the
        // method stops before the texts.
        const Brightness dim(shown ? 255 : 128);
        for (int i = 0; i < kEquipSlots; ++i) {
            Picture(x + 8 * i, y + 22 * i, system->ChoiceBar_L[0]);
            if (i == 0) {
                const Blend shade(DX_BLEND_MUL, 255);
                Picture(x, y, system->ChoiceBar_L[0]);
            }
        }
    }
    if (!shown) {
        return;
    }
    const CCharacter& c = *Characters[n];
    for (int i = 0; i < kEquipSlots; ++i) {
        const int tx = x + 8 * i + 10, ty = y + 22 * i + 2;
        const int id = c.EquipSlots[i];
        // An id that is negative or past the item table leaves its line blank, without the
        // empty-slot word.
        if (id == 0) {
            EmptySlotText(tx, ty, system->Font16);
        } else if (id > 0 && id < kItemIds) {
            const char* name = equipList != nullptr ? equipList->EquipName[id] : "";
            // The level is kept per item id, not per wearer, so two characters wearing the same
            // item show the same "+n".
            if (EquipLevel[id] == 0) {
                Text(tx, ty, kWhite, system->Font16, name);
            } else {
                dx_draw_text_formatted(tx, ty, kWhite, system->Font16, "%s+%d", name, EquipLevel[id]);
            }
        }
    }
}
