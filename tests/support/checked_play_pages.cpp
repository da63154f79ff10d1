#include "support/checked_pages.h"

std::vector<PageCase> PlayPageCases()
{
    return {};
}
