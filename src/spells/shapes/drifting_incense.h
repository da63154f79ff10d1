// Incense motes drifting over the screen's width at the target's height, each drawn twice: played whole by a
// sub-class action and an enemy skill, each with its own pair of draws.
#pragma once

class CSystem;

/// One of the two draws of an incense mote: its size divisor (90 large, 140 small), blend and strength fraction.
struct IncenseDraw {
    int sizeDivisor;
    int blend;
    int strengthTimes, strengthPer;
};
/// Incense motes over the screen's width around the target's height, records 0-99, four a frame for 30 frames; each
/// drawn twice, with the first picture and then with the second.
void PlayIncense(const CSystem& system, int* work, int frame, int targetY, const IncenseDraw& first, int firstPicture,
    const IncenseDraw& second, int secondPicture);
