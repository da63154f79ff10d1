// make-floor-maps GAME_FOLDER: writes the provisional floor maps of floors 1 to 21 into GAME_FOLDER/data, leaving
// every map file that exists as it is.
#include "dungeon/floor_map_generator.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-floor-maps GAME_FOLDER\n");
        return 2;
    }
    return WriteProvisionalFloorMaps(argv[1]) ? 0 : 1;
}
