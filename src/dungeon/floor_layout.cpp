/*
 * Turns text drawings of the floors into the map files of a game folder. WriteFloorMaps walks the
 * floors: ReadFloorLayout loads a drawing, ParseFloorLayout checks it and fills the walkable and
 * decoration layers, and Refresh writes the formatted layers where a file is missing or differs. A
 * drawing opens with its map origin, followed by rows of '#', '2' and '.'. A drawing that is
 * missing or does not parse is reported and makes the final result false, but the loop goes on to
 * the next floor.
 */
#include "dungeon/floor_layout.h"

#include "dungeon/floor_count.h"
#include "dungeon/floor_map_file.h"
#include "persistence/atomic_file.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Where(std::string_view file, int line, int column)
{
    return std::string(file) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}

// Accepts exactly "origin X Y", with one space between the numbers and nothing after them.
// from_chars skips no leading spaces, so a second space fails, as does a negative number. x and y
// may already be changed when this returns false.
bool ParseOrigin(std::string_view line, int& x, int& y)
{
    constexpr std::string_view kKeyword = "origin ";
    if (!line.starts_with(kKeyword))
        return false;
    line.remove_prefix(kKeyword.size());
    const char* end = line.data() + line.size();
    auto [afterX, errX] = std::from_chars(line.data(), end, x);
    if (errX != std::errc{} || afterX == end || *afterX != ' ')
        return false;
    auto [afterY, errY] = std::from_chars(afterX + 1, end, y);
    return errY == std::errc{} && afterY == end && x >= 0 && y >= 0;
}

std::string ReadText(const std::filesystem::path& path)
{
    // Binary mode keeps line ends as stored, so that Refresh compares exact bytes. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    AtomicFile file(path.string());
    // The chain stops at the first failure, so Commit is reached only after fwrite has taken the
    // full text.
    const bool written
        = file.Stream() && std::fwrite(text.data(), 1, text.size(), file.Stream()) == text.size() && file.Commit();
    if (!written)
        std::fprintf(stderr, "%s could not be written\n", path.string().c_str());
    return written;
}

/// Writes the text unless the file already holds exactly it (or, with `onlyIfMissing`, exists at all).
bool Refresh(const std::filesystem::path& path, const std::string& text, bool onlyIfMissing)
{
    if (std::filesystem::exists(path) && (onlyIfMissing || ReadText(path) == text))
        return true;
    return WriteText(path, text);
}

} // namespace

bool ParseFloorLayout(std::string_view text, std::string_view file, FloorLayout& layout, std::string& error)
{
    layout = {};
    int originX = 0;
    int originY = 0;
    int lineNumber = 0;
    bool haveOrigin = false;
    while (!text.empty()) {
        // The last line may lack a newline: find then gives npos, and both min calls keep the cut
        // inside the text.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        ++lineNumber;
        if (!haveOrigin) {
            if (!ParseOrigin(line, originX, originY)) {
                error = Where(file, lineNumber, 1) + "the first line must be \"origin X Y\"";
                layout = {};
                return false;
            }
            haveOrigin = true;
            continue;
        }
        const int y = originY + lineNumber - 2;
        for (size_t column = 0; column < line.size(); ++column) {
            const char c = line[column];
            const int x = originX + int(column);
            const std::string cell = "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            if (c != '#' && c != '2' && c != '.') {
                error = Where(file, lineNumber, int(column) + 1) + cell + ": '" + std::string(1, c)
                    + "' is none of '#', '2' and '.'";
                layout = {};
                return false;
            }
            // Dots are skipped before the map check, so padding may run past the map edge while
            // '#' and '2' may not.
            if (c == '.')
                continue;
            if (!CDungeon::InMap(x, y)) {
                error = Where(file, lineNumber, int(column) + 1) + cell + " lies outside the map";
                layout = {};
                return false;
            }
            layout.walkable[x][y] = kWalkableKind.value;
            if (c == '2')
                layout.decoration[x][y] = kDecorationKind.value;
        }
    }
    if (!haveOrigin) {
        error = Where(file, 1, 1) + "the layout is empty";
        return false;
    }
    return true;
}

std::string FloorLayoutName(int floor)
{
    char name[32];
    std::snprintf(name, sizeof name, "floor%02d.txt", floor);
    return name;
}

bool ReadFloorLayout(const std::string& folder, int floor, FloorLayout& layout, bool& found, std::string& error)
{
    const std::filesystem::path path = std::filesystem::path(folder) / FloorLayoutName(floor);
    // A missing file counts as success and is told through found, so the caller decides what it
    // means; layout is then left untouched.
    found = std::filesystem::exists(path);
    if (!found)
        return true;
    return ParseFloorLayout(ReadText(path), path.string(), layout, error);
}

bool WriteFloorMaps(const std::string& gameFolder, const std::string& layoutFolder)
{
    const std::filesystem::path folder(gameFolder);
    const std::string unexplored = FormatFloorMap(CDungeon::Layer{}, kExploredKind);
    bool written = true;
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        FloorLayout layout;
        bool found = false;
        std::string error;
        if (!ReadFloorLayout(layoutFolder, floor, layout, found, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            written = false;
            continue;
        }
        // A layout is the floor's source: its map files follow it. Every floor is drawn, so a missing layout is a
        // broken checkout; the floor keeps whatever files it has.
        if (!found) {
            std::fprintf(stderr, "no layout %s in %s: floor %d's maps are left as they are\n",
                FloorLayoutName(floor).c_str(), layoutFolder.c_str(), floor);
            written = false;
            continue;
        }
        // Refresh stands left of && so that it runs even when an earlier write has failed.
        written = Refresh(folder / FloorMapPath("TD", floor), FormatFloorMap(layout.walkable, kWalkableKind), false)
            && written;
        written = Refresh(folder / FloorMapPath("MD", floor), FormatFloorMap(layout.decoration, kDecorationKind), false)
            && written;
        // An existing OD file is kept whatever it holds, because the layer written here is blank
        // and would wipe what was explored.
        written = Refresh(folder / FloorMapPath("OD", floor), unexplored, true) && written;
    }
    return written;
}
