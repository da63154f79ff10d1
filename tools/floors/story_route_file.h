// The story solver's route kept in a file: the build solves the committed floors once and writes it, the checker's
// test judges it and the playthroughs replay it, so none of them solves again. One record a line:
//   story-route 1                      the first line
//   ending 0|1
//   assumed TEXT                       one line per assumed condition
//   reached|never|unfinished|unbuilt-floors|unbuilt-events|undrawn N...
//   step KIND FLOOR X Y NUMBER STAND-X STAND-Y OWN-CONDITION ITEM COUNT
//   writes FLAG VALUE ...              of the step above, as are the three below
//   granted MEASURE ID COMPARE VALUE ...
//   way POINT FLOOR X Y ...            where the step names its way: the warp point, then each stairs or drop
//   before-flags FLAG VALUE ...        the story before a first arrival: its flags that are not 0,
//   before-joined MEMBER ...           its members
//   before-items ITEM COUNT ...        and its items
#pragma once

#include "floors/story_solver.h"

#include <string>
#include <string_view>

/// The route as a route file's text.
std::string WriteStoryRoute(const StoryRoute& route);

/// Reads a route file's text; false, with `where`, the line and the fault in `error`, when a line is malformed or a
/// number lies outside what the game holds.
bool ParseStoryRoute(std::string_view text, std::string_view where, StoryRoute& route, std::string& error);

/// Reads the route file at `path`.
bool ReadStoryRoute(const std::string& path, StoryRoute& route, std::string& error);
