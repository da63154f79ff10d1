// The pages of the opening, the floors and their events, and the battle that the page rules judge, each reached by
// its route (support/play_routes.cpp). The pages a player only passes through (an opening wipe, an action's playback,
// a fade to the town) are left out: the rules let a page settle first, and these would be gone by then. So is the
// full map, which darkens the floor under it on purpose and draws its cells with no picture of its own that its
// labels could be told from the floor's by, and the TP notice, whose lines stand on two thin rules over the floor
// darkened on purpose: every label there is the floor's.
#include "support/checked_pages.h"

namespace {

// The battle's menu plate, the command list's frame laid over the scene.
PageCase Menu(const char* name)
{
    return { .name = name, .title = false, .plates = { "img1/Battle/Select0.png", "img1/Battle/Select1.png" } };
}

// The defeat pages' own word is GAME OVER on its band; above and below it the battle they end shows under the white
// veil, and under the choice's dark box too, on purpose: the figures and plates of that battle are not held to read.
const std::vector<ScreenRect> kUnderTheDefeat = { { 0, 0, 800, 270 }, { 0, 330, 800, 600 } };

} // namespace

std::vector<PageCase> PlayPageCases()
{
    return {
        Question("opening-companion-offer"),
        Notice("opening-hard-mode-notice"),
        Question("opening-hard-mode-question"),
        // The floor, the battle's pages drawn over its scene and their tallies are drawn whole, the party in them
        // part of the scene: every label on them is their own.
        WholeScreen("dungeon-view"),
        WholeScreen("dungeon-late-floor"),
        Notice("dungeon-hard-mode-refusal"),
        Notice("dungeon-floor-refused"),
        Notice("dungeon-party-lost"),
        Notice("dungeon-chest-found"),
        Notice("dungeon-chest-locked-no-key"),
        Question("dungeon-chest-locked"),
        Notice("dungeon-chest-unlocked"),
        Question("dungeon-stairs-question"),
        // Its answers are the event's own pictures, which the question's keys do not take: its box is judged as a
        // notice's.
        Notice("event-floor5-choice"),
        Menu("battle-command"),
        Menu("battle-command-plates"),
        Menu("battle-spell-list"),
        Menu("battle-spells"),
        WholeScreen("battle-target"),
        WholeScreen("battle-inspect"),
        WholeScreen("battle-self-confirm"),
        WholeScreen("battle-spell-target"),
        WholeScreen("battle-ally-target"),
        // The cursor's ring turns over the chosen member's panel in the front row, glowing additively: the figures it
        // crosses are lit with it for those frames, which is the cursor marking them, not the panel.
        WholeScreen("battle-victory"),
        WholeScreen("battle-swap", false, { { 0, 486, 200, 600 } }),
        WholeScreen("battle-swap-reserve", false, { { 0, 486, 200, 600 } }),
        WholeScreen("battle-game-over", false, kUnderTheDefeat),
        WholeScreen("battle-retry-offer", false, kUnderTheDefeat),
    };
}
