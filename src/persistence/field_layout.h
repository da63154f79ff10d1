// A save file's layout as one table of runs of fixed-width integers, so that the writer and the reader walk the same
// rows in the same order and cannot drift apart.
#pragma once

#include "persistence/field_bounds.h"
#include "persistence/file_store.h"
#include "persistence/int_bytes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

/// `count` fields of `width` bytes each. A run without `get` is padding: written as zero bytes, never read.
/// `setAll`, where a run has it, stores the whole run's values at once as `set` would one by one: a slot holds runs
/// of ten thousand fields, and the reader uses it wherever the file holds the whole run.
template <class Record> struct FieldRun {
    int width;
    int count;
    int64_t (*get)(const Record& record, int index);
    void (*set)(Record& record, int index, int64_t value);
    void (*setAll)(Record& record, std::span<const int64_t> values) = nullptr;
};

template <class Record> constexpr int LayoutSize(std::span<const FieldRun<Record>> runs)
{
    int size = 0;
    for (const FieldRun<Record>& run : runs)
        size += run.width * run.count;
    return size;
}

template <class Record> void WriteLayout(std::FILE* file, std::span<const FieldRun<Record>> runs, const Record& record)
{
    for (const FieldRun<Record>& run : runs)
        for (int i = 0; i < run.count; ++i)
            WriteIntBytes(run.get != nullptr ? run.get(record, i) : 0, run.width, file);
}

/// Reads every run that has a setter from a file read into memory and steps over the others; bytes missing at the
/// end of the file read as -1 each.
template <class Record>
void ReadLayout(std::span<const unsigned char> bytes, std::span<const FieldRun<Record>> runs, Record& record)
{
    // Kept between reads: a fresh buffer for each file cost as much as the decoding.
    thread_local std::vector<int64_t> values;
    size_t at = 0;
    for (const FieldRun<Record>& run : runs) {
        const size_t runBytes = size_t(run.width) * size_t(run.count);
        if (run.set == nullptr) {
            at += runBytes;
            continue;
        }
        if (run.width <= 8 && at <= bytes.size() && bytes.size() - at >= runBytes) {
            // Grown, never shrunk: the runs of a slot take turns between a few and ten thousand fields.
            if (values.size() < size_t(run.count))
                values.resize(size_t(run.count));
            const std::span<int64_t> runValues(values.data(), size_t(run.count));
            DecodeIntRun(bytes.subspan(at, runBytes), run.width, runValues);
            if (run.setAll != nullptr)
                run.setAll(record, runValues);
            else
                for (int i = 0; i < run.count; ++i)
                    run.set(record, i, runValues[size_t(i)]);
            at += runBytes;
            continue;
        }
        for (int i = 0; i < run.count; ++i)
            run.set(record, i, DecodeIntBytes(bytes, at, run.width));
    }
}

/// ReadLayout on a file through Files(), read at once and no further than its layout; a file that does not open
/// reads as all bytes missing.
template <class Record>
void ReadLayoutFile(const std::filesystem::path& path, std::span<const FieldRun<Record>> runs, Record& record)
{
    // Decoded where the store holds the bytes; a file that cannot be opened reads as one without bytes.
    const auto decode = [&](std::span<const unsigned char> bytes) {
        ReadLayout(bytes, runs, record);
        return true;
    };
    if (!Files().Holds(path, size_t(LayoutSize(runs)), decode))
        decode({});
}

/// Stores a value read from a file into a field of any integer type, keeping its low bits as a narrower field does,
/// then brings what the field holds into its bound.
template <class Field> void StoreInBounds(Field& field, int64_t value, FieldBound bound = field_bounds::kAsRead)
{
    using Type = std::remove_cvref_t<Field>;
    field = static_cast<Type>(bound.Clamp(static_cast<Type>(value)));
}

/// StoreInBounds of a whole run into an array field from entry `first` on; the bound is known when it is compiled, so
/// that a field kept as read costs no comparison.
template <FieldBound Bound = field_bounds::kAsRead, class Array>
UNTRACED_LOOP void StoreAllInBounds(Array& field, size_t first, std::span<const int64_t> values)
{
    auto target = std::begin(field) + ptrdiff_t(first);
    for (const int64_t value : values)
        StoreInBounds(*target++, value, Bound);
}
