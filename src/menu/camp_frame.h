// Numbers and small helpers shared by the camp's pages.
#pragma once

class CEquipList;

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

/// The footer box an item is described in: `plate` at (0, 492), translucent, lit, then darkened by multiplying.
void DrawFooterPlate(int plate);
/// Item `id`'s name and its three description lines and effect line in the footer box.
void DrawItemText(const CEquipList& list, int font, int id);

} // namespace camp
