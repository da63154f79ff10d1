// Provisional floor maps: rooms and corridors that make every cell the game sends the party to walkable and
// connected, until the floors get their designed layouts.
#pragma once

#include "dungeon/dungeon.h"

#include <string>

struct GeneratedFloor {
    CDungeon::Layer walkable{};
    CDungeon::Layer decoration{};
};

/// The inclusive rectangle a floor's walkable cells stay in (floors 4 to 6 keep to their encounter areas).
struct FloorBounds {
    int x0, x1, y0, y1;
};
FloorBounds FloorMapBounds(int floor);

/// The same layers for the same floor every time.
GeneratedFloor GenerateFloorMaps(int floor);

/// Writes data/TDnn.txt, MDnn.txt and ODnn.txt (all unexplored) of floors 1 to 21 into the game folder, leaving every
/// file that exists as it is. False (after saying which on standard error) when a file could not be written.
bool WriteProvisionalFloorMaps(const std::string& gameFolder);
