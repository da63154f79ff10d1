// What the roster 17-32 scripts share beyond the kernels: the light columns, the swelling globes, the spark rule
// with a strength step of the layer's own, and blended stretched draws.
#pragma once

#include "spells/action/kernels.h"
#include "spells/action/particles.h"
#include "spells/shapes/script_kit.h"

class CSystem;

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
void PlayEmbers(const ParticleRange& range, const CSystem& system, int picture, int divisor);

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
void Play(const Pool& pool, const ParticleRange& embers, const CSystem& system, int picture, int frame);
} // namespace spiral_orb
