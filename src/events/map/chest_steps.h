// The steps of the chests' scripts at which a player stands before a page of their own.
#pragma once

/// A chest's `Step`: it opens, then shows its find until decide.
inline constexpr int kChestOpening = 0;
inline constexpr int kChestFind = 10;

/// A locked chest's `Step`: without a key its notice; with one the question, then each find until decide.
inline constexpr int kLockedChestNotice = 10;
inline constexpr int kLockedChestQuestion = 110;
inline constexpr int kLockedChestFind = 210;
