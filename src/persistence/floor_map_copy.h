// The copies of the floors' explored maps that a save slot keeps.
#pragma once

#include "persistence/atomic_file.h"

#include <array>
#include <filesystem>
#include <optional>

inline constexpr int kFloorMapSize = 128;
using FloorMapGrid = std::array<std::array<char, kFloorMapSize>, kFloorMapSize>;

/// Every cell unexplored (".").
FloorMapGrid UnexploredFloorMap();
/// Reads 128 rows of 128 characters into `grid`; a row ends at CR LF or LF, its characters beyond 128 are dropped, and
/// what a short or missing row or file lacks is unexplored. False when the file could not be opened or read.
bool ReadFloorMapFile(const std::filesystem::path& path, FloorMapGrid& grid);
/// Writes the rows with CR LF line ends through a temporary file; false when it could not be written.
bool WriteFloorMapFile(
    const std::filesystem::path& path, const FloorMapGrid& grid, AtomicFile::Sync sync = AtomicFile::Sync::Each);

/// data/ODnn.txt of a floor, read; says on stderr when it fails.
bool ReadExploredMap(int floor, FloorMapGrid& grid);

enum class ExploredMapUpdate { Unchanged, Written, Failed };
/// Puts `grid` into data/ODnn.txt unless the file already holds exactly the bytes WriteFloorMapFile would write; a
/// write is left for the caller to sync (Sync::Deferred). Says on stderr when the write fails.
ExploredMapUpdate UpdateExploredMap(int floor, const FloorMapGrid& grid);
/// The same, with no grid standing for the map whose every cell is unexplored.
ExploredMapUpdate UpdateExploredMap(int floor, const std::optional<FloorMapGrid>& grid);
/// The explored map of a floor that a save slot's copy of it (Dnn.txt) holds; none where the slot has no copy, as it
/// has not explored that floor.
std::optional<FloorMapGrid> SlotFloorMap(const std::filesystem::path& floorCopy);
