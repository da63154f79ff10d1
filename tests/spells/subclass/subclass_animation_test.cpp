// The sub-class animations: their order of random draws, particle limits, flashes, shakes and the few positions
// their designs pin down.
#include "spells/shapes/strike_shapes.h"
#include "support/animation_fixture.h"
#include "support/scripted_random.h"
#include "support/test_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using SubclassAnimationTest = AnimationFixture;

TEST_F(SubclassAnimationTest, IncenseSpawnsFourMotesAFrameFromFrameZeroUntilItsHundredSlotsAreFull)
{
    RecordingRandom rng;
    CSpell& incense = Build(1370);
    for (int frame = 0; frame < 78; ++frame) {
        const size_t before = rng.requests.size();
        incense.Animate(frame);
        const std::vector<int> drawn(rng.requests.begin() + before, rng.requests.end());
        std::vector<int> expected;
        if (frame <= 24) {
            // x, y, speed, heading, size, strength step, angle: even on frame 0, before any picture is loaded
            for (int i = 0; i < 4; ++i)
                expected.insert(expected.end(), { 750, 200, 400, 359, 60, 2, 359 });
        }
        ASSERT_EQ(drawn, expected) << "frame " << frame;
    }
    EXPECT_NE(incense.AnimWork[10 * 99], 0) << "the hundredth mote lives to the end";
}

TEST_F(SubclassAnimationTest, CurseCircleDrawsTheMoteBrightnessLastThenTheDust)
{
    // Frame 0: one mote (x speed, y speed, scale, strength, angle, brightness kind), two dust grains by the circle
    // (x, y, then y speed, scale, life) and four along the widening line, whose spread 2800 x 0 is still 0.
    std::vector<std::pair<int, int>> script{ { 600, 0 }, { 200, 0 }, { 20, 0 }, { 40, 0 }, { 359, 0 }, { 1, 1 } };
    for (int i = 0; i < 2; ++i)
        script.insert(script.end(), { { 9600, 0 }, { 24000, 0 }, { 480, 0 }, { 200, 0 }, { 100, 0 } });
    for (int i = 0; i < 4; ++i)
        script.insert(script.end(), { { 0, 0 }, { 20000, 0 }, { 480, 0 }, { 200, 0 }, { 100, 0 } });
    ScriptedRandom rng(script);
    CSpell& curse = Build(1360);
    system().ShakeAmplitude = 77;
    curse.Animate(0);
    EXPECT_TRUE(rng.Exhausted());
    EXPECT_EQ(system().ShakeAmplitude, 13) << "(40 - 0) / 3";
    EXPECT_EQ(curse.AnimWork[10 * 1000 + curse_spark::kKind], 0) << "the full-brightness kind is kept with the mote";
}

struct SubclassShakeCase {
    int number;
    int frame;
    int shake; ///< 77 = left alone
};

constexpr SubclassShakeCase kSubclassShakeCases[] = {
    { 1300, 29, 0 }, { 1300, 30, 10 }, { 1300, 49, 0 }, { 1300, 69, 0 }, { 1301, 25, 77 }, // never touched
    { 1320, 20, 20 }, { 1320, 39, 1 }, { 1320, 40, 0 }, { 1321, 10, 50 }, { 1321, 34, 2 }, { 1321, 35, 0 },
    { 1330, 0, 15 }, { 1330, 30, 0 }, { 1331, 30, 20 }, { 1331, 50, 0 }, { 1360, 39, 0 }, { 1360, 38, 0 },
    { 1360, 37, 1 }, { 1350, 25, 77 }, // the sigils have no shake
};

TEST_F(SubclassAnimationTest, StrikesSetTheShakeInsideTheirWindowAndClearItOutside)
{
    RecordingRandom rng;
    for (const SubclassShakeCase& c : kSubclassShakeCases) {
        SCOPED_TRACE(testing::Message() << c.number << " frame " << c.frame);
        CSpell& spell = Build(c.number);
        for (int frame = 0; frame <= c.frame; ++frame) {
            system().ShakeAmplitude = 77;
            spell.Animate(frame);
        }
        EXPECT_EQ(system().ShakeAmplitude, c.shake);
    }
}

struct SubclassFlashCase {
    int number;
    int frame;
    int grey; ///< the top-right pixel of a black screen, away from the pictures
};

constexpr SubclassFlashCase kSubclassFlashCases[] = {
    { 1300, 29, 0 },
    { 1300, 30, 120 },
    { 1300, 31, 40 },
    { 1300, 32, 0 }, // a two-frame flash
    { 1330, 0, 100 },
    { 1330, 19, 5 },
    { 1330, 20, 0 },
    { 1350, 20, 80 },
    { 1350, 29, 8 },
    { 1350, 30, 0 },
};

TEST_F(SubclassAnimationTest, WhiteFlashesFollowTheirWindows)
{
    platform::HeadlessSetDrawing(true);
    RecordingRandom rng;
    for (const SubclassFlashCase& c : kSubclassFlashCases) {
        SCOPED_TRACE(testing::Message() << c.number << " frame " << c.frame);
        CSpell& spell = Build(c.number);
        for (int frame = 0; frame < c.frame; ++frame)
            spell.Animate(frame);
        Paint(0);
        spell.Animate(c.frame);
        EXPECT_EQ(platform::BackBufferPixel(799, 0) & 0xFF, uint32_t(c.grey));
    }
    system().ShakeAmplitude = 0;
}

struct BurstCase {
    int number;
    int randomAnswer; ///< every draw answers this, capped at its range
    int leap; ///< hundredths of a pixel moved on the first update
};

constexpr BurstCase kBurstCases[] = {
    { 1300, 0, 1200 }, // the slowest start: 12 pixels
    { 1300, 1000000, 4800 }, // the fastest: 48 pixels
    { 1310, 0, 1200 },
};

TEST_F(SubclassAnimationTest, BurstsLeapOnceThenDriftAtTheSpeedOfTheirScale)
{
    for (const BurstCase& c : kBurstCases) {
        SCOPED_TRACE(testing::Message() << c.number << " answering " << c.randomAnswer);
        RecordingRandom rng(c.randomAnswer);
        CSpell& spell = Build(c.number, 12);
        for (int frame = 0; frame <= 30; ++frame)
            spell.Animate(frame);
        // The first burst particle: { age, x, y, speed, heading, spin, scale, strength }.
        const int* p = spell.AnimWork + 10 * 500;
        const int startX = (150 + 100 - std::min(c.randomAnswer, 200)) * 100;
        const int startScale = 50 + std::min(c.randomAnswer, 400);
        const int heading = std::min(c.randomAnswer, 3599); // tenths of a degree
        const int leapX = int(std::cos(heading * 0.001745329) * (1200 + std::min(c.randomAnswer, 3600)));
        EXPECT_EQ(p[0], 2);
        EXPECT_NEAR(p[1] - startX, leapX, 1) << "moved by its start speed";
        EXPECT_NEAR(std::hypot(p[1] - startX, p[2] - (380 + 60 - std::min(c.randomAnswer, 200)) * 100), c.leap, 2);
        EXPECT_EQ(p[3], startScale * 100 / 105) << "the next speed comes from the scale before its shrink";
        EXPECT_EQ(p[6], startScale * 100 / 105);
        spell.Animate(31);
        EXPECT_EQ(p[3], p[6]) << "from then on speed and scale shrink together";
    }
}

TEST_F(SubclassAnimationTest, TheSparkCloudsTurningLayersTurnByWholeRadiansAFrame)
{
    platform::HeadlessSetDrawing(true);
    RecordingRandom rng;
    CSpell& cloud = Build(1311, 13); // its layers are centred on (400, 340)
    for (int frame = 0; frame < 30; ++frame)
        cloud.Animate(frame);
    // Only the two turning layers draw, with a bar 100 pixels long and 4 high in place of their picture.
    platform::Surface bar;
    bar.width = 100;
    bar.height = 4;
    bar.pixels.assign(400, 0xFFFFFFFF);
    const int barPicture = LoadTestPicture(bar);
    int loaded[4];
    std::copy_n(cloud.pictures, 4, loaded);
    std::fill_n(cloud.pictures, 3, 0);
    cloud.pictures[3] = barPicture;
    system().ShakeX = system().ShakeY = 0;
    Paint(0);
    cloud.Animate(30);
    std::copy_n(loaded, 4, cloud.pictures);
    dx_delete_image(barPicture);
    // Over the flash (120 on black) a bar pixel is white; at frame 30 the bars lie at 90 and -60 radians (116.6 and
    // 162.3 degrees), the second at scale 0.6.
    const auto lit = [](double angle, int distance) {
        const int x = 400 + int(std::lround(std::cos(angle) * distance));
        const int y = 340 + int(std::lround(std::sin(angle) * distance));
        return (platform::BackBufferPixel(x, y) & 0xFF) > 200;
    };
    EXPECT_TRUE(lit(90.0, 40));
    EXPECT_TRUE(lit(-60.0, 25));
    EXPECT_FALSE(lit(90 * 0.01745329, 40)) << "not 90 degrees";
    EXPECT_FALSE(lit(-60 * 0.01745329, 25)) << "not -60 degrees";
    system().ShakeAmplitude = 0;
}

TEST_F(SubclassAnimationTest, TheFallingBladeStandsOverTheTargetAtTheHitFrame)
{
    RecordingRandom rng;
    for (const int target : { 12, 16 }) {
        SCOPED_TRACE(target);
        CSpell& blade = Build(1321, target);
        for (int frame = 0; frame < 20; ++frame)
            blade.Animate(frame);
        EXPECT_NEAR(blade.AnimWork[99998] / 100, CSpell::SlotX(target), 1);
        EXPECT_NEAR(blade.AnimWork[99999] / 100, CSpell::SlotY(target) - 40, 1);
    }
}

TEST_F(SubclassAnimationTest, RingsStackUpwardSixTimesAndAreNeverFreed)
{
    RecordingRandom rng;
    CSpell& eruption = Build(1331, 12);
    for (int frame = 0; frame < 90; ++frame)
        eruption.Animate(frame);
    const int* sixth = eruption.AnimWork + 10 * 5;
    EXPECT_EQ(sixth[1], 150);
    EXPECT_EQ(sixth[2], 380 - 150) << "150 pixels above the target";
    EXPECT_EQ(sixth[3], 1200 + 40 * (89 - 15 + 1)) << "started at 1,200 and grown by 40 a frame since frame 15";
    EXPECT_EQ(eruption.AnimWork[10 * 6], 0) << "no seventh ring";
}

TEST_F(SubclassAnimationTest, SweepsKeepGrowingPastThirtyTwoBits)
{
    RecordingRandom rng(1000000); // every draw at its top: the longest-lived, widest sweeps
    CSpell& cut = Build(1320);
    for (int frame = 0; frame <= 50; ++frame)
        cut.Animate(frame);
    int64_t expected = 480;
    for (int update = 0; update < 31; ++update)
        expected += expected * 100 / 94;
    const int* first = cut.AnimWork;
    const int64_t held = int64_t(uint64_t(uint32_t(first[4])) | uint64_t(uint32_t(first[5])) << 32);
    EXPECT_EQ(held, expected) << "spawned at frame 20, grown on 31 frames";
    EXPECT_GT(held, int64_t(1) << 40);
}

} // namespace
