#include "battle/battle.h"

#include <algorithm>
#include <cmath>

namespace {

// A gauge holds at most this much; a unit is ready at kGaugeReady, so the cap changes no turn order a game reaches in
// play, and no gauge or step wraps however fast a unit is.
constexpr int64_t kGaugeLimit = 1'000'000'000;

} // namespace

int CBattle::GaugeStep(int64_t speed) const
{
    if (speed <= 100)
        return int(std::max<int64_t>(speed, -kGaugeLimit));
    // Each band above the first 100 points is 100 points wider than the one before and adds 100 more gain: the first
    // b bands hold 50 b (b + 1) points. The step falls in the first band b that reaches past the rest.
    const int64_t rest = speed - 100;
    int64_t band = std::max<int64_t>(1, int64_t(std::sqrt(double(rest) / 50.0)));
    while (band > 1 && 50 * (band - 1) * band >= rest)
        --band;
    while (50 * band * (band + 1) < rest)
        ++band;
    const int64_t gain = 100 * band + (rest - 50 * (band - 1) * band) / band;
    return int(std::min(gain, kGaugeLimit));
}

void CBattle::AdvanceGauges()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const CUnit* unit = units[slot].get();
        if (unit && unit->EffectTable[kEffectParalysis].value <= 0)
            gauges[slot] = int(std::clamp<int64_t>(
                int64_t(gauges[slot]) + GaugeStep(GetStat(slot, kStatSpeed, 1, 1)), -kGaugeLimit, kGaugeLimit));
    }
}
