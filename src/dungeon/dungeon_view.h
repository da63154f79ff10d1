// Screen geometry of the dungeon view and its maps, shared by the drawing files and their tests.
#pragma once

class CDungeon;

/// A screen offset in pixels.
struct ScreenOffset {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenOffset&, const ScreenOffset&) = default;
};

/// Cells x0..x1 and y0..y1, both ends included.
struct CellRange {
    int x0 = 0;
    int x1 = -1;
    int y0 = 0;
    int y1 = -1;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

/// How far the world has slid toward the leader's back at frame f of a step facing `facing`; (0, 0) for a negative
/// frame or a facing other than up, right, down and left.
ScreenOffset WalkScroll(int frame, int facing);
/// The screen centre of cell (x, y) with the leader on (posX, posY), scrolled by `scroll`.
ScreenOffset ViewCellCentre(int x, int y, int posX, int posY, ScreenOffset scroll);
/// The cells the view draws: 12 either side across, 9 above and 12 below, clipped to the grid.
CellRange ViewRange(int posX, int posY);
/// The cells the mini-map draws: 12 on every side, clipped to the grid.
CellRange MiniMapRange(int posX, int posY);
/// The bobbing pictures' vertical offset at a frame of the second (0-59).
int SymbolBob(int frameInSecond);
/// True when no neighbour of the cell is walkable and unexplored (the edge of the explored area is not lit).
bool CellLit(const CDungeon& dungeon, int x, int y);
/// True when the cell or one of its four neighbours is walkable and explored: the maps show its marker icon.
bool MarkerIconShown(const CDungeon& dungeon, int x, int y);
