#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/float24.h"
#include "system/system.h"

#include <algorithm>

namespace {

constexpr std::int64_t kNineDigits = 1'000'000'000;
// A bar grows past its frame when the current value exceeds the maximum (healing past it in battle); far past the
// screen edge nothing more shows, so the length stops there rather than overflowing.
constexpr double kLongestRatio = 8.0;

struct BarPictures {
    int leftCap, body, rightCap;
};

// cur / max rounded as every floating-point step of the game; 0 when there is no maximum to divide by.
double BarRatio(std::int64_t cur, std::int64_t max)
{
    if (max <= 0) {
        return 0.0;
    }
    return std::min((Float24(cur) / Float24(max)).Value(), kLongestRatio);
}

int Scaled(int length, double ratio)
{
    return static_cast<int>((Float24(length) * ratio).Trunc());
}

// Draws the digits of value from (x, y), `step` apart, most significant first, and returns the x of the last one.
// Values of 10^9 and more show exactly their last nine digits, leading zeros included; negative values show 0.
int DrawBarDigits(std::int64_t value, int x, int y, int step, const int* cells)
{
    int digits = 9;
    if (value < 0) {
        value = 0;
    }
    if (value < kNineDigits) {
        digits = 1;
        for (std::int64_t limit = 10; value >= limit; limit *= 10) {
            ++digits;
        }
    }
    std::int64_t divisor = 1;
    for (int k = 1; k < digits; ++k) {
        divisor *= 10;
    }
    int last = x;
    for (int k = 0; k < digits; ++k, divisor /= 10) {
        last = x + step * k;
        party_draw::Picture(last, y, cells[value / divisor % 10]);
    }
    return last;
}

void DrawGauge(
    const CSystem& system, int x, int y, std::int64_t cur, std::int64_t max, const BarPictures& bar, int digitsY)
{
    // The bars of every member panel come each frame of a battle too: with drawing off their arithmetic is all they do.
    if (!platform::HeadlessDrawing())
        return;
    const double ratio = BarRatio(cur, max);
    if (max > 0 && ratio > 0.08) {
        party_draw::Picture(x, y, bar.leftCap);
        party_draw::Picture(x + Scaled(146, ratio), y, bar.rightCap);
        dx_draw_image_stretched(x + 3, y, x + 3 + Scaled(144, ratio), y + 11, bar.body, 1);
    } else if (max > 0) {
        // A nearly empty bar shrinks its two caps instead of drawing a body.
        const double s = (Float24(ratio) / 0.08).Value();
        system.DrawScaledRotated(x + 2, y + 6, s, 1.0, 0, bar.leftCap, 0);
        system.DrawScaledRotated(x + 2 + Scaled(4, s), y + 6, s, 1.0, 0, bar.rightCap, 0);
    }
    const int last = DrawBarDigits(cur, x + 52, digitsY, 9, system.NumberS);
    const int separatorX = last + 10, separatorY = digitsY + 3;
    party_draw::Picture(separatorX, separatorY, system.NumberSS[CSystem::kDigitSeparator]);
    DrawBarDigits(max, separatorX + 8, separatorY, 7, system.NumberSS);
}

} // namespace

void CParty::DrawHpBar(int x, int y, std::int64_t cur, std::int64_t max)
{
    DrawGauge(*system, x, y, cur, max, { HPBar0, HPBar1, HPBar2 }, y - 8);
}

void CParty::DrawMpBar(int x, int y, std::int64_t cur, std::int64_t max)
{
    DrawGauge(*system, x, y, cur, max, { MPBar0, MPBar1, MPBar2 }, y - 7);
}

void CParty::DrawTpBar(int x, int y, std::int64_t cur, std::int64_t max)
{
    if (!platform::HeadlessDrawing())
        return;
    // A ratio of 0 gives an empty rectangle, which draws nothing.
    dx_draw_image_stretched(x + 1, y, x + 1 + Scaled(131, BarRatio(cur, max)), y + 3, TPBar, 1);
    DrawBarDigits(cur, x + 97, y - 9, 7, system->NumberSS);
}
