#include "spells/action/anim_work.h"

#include <cstring>

namespace {

// One cleared area kept for the next action, per thread (the battle benchmark plays battles on several). An action
// that outlives it (one held by a game torn down at exit) frees its own area.
thread_local bool spareGone = false;
struct SpareArea {
    SpareArea() = default;
    SpareArea(const SpareArea&) = delete;
    SpareArea& operator=(const SpareArea&) = delete;
    ~SpareArea() { spareGone = true; }
    std::unique_ptr<int[]> ints;
};
thread_local SpareArea spare;

} // namespace

AnimWorkArea::AnimWorkArea()
    : ints(!spareGone && spare.ints ? std::move(spare.ints) : std::make_unique<int[]>(kAnimWorkSize))
{
}

AnimWorkArea::~AnimWorkArea()
{
    if (spareGone || spare.ints)
        return;
    // One memset: a loop of 100,000 stores is checked store by store in the sanitizer builds, where the memset has its
    // range checked once.
    std::memset(ints.get(), 0, kAnimWorkSize * sizeof(int));
    spare.ints = std::move(ints);
}
