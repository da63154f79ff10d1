#include "dungeon/dungeon.h"
#include "dungeon/floor_count.h"
#include "dungeon/floor_map_file.h"
#include "persistence/atomic_file.h"
#include "platform/dx.h"

#include <cstdio>
#include <memory>
#include <tuple>

namespace {
constexpr int kLastMapFloor = 40;
bool mapsFoundAtStartUp = false;

// Reads one layer of the game folder; says on stderr when the file is there but is not a floor map.
FloorMapRead ReadLayerOrSay(const std::string& relativePath, FloorMapKind kind, CDungeon::Layer& layer)
{
    std::string error;
    const FloorMapRead read = ReadFloorMapLayer(platform::ResolvePath(relativePath.c_str()), kind, layer, error);
    if (read == FloorMapRead::Damaged)
        std::fprintf(
            stderr, "floor map %s is not a floor map (%s); it is read as empty\n", relativePath.c_str(), error.c_str());
    return read;
}
} // namespace

void NoteFloorMapsFoundAtStartUp(bool found)
{
    mapsFoundAtStartUp = found;
}

void CDungeon::ReadFloorMaps(int floor)
{
    WalkableMap = {};
    DecorationMap = {};
    ExploredMap = {};
    if (floor < 1 || floor > kLastMapFloor) {
        std::fprintf(stderr, "floor %d has no map files; the floor is read as empty\n", floor);
        return;
    }
    bool walkableRead = false;
    for (const auto& [prefix, kind, layer] :
        { std::tuple{ "TD", kWalkableKind, &WalkableMap }, std::tuple{ "MD", kDecorationKind, &DecorationMap } }) {
        const std::string path = FloorMapPath(prefix, floor);
        const FloorMapRead read = ReadLayerOrSay(path, kind, *layer);
        if (read == FloorMapRead::Missing)
            std::fprintf(stderr, "floor map %s is missing; it is read as empty\n", path.c_str());
        walkableRead = walkableRead || (read == FloorMapRead::Read && layer == &WalkableMap);
    }
    // A floor the party has never seen may have no explored file yet: nothing is explored.
    ReadLayerOrSay(FloorMapPath("OD", floor), kExploredKind, ExploredMap);
    // A save from before a floor was redrawn may mark rock as explored; the map would show corridors through it.
    // Without a walkable file to go by, the marks are kept: they are the party's record, not the floor's.
    for (int x = 0; x < kMapSize && walkableRead; ++x) {
        for (int y = 0; y < kMapSize; ++y) {
            if (WalkableMap[x][y] != 1)
                ExploredMap[x][y] = 0;
        }
    }
}

bool CDungeon::FloorMapsDamaged(int floor) const
{
    if (floor < 1 || floor > kLastMapFloor)
        return false;
    // Read into a scratch layer: the floor the party stands on stays as it is.
    const auto scratch = std::make_unique<Layer>();
    for (const auto& [prefix, kind] : { std::pair{ "TD", kWalkableKind }, std::pair{ "MD", kDecorationKind } }) {
        const std::string path = FloorMapPath(prefix, floor);
        std::string error;
        const FloorMapRead read = ReadFloorMapLayer(platform::ResolvePath(path.c_str()), kind, *scratch, error);
        // The start-up check found every map of the game's floors: one gone since then is as unplayable as a damaged
        // one, and read as empty it would put the party on a floor with no corridors.
        if (read == FloorMapRead::Missing && floor <= kFloorCount && mapsFoundAtStartUp)
            error = "the file is missing";
        else if (read != FloorMapRead::Damaged)
            continue;
        std::fprintf(stderr, "floor %d cannot be entered: its map %s is damaged (%s); the party stays where it is\n",
            floor, path.c_str(), error.c_str());
        return true;
    }
    return false;
}

bool CDungeon::WriteExploredMap(int floor)
{
    const std::string path = FloorMapPath("OD", floor);
    if (floor < 1 || floor > kLastMapFloor) {
        std::fprintf(stderr, "floor %d has no explored-map file; nothing was written\n", floor);
        return false;
    }
    const std::string text = FormatFloorMap(ExploredMap, kExploredKind);
    AtomicFile file(platform::ResolvePath(path.c_str()));
    const bool written
        = file.Stream() && std::fwrite(text.data(), 1, text.size(), file.Stream()) == text.size() && file.Commit();
    if (!written)
        std::fprintf(stderr, "the explored map %s could not be written\n", path.c_str());
    return written;
}

int CDungeon::NeighbourMask(int x, int y, int layer) const
{
    if ((layer != 0 && layer != 1) || !InMap(x, y))
        return 0;
    const Layer& map = layer == 0 ? WalkableMap : ExploredMap;
    int mask = 0;
    if (y >= 1 && map[x][y - 1] == 1)
        mask |= kUp;
    if (x <= kMapSize - 2 && map[x + 1][y] == 1)
        mask |= kRight;
    if (y <= kMapSize - 2 && map[x][y + 1] == 1)
        mask |= kDown;
    if (x >= 1 && map[x - 1][y] == 1)
        mask |= kLeft;
    if (layer == 1 && map[x][y] == 1)
        mask |= 16;
    return mask;
}

void CDungeon::MarkExplored(int x, int y)
{
    NewlyExplored = {};
    if (!InMap(x, y))
        return;
    if (WalkableMap[x][y] >= 1)
        ExploredMap[x][y] = 1;
    // Up, right, down, left: the order of `NewlyExplored`.
    constexpr int kSteps[4][2] = { { 0, -1 }, { 1, 0 }, { 0, 1 }, { -1, 0 } };
    for (int i = 0; i < 4; ++i) {
        const int nx = x + kSteps[i][0];
        const int ny = y + kSteps[i][1];
        if (!InMap(nx, ny) || WalkableMap[nx][ny] < 1)
            continue;
        if (ExploredMap[nx][ny] == 0)
            NewlyExplored[i] = 1;
        ExploredMap[nx][ny] = 1;
    }
}
