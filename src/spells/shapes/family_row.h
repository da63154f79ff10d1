// The row of one member of an animation family, for the families whose rows every member is sure to have.
#pragma once

#include <algorithm>
#include <cstddef>

/// The row of a family member; each family checks at compile time that every member has one.
template <class Row, size_t N> constexpr const Row& FamilyRow(const Row (&rows)[N], int number)
{
    return *std::ranges::find(rows, number, &Row::number);
}
