// Memory for what turned draws keep with their pictures (draw_aids.h), taken in blocks of 8 MB: a picture's
// footprints take four times its pixels, and a block emptied is filled again without new pages. What a page costs
// when first written depends on the machine: on the one this was first measured on a fresh 4 KB page took about
// 20 µs; on a virtual machine whose balloon reports free memory to its host a fresh 2 MB page takes 20 to 30 ms
// (aid_memory.cpp says which the blocks use, and why).
#pragma once

#include <cstddef>
#include <new>

namespace platform {

/// At least `bytes` of memory aligned to 64 bytes; throws std::bad_alloc when there is none.
void* TakeAidMemory(size_t bytes);
/// Returns what TakeAidMemory gave, with the same size.
void GiveBackAidMemory(void* memory, size_t bytes);

template <class T> struct AidAllocator {
    using value_type = T;
    AidAllocator() = default;
    template <class U> AidAllocator(const AidAllocator<U>&) noexcept {}
    T* allocate(size_t count) { return static_cast<T*>(TakeAidMemory(count * sizeof(T))); }
    void deallocate(T* memory, size_t count) noexcept { GiveBackAidMemory(memory, count * sizeof(T)); }
    template <class U> bool operator==(const AidAllocator<U>&) const noexcept { return true; }
};

} // namespace platform
