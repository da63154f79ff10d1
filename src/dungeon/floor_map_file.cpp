/*
 * Converts between the text of one floor map and a layer, and loads such a text through the file
 * store. ReadFloorMapLayer checks the entry's kind and size, reads its bytes and passes them to
 * ParseFloorMap; FormatFloorMap writes the form that the parser takes back. The layer and the
 * error text belong to the caller.
 */
#include "dungeon/floor_map_file.h"

#include "persistence/file_store.h"

#include <cstdio>
#include <utility>

bool ParseFloorMap(std::string_view text, FloorMapKind kind, CDungeon::Layer& layer, std::string& error)
{
    layer = {};
    const auto fail = [&](std::string reason) {
        // Rows before the fault have already left marks, so the layer is wiped again.
        layer = {};
        error = std::move(reason);
        return false;
    };
    size_t pos = 0;
    for (int y = 0; y < CDungeon::kMapSize; ++y) {
        const size_t end = text.find('\n', pos);
        // `pos` never exceeds the text's size, so substr cannot throw; at the very end it gives an
        // empty line, refused as 0 cells.
        std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() != size_t(CDungeon::kMapSize))
            return fail("line " + std::to_string(y + 1) + " has " + std::to_string(line.size()) + " cells, not 128");
        // Only the marks are visited: every floor entered and the start-up check read whole maps.
        for (size_t x = line.find(kind.mark); x != std::string_view::npos; x = line.find(kind.mark, x + 1))
            layer[x][y] = kind.value;
        if (end == std::string_view::npos) {
            if (y != CDungeon::kMapSize - 1)
                return fail("the file ends after " + std::to_string(y + 1) + " lines, not 128");
            pos = text.size();
        } else {
            pos = end + 1;
        }
    }
    if (pos != text.size())
        return fail("the file goes on after line 128");
    return true;
}

FloorMapRead ReadFloorMapLayer(
    const std::filesystem::path& path, FloorMapKind kind, CDungeon::Layer& layer, std::string& error)
{
    layer = {};
    const FileEntry entry = Files().Look(path);
    if (entry.kind == FileEntry::Kind::Missing)
        return FloorMapRead::Missing;
    // Twice a map's size is enough to tell a map from anything else: a larger file is not read into memory.
    if (entry.kind == FileEntry::Kind::File && entry.size > kFloorMapFileBytes * 2) {
        error = "the file is far larger than a floor map";
        return FloorMapRead::Damaged;
    }
    const StoredFile file = OpenStored(path, "rb");
    std::string text(entry.size, '\0');
    // The buffer has the size seen by Look, so a file that has shrunk since gives a short read and
    // counts as damaged.
    if (!file || std::fread(text.data(), 1, text.size(), file.get()) != text.size() || std::ferror(file.get()) != 0) {
        error = "the file cannot be read";
        return FloorMapRead::Damaged;
    }
    return ParseFloorMap(text, kind, layer, error) ? FloorMapRead::Read : FloorMapRead::Damaged;
}

std::string FormatFloorMap(const CDungeon::Layer& layer, FloorMapKind kind, char other)
{
    std::string text;
    text.reserve(kFloorMapFileBytes);
    for (int y = 0; y < CDungeon::kMapSize; ++y) {
        for (int x = 0; x < CDungeon::kMapSize; ++x)
            text += layer[x][y] == kind.value ? kind.mark : other;
        text += "\r\n";
    }
    return text;
}

std::string FloorMapPath(const char* prefix, int floor)
{
    char path[32];
    std::snprintf(path, sizeof path, "data/%s%02d.txt", prefix, floor);
    return path;
}
