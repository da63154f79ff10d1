// The pages of the opening, the floors and their events, and the battle that the page rules judge, each reached by
// its route (support/play_routes.cpp). A page a player only passes through (an action's playback, a fade) is judged
// on the frame its route ends on. Left out are the pages that draw nothing of their own the rules could hold:
// - dungeon-encounter: the floor darkening under the wipe's tiles, black boxes that no picture keys;
// - dungeon-after-battle: the floor coming back out of black after the battle;
// - dungeon-to-camp: the floor darkening to black before the camp opens;
// - dungeon-from-camp: the floor coming back out of black after the camp;
// - dungeon-push-back: the floor darkening and coming back as the party is pushed back;
// - battle-opening: the battle coming out of black;
// - dungeon-full-map: cells and marker symbols, no words, over the floor it darkens on purpose: every word is the
//   floor's, and its cells are too small to hide anything as a plate;
// - dungeon-full-map-walked: the same map, with the cells walked to the first chest;
// - dungeon-chest: the chest coming in over the floor it darkens on purpose: no word of its own, and nothing under
//   its pictures differs between the two pages under.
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

// The plate of the enemy the battles' routes meet, in the first enemy slot.
constexpr ScreenRect kStruckEnemyPlate{ 100, 400, 250, 445 };
// The gauge figures of the front row's panels.
constexpr ScreenRect kGaugeFigures{ 0, 528, 800, 546 };
// The battle below the banner an action's playback lays over its top.
constexpr ScreenRect kUnderTheBanner{ 0, 100, 800, 600 };

} // namespace

PageCase Passing(PageCase page)
{
    page.passing = true;
    return page;
}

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
        // The strike's glow whites out the plate of the enemy it lands on, and it shakes the screen: the panels shake
        // under their gauge figures, which never shake, so the figures stand off their bars on this frame.
        Passing(WholeScreen("battle-action", false, { kStruckEnemyPlate, kGaugeFigures })),
        // Its own is the action's banner; the battle under it darkens as the party flees.
        Passing(WholeScreen("battle-escape", false, { kUnderTheBanner })),
        Passing(WholeScreen("battle-swap-running")),
        Passing(WholeScreen("battle-time")),
        Passing(WholeScreen("battle-victory-leaving")),
        Passing(WholeScreen("battle-defeat-to-town", false, kUnderTheDefeat)),
        Passing(WholeScreen("battle-retry", false, kUnderTheDefeat)),
        Passing(WholeScreen("battle-defeat-event-goes-on", false, kUnderTheDefeat)),
        WholeScreen("dungeon-intro"),
        Passing(WholeScreen("dungeon-walking")),
        // Its own are the two lines naming who leaves, over the floor darkened on purpose above and below them.
        WholeScreen("dungeon-tp-loss", false, { { 0, 0, 800, 390 }, { 0, 460, 800, 600 } }),
    };
}
