// gallery OUT_FOLDER: plays the game headless on the generated folder through the screens a player meets and writes
// each of them twice, with the screen effects on (NAME.png) and off (NAME-plain.png), plus contact-sheet.png, the
// whole set in small.
#include "gallery/gallery.h"
#include "platform/platform.h"
#include "support/main_road.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argc > 0 ? argv[0] : "gallery");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    Gallery g(argv[1]);
    g.ShootRoutes(PlayRoutes());
    GameHarness harness(HarnessData::Generated);
    platform::HeadlessSetDrawing(true);
    g.Play(harness);
    TitleScreens(g);
    TitleOptionHelp(g);
    TitleLoadList(g, "title-load-empty");
    if (OpeningTalk(g)) {
        MapsNotice(g);
        Facilities(g);
        FacilitySubPages(g);
        CampPages(g, "camp-town");
        CampStatusSkillsAndHelp(g);
        SkillPagesWithFullParty(g);
        FloorAndCamp(g);
        EventStills(g);
        BossBattle(g);
        DungeonTalks(g);
        if (g.Leg(road::EscapeToTown(g.Road()), "back to town") && Encyclopedia(g)
            && g.Leg(road::SaveToSlot(g.Road(), 1), "a save") && (LaterTownPages(g), true)
            && g.Leg(road::QuitToTitle(g.Road()), "the title") && TitleLoad(g, 1)
            && g.Leg(road::EnterFirstFloor(g.Road()), "floor")) {
            TheEnding(g);
            LateFloorBattle(g);
        }
    }
    g.ReportMissedPages();
    if (!g.WriteContactSheet())
        std::fprintf(stderr, "gallery: cannot write the contact sheet\n");
    std::printf("gallery: written to %s, %d legs stuck\n", argv[1], g.Failures());
    return g.Failures() == 0 ? 0 : 1;
}
