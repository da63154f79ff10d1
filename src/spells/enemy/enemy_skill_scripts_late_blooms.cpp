// The enemy skills' target curse, blooms, glimmers and ring bursts.
#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/particles.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/bloom_layers.h"
#include "spells/shapes/family_row.h"
#include "spells/shapes/spiral_shards.h"
#include "spells/shapes/stretched_rings.h"
#include "spells/shapes/strike_shapes.h"
#include "system/screen.h"
#include "system/system.h"

#include <cmath>

namespace {

using namespace late_skill_rows;

/// Radii that grow by 116 / 100 a frame stop here, 10,000 pixels out, long after they have left the screen.
constexpr std::int64_t kRadiusCap = 1'000'000;

/// A sprite that spirals out from its centre: centre and radius in hundredths, direction and turn in degrees, and a
/// scale that grows, is capped at 3,000 and then drifts down by a few each frame.
namespace spiral {
    // An age of 0 marks the record as free; Step sets it to end a sprite.
    enum : int { kAge, kCentreX, kCentreY, kRadius, kDirection, kScale, kRadiusStep, kTurn, kDrift };

    /// Radius, direction, scale (scaleBase + random(50)), radius step, turn and drift, in that order of draws.
    void Start(int* p, int scaleBase)
    {
        p[kCentreX] = 40000;
        p[kCentreY] = 30000;
        p[kRadius] = dx_get_rand(100) + 100;
        p[kDirection] = dx_get_rand(359);
        p[kScale] = dx_get_rand(50) + scaleBase;
        p[kRadiusStep] = dx_get_rand(66) + 66;
        p[kTurn] = dx_get_rand(8) - 4;
        p[kDrift] = -dx_get_rand(10);
    }

    // The result is still in hundredths, so callers divide by 100. They ask for it before Step, so
    // a sprite shows once at its birth position before moving.
    ScreenPoint At(const int* p)
    {
        return Polar(p[kCentreX], p[kCentreY], p[kDirection], kDegree, p[kRadius]);
    }

    /// Ages, widens and grows it; frees it once its scale has drifted below 0.
    void Step(int* p, int growth)
    {
        ++p[kAge];
        // The step is added before the growth, so it is multiplied too: radius 150 and step 100
        // give 250, then 290. The 64-bit sum keeps the product from overflowing, and the cap makes
        // the cast back to int fit.
        p[kRadius] = int(Grow(std::int64_t{ p[kRadius] } + p[kRadiusStep], 116, 100, kRadiusCap));
        p[kScale] = std::min(p[kScale] * growth / 100, 3000);
        p[kDirection] += p[kTurn];
        // Growth and drift compete. At growth 110 and drift -10, a scale of 60 goes 56, 51, 46 and
        // ends below 0, while 90 with drift -2 goes to 97 and climbs until it holds at 2,998. A
        // sprite that grows past its drift is not freed here.
        p[kScale] += p[kDrift];
        if (p[kScale] < 0)
            p[kAge] = 0;
    }
} // namespace spiral

namespace radial_burst {
    enum : int { kAge, kX, kY, kHeading, kSpeed, kUnused, kScale, kAddStrength, kAlphaStrength };
}

namespace glimmer {
    // Strength rises by the step until it reaches 80, then falls by the same step. Nothing here
    // frees the record.
    enum : int { kAge, kX, kY, kPicture, kStrength, kFading, kStep, kScale };
}

struct GlimmerRow {
    int number;
    bool onTarget; ///< the glow and the ring of glimmers at the target's height rather than at y 240
    int pictureRange; ///< glimmers take picture 1 + random(range)
};
constexpr GlimmerRow kGlimmerRows[] = { { 20071, false, 2 }, { 20077, true, 0 }, { 20104, true, 0 } };

} // namespace

// A flattened circle lies at the target's feet and a second picture stands 60 pixels higher, both
// on the same turn of 3 degrees a frame. Sparks and shards live in separate ranges of AnimWork,
// which must not overlap.
void CLateEnemySkill::DrawTargetCurse(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    const double turn = 3 * frame * kDegree;
    // The strength climbs to 392 at frame 49, restarts from 255 at frame 50 and is down to 3 at
    // frame 71. The upper picture reaches 0 earlier, at frame 60.
    Blend(DX_BLEND_ADD, frame < 50 ? 8 * frame : 255 - 12 * (frame - 50));
    const double s = 0.6 + 0.006 * frame;
    DrawXY(*system, tx, ty, s, s / 3, turn, pictures[2]);
    // Two alpha passes make the picture denser: at strength 120 one pass covers about 47% of the
    // background, two about 72%.
    for (int i = 0; i < 2; ++i) {
        Blend(DX_BLEND_ALPHA, frame < 30 ? 12 * frame : 600 - 10 * frame);
        DrawXY(*system, tx, ty - 60, 1.2, 1.2, turn, pictures[1]);
    }
    Blend(DX_BLEND_NONE, 255);
    const Pool sparks(AnimWork, 1000, 1499);
    if (frame < 30)
        sparks.Spawn(1, [&](int* p) { curse_spark::Start(p, tx * 100, (ty - 50) * 100, 200); });
    curse_spark::Play(sparks, pictures[0], 2);
    using namespace rising_mote;
    const Pool shards(AnimWork, 0, 199);
    if (frame < 40) {
        if (int* p = shards.Spawn()) {
            // These positions are in thousandths of a pixel, unlike the sparks' hundredths. x has
            // its own statement because C++ does not fix the order in which arguments are
            // evaluated, and the random draws must keep theirs.
            const int x = (tx + dx_get_rand(140) - 70) * 1000;
            Start(p, x, (ty + dx_get_rand(200) - 140) * 1000, { 2400, 2400, 300, 500 });
        }
    }
    Play(shards, *system, pictures[3], { 102 });
}

// One script serves a family of skills: the row found by number sets the disc and petals, and a
// spiralsPerFrame above 0 chooses spirals, otherwise straight bursts.
void CLateEnemySkill::DrawBloom(int frame)
{
    const BloomRow& row = FamilyRow(kBloomRows, number);
    bloom::Draw(*system, frame, pictures[3], pictures[2], row.discRamp);
    bloom::Petals(
        Pool(AnimWork, 0, 99), *system, pictures, 0, frame < row.petalFrames && (!row.oddFramesOnly || frame % 2 == 1));
    if (row.spiralsPerFrame > 0) {
        const Pool spirals(AnimWork, 100, 199);
        if (frame <= row.spiralFrames)
            spirals.Spawn(row.spiralsPerFrame, [](int* p) { spiral::Start(p, 50); });
        spirals.ForEachLive([&](int* p) {
            const ScreenPoint at = spiral::At(p);
            AlphaDraw(*system, at.x / 100, at.y / 100, p[spiral::kScale] / 1000.0, 0, pictures[4], 255);
            AlphaDraw(*system, at.x / 100, at.y / 100, p[spiral::kScale] / 1250.0, 0, pictures[5], 255);
            Blend(DX_BLEND_NONE, 0);
            // Step comes last because it moves the record and may free it.
            spiral::Step(p, row.spiralGrowth);
        });
    } else {
        using namespace radial_burst;
        const Pool bursts(AnimWork, 1000, 1499);
        if (frame <= 40) {
            bursts.Spawn(5, [&](int* p) {
                p[kX] = 40000;
                p[kY] = 28000;
                // Whole degrees, since MoveAlong is given kDegree: the range spans ten turns, so
                // 1,085 heads the same way as 5.
                p[kHeading] = dx_get_rand(3600);
                p[kSpeed] = dx_get_rand(2400) + 400;
                p[kScale] = dx_get_rand(frame / 2 + 20) + 5;
                // Both strengths start equal but fade at 6 and 10 a frame. From 200, the alpha
                // layer reaches 0 after 20 frames while the glow still has 80.
                p[kAddStrength] = p[kAlphaStrength] = dx_get_rand(3 * frame + 100) + 200;
            });
        }
        bursts.ForEachLive([&](int* p) {
            Repeated(2, [&] {
                AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[5], p[kAddStrength]);
            });
            AlphaDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[6], p[kAlphaStrength]);
            Blend(DX_BLEND_NONE, 255);
            ++p[kAge];
            MoveAlong(p[kX], p[kY], p[kHeading], kDegree, p[kSpeed]);
            // Integer division takes at least 1 off a positive speed, so a burst comes to a full
            // stop: 2,400 becomes 2,285, and 1 becomes 0.
            p[kSpeed] = p[kSpeed] * 100 / 105;
            p[kAddStrength] -= 6;
            p[kAlphaStrength] -= 10;
        });
    }
    system->ShakeAmplitude = frame <= 49 ? (50 - frame) / 3 : 0;
}

void CLateEnemySkill::DrawGlimmer(int frame)
{
    using namespace glimmer;
    const GlimmerRow& row = FamilyRow(kGlimmerRows, number);
    const int cy = row.onTarget ? TargetY() : 240;
    const double s = 0.2 + 0.12 * frame;
    Blend(DX_BLEND_ADD, 5 * frame);
    DrawXYShaken(*system, 400, cy, s, s / 3, 0, pictures[0]);
    Blend(DX_BLEND_NONE, 255);
    const Pool glimmers(AnimWork, 0, 99);
    if (frame < 30) {
        if (int* p = glimmers.Spawn()) {
            // The direction is drawn before the distance, which widens by up to 36 pixels a frame.
            const int a = dx_get_rand(359);
            // At frame 0 the distance is exactly 50 pixels; by frame 29 it can reach 1,094.
            const int d = dx_get_rand(3600 * frame) + 5000;
            const ScreenPoint at = PolarFlat(40000, cy * 100, a, kDegree, d, 3);
            p[kX] = at.x;
            p[kY] = at.y;
            // A range of 0 gives picture 1; a range of 2 gives pictures 1 to 3.
            p[kPicture] = dx_get_rand(row.pictureRange) + 1;
            p[kStrength] = 0;
            p[kFading] = 0;
            p[kStep] = 3;
            p[kScale] = dx_get_rand(150) + 50;
        }
    }
    glimmers.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[p[kPicture]], p[kStrength]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        p[kStrength] += p[kFading] ? -p[kStep] : p[kStep];
        // With a step of 3 the strength turns at 81, after 27 frames. The flag is needed because
        // strength alone cannot tell rising from falling.
        if (p[kStrength] >= 80 && !p[kFading])
            p[kFading] = 1;
    });
}

void CLateEnemySkill::DrawConvergingRings(int frame)
{
    {
        using namespace stretched_ring;
        const Pool rings(AnimWork, 0, 199);
        if (frame % 2 == 0 && frame <= 60) {
            // The count grows from 2 at frame 0 to 6 at frame 60, about 110 rings in all, which
            // fits the 200 records even if none is freed.
            rings.Spawn(frame / 15 + 2, [](int* p) { StartClosing(p, 400, 280); });
        }
        rings.ForEachLive([&](int* p) {
            // The fade-in stops just under half and then jumps: a strength of 200 draws at 96 on
            // frame 29 and at 200 on frame 30.
            Draw(*system, p, pictures[2], frame < 30 ? p[kStrength] * frame / 60 : p[kStrength]);
            Step(p);
            if (p[kSize] < 0)
                p[kAge] = 0;
        });
    }
    const Pool shards(AnimWork, 1000, 1499);
    if (frame < 55) {
        if (int* p = shards.Spawn())
            spiral_shard::Start(p, 40000, 28000);
    }
    spiral_shard::Play(shards, *system, pictures[4], pictures[5], true);
    if (frame <= 69)
        WhiteFlash(2 * frame);
    Blend(DX_BLEND_NONE, 255);
    system->ShakeAmplitude = frame >= 10 && frame <= 69 ? (frame - 10) / 5 + 1 : 0;
}

void CLateEnemySkill::DrawSpiralRings(int frame)
{
    {
        using namespace stretched_ring;
        const Pool rings(AnimWork, 1000, 1199);
        if (frame < 60) {
            if (int* p = rings.Spawn()) {
                // Ring centres are in whole pixels, while the spirals below use hundredths.
                p[kX] = 400;
                p[kY] = 280;
                p[kSize] = 0;
                p[kStretchX] = dx_get_rand(90) + 10;
                p[kStretchY] = dx_get_rand(90) + 10;
                p[kStrength] = dx_get_rand(100) + 200;
                p[kStrengthStep] = -dx_get_rand(5) - 10;
                // Later rings get larger steps, 8 to 16 at frame 0 and 67 to 75 at frame 59, so
                // they open faster than earlier ones.
                p[kSizeStep] = dx_get_rand(8) + frame + 8;
                p[kAngle] = dx_get_rand(359);
            }
        }
        rings.ForEachLive([&](int* p) {
            Draw(*system, p, pictures[1], frame < 30 ? p[kStrength] * frame / 30 : p[kStrength]);
            Step(p);
            if (p[kSize] >= 600)
                p[kAge] = 0;
        });
    }
    const Pool spirals(AnimWork, 0, 99);
    // Two a frame through frame 42 makes at most 86, within the 100 records. The rising scale base
    // lets later sprites outgrow their drift more often.
    if (frame <= 42)
        spirals.Spawn(2, [&](int* p) { spiral::Start(p, frame + 50); });
    spirals.ForEachLive([&](int* p) {
        const ScreenPoint at = spiral::At(p);
        AlphaDraw(*system, at.x / 100, at.y / 100, p[spiral::kScale] / 400.0, 0, pictures[0], 150);
        AddDraw(*system, at.x / 100, at.y / 100, p[spiral::kScale] / 600.0, 0, pictures[0], 255);
        Blend(DX_BLEND_NONE, 0);
        spiral::Step(p, 110);
    });
    // The shake builds to 19 at frame 59 and then stops at once.
    system->ShakeAmplitude = frame <= 59 ? frame / 3 : 0;
}
