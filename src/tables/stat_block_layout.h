// Where the status and resistance blocks put their bars and values, and the words that name each bar. The party's
// blocks draw from it and the asset generator paints the blocks' legend pictures from it, so a legend's word always
// stands on its bar.
#pragma once

namespace stat_block {

enum class BarSize { Small, Medium };

inline constexpr int kStatRows = 9;
inline constexpr int kResistRows = 8;

struct StatPlace {
    BarSize bar;
    int barX, barY, valueX, valueY;
};

/// Where stat i of the status block sits, relative to the block's corner: HP max, MP max and TP max on the first
/// row, then attack to evasion two to a row, each row 8 px further right than the one above.
constexpr StatPlace StatusPlace(int i)
{
    if (i == 0)
        return { BarSize::Medium, 0, 0, 150, 2 };
    if (i <= 2) {
        const int barX = i == 1 ? 173 : 259;
        return { BarSize::Small, barX, 0, barX + 65, 2 };
    }
    const int barX = 173 * ((i - 3) % 2) + 8 * ((i - 1) / 2);
    const int barY = 22 + 22 * ((i - 3) / 2);
    return { BarSize::Medium, barX, barY, barX + 150, barY + 2 };
}

struct ValueSpot {
    int barX, barY, valueX, valueY, slot;
};

inline constexpr int kFirstAffinity = 10;
inline constexpr int kFirstResistance = 19;

/// The two values of resistance row i: the affinity on the left, the ailment resistance 180 px to its right.
constexpr ValueSpot ResistSpot(int i, int side)
{
    const int bx = 8 * (i / 2) + 86 * (i % 2) + 180 * side;
    const int by = 22 * (i / 2);
    return { bx, by, bx + 65, by + 2, (side == 0 ? kFirstAffinity : kFirstResistance) + i };
}

/// The words on the bars, in row order.
inline constexpr const char* kStatWords[kStatRows]
    = { "HP", "MP", "TP", "攻撃", "防御", "魔力", "精神", "敏捷", "回避" };
inline constexpr const char* kResistWords[2][kResistRows] = {
    { "火", "氷", "風", "自", "神", "霊", "冥", "物" },
    { "毒", "麻", "重", "衝", "恐", "沈", "死", "低" },
};

} // namespace stat_block
