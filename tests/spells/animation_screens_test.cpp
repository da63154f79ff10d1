// A few action animations drawn with the generated pictures over a plain backdrop; with VORLAINE_SCREENSHOT_DIR set
// each is saved there (animation-*.png) for a person to look at. Each must show many colours: a frame whose pictures
// never loaded or never drew shows only the flat backdrop and the flash.
#include "support/animation_fixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

struct ScreenCase {
    const char* name;
    int number;
    int target;
    int frame;
};

constexpr ScreenCase kScreens[] = {
    { "attack-hit", 10000, 13, 25 },
    { "row-cut", 1320, 13, 24 },
    { "eruption", 1331, 13, 36 },
    { "curse-circle", 1360, 13, 25 },
    { "incense", 1370, 13, 30 },
    { "healing-glow", 1340, 1, 20 },
    { "tilted-sigil", 1350, 12, 22 },
    { "spark-cloud", 1311, 16, 32 },
    { "falling-blade", 1321, 14, 16 },
};

using AnimationScreensTest = AnimationFixture;

TEST_F(AnimationScreensTest, FramesShowTheirPictures)
{
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        w.Member(1, 2);
        CSpell& spell = Build(c.number, c.target);
        for (int frame = 0; frame <= c.frame; ++frame) {
            Paint(dx_get_color(40, 56, 88)); // the battle redraws its whole screen under every frame
            spell.Animate(frame);
        }
        if (const char* dir = std::getenv("VORLAINE_SCREENSHOT_DIR")) {
            EXPECT_TRUE(platform::SaveBackBufferPng(std::string(dir) + "/animation-" + c.name + ".png"));
        }
        std::set<uint32_t> colours;
        for (int i = 0; i < 800 * 600; ++i)
            colours.insert(platform::BackBufferPixels()[i] >> 4 & 0x0f0f0f);
        EXPECT_GT(colours.size(), 20u);
    }
    system().ShakeAmplitude = 0;
}

} // namespace
