#include "platform/raster/filters/gauss_weights.h"

#include <array>
#include <cmath>

namespace platform {

// Each weight is rounded down, and the units left over go to the centre (when odd) and then, two at a time, to the
// pairs that lost the most, so a flat picture stays flat and the weights stay symmetric.
void GaussWeights(int radius, double sigma, uint16_t* weights)
{
    std::array<double, kMaxGaussRadius + 1> exact;
    double total = 0;
    for (int i = 0; i <= radius; ++i) {
        exact[size_t(i)] = std::exp(-double(i) * i / (2 * sigma * sigma));
        total += i == 0 ? exact[0] : 2 * exact[size_t(i)];
    }
    std::array<double, kMaxGaussRadius + 1> lost;
    int left = 256;
    for (int i = 0; i <= radius; ++i) {
        const double scaled = exact[size_t(i)] / total * 256;
        const int weight = int(scaled);
        lost[size_t(i)] = scaled - weight;
        weights[radius - i] = weights[radius + i] = uint16_t(weight);
        left -= i == 0 ? weight : 2 * weight;
    }
    if (left % 2) {
        ++weights[radius];
        --left;
    }
    for (; left > 0; left -= 2) {
        int most = 1;
        for (int i = 2; i <= radius; ++i)
            if (lost[size_t(i)] > lost[size_t(most)])
                most = i;
        lost[size_t(most)] = -1;
        ++weights[radius - most];
        ++weights[radius + most];
    }
}

} // namespace platform
