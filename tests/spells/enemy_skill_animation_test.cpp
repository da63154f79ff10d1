// The common frame of every enemy skill of 20000 to 20062 and 20131 to 20134, and the script details that the
// sweep cannot see.
#include "spells/enemy_skills.h"
#include "support/animation_fixture.h"
#include "support/scripted_random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

int Pictures()
{
    return platform::LiveHandles(platform::HandleKind::Picture);
}
int Sounds()
{
    return platform::LiveHandles(platform::HandleKind::Sound);
}

// Collects the paths of the Play events logged at index `from` or later, in log order. Other kinds
// of event are skipped, so stopping a sound does not count as playing it.
std::vector<std::string> PlaysSince(size_t from)
{
    std::vector<std::string> plays;
    const auto& log = platform::SoundLog();
    for (size_t i = from; i < log.size(); ++i) {
        if (log[i].kind == platform::SoundEvent::Kind::Play)
            plays.push_back(log[i].path);
    }
    return plays;
}

class EnemySkillFrameTest : public AnimationFixture, public testing::WithParamInterface<ActionLookRow> {};

TEST_P(EnemySkillFrameTest, LoadsAtItsFramePlaysAtFrameOneHitsReleasesEverythingAndLeavesTheScreenStill)
{
    const ActionLookRow& row = GetParam();
    const SpellLook& look = row.look;
    std::vector<std::string> missing;
    platform::SetMissingFileObserver([&](const std::string& path) { missing.push_back(path); });
    // Baselines taken before the spell is built; the checks compare differences, so handles
    // already alive do not disturb them.
    const int pictures = Pictures(), sounds = Sounds();
    const int pictureCount
        = int(std::ranges::count_if(look.pictures, [](const LookPicture& p) { return p.path != nullptr; }));
    const int soundCount = (look.sound ? 1 : 0) + (look.secondSound ? 1 : 0);
    std::vector<std::string> playsAtOne;
    // The order matters: the first sound must appear in the log before the second.
    for (const char* sound : { look.sound, look.secondSound }) {
        if (sound)
            playsAtOne.push_back(sound);
    }
    // Cleared first, so that the check after the loop sees only what this spell leaves behind.
    system().ShakeAmplitude = 0;
    CSpell& spell = Build(row.number);
    for (int frame = 0; frame < row.totalFrames; ++frame) {
        const size_t logged = platform::SoundLog().size();
        // `Animate` returns 0 before the hit frame, 1 from it to the last frame and 2 once
        // `totalFrames` is reached. With a hit at 10 of 30 frames, 9 gives 0, 10 to 29 give 1 and
        // 30 gives 2.
        ASSERT_EQ(spell.Animate(frame), frame >= row.hitFrame ? 1 : 0) << "frame " << frame;
        const bool loaded = frame >= look.loadFrame;
        ASSERT_EQ(Pictures() - pictures, loaded ? pictureCount : 0) << "frame " << frame;
        ASSERT_EQ(Sounds() - sounds, loaded ? soundCount : 0) << "frame " << frame;
        ASSERT_EQ(PlaysSince(logged), frame == 1 ? playsAtOne : std::vector<std::string>{}) << "frame " << frame;
    }
    EXPECT_EQ(system().ShakeAmplitude, 0) << "the screen is at rest on the last frame";
    EXPECT_EQ(spell.TotalFrames, row.totalFrames);
    EXPECT_EQ(spell.HitFrame, row.hitFrame);
    // Calling on for 21 frames past the end shows that the release is not repeated: a second one
    // would take the counts below their baselines.
    for (int frame = row.totalFrames; frame <= row.totalFrames + 20; ++frame)
        EXPECT_EQ(spell.Animate(frame), 2);
    EXPECT_EQ(Pictures(), pictures) << "every picture released, none twice";
    EXPECT_EQ(Sounds(), sounds);
    platform::SetMissingFileObserver(nullptr);
    EXPECT_TRUE(missing.empty()) << missing.front();
}

INSTANTIATE_TEST_SUITE_P(EnemySkills, EnemySkillFrameTest, testing::ValuesIn(kEnemySkillTables.looks),
    [](const auto& info) { return "Skill" + std::to_string(info.param.number); });

} // namespace
