#pragma once

/// The names of one roster character: the full name, the short name used in battle and lists, and the stem of its
/// built-in picture files ("img1/Chara/<stem>_S.png" and so on).
struct RosterName {
    const char* fullName;
    const char* shortName;
    const char* fileStem;
};

inline constexpr int kRosterCharacters = 48;

/// Entry n holds roster number n (1-48); entry 0 is empty.
extern const RosterName kRosterNames[kRosterCharacters + 1];

/// Entry 0 is the text for "no class", entries 1-48 the characters' epithets.
extern const char* const kCharacterEpithets[kRosterCharacters + 1];

/// The names of the subclasses, by style id 100-115.
inline constexpr int kFirstStyleId = 100;
inline constexpr int kStyleCount = 16;
extern const char* const kSubclassNames[kStyleCount];
