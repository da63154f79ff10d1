// A picture of a floor for its designer: rock and floor, its zones (the parts its blockers cut it into), its
// markers, gates and hops, and a route over it.
#pragma once

#include "floors/floor_model.h"
#include "platform/raster/frame/raster_contract.h"

#include <cstdint>
#include <span>

/// Pixels a cell takes on each side.
inline constexpr int kRenderCell = 8;

/// The legend (ARGB).
namespace render_colour {
inline constexpr uint32_t kRock = 0xFF202024;
inline constexpr uint32_t kGrid = 0xFF2C2C30;
inline constexpr uint32_t kStairsUp = 0xFF30D040;
inline constexpr uint32_t kStairsDown = 0xFF10782A;
inline constexpr uint32_t kWaypoint = 0xFF30E0F0;
inline constexpr uint32_t kChest = 0xFFF0C020;
inline constexpr uint32_t kStory = 0xFFE03030;
inline constexpr uint32_t kBoss = 0xFFE030E0;
inline constexpr uint32_t kGate = 0xFFFF8020;
inline constexpr uint32_t kRockGate = 0xFF906030;
inline constexpr uint32_t kSwitch = 0xFF3060FF;
inline constexpr uint32_t kHop = 0xFFA050F0;
inline constexpr uint32_t kArrival = 0xFFFFFFFF;
inline constexpr uint32_t kRoute = 0xFFFFF040;
} // namespace render_colour

/// The floor's bounding box with a margin of two cells: each zone in its own tint, rock dark, markers as coloured
/// squares (legend: assets/floors/README.md), hops as lines, and the route's cells joined by the shortest walks
/// between them, along hops and passages. `shut`, when given, holds for each route cell the cells closed on the way
/// to it (the gates and blocking markers of the story state then), which the walk goes round; `placed` the hops and
/// passages placed then, the only ones it takes.
platform::Surface RenderFloor(const FloorModel& model, std::span<const Cell> route = {},
    std::span<const Grid> shut = {}, std::span<const PlacedLinks> placed = {});
