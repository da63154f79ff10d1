// Memory for what turned draws keep with their pictures (draw_aids.h), taken in blocks the kernel may back with 2 MB
// pages. On the development machine a fresh 4 KB page costs about 20 µs when it is first written (5 MB in 24 to 26 ms
// of the process's CPU time), and a picture's footprints take four times its pixels: an action's first frames spent
// most of their time in page faults. A block's 2 MB pages cost about as much each as a small page does.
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
