#include "support/page_routes.h"

std::span<const PageRoute> TownRoutes()
{
    return {};
}
