// The title's screens: its intro, menu, new game, options with their longest help lines, and the load list empty,
// with a save, its question and the load it starts.
#include "gallery/gallery.h"

namespace {

// clang-format off
constexpr RoutedPage kTitlePages[] = {
    // shot                           settle
    { "title-intro",                  90 },
    { "title-menu",                   0 },
    { "title-new-game" },
    { "title-options" },
    { "title-options-help" },
    { "title-options-help-dungeon" },
    { "title-load-empty",             40 },
    { "title-load-list",              40 },
    { "title-load-question",          30 },
    { "title-loading",                10 },
};
// clang-format on

} // namespace

void TitleScreens(Gallery& g)
{
    g.Routed(kTitlePages);
}
