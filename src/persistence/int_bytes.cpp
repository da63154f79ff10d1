#include "persistence/int_bytes.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the word decode below swaps a little-endian word");

// The unlocked stream calls: a save moves a hundred thousand bytes one at a time, and no stream of the save code is
// shared between threads.

void WriteIntBytes(int64_t value, int width, std::FILE* file)
{
    if (file == nullptr)
        return;
    for (int k = std::min(width, 8) - 1; k >= 0; --k) {
        const int64_t place = int64_t{ 1 } << (8 * k);
        putc_unlocked(static_cast<unsigned char>(value / place), file);
        value %= place;
    }
}

int64_t ReadIntBytes(int width, std::FILE* file)
{
    unsigned char field[8];
    const size_t got = file == nullptr ? 0 : std::fread(field, 1, size_t(std::clamp(width, 0, 8)), file);
    size_t at = 0;
    return DecodeIntBytes(std::span(field, got), at, width);
}

int64_t DecodeIntBytes(std::span<const unsigned char> bytes, size_t& at, int width)
{
    const int count = std::clamp(width, 0, 8);
    if (count == 0)
        return 0;
    // A load decodes some sixty thousand fields: where eight bytes are there to read, one big-endian word holds the
    // field in its top bytes.
    if (at <= bytes.size() && bytes.size() - at >= 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        at += size_t(count);
        return static_cast<int64_t>(__builtin_bswap64(word) >> (64 - 8 * count));
    }
    // Summed in unsigned arithmetic: a missing byte adds -256^k and eight high bytes wrap, neither of which may
    // overflow a signed sum.
    uint64_t sum = 0;
    for (int k = count - 1; k >= 0; --k, ++at) {
        const int64_t byte = at < bytes.size() ? bytes[at] : -1;
        sum += static_cast<uint64_t>(byte) << (8 * k);
    }
    return static_cast<int64_t>(sum);
}

void DecodeIntRun(std::span<const unsigned char> bytes, int width, std::span<int64_t> values)
{
    // Every run of a load comes here when the file holds it whole, wider fields and single ones too: a call of
    // DecodeIntBytes per field, with its checks for bytes that are there anyway, took a fifth of a load.
    const unsigned char* byte = bytes.data();
    if (width == 1) {
        for (int64_t& value : values)
            value = *byte++;
        return;
    }
    if (width == 2) {
        for (int64_t& value : values) {
            value = byte[0] << 8 | byte[1];
            byte += 2;
        }
        return;
    }
    for (int64_t& value : values) {
        uint64_t sum = 0;
        for (const unsigned char* end = byte + width; byte < end; ++byte)
            sum = sum << 8 | *byte;
        value = static_cast<int64_t>(sum);
    }
}
