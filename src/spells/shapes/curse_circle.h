// The curse circle: a turning ring and seal with sparks and dust thrown up around the target, played whole by a
// sub-class action and an enemy skill, each with its own style.
#pragma once

class CSystem;

/// What the curse circle's users change: the seal's blend, and the picture and size divisor of the dust.
struct CurseCircleStyle {
    bool additiveSeal;
    int dustPicture;
    double dustSizeDivisor;
};

/// The curse circle around x 400 at the target's height: a turning ring and seal (pictures 1 and 2), sparks thrown
/// up from records 1000-1499 (picture 0), dust rising from records 100-999, and a shake over the first 40 frames.
void PlayCurseCircle(
    CSystem& system, int* work, const int* pictures, int frame, int targetY, const CurseCircleStyle& style);
