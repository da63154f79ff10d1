// The text format of the floor map files data/TDnn.txt (walkable), MDnn.txt (decoration) and ODnn.txt (explored):
// 128 lines of 128 characters, one per cell, x = 0 first; line y holds the cells (0..127, y). Lines end in CR LF;
// LF alone is read as well.
#pragma once

#include "dungeon/dungeon.h"

#include <filesystem>
#include <string>
#include <string_view>

/// The cell character that counts, and the value it stands for; every other character reads as 0.
struct FloorMapKind {
    char mark;
    int value;
};
inline constexpr FloorMapKind kWalkableKind{ '#', 1 };
inline constexpr FloorMapKind kDecorationKind{ '2', 2 };
inline constexpr FloorMapKind kExploredKind{ '#', 1 };

/// Bytes of a well-formed file with CR LF line ends.
inline constexpr size_t kFloorMapFileBytes = 128 * 130;

/// Fills `layer` ([x][y]) from the text. False, with `layer` all 0 and a reason in `error`, when the text is not 128
/// lines of exactly 128 characters.
bool ParseFloorMap(std::string_view text, FloorMapKind kind, CDungeon::Layer& layer, std::string& error);
/// What reading one map file gave.
enum class FloorMapRead { Read, Missing, Damaged };
/// Reads the map file at `path` through the file store (Files()) into `layer`. Damaged, with a reason in `error`,
/// when it is there but is not a floor map; `layer` is all 0 unless Read. A file far larger than a map is not read
/// into memory.
FloorMapRead ReadFloorMapLayer(
    const std::filesystem::path& path, FloorMapKind kind, CDungeon::Layer& layer, std::string& error);
/// The mark for every cell of the layer holding exactly `kind.value`, `other` elsewhere; CR LF after every line.
std::string FormatFloorMap(const CDungeon::Layer& layer, FloorMapKind kind, char other = '.');
/// Said by the start-up check once it has found every floor's maps: from then on a map that goes missing is refused as
/// a damaged one is, where before (a game folder without maps, as some tests build) it is read as empty.
void NoteFloorMapsFoundAtStartUp(bool found);
/// "data/TD07.txt" for prefix "TD" and floor 7.
std::string FloorMapPath(const char* prefix, int floor);
