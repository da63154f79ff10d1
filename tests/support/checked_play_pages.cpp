// The pages of the opening, the floors and their events, and the battle that the page rules judge, each reached by
// its route (support/play_routes.cpp).
#include "support/checked_pages.h"

namespace {

// A question of an event or of the floor: its alert box is its plate, and its answers stand in it.
PageCase Question(const char* name)
{
    return { .name = name, .title = false, .plates = AlertBoxPictures(), .question = true };
}

// A notice of an event or of the floor: its alert box is its plate.
PageCase Notice(const char* name)
{
    return { .name = name, .title = false, .plates = AlertBoxPictures() };
}

// The battle's menu plate, the command list's frame laid over the scene.
const std::vector<std::string> kMenuPlate = { "img1/Battle/Select0.png", "img1/Battle/Select1.png" };

} // namespace

std::vector<PageCase> PlayPageCases()
{
    return {
        Question("opening-companion-offer"),
        Notice("opening-hard-mode-notice"),
        Question("opening-hard-mode-question"),
        Notice("dungeon-chest-found"),
        Notice("dungeon-chest-locked-no-key"),
        Question("dungeon-chest-locked"),
        Notice("dungeon-chest-unlocked"),
        Question("dungeon-stairs-question"),
        Question("event-floor5-choice"),
        Notice("dungeon-hard-mode-refusal"),
        Notice("dungeon-floor-refused"),
        Notice("dungeon-party-lost"),
        { .name = "battle-command", .title = false, .plates = kMenuPlate },
        { .name = "battle-command-plates", .title = false, .plates = kMenuPlate },
        { .name = "battle-spell-list", .title = false, .plates = kMenuPlate },
        { .name = "battle-spells", .title = false, .plates = kMenuPlate },
        { .name = "battle-target", .title = false },
        { .name = "battle-inspect", .title = false },
        { .name = "battle-self-confirm", .title = false },
        { .name = "battle-spell-target", .title = false },
        { .name = "battle-ally-target", .title = false },
        { .name = "battle-swap", .title = false },
        { .name = "battle-swap-reserve", .title = false },
        { .name = "battle-game-over", .title = false },
        { .name = "battle-retry-offer", .title = false },
        { .name = "battle-defeat-to-town", .title = false },
    };
}
