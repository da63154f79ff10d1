// Every page of the status-up facility drawn with the generated pictures: each must show a lit, many-coloured screen
// (kept in VORLAINE_SCREENSHOT_DIR when it is set, for a look by eye, with the screen effects off and on); a stat the
// party cannot afford is drawn dim.
#include "menu/menu.h"
#include "party/party.h"
#include "platform/platform.h"
#include "status_up_world.h"
#include "support/screen_look.h"
#include "tables/equip_list.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using F = StatusUpFacility;

class StatusUpScreensTest : public StatusUpWorldTest {
protected:
    StatusUpScreensTest()
    {
        platform::HeadlessSetDrawing(true);
        party.Money = 12345;
        EquipNum[802] = 3;
        EquipNum[807] = 2;
    }
    /// Lets the page settle, checks it, and keeps it once more with the screen effects on.
    void Look(const std::string& name, int frames = 12) { LookWithAndWithoutEffects(name, frames); }
    void Press(int pad) { ASSERT_TRUE(harness.Press(pad)); }
};

TEST_F(StatusUpScreensTest, MenuWithThreeAndFourRows)
{
    OpenStatusUp();
    for (int i = 0; i < 18; ++i) {
        if (i != 7) {
            EXPECT_GT(town.Lib_ST[i], 0) << "Lib_ST" << i;
        }
    }
    for (int picture : { town.KeeperPicture, town.CursorBack, town.BackGround, town.LocationName, system.AlertPicture,
             menu.Skill_LevelUp2, party.Gold, party.MiniLv })
        EXPECT_GT(picture, 0);
    Look("statusup_01_menu3.png", 30);
    Press(DX_PAD_CANCEL);
    ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == CTown::kHub; }));
    EquipObtained[802] = 1;
    OpenStatusUp();
    Press(DX_PAD_UP);
    Look("statusup_01_menu4.png", 30);
}

TEST_F(StatusUpScreensTest, StatListWithTheStampAndTheRowsOutOfReach)
{
    OpenStatusUp();
    Chara(2).StatPoints[0] = 4;
    Press(DX_PAD_DECIDE);
    Point(2);
    Look("statusup_10_list.png");
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.StatusUpState, F::kStatList);
    party.Money = 20; // a step of every main stat, none of the affinities
    harness.StepFrames(12);
    // The labels of an affordable row are white, those of a row out of reach dim.
    EXPECT_GT(WhitePixelsIn(56, 162, 130, 180), 10) << "attack";
    EXPECT_EQ(WhitePixelsIn(62, 272, 160, 290), 0) << "fire affinity";
    party.Money = 12345;
    Press(DX_PAD_DOWN);
    Press(DX_PAD_DOWN);
    Look("statusup_11_stats.png");
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.StatusUpFrames, 1);
    Look("statusup_11_stamp.png", 3);
}

TEST_F(StatusUpScreensTest, ResetPages)
{
    OpenStatusUp();
    CCharacter& c = Chara(4);
    c.StyleId = 104;
    c.Level = 12;
    c.RecalcStats(1);
    c.SkillPoints = 4;
    c.BonusPoints = 2;
    Choose(1, 4);
    harness.StepFrames(2);
    town.StatusUpState = F::kResetList;
    Look("statusup_20_list.png");
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.StatusUpState, F::kResetPreview);
    Look("statusup_21_preview.png");
    Press(DX_PAD_DECIDE);
    Look("statusup_22_confirm.png");
    Press(DX_PAD_LEFT);
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.StatusUpState, F::kResetBookQuestion);
    Look("statusup_23_book.png");
}

TEST_F(StatusUpScreensTest, SubclassPages)
{
    EquipObtained[802] = 1;
    for (int item = 855; item <= 860; ++item)
        EquipObtained[item] = 1;
    Chara(1).StyleId = 108;
    Chara(1).RecalcStats(1);
    OpenStatusUp();
    town.StatusUpMenu = 2;
    Press(DX_PAD_DECIDE);
    Point(2);
    Look("statusup_30_list.png");
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.StatusUpState, F::kSubclassList);
    Look("statusup_31_subclasses.png");
    Press(DX_PAD_DOWN);
    Press(DX_PAD_DOWN);
    Press(DX_PAD_MENU);
    ASSERT_EQ(town.StatusUpState, F::kSubclassSkills);
    Press(DX_PAD_DOWN);
    Look("statusup_32_skills.png");
    Press(DX_PAD_CANCEL);
    Press(DX_PAD_UP);
    Press(DX_PAD_UP);
    EquipNum[802] = 0;
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.StatusUpState, F::kSubclassMissing);
    Look("statusup_33_missing.png");
    Press(DX_PAD_DECIDE);
    EquipNum[802] = 3;
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.StatusUpState, F::kSubclassConfirm);
    Look("statusup_34_confirm.png");
}

} // namespace
