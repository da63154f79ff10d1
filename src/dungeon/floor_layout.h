// The hand-drawn floor layouts (assets/floors/floorNN.txt) that the floor map files are made from. The first line is
// "origin X Y"; every following line is one row of cells from that corner, left to right: '#' floor, '2' floor with
// decoration, '.' rock. A row shorter than the others ends in rock.
#pragma once

#include "dungeon/dungeon.h"

#include <string>
#include <string_view>

struct FloorLayout {
    CDungeon::Layer walkable{};
    CDungeon::Layer decoration{};
};

/// Reads a layout. False, with the file, line, column and cell of the first fault in `error`, when the origin line
/// is malformed, a character is none of the three, or a floor cell falls outside the map.
bool ParseFloorLayout(std::string_view text, std::string_view file, FloorLayout& layout, std::string& error);
/// "floor07.txt" for floor 7.
std::string FloorLayoutName(int floor);
/// The floor's layout from `folder`, when the folder holds one; false, with a reason when the file exists but is
/// not a layout.
bool ReadFloorLayout(const std::string& folder, int floor, FloorLayout& layout, bool& found, std::string& error);
/// Writes TDnn and MDnn of every floor from its layout in `layoutFolder` wherever they differ from it (ODnn only
/// when missing). False (after saying why on standard error) on a missing or malformed layout or a file that could
/// not be written; the other floors are written all the same.
bool WriteFloorMaps(const std::string& gameFolder, const std::string& layoutFolder);
