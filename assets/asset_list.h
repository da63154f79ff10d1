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
    TalkPlate, // a text window's plate (the message window, the spell description): opaque, so the panels and faces
               // behind it never read through its lines
    Backdrop, // an opaque scene picture filling its size: gradient, shapes and its label
    Label, // text on a transparent ground
    SideTitle, // large words in the right part of a wide picture, clear of the ring the floor intro turns on its left
    TallyRow, // a result row: its word mid-screen on a dark band that runs on to the right edge, under the figure the
              // screen lays there, so that the row reads lit or greyed over the result screen's bright tint
    Digits, // a strip of 0-9, dot, "/" and "%"
    Cells, // a strip of badges, one label per cell (labels joined by '|')
    TabCells, // badges whose label keeps to the left third, fading out on the right under the row's own text
    StackedCells, // badges drawn 12 pixels apart over each other: the label keeps to the strip the next one leaves
    Portrait, // the standing picture of a person
    Face, // the face of a person
    Enemy, // a creature with its name
    Effect, // a glow of a spell, on a transparent ground, for additive drawing
    Stage, // the item panel: a shaft of soft light on a transparent ground under the chest or the item shown
    Gradation, // an opaque whole-screen gradient, deep at the top and lighter below, multiplied over a white screen
               // and added again, with a few faint glows
    Ring, // a ring on a transparent ground
    Frame, // an outline with corner marks on a transparent ground, drawn over other pictures
    Bar, // a piece of a gauge bar
    RowBar, // the plate of a list or menu row: dark under a lit rim, so white and grey words on it both read
    Card, // a pale plate with a dark glyph, under numbers the screen draws in black; short of white, so that a
          // cursor ring added over it lights up
    LitCard, // a deep plate with a lit glyph, under numbers the screen draws in the digits' own colours
    Board, // a deep panel in its area's hue with a thin lit rim, under light cards and coloured lines of text; with a
           // label, a category icon: its bold word legible drawn small and dimmed
    Notice, // a dark box with a lit rim under lines of white text, for drawing tinted and again additively
    EmptySeat, // an empty place of the formation: a faint sunken plate, no lines
    Wing, // one half of a banner's frame: a lit rule along its lower edge, glowing upward, fading out to the right
    Band, // a soft grey band under a line of words, coloured by the tint it is drawn in
    Empty, // fully transparent
    WalkTiles, // 16 floor diamonds, cell = the mask of open sides (1 up, 2 right, 4 down, 8 left)
    LeaderSheet, // 8 x 4 cells of a walking figure
    MenuGrid, // the camp menu's bar: its eight entry plates with their labels, where the menu's cursor box falls
    Refusal, // a dark veil with a cross, laid over a menu entry that is refused
    Words, // cells of bare words (white, dark rim) on a transparent ground: they read lit, and dimmed over a light
           // plate
    Highlight, // a light plate under a chosen entry
    Rim, // a warm lit outline on a clear ground, drawn additively over a chosen entry's own plate
    FloorTile, // a diamond floor tile of the dungeon view, with lit edges and shading
    Decoration, // low things lying on a floor cell of the dungeon view (moss, stones), no text
    Marker, // a dungeon marker's icon: a shape on a transparent ground, no text
    ChoiceRows, // a band of two choice rows, 57 pixels apart, each with its label (labels joined by '|')
    IsoGrid, // the dungeon floor's diamond lattice, fading out from the party's cell
    MapCell, // an explored cell of the maps: a lit diamond that meets its neighbours edge to edge
    Tag, // a plate with its name low on its right, its upper left left free for a line the screen writes there
    Banner, // a title in deep red with a light rim, for a title shown over a light screen
    MenuWord, // a menu entry's word, bold white without a rim, legible when drawn dimmed
    Still, // an event still: the scene its events show, drawn as shapes (assets/event_stills.cpp), no text; also the
           // first boss's battle picture, the creature of its talk
    Sheet, // a transparent picture laid over a screen's numbers: words, plates and shades where its pieces say
    Sound, // a short effect (WAV)
    Music, // a looping track (Ogg Vorbis)
};

/// Where the game puts a picture: by its top-left corner, centred on a point (keep such sizes even: the turn is about
/// (w / 2, h / 2) in whole pixels), by its bottom edge ("top = y + 52 - height"), stretched or as a quad over a
/// given area, or as cells of a cut strip, each cell by its own rule.
enum class Anchor { ByLook, TopLeft, Centred, BottomAligned, Stretched, Quad, Cells };

/// What the picture must carry itself, given what the game draws over it.
enum class Need {
    ByLook,
    Nothing, // the game draws its texts and numbers over it, or it is terrain, a backdrop, a frame, a glow
    Label, // the screen relies on the picture for its words (menu entries, command icons, banners)
    Glyph, // a symbol drawn as a shape (markers, arrows, marks)
    Numerals, // a digit strip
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
    Anchor anchor = Anchor::ByLook; // ByLook: the usual anchor of its look (AnchorOf)
    Need need = Need::ByLook;
    // The largest size the game's draws leave room for (0: the picture's own size is all its draws ask). The list's
    // test holds every picture within it.
    int fitWidth = 0;
    int fitHeight = 0;
};

struct AssetEntry {
    std::string path;
    AssetKind kind;
    Look look;
    int width = 0, height = 0;
    int across = 1, down = 1;
    std::string label;
    int seed = 0; // varies colours and sounds between files of one look
    Anchor anchor = Anchor::TopLeft;
    Need need = Need::Nothing;
    int fitWidth = 0, fitHeight = 0;

    int CellWidth() const { return width / across; }
    int CellHeight() const { return height / down; }
};

/// The anchor and need a row of the look has unless the row says otherwise.
Anchor AnchorOf(Look look);
Need NeedOf(Look look);

/// The fixed rows, one per file (assets/asset_list_rows.cpp).
std::span<const AssetRow> FixedAssetRows();

/// The whole list: the fixed rows and the families named by the shared name tables (enemy pictures, character
/// pictures, keepers, music), each path once.
const std::vector<AssetEntry>& AssetList();

/// The entry of a path, or nullptr.
const AssetEntry* FindAsset(const std::string& path);

} // namespace assets
