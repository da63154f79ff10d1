/*
 * Finds a page's route by a linear search through both tables.
 */
#include "support/page_routes.h"

#include <algorithm>

const PageRoute* FindRoute(std::string_view shot)
{
    // For a duplicated shot, the town's route wins.
    for (const std::span<const PageRoute> routes : { TownRoutes(), PlayRoutes() }) {
        const auto route = std::ranges::find(routes, shot, &PageRoute::shot);
        if (route != routes.end())
            return &*route;
    }
    return nullptr;
}
