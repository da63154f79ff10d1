// What the player reads when a floor is not entered because its map file is damaged (the town's departure, the
// stairs and the falls all refuse it the same way).
#pragma once

#include <array>
#include <string>

/// The notice's two lines for `floor`.
std::array<std::string, 2> DamagedFloorNotice(int floor);
