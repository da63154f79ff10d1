/*
 * Checks the functions that turn game numbers (enemy classes, music codes, roster places,
 * facilities) into names and file paths. Most tests build a path and then either look it up in the
 * asset list or compare it with a path or prefix written out here. An empty string is the answer
 * for a number that has no file, and several tests pin that down next to the valid numbers. A
 * change to the name tables and a change to the asset list must therefore agree, or these tests
 * fail.
 */
#include "asset_list.h"
#include "battle/enemy_numbers.h"
#include "tables/asset_names.h"

#include <gtest/gtest.h>

namespace {

bool Listed(const std::string& path)
{
    return assets::FindAsset(path) != nullptr;
}

TEST(EnemyPictures, EveryEnemyClassHasANameAndAListedPicture)
{
    // Both ends of a run belong to it, hence the <= in the inner loop.
    for (const NumberRun& run : kEnemyNumberRuns)
        for (int number = run.first; number <= run.last; ++number) {
            SCOPED_TRACE(number);
            EXPECT_STRNE(EnemyDisplayName(number), "");
            const std::string path = EnemyPicturePath(number, 1);
            // An empty path ends the whole test here, while an unlisted one is reported and the
            // loop goes on.
            ASSERT_FALSE(path.empty());
            EXPECT_TRUE(Listed(path)) << path;
        }
}

TEST(EnemyPictures, FolderAndGroupComeFromTheTableNotTheNumber)
{
    // The prefix holds the folder and the two-digit group, the parts that cannot be worked out
    // from the number: 9180 is in group 18, but 240 is in group 16.
    struct Case {
        int number, variant;
        const char* prefix;
    };
    const Case cases[] = {
        { 9180, 1, "img1/Enemy/18_" }, // the start-up probe
        { 240, 1, "img1/Enemy/16_" }, // filed under a later group than its number
        { 184, 10, "img2/Enemy/07_" }, // deep-zone classes live in the second folder
        { 9003, 1, "img2/Enemy/02_" },
        { 9341, 1, "img2/Enemy/00_" },
        { 9080, 1, "img1/Enemy/08_" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // rfind with position 0 can match only at the start, so a result of 0 means that the path
        // begins with the prefix.
        EXPECT_EQ(EnemyPicturePath(c.number, c.variant).rfind(c.prefix, 0), 0u) << EnemyPicturePath(c.number, 1);
    }
}

TEST(EnemyPictures, SharedFilesAreOneFile)
{
    // Each pair is a number and the class whose file it must share; 9359 and 9360 both point to
    // 9124, so they share one file between them.
    const std::pair<int, int> sharing[] = { { 9037, 9030 }, { 9307, 9140 }, { 9310, 9180 }, { 9311, 9181 },
        { 9314, 9201 }, { 9355, 9070 }, { 9358, 9073 }, { 9359, 9124 }, { 9360, 9124 }, { 9301, 9001 } };
    for (auto [number, owner] : sharing) {
        SCOPED_TRACE(number);
        EXPECT_EQ(EnemyPicturePath(number, 1), EnemyPicturePath(owner, 1));
    }
}

TEST(EnemyPictures, VariantsAndFormsPickTheirFiles)
{
    EXPECT_EQ(EnemyPicturePath(101, 0), "") << "variant 0 loads no picture";
    // For 9094 the variant selects another class's file: 1 gives that of 9061, 2 that of 9123, and
    // 3 has none.
    EXPECT_EQ(EnemyPicturePath(9094, 1), EnemyPicturePath(9061, 1));
    EXPECT_EQ(EnemyPicturePath(9094, 2), EnemyPicturePath(9123, 1));
    EXPECT_EQ(EnemyPicturePath(9094, 3), "");
    EXPECT_EQ(EnemyPicturePath(7777, 1), "");
    for (int form = 1; form <= 3; ++form) {
        const std::string path = EnemyPicturePath(9202, 1, form);
        SCOPED_TRACE(path);
        // The form's digit follows the display name directly, so form 2 ends in the name and
        // "2.png".
        EXPECT_EQ(path, std::string("img1/Enemy/20_") + EnemyDisplayName(9202) + std::to_string(form) + ".png");
        EXPECT_TRUE(Listed(path));
    }
}

TEST(EnemyPictures, NamesFollowTheRosterAndTheOtherTexts)
{
    EXPECT_STREQ(EnemyDisplayName(8061), CharaFullName(26));
    EXPECT_STREQ(EnemyDisplayName(9094), EnemyDisplayName(9123));
    EXPECT_STREQ(EnemyDisplayName(9124), EnemyDisplayName(9202));
    // Both show the same name but load different files, so a shown name cannot serve as the key to
    // a picture.
    EXPECT_NE(EnemyPicturePath(9124, 1), EnemyPicturePath(9202, 1, 1));
    // These classes name their file after another text than the one they show.
    for (int number : { 191, 264, 269, 9080, 9354 }) {
        SCOPED_TRACE(number);
        // With ".png" added, the search finds the name only where it ends the file name.
        EXPECT_EQ(EnemyPicturePath(number, 10).find(EnemyDisplayName(number) + std::string(".png")), std::string::npos);
    }
}

TEST(EnemyPictures, TheEmptyPictureIsListedAndTransparent)
{
    const std::string path = EmptyEnemyPicturePath();
    EXPECT_EQ(path.rfind("img1/Enemy/99_", 0), 0u);
    // Must hold before the next line reads the entry through the pointer.
    ASSERT_TRUE(Listed(path));
    EXPECT_EQ(assets::FindAsset(path)->look, assets::Look::Empty);
}

TEST(MusicFiles, EveryCodeHasATrackInItsFolder)
{
    for (int code : BgmCodes()) {
        SCOPED_TRACE(code);
        const std::string path = BgmPath(code);
        char head[16];
        // Code 251 is the one expected in bgm2; the code is padded to three digits, so 7 would
        // read 007_. The longest three-digit prefix takes 13 characters and its end mark, which
        // fits the 16 bytes.
        std::snprintf(head, sizeof head, "bgm%d/bgm/%03d_", code == 251 ? 2 : 1, code);
        EXPECT_EQ(path.rfind(head, 0), 0u) << path;
        EXPECT_TRUE(Listed(path));
    }
    EXPECT_EQ(BgmPath(0), "");
    EXPECT_EQ(BgmPath(107), "");
    // Pins the number of codes, so adding or removing a track means changing this count as well.
    EXPECT_EQ(BgmCodes().size(), 21u);
}

TEST(CharacterPictures, BuiltInPicturesAndOverridesAreNamedPerRoster)
{
    // The roster runs from 1 to 48 with three sizes each; 0 and 49, just outside it, must give an
    // empty path below.
    for (int roster = 1; roster <= 48; ++roster)
        for (CharaSize size : { CharaSize::Large, CharaSize::Small, CharaSize::VerySmall }) {
            SCOPED_TRACE(roster);
            EXPECT_TRUE(Listed(CharaPicturePath(roster, size))) << CharaPicturePath(roster, size);
        }
    EXPECT_EQ(CharaGraphPath(1, CharaSize::Large), "CharaGraph/01_L.png");
    EXPECT_EQ(CharaGraphPath(5, CharaSize::VerySmall), "CharaGraph/05_SS.png");
    // The folder depends on the size as well as on the roster number: 27 has its very small
    // picture in img2 and its small one in img1.
    EXPECT_EQ(CharaPicturePath(27, CharaSize::VerySmall).rfind("img2/Chara/", 0), 0u);
    EXPECT_EQ(CharaPicturePath(27, CharaSize::Small).rfind("img1/Chara/", 0), 0u);
    EXPECT_EQ(CharaPicturePath(0, CharaSize::Small), "");
    EXPECT_EQ(CharaPicturePath(49, CharaSize::Small), "");
    // The alternative's number stands between the file stem and the size suffix, here "3" before
    // "_S.png".
    EXPECT_EQ(CharaAltPicturePath(40, 3, CharaSize::Small), std::string("img1/Chara/") + CharaFileStem(40) + "3_S.png");
}

TEST(TownPictures, KeepersAndLoadScreensAreListed)
{
    // Facility 6 is left out because it has no keeper picture; its empty path is checked below.
    for (int facility : { 1, 2, 3, 4, 5, 7 })
        EXPECT_TRUE(Listed(KeeperPicturePath(facility))) << facility;
    // These keepers reuse the large pictures of roster characters, so replacing one of those files
    // changes the shop too.
    EXPECT_EQ(KeeperPicturePath(2), CharaPicturePath(29, CharaSize::Large));
    EXPECT_EQ(KeeperPicturePath(4), CharaPicturePath(13, CharaSize::Large));
    EXPECT_EQ(KeeperPicturePath(6), "");
    for (int i = 0; i <= 14; ++i)
        EXPECT_TRUE(Listed(LoadScreenPicturePath(i))) << i;
    // Load screen 5 is the same file as save/load picture 5, while 14 has a file of its own.
    EXPECT_EQ(LoadScreenPicturePath(5), SaveLoadPicturePath(5));
    EXPECT_EQ(LoadScreenPicturePath(14), "img1/Title/Load14.png");
    for (int figure : EventFigures())
        EXPECT_TRUE(Listed(EventFigurePicturePath(figure, CharaSize::Small))) << figure;
    EXPECT_TRUE(Listed(LeaderSheetPath()));
}

} // namespace
