/*
 * Checks the codec that stores integers as big-endian runs of up to eight bytes, both through a C
 * stream and from memory. Encode and Decode wrap it for the tables: one writes a value to a
 * temporary file and returns the bytes, the other reads bytes back by each route and requires the
 * routes to agree. The tables also fix the odd corners, namely widths outside 1 to 8, values too
 * large for their width, negative values and input that ends early.
 */
#include "persistence/int_bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using FilePtr = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

Bytes Encode(int64_t value, int width)
{
    FilePtr file(std::tmpfile(), &std::fclose);
    WriteIntBytes(value, width, file.get());
    // Back to the start, since the write left the position at the end; the standard also requires
    // a reposition between writing and reading one stream.
    std::rewind(file.get());
    Bytes bytes;
    for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get()))
        bytes.push_back(static_cast<uint8_t>(c));
    return bytes;
}

// A field read from a stream, and decoded from memory both at the end of a file and with more of the file after it
// (the two ways the decoder reads); every way must give the same value and step over the same bytes.
int64_t Decode(const Bytes& bytes, int width)
{
    FilePtr file(std::tmpfile(), &std::fclose);
    // An empty vector may have a null data pointer, which fwrite should not be given.
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    const int64_t read = ReadIntBytes(width, file.get());
    // Width 9 steps over eight bytes and a negative width over none. The position moves by the
    // full field even when bytes are missing, so an empty input of width 2 still ends at 2.
    const size_t fieldSize = size_t(std::clamp(width, 0, 8));
    size_t at = 0;
    EXPECT_EQ(DecodeIntBytes(bytes, at, width), read) << "at the end of the file";
    EXPECT_EQ(at, fieldSize);
    // Only a field that is there in full can be followed by other bytes; for a short one, the
    // added bytes would be taken as part of it.
    if (bytes.size() >= fieldSize) {
        Bytes followed(bytes.begin(), bytes.begin() + ptrdiff_t(fieldSize));
        // Puts the field at position 1, so a decoder that ignored `at` would pick up 0x5A.
        followed.insert(followed.begin(), 0x5A); // a field before it
        followed.insert(followed.end(), 9, 0xA5);
        at = 1;
        EXPECT_EQ(DecodeIntBytes(followed, at, width), read) << "with more bytes after it";
        EXPECT_EQ(at, 1 + fieldSize);
    }
    return read;
}

struct WriteCase {
    int64_t value;
    int width;
    Bytes bytes;
};

// Each byte is the low eight bits of the value divided by 256 as often as its place asks, rounding
// toward zero. For -300 in two bytes, -300 / 256 = -1 gives FF and -300 itself gives D4, where
// two's complement would be FE D4.
TEST(WriteIntBytes, WritesTruncatedQuotientsMostSignificantFirst)
{
    const WriteCase cases[] = {
        { 0, 4, { 0, 0, 0, 0 } },
        { 1000, 2, { 0x03, 0xE8 } },
        { 300, 1, { 0x2C } }, // too large: the high part is lost
        { 70000, 2, { 0x11, 0x70 } },
        { -1, 2, { 0x00, 0xFF } }, // truncating division, not two's complement
        { -300, 2, { 0xFF, 0xD4 } },
        { INT64_MAX, 8, { 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF } },
        { 0x0102030405060708, 9, { 1, 2, 3, 4, 5, 6, 7, 8 } }, // widths above 8 write 8 bytes
        { 5, 0, {} },
        { 5, -3, {} },
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.width);
        EXPECT_EQ(Encode(c.value, c.width), c.bytes);
    }
}

struct ReadCase {
    Bytes bytes;
    int width;
    int64_t value;
};

// A missing byte adds -1 at its place: two of them make -256 - 1 = -257, and one after 0x01 makes
// 256 - 1 = 255. Bytes that are present count as 0 to 255, so the 00 FF written for -1 reads back
// as 255. Only at width 8 can present bytes give a negative number, because they fill the sign
// bit.
TEST(ReadIntBytes, ReadsBigEndianAndCountsMissingBytesAsMinusOne)
{
    const ReadCase cases[] = {
        { { 0x03, 0xE8 }, 2, 1000 }, { { 0x00, 0xFF }, 2, 255 }, { { 0xFF, 0xD4 }, 2, 65492 },
        { { 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }, 8, INT64_MAX },
        { { 0x80, 0, 0, 0, 0, 0, 0, 0 }, 8, INT64_MIN }, { { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }, 8, -1 },
        { { 1, 2, 3, 4, 5, 6, 7, 8, 9 }, 9, 0x0102030405060708 }, { { 7 }, 0, 0 }, { {}, 1, -1 }, { {}, 2, -257 },
        { {}, 4, -16843009 }, { {}, 8, -72340172838076673 },
        { { 0x01 }, 2, 0x0100 - 1 }, // the present byte, then -1 for the missing low byte
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes.size() << " bytes in " << c.width);
        EXPECT_EQ(Decode(c.bytes, c.width), c.value);
    }
}

TEST(ReadIntBytes, StopsAfterItsWidth)
{
    FilePtr file(std::tmpfile(), &std::fclose);
    const Bytes bytes = { 0x12, 0x34, 0x56 };
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    // Width 0 must leave the stream where it is, or the next read would not start at 0x12.
    EXPECT_EQ(ReadIntBytes(0, file.get()), 0);
    EXPECT_EQ(ReadIntBytes(2, file.get()), 0x1234);
    EXPECT_EQ(ReadIntBytes(1, file.get()), 0x56);
}

TEST(IntBytes, AFileThatDidNotOpenReadsAsAllBytesMissing)
{
    // Has no result to check; the test passes this line by returning from it with a null stream.
    WriteIntBytes(1, 4, nullptr);
    EXPECT_EQ(ReadIntBytes(1, nullptr), -1);
    EXPECT_EQ(ReadIntBytes(2, nullptr), -257);
}

TEST(IntBytes, NonNegativeValuesRoundTripInEveryWidth)
{
    for (int width = 1; width <= 8; ++width) {
        // Width 1 gives 255 and width 2 gives 65535. Width 8 is set apart because shifting by 64
        // bits is undefined and the largest int64_t has only 63 value bits.
        const int64_t largest = width == 8 ? INT64_MAX : (int64_t{ 1 } << (8 * width)) - 1;
        for (const int64_t value : { int64_t{ 0 }, int64_t{ 1 }, largest / 3, largest }) {
            SCOPED_TRACE(testing::Message() << value << " in " << width);
            EXPECT_EQ(Decode(Encode(value, width), width), value);
        }
    }
}

} // namespace
