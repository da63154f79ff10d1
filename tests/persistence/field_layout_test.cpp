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
};

// A run per width the reader decodes its own way (1, 2, and the rest), with a padding run between them.
constexpr FieldRun<Probe> kWholeRuns[] = {
    { 1, 4, nullptr, [](Probe& p, int i, int64_t v) { p.flags[i] = v; },
        [](Probe& p, std::span<const int64_t> v) { StoreAllInBounds(p.flags, 0, v); } },
    { 1, 2, nullptr, nullptr },
    { 2, 3, nullptr, [](Probe& p, int i, int64_t v) { p.counts[i] = v; },
        [](Probe& p, std::span<const int64_t> v) { StoreAllInBounds(p.counts, 0, v); } },
    { 4, 2, nullptr, [](Probe& p, int i, int64_t v) { p.totals[i] = v; },
        [](Probe& p, std::span<const int64_t> v) { StoreAllInBounds(p.totals, 0, v); } },
};
// The same layout read field by field only.
constexpr FieldRun<Probe> kFieldByField[] = {
    { 1, 4, nullptr, kWholeRuns[0].set },
    { 1, 2, nullptr, nullptr },
    { 2, 3, nullptr, kWholeRuns[2].set },
    { 4, 2, nullptr, kWholeRuns[3].set },
};

bool operator==(const Probe& a, const Probe& b)
{
    return a.flags == b.flags && a.counts == b.counts && a.totals == b.totals;
}

// A run read at once must give what reading it field by field gives, whether the file holds it whole, ends inside it
// (the missing bytes read as -1) or ends before it.
TEST(ReadLayout, AWholeRunReadsAsItsFieldsOneByOne)
{
    const std::vector<unsigned char> file
        = { 1, 0xFF, 0, 7, 9, 9, 0x12, 0x34, 0xFF, 0xFE, 0, 1, 0x80, 0, 0, 1, 0, 0, 0x01, 0x02 };
    ASSERT_EQ(file.size(), size_t(LayoutSize<Probe>(kWholeRuns)));
    for (size_t length = 0; length <= file.size(); ++length) {
        SCOPED_TRACE(length);
        const std::span<const unsigned char> bytes(file.data(), length);
        Probe whole;
        Probe single;
        ReadLayout<Probe>(bytes, kWholeRuns, whole);
        ReadLayout<Probe>(bytes, kFieldByField, single);
        EXPECT_EQ(whole, single);
    }
    Probe read;
    ReadLayout<Probe>(file, kWholeRuns, read);
    EXPECT_EQ(read.flags, (std::array<int64_t, 4>{ 1, 255, 0, 7 }));
    EXPECT_EQ(read.counts, (std::array<int64_t, 3>{ 0x1234, 0xFFFE, 1 }));
    EXPECT_EQ(read.totals, (std::array<int64_t, 2>{ 0x80000001, 0x102 }));
}

} // namespace
