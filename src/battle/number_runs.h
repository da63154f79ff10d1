// Inclusive runs of content numbers: which `SpellNumber`s and `EnemyNumber`s have a class.
#pragma once

#include <algorithm>

struct NumberRun {
    int first;
    int last;
};

consteval int CountRunNumbers(const auto& runs)
{
    int count = 0;
    for (const NumberRun& run : runs)
        count += run.last - run.first + 1;
    return count;
}

constexpr bool InRuns(const auto& runs, int number)
{
    return std::ranges::any_of(
        runs, [number](const NumberRun& run) { return number >= run.first && number <= run.last; });
}
