// The common frame of every enemy skill of 20000 to 20062 and 20131 to 20134, and the script details that the
// sweep cannot see.
#include "spells/enemy/enemy_skill_classes_early.h"
#include "support/animation_fixture.h"
#include "support/scripted_random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Each row of the looks table becomes one test, so a new skill is covered as soon as it has a row.
class EnemySkillFrameTest : public AnimationFixture, public testing::WithParamInterface<ActionLookRow> {};

TEST_P(EnemySkillFrameTest, LoadsAtItsFramePlaysAtFrameOneHitsReleasesEverythingAndLeavesTheScreenStill)
{
    const ActionLookRow& row = GetParam();
    const SpellLook& look = row.look;
    std::vector<std::string> missing;
    const MissingFiles watch(missing);
    // The live counts are taken before the spell is built and compared as differences, so
    // resources already loaded do not disturb the result.
    const int pictures = LivePictures(), sounds = LiveSounds();
    const int pictureCount
        = int(std::ranges::count_if(look.pictures, [](const LookPicture& p) { return p.path != nullptr; }));
    const int soundCount = (look.sound ? 1 : 0) + (look.secondSound ? 1 : 0);
    std::vector<std::string> playsAtOne;
    for (const char* sound : { look.sound, look.secondSound }) {
        if (sound)
            playsAtOne.push_back(sound);
    }
    system().ShakeAmplitude = 0;
    CSpell& spell = Build(row.number);
    for (int frame = 0; frame < row.totalFrames; ++frame) {
        // The log's length before the frame marks where this frame's sounds begin; both sounds are
        // due on frame 1 and none on the others.
        const size_t logged = platform::SoundLog().size();
        // Animate answers 0 before the hit frame, 1 from it to the last frame, and 2 once the
        // animation is over.
        ASSERT_EQ(spell.Animate(frame), frame >= row.hitFrame ? 1 : 0) << "frame " << frame;
        const bool loaded = frame >= look.loadFrame;
        ASSERT_EQ(LivePictures() - pictures, loaded ? pictureCount : 0) << "frame " << frame;
        ASSERT_EQ(LiveSounds() - sounds, loaded ? soundCount : 0) << "frame " << frame;
        ASSERT_EQ(SoundPlaysSince(logged), frame == 1 ? playsAtOne : std::vector<std::string>{}) << "frame " << frame;
    }
    EXPECT_EQ(system().ShakeAmplitude, 0) << "the screen is at rest on the last frame";
    EXPECT_EQ(spell.TotalFrames, row.totalFrames);
    EXPECT_EQ(spell.HitFrame, row.hitFrame);
    // Calls past the end must go on answering 2 and must not release again, which would push the
    // live counts below their start.
    for (int frame = row.totalFrames; frame <= row.totalFrames + 20; ++frame)
        EXPECT_EQ(spell.Animate(frame), 2);
    EXPECT_EQ(LivePictures(), pictures) << "every picture released, none twice";
    EXPECT_EQ(LiveSounds(), sounds);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

// The test name comes from the skill number, so two rows with one number would clash.
INSTANTIATE_TEST_SUITE_P(EnemySkills, EnemySkillFrameTest, testing::ValuesIn(kEnemySkillTables.looks),
    [](const auto& info) { return "Skill" + std::to_string(info.param.number); });

using EnemySkillScriptTest = AnimationFixture;

TEST_F(EnemySkillScriptTest, TheSummonWhitensTheScreenRisingThenDropsToAHundredAndFades)
{
    platform::HeadlessSetDrawing(true);
    CSpell& spell = Build(20007, 12);
    for (int frame = 0; frame <= 79; ++frame) {
        Paint(0);
        spell.Animate(frame);
        // The white climbs to 4 * 59 = 236, drops to 100 on frame 60 and loses 5 a frame, down to
        // 5 on frame 79.
        const int expected = frame <= 59 ? 4 * frame : 100 - 5 * (frame - 60);
        // This is the centre pixel of the 800 by 600 screen. One step of tolerance allows for
        // rounding in the blend.
        ASSERT_NEAR(int(platform::BackBufferPixels()[300 * 800 + 400] & 0xff), expected, 1) << "frame " << frame;
    }
}

TEST_F(EnemySkillScriptTest, TheGroundDiscsKnockTheScreenWithoutEverSettingItsShake)
{
    CSpell& spell = Build(20033, 1);
    // The leftover shake must fade by 1 a frame, 2, 1, 0, and not be cut off when the skill
    // starts.
    system().ShakeAmplitude = 3; // left by an earlier action
    std::vector<int> shakes;
    for (int frame = 0; frame <= 57; ++frame) {
        spell.Animate(frame);
        shakes.push_back(system().ShakeAmplitude);
    }
    EXPECT_EQ(std::vector(shakes.begin(), shakes.begin() + 4), (std::vector{ 2, 1, 0, 0 }));
    // A knock reads 9 on its own frame and is back at 0 nine frames later, so the one from 18 ends
    // at 27, just before the next at 28.
    for (int knock : { 18, 28, 38, 48 })
        EXPECT_EQ(shakes[knock], 9) << "frame " << knock;
    EXPECT_EQ(shakes[27], 0);
    EXPECT_EQ(shakes[57], 0);
}

TEST_F(EnemySkillScriptTest, TheComboRingAndSparkPassesEachWalkTheOthersSlots)
{
    // Every draw answers 0: the ring takes slot 0 and the spark slot 1 on frame 0.
    RecordingRandom rng(0);
    CSpell& spell = Build(20050, 1);
    const int* ring = spell.AnimWork;
    const int* spark = spell.AnimWork + 10;
    spell.Animate(0);
    // Frame 0: the spark pass shrinks the new spark by 100 / 102 and leaves the ring (its shrink int is 0).
    EXPECT_EQ(spark[5], 300 * 100 / 102);
    EXPECT_EQ(ring[3], 55);
    // In whole numbers the spark's 294 loses 20 to the ring pass, and 274 * 100 / 102 then gives
    // 268. With the passes the other way round it would end at 268 too, but from 288 - 20.
    spell.Animate(1);
    // Frame 1: the ring pass takes 20 off the spark's int 5 before the spark pass shrinks it again.
    EXPECT_EQ(spark[5], (300 * 100 / 102 - 20) * 100 / 102);
    EXPECT_EQ(ring[7], 12) << "the ring brightened by the spark pass twice";
}

TEST_F(EnemySkillScriptTest, DoublingHeightsStopAtTheCapAndTheColumnLivesOut)
{
    RecordingRandom rng(80); // the widest column: 140 thousandths, drawn 36 times
    CSpell& spell = Build(20043, 1);
    const int* column = spell.AnimWork;
    for (int frame = 0; frame <= 34; ++frame)
        spell.Animate(frame);
    // Frames 0 to 34 are 35 updates, so a count of 36 means the column began at 1. Doubled that
    // often without a cap, its height would pass what an int holds.
    EXPECT_EQ(column[0], 36);
    EXPECT_EQ(column[5], 10'000'000) << "held at the cap, far past the screen";
    spell.Animate(35);
    EXPECT_EQ(column[0], 0) << "freed once its width runs out";
    // The shake lives in system() and not in the spell, so it is cleared for whatever runs next.
    system().ShakeAmplitude = 0;
}

} // namespace
