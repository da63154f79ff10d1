#include "battle/battle.h"

int CBattle::GaugeStep(int64_t speed) const
{
    if (speed <= 100)
        return int(speed);
    // Each band above the first 100 points is 100 points wider than the one before and adds 100 more gain.
    int64_t rest = speed - 100;
    int64_t gain = 100;
    int64_t band = 1;
    while (rest > 100 * band) {
        rest -= 100 * band;
        gain += 100;
        ++band;
    }
    return int(gain + rest / band);
}

void CBattle::AdvanceGauges()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const CUnit* unit = units[slot].get();
        if (unit && unit->EffectTable[kEffectParalysis].value <= 0)
            gauges[slot] += GaugeStep(GetStat(slot, kStatSpeed, 1, 1));
    }
}
