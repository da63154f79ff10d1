// make-test-game: writes the game folder the tests share (support/game_folder.h) as a step of the build, where it
// runs beside the compiles, so that no test waits on another's generating it and the window runs find it made.
#include "support/game_folder.h"

#include <cstdio>
#include <exception>

int main()
{
    try {
        std::printf("make-test-game: %s\n", GeneratedGameFolder().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-test-game: %s\n", e.what());
        return 1;
    }
}
