/*
 * Runs the camp menu: each frame the current page's logic goes first, then the drawing of
 * whichever page is current after it. The main page passes through entering, active and closing,
 * timed by the system's SceneFrame, which is reset here but not advanced. A decide sets the chosen
 * page and, for some pages, its first state; the end of closing resets the main page and gives the
 * scene code back to the opener. The instance outlives each visit, so its fields carry over from
 * one opening to the next. `system` must be set before the first frame runs.
 */
#include "menu/menu.h"

#include "platform/dx.h"
#include "system/system.h"

#include <string>

namespace {

// The page each entry of the grid opens, in the town and in the dungeon alike; a page not available where the camp
// was opened shows its refusal.
constexpr int kEntryPages[8] = { CMenu::kPageStatus, CMenu::kPageEquipment, CMenu::kPageItems, CMenu::kPageEscape,
    CMenu::kPageFormation, CMenu::kPageSkills, CMenu::kPageRest, CMenu::kPageOptions };

// Both counts are compared with == against SceneFrame, so a state has to start with the clock
// below its count; a clock already past it would not end the state.
constexpr int kEnterFrames = 20;
constexpr int kCloseFrames = 30;
/// The frame the opener's scene resumes on: past its frame-1 entry step.
constexpr int kReturnFrame = 2;

int Load(const std::string& path)
{
    return dx_load_image(path.c_str());
}

} // namespace

CMenu::CMenu()
{
    GlayBack = Load("img1/Town/GlayBack.png");
    BackGradation0 = Load("img1/Town/BackGradation0.png");
    UpperAccessory = Load("img1/Menu/UpperAccessory.png");
    MenuBar2 = Load("img1/Menu/MenuBar2.png");
    NBase0 = Load("img1/Menu/NBase0.png");
    NBase1 = Load("img1/Menu/NBase1.png");
    NBase2 = Load("img1/Menu/NBase2.png");
    Other0 = Load("img1/Menu/Other0.png");
    // Made here rather than when first drawn, so that a run with drawing off holds the same handles.
    BackdropScreen = dx_make_screen(kScreenWidth, kScreenHeight, 0);
    Status_NameBase0 = Load("img1/Menu/Status_NameBase0.png");
    Status_NameBase1 = Load("img1/Menu/Status_NameBase1.png");
    Status_RightBottom = Load("img1/Menu/Status_RightBottom.png");
    Status_RightBottomFrame = Load("img1/Menu/Status_RightBottomFrame.png");
    // The first seven pictures are in img1 and the eighth is in img2, so index 7 is loaded apart
    // from the loop.
    for (int i = 0; i < 7; ++i)
        Status_RBExplain[i] = Load("img1/Menu/Status_RBExplain" + std::to_string(i) + ".png");
    Status_RBExplain[7] = Load("img2/Menu/Status_RBExplain7.png");
    Status_LExplain0 = Load("img1/Menu/Status_LExplain0.png");
    // The folder changes at index 2: i = 1 gives img1/Menu/Status_Other1.png, i = 2 gives
    // img2/Menu/Status_Other2.png.
    for (int i = 0; i < 6; ++i)
        Status_Other[i]
            = Load((i < 2 ? "img1" : "img2") + std::string("/Menu/Status_Other") + std::to_string(i) + ".png");
    Skill_ExpBase3 = Load("img1/Menu/Skill_ExpBase3.png");
    Skill_ExpBase4 = Load("img1/Menu/Skill_ExpBase4.png");
    Skill_MiniExp2 = Load("img1/Menu/Skill_MiniExp2.png");
    Skill_LevelUp = Load("img1/Menu/Skill_LevelUp.png");
    Skill_LevelUp2 = Load("img1/Menu/Skill_LevelUp2.png");
    Skill_Master = Load("img1/Menu/Skill_Master.png");
    Skill_NaN = Load("img1/Menu/Skill_NaN.png");
    for (int i = 0; i < 4; ++i)
        Inspect_Icon[i] = Load("img1/Menu/Inspect_Icon" + std::to_string(i) + ".png");
}

void CMenu::Run()
{
    switch (MenuPage) {
    case kPageMain: UpdateMain(); break;
    case kPageStatus: UpdateStatus(); break;
    case kPageEquipment: UpdateEquipment(); break;
    case kPageItems: UpdateItems(); break;
    case kPageEscape: UpdateEscape(); break;
    case kPageFormation: UpdateFormation(); break;
    case kPageSkills: UpdateSkills(); break;
    case kPageRest: UpdateRest(); break;
    case kPageOptions: UpdateOptions(); break;
    default: break;
    }
    // MenuPage is read again because the update may have changed it. A decide on the main page
    // already draws the opened page in the same frame, so the page's state must be set along with
    // MenuPage.
    switch (MenuPage) {
    case kPageMain: DrawMain(); break;
    case kPageStatus: DrawStatus(); break;
    case kPageEquipment: DrawEquipment(); break;
    case kPageItems: DrawItems(); break;
    case kPageEscape: DrawEscape(); break;
    case kPageFormation: DrawFormation(); break;
    case kPageSkills: DrawSkills(); break;
    case kPageRest: DrawRest(); break;
    case kPageOptions: DrawOptions(); break;
    default: break;
    }
}

void CMenu::UpdateMain()
{
    CSystem& s = *system;
    if (MainState == kMainEntering) {
        if (s.SceneFrame == kEnterFrames) {
            s.SceneFrame = 0;
            MainState = kMainActive;
        }
    } else if (MainState == kMainActive) {
        // With only two rows, up and down are the same move: cursor 2 goes to 6, and 6 back to 2.
        if (s.GetInput(CSystem::kInputUp) || s.GetInput(CSystem::kInputDown)) {
            MainCursor += MainCursor <= 3 ? 4 : -4;
            s.PlaySe(s.SeSelect);
        } else if (s.GetInput(CSystem::kInputRight)) {
            // Right and left wrap within the row: 3 goes to 0 and 7 to 4, while left takes 4 to 7.
            MainCursor += MainCursor % 4 == 3 ? -3 : 1;
            s.PlaySe(s.SeSelect);
        } else if (s.GetInput(CSystem::kInputLeft)) {
            MainCursor += MainCursor % 4 == 0 ? 3 : -1;
            s.PlaySe(s.SeSelect);
        } else if (s.GetInput(CSystem::kInputDecide)) {
            OpenEntry();
        } else if (s.GetInput(CSystem::kInputCancel) || s.GetInput(CSystem::kInputMap)) {
            // Read before the state changes, since it only picks the sound: with both keys
            // triggered, cancel wins over the map key.
            const bool cancel = s.GetInput(CSystem::kInputCancel) != 0;
            s.SceneFrame = 0;
            MainState = kMainClosing;
            s.PlaySe(cancel ? s.SeCancel : s.SeDecide);
        }
    } else if (MainState == kMainClosing && s.SceneFrame == kCloseFrames) {
        CloseScene();
    }
}

void CMenu::OpenEntry()
{
    CSystem& s = *system;
    const bool inDungeon = OpenedFrom == kFromDungeon;
    s.SceneFrame = 0;
    SkillPickTimer = 0;
    MenuPage = kEntryPages[MainCursor];
    int sound = s.SeDecide;
    // Pages without a case here open in whatever state their field last held, so they have to
    // leave it fit for the next opening.
    switch (MainCursor) {
    case kEntryEquipment: EquipState = kEquipMember; break;
    case kEntryEscape:
        EscapeState = inDungeon ? kAsking : kRefused;
        if (inDungeon)
            s.YesNoCursor = 1;
        sound = inDungeon ? s.SeDecide : s.SeError;
        break;
    case kEntrySkills:
        SkillPageState = inDungeon ? kRefused : kSkillChoice;
        sound = inDungeon ? s.SeError : s.SeDecide;
        break;
    case kEntryRest:
        RestState = inDungeon ? kAsking : kRefused;
        sound = inDungeon ? s.SeDecide : s.SeError;
        break;
    default: break;
    }
    s.PlaySe(sound);
}

// The clock is set to 2 so that the opener continues without repeating its entry step. State and
// cursor go back to their start values here because the next opening uses this same instance.
void CMenu::CloseScene()
{
    CSystem& s = *system;
    s.SceneFrame = kReturnFrame;
    MainState = kMainEntering;
    MainCursor = 0;
    if (OpenedFrom == kFromTown)
        s.SceneCode = CSystem::kSceneTown;
    else if (OpenedFrom == kFromDungeon)
        s.SceneCode = CSystem::kSceneDungeon;
}
