// make-assets FOLDER: writes the game's pictures, sounds and music into FOLDER, keeping every file that is there
// except the stand-ins it made itself that are of an older art or damaged, which it makes again.
#include "generator.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GAME_FOLDER\n", argc > 0 ? argv[0] : "make-assets");
        return 2;
    }
    const assets::GenerateReport report = assets::GenerateAssets(argv[1]);
    for (const std::string& error : report.errors)
        std::fprintf(stderr, "make-assets: %s\n", error.c_str());
    std::printf("make-assets: %d files written, %d refreshed, %d repaired, %d up to date, %d of your own kept in %s\n",
        report.written, report.refreshed, report.repaired, report.current, report.kept, argv[1]);
    return report.errors.empty() ? 0 : 1;
}
