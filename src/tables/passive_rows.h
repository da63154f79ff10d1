#pragma once

// The skills that change a character's stat vectors. The amount added to every slot from `first` to `last` is
// perLevel x lv, plus lv / 2 where `half` is set. The sub boosts 13-24 act as the boosts twelve ids below.

enum class PassiveTarget { Base, Flat, MpRegen };

struct PassiveRow {
    int id;
    PassiveTarget target;
    int first;
    int last;
    int perLevel;
    bool half;
};

// clang-format off
inline constexpr PassiveRow kPassiveRows[] = {
    //  id  target                 first last  per level  + lv / 2
    {    1, PassiveTarget::Base,      0,  0,   4, false },
    {    2, PassiveTarget::Flat,      1,  1,   1, false },
    {    3, PassiveTarget::Flat,      2,  2,   2, false },
    {    4, PassiveTarget::Base,      3,  3,   2, false },
    {    5, PassiveTarget::Base,      4,  4,   2, false },
    {    6, PassiveTarget::Base,      5,  5,   2, false },
    {    7, PassiveTarget::Base,      6,  6,   2, false },
    {    8, PassiveTarget::Base,      7,  7,   1, true  },
    {    9, PassiveTarget::Flat,      8,  8,   6, false },
    {   10, PassiveTarget::Flat,      9,  9,   5, false },
    {   11, PassiveTarget::Flat,     10, 17,   6, true  }, // the element none is left alone
    {   12, PassiveTarget::Flat,     19, 26,   3, false },
    {   25, PassiveTarget::Base,      0,  0,  12, false },
    {   26, PassiveTarget::Flat,      1,  1,   2, false },
    {   27, PassiveTarget::Flat,      2,  2,   4, false },
    {   28, PassiveTarget::Base,      3,  3,  10, false },
    {   29, PassiveTarget::Base,      4,  4,   8, false },
    {   30, PassiveTarget::Base,      5,  5,  10, false },
    {   31, PassiveTarget::Base,      6,  6,   8, false },
    {   32, PassiveTarget::Base,      7,  7,   6, false },
    {   33, PassiveTarget::Flat,      8,  8,  20, false },
    {   34, PassiveTarget::Flat,      9,  9,  12, false },
    {   35, PassiveTarget::Flat,     10, 17,  15, false },
    {   36, PassiveTarget::Flat,     19, 26,   8, false },
    {  212, PassiveTarget::Flat,      8,  8,  32, false },
    {  306, PassiveTarget::MpRegen,   0,  0,   1, false },
    { 1131, PassiveTarget::Base,      0,  0,   1, false },
    { 1131, PassiveTarget::Base,      3,  7,   1, false },
};
// clang-format on
