// The frame every action animation shares: its answers, its backdrop, its loading, its sound and its release.
#include "spells/basic/basic_look_rows.h"
#include "spells/roster/roster_rows_01_16.h"
#include "spells/subclass/subclass_look_rows.h"
#include "support/animation_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using SpellAnimationTest = AnimationFixture;

struct LookCase {
    int number;
    int totalFrames;
    int hitFrame;
    const SpellLook& look;
};

int Loaded(const SpellLook& look)
{
    return int(std::ranges::count_if(look.pictures, [](const LookPicture& p) { return p.path != nullptr; }));
}

std::vector<LookCase> BasicAndSubclassLooks()
{
    std::vector<LookCase> cases;
    for (const BasicAnimationRow& row : kBasicAnimationRows) {
        const BasicActionRow& logic = *std::ranges::find(kBasicActionRows, row.number, &BasicActionRow::number);
        cases.push_back({ row.number, logic.totalFrames, logic.hitFrame, row.look });
    }
    for (const SubclassAnimationRow& row : kSubclassAnimationRows) {
        const SubclassActionRow& logic
            = *std::ranges::find(kSubclassActionRows, row.number, &SubclassActionRow::number);
        cases.push_back({ row.number, logic.totalFrames, logic.hitFrame, row.look });
    }
    return cases;
}

TEST_F(SpellAnimationTest, EveryActionAnswersItsHitAndLastFramesAndReleasesWhatItLoaded)
{
    for (const LookCase& c : BasicAndSubclassLooks()) {
        SCOPED_TRACE(c.number);
        const int pictures = LivePictures(), sounds = LiveSounds();
        CSpell& spell = Build(c.number);
        for (int frame = 0; frame < c.totalFrames; ++frame) {
            ASSERT_EQ(spell.Animate(frame), frame >= c.hitFrame ? 1 : 0) << "frame " << frame;
            if (frame == c.look.loadFrame) {
                EXPECT_EQ(LivePictures() - pictures, Loaded(c.look)) << "every picture loads at the load frame";
                EXPECT_EQ(LiveSounds() - sounds, c.look.sound ? 1 : 0);
            }
        }
        EXPECT_EQ(spell.TotalFrames, c.totalFrames);
        EXPECT_EQ(spell.HitFrame, c.hitFrame);
        EXPECT_EQ(spell.Animate(c.totalFrames), 2);
        EXPECT_EQ(LivePictures(), pictures) << "the last frame releases every picture";
        EXPECT_EQ(LiveSounds(), sounds) << "and every sound";
        EXPECT_TRUE(std::ranges::all_of(spell.pictures, [](int h) { return h == 0; }));
        EXPECT_TRUE(std::ranges::all_of(spell.sounds, [](int h) { return h == 0; }));
        EXPECT_EQ(spell.Animate(c.totalFrames + 1), 2) << "a finished animation stays finished";
        EXPECT_EQ(LivePictures(), pictures);
    }
}

// The battle reads an action's files when it starts the action; the frames before the load frame must still find
// no picture handle, as they always did, and the load frame must not load the sounds again.
TEST_F(SpellAnimationTest, FilesReadBeforeTheFirstFrameLeaveThePictureHandlesToTheLoadFrame)
{
    std::vector<LookCase> cases = BasicAndSubclassLooks();
    for (const ActionLookRow& row : kRoster01to16Tables.looks)
        cases.push_back({ row.number, row.totalFrames, row.hitFrame, row.look });
    std::vector<std::string> missing;
    const MissingFiles watch(missing);
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.number);
        const int pictures = LivePictures(), sounds = LiveSounds();
        CSpell& spell = Build(c.number);
        spell.LoadLook();
        const int lookSounds = (c.look.sound ? 1 : 0) + (c.look.secondSound ? 1 : 0);
        EXPECT_EQ(LiveSounds() - sounds, lookSounds);
        for (int frame = 0; frame <= c.look.loadFrame; ++frame) {
            EXPECT_EQ(LivePictures(), pictures) << "frame " << frame;
            spell.Animate(frame);
        }
        EXPECT_EQ(LivePictures() - pictures, Loaded(c.look));
        EXPECT_EQ(LiveSounds() - sounds, lookSounds);
        spell.Animate(c.totalFrames);
        EXPECT_EQ(LiveSounds(), sounds);
    }
    EXPECT_TRUE(missing.empty()) << missing.front();

    const int sounds = LiveSounds();
    CastByEnemy(20162).LoadLook(); // loads nothing at all
    EXPECT_EQ(LiveSounds(), sounds);
}

TEST_F(SpellAnimationTest, AnActionReplacedBeforeItsLastFrameReleasesWhatItLoaded)
{
    const int pictures = LivePictures(), sounds = LiveSounds();
    CSpell& escape = Build(10070); // the battle leaves its action state at frame 60 of 70
    for (int frame = 0; frame <= 60; ++frame)
        escape.Animate(frame);
    EXPECT_EQ(LiveSounds() - sounds, 1);
    CSpell& strike = Build(1331); // loads at frame 0
    strike.Animate(0);
    EXPECT_EQ(LiveSounds() - sounds, 1) << "the escape's sound went with it";
    Build(10050);
    EXPECT_EQ(LivePictures(), pictures);
    EXPECT_EQ(LiveSounds(), sounds);
}

TEST_F(SpellAnimationTest, TheSoundPlaysOnceAtFrameOne)
{
    CSpell& spell = Build(1320); // loads at frame 0
    platform::ClearSoundLog();
    std::vector<int> playedAt;
    for (int frame = 0; frame <= 64; ++frame) {
        const size_t before = platform::SoundLog().size();
        spell.Animate(frame);
        for (size_t i = before; i < platform::SoundLog().size(); ++i) {
            if (platform::SoundLog()[i].kind == platform::SoundEvent::Kind::Play)
                playedAt.push_back(frame);
        }
    }
    EXPECT_EQ(playedAt, std::vector<int>{ 1 });
    const bool named = std::ranges::any_of(platform::SoundLog(), [](const platform::SoundEvent& e) {
        return e.kind == platform::SoundEvent::Kind::Play && e.path == "bgm1/SE/Spell/20039.wav";
    });
    EXPECT_TRUE(named);
}

struct BackdropCase {
    int number;
    int frame;
    int grey; ///< what remains of a white screen under the black box
};

// A white screen under a black box at strength s keeps [255 (255 - s) / 255].
constexpr BackdropCase kBackdropCases[] = {
    { 10012, 0, 255 }, // darkness 100 fades in by 10 a frame
    { 10012, 3, 225 }, { 10012, 10, 155 }, { 10012, 49, 155 }, { 10012, 55, 205 }, // and out over the last ten of 60
    { 10020, 9, 147 }, // darkness 128 steps by 128 div 10 = 12: 108 at frame 9, not 115
    { 10020, 75, 187 }, // the last ten frames of 80 step down by 12 from frame 70
    { 10050, 15, 255 }, // darkness 0 shows nothing
    { 1380, 5, 175 }, // the sub-class backdrop: 16 a frame up to 160
    { 1380, 59, 239 }, // 160 - 16 x 9 = 16 on the last frame
};

TEST_F(SpellAnimationTest, TheBackdropFadesInHoldsAndFadesOut)
{
    platform::HeadlessSetDrawing(true);
    for (const BackdropCase& c : kBackdropCases) {
        SCOPED_TRACE(testing::Message() << c.number << " frame " << c.frame);
        CSpell& spell = Build(c.number);
        Paint(dx_get_color(255, 255, 255));
        spell.Animate(c.frame);
        EXPECT_EQ(platform::BackBufferPixel(5, 5) & 0xFF, uint32_t(c.grey));
    }
}

} // namespace
