// A few action animations drawn with the generated pictures over a plain backdrop; with VORLAINE_SCREENSHOT_DIR set
// each is saved there (animation-*.png) for a person to look at. Each must show many colours: a frame whose pictures
// never loaded or never drew shows only the flat backdrop and the flash.
#include "support/animation_fixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Plays each listed animation from frame 0 up to one chosen frame, over a backdrop repainted
// before every step, and judges that last frame by how many distinct colours the back buffer then
// holds. The table supplies the cases, and the instantiation at the end turns each row into a test
// of its own, named after the row. Saving the picture is optional and comes before the count, so a
// frame that fails the count can still be looked at.
struct ScreenCase {
    // Serves twice: with its hyphens in the name of the saved picture, and without them as the
    // name of the test. Two rows must therefore differ in more than their hyphens, or googletest
    // refuses the repeated name.
    const char* name;
    // May repeat between rows: 20125 is listed at frames 24 and 42, which shows two moments of one
    // animation.
    int number;
    int target;
    // The last frame played, counted from 0 and included, so 25 means 26 calls to Animate. It has
    // to lie at or after the look's load frame and below the action's total, because pictures come
    // in at the load frame and are released once Animate is given the total.
    int frame;
};

// A new row needs a frame with plenty on the screen. The test wants more than 20 colours after
// rounding, so a moment when little shows yet, or when the pictures have nearly faded, can fail
// even though everything loaded.
constexpr ScreenCase kScreens[] = {
    // Enemy skills 20063-20173, one frame of each script family that draws pictures.
    { "enemy-curse", 20063, 1, 25 },
    { "enemy-glowing-sparks", 20068, 1, 30 },
    { "enemy-glimmers", 20071, 1, 30 },
    { "enemy-spark-stream", 20072, 1, 14 },
    { "enemy-target-curse", 20074, 1, 30 },
    { "enemy-rising-motes", 20079, 1, 20 },
    { "enemy-target-ring", 20091, 1, 30 },
    { "enemy-beam-sweep", 20093, 1, 10 },
    { "enemy-wave-stream", 20095, 1, 25 },
    { "enemy-split-screen", 20103, 1, 16 },
    { "enemy-bloom", 20112, 1, 20 },
    { "enemy-growing-picture", 20137, 1, 7 },
    { "enemy-falling-column", 20088, 1, 45 },
    { "enemy-tinted-rings", 20118, 1, 70 },
    { "enemy-tinted-rings-blue", 20119, 1, 70 },
    { "enemy-collapsing-core", 20124, 1, 60 },
    { "enemy-gathering-strike", 20125, 1, 24 },
    { "enemy-falling-strike", 20125, 1, 42 },
    { "enemy-lance", 20127, 1, 15 },
    { "enemy-falling-shards", 20130, 1, 20 },
    { "enemy-rising-rings", 20138, 1, 22 },
    { "enemy-growing-rays", 20139, 1, 15 },
    { "enemy-embers", 20140, 1, 20 },
    { "enemy-blasts", 20141, 1, 20 },
    { "enemy-orbiting-lights", 20143, 1, 60 },
    { "enemy-swelling-rings", 20146, 1, 30 },
    { "enemy-sweeping-blades", 20148, 1, 12 },
    { "enemy-great-blade", 20149, 1, 14 },
    { "enemy-gathering", 20151, 1, 30 },
    { "enemy-ember-pillars", 20161, 1, 25 },
    { "enemy-spinning-core", 20169, 1, 20 },
    { "enemy-radial-bloom", 20150, 1, 25 },
    { "enemy-converging-rings", 20156, 1, 40 },
    { "enemy-spiral-rings", 20160, 1, 35 },
    { "enemy-target-burst", 20171, 1, 22 },
    { "attack-hit", 10000, 13, 25 },
    { "row-cut", 1320, 13, 24 },
    { "eruption", 1331, 13, 36 },
    { "curse-circle", 1360, 13, 25 },
    { "incense", 1370, 13, 30 },
    { "healing-glow", 1340, 1, 20 },
    { "tilted-sigil", 1350, 12, 22 },
    { "spark-cloud", 1311, 16, 32 },
    { "falling-blade", 1321, 14, 16 },
    // Roster 1-16, one frame of each script family.
    { "gathering-lance", 500, 13, 31 },
    { "glyph-comets", 501, 13, 40 },
    { "healing-emblem", 502, 1, 60 },
    { "ground-sigil", 503, 1, 62 },
    { "homing-stars", 505, 13, 22 },
    { "rock-burst", 506, 13, 40 },
    { "swelling-beam", 507, 13, 60 },
    { "motes-under-rings", 508, 0, 22 },
    { "double-spiral", 510, 1, 30 },
    { "sealed-rings", 515, 13, 40 },
    { "settling-emblem", 517, 1, 55 },
    { "claws", 520, 13, 21 },
    { "spiral-gale", 521, 13, 40 },
    { "slash", 525, 13, 19 },
    { "eight-cuts", 526, 13, 40 },
    { "gusts", 527, 13, 30 },
    { "turning-rings", 528, 13, 8 },
    { "bars-and-orbs", 530, 13, 55 },
    { "dark-rain", 531, 13, 62 },
    { "ice-rain", 532, 13, 60 },
    { "spinning-flares", 535, 13, 30 },
    { "wandering-emitters", 536, 13, 62 },
    { "runes-and-pillar", 537, 1, 40 },
    { "bursting-orbs", 540, 13, 52 },
    { "shard-blast", 541, 13, 40 },
    { "fading-shards", 542, 13, 12 },
    { "crystals", 543, 0, 40 },
    { "leaf-vortex", 545, 13, 72 },
    { "leaves-under-rings", 546, 13, 50 },
    { "rising-motes", 547, 1, 30 },
    { "closing-leaves", 548, 1, 20 },
    { "blade-and-discs", 550, 13, 20 },
    { "swinging-comet", 551, 13, 30 },
    { "light-pillars", 552, 13, 60 },
    { "scythes", 553, 13, 45 },
    { "strike-points", 555, 13, 30 },
    { "firebirds", 556, 13, 25 },
    { "falling-drops", 560, 13, 40 },
    { "swelling-gears", 561, 13, 55 },
    { "bursting-shells", 562, 13, 42 },
    { "gamble-orb", 565, 13, 30 },
    { "flame-ring-strike", 566, 13, 42 },
    { "bursting-seeds", 567, 13, 30 },
    { "rising-spiral", 568, 13, 58 },
    { "orbiting-plume", 570, 13, 40 },
    { "spinning-arms", 572, 13, 40 },
    { "comet-puffs", 575, 13, 30 },
    { "opening-petals", 576, 13, 45 },
    { "shooting-stars", 577, 13, 32 },
    { "rising-orbs", 578, 13, 60 },
    // Roster 17-32.
    { "flame-columns", 580, 13, 40 },
    { "gust-whirl", 581, 13, 30 },
    { "orb-core", 582, 13, 60 },
    { "gale-slashes", 585, 14, 22 },
    { "marked-strikes", 586, 13, 70 },
    { "haste-columns", 588, 1, 20 },
    { "ring-and-moths", 591, 13, 40 },
    { "cleansing-globes", 593, 1, 40 },
    { "claws-and-climbers", 595, 13, 37 },
    { "spiral-petals", 596, 13, 55 },
    { "bolt-coil", 597, 13, 29 },
    { "bounty-beam", 601, 13, 50 },
    { "pillars-and-globes", 602, 13, 45 },
    { "stat-down-globes", 605, 13, 40 },
    { "dark-core-embers", 606, 13, 60 },
    { "fireballs", 607, 13, 38 },
    { "closing-slashes", 610, 13, 36 },
    { "spike-rain", 612, 13, 40 },
    { "burning-wheels", 613, 13, 40 },
    { "condensing-blast", 615, 13, 60 },
    { "gated-pillar", 617, 13, 70 },
    { "turning-motes", 620, 13, 60 },
    { "collapsing-dust", 626, 13, 45 },
    { "ring-column", 632, 0, 16 },
    { "spiralling-orbs", 636, 13, 40 },
    { "edge-orbit", 637, 13, 40 },
    { "core-star", 640, 13, 44 },
    { "frost-comets", 641, 13, 60 },
    { "gust-trails", 642, 13, 50 },
    { "pentagon-rings", 648, 13, 119 },
    { "star-comets", 651, 13, 15 },
    { "gas-clouds", 653, 13, 30 },
    { "halos-and-rays", 655, 13, 45 },
    { "falling-waves", 656, 13, 50 },
    { "rising-motes-twin", 658, 1, 20 },
    // Roster 33-48, one frame of each script family.
    { "wind-rays", 660, 13, 45 },
    { "rising-blessing", 663, 1, 30 },
    { "falling-strike", 665, 13, 42 },
    { "crossing-comets", 670, 13, 30 },
    { "lance-volley", 672, 13, 50 },
    { "twin-rally", 673, 1, 60 },
    { "converging-bolts", 675, 13, 45 },
    { "flying-blades", 680, 13, 40 },
    { "numeral-rings", 683, 1, 50 },
    { "seal-over-caster", 684, 13, 10 },
    { "wheels-and-arms", 686, 13, 30 },
    { "emitters-and-blades", 688, 13, 45 },
    { "column-rings", 690, 13, 20 },
    { "orbs-trailing-puffs", 691, 13, 40 },
    { "rain-and-splashes", 692, 13, 60 },
    { "eight-heads", 693, 13, 30 },
    { "falling-mass", 695, 13, 18 },
    { "seeds-and-blooms", 696, 13, 55 },
    { "blade-on-another-line", 697, 13, 19 },
    { "leaves-and-aura", 698, 1, 20 },
    { "butterflies-round-seal", 705, 13, 45 },
    { "bolts-across-row", 706, 13, 30 },
    { "wings-and-butterflies", 707, 13, 40 },
    { "gate-of-rays", 708, 13, 60 },
    { "homing-flowers", 710, 13, 24 },
    { "seal-and-spiral", 711, 13, 60 },
    { "eleven-blooms", 712, 13, 30 },
    { "two-volleys", 717, 13, 50 },
    { "gusts-and-fliers", 716, 13, 50 },
    { "barrier-of-orbs", 719, 1, 70 },
    { "slash-across-beam", 720, 13, 19 },
    { "eight-strikes", 721, 13, 40 },
    { "rising-motes-and-slash", 723, 13, 45 },
    { "orb-over-stars", 722, 13, 20 },
    { "glyphs-around-ally", 724, 1, 30 },
    { "slowing-wheel", 730, 13, 40 },
    { "embers-and-glows", 731, 1, 30 },
    { "scattered-cards", 735, 13, 52 },
    { "collapsing-seal", 736, 13, 35 },
    { "warding-arc", 738, 1, 40 },
    // Enemy skills 20000-20062 and 20131-20134, one frame of each script.
    { "seed-bounce", 20000, 1, 34 },
    { "self-mend", 20001, 13, 20 },
    { "poison-drop", 20002, 1, 24 },
    { "hardening", 20003, 13, 20 },
    { "arrow", 20010, 1, 28 },
    { "nether-arrow", 20022, 1, 28 },
    { "storm", 20011, 1, 40 },
    { "rally-rings", 20006, 13, 40 },
    { "mist", 20031, 1, 30 },
    { "roar-rings", 20026, 1, 20 },
    { "band-and-glows", 20027, 1, 20 },
    { "crossing-head", 20028, 1, 30 },
    { "rising-sparkles", 20029, 13, 30 },
    { "sting", 20030, 1, 24 },
    { "leader-glows", 20032, 1, 70 },
    { "ground-discs", 20033, 1, 30 },
    { "gathering-burst", 20034, 1, 40 },
    { "heavy-drops", 20035, 1, 50 },
    { "stance", 20038, 13, 24 },
    { "wind-slash", 20039, 1, 24 },
    { "burst-strike", 20040, 1, 22 },
    { "tremor", 20043, 1, 30 },
    { "bite", 20046, 1, 22 },
    { "swallow", 20047, 1, 20 },
    { "rain", 20048, 1, 30 },
    { "sweep", 20049, 1, 10 },
    { "combo-rings", 20050, 1, 45 },
    { "cleansing", 20051, 13, 25 },
    { "reversal-sigil", 20052, 13, 30 },
    { "shedding", 20053, 13, 40 },
    { "comet", 20055, 1, 60 },
    { "great-blade", 20057, 1, 18 },
    { "ember-streams", 20058, 1, 20 },
    { "blizzard", 20059, 1, 15 },
    { "vacuum-rays", 20060, 1, 20 },
    { "forest-breath", 20061, 1, 30 },
    { "mana-torrent", 20062, 1, 30 },
    { "flare-storm", 20132, 1, 30 },
    { "light-beams", 20134, 1, 55 },
};

// One case a test, so the cases run side by side.
class AnimationScreensTest : public AnimationFixture, public testing::WithParamInterface<ScreenCase> {};

// The checks here do not stop the test when they fail, so a picture that could not be saved still
// lets the colour count and the reset at the end run.
TEST_P(AnimationScreensTest, FrameShowsItsPictures)
{
    // Has to come before the loop, since both the saved picture and the colour count are taken
    // from what the draws leave in the back buffer.
    platform::HeadlessSetDrawing(true);
    const ScreenCase& c = GetParam();
    w.Member(1, 2);
    // Built once for the whole run of frames: the same spell must carry the pictures it loads at
    // its load frame through to the frame being judged.
    CSpell& spell = Build(c.number, c.target);
    // Frames are played in order rather than jumping to the last one, because the pictures load
    // when the load frame itself is animated. The row bite, at frame 22, makes 23 calls.
    for (int frame = 0; frame <= c.frame; ++frame) {
        // Repainting also covers what the frame before drew, so the colours counted below belong
        // to the last frame alone and do not pile up over the run.
        Paint(dx_get_color(40, 56, 88)); // the battle redraws its whole screen under every frame
        spell.Animate(frame);
    }
    // getenv gives null when the variable is not set, and then nothing is written. Otherwise the
    // row enemy-curse is saved as animation-enemy-curse.png under that directory.
    if (const char* dir = std::getenv("VORLAINE_SCREENSHOT_DIR")) {
        EXPECT_TRUE(platform::SaveBackBufferPng(std::string(dir) + "/animation-" + c.name + ".png"));
    }
    std::set<uint32_t> colours;
    // The shift is applied before the mask, which keeps the top four bits of the three colour
    // channels and drops alpha, so close shades count as one. The backdrop's 40, 56 and 88 become
    // 2, 3 and 5; a channel of 47 would still fall in with 40, while 48 would not.
    for (int i = 0; i < 800 * 600; ++i)
        colours.insert(platform::BackBufferPixels()[i] >> 4 & 0x0f0f0f);
    // The bare backdrop gives a single value, and an even flash over it still gives one, so 21 or
    // more needs real detail on the screen. The rounding leaves 16 x 16 x 16 = 4096 possible
    // values, well above the bound.
    EXPECT_GT(colours.size(), 20u);
    // Clears any shake amplitude the played frames left on the system object, so that it does not
    // outlast this case.
    system().ShakeAmplitude = 0;
}

// Each row becomes a separate test, so one animation can be run by name, for example
// Spells/AnimationScreensTest.FrameShowsItsPictures/enemycurse.
INSTANTIATE_TEST_SUITE_P(Spells, AnimationScreensTest, testing::ValuesIn(kScreens), [](const auto& info) {
    std::string name = info.param.name;
    // googletest takes only letters, digits and underscores in these names, so enemy-curse becomes
    // enemycurse. The edit is made on a copy, and the table's own name keeps its hyphens for the
    // saved file.
    std::erase(name, '-');
    return name;
});

} // namespace
