// Colours the screens share, as 0xRRGGBB.
#pragma once

inline constexpr unsigned kWhite = 0xFFFFFF;
