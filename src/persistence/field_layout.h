// A save file's layout as one table of runs of fixed-width integers, so that the writer and the reader walk the same
// rows in the same order and cannot drift apart.
#pragma once

#include "persistence/field_bounds.h"
#include "persistence/int_bytes.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <type_traits>

/// `count` fields of `width` bytes each. A run without `get` is padding: written as zero bytes, never read.
template <class Record> struct FieldRun {
    int width;
    int count;
    int64_t (*get)(const Record& record, int index);
    void (*set)(Record& record, int index, int64_t value);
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

/// Reads every run that has a setter and steps over the others; bytes missing at the end of the file read as -1
/// each.
template <class Record> void ReadLayout(std::FILE* file, std::span<const FieldRun<Record>> runs, Record& record)
{
    for (const FieldRun<Record>& run : runs) {
        if (run.set == nullptr) {
            if (file != nullptr)
                std::fseek(file, run.width * run.count, SEEK_CUR);
            continue;
        }
        for (int i = 0; i < run.count; ++i)
            run.set(record, i, ReadIntBytes(run.width, file));
    }
}

/// Stores a value read from a file into a field of any integer type, keeping its low bits as a narrower field does,
/// then brings what the field holds into its bound.
template <class Field> void StoreInBounds(Field& field, int64_t value, FieldBound bound = field_bounds::kAsRead)
{
    using Type = std::remove_cvref_t<Field>;
    field = static_cast<Type>(bound.Clamp(static_cast<Type>(value)));
}
