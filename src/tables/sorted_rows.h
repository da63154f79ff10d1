// Looking up rows in tables sorted by a key.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <type_traits>

/// The rows of `table` (sorted by the key keyOf gives, a member pointer or a function of a row) whose key is `key`.
/// A span of the table's own rows rather than a ranges subrange: clang, which builds the sanitizer build against
/// GCC's standard library, cannot iterate the latter.
template <class Table, class Key, class KeyOf> auto RowsWithKey(const Table& table, const Key& key, KeyOf keyOf)
{
    const std::span rows(table);
    using Row = typename decltype(rows)::element_type;
    const auto first
        = std::partition_point(rows.begin(), rows.end(), [&](const Row& row) { return std::invoke(keyOf, row) < key; });
    const auto last
        = std::partition_point(first, rows.end(), [&](const Row& row) { return !(key < std::invoke(keyOf, row)); });
    return std::span<const std::remove_const_t<Row>>(first, last);
}
