// The README's controls table, as a player reads it: each row an action with the keyboard's and the gamepad's keys.
#pragma once

#include <string>
#include <vector>

struct ControlsRow {
    std::string action;
    std::vector<std::string> keyboard; ///< the keyboard cell's alternatives ("arrow keys", "Z")
    std::vector<std::string> gamepad; ///< the gamepad cell's, each without the words in brackets ("A", "d-pad")
};

/// The rows of the table under the README's "## Controls" heading; empty when the README or the table is missing.
std::vector<ControlsRow> ReadmeControls();
