// The scripts several roster 33-48 spells share, each one function with a parameter row, and the small layers that
// recur among them. See kernels.h and layers.h for the steps they are built from.
#pragma once

#include "spells/action/kernels.h"
#include "spells/shapes/script_kit.h"

class CSystem;

/// Sparkles that hang where they appear and fade (662, 663): one a frame up to frame 30 around the target, drawn
/// with the kit's own rotated draw, picture firstPicture or the next.
void HangingSparkles(const Pool& pool, int frame, int tx, int ty, const int* pictures, int firstPicture);

/// A light pillar that narrows while it grows taller (663, 673, 674, 711): ints { age, x, y (hundredths), rise,
/// width, height (thousandths), strength }; spawned at (x, 300) with x in pixels.
namespace pillar {
void Start(int* p, int x);
/// Additive at its strength, stretched and shaken; frees it once its width falls below 0.
void Play(const Pool& pool, const CSystem& system, int picture);
} // namespace pillar

/// Four flat rings stacked above the target, ring k from frame 5k, each rising 25 a frame for ten frames and then
/// fading by 20 (662, 663, 668, 676).
void StackedRings(const CSystem& system, int picture, int frame, int tx, int ty, int rise, double sx, double sy);

/// Four tinted lights circling (400, y) on a flat ellipse, born on frames 0, 4, 8 and 12 a quarter turn apart and
/// slowing to rest 245 degrees on, drawn below frame 100 with pictures 2 and 3 (673, 674, 20143): records 0-99.
namespace orbiting_light {
enum : int { kAge, kX, kY, kRadius, kAngle, kUnused, kSize };
/// The age at which a light comes to rest.
inline constexpr int kRestAge = 30;
/// Its point on the ellipse, in hundredths.
inline ScreenPoint At(const int* p)
{
    return PolarFlat(p[kX], p[kY], p[kAngle], kRadiansPerDegree, p[kRadius], 3);
}
} // namespace orbiting_light
void OrbitingLights(const CSystem& system, int* work, const int* pictures, int f, int ty, const int* tint);

/// The twin rally (673, 674): its ring and orb tints.
struct RallyRow {
    int ringTint[3];
    int orbTint[3];
};
void Rally(const CSystem& system, int* work, const int* pictures, int frame, int ty, const RallyRow& row);

/// The falling strike (665, 666, 695): a great picture falls onto the target and bursts into fragments.
struct FallingStrikeRow {
    double fallScale, fallShrink; ///< the falling picture's scale at frame 0 and its loss a frame
    double glowScale, glowShrink; ///< its glow's the same
    int fragmentSpeedBase, fragmentSpeed, fragmentScale; ///< the fragments' speed base + random(range), scale range
    bool sparks; ///< 666's burst of sparks at the impact
    int impact = 40; ///< the frame it lands
    bool mass = false; ///< 695: a spinning mass falls in a straight line under light pillars, before the fragments
};
void FallingStrike(
    const CSystem& system, int* work, const int* pictures, int frame, int tx, int ty, const FallingStrikeRow& row);

/// The column over shrinking rings (669, 690): a column narrows over the target, rings close in around it and
/// sparks brighten as they shrink. Answers the shake.
int ColumnRings(const CSystem& system, int* work, const int* pictures, int frame, int tx, int ty);

/// Two comets cross the screen, one rising, one falling (670, 715); a falling comet's trail ends in an alpha
/// drawing for 715, additive for 670. Answers the shake.
struct CometsRow {
    bool alphaTrail;
};
int Comets(const CSystem& system, int* work, const int* pictures, int frame, const CometsRow& row);

/// A volley of lances that fly in across their markers and splash (672, and 717's two volleys).
struct VolleyRow {
    int firstRecord; ///< markers, lances, splashes and sparks lie at + 0, 100, 200 and 1000 records
    int firstFrame, lastFrame, every;
    bool aroundTarget; ///< markers near the target with lances from any side; else along the row
    int markerPicture, ringPicture; ///< ringPicture -1: no widening ring
    int lancePicture;
    int lanceWidth, lanceHeight; ///< size factor divisors
    int splashPicture, sparkPicture;
};
void Volley(const CSystem& system, int* work, const int* pictures, int frame, int tx, int ty, const VolleyRow& row);

/// Sparks that ride their parent's motion (670, 715, 716): head_trail's records, with the parent's kind in int 9;
/// own speed x 100 / 109, scale x 100 / 105, the carried speed x 100 / 135, freed once the scale is below 20.
void RidingSparks(const Pool& pool, const CSystem& system, const int* pictures, int pictureOfKind0, int pictureOfKind1);

/// A seal grows over a slot while the screen whitens (684, and 20137 of the enemy skills): alpha 150, scale 0.1 a
/// frame; the flash rises by 6 a frame from frame 8 and falls by 12 from frame 48.
void SealOverCaster(const CSystem& system, int picture, int frame, int x, int y);

/// A butterfly circles on two nested circles and spirals in (705, 707): a double record { age, centre x, centre y,
/// inner radius, inner angle, outer radius, outer angle (degrees), scale (hundredths), -, -, picture, inner turn,
/// outer turn, closing divisor, parity }.
namespace butterfly {
enum : int { kAge, kX, kY, kR1, kA1, kR2, kA2, kScale, kPicture = 10, kS1, kS2, kD, kParity };

/// The fields of double record j, in their order of draws: the scale base + random(range), the divisor base +
/// random(dRange).
void Start(int* p, int j, int x, int y, int scaleBase, int scaleRange, int dBase, int dRange);
ScreenPoint At(const int* p);
/// Ages it, turns both circles, closes the outer one and shrinks the scale by 100 / shrinkPer (an even butterfly
/// only while its new age is below 24).
void Step(int* p, int shrinkPer);
} // namespace butterfly

/// Wings fly out of the centre, stop, fall back through it and speed away while they grow (707, 708): ints { age,
/// x, y (the centre), radius, angle (degrees), scale, strength, radial speed, turn, mode }.
namespace wing {
enum : int { kAge, kX, kY, kRadius, kAngle, kScale, kStrength, kSpeed, kTurn, kMode };
/// On frames 0, 6, ... 30 eight wings spawn at (400, 280).
void Spawn(const Pool& pool, int frame);
void Step(int* p);
} // namespace wing

/// A five-pointed star flares over (400, 280) from frame 50 while ten rays shoot out of it (708, 726): the star
/// in starPicture, the rays (records firstRay to firstRay + 99) in rayPicture, 50 pixels a frame, never freed.
void StarAndRays(const CSystem& system, int* work, int frame, int firstRay, int starPicture, int rayPicture);
