#include "dungeon/dungeon.h"

#include "platform/dx.h"

#include <cstdio>

namespace {
// The leader's sprite sheet is named after the lead character.
constexpr const char* kLeaderSheetPath = "img1/Dungeon/Leader.png";

void LoadNumbered(const char* pattern, int* handles, int count)
{
    char path[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(path, sizeof path, pattern, i);
        handles[i] = dx_load_image(path);
    }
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
    dx_load_image_cells(kLeaderSheetPath, 32, 8, 4, 48, 64, LeaderSheet.data());
}

CDungeon::~CDungeon() = default;
