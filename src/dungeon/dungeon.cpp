/*
 * Loads the dungeon's common pictures, swaps in what belongs to one floor, and answers questions
 * about the current floor's temperature, far zone and blocked cells. LoadFloor drives the swap: it
 * drops the old floor's pictures and wanderers, takes the encounter rate and look from the new
 * floor's row, places the wanderers, then reads the maps, has the event list place its events and
 * starts the music. Event flags steer both the temperature and the appearance of one story
 * wanderer.
 */
#include "dungeon/dungeon.h"

#include "dungeon/event_list.h"
#include "dungeon/floor_rows.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/system.h"
#include "tables/asset_names.h"

#include <cstdio>
#include <span>
#include <string>

namespace {
constexpr int kFallbackBgm = 100;
constexpr int kTemperatureBase = 500;
constexpr int kUnlockedAchievement = 2;
constexpr int kStoryWandererEvent = 619;
constexpr int kStoryWandererAchievement = 31;

// One event flag and the amount it adds to the floor's temperature while set; amounts simply sum,
// so the order of entries does not matter.
struct TemperatureSwitch {
    int flag;
    int amount; // tenths of a degree
};
// clang-format off
constexpr TemperatureSwitch kFloor13Switches[] = {
    { 1318, -100 }, { 1319,  80 }, { 1320, -70 }, { 1321, -50 }, { 1322, 200 }, { 1323, 100 },
    { 1324,  180 }, { 1325, -60 }, { 1326, 100 }, { 1327, 240 }, { 1328, -40 }, { 1329,  20 },
};
constexpr TemperatureSwitch kFloor14Switches[] = { { 1425, 150 }, { 1426, 70 }, { 1427, -100 }, { 1428, -80 } };
// clang-format on

void LoadNumbered(const char* pattern, int* handles, int count)
{
    char path[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(path, sizeof path, pattern, i);
        handles[i] = dx_load_image(path);
    }
}

void FreePicture(int& handle)
{
    dx_delete_image(handle);
    // Zeroing matters because the next floor may not refill this entry, which would otherwise keep
    // the handle of a deleted picture.
    handle = 0;
}

// The floor folder: F and the floor number without a leading zero; floor 21 lives under img2/.
std::string FloorPicturePath(int floor, const char* name)
{
    char path[64];
    std::snprintf(path, sizeof path, "%s/Dungeon/F%d/%s", floor == 21 ? "img2" : "img1", floor, name);
    return path;
}
} // namespace

CDungeon::CDungeon()
{
    GridPicture = dx_load_image("img1/Dungeon/GridBase.png");
    dx_load_image_cells("img1/Dungeon/WalkBase.png", 16, 16, 1, 100, 50, WalkTiles.data());
    TileShadow = dx_load_image("img1/Dungeon/WalkShadow.png");
    LoadNumbered("img1/Dungeon/Title%d.png", IntroTitles.data(), int(IntroTitles.size()));
    LoadNumbered("img1/Dungeon/MiniMap%d.png", MiniMapPieces.data(), int(MiniMapPieces.size()));
    Backdrop = dx_load_image("img1/Dungeon/Back0.png");
    BackdropGlow = dx_load_image("img1/Dungeon/Back1.png");
    IntroMarker = dx_load_image("img1/Dungeon/Chara.png");
    dx_load_image_cells(LeaderSheetPath().c_str(), 32, 8, 4, 48, 64, LeaderSheet.data());
}

CDungeon::~CDungeon() = default;

void CDungeon::LoadFloor(int floor)
{
    WalkableMap = {};
    AtmosphereParticles = {};
    for (int& handle : FloorGrounds)
        FreePicture(handle);
    for (int& handle : FloorPieces)
        FreePicture(handle);
    for (auto& wanderer : Wanderers)
        wanderer.reset();
    for (int* handle : { &FloorTitle, &FloorCircle, &FloorBigCircle, &FloorBackground })
        FreePicture(*handle);
    EncounterRate = 0;
    EncounterGauge = 0;

    // A floor without a row gets no pictures or wanderers and keeps the encounter rate of 0 set
    // above, while FloorTint stays as the previous floor left it.
    if (const FloorRow* row = FindFloorRow(Floor)) {
        if (Floor == 13 || Floor == 14)
            ComputeFloorTemperature();
        EncounterRate = row->encounterRate;
        FloorTint = row->tint;
        FloorTitle = dx_load_image(FloorPicturePath(Floor, "Title.png").c_str());
        FloorCircle = dx_load_image(FloorPicturePath(Floor, "BGCircle.png").c_str());
        FloorBigCircle = dx_load_image(FloorPicturePath(Floor, "BGCircle_Big.png").c_str());
        FloorBackground = dx_load_image(FloorPicturePath(Floor, "BG.png").c_str());
        // The piece names are formatted rather than built as "G" + std::to_string(g): GCC 12 at -O3 reports a
        // false -Wrestrict overlap in the string insert that operator+ does for a literal on the left. Room for any
        // int: the sanitizer build's flow analysis does not see the counts' bounds.
        char name[24];
        for (int g = 0; g < row->groundCount; ++g) {
            std::snprintf(name, sizeof name, "G%d.png", g);
            FloorGrounds[g] = dx_load_image(FloorPicturePath(Floor, name).c_str());
        }
        for (int p = 0; p < int(FloorPieces.size()); ++p) {
            // Bit p of the mask stands for picture Pp, so a mask of 5 loads P0 and P2. Skipped
            // pieces leave their slot at 0, which keeps slot and file number equal.
            if ((row->pieceMask >> p & 1u) == 0)
                continue;
            std::snprintf(name, sizeof name, "P%d.png", p);
            FloorPieces[p] = dx_load_image(FloorPicturePath(Floor, name).c_str());
        }
        // WalkableMap is still all zero here, since the maps are read further down, so a
        // wanderer's constructor cannot rely on the terrain.
        PlaceWanderers();
    }

    ReadFloorMaps(floor);
    if (eventList)
        eventList->PlaceFloorEvents(Floor);
    PlayFloorBgm();
}

void CDungeon::PlaceWanderers()
{
    // A floor's wanderers keep their listed entries: one that is not placed leaves its entry empty.
    int entry = 0;
    for (const WandererRow& row : kWandererRows) {
        if (row.floor != Floor)
            continue;
        // The story wanderer ignores DefeatMarks: it appears once its achievement state reaches 2
        // and until its event flag is done. The others stay away while their mark is not 0, so row
        // ids must be valid DefeatMarks indices.
        const bool placed = row.id == kStoryWandererId
            ? eventList->EventFlag[kStoryWandererEvent] != CEventList::kFlagDone
                && party->AchievementState[kStoryWandererAchievement] >= kUnlockedAchievement
            : DefeatMarks[row.id] == 0;
        if (placed)
            Wanderers[entry] = std::make_unique<CWanderer>(
                row.id, row.enemyNumber, row.variant, row.homeX, row.homeY, row.range, row.axisPreference, this);
        ++entry;
    }
}

void CDungeon::PlayFloorBgm()
{
    const FloorRow* row = FindFloorRow(Floor);
    system->PlayBgm(row ? row->bgm : kFallbackBgm);
}

int FloorTemperatureOf(int floor, const CEventList& events)
{
    // On floor 14 with flags 1425 and 1427 set this gives 500 + 150 - 100 = 550, or 55.0 degrees.
    // Other floors leave the span empty and return the base.
    int temperature = kTemperatureBase;
    std::span<const TemperatureSwitch> switches;
    if (floor == 13)
        switches = kFloor13Switches;
    else if (floor == 14)
        switches = kFloor14Switches;
    for (const TemperatureSwitch& s : switches) {
        if (events.EventFlag[s.flag] >= 1)
            temperature += s.amount;
    }
    return temperature;
}

void CDungeon::ComputeFloorTemperature()
{
    FloorTemperature = FloorTemperatureOf(Floor, *eventList);
}

bool CDungeon::InDeepZone(int x, int y) const
{
    const FloorRow* row = FindFloorRow(Floor);
    // Reaching either limit is enough, so with limits 90 and 100 the cell (95, 3) is inside. A
    // deepX of 0 means the floor has no such zone, whatever deepY holds.
    return row && row->deepX > 0 && (x >= row->deepX || y >= row->deepY);
}

int CDungeon::IsBlockedByMarker(int x, int y) const
{
    for (const auto& marker : eventList->Markers) {
        // Marker slots can be empty, hence the null test first. A marker whose event is no longer
        // live stops blocking even though it still occupies its slot.
        if (marker && marker->X == x && marker->Y == y && marker->TriggerMode == CEvent::kTriggerBlock
            && eventList->IsLive(marker->EventNumber))
            return 1;
    }
    return 0;
}
