#include "dungeon/dungeon_view.h"

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "town/town.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kNoMirror = 0;
constexpr int kMirror = 1;

// Leader sheet row and mirroring by facing, standing and walking; index 0 up, 1 right, 2 down, 3 left.
struct LeaderPose {
    int standRow;
    int walkRow;
    int mirror;
};
constexpr LeaderPose kLeaderPoses[4]
    = { { 1, 3, kNoMirror }, { 0, 2, kMirror }, { 0, 2, kNoMirror }, { 1, 3, kMirror } };

// Index of a facing code (1 up, 2 right, 4 down, 8 left); -1 for anything else.
int FacingIndex(int facing)
{
    switch (facing) {
    case CDungeon::kUp: return 0;
    case CDungeon::kRight: return 1;
    case CDungeon::kDown: return 2;
    case CDungeon::kLeft: return 3;
    default: return -1;
    }
}

bool DrawnState(int state)
{
    return (state >= CDungeon::kStateIntro && state <= CDungeon::kStatePartyLost) || state == CDungeon::kStateToCamp
        || state == CDungeon::kStateFromCamp || state == CDungeon::kStateHardModeRefusal
        || state == CDungeon::kStatePushBack || state == CDungeon::kStateFloorRefused;
}

void DrawCentred(int x, int y, int picture)
{
    dx_draw_image_rotated(x, y, 1.0, 0.0, picture, 1);
}

} // namespace

ScreenOffset WalkScroll(int frame, int facing)
{
    if (frame < 0)
        return {};
    const int a = 50 * frame / 18;
    const int b = 25 * frame / 18;
    switch (facing) {
    case CDungeon::kUp: return { -a, b };
    case CDungeon::kRight: return { -a, -b };
    case CDungeon::kDown: return { a, -b };
    case CDungeon::kLeft: return { a, b };
    default: return {};
    }
}

ScreenOffset ViewCellCentre(int x, int y, int posX, int posY, ScreenOffset scroll)
{
    const int dx = x - posX, dy = y - posY;
    return { 400 + 50 * dx - 50 * dy + scroll.x, 250 + 25 * dx + 25 * dy + scroll.y };
}

CellRange ViewRange(int posX, int posY)
{
    return { std::max(0, posX - 12), std::min(CDungeon::kMapSize - 1, posX + 12), std::max(0, posY - 9),
        std::min(CDungeon::kMapSize - 1, posY + 12) };
}

CellRange MiniMapRange(int posX, int posY)
{
    return { std::max(0, posX - 12), std::min(CDungeon::kMapSize - 1, posX + 12), std::max(0, posY - 12),
        std::min(CDungeon::kMapSize - 1, posY + 12) };
}

bool CellLit(const CDungeon& dungeon, int x, int y)
{
    constexpr int kSteps[4][2] = { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } };
    for (const auto& step : kSteps) {
        const int nx = x + step[0], ny = y + step[1];
        if (CDungeon::InMap(nx, ny) && dungeon.WalkableMap[nx][ny] == 1 && dungeon.ExploredMap[nx][ny] != 1)
            return false;
    }
    return true;
}

bool MarkerIconShown(const CDungeon& dungeon, int x, int y)
{
    constexpr int kSteps[5][2] = { { 0, 0 }, { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } };
    for (const auto& step : kSteps) {
        const int nx = x + step[0], ny = y + step[1];
        if (CDungeon::InMap(nx, ny) && dungeon.WalkableMap[nx][ny] == 1 && dungeon.ExploredMap[nx][ny] == 1)
            return true;
    }
    return false;
}

void CDungeon::Draw()
{
    if (!DrawnState(DungeonState))
        return;
    const bool walking = DungeonState == kStateWalking;
    const ScreenOffset scroll = walking ? WalkScroll(system->SceneFrame, Facing) : ScreenOffset{};

    dx_set_draw_bright(FloorTint.r, FloorTint.g, FloorTint.b);
    if (Floor >= 19 && Floor <= 21) {
        dx_set_draw_bright(255, 255, 255);
        dx_draw_image(0, 0, FloorPieces[1], 1);
        dx_set_draw_bright(FloorTint.r, FloorTint.g, FloorTint.b);
    } else {
        dx_draw_image(0, 0, Backdrop, 1);
    }
    dx_set_blend_mode(DX_BLEND_ALPHA, 255);
    dx_draw_image(0, 0, BackdropGlow, 1);
    dx_set_blend_mode(DX_BLEND_ADD, 255);
    dx_draw_image(0, 0, BackdropGlow, 1);
    dx_set_draw_bright(255, 255, 255);
    if (Floor != 19 && Floor != 20)
        DarkenScreen(160);
    dx_set_blend_mode(DX_BLEND_ALPHA, 128);
    DrawCentred(400 + scroll.x, 300 + scroll.y, GridPicture);
    dx_set_blend_mode(DX_BLEND_NONE, 0);

    if (walking)
        DrawView(system->SceneFrame, Facing);
    else
        DrawView(0, 0);
    if (DungeonState != kStateIntro)
        DrawExploreSparkles();
    DrawAtmosphere();
    party->DrawFrontRow(FloorTint.r, FloorTint.g, FloorTint.b);
    if (DungeonState == kStateIntro)
        DrawCentred(400, 230, IntroMarker);
    DrawHud();
    if (town)
        system->DrawImage(0, 0, town->UpperAccessory, 1, 1);
    if (DungeonState == kStateIntro) {
        DrawFloorIntro();
        return;
    }
    DrawFloorTitleLine();
    DrawStateOverlay();
}

void CDungeon::DrawStoryView(bool titleLine)
{
    dx_set_draw_bright(FloorTint.r, FloorTint.g, FloorTint.b);
    dx_draw_image(0, 0, Backdrop, 1);
    dx_set_blend_mode(DX_BLEND_ALPHA, 255);
    dx_draw_image(0, 0, BackdropGlow, 1);
    dx_set_blend_mode(DX_BLEND_ADD, 255);
    dx_draw_image(0, 0, BackdropGlow, 1);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    dx_set_draw_bright(255, 255, 255);
    DarkenScreen(160);
    dx_set_blend_mode(DX_BLEND_ALPHA, 128);
    DrawCentred(400, 300, GridPicture);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    DrawView(0, 0);
    DrawAtmosphere();
    party->DrawFrontRow(FloorTint.r, FloorTint.g, FloorTint.b);
    if (town)
        system->DrawImage(0, 0, town->UpperAccessory, 1, 1);
    if (titleLine)
        DrawFloorTitleLine();
}

void CDungeon::DrawView(int frame, int facing)
{
    // With drawing off the cells' looks at their neighbours were most of a walking frame, for nothing shown.
    if (!platform::HeadlessDrawing())
        return;
    const ScreenOffset scroll = WalkScroll(frame, facing);
    const CellRange range = ViewRange(PosX, PosY);
    const bool effects = system->DungeonEffects == 0;

    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            if (NeighbourMask(x, y, 1) == 0)
                continue;
            const ScreenOffset c = ViewCellCentre(x, y, PosX, PosY, scroll);
            if (effects)
                DrawCentred(c.x, c.y, FloorGrounds[0]);
        }
    }
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            if (WalkableMap[x][y] != 1 || NeighbourMask(x, y, 1) == 0)
                continue;
            const ScreenOffset c = ViewCellCentre(x, y, PosX, PosY, scroll);
            DrawCentred(c.x, c.y, FloorGrounds[1]);
        }
    }
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            if (WalkableMap[x][y] != 1 || ExploredMap[x][y] != 1)
                continue;
            const ScreenOffset c = ViewCellCentre(x, y, PosX, PosY, scroll);
            if (effects)
                DrawCentred(c.x + 4, c.y, TileShadow);
            if (CellLit(*this, x, y))
                dx_set_draw_bright(255, 255, 255);
            else
                dx_set_draw_bright(255, 200, 150);
            DrawCentred(c.x, c.y - 10, WalkTiles[NeighbourMask(x, y, 0)]);
            dx_set_draw_bright(255, 255, 255);
        }
    }
    DrawViewObjects(range, scroll);
}

namespace {
// Lists what stands inside the view in the order its cells are drawn, row by row, and by slot within a cell.
template <typename Thing, size_t Slots, typename Keep>
int ListInView(const CellRange& range, const std::array<std::unique_ptr<Thing>, Slots>& slots,
    std::array<const Thing*, Slots>& listed, Keep keep)
{
    int count = 0;
    for (const auto& thing : slots)
        if (thing && thing->X >= range.x0 && thing->X <= range.x1 && thing->Y >= range.y0 && thing->Y <= range.y1
            && keep(*thing))
            listed[count++] = thing.get();
    std::stable_sort(listed.begin(), listed.begin() + count,
        [](const Thing* a, const Thing* b) { return a->Y != b->Y ? a->Y < b->Y : a->X < b->X; });
    return count;
}
} // namespace

void CDungeon::DrawViewObjects(const CellRange& range, ScreenOffset scroll)
{
    // Each cell looks only at the head of the two lists: scanning every slot for every cell of the view cost more than
    // the rest of a dungeon frame.
    std::array<const CEvent*, CEventList::kMarkerSlots> markers;
    const int markerCount = ListInView(range, eventList->Markers, markers,
        [&](const CEvent& marker) { return eventList->IsLive(marker.EventNumber); });
    std::array<const CWanderer*, kWandererSlots> wanderers;
    const int wandererCount = ListInView(range, Wanderers, wanderers, [](const CWanderer&) { return true; });
    int nextMarker = 0;
    int nextWanderer = 0;
    const auto at = [](const auto* thing, int x, int y) { return thing->X == x && thing->Y == y; };

    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            const ScreenOffset c = ViewCellCentre(x, y, PosX, PosY, scroll);
            const int decoration = DecorationMap[x][y];
            if (decoration > 0 && decoration < int(FloorGrounds.size()) && NeighbourMask(x, y, 1) != 0)
                DrawCentred(c.x, c.y, FloorGrounds[decoration]);
            for (; nextMarker < markerCount && at(markers[nextMarker], x, y); ++nextMarker) {
                const CEvent& marker = *markers[nextMarker];
                eventList->DrawEventSymbol(marker.SymbolKind, c.x, c.y, marker.Param);
            }
            // The first wanderer of a cell stands for all of them.
            if (nextWanderer < wandererCount && at(wanderers[nextWanderer], x, y)) {
                const CWanderer& wanderer = *wanderers[nextWanderer];
                if (wanderer.Mode == CWanderer::kModeReturning)
                    eventList->DrawEventSymbol(100, c.x, c.y, 0);
                else if (wanderer.Mode == CWanderer::kModeChasing)
                    eventList->DrawEventSymbol(101, c.x, c.y, 0);
                while (nextWanderer < wandererCount && at(wanderers[nextWanderer], x, y))
                    ++nextWanderer;
            }
            if (x == PosX && y == PosY)
                DrawLeader();
        }
    }
}

void CDungeon::DrawLeader()
{
    dx_set_blend_mode(DX_BLEND_ALPHA, 200);
    system->DrawRotated(400, 238, 0.4, 0.0, TileShadow, 1, 0, 0);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    const int index = FacingIndex(Facing);
    if (index < 0) {
        system->DrawRotated(400, 230, 1.0, 0.0, LeaderSheet[0], 1, 0, 0);
        return;
    }
    const LeaderPose& pose = kLeaderPoses[index];
    const int row = WalkPose == 0 ? pose.standRow : pose.walkRow;
    const int column = WalkPose == 0 ? (AnimTick % 64) / 8 : (AnimTick % 40) / 8;
    system->DrawRotated(400, 206, 1.0, 0.0, LeaderSheet[8 * row + column], 1, pose.mirror, 1);
}

void CDungeon::DrawExploreSparkles()
{
    constexpr ScreenOffset kNeighbourCentres[4] = { { 50, -25 }, { 50, 25 }, { -50, 25 }, { -50, -25 } };
    const ScreenOffset scroll = DungeonState == kStateWalking ? WalkScroll(system->SceneFrame, Facing) : ScreenOffset{};
    const int t = SparkleTimer;
    const int strength = int(255 - t * 14.166666666666666);
    const int ring = town ? town->AcsCircleS : 0;
    for (int i = 0; i < 4; ++i) {
        if (NewlyExplored[i] == 0)
            continue;
        dx_set_blend_mode(DX_BLEND_ADD, strength);
        system->DrawScaledRotated(400 + kNeighbourCentres[i].x + scroll.x, 240 + kNeighbourCentres[i].y + scroll.y,
            0.3 + 0.006 * t, 0.15 + 0.003 * t, 0.0, ring, 0);
        dx_set_blend_mode(DX_BLEND_NONE, 0);
    }
}
