// The common frame of every roster 1-16 spell, the construction that changes nothing outside the action, and the
// files every look row names.
#include "asset_list.h"
#include "spells/basic/basic_look_rows.h"
#include "spells/enemy/enemy_skill_rows_early.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/roster/roster_classes_33_48.h"
#include "spells/subclass/subclass_look_rows.h"
#include "support/animation_fixture.h"
#include "support/caster_fixture.h"
#include "support/scripted_random.h"
#include "support/test_pictures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Entries with a null path load nothing, so they are left out of the number of live pictures a
// loaded spell should hold.
int PictureCount(const SpellLook& look)
{
    return int(std::ranges::count_if(look.pictures, [](const LookPicture& p) { return p.path != nullptr; }));
}

// One spell a test, so the sweep runs side by side.
class RosterFrameTest : public AnimationFixture, public testing::WithParamInterface<ActionLookRow> {};

// Plays one row from construction to release, checking after each frame the return value, the live
// handles and the sounds started. Handles are counted as differences from a baseline, so those
// already live do not matter.
TEST_P(RosterFrameTest, LoadsAtItsLoadFramePlaysAtFrameOneHitsAndReleasesEverything)
{
    const ActionLookRow& row = GetParam();
    const SpellLook& look = row.look;
    std::vector<std::string> missing;
    const MissingFiles watch(missing);
    // Taken before Build, so that a constructor loading early would show up as a difference on
    // frame 0.
    const int pictures = LivePictures(), sounds = LiveSounds();
    CSpell& spell = Build(row.number);
    for (int frame = 0; frame < row.totalFrames; ++frame) {
        // Marks the end of the log, so that only the sounds this frame starts are compared.
        const size_t logged = platform::SoundLog().size();
        system().ShakeAmplitude = 0;
        // Animate returns 0 before the hit frame and 1 from it to the last frame; the calls past
        // the end below expect 2.
        ASSERT_EQ(spell.Animate(frame), frame >= row.hitFrame ? 1 : 0) << "frame " << frame;
        const bool loaded = frame >= look.loadFrame;
        ASSERT_EQ(LivePictures() - pictures, loaded ? PictureCount(look) : 0) << "frame " << frame;
        ASSERT_EQ(LiveSounds() - sounds, loaded ? 1 : 0) << "frame " << frame;
        // Holds soundPlays copies of the sound on frame 1 and is empty on other frames. The string
        // is built from look.sound even when the count is zero, so each row here needs a non-null
        // sound.
        const std::vector<std::string> expected(frame == 1 ? look.soundPlays : 0, look.sound);
        ASSERT_EQ(SoundPlaysSince(logged), expected) << "frame " << frame;
    }
    for (const LookPicture& p : look.pictures) {
        if (p.path) {
            EXPECT_GT(spell.pictures[p.slot], 0) << p.path;
        }
    }
    EXPECT_EQ(spell.TotalFrames, row.totalFrames);
    EXPECT_EQ(spell.HitFrame, row.hitFrame);
    // The handles were still live on the last frame, so the release happens within these calls.
    // The repeats check that calling again after it leaves the counts at the baseline.
    for (int frame = row.totalFrames; frame <= row.totalFrames + 2; ++frame)
        EXPECT_EQ(spell.Animate(frame), 2);
    EXPECT_EQ(LivePictures(), pictures) << "every picture released, none twice";
    EXPECT_EQ(LiveSounds(), sounds);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
    system().ShakeAmplitude = 0;
}

// The suffix comes from the action number, and gtest needs unique names within a suite, so a
// number may appear only once in a table.
INSTANTIATE_TEST_SUITE_P(Roster, RosterFrameTest, testing::ValuesIn(kRoster01to16Tables.looks),
    [](const auto& info) { return "Spell" + std::to_string(info.param.number); });
INSTANTIATE_TEST_SUITE_P(Roster17to32, RosterFrameTest, testing::ValuesIn(kRoster17to32Tables.looks),
    [](const auto& info) { return "Spell" + std::to_string(info.param.number); });
INSTANTIATE_TEST_SUITE_P(LateRoster, RosterFrameTest, testing::ValuesIn(kRoster33to48Tables.looks),
    [](const auto& info) { return "Spell" + std::to_string(info.param.number); });

using RosterGambleAnimationTest = AnimationFixture;

TEST_F(RosterGambleAnimationTest, TheEndingFollowsTheGambleTheBattleRollsBetweenFramesFiftyAndFiftyOne)
{
    for (const bool wins : { true, false }) {
        SCOPED_TRACE(wins ? "won" : "lost");
        CSpell& spell = Build(565);
        // A known start makes both outcomes visible: a win takes it from 100 to 300, a loss leaves
        // it at 100.
        w.battle->pendingHp[12] = 100;
        for (int frame = 0; frame <= 50; ++frame)
            spell.Animate(frame);
        {
            // A healthy caster, no knock-outs, one enemy and no ailments: a chance of 16.
            ScriptedRandom rng({ { 99, wins ? 0 : 99 } });
            // Against a chance of 16, the scripted 0 wins and the 99 loses. The script lives only
            // in this block, so the draws of frame 51 do not come from it.
            spell.OnHit();
            EXPECT_TRUE(rng.Exhausted());
        }
        EXPECT_EQ(w.battle->pendingHp[12], wins ? 300 : 100);
        spell.Animate(51);
        // The won ending throws its shafts from record 1000 and its shards from 1200; the lost one only shards.
        EXPECT_EQ(spell.AnimWork[10 * 1200] != 0, wins);
        // Record 1000 is taken in both endings, by a shaft when won and by a shard when lost; only
        // record 1200 tells them apart.
        EXPECT_NE(spell.AnimWork[10 * 1000], 0);
        system().ShakeAmplitude = 0;
    }
}

/// The pixels of the back buffer that are exactly `rgb`.
int PixelsOf(uint32_t rgb)
{
    const uint32_t* pixels = platform::BackBufferPixels();
    // The mask drops the top byte, so pixels match by colour whatever their alpha.
    return int(std::count_if(pixels, pixels + 800 * 600, [&](uint32_t p) { return (p & 0xFFFFFF) == rgb; }));
}

using RosterBlendTest = AnimationFixture;

TEST_F(RosterBlendTest, OrbitShardsDrawOpaqueBeforeTheBurstAndUnderItsLastSparksStrengthAfter)
{
    platform::HeadlessSetDrawing(true);
    platform::Surface square;
    square.width = square.height = 100;
    square.pixels.assign(100 * 100, 0xFF00FF00);
    const int green = LoadTestPicture(square);
    // Every shard at scale 0.06, turning a degree a frame from 220 degrees, so that the older ones still stand on
    // the screen above the centre at frame 65; the four of a frame start at four radii, so that none covers
    // another. The burst's sparks start at strength 300.
    int radii = 0;
    // Successive draws from 16000 give 0, 1500, 3000, 4500 and then 0 again. The hook refers to
    // the local counter, so it must be removed before this test returns.
    platform::SetRandomHook([&radii](int n) { return n == 359 ? 220 : n == 16000 ? 1500 * (radii++ % 4) : 0; });
    CSpell& spell = Build(528);
    // Only the shards (picture 2) draw over a blue backdrop; the other layers still set their modes.
    const auto shardsOnly = [&](int frame) {
        int loaded[kSpellHandleCount];
        std::copy_n(spell.pictures, kSpellHandleCount, loaded);
        std::fill_n(spell.pictures, kSpellHandleCount, 0);
        spell.pictures[2] = green;
        // Blue leaves the green byte free, so the shards' contribution can be read from it.
        Paint(dx_get_color(0, 0, 255));
        spell.Animate(frame);
        // The spell gets its own handles back before the next ordinary frame, and slot 2 no longer
        // holds the test picture when that is deleted below.
        std::copy_n(loaded, kSpellHandleCount, spell.pictures);
    };
    for (int frame = 0; frame < 30; ++frame)
        spell.Animate(frame);
    shardsOnly(30);
    EXPECT_GT(PixelsOf(0x00FF00), 100) << "under none at parameter 0, left by the rings, a shard is opaque";
    for (int frame = 31; frame < 65; ++frame)
        spell.Animate(frame);
    shardsOnly(65);
    // The flash and the veil leave one backdrop colour; a shard adds its green at the strength of the burst's last
    // spark, 300 - 10 x 15.
    const uint32_t backdrop = platform::BackBufferPixel(0, 0) & 0xFFFFFF;
    EXPECT_EQ(PixelsOf(0x00FF00), 0);
    // Full green at strength 150 of 255 adds 150, which the shift moves into the green byte as
    // 0x9600. The plain sum is right while the backdrop's own green is at most 105; above that it
    // would carry into red.
    EXPECT_GT(PixelsOf(backdrop + (150 << 8)), 100);
    dx_delete_image(green);
    platform::SetRandomHook(nullptr);
    system().ShakeAmplitude = 0;
    platform::HeadlessSetDrawing(false);
}

/// What a constructor could touch outside its object.
struct AnimationOutside {
    std::vector<int64_t> pending;
    std::vector<int> gauges;
    std::vector<int> effects;
    // The sum over all units present, not the Mp of a single one.
    int64_t casterMp;
    int actor, target;
    int pictures, sounds;
    size_t soundLog;

    static AnimationOutside Of(const CBattle& b)
    {
        // The values follow the order of the fields, so a field added or moved must be matched
        // here. Effects and Mp start empty and are gathered in the loop below.
        AnimationOutside o{ { std::begin(b.pendingHp), std::end(b.pendingHp) },
            { std::begin(b.gauges), std::end(b.gauges) }, {}, 0, b.actorSlot, b.targetSlot, LivePictures(),
            LiveSounds(), platform::SoundLog().size() };
        for (const auto& unit : b.units) {
            if (!unit)
                continue;
            for (const EffectEntry& e : unit->EffectTable)
                o.effects.insert(o.effects.end(), { e.value, e.extra });
            o.casterMp += unit->Mp;
        }
        return o;
    }
    // Compares field by field, so a new field joins the check by itself.
    bool operator==(const AnimationOutside&) const = default;
};

TEST(RosterConstructionTest, BuildingAtEveryLevelForEitherSideChangesNothingOutsideTheAction)
{
    for (const int slot : { 0, 12 }) {
        CasterWorld w(slot, Kit::Loaded);
        // A nonzero amount lets the comparison catch a constructor that clears pending HP, which
        // zero would hide.
        w.battle->pendingHp[3] = 77;
        RecordingRandom rng;
        // Taken once per slot and not renewed, so each cast is compared with the state before the
        // first one.
        const AnimationOutside before = AnimationOutside::Of(*w.battle);
        for (const auto& rows : { kRoster01to16Tables.rows, kRoster33to48Tables.rows }) {
            for (const ActionRow& row : rows) {
                for (int level = 0; level <= 5; ++level) {
                    w.Cast(row.number, level);
                    ASSERT_EQ(AnimationOutside::Of(*w.battle), before)
                        << row.number << " level " << level << " slot " << slot;
                }
            }
        }
        EXPECT_TRUE(rng.requests.empty()) << "no constructor draws a random number";
    }
}

TEST(EnemySkillConstructionTest, BuildingAtEveryLevelForEitherSideChangesNothingOutsideTheAction)
{
    for (const int slot : { 0, 12 }) {
        CasterWorld w(slot, Kit::Loaded);
        w.battle->pendingHp[3] = 77;
        RecordingRandom rng;
        const AnimationOutside before = AnimationOutside::Of(*w.battle);
        for (const ActionRow& row : kEnemySkillTables.rows) {
            for (int level = 0; level <= 5; ++level) {
                w.Cast(row.number, level);
                ASSERT_EQ(AnimationOutside::Of(*w.battle), before)
                    << row.number << " level " << level << " slot " << slot;
            }
        }
        // Six levels of five draws make 30 requests, all with bound 2. Comparing the whole list
        // also catches a draw by any other row.
        EXPECT_EQ(rng.requests, std::vector<int>(6 * 5, 2)) << "only the comet draws: five stats at each level";
    }
}

TEST(LookRowFilesTest, EveryFileALookRowLoadsIsInTheAssetList)
{
    std::vector<const SpellLook*> looks;
    // The rows are bound by reference because their addresses are kept; a copy would be gone after
    // its iteration.
    for (const auto& row : kBasicAnimationRows)
        looks.push_back(&row.look);
    for (const auto& row : kSubclassAnimationRows)
        looks.push_back(&row.look);
    for (const auto& row : kRoster01to16Tables.looks)
        looks.push_back(&row.look);
    for (const auto& row : kRoster17to32Tables.looks)
        looks.push_back(&row.look);
    for (const auto& row : kRoster33to48Tables.looks)
        looks.push_back(&row.look);
    for (const auto& row : kEnemySkillTables.looks)
        looks.push_back(&row.look);
    for (const SpellLook* look : looks) {
        for (const LookPicture& p : look->pictures) {
            if (p.path) {
                EXPECT_TRUE(assets::FindAsset(p.path)) << p.path;
            }
        }
        // Either sound may be null, which means there is no file to look up.
        for (const char* sound : { look->sound, look->secondSound }) {
            if (sound) {
                EXPECT_TRUE(assets::FindAsset(sound)) << sound;
            }
        }
    }
}

TEST(RosterDimmerTest, TheDarkBlastDimmerRisesPastItsPlateauThenFades)
{
    // The samples fit 16 x 9 = 144 at frame 9, then 160 + frame from 10 to 59 (170 to 219), a drop
    // to 180 from 60, and 18 x (100 - frame) from 90, which gives 180 and then 18 at frame 99.
    for (const auto& [frame, strength] :
        { std::pair{ 9, 144 }, { 10, 170 }, { 59, 219 }, { 60, 180 }, { 89, 180 }, { 90, 180 }, { 99, 18 } })
        EXPECT_EQ(RosterDimmer536(frame, 100), strength) << "frame " << frame;
}

} // namespace
