#include "platform/aid_memory.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <vector>

namespace platform {
namespace {
    constexpr size_t kHugePage = size_t(2) << 20;
    constexpr size_t kBlockBytes = 4 * kHugePage;
    constexpr size_t kAlignment = 64;

    // A block is filled from its start and emptied as a whole: when the last thing taken from it is given back it
    // is filled again from its start (its pages stay written, so they cost nothing more) or, when another block is
    // being filled, let go. A request larger than a block gets a block of its own size.
    struct Block {
        char* begin = nullptr;
        size_t bytes = 0;
        size_t used = 0;
        size_t live = 0; // things taken and not given back
    };
    // The last one is being filled. Never destroyed: pictures kept in other files' statics give their aids back
    // while the process exits, in whatever order those statics go.
    std::vector<Block>& Blocks()
    {
        static std::vector<Block>* const blocks = new std::vector<Block>;
        return *blocks;
    }

    size_t RoundUp(size_t bytes, size_t to)
    {
        return (bytes + to - 1) / to * to;
    }

    Block MapBlock(size_t bytes)
    {
        // Mapped with a huge page's room to spare, so that the block can start on a huge page's boundary.
        const size_t mapped = bytes + kHugePage;
        void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        char* const start = static_cast<char*>(memory);
        char* const begin = reinterpret_cast<char*>(RoundUp(reinterpret_cast<uintptr_t>(start), kHugePage));
        if (begin > start)
            munmap(start, size_t(begin - start));
        if (char* const end = begin + bytes; end < start + mapped)
            munmap(end, size_t(start + mapped - end));
        // Only advice: where the kernel gives no huge pages the block works with small ones.
        madvise(begin, bytes, MADV_HUGEPAGE);
        return Block{ begin, bytes, 0, 0 };
    }
} // namespace

void* TakeAidMemory(size_t bytes)
{
    std::vector<Block>& blocks = Blocks();
    bytes = RoundUp(std::max<size_t>(bytes, 1), kAlignment);
    if (bytes > kBlockBytes / 2) {
        // A block of its own, put before the one being filled, which keeps filling.
        Block block = MapBlock(RoundUp(bytes, kHugePage));
        block.used = bytes;
        block.live = 1;
        blocks.insert(blocks.empty() ? blocks.end() : blocks.end() - 1, block);
        return block.begin;
    }
    // A block being filled that has no room left has something live in it: an empty one starts again from its start.
    if (blocks.empty() || blocks.back().bytes - blocks.back().used < bytes)
        blocks.push_back(MapBlock(kBlockBytes));
    Block& block = blocks.back();
    void* const memory = block.begin + block.used;
    block.used += bytes;
    ++block.live;
    return memory;
}

void GiveBackAidMemory(void* memory, size_t)
{
    std::vector<Block>& blocks = Blocks();
    const char* const at = static_cast<const char*>(memory);
    const auto holder = std::ranges::find_if(
        blocks, [&](const Block& block) { return at >= block.begin && at < block.begin + block.bytes; });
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
