// Numbers and small helpers shared by the camp's pages.
#pragma once

namespace camp {

// Angles as the camp has always drawn them: close to, not exactly, pi and pi/180.
inline constexpr double kHalfTurn = 3.1415922;
inline constexpr double kDegree = 0.01745329;
inline constexpr double kTenthDegree = 0.001745329;

inline constexpr unsigned kWhite = 0xFFFFFF;

/// Top-left of formation slot i's panel: the front row at the bottom, the reserve rows above it.
inline int SlotX(int i)
{
    return 10 + 182 * (i % 4) + 20 * (i / 4);
}
inline int SlotY(int i)
{
    return 494 - 110 * (i / 4) - (i >= 4 ? 6 : 0);
}

/// A whole-screen filled box.
void ScreenBox(int r, int g, int b, int mode, int parameter);

} // namespace camp
