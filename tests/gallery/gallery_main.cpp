// gallery OUT_FOLDER: plays the game headless on the generated folder through the screens a player meets and writes
// each of them twice, with the screen effects on (NAME.png) and off (NAME-plain.png), plus contact-sheet.png, the
// whole set in small.
#include "gallery/gallery.h"
#include "platform/platform.h"
#include "support/main_road.h"

#include <cstdio>
#include <filesystem>

namespace {

void PlayedGame(Gallery& g)
{
    if (!OpeningTalk(g))
        return;
    FloorAndCamp(g);
    EventStills(g);
    BossBattle(g);
    DungeonTalks(g);
    if (g.Leg(road::EscapeToTown(g.Road()), "back to town") && g.Leg(road::SaveToSlot(g.Road(), 1), "a save")
        && g.Leg(road::QuitToTitle(g.Road()), "the title") && g.Leg(road::LoadFromTitle(g.Road(), 1), "the load")
        && g.Leg(road::EnterFirstFloor(g.Road()), "floor")) {
        TheEnding(g);
        LateFloorBattle(g);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argc > 0 ? argv[0] : "gallery");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    Gallery g(argv[1]);
    // The pages of the title, the town and the camp, each in a game of its own.
    TitleScreens(g);
    Facilities(g);
    FacilitySubPages(g);
    LaterTownPages(g);
    CampPages(g);
    // The pages of the opening, the floors, their events and the battle, each in a game of its own.
    g.ShootRoutes(PlayRoutes());
    // The talks, stills and later floors, along one played game.
    {
        GameHarness harness(HarnessData::Generated);
        platform::HeadlessSetDrawing(true);
        g.Attach(harness);
        PlayedGame(g);
        g.Release();
    }
    g.ReportMissedPages();
    if (!g.WriteContactSheet())
        std::fprintf(stderr, "gallery: cannot write the contact sheet\n");
    std::printf("gallery: written to %s, %d legs stuck\n", argv[1], g.Failures());
    return g.Failures() == 0 ? 0 : 1;
}
