// The seven options of the system, in the order both options pages list them and the settings file stores them
// (text speed before the dungeon effects, which is not the field order of CSystem), with the range each is kept in.
#pragma once

#include "system/system.h"

struct OptionRange {
    int CSystem::*field;
    int min;
    int max;
    bool toggle; ///< flipped between 0 and 1 by a press instead of stepped
};

inline constexpr int kOptionCount = 7;

// clang-format off
inline constexpr OptionRange kOptionRanges[kOptionCount] = {
    { &CSystem::BgmVolume,      0, 255, false },
    { &CSystem::SeVolume,       0, 255, false },
    { &CSystem::ScreenEffects,  0,   1, true  },
    { &CSystem::BlurStrength,   0, 150, false },
    { &CSystem::GlowStrength,   0,  50, false },
    { &CSystem::TextSpeed,      1,   5, false },
    { &CSystem::DungeonEffects, 0,   1, true  },
};
// clang-format on

/// One press on option `row` of an options page: a toggle flips, any other value moves one step in `direction` and
/// stops at the ends of its range.
inline void StepOption(CSystem& system, int row, int direction)
{
    const OptionRange& range = kOptionRanges[row];
    int& value = system.*range.field;
    if (range.toggle)
        value = value == 0 ? 1 : 0;
    else if (direction > 0 && value < range.max)
        ++value;
    else if (direction < 0 && value > range.min)
        --value;
}
