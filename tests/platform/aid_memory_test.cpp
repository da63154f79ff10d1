#include "platform/raster/frame/aid_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

struct Taken {
    uint8_t* memory;
    size_t bytes;
    uint8_t mark;
};

bool StillMarked(const Taken& taken)
{
    return std::all_of(taken.memory, taken.memory + taken.bytes, [&](uint8_t b) { return b == taken.mark; });
}

// What turned draws keep is taken and given back in any order as pictures come and go: nothing taken may share a
// byte with anything else still held, whatever the sizes (a footprint set of a few hundred kilobytes, the tiles of a
// large picture past half a block, a request larger than a block), and blocks emptied and filled again must not hand
// out what is still held.
TEST(AidMemory, WhatIsHeldKeepsItsBytesWhileOtherThingsComeAndGo)
{
    std::mt19937 rng(7);
    const size_t sizes[] = { 1, 64, 4097, 600 * 1024, 3 * 1024 * 1024 + 5, 9 * 1024 * 1024 };
    std::vector<Taken> held;
    uint8_t mark = 0;
    for (int step = 0; step < 150; ++step) {
        if (!held.empty() && rng() % 5 < 2) {
            const size_t which = rng() % held.size();
            ASSERT_TRUE(StillMarked(held[which])) << "step " << step;
            platform::GiveBackAidMemory(held[which].memory, held[which].bytes);
            held.erase(held.begin() + std::ptrdiff_t(which));
            continue;
        }
        const size_t bytes = sizes[rng() % std::size(sizes)];
        Taken taken{ static_cast<uint8_t*>(platform::TakeAidMemory(bytes)), bytes, ++mark };
        EXPECT_EQ(reinterpret_cast<uintptr_t>(taken.memory) % 64, 0u);
        std::memset(taken.memory, taken.mark, bytes);
        held.push_back(taken);
    }
    for (const Taken& taken : held) {
        EXPECT_TRUE(StillMarked(taken));
        platform::GiveBackAidMemory(taken.memory, taken.bytes);
    }
}

} // namespace
