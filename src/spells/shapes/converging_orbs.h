// Orbs spiralling in on a target under layered glows (20102, 20151, 20158).
#pragma once

class CSystem;

/// An orb circles its centre ever closer while it shrinks: ints { age, centre x, centre y, distance (hundredths),
/// bearing (degrees), size (thousandths), closing divisor, bearing step, size step }.
namespace converging_orb {
enum : int { kAge, kCentreX, kCentreY, kDistance, kBearing, kSize, kDivisor, kTurn, kShrink };

/// The halo, the turning wheel, the inner halo and the core at (tx, ty), each brightening by its own step a frame
/// to frame 79 and all fading together from 255 over frames 80 to 89; the core's scale is coreBase + coreGrowth x f.
void Glows(const CSystem& system, const int* pictures, int frame, int tx, int ty, double coreBase, double coreGrowth);

/// Two orbs a frame up to lastFrame into records 0-99, 600 to 1,200 pixels out (an orb born late starts 10 f pixels
/// further and closes by f / 8 more when late is set); every frame each is drawn with pictures 0, 1 and 3, then closes
/// in, turns and shrinks, and is freed once its size is below 0.
void Play(const CSystem& system, int* work, const int* pictures, int frame, int tx, int ty, int lastFrame, bool late);
} // namespace converging_orb
