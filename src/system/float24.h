#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

/// A floating-point value whose every arithmetic result is rounded to a 24-bit significand (to nearest, ties to
/// even) while the exponent keeps the full range of double. The game's formulas were tuned on a floating-point unit
/// set to that precision, so their results at the edges (level EXP, stat scaling, damage) depend on it.
///
/// Loads are exact: an integer (up to 2^53) or a double constant such as 0.4 enters a formula unrounded; only the
/// results of +, -, * and / are rounded. Mixing in a plain double operand is therefore the same as loading a
/// constant. Conversion to an integer truncates toward zero. Never round an operand to float first: that changes
/// results.
class Float24 {
public:
    constexpr Float24() = default;
    constexpr Float24(double exact) : value(exact) {}
    constexpr Float24(int exact) : value(exact) {}
    constexpr Float24(std::int64_t exact) : value(static_cast<double>(exact)) {}

    constexpr double Value() const { return value; }
    /// Truncates toward zero, as the game's conversions to integers do.
    constexpr std::int64_t Trunc() const { return static_cast<std::int64_t>(value); }
    /// Truncates toward zero into a signed 32-bit integer (the value must fit).
    constexpr std::int32_t TruncInt() const { return static_cast<std::int32_t>(value); }

    friend Float24 operator+(Float24 a, Float24 b)
    {
        // Two-sum: s + e is the exact sum.
        const double s = a.value + b.value;
        const double bb = s - a.value;
        const double e = (a.value - (s - bb)) + (b.value - bb);
        return Float24(Round(s, Sign(e)));
    }
    friend Float24 operator-(Float24 a, Float24 b) { return a + Float24(-b.value); }
    friend Float24 operator*(Float24 a, Float24 b)
    {
        const double p = a.value * b.value;
        return Float24(Round(p, Sign(std::fma(a.value, b.value, -p))));
    }
    friend Float24 operator/(Float24 a, Float24 b)
    {
        const double q = a.value / b.value;
        if (!std::isfinite(q) || q == 0.0) {
            return Float24(q);
        }
        // a - q*b is exact; its sign, times the sign of b, says on which side of q the true quotient lies.
        const double r = std::fma(-q, b.value, a.value);
        return Float24(Round(q, Sign(r) * Sign(b.value)));
    }
    Float24 operator-() const { return Float24(-value); }
    Float24& operator+=(Float24 b) { return *this = *this + b; }
    Float24& operator-=(Float24 b) { return *this = *this - b; }
    Float24& operator*=(Float24 b) { return *this = *this * b; }
    Float24& operator/=(Float24 b) { return *this = *this / b; }

    friend constexpr auto operator<=>(Float24 a, Float24 b) { return a.value <=> b.value; }
    friend constexpr bool operator==(Float24 a, Float24 b) { return a.value == b.value; }

    /// Rounds a double to the nearest 24-bit significand, ties to even: what storing the result of an operation does.
    static double Round(double exact) { return Round(exact, 0); }

private:
    static constexpr int Sign(double v) { return (v > 0.0) - (v < 0.0); }

    // `hi` is the exact result rounded to double and `lowSign` the sign of what that rounding dropped. Only when hi
    // falls exactly halfway between two 24-bit neighbours does the dropped part decide the direction.
    static double Round(double hi, int lowSign)
    {
        if (hi == 0.0 || !std::isfinite(hi)) {
            return hi;
        }
        constexpr std::uint64_t kDropped = (std::uint64_t{ 1 } << 29) - 1;
        constexpr std::uint64_t kHalf = std::uint64_t{ 1 } << 28;
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(hi);
        const std::uint64_t dropped = bits & kDropped;
        const std::uint64_t kept = bits & ~kDropped;
        const int towardMagnitude = hi > 0.0 ? lowSign : -lowSign;
        bool up = dropped > kHalf;
        if (dropped == kHalf) {
            up = towardMagnitude > 0 || (towardMagnitude == 0 && (kept & (kDropped + 1)) != 0);
        }
        // A carry out of the significand moves into the exponent, which is the right result.
        return std::bit_cast<double>(up ? kept + kDropped + 1 : kept);
    }

    double value = 0.0;
};
