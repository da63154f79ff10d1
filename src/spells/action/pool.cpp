/*
 * Claims records by scanning a pool for age 0 and setting that age to 1.
 */
#include "spells/action/pool.h"

#include <algorithm>

int* Pool::Take(int* p) const
{
    if (clears)
        std::fill(p + 1, p + stride, 0);
    p[0] = 1;
    return p;
}

int* Pool::Spawn() const
{
    for (int r = first; r <= last; r += step) {
        int* p = Record(r);
        if (p[0] == 0)
            return Take(p);
    }
    return nullptr;
}

int* Pool::Run::Spawn()
{
    for (; next <= pool.last; next += pool.step) {
        int* p = pool.Record(next);
        if (p[0] == 0) {
            // Steps past the claimed record, so the next call looks on behind it.
            next += pool.step;
            return pool.Take(p);
        }
    }
    return nullptr;
}
