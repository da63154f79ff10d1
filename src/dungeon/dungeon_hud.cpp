/*
 * Draws the status figures and two maps of the floor, the mini map around the party and the full
 * map, in one slanted projection: a step in x moves 6 right and 3 down, a step in y 6 left and 3
 * down. The callers of DrawMapIcons pass in the screen point of cell (0, 0), so cells and marker
 * icons line up. Draw brightness and blend mode are global drawing state, so whoever changes them
 * has to put them back before the next picture.
 */
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_view.h"
#include "dungeon/event_list.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"

namespace {
constexpr int kMiniMapCentreX = 651;
constexpr int kMiniMapCentreY = 115;
constexpr double kIconScale = 1.5;

// These values index MiniMapPieces, so their order must match the order of the pictures in it.
enum MiniMapPiece { kFramePlain, kFrameTinted, kMapCell, kLeaderMark, kMarkerBase, kMarkerTop, kStairsMark };

void DrawIcon(const CSystem& system, int x, int y, int picture, double angle = 0.0)
{
    system.DrawRotated(x, y, kIconScale, angle, picture, 1, 0, 0);
}

/// Both maps draw an explored cell white where a light reaches it and tinted red where none does.
void SetCellBrightness(const CDungeon& dungeon, int x, int y)
{
    // Leaves the brightness changed; both callers set it back to white after their cell loop.
    if (CellLit(dungeon, x, y))
        dx_set_draw_bright(255, 255, 255);
    else
        dx_set_draw_bright(255, 150, 150);
}

// The icon of a marker kind at its map point, in the blend mode in force.
void DrawMarkerIcon(const CSystem& system, const CDungeon& dungeon, int kind, int mx, int my)
{
    const auto& pieces = dungeon.MiniMapPieces;
    switch (kind) {
    case 1:
    case 2:
        // The second pass multiplies the base onto the first and darkens it. Both kinds share the
        // stairs mark, turned by half for kind 2. The blend mode is left at none, whatever the
        // caller had set.
        DrawIcon(system, mx, my + 1, pieces[kMarkerBase]);
        dx_set_blend_mode(DX_BLEND_MUL, 255);
        DrawIcon(system, mx, my + 1, pieces[kMarkerBase]);
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        DrawIcon(system, mx - 1, my - 6, pieces[kStairsMark], kind == 2 ? kHalfTurn : 0.0);
        return;
    case 3:
    case 4:
    case 7:
        if (kind == 7)
            dx_set_draw_bright(200, 0, 255);
        else
            dx_set_draw_bright(0, 255, 128);
        DrawIcon(system, mx - 1, my + 1, pieces[kMarkerBase]);
        dx_set_draw_bright(255, 255, 255);
        DrawIcon(system, mx, my - 5, pieces[kMarkerTop]);
        return;
    case 8:
        dx_set_draw_bright(200, 0, 255);
        DrawIcon(system, mx - 1, my + 1, pieces[kMarkerBase]);
        dx_set_draw_bright(255, 255, 255);
        return;
    case 9:
    case 10: return;
    // Other kinds get a red base, drawn again additively to make it glow, and a top in plain
    // colours.
    default:
        dx_set_draw_bright(255, 0, 0);
        DrawIcon(system, mx - 1, my + 1, pieces[kMarkerBase]);
        dx_set_blend_mode(DX_BLEND_ADD, 128);
        DrawIcon(system, mx - 1, my + 1, pieces[kMarkerBase]);
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        dx_set_draw_bright(255, 255, 255);
        DrawIcon(system, mx - 1, my - 4, pieces[kMarkerTop]);
        return;
    }
}
} // namespace

void CDungeon::DrawHud()
{
    // The mini map looks at every cell around the party: with drawing off, work for nothing shown.
    if (!platform::HeadlessDrawing())
        return;
    dx_draw_image(0, 0, MiniMapPieces[kFramePlain], 1);
    dx_set_draw_bright(FloorTint.r, FloorTint.g, FloorTint.b);
    dx_draw_image(0, 0, MiniMapPieces[kFrameTinted], 1);
    dx_set_draw_bright(255, 255, 255);

    system->DrawNumber(Floor, 750, 40, 2, 1);
    // The gauge is shown in tenths: 456 is drawn as 45, a dot and 6.
    system->DrawNumber(EncounterGauge / 10, 744, 161, 3, 1);
    dx_draw_image(760, 161, system->NumberM[CSystem::kDigitDot], 1);
    system->DrawNumber(EncounterGauge % 10, 767, 161, 3, 1);
    dx_draw_image(784, 172, system->NumberS[12], 1);

    const CellRange range = MiniMapRange(PosX, PosY);
    // The origin is shifted so the leader's cell lands on the centre. At (10, 4) originX is 651 -
    // 60 + 24 = 615, and the cell's own 60 - 24 brings it back to 651.
    const int originX = kMiniMapCentreX - 6 * PosX + 6 * PosY;
    const int originY = kMiniMapCentreY - 3 * PosX - 3 * PosY;
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            if (ExploredMap[x][y] != 1)
                continue;
            SetCellBrightness(*this, x, y);
            dx_draw_image_rotated(
                originX + 6 * x - 6 * y, originY + 3 * x + 3 * y, 1.0, 0.0, MiniMapPieces[kMapCell], 1);
        }
    }
    dx_set_draw_bright(255, 255, 255);
    dx_draw_image_rotated(kMiniMapCentreX, kMiniMapCentreY, 1.0, 0.0, MiniMapPieces[kLeaderMark], 1);
    DrawMapIcons(range, originX, originY);
}

void CDungeon::DrawMapIcons(const CellRange& range, int originX, int originY)
{
    for (const auto& marker : eventList->Markers) {
        if (!marker || !eventList->IsLive(marker->EventNumber))
            continue;
        const int x = marker->X, y = marker->Y;
        if (x < range.x0 || x > range.x1 || y < range.y0 || y > range.y1 || !MarkerIconShown(*this, x, y))
            continue;
        DrawMarkerIcon(*system, *this, marker->SymbolKind, originX + 6 * x - 6 * y, originY + 3 * x + 3 * y);
    }
}

void CDungeon::DrawFullMap(int offsetX, int offsetY)
{
    for (int y = 1; y < kMapSize; ++y) {
        for (int x = 1; x < kMapSize; ++x) {
            if (ExploredMap[x][y] != 1)
                continue;
            SetCellBrightness(*this, x, y);
            system->DrawRotated(
                offsetX + 6 * x - 6 * y, offsetY + 3 * x + 3 * y, 1.0, 0.0, MiniMapPieces[kMapCell], 1, 0, 0);
        }
    }
    dx_set_draw_bright(255, 255, 255);
    const int lx = offsetX + 6 * PosX - 6 * PosY, ly = offsetY + 3 * PosX + 3 * PosY;
    // Until frame 20 the leader mark and icons share the caller's fade-in; from then on the pulse
    // ends by setting the blend mode to none, so they are drawn opaque.
    if (system->SceneFrame >= 20) {
        dx_set_blend_mode(DX_BLEND_ALPHA, 180 - 2 * system->SecondFrame);
        dx_draw_image_rotated(lx, ly, 2.0 + system->SecondFrame / 20.0, 0.0, MiniMapPieces[kLeaderMark], 1);
        dx_set_blend_mode(DX_BLEND_NONE, 0);
    }
    dx_draw_image_rotated(lx, ly, 1.0, 0.0, MiniMapPieces[kLeaderMark], 1);
    DrawMapIcons({ 0, kMapSize - 1, 0, kMapSize - 1 }, offsetX, offsetY);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}
