// Scene 5, the camp menu: opened from the town hub or the dungeon, a main page of eight entries and the pages they
// open. One instance for the whole run; its pictures stay loaded.
#pragma once

class CSystem;
class CTown;
class CParty;
class CDungeon;
class CCharacter;

/// One line of the shown character's skill list.
struct SkillListEntry {
    int SkillId = 0;
    int Level = 0;
    int SkillMark = 0;
};

class CMenu {
public:
    /// `MenuPage` values.
    static constexpr int kPageMain = 0;
    static constexpr int kPageStatus = 1;
    static constexpr int kPageEquipment = 2;
    static constexpr int kPageItems = 3;
    static constexpr int kPageEscape = 4;
    static constexpr int kPageFormation = 5;
    static constexpr int kPageSkills = 6;
    static constexpr int kPageRest = 7;
    static constexpr int kPageOptions = 8;

    /// `MainState` values.
    static constexpr int kMainEntering = 0;
    static constexpr int kMainActive = 1;
    static constexpr int kMainClosing = 2;

    /// `OpenedFrom` values.
    static constexpr int kFromTown = 0;
    static constexpr int kFromDungeon = 1;

    /// The entries of the main page, by grid cursor.
    static constexpr int kEntryEquipment = 1;
    static constexpr int kEntryEscape = 3;
    static constexpr int kEntrySkills = 5;
    static constexpr int kEntryRest = 6;
    static constexpr int kEntryOptions = 7;

    /// A character pick timer's value after the cursor moved: its marker restarts part way in.
    static constexpr int kPickMoveTimer = 4;

    /// The state of a page opened where it is not available: it shows its refusal (`EscapeState`, `SkillPageState`
    /// and `RestState` values).
    static constexpr int kRefused = 100;

    /// `EscapeState` and `RestState` values: asking, then leaving or resting.
    static constexpr int kAsking = 0;
    static constexpr int kActing = 1;

    /// `FormationState` values.
    static constexpr int kFormationFirst = 0;
    static constexpr int kFormationSecond = 1;
    static constexpr int kFormationSwapping = 2;

    /// `StatusState` values: the three views, the explanation picture over view 0, the character choice.
    static constexpr int kStatusMain = 0;
    static constexpr int kStatusSkills = 1;
    static constexpr int kStatusOther = 2;
    static constexpr int kStatusExplanation = 10;
    static constexpr int kStatusChoice = 104;

    /// `EquipState` values.
    static constexpr int kEquipMember = 0;
    static constexpr int kEquipSlot = 1;
    static constexpr int kEquipMainList = 2;
    static constexpr int kEquipSubList = 3;

    /// `ItemState` values.
    static constexpr int kItemCategories = 0;
    static constexpr int kItemBrowsing = 1;

    /// `SkillPageState` values.
    static constexpr int kSkillChoice = 0;
    static constexpr int kSkillList = 1;

    /// `SkillMark` values.
    static constexpr int kMarkNoAptitude = 0;
    static constexpr int kMarkTooFewPoints = 1;
    static constexpr int kMarkLearnable = 2;
    static constexpr int kMarkMastered = 3;

    /// `OptionState` values.
    static constexpr int kOptionRows = 0;
    static constexpr int kOptionQuestion = 10;
    static constexpr int kOptionReturning = 20;

    static constexpr int kSkillListSize = 60;
    /// Rows of the skill learning page's window.
    static constexpr int kSkillRows = 18;

    /// Sets every field to its start value and loads the camp's pictures; a missing picture draws nothing.
    CMenu();

    CSystem* system = nullptr;
    CTown* town = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;

    int MenuPage = kPageMain;
    /// 0 opened from the town, 1 from the dungeon; written by the opener.
    int OpenedFrom = kFromTown;
    int MainState = kMainEntering;
    /// Main page entry 0-7: row = cursor / 4, column = cursor mod 4.
    int MainCursor = 0;
    int StatusState = kStatusChoice;
    int StatusPickTimer = 0;
    int StatusSlot = 0;
    int StatusTimer = 0;
    int StatusScroll = 0;
    int StatusScrollMax = 0;
    int EquipState = 0;
    int EquipPickTimer = 0;
    int EquipListTimer = 0;
    int EquipSlotTimer = 0;
    int EquipChar = 0;
    int EquipSlotCursor = 0;
    int EquipColumn = 1;
    int EquipRow = 0;
    int EquipListPage = 0;
    int ItemState = 0;
    int ItemCategory = 0;
    int ItemTimer = 0;
    int ItemColumn = 1;
    int ItemRow = 0;
    int ItemPage = 0;
    int ItemFirstPage = 0;
    int ItemLastPage = 0;
    int EscapeState = kAsking;
    int SkillPageState = 0;
    /// Zeroed by every decide on the main page.
    int SkillPickTimer = 0;
    int SkillListTimer = 0;
    int SkillChar = 0;
    int SkillRow = 0;
    int SkillTop = 0;
    int SkillLearnTimer = 100;
    int SkillLearnRow = 0;
    int SkillCount = 0;
    SkillListEntry SkillList[kSkillListSize] = {};
    int RestState = kAsking;
    int OptionState = kOptionRows;
    int OptionCursor = 0;

    int GlayBack = -1;
    int BackGradation0 = -1;
    int UpperAccessory = -1;
    int MenuBar2 = -1;
    int NBase0 = -1;
    int NBase1 = -1;
    /// The plate of the header and of the options rows; the title's options page draws it too.
    int NBase2 = -1;
    int Other0 = -1;
    /// The camp's still backdrop (the fill, the grey back and its gradations) as it was last drawn, copied back
    /// while the screen's shake stands where it was then; taken once a frame has been drawn with drawing on.
    int BackdropScreen = -1;
    bool BackdropTaken = false;
    int BackdropShakeX = 0;
    int BackdropShakeY = 0;

    int Status_NameBase0 = -1;
    int Status_NameBase1 = -1;
    int Status_RightBottom = -1;
    int Status_RightBottomFrame = -1;
    int Status_RBExplain[8] = { -1, -1, -1, -1, -1, -1, -1, -1 };
    int Status_LExplain0 = -1;
    int Status_Other[6] = { -1, -1, -1, -1, -1, -1 };

    int FormationState = kFormationFirst;
    /// Frames spent choosing; drives the pick marker's shrink-in.
    int FormationTimer = 0;
    int FormationFirst = 0;
    int FormationSecond = 0;

    int Skill_ExpBase3 = -1;
    int Skill_ExpBase4 = -1;
    int Skill_MiniExp2 = -1;
    int Skill_LevelUp = -1;
    int Skill_LevelUp2 = -1;
    int Skill_Master = -1;
    int Skill_NaN = -1;
    int Inspect_Icon[4] = { -1, -1, -1, -1 };

    /// One frame of the camp: the current page's logic, then the drawing of the page current after it.
    void Run();

    void UpdateMain();
    void UpdateStatus();
    void UpdateEquipment();
    void UpdateItems();
    void UpdateEscape();
    void UpdateFormation();
    void UpdateSkills();
    void UpdateRest();
    void UpdateOptions();

    void DrawMain();
    void DrawStatus();
    void DrawEquipment();
    void DrawItems();
    void DrawEscape();
    void DrawFormation();
    void DrawSkills();
    void DrawRest();
    void DrawOptions();

    /// Fills SkillList with roster number r's skills in slot order, empty slots closed up, each with its SkillMark.
    /// The caller sets SkillCount (CountSkills).
    void BuildSkillList(int r);
    /// The number of roster number r's skill slots that hold a skill id.
    int CountSkills(int r) const;

private:
    /// A page's state change: the field takes `value`, the scene clock restarts and `sound` plays. Leaving a page is
    /// the same change of MenuPage.
    void SetState(int& field, int value, int sound);
    void SetState(int& field, int value);
    /// Roster number in formation slot i, 0 when empty.
    int MemberAt(int slot) const;
    /// Roster number r's record; the blank record 0 for a number outside the roster.
    const CCharacter& Record(int r) const;

    void OpenEntry();
    void CloseScene();
    void FoldDiveAndRestoreEntryFormation();
    void RestExchange();
    /// The yes/no question shared by escape and rest; `state` is the page's state field.
    void UpdateQuestion(int& state);
    void UpdateRefusal(int& state);
    /// Up, down, right or left over the 12 formation slots, with the select sound; false when none triggered.
    bool MoveSlotCursor(int& cursor);
    void UpdateStatusChoice();
    void UpdateStatusView();
    void UpdateStatusExplanation();
    void ShowStatusSlot(int slot);
    void UpdateEquipMember();
    void UpdateEquipSlot();
    void UpdateEquipList();
    int EquipListId() const;
    void EquipPreview();
    void ChooseEquipment();
    void ReturnItem(int id);
    void RecalcMember(CCharacter& member);
    void UpdateSkillChoice();
    void UpdateSkillList();
    void SwitchSkillChar(int step);
    void LearnSkill();
    void ChangeOption(int direction);
    void ReturnToTitle();

    // The common frame.
    void DrawBackground();
    void DrawStillBackdrop();
    void DrawCircles();
    void DrawHeader(int brightness, bool upperAccessory = true);
    void DrawMenuGrid(int cursor);
    void DrawHelpLine(int cursor);
    /// The formation panels over the strip at the foot of the screen, in the camp's tint.
    void DrawPartyStrip();
    /// The header and the menu grid at half brightness, under a page's character choice.
    void DrawDimmedMain(bool upperAccessory);
    /// The main page in its active look, which the escape and rest pages draw under their dialogs.
    void DrawMainActive(int cursor);
    void DrawQuestion(const char* first, const char* second, int darkening);
    void DrawRefusal(const char* line);
    /// `asking`: the box of a question, tall enough for its answers.
    void DrawDialogWindow(const char* first, const char* second, int darkening, bool asking);
    void DrawPickMarker(int slot, int timer);
    void DrawRings(int slot, int timer, int r, int g, int b);
    void DrawFirstChoiceMark();

    // The character pages' shared pieces.
    void DrawPortraitSlide(int r, int timer);
    void DrawNameBlock(int r);
    /// The right-bottom plates and the small formation map with `slot` outlined.
    void DrawFrameBlock(int slot);
    void DrawViewCaption(int caption);
    void DrawStatusMain(int r);
    void DrawStatusSkills(int r);
    void DrawStatusOther(int r);
    void DrawSignedValue(int value, int y);
    void DrawEquipSlotCursor();
    void DrawEquipSlotView(int r);
    void DrawEquipList(int r);
    void DrawSkillList();
    void DrawSkillPage();
    void DrawSkillRows();
};
