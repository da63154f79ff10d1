// The work area an action's animation keeps its particles and counters in.
#pragma once

#include <memory>

inline constexpr int kAnimWorkSize = 100000;

/// kAnimWorkSize ints, all 0 when the action is built. The scripts may use any of them, the last ones included, so
/// the area keeps its whole size; but a battle builds an action for every turn, and at most one lives at a time: an
/// area is cleared when its action goes and handed to the next one, instead of 400 KB allocated and cleared afresh.
class AnimWorkArea {
public:
    AnimWorkArea();
    ~AnimWorkArea();
    AnimWorkArea(const AnimWorkArea&) = delete;
    AnimWorkArea& operator=(const AnimWorkArea&) = delete;

    int* Ints() const { return ints.get(); }

private:
    std::unique_ptr<int[]> ints;
};
