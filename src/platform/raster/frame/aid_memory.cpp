#include "platform/raster/frame/aid_memory.h"

#include <algorithm>
#include <sys/mman.h>
#include <vector>

namespace platform {
namespace {
    constexpr size_t kBlockBytes = size_t(8) << 20;
    constexpr size_t kAlignment = 64;

    // A block is filled from its start and emptied as a whole: when the last thing taken from it is given back it
    // is filled again from its start (its pages stay written, so they cost nothing more) or, when another block is
    // being filled, let go. A request larger than a block gets a block of its own size.
    struct AidBlock {
        char* begin = nullptr;
        size_t bytes = 0;
        size_t used = 0;
        size_t live = 0; // things taken and not given back
    };
    // The last one is being filled. Never destroyed: pictures kept in other files' statics give their aids back
    // while the process exits, in whatever order those statics go.
    std::vector<AidBlock>& Blocks()
    {
        static std::vector<AidBlock>* const blocks = new std::vector<AidBlock>;
        return *blocks;
    }

    size_t RoundUp(size_t bytes, size_t to)
    {
        return (bytes + to - 1) / to * to;
    }

    // In the kernel's small pages. Blocks used to be advised for 2 MB pages, which cost no more to write first than a
    // small page on the machine they were measured on; on a virtual machine whose balloon reports free memory to its
    // host, a new 2 MB page is made from a free 2 MB run the host has taken back, and its first write waits 20 to 30 ms
    // for the host to give it memory again. In a long session each action whose grown draws reached a new page had a
    // frame of 30 to 50 ms. Small pages come from free memory the host still backs, about 2 µs each.
    AidBlock MapBlock(size_t bytes)
    {
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        return AidBlock{ static_cast<char*>(memory), bytes, 0, 0 };
    }
} // namespace

void* TakeAidMemory(size_t bytes)
{
    std::vector<AidBlock>& blocks = Blocks();
    bytes = RoundUp(std::max<size_t>(bytes, 1), kAlignment);
    if (bytes > kBlockBytes / 2) {
        // A block of its own, put before the one being filled, which keeps filling.
        AidBlock block = MapBlock(bytes);
        block.used = bytes;
        block.live = 1;
        blocks.insert(blocks.empty() ? blocks.end() : blocks.end() - 1, block);
        return block.begin;
    }
    // A block being filled that has no room left has something live in it: an empty one starts again from its start.
    if (blocks.empty() || blocks.back().bytes - blocks.back().used < bytes)
        blocks.push_back(MapBlock(kBlockBytes));
    AidBlock& block = blocks.back();
    void* const memory = block.begin + block.used;
    block.used += bytes;
    ++block.live;
    return memory;
}

void GiveBackAidMemory(void* memory, size_t)
{
    std::vector<AidBlock>& blocks = Blocks();
    const char* const at = static_cast<const char*>(memory);
    const auto holder = std::ranges::find_if(
        blocks, [&](const AidBlock& block) { return at >= block.begin && at < block.begin + block.bytes; });
    if (holder == blocks.end() || --holder->live > 0)
        return;
    if (holder == blocks.end() - 1) {
        holder->used = 0;
        return;
    }
    munmap(holder->begin, holder->bytes);
    blocks.erase(holder);
}

} // namespace platform
