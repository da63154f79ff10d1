#include "persistence/field_layout.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Probe {
    std::array<int64_t, 4> flags{};
    std::array<int64_t, 3> counts{};
    std::array<int64_t, 2> totals{};
    std::array<int64_t, 2> triples{};
    std::array<int64_t, 2> words{};
    int64_t single = 0;
};

// A run per width the reader decodes its own way (1, 2, and the rest), with a padding run between them, and a field
// without a setter for the whole run.
constexpr FieldRun<Probe> kWholeRuns[] = {
    { 1, 4, nullptr, [](Probe& p, int i, int64_t v) { p.flags[i] = v; },
        [](Probe& p, std::span<const int64_t> v) { StoreAllInBounds(p.flags, 0, v); } },
    { 1, 2, nullptr, nullptr },
    { 2, 3, nullptr, [](Probe& p, int i, int64_t v) { p.counts[i] = v; },
        [](Probe& p, std::span<const int64_t> v) { StoreAllInBounds(p.counts, 0, v); } },
    { 4, 2, nullptr, [](Probe& p, int i, int64_t v) { p.totals[i] = v; },
        [](Probe& p, std::span<const int64_t> v) { StoreAllInBounds(p.totals, 0, v); } },
    { 3, 2, nullptr, [](Probe& p, int i, int64_t v) { p.triples[i] = v; },
        [](Probe& p, std::span<const int64_t> v) { StoreAllInBounds(p.triples, 0, v); } },
    { 8, 2, nullptr, [](Probe& p, int i, int64_t v) { p.words[i] = v; },
        [](Probe& p, std::span<const int64_t> v) { StoreAllInBounds(p.words, 0, v); } },
    { 4, 1, nullptr, [](Probe& p, int, int64_t v) { p.single = v; } },
};
// The same layout with a setter for single fields only.
constexpr FieldRun<Probe> kFieldByField[] = {
    { 1, 4, nullptr, kWholeRuns[0].set },
    { 1, 2, nullptr, nullptr },
    { 2, 3, nullptr, kWholeRuns[2].set },
    { 4, 2, nullptr, kWholeRuns[3].set },
    { 3, 2, nullptr, kWholeRuns[4].set },
    { 8, 2, nullptr, kWholeRuns[5].set },
    { 4, 1, nullptr, kWholeRuns[6].set },
};

bool operator==(const Probe& a, const Probe& b)
{
    return a.flags == b.flags && a.counts == b.counts && a.totals == b.totals && a.triples == b.triples
        && a.words == b.words && a.single == b.single;
}

// What the layout holds, decoded a field at a time by the codec itself.
Probe DecodedOneByOne(std::span<const unsigned char> bytes)
{
    Probe probe;
    size_t at = 0;
    for (const FieldRun<Probe>& run : kWholeRuns)
        for (int i = 0; i < run.count; ++i) {
            const int64_t value = DecodeIntBytes(bytes, at, run.width);
            if (run.set != nullptr)
                run.set(probe, i, value);
        }
    return probe;
}

// A file read a run at a time must give what decoding it a field at a time gives, whether the file holds the run
// whole, ends inside it (the missing bytes read as -1) or ends before it.
TEST(ReadLayout, AWholeRunReadsAsItsFieldsOneByOne)
{
    const std::vector<unsigned char> file
        = { 1, 0xFF, 0, 7, 9, 9, 0x12, 0x34, 0xFF, 0xFE, 0, 1, 0x80, 0, 0, 1, 0, 0, 0x01, 0x02, 0xAB, 0xCD, 0xEF, 0, 0,
              1, 0x80, 0, 0, 0, 0, 0, 0, 2, 0x7F, 1, 2, 3, 4, 5, 6, 7, 0xDE, 0xAD, 0xBE, 0xEF };
    ASSERT_EQ(file.size(), size_t(LayoutSize<Probe>(kWholeRuns)));
    for (size_t length = 0; length <= file.size(); ++length) {
        SCOPED_TRACE(length);
        const std::span<const unsigned char> bytes(file.data(), length);
        const Probe expected = DecodedOneByOne(bytes);
        Probe whole;
        Probe single;
        ReadLayout<Probe>(bytes, kWholeRuns, whole);
        ReadLayout<Probe>(bytes, kFieldByField, single);
        EXPECT_EQ(whole, expected);
        EXPECT_EQ(single, expected);
    }
    Probe read;
    ReadLayout<Probe>(file, kWholeRuns, read);
    EXPECT_EQ(read.flags, (std::array<int64_t, 4>{ 1, 255, 0, 7 }));
    EXPECT_EQ(read.counts, (std::array<int64_t, 3>{ 0x1234, 0xFFFE, 1 }));
    EXPECT_EQ(read.totals, (std::array<int64_t, 2>{ 0x80000001, 0x102 }));
    EXPECT_EQ(read.triples, (std::array<int64_t, 2>{ 0xABCDEF, 1 }));
    EXPECT_EQ(read.words, (std::array<int64_t, 2>{ int64_t(0x8000000000000002ull), 0x7F01020304050607 }));
    EXPECT_EQ(read.single, 0xDEADBEEF);
}

} // namespace
