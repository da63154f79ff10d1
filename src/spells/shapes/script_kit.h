// What the roster 1-16 scripts share beyond the kernels: their scalars kept at the end of the work area, degree
// and tenth-of-degree angles, and the scripts that several spells play with their own parameter rows.
#pragma once

#include "spells/action/kernels.h"
#include "spells/action/spell_animation.h"

class CSystem;

/// The single-valued variables of a script live in the last ints of the work area, which no record reaches.
inline constexpr int kScalar = 99990;

/// The screen point (400, 280) in hundredths.
inline constexpr int kMiddleX = 40000, kMiddleY = 28000;

inline double Deg(double degrees)
{
    return degrees * kRadiansPerDegree;
}
inline double Tenths(double tenths)
{
    return tenths * kRadiansPerTenth;
}

/// The settling emblem's sparks (502, 517, 518): every even frame below 80 (or 120) one spark rises from under
/// the emblem at height h and drifts, fading: ints { age, x, y (hundredths), x speed, y speed, scale (percent),
/// strength, angle (degrees) }; each turns a little more by its record number.
void EmblemSparks(
    const Pool& pool, const CSystem& system, int frame, int lastFrame, int offset, int height, int picture);

/// Rising motes under four stacked rings, the script of 508, 511 and 563, and of 587, 20003, 737, 20082, 20094,
/// 20138, 20147 and 20168 of the later families: its parameter row names the two pictures.
struct MoteRingsRow {
    int motePicture; ///< picture slot of the stretched motes
    int ringPicture; ///< picture slot of the flat rings
    double moteAngle = 0; ///< radians; 557 stands its motes upright
};
void MoteRings(
    const CSystem& system, int* work, const int* pictures, int frame, int tx, int ty, const MoteRingsRow& row);

/// The slash through a target (525, 550): a burst of 30 splinters from the target at frame 14, then the one long
/// slash that sweeps along its line from frame 10 to 29 at 1.6 by size - shrink x f, moving step hundredths a frame.
/// The splinters live in records 100-199 of the work area; slash is the sweep's position in hundredths.
struct SlashSweepRow {
    double line; ///< radians
    double size;
    int step;
    int splinterPicture;
    int slashPicture;
    double shrink = 0.03; ///< the slash's loss of height a frame
};
void SlashSweep(const CSystem& system, int* work, const int* pictures, int frame, int tx, int splinterY, int& slashX,
    int& slashY, const SlashSweepRow& row);
/// Flowers close in on the target trailing sparks, then a burst of petals (505, 710): the petals' blend mode and
/// fade a frame.
struct HomingStarsRow {
    int petalBlend;
    int petalFade;
};
/// Writes its own shake.
void HomingStars(CSystem& system, int* work, const int* pictures, int frame, int tx, int ty, const HomingStarsRow& row);

/// A beam along a diagonal through the target, splinters, sparks and a halo (525, 697, 720); 720 crosses it with a
/// slash of its own and keeps its beam one picture high, 697 runs it along another line under a glow of its own.
/// Writes its own shake.
struct DiagonalSlashRow {
    bool crossSlash;
    double line = 0.41887896; ///< radians
    int topGlow = -1; ///< picture slot of 697's glow over everything, -1 for none
};
void DiagonalSlash(
    CSystem& system, int* work, const int* pictures, int frame, int tx, int ty, const DiagonalSlashRow& row);
