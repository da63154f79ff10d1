// What the roster 33-48 animations pin beyond the common frame: a width that stops shrinking, stars that take their
// records and colours once, pools that fill for good, and streams that freeze while the gates fade.
#include "spells/roster/roster_classes_33_48.h"
#include "support/animation_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using LateRosterAnimationTest = AnimationFixture;

/// Runs frames first to last of the spell, as the battle plays them: each once, in order.
void Play(CSpell& spell, int last, int first = 0)
{
    for (int frame = first; frame <= last; ++frame)
        spell.Animate(frame);
}

const int* Record(const CSpell& spell, int r)
{
    return spell.AnimWork + 10 * r;
}

TEST_F(LateRosterAnimationTest, TheIceColumnNarrowsFromFourToAFloorOfEightHundredths)
{
    CSpell& spell = Build(687);
    RecordingRandom rng;
    const int& width = spell.AnimWork[10 * 9990];
    spell.Animate(0);
    EXPECT_EQ(width, 4000 * 100 / 108);
    Play(spell, 99);
    EXPECT_EQ(width, 80);
    system().ShakeAmplitude = 0;
}

TEST_F(LateRosterAnimationTest, SevenStarsFallAndSevenRiseEachInItsOwnColourAndLaterSpawnsFindNoRecord)
{
    constexpr int kColours[7][3] = { { 255, 0, 0 }, { 255, 160, 0 }, { 255, 255, 0 }, { 32, 255, 0 }, { 0, 255, 220 },
        { 0, 30, 255 }, { 210, 0, 255 } };
    CSpell& spell = Build(700);
    RecordingRandom rng;
    for (int frame = 0; frame <= 68; ++frame) {
        rng.requests.clear();
        spell.Animate(frame);
        // A falling star draws its x from R(240), a rising one from R(160): one each on the even frames that find a
        // free record.
        const bool falls = frame >= 48 && frame <= 60 && frame % 2 == 0;
        const bool rises = frame <= 12 && frame % 2 == 0;
        EXPECT_EQ(std::ranges::count(rng.requests, 240), falls ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(std::ranges::count(rng.requests, 160), rises ? 1 : 0) << "frame " << frame;
    }
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        for (const int first : { 0, 1000 }) {
            const int* star = Record(spell, first + k);
            EXPECT_GT(star[0], 0);
            EXPECT_EQ(std::vector<int>(star + 7, star + 10), std::vector<int>(kColours[k], kColours[k] + 3));
        }
    }
    EXPECT_EQ(Record(spell, 7)[0], 0);
    EXPECT_EQ(Record(spell, 1007)[0], 0);
    system().ShakeAmplitude = 0;
}

TEST_F(LateRosterAnimationTest, AStarThatReachesTheGroundStaysThereAndStopsShedding)
{
    CSpell& spell = Build(700);
    RecordingRandom rng;
    Play(spell, 80);
    const int* first = Record(spell, 1000);
    const int y = first[2];
    EXPECT_GE(y, 70000);
    rng.requests.clear();
    spell.Animate(81);
    EXPECT_EQ(first[2], y);
    EXPECT_EQ(std::ranges::count(rng.requests, 3600), 0) << "no trail sparks once every star has landed";
    system().ShakeAmplitude = 0;
}

TEST_F(LateRosterAnimationTest, StreamsNeitherMoveNorFadeWhileTheGatesFade)
{
    CSpell& spell = Build(701);
    RecordingRandom rng;
    Play(spell, 99);
    const std::vector<int> streams(spell.AnimWork, spell.AnimWork + 10 * 500);
    ASSERT_TRUE(std::ranges::any_of(streams, [](int v) { return v != 0; }));
    for (int frame = 100; frame <= 111; ++frame)
        spell.Animate(frame);
    EXPECT_EQ(std::vector<int>(spell.AnimWork, spell.AnimWork + 10 * 500), streams);
    EXPECT_EQ(system().ShakeAmplitude, 0);
}

TEST_F(LateRosterAnimationTest, FireballsAreNeverFreedSoTheSparkPoolFillsAndLaterSparksAreSkipped)
{
    CSpell& spell = Build(702);
    RecordingRandom rng;
    Play(spell, 29);
    rng.requests.clear();
    spell.Animate(30);
    for (int r = 100; r <= 999; ++r)
        ASSERT_GT(Record(spell, r)[0], 0) << "spark " << r;
    EXPECT_EQ(std::ranges::count(rng.requests, 2000), 0) << "a full pool spawns no spark";
    Play(spell, 99, 31);
    for (int r = 0; r < 15; ++r)
        EXPECT_GT(Record(spell, r)[0], 0) << "fireball " << r;
    system().ShakeAmplitude = 0;
}

TEST_F(LateRosterAnimationTest, ABandKeepsSpanningTheScreenUntilItIsFreed)
{
    CSpell& spell = Build(702);
    RecordingRandom rng(1000); // the tallest bands, which live longest
    for (int frame = 0; frame <= 99; ++frame) {
        spell.Animate(frame);
        for (int r = 1500; r <= 1999; ++r) {
            const int* band = Record(spell, r);
            if (band[0] > 16) {
                ASSERT_GE(band[4], 800'000) << "band " << r << " at frame " << frame;
            }
        }
    }
    system().ShakeAmplitude = 0;
}

} // namespace
