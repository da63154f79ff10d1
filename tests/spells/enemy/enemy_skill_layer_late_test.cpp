// The drawn layers of the enemy skills 20075 to 20158 that a frame sweep cannot see: the shake each writes frame by
// frame, the fangs' drive, the phase switch of a falling volley, the mote emitter that fills up, the clear before the
// bolts, the dark streaks' subtraction and the dust's turnabout.
#include "support/animation_fixture.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace {

// Plays an enemy skill frame by frame and reads what the frames leave behind: the system's shake
// amplitude, the ints of the spell's `AnimWork`, the random numbers asked for or the pixels of the
// back buffer. A frame builds on the ones before it, so a test plays them in order up to the frame
// it is about, takes its baseline and then plays that frame by itself.
class LateSkillLayerTest : public AnimationFixture {
protected:
    /// Plays frames 0 to last - 1.
    static void PlayUpTo(CSpell& spell, int last)
    {
        // Frame `last` is left for the test to play; with 0 nothing is played, which the cases at
        // frame 0 rely on.
        for (int frame = 0; frame < last; ++frame)
            spell.Animate(frame);
    }
    // The amplitude belongs to the system and not to the spell, so the last value written would
    // otherwise outlive the test.
    void TearDown() override { system().ShakeAmplitude = 0; }
};

struct ShakeCase {
    int number;
    int frame;
    int shake; ///< kUntouched: the frame leaves the amplitude as it found it
};
// No case expects a written 77, the largest amplitude being 50, so finding it afterwards shows
// that the frame wrote nothing, while a 0 shows that it wrote 0.
constexpr int kUntouched = 77;

// clang-format off
constexpr ShakeCase kShakeCases[] = {
    { 20090,  9,  0 }, { 20090, 10, 50 }, { 20090, 34,  2 }, { 20090, 35,  0 },
    { 20100, 10, 50 }, { 20100, 35,  0 },
    { 20092, 19,  0 }, { 20092, 20, 20 }, { 20092, 39,  1 }, { 20092, 40,  0 },
    { 20110, 10, kUntouched },
    { 20096, 19,  0 }, { 20096, 20, 18 }, { 20096, 31,  7 }, { 20096, 32, 19 }, { 20096, 47,  4 }, { 20096, 48,  0 },
    { 20097, 17,  0 }, { 20097, 18, 32 }, { 20097, 32,  4 }, { 20097, 33,  0 },
    { 20098,  0, 20 }, { 20098, 20, 20 }, { 20098, 29,  2 }, { 20098, 30,  0 },
    { 20099, 20, kUntouched },
    // The orbs' shake swells, jumps to 24 at frame 60 and runs below zero before its last frame.
    { 20102, 59, 19 }, { 20102, 60, 24 }, { 20102, 84,  0 }, { 20102, 85, -1 }, { 20102, 88, -4 }, { 20102, 89,  0 },
    { 20158, 59, 29 }, { 20158, 60, 24 }, { 20158, 88, -4 },
    { 20076, 10, kUntouched },
    { 20085, 39,  0 }, { 20085, 40, 15 }, { 20085, 54,  1 }, { 20085, 55,  0 },
    { 20089, 39, 19 }, { 20089, 40, 20 }, { 20089, 58,  2 }, { 20089, 59,  0 },
    // The star writes -1 at frame 10, which shakes nothing, and 20 through its collapse.
    { 20115, 10, -1 }, { 20115, 15,  0 }, { 20115, 16,  1 }, { 20115, 69, 10 }, { 20115, 70, 20 }, { 20115, 139, 20 },
    { 20115, 140, 0 },
    { 20078,  0, 10 }, { 20078,  1,  9 }, { 20078, 36,  1 }, { 20078, 37,  0 }, { 20078, 40,  0 },
    { 20083, 29, 10 }, { 20083, 30,  0 },
    { 20086, 19,  0 }, { 20086, 20, 24 }, { 20086, 43,  1 }, { 20086, 44,  0 },
    { 20107, 49, 10 }, { 20107, 50,  0 }, { 20116, 0, 10 }, { 20116, 50,  0 },
    { 20101, 30, kUntouched }, { 20117, 30, kUntouched },
    { 20105,  0, 16 }, { 20105, 47,  1 }, { 20105, 48,  0 }, { 20105, 50,  0 },
    { 20106, 29,  0 }, { 20106, 30, 20 }, { 20106, 49,  1 }, { 20106, 50,  0 },
    { 20111,  0, 25 }, { 20111, 48,  1 }, { 20111, 49,  0 }, { 20111, 50,  0 },
    { 20121, 29, 14 }, { 20121, 30, 15 }, { 20121, 44, 15 }, { 20121, 45,  0 },
    { 20122, 29,  0 }, { 20122, 30, 20 }, { 20122, 79, 20 }, { 20122, 80,  0 },
};
// clang-format on

TEST_F(LateSkillLayerTest, EachSkillWritesItsShakeFrameByFrameOrLeavesIt)
{
    for (const ShakeCase& c : kShakeCases) {
        SCOPED_TRACE(testing::Message() << c.number << " frame " << c.frame);
        // Each case casts anew and replays from frame 0, because a spell that has played past a
        // frame cannot be wound back to it.
        CSpell& spell = CastByEnemy(c.number);
        PlayUpTo(spell, c.frame);
        // Set after the lead-in frames, since those may write the shake themselves and would hide
        // whether frame `c.frame` does.
        system().ShakeAmplitude = kUntouched;
        spell.Animate(c.frame);
        EXPECT_EQ(system().ShakeAmplitude, c.shake);
    }
}

TEST_F(LateSkillLayerTest, TheFangsSlowToAThirdOnFrame18BeforeThatFramesThrust)
{
    CSpell& spell = CastByEnemy(20097);
    PlayUpTo(spell, 18);
    // Records are ten ints long, so the fangs are records 0 and 1. The pointers look into the live
    // work area, and each check sees what the latest frame left there.
    const int* fangs[] = { spell.AnimWork, spell.AnimWork + 10 };
    for (const int* fang : fangs)
        EXPECT_EQ(fang[4], 5000) << "backing off at 4,000, then 500 more a frame";
    // The division comes before the thrust: 5000 / 3 is 1666, and 500 more makes 2166. The other
    // order would give 5500 / 3 = 1833.
    spell.Animate(18);
    for (const int* fang : fangs)
        EXPECT_EQ(fang[4], 2166);
    spell.Animate(19);
    EXPECT_EQ(fangs[0][4], 2666);
    spell.Animate(20);
    EXPECT_EQ(fangs[0][4], 2666 * 100 / 110) << "from frame 20 the drive decays";
}

TEST_F(LateSkillLayerTest, AProjectileThatLandsInItsPassBurstsInItTooAndAgesTwice)
{
    RecordingRandom high(6000); // approach 120 pixels a frame, fade 12
    CSpell& spell = CastByEnemy(20083);
    PlayUpTo(spell, 3);
    const int* shot = spell.AnimWork;
    ASSERT_EQ(shot[7], 0);
    // Distances are in hundredths of a pixel: 600 pixels less three flights of 120 leave 240,
    // still outside the 150 at which the shot lands.
    ASSERT_EQ(shot[3], 60000 - 3 * 12000);
    spell.Animate(3);
    EXPECT_EQ(shot[7], 1) << "within 150 pixels after its fourth flight";
    EXPECT_EQ(shot[3], 0);
    // One from its start, four from its flights and one from the burst of the landing pass: 6.
    EXPECT_EQ(shot[0], 1 + 4 + 1);
    EXPECT_EQ(shot[9], 360 - 12);
    spell.Animate(4);
    EXPECT_EQ(shot[0], 8) << "its glow and its burst each age it";
    EXPECT_EQ(shot[9], 360 - 24);
}

TEST_F(LateSkillLayerTest, TheTremblingMotesFillTheirRangeAtFrame49SoFrame50DrawsNoNumber)
{
    RecordingRandom zero;
    CSpell& spell = CastByEnemy(20101);
    PlayUpTo(spell, 49);
    // The lead-in frames drew numbers too; without this the count would not be that of frame 49
    // alone.
    zero.requests.clear();
    spell.Animate(49);
    EXPECT_EQ(zero.requests.size(), 10u) << "two motes of five numbers each";
    zero.requests.clear();
    spell.Animate(50);
    EXPECT_TRUE(zero.requests.empty());
}

TEST_F(LateSkillLayerTest, TheBoltsStartFromEmptyRangesAtFrame30WhileTheRisingPointStays)
{
    CSpell& spell = CastByEnemy(20122);
    PlayUpTo(spell, 30);
    ASSERT_GT(spell.AnimWork[10 * 599], 0) << "600 embers live before the bolts";
    spell.Animate(30);
    // This int lies far beyond the cleared ranges and must keep its course: 700 - 2400 = -1700.
    EXPECT_EQ(spell.AnimWork[99991], 700 - 80 * 30);
    EXPECT_GT(spell.AnimWork[0], 0) << "the first beam";
    EXPECT_GT(spell.AnimWork[10 * 100], 0) << "its head";
    // Ints 10 to 999 are records 1 to 99, which embers still held a frame earlier; one left over
    // would be taken for a beam.
    for (int i = 10; i < 10 * 100; ++i)
        ASSERT_EQ(spell.AnimWork[i], 0) << "work int " << i;
    for (int frame = 31; frame < 90; ++frame)
        spell.Animate(frame);
    for (int bolt = 0; bolt < 15; ++bolt) {
        EXPECT_GT(spell.AnimWork[10 * bolt], 0) << "beam " << bolt;
        EXPECT_GT(spell.AnimWork[10 * (100 + bolt)], 0) << "head " << bolt;
    }
    EXPECT_EQ(spell.AnimWork[10 * 15], 0);
}

TEST_F(LateSkillLayerTest, TheDarkStreaksSubtractFromTheSceneUnderThem)
{
    platform::HeadlessSetDrawing(true);
    // Every streak starts 600 pixels straight above the target and falls 30 a frame toward it.
    RecordingRandom straightUp(270);
    CSpell& spell = CastByEnemy(20121);
    for (int frame = 0; frame <= 8; ++frame) {
        // Repainting before each frame keeps the subtraction from adding up, so the pixels read
        // below show frame 8 alone.
        Paint(dx_get_color(200, 200, 200));
        spell.Animate(frame);
    }
    const auto grey = [](int x, int y) { return int(platform::BackBufferPixel(x, y) & 0xFF); };
    // Six frames at 30 pixels bring the streak of frame 2 from 600 to 420 above the target. The
    // second sample has the same height but lies off the streak.
    const int streak = grey(spell.TargetX() + 2, spell.TargetY() - 420), clear = grey(400, spell.TargetY() - 420);
    EXPECT_LT(streak, clear - 30) << "the streak of frame 2 darkens the veiled scene";
}

TEST_F(LateSkillLayerTest, TheStarsDustTurnsAboutAtFrame70AfterItsSlowingAndStopsAt140)
{
    RecordingRandom zero;
    CSpell& spell = CastByEnemy(20115);
    PlayUpTo(spell, 70);
    const int* mote = spell.AnimWork;
    const int* shard = spell.AnimWork + 10 * 1000;
    // Copied, since frame 70 overwrites the heading that `mote` points at.
    const int heading = mote[6];
    ASSERT_LT(shard[4], 0) << "the shards close in until the collapse";
    spell.Animate(70);
    EXPECT_EQ(mote[6], heading + 180);
    EXPECT_EQ(mote[3], 2400) << "the new speed is not slowed in the frame it is set";
    EXPECT_EQ(shard[4], 2000) << "the shards fly out again";
    for (int frame = 71; frame <= 139; ++frame)
        spell.Animate(frame);
    const int x = mote[1], age = mote[0], shardRadius = shard[3];
    spell.Animate(140);
    EXPECT_EQ(mote[1], x);
    EXPECT_EQ(mote[0], age);
    EXPECT_EQ(shard[3], shardRadius);
}

} // namespace
