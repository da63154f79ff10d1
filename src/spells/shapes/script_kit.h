// The scripts that several actions share, each one function with a parameter row, and the small layers that recur
// among them: the roster's spells play most of them, a few enemy skills and shared shapes the rest. Scalars are kept
// at the end of the work area; angles come in degrees and tenths of a degree. See kernels.h and layers.h for the
// steps they are built from.
#pragma once

#include "spells/action/kernels.h"
#include "spells/action/particles.h"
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

/// The glow that gathers on a point from frame 15 to 34 (610, 625): a ring growing from 1.5 and a wide haze shrinking
/// from 20 onto it, both brightening.
void GatheringGlow(const CSystem& system, int x, int y, int frame, int ringPicture, int hazePicture);
/// Additive at strength through the system's shaken scaled draw (stretched before the turn).
void AddXY(const CSystem& system, int x, int y, double scaleX, double scaleY, double angle, int picture, int strength);
/// Additive at strength through the system's unshaken stretched draw (stretched after the turn).
void AddXYF(const CSystem& system, int x, int y, double scaleX, double scaleY, double angle, int picture, int strength);

/// A column of light that narrows while it stretches upward from y 300 until it is gone: ints { age, x, y
/// (hundredths), fall, width, height (thousandths), strength }.
namespace column {
enum : int { kAge, kX, kY, kFall, kWidth, kHeight, kStrength };
/// Spawns one at x (hundredths): draws the width base + random(range), then the strength base + random(range).
void Spawn(const Pool& pool, int x, int widthBase, int widthRange, int strengthBase, int strengthRange);
/// Draws each additively at its strength, then narrows it by 4 and stretches it by the new width x 100 / 94; frees
/// it once its width is below 0.
void Play(const Pool& pool, const CSystem& system, int picture);
} // namespace column

/// A globe that swells and shrinks in turns while it slowly grows, drawn flat: ints { age, x, y (whole pixels),
/// size (thousandths), rate, phase, timer, picture (0-3), strength }.
namespace swell {
enum : int { kAge, kX, kY, kSize, kRate, kPhase, kTimer, kPicture, kStrength };
/// Draws size, rate, timer, picture and strength, in that order.
void Spawn(const Pool& pool, int x, int y, int sizeBase, int sizeRange, int rateBase, int rateRange);
/// Draws each additively with pictures[its picture], then swells or shrinks it, flips its phase when its timer runs
/// out and fades it by fade.
void Play(const Pool& pool, const CSystem& system, const int* pictures, int fade);
} // namespace swell

/// The spark rule on swirl records (particles.h): after its first leap a spark drifts at its shrinking scale and is
/// never freed; its strength changes by the layer's own step.
namespace spark_rule {
/// The rule's speed, heading, turn and scale, then the strength base + random(range) (no draw for a range below 0).
void Spawn(int* p, int x, int y, int strengthBase, int strengthRange);
void Step(int* p, int strengthStep);
/// Draws every live spark with the picture at scale / divisor, blended by mode at its strength, then steps it.
void Play(const Pool& pool, const CSystem& system, int picture, int divisor, int mode, int strengthStep);
} // namespace spark_rule

/// The rising motes with a scale of base + random(range) at (x, y) in whole pixels plus the usual jitter.
void SpawnMote(const Pool& pool, int x, int y, int scaleBase, int scaleRange);

/// The marked strike of 586 and 590: impact marks that draw a streak flying in from 2,000 px, then burst into
/// shards and sparks and glow. Marks are records 5000-5099 { age, x, y }, streaks 5100-5199, shards 5200-5999 and
/// sparks 6000-6999; the caller spawns the marks.
struct MarkedStrikeRow {
    int glowBase; ///< the first glow's strength is glowBase - 10 x age
    int burstAge; ///< the age at which a mark throws its shards and sparks
    int shardWidthRange, shardStepRange;
    int streakStep, streakSize;
    int streakHeading; ///< degrees; below 0 each streak draws its own
};
inline constexpr int kMarkPool = 5000;
void MarkedStrike(int* work, const CSystem& system, const int* pictures, const MarkedStrikeRow& row);

/// Gusts and embers: swirls that leap at their own speed, slow down, shrink and fade until they are freed.
inline constexpr swirl::Style kGust{ 400, 800, false, false, false };
/// Speed 400 + random(800), heading, turn, scale base + random(range) and strength 200 + random(120), in that order.
void SpawnGust(int* p, int x, int y, int scaleBase, int scaleRange);
/// Draws every live gust with the picture at scale / divisor, first alpha-blended at a third of its strength and
/// then additive at two thirds, then moves it as a gust.
void PlayEmbers(const Pool& range, const CSystem& system, int picture, int divisor);

/// Heads that cross the screen leaving puffs, cinders and bursts that throw up tongues (607's fireballs, 641's
/// comets, 656's waves). Heads: { age, x, y, speed, heading (tenths), turn, size }, spawned by the script. Puffs,
/// cinders 500-999, bursts 1000-1099 and tongues 1100-1499 follow in that order, each pass drawing what the passes
/// before it spawned in the same frame.
struct TrailBurstRow {
    int headFirst, headLast;
    bool drawHeads;
    int headPictures[2];
    int puffFirst;
    int puffPictures[2]; ///< the wide puff, then the narrow one at half strength
    int cinderPicture;
    int burstPictures[2];
    int tonguePictures[2];
    int puffEvery; ///< a head leaves a puff when its age is a multiple of this
    int burstEvery; ///< ... and a burst when its age is a multiple of this
    int burstOffsetX, burstOffsetY; ///< a burst lands within +-offset of the head
};
void TrailBurst(int* work, const CSystem& system, const int* pictures, const TrailBurstRow& row);

/// Rays that turn and thin out from one point, fading until they are freed (615, 640-644, 655): ints { age, -, -,
/// width (hundredths), angle (tenths), spin, strength, fade }.
namespace ray {
/// Draws the width base + random(range), the angle, the spin and the fade, in that order; strength 500.
void Spawn(const Pool& pool, int widthBase, int widthRange);
/// Draws each at (x, y), stretched width / 100 by 2 along its angle, additive at its strength.
void Play(const Pool& pool, const CSystem& system, int picture, int x, int y);
} // namespace ray

/// Sparks that keep their own speed, slowing, turning and fading until they are freed (615, 616): swirl records
/// under the gust rule. A range below 0 draws nothing and leaves the base.
void SpawnFading(int* p, int x, int y, int speedBase, int speedRange, int scaleBase, int scaleRange);

/// Flat rings stacked in a column on the target (627, 632): every third frame up to 15 one spawns at (x, y0 + step
/// x its record number), in whole pixels, and shrinks while it turns until it is freed.
void StackedShackles(const Pool& pool, const CSystem& system, int picture, int frame, int x, int y0, int step);

/// Slashes that sweep in from the left edge and widen past the screen while they thin out (585, 637): ints { age,
/// x, y, -, width, height (thousandths), strength }.
namespace wide_slash {
/// At x -100 px and y (whole pixels): draws the width, the height and the strength base + random(range).
void Spawn(const Pool& pool, int y, int strengthBase, int strengthRange);
/// Draws each additively, then widens it by width x 100 / 94 (held once it spans the screen many times over)
/// and thins it by 4; frees it once its height is below 0.
void Play(const Pool& pool, const CSystem& system, int picture);
} // namespace wide_slash

/// Large motes on records 0-199 and small ones on 200-399 rising from the target over frames 0-39 (598, 647, 654,
/// 658): picture 1 and picture 0.
void TwinMotes(int* work, const CSystem& system, const int* pictures, int frame, int x, int y);

/// Beams standing on a point and turning while they fade, never freed (595, 625, 626, 635, 652): ints { age, x, y
/// (whole pixels), width (hundredths), angle (tenths), spin, strength, fade, picture }.
/// Draws the width, the angle, the spin (spinRange / 2 - random(spinRange)), the fade and, when choice is above 0,
/// picture + random(choice), in that order.
void SpawnBeams(
    const Pool& pool, int count, int x, int y, int widthBase, int widthRange, int picture, int choice, int spinRange);
/// Draws each stretched width / 100 by 2 along its angle, additive at its strength, with pictures[its picture].
void PlayBeams(const Pool& pool, const CSystem& system, const int* pictures);

/// Shards thrown from around a point (595, 630, 652): { age, x, y, heading (degrees), speed, scale (hundredths),
/// angle (degrees), strength }.
namespace shards {
/// Spawns count at (x + 30 - random(60), y + 30 - random(60)) px with speed base + random(range).
void Spawn(const Pool& pool, int count, int x, int y, int speedBase, int speedRange);
/// Draws each additively at its strength, then moves it, slows it by 100 / 120 and fades it by 15.
void Play(const Pool& pool, const CSystem& system, int picture);
} // namespace shards

/// Orbs spiralling out of a centre while they grow, each leaving an ember a frame (582, 640): ints { age, centre
/// x, centre y, radius, angle (tenths), size, turn, size growth, radius growth (percent) }.
namespace spiral_orb {
enum : int { kAge, kCx, kCy, kRadius, kAngle, kSize, kTurn, kSizeGrowth, kRadiusGrowth };
/// Radius 4,800 and size 250; draws the angle, the turn and its sign, the size growth and the radius growth
/// (radiusGrowthBase + random(5)), in that order.
void Spawn(const Pool& pool, int cx, int cy, int radiusGrowthBase);
/// Draws each with the picture, alpha-blended and then additive, turns and widens it, and spawns one ember
/// (SpawnGust) at its point into embers.
void Play(const Pool& pool, const Pool& embers, const CSystem& system, int picture, int frame);
} // namespace spiral_orb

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
