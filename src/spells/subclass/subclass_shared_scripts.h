// Whole scripts that a sub-class action and an enemy skill share: each works on the action's work area and picture
// table as its caller hands them over.
#pragma once

#include "spells/subclass/subclass_look_rows.h"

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

/// Incense motes over the screen's width around the target's height, records 0-99, four a frame for 30 frames; each
/// drawn twice, with the first picture and then with the second.
void PlayIncense(const CSystem& system, int* work, int frame, int targetY, const IncenseDraw& first, int firstPicture,
    const IncenseDraw& second, int secondPicture);
