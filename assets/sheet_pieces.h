// The pieces of the sheet pictures: transparent pictures that a screen lays over its own numbers and bars, so they
// carry the words, plates and shades at the points the screen leaves for them. Positions are in the picture's own
// pixels, worked out from where the screen draws the picture and what it draws there.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace assets {

enum class PieceKind {
    Words, // one word a row, `step` pixels apart, centred on y; right-aligned on x when `rightAligned`
    Plate, // a rounded plate filling x, y, w, h
    Fade, // a dark band filling x, y, w, h that fades out towards its right edge
    Shade, // a multiply shade: clear above y and left of x, darkening smoothly over w across and h down
    StatWords, // the status block's bar words, each at the start of its bar; x, y: the block's corner in the picture
    ResistWords, // the resistance block's bar words, likewise
    Disc, // a deep, nearly opaque disc centred on x, y, of radius w
};

struct SheetPiece {
    const char* path; // a file, or all files that start with it when it ends in '*'
    PieceKind kind;
    int x, y;
    int w = 0, h = 0; // Plate, Fade and Shade: the area; Words: w is the text's pixel size; Disc: w is the radius
    int step = 0;
    bool rightAligned = false;
    const char* words = ""; // Words: one per row, joined by '|'

    bool Paints(const std::string& file) const;
};

/// The pieces of one sheet picture, in painting order (empty for a path that has none).
std::vector<SheetPiece> SheetPieces(const std::string& path);

/// Every piece of the table, for the checks that each belongs to a sheet picture of the list.
std::span<const SheetPiece> AllSheetPieces();

} // namespace assets
