#include "persistence/int_bytes.h"

#include <algorithm>

// The unlocked stream calls: a save or a load moves a hundred thousand bytes one at a time, and no stream of the save
// code is shared between threads.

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
    // Summed in unsigned arithmetic: a missing byte adds -256^k and eight high bytes wrap, neither of which may
    // overflow a signed sum.
    uint64_t sum = 0;
    for (int k = std::min(width, 8) - 1; k >= 0; --k) {
        const int byte = file == nullptr ? EOF : getc_unlocked(file);
        sum += static_cast<uint64_t>(static_cast<int64_t>(byte == EOF ? -1 : byte)) << (8 * k);
    }
    return static_cast<int64_t>(sum);
}
