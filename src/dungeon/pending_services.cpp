/*
 * Keeps one file-local int and returns it by reference, whatever menu is passed.
 */
#include "dungeon/pending_services.h"

namespace {
int menuOpenedFrom = 0;
} // namespace

namespace pending {

int& MenuOpenedFrom(CMenu*)
{
    return menuOpenedFrom;
}

} // namespace pending
