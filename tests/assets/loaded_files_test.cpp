// The game run on the generated folder asks for no file that the folder lacks: every picture and sound it loads on
// its way from the title into a new game is one that make-assets writes. Only the player's portrait folder,
// CharaGraph/, is looked up and legitimately missing.
#include "asset_list.h"
#include "dungeon/dungeon.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/game_harness.h"
#include "system/system.h"
#include "title/title.h"

#include <gtest/gtest.h>
#include <set>

namespace {

class MissingFiles {
public:
    MissingFiles()
    {
        platform::SetMissingFileObserver([this](const std::string& path) {
            if (path.rfind("CharaGraph/", 0) != 0)
                missing.insert(path);
        });
    }
    ~MissingFiles() { platform::SetMissingFileObserver(nullptr); }
    MissingFiles(const MissingFiles&) = delete;
    MissingFiles& operator=(const MissingFiles&) = delete;

    std::set<std::string> missing;
};

TEST(LoadedFiles, ANewGameFromTheTitleFindsEveryFileItLoads)
{
    MissingFiles record;
    GameHarness harness(GeneratedGameFolder());
    ASSERT_TRUE(harness.StepUntil(600, [&] { return harness.game().Title->TitleState == CTitle::kStateMenu; }));
    harness.StepFrames(60); // the menu takes no buttons while it slides in
    harness.Press(DX_PAD_UP); // from "load" to "new game"
    harness.Press(DX_PAD_DECIDE);
    ASSERT_TRUE(harness.StepUntil(400, [&] { return harness.system().SceneCode != 0; }))
        << "the new game never left the title";
    // Then through whatever the new game opens with, answering every question with decide.
    for (int i = 0; i < 30 && !harness.Ended(); ++i) {
        harness.StepFrames(10);
        harness.Press(DX_PAD_DECIDE);
    }
    // The record itself works: a file that is not there is reported.
    EXPECT_EQ(dx_load_image("img1/System/NoSuchPicture.png"), -1);
    EXPECT_EQ(record.missing.erase("img1/System/NoSuchPicture.png"), 1u);
    EXPECT_TRUE(record.missing.empty()) << "first missing: " << *record.missing.begin();
    for (const platform::SoundEvent& event : platform::SoundLog())
        EXPECT_NE(assets::FindAsset(event.path), nullptr) << event.path;
}

TEST(LoadedFiles, EveryFloorFindsItsPictures)
{
    MissingFiles record;
    GameHarness harness(GeneratedGameFolder());
    for (int floor = 1; floor <= 21; ++floor) {
        harness.game().Dungeon->LoadFloor(floor);
        EXPECT_TRUE(record.missing.empty()) << "floor " << floor << ": " << *record.missing.begin();
        record.missing.clear();
    }
}

} // namespace
