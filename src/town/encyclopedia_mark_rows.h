// The marks the encyclopedia shows for an enemy's element affinities and resistances: one band table each.
#pragma once

#include <cstddef>
#include <cstdint>

struct EncyclopediaMark {
    int least; // the band's lowest value
    const char* text;
    unsigned colour; // 0xRRGGBB
};

// clang-format off
// Affinity bands: 100 is neutral; lower takes more damage.
inline constexpr EncyclopediaMark kAffinityMarks[] = {
    {   0, "×", 0x800000 }, {  34, "×", 0xFF0000 }, {  67, "△", 0xFF8080 },
    { 100, "―", 0xFFFFFF }, { 140, "○", 0xB4FFFF }, { 200, "◎", 0x64FFFF }, { 300, "★", 0x00FFFF },
};
inline constexpr EncyclopediaMark kResistanceMarks[] = {
    {   0, "×", 0x800000 }, {  10, "×", 0xFF0000 }, {  20, "△", 0xFF8080 },
    {  30, "―", 0xFFFFFF }, {  50, "○", 0xB4FFFF }, {  75, "◎", 0x64FFFF }, { 100, "★", 0x00FFFF },
};
// clang-format on

/// The band of the stat's low 32 bits; a negative value shares the top band's mark.
template <size_t N> const EncyclopediaMark& MarkFor(const EncyclopediaMark (&bands)[N], int64_t stat)
{
    const auto value = int32_t(stat);
    if (value < 0)
        return bands[N - 1];
    const EncyclopediaMark* band = &bands[0];
    for (const EncyclopediaMark& m : bands)
        if (value >= m.least)
            band = &m;
    return *band;
}
