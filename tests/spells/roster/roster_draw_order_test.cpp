// The order in which the roster 1-16 scripts draw their random numbers on one frame, typed from their design: a
// layer that draws out of order, or a call whose arguments each draw (their order is the compiler's choice), sends
// every later particle of the animation somewhere else.
#include "spells/roster/roster_classes_01_16.h"
#include "support/animation_fixture.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

struct DrawOrderCase {
    int number;
    int frame;
    std::vector<int> draws; ///< the n of each dx_get_rand(n) of that frame, in order
};

/// The draws of `times` emissions of one kind, one after the other.
std::vector<int> Times(int times, std::initializer_list<int> emission)
{
    std::vector<int> draws;
    for (int i = 0; i < times; ++i)
        draws.insert(draws.end(), emission);
    return draws;
}

/// The draws of the layers one after the other.
std::vector<int> Join(std::initializer_list<std::vector<int>> layers)
{
    std::vector<int> draws;
    for (const std::vector<int>& layer : layers)
        draws.insert(draws.end(), layer.begin(), layer.end());
    return draws;
}

// The motes of 508, 511, 557 and 563's shared script: position x and y, rise, x and y scale, strength, stretch.
const std::vector<int> kMotes = Times(3, { 100, 100, 600, 80, 8, 128, 3 });
// A spark of 502, 517 and 518: position x and y, x and y speed, scale, angle.
const std::vector<int> kSpark = { 40, 40, 80, 400, 66, 359 };

const std::vector<DrawOrderCase> kCases = {
    // A gathering particle: radius, angle, scale, shrink, flash strength, fade.
    { 500, 1, { 20000, 359, 400, 4, 60, 2 } },
    // The burst: position x and y, heading, speed, scale, spin angle, strength.
    { 500, 30, Times(80, { 60, 60, 359, 4000, 50, 359, 200 }) },
    // An orbiter's turn; then a comet's anchor x and y, turn and side.
    { 501, 3, { 10 } },
    { 501, 48, { 720, 210, 3, 1 } },
    // A spark, then three risers: angle, radius, turn, scale.
    { 502, 30, Join({ kSpark, Times(3, { 359, 18000, 4, 450 }) }) },
    // Two stars: position x and y, heading, speed, scale, angle, next angle, strength.
    { 503, 40, Times(2, { 800, 200, 600, 2400, 1500, 3599, 400, 200 }) },
    // Ten rocks (heading, speed, turn), then a swirl (heading, speed, turn) on frames divisible by 4.
    { 506, 0, Join({ Times(10, { 359, 1200, 3 }), { 359, 20, 8 } }) },
    { 506, 1, Times(10, { 359, 1200, 3 }) },
    // Two sparks (angle, turn, fade), then a ray: x and y factor, strength, fade, growth, angle.
    { 507, 31, Join({ Times(2, { 3599, 16, 6 }), { 90, 90, 64, 5, 8, 359 } }) },
    { 508, 0, kMotes },
    { 511, 0, kMotes },
    { 557, 0, kMotes },
    { 563, 0, kMotes },
    // A sparkle (position x and y, x and y speed, scale, angle), then the two spiral heads' angles.
    { 510, 1, { 60, 40, 80, 400, 66, 359, 359, 359 } },
    // Two orbs: angle, turn, shrink, then 515's radius and size, 516's radius, push and size.
    { 515, 0, Times(2, { 359, 8, 10, 60000, 4000 }) },
    { 516, 0, Times(2, { 359, 8, 10, 100, 66, 50 }) },
    { 517, 0, kSpark },
    { 518, 0, kSpark },
    // Eight shards: position x and y, scale, scale step, angle, spin, streak width, width step, length, length step,
    // streak angle; then ten sparks a frame: position x and y, direction, speed, scale, angle, strength.
    { 520, 17, Times(8, { 120, 120, 33, 1, 359, 2, 30, 2, 30, 2, 359 }) },
    { 520, 20, Times(10, { 60, 60, 359, 3500, 70, 359, 200 }) },
    // Eight dust motes (as the sparks above), then an outer ring and an inner ring (angle, spin) while they rise.
    { 521, 0, Join({ Times(8, { 60, 60, 359, 3500, 70, 359, 50 }), { 359, 10, 359, 10 } }) },
    { 521, 30, Join({ Times(8, { 60, 60, 359, 3500, 70, 359, 50 }), { 359, 10 } }) },
    // A gust: its side, heading, speed.
    { 527, 0, { 1, 400, 150 } },
    // A leaf of the vortex: inner radius, outer radius, outer angle, rotation, rotation step, picture, the two angle
    // steps, radius divisor; then 545's scale and glow step, 546's scale. 546's rings take their rotation first.
    { 545, 0, { 4000, 30000, 359, 359, 4, 1, 5, 24, 3, 1000, 5 } },
    { 546, 0, { 359, 4000, 30000, 359, 359, 4, 1, 5, 24, 3, 800 } },
    { 546, 1, { 4000, 30000, 359, 359, 4, 1, 5, 24, 3, 800 } },
    // A mote: position x, then y, heading, speed, scale, angle, tilt, strength.
    { 547, 0, { 140, 200, 600, 2400, 1500, 3599, 400, 200 } },
    // A leaf, then a sparkle: radius, angle, scale, shrink, rotation, spin.
    { 548, 0, { 40000, 359, 400, 8, 359, 16, 20000, 359, 400, 6, 359, 16 } },
    // 30 slashes (width, growth, height, change, angle, strength), then 80 blast particles (position x and y,
    // heading, speed, scale, angle, strength).
    { 550, 14, Times(30, { 500, 10, 1200, 30, 120, 200 }) },
    { 550, 18, Times(80, { 60, 60, 359, 3000, 50, 359, 200 }) },
    // A scythe head: its direction, speed.
    { 553, 0, { 3599, 150 } },
    // A strike point's x and y, then the streak it throws in: its direction.
    { 555, 0, { 200, 200, 359 } },
    // A shell: position x and y, x speed.
    { 562, 0, { 240, 80, 640 } },
    // Three sparks closing in on the orb: distance, direction, scale, damping.
    { 565, 6, Times(3, { 20000, 359, 400, 4 }) },
    // An ember under each of the eight flames (position x and y, rise, scale, life); then 30 bursts (width, growth,
    // height, change, angle, strength), 3 large ones placed at random first, and 50 shards (position x and y,
    // direction, speed, scale, rotation, strength).
    { 566, 40,
        Join({ Times(8, { 3200, 6000, 240, 70, 100 }), Times(30, { 500, 10, 1200, 30, 120, 200 }),
            Times(3, { 240, 240, 600, 5, 500, 15, 359, 300 }), Times(50, { 60, 60, 359, 10000, 50, 359, 300 }) }) },
    // An orbiting mote (inner radius, outer radius, outer angle, scale, rotation, rotation step, inner step, outer
    // step, divisor), then a trail particle for each of the two emitters placed by frame 4 (x and y, speed, scale,
    // life; the ranges widen with the frame).
    { 570, 4, Join({ { 4000, 16000, 359, 1000, 359, 4, 5, 12, 4 }, Times(2, { 800, 9000, 232, 58, 100 }) }) },
    // Three arm particles of each kind: angle, radial speed, scale.
    { 572, 0, Join({ Times(3, { 144, 600, 40 }), Times(3, { 144, 800, 40 }) }) },
    // Two trails of each of the five orbs (speed, direction, scale), then two beams from frame 40: angle, spread,
    // width, height, strength.
    { 578, 40, Join({ Times(10, { 1000, 359, 300 }), Times(2, { 359, 40, 80, 360, 150 }) }) },
};

class RosterDrawOrderTest : public AnimationFixture, public testing::WithParamInterface<DrawOrderCase> {};

TEST_P(RosterDrawOrderTest, DrawsItsRandomNumbersInTheOrderOfItsLayers)
{
    const DrawOrderCase& c = GetParam();
    RecordingRandom rng;
    CSpell& spell = Build(c.number);
    for (int frame = 0; frame < c.frame; ++frame)
        spell.Animate(frame);
    rng.requests.clear();
    spell.Animate(c.frame);
    EXPECT_EQ(rng.requests, c.draws);
    system().ShakeAmplitude = 0;
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterDrawOrderTest, testing::ValuesIn(kCases), [](const auto& info) {
    return "Spell" + std::to_string(info.param.number) + "Frame" + std::to_string(info.param.frame);
});

} // namespace
