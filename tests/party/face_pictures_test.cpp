/*
 * Checks which files on disk give a CCharacter its FacePicture and MiniFacePicture handles. The
 * fixture tests write small PNGs into the headless platform's folder and then construct a
 * CCharacter, so the files must be in place before the constructor runs. A handle above 0 means a
 * picture was loaded, and -1 means the lookup failed. The last test builds a whole CParty on the
 * generated game folder instead.
 */
#include "party/party.h"
#include "party/roster_names.h"
#include "platform/decode/png_io.h"
#include "support/game_folder.h"
#include "support/headless_platform.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

class FacePictures : public testing::Test {
protected:
    HeadlessPlatform platform;

    void Place(const std::string& relativePath)
    {
        const fs::path target = fs::path(platform.folder()) / relativePath;
        fs::create_directories(target.parent_path());
        // The colour plays no part: the tests look only at the handles.
        const platform::Surface picture{ 2, 2, { 0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00 } };
        ASSERT_TRUE(platform::WritePng(target.string(), picture));
    }

    static std::string Stem(int n) { return kRosterNames[n].fileStem; }
};

TEST_F(FacePictures, CharaGraphReplacesEachBuiltInPictureOnItsOwn)
{
    Place("CharaGraph/05_S.png");
    // The large face is found through CharaGraph while the small one stays at -1, so the two
    // pictures are looked up separately.
    Place("img2/Chara/" + Stem(5) + "_SS.png"); // the wrong folder for roster number 5
    const CCharacter c(5, nullptr);
    EXPECT_GT(c.FacePicture, 0);
    EXPECT_EQ(c.MiniFacePicture, -1);
}

TEST_F(FacePictures, BuiltInPicturesAreTheFallback)
{
    Place("img1/Chara/" + Stem(5) + "_S.png");
    Place("img1/Chara/" + Stem(5) + "_SS.png");
    const CCharacter c(5, nullptr);
    EXPECT_GT(c.FacePicture, 0);
    EXPECT_GT(c.MiniFacePicture, 0);
}

TEST_F(FacePictures, ThreeCharactersKeepTheirVerySmallFaceInTheSecondFolder)
{
    for (int n : { 27, 30, 31 }) {
        Place("img1/Chara/" + Stem(n) + "_S.png");
        Place("img2/Chara/" + Stem(n) + "_SS.png");
        const CCharacter c(n, nullptr);
        EXPECT_GT(c.FacePicture, 0) << n;
        EXPECT_GT(c.MiniFacePicture, 0) << n;
    }
}

TEST(PartyPictures, EveryPanelPictureAndFaceLoadsFromAGeneratedGameFolder)
{
    // Declared before the party because the pictures load while CParty is constructed.
    HeadlessPlatform platform(GeneratedGameFolder());
    const CParty party;
    const int pictures[] = { party.CharaBase0, party.CharaBase1, party.CharaBase2, party.CharaBase3,
        party.SelectCharaBase, party.PartyBase, party.HPBar0, party.HPBar1, party.HPBar2, party.MPBar0, party.MPBar1,
        party.MPBar2, party.TPBar, party.HPMPBase, party.HPMPTP, party.RemoveEquipBar, party.PanelBase[0],
        party.PanelBase[1], party.PanelBase[2], party.PanelBase[3], party.PBaseHalf, party.PBaseHalfSel,
        party.PBaseHalfJoin, party.MiniEXP, party.MiniLv, party.MiniBonus, party.LevelUPOK, party.Gold, party.SellPrice,
        party.PlayTime, party.EquipBase, party.StatusBase, party.ResistBase, party.StatusIcon, party.ResistIcon,
        party.StatusLV, party.MiniUp, party.MiniDown };
    // The printed index is the position in the array above: picture 16, for example, is
    // PanelBase[0].
    for (int i = 0; i < static_cast<int>(std::size(pictures)); ++i) {
        EXPECT_GT(pictures[i], 0) << "picture " << i;
    }
    for (int n = 1; n <= 48; ++n) {
        EXPECT_GT(party.Characters[n]->FacePicture, 0) << n;
        EXPECT_GT(party.Characters[n]->MiniFacePicture, 0) << n;
    }
}

} // namespace
