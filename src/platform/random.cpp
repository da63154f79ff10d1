// The one generator behind dx_get_rand, seeded from the clock at start-up.
#include "platform/dx.h"
#include "platform/platform.h"

#include <chrono>
#include <random>

namespace platform {
namespace {
    std::mt19937 generator{ uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()) };
    std::function<int(int)> randomHook;
    std::function<uint32_t()> rawSource;
} // namespace

void SeedRandom(uint32_t seed)
{
    generator.seed(seed);
}
void SetRandomHook(std::function<int(int)> hook)
{
    randomHook = std::move(hook);
}
void SetRawRandomSource(std::function<uint32_t()> source)
{
    rawSource = std::move(source);
}

} // namespace platform

int dx_get_rand(int n)
{
    if (platform::randomHook)
        return platform::randomHook(n);
    const uint32_t raw = platform::rawSource ? platform::rawSource() : uint32_t(platform::generator());
    // The shift is arithmetic, so a negative product rounds down: n = -2 with raw 1 gives -1, not 0.
    const int64_t product = int64_t(raw) * (int64_t(n) + 1);
    return int(product >> 32);
}
