/*
 * Keeps a ring at a fixed pixel position while its size and strength change by constant steps.
 * Draw leaves the record alone and takes its strength as an argument, so the caller picks the
 * brightness and when to call Step.
 */
#include "spells/shapes/stretched_rings.h"

#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "system/screen.h"

namespace stretched_ring {

void StartClosing(int* p, int x, int y)
{
    p[kX] = x;
    p[kY] = y;
    p[kSize] = dx_get_rand(200) + 800;
    p[kStretchX] = dx_get_rand(90) + 10;
    p[kStretchY] = dx_get_rand(90) + 10;
    p[kStrength] = dx_get_rand(150) + 250;
    p[kStrengthStep] = -dx_get_rand(10) - 8;
    p[kSizeStep] = -dx_get_rand(1) - 70;
    p[kAngle] = dx_get_rand(359);
}

void Draw(const CSystem& system, const int* p, int picture, int strength)
{
    Blend(DX_BLEND_ADD, strength);
    const double size = p[kSize] / 100.0;
    DrawXYShaken(
        system, p[kX], p[kY], size * p[kStretchX] / 100, size * p[kStretchY] / 100, p[kAngle] * kDegree, picture);
}

// Nothing is clamped or freed here: a ring from StartClosing passes below size 0 after 12 to 15
// steps.
void Step(int* p)
{
    ++p[kAge];
    p[kStrength] += p[kStrengthStep];
    p[kSize] += p[kSizeStep];
}

} // namespace stretched_ring
