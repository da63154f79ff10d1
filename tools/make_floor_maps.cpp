// make-floor-maps GAME_FOLDER [LAYOUT_FOLDER]: writes the floor maps of floors 1 to 21 into GAME_FOLDER/data. A floor
// gets the walkable and decoration files drawn from its layout (assets/floors by default) wherever they differ; a
// missing layout fails the run and leaves that floor's files alone. Explored maps are only created.
#include "dungeon/floor_layout.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make-floor-maps GAME_FOLDER [LAYOUT_FOLDER]\n");
        return 2;
    }
    return WriteFloorMaps(argv[1], argc == 3 ? argv[2] : VORLAINE_FLOOR_LAYOUTS) ? 0 : 1;
}
