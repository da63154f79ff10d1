// How many floors the dungeon has: the floor table, the saved maps and the checks of a game folder agree on it.
#pragma once

inline constexpr int kFloorCount = 21;
