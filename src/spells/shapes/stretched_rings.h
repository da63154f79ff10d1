// The flattened ring of the enemy skills' vortices (20156, 20158, 20160): a picture around a fixed centre, stretched
// by its own x and y percentages before the turn, shrinking or widening while it fades or brightens.
#pragma once

class CSystem;

/// Size in hundredths, angle in degrees: ints { age, x, y (pixels), size, x stretch, y stretch, strength, strength
/// step, size step, angle }.
namespace stretched_ring {
enum : int { kAge, kX, kY, kSize, kStretchX, kStretchY, kStrength, kStrengthStep, kSizeStep, kAngle };

/// A ring that closes in at (x, y): draws size 800 + random(200), both stretches, strength 250 + random(150), its
/// step, a size step of -70 or -71 and the angle, in that order.
void StartClosing(int* p, int x, int y);
/// Additive at strength, stretched before the turn; the blend stays set for the next ring.
void Draw(const CSystem& system, const int* p, int picture, int strength);
void Step(int* p);
} // namespace stretched_ring
