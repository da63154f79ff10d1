// The list of every file the game loads from its folder: pictures with their size and cell grid, sound effects and
// music. make-assets writes each missing file of it; the tests check the written files against it.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace assets {

enum class AssetKind { Picture, CutPicture, Sound, Music };

/// What a picture shows, which decides how the generator draws it.
enum class Look {
    Plate, // a UI plate: rounded panel with its label
    Backdrop, // an opaque scene picture filling its size: gradient, shapes and its label
    Label, // text on a transparent ground
    Digits, // a strip of 0-9, dot, "/" and "%"
    Cells, // a strip of badges, one label per cell (labels joined by '|')
    Portrait, // the standing picture of a person
    Face, // the face of a person
    Enemy, // a creature with its name
    Effect, // a glow of a spell, on a transparent ground, for additive drawing
    Ring, // a ring on a transparent ground
    Frame, // an outline with corner marks on a transparent ground, drawn over other pictures
    Bar, // a piece of a gauge bar
    Empty, // fully transparent
    WalkTiles, // 16 floor diamonds, cell = the mask of open sides (1 up, 2 right, 4 down, 8 left)
    LeaderSheet, // 8 x 4 cells of a walking figure
    Sound, // a short effect (WAV)
    Music, // a looping track (Ogg Vorbis)
};

/// One row of the list as it is written in the table.
struct AssetRow {
    const char* path;
    Look look;
    int width = 0; // pictures: whole size in pixels; sounds and music: 0
    int height = 0;
    int across = 1; // cell grid of a cut picture
    int down = 1;
    const char* label = ""; // what it shows (for Cells, one label per cell joined by '|')
};

struct AssetEntry {
    std::string path;
    AssetKind kind;
    Look look;
    int width = 0, height = 0;
    int across = 1, down = 1;
    std::string label;
    int seed = 0; // varies colours and sounds between files of one look

    int CellWidth() const { return width / across; }
    int CellHeight() const { return height / down; }
};

/// The fixed rows, one per file (assets/asset_list_rows.cpp).
std::span<const AssetRow> FixedAssetRows();

/// The whole list: the fixed rows and the families named by the shared name tables (enemy pictures, character
/// pictures, keepers, music), each path once.
const std::vector<AssetEntry>& AssetList();

/// The entry of a path, or nullptr.
const AssetEntry* FindAsset(const std::string& path);

} // namespace assets
