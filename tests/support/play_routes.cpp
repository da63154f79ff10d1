#include "support/page_routes.h"

std::span<const PageRoute> PlayRoutes()
{
    return {};
}
