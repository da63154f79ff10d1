// The way to each page of the page map (support/page_map.h): from a new game, or from a game staged for the page,
// the presses a player makes up to the page. The gallery and the page checks reach a page only by its route, so no
// page is reached two ways.
#pragma once

#include <span>
#include <string_view>

class GameHarness;

struct PageRoute {
    std::string_view shot; ///< the page map's shot of the page
    /// From a harness just made (the party seated and the page's needs staged by the caller) up to the page; false
    /// where the game did not get there.
    bool (*open)(GameHarness&);
};

/// The routes of the title, the town's hub and facilities, the records and the camp (support/town_routes.cpp).
std::span<const PageRoute> TownRoutes();
/// The routes of the opening, the dungeon and its events, and the battle (support/play_routes.cpp).
std::span<const PageRoute> PlayRoutes();
/// The route to the page of that shot; null when no route reaches it.
const PageRoute* FindRoute(std::string_view shot);
