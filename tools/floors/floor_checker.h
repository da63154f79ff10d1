// The floor checker: reads a floor's layout with the game's own placement rows, anchors, warp tiles, passages and
// event classes, and reports what breaks the floor rules (docs: /assets/floors/README.md).
#pragma once

#include "dungeon/floor_anchor_rows.h"
#include "dungeon/floor_layout.h"
#include "dungeon/floor_rows.h"
#include "dungeon/placement_rows.h"
#include "floors/floor_rules.h"

#include <span>
#include <string>
#include <vector>

struct FloorFinding {
    /// The check that failed: "L1" format and bounds, "L2" hop walls, "L3" gates, "L4" traps, "L5" the story,
    /// "L6" free rows, "L7" bosses on cut cells, "L8" vaults behind gates that close again, "L9" wanderers, "L10"
    /// shape, "L11" arrival facing, "T" the floor's rule rows.
    std::string check;
    std::string message;
    /// True for what is only reported for the designer's eye (long runs, few loops or dead ends): it fails nothing.
    bool note = false;
};

/// One floor to check: its number, its drawing, and the rows that place things on it (the game's own by default).
struct FloorCheckInput {
    int floor;
    const FloorLayout& layout;
    std::span<const PlacementRow> placements{ kPlacementRows };
    std::span<const FloorAnchor> anchors{ kFloorAnchors };
    /// The rule rows of every floor; the check reads those of its own.
    std::span<const FloorRule> rules{};
    std::span<const WandererRow> wanderers{ kWandererRows };
};

std::vector<FloorFinding> CheckFloor(const FloorCheckInput& input);

/// A layout to start a drawing from: every cell the rows fix is floor, every hop's middle rock, and nothing else.
std::string ScaffoldLayout(int floor);
