// An action's animation work area is handed from one action to the next: each action must still find all of it 0,
// and two actions alive at once must not share one.
#include "spells/action/spell.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(AnimWorkArea, EachActionFindsTheWholeAreaClearedAndOwnsItAlone)
{
    const int* handedOn = nullptr;
    {
        CSpell used;
        std::fill_n(used.AnimWork, kAnimWorkSize, 7);
        handedOn = used.AnimWork;
    }
    CSpell next;
    EXPECT_EQ(next.AnimWork, handedOn) << "the area of the action before is kept";
    EXPECT_EQ(std::count(next.AnimWork, next.AnimWork + kAnimWorkSize, 0), kAnimWorkSize);

    next.AnimWork[kAnimWorkSize - 1] = 3;
    const auto alongside = std::make_unique<CSpell>();
    EXPECT_NE(alongside->AnimWork, next.AnimWork);
    EXPECT_EQ(std::count(alongside->AnimWork, alongside->AnimWork + kAnimWorkSize, 0), kAnimWorkSize);
    EXPECT_EQ(next.AnimWork[kAnimWorkSize - 1], 3);
}

} // namespace
