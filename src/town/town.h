// Scene 1, the town: the hub menu, the conversations it starts, the achievement notice and the facilities behind
// the hub. One instance for the whole run.
#pragma once

#include "persistence/slot_commit.h"
#include "town/facility_pieces.h"

#include <array>
#include <cstddef>
#include <cstdint>

class CSystem;
class CMenu;
class CParty;
class CDungeon;
class CEventList;
class CUnit;

/// One slot header as the load and save menus show it.
struct SlotHeaderRecord {
    int used = 0;
    int playSeconds = 0;
    int deepestFloor = 0;
    int64_t money = 0;
    int battlesWon = 0;
    int joinedCount = 0;
    int unlockedAchievements = 0;
};

/// One material of a recipe: its item id (0 an empty pair) and the count a craft consumes.
struct RecipePair {
    int material = 0;
    int count = 0;
};

/// How the achievement grid's cells, new marks and numbers are drawn in one frame.
struct GridLook {
    double scale;
    double angle;
    int cellAlpha;
    int newAlpha;
    int numberAlpha[3]; ///< by state: hidden, revealed, unlocked

    static constexpr int kGrowFrames = 7;
    /// Cells spinning in over kGrowFrames frames from t = 0, then settled.
    static GridLook Growing(int t);
    static GridLook Settled();
    /// The hub's fade-out over 20 frames.
    static GridLook Fading(int f);
};

/// The facility where town talk `number` plays (0 the hub), or -1 for a number that is no town talk.
int TownTalkFacility(int number);
/// Whether town talk `number` waits while its flag is not 2 (else only while it is 1), its own condition aside.
bool TownTalkWaitsUntilDone(int number);
/// Whether town talk `number` waits for a condition of its own besides its flag (money, items, dives, …).
bool TownTalkHasOwnCondition(int number);
/// The town talk that must have run before town talk `number` can start in its facility, or -1 for none.
int TownTalkWaitsFor(int number);

class CTown {
    // The facilities with pages of their own, written as helper classes over the town's fields.
    friend class LevelUpFacility;
    friend class PartyFacility;
    friend class ShopFacility;
    friend class StatusUpFacility;

public:
    static constexpr int kSaveLoadPictureCount = 15;
    static constexpr int kHubRows = 7;
    static constexpr int kAchievementCells = 104;
    static constexpr int kGridColumns = 13;
    static constexpr int kGridRows = 8;
    /// Cells from here on keep their condition and reward hidden and draw tinted blue.
    static constexpr int kFirstPlaceholderCell = 93;
    static constexpr int kRewardQueueSize = 200;
    /// A reward code at or above this is money of (code - kMoneyReward).
    static constexpr int kMoneyReward = 1000000000;
    static constexpr int kWarpListSize = 100;
    static constexpr int kEncyclopediaSize = 10000;

    /// `TownFacility` values.
    static constexpr int kHub = 0;
    static constexpr int kLevelUp = 1;
    static constexpr int kStatusUp = 2;
    static constexpr int kPartyChange = 3;
    static constexpr int kShop = 4;
    static constexpr int kRecords = 5;
    static constexpr int kDungeonEntry = 6;
    static constexpr int kSaveLoad = 7;
    /// `NextFacility` of the camp menu.
    static constexpr int kCampMenu = 500;

    /// The states every facility shares: a fade-in, its menu, a fade-out back to the hub (`LevelUpState`,
    /// `StatusUpState`, `PartyState`, `ShopState`, `RecordsState`, `EntryState` and `SaveLoadState` values).
    static constexpr int kFacilityEnter = 0;
    static constexpr int kFacilityMenu = 1;
    static constexpr int kFacilityLeave = 2;

    /// `RecordsState` values beside the shared ones.
    static constexpr int kRecordsEncyclopedia = 10;
    static constexpr int kRecordsAchievements = 20;
    /// `EntryState` values beside the shared ones; the facility's menu is the warp list. A departure whose floor has a
    /// damaged map is refused with its notice over the list, until decide or cancel.
    static constexpr int kEntryDeparture = 10;
    static constexpr int kEntryFloorRefused = 11;
    /// `SaveLoadState` values beside the shared ones.
    static constexpr int kSaveSlots = 10;
    static constexpr int kSaveQuestion = 11;
    static constexpr int kSaveDone = 12;
    static constexpr int kLoadSlots = 20;
    static constexpr int kLoadQuestion = 21;
    static constexpr int kLoading = 22;

    /// `HubState` values.
    static constexpr int kHubEntry = 0;
    static constexpr int kHubMenu = 1;
    static constexpr int kHubLeaving = 2;
    static constexpr int kHubNotice = 1000;
    static constexpr int kHubRewardList = 1001;
    static constexpr int kHubRewardApply = 1009;
    static constexpr int kHubMapsNotice = 1010;

    /// Loads the pictures every town screen keeps for the whole run. Touches no other object.
    CTown();
    ~CTown();
    CTown(const CTown&) = delete;
    CTown& operator=(const CTown&) = delete;

    CSystem* system = nullptr;
    CMenu* menu = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CEventList* eventList = nullptr;

    /// 0 hub, 1 level-up, 2 status-up, 3 party, 4 shop, 5 records, 6 dungeon entry, 7 save and load.
    int TownFacility = 0;
    /// The screen the hub is leaving for: 1-7, or kCampMenu.
    int NextFacility = 0;
    int HubState = 0;
    /// Hub row 0-6; row r leads to facility r + 1.
    int HubCursor = 0;
    /// Frames since the hub cursor last moved.
    int HubAnim = 100;
    int Base_Other0 = 0;
    int Base_LNB[kHubRows] = {};
    int Base_LNS[kHubRows] = {};
    /// 1 for every cell unlocked since this game was started or loaded; the notice flashes these.
    int UnlockFlash[200] = {};
    int RewardQueue[kRewardQueueSize] = {};
    /// 1 when a new game could not write the explored maps: the hub tells the player before its menu opens.
    int MapsUnwrittenNotice = 0;
    int TownFrame = 0;

    // Level-up.
    /// State of the level-up facility; 40 and above are its special-item states.
    int LevelUpState = 0;
    int LevelUpMenu = 0;
    /// The roster grid's cursor (0-13 within the visible rows) and its first visible row.
    int ListCursor = 0;
    int ListTopRow = 0;
    /// Levels to add (level-up) or to remove (level down).
    int LevelCount = 0;
    int SelectedRoster = 0;
    /// The level before a level-up; the net bonus points moved on the allocation page; the unify's target level.
    int WorkLevel = 0;
    /// Allocation row 0-5 (maximum HP, attack, defence, magic, mind, speed), 6 the finish row.
    int BonusCursor = 0;
    /// 1-20 on the special-item page: odd the left column; the item is 800 + 20 ItemPage + ItemCursor.
    int ItemCursor = 1;
    int ItemPage = 0;
    /// Formation slot that receives a special item.
    int TargetCursor = 0;
    /// After the all level-up: 1 if anybody gained a level; during the unify: the highest target level.
    int WorkLimit = 0;
    /// Levels each roster number gained in the last all level-up.
    int LevelsGained[100] = {};

    // Status-up, skill reset and subclass learning.
    static constexpr int kSubclassChoiceSize = 32;
    static constexpr int kSubclassSkillSize = 8;
    int StatusUpState = 0;
    /// 1 while the menu offers subclass learning; decided on each visit's first frame.
    int SubclassOffered = 0;
    /// 0 status-up, 1 skill reset, 2 subclass learning when offered; the last row leads back to the hub.
    int StatusUpMenu = 0;
    /// The roster grid's cursor (0-13 within the visible rows) and its first visible row, shared by the three
    /// character lists; kept while a page of the chosen character is open.
    int StatusUpPos = 0;
    int StatusUpTopRow = 0;
    /// Stat row 0-14 (14 leads back), or the row of the subclass list.
    int StatusUpCursor = 0;
    /// Frames since the last purchase on the stat list, or spent on the subclass list.
    int StatusUpFrames = 0;
    /// Style ids offered on the subclass list.
    int SubclassChoices[kSubclassChoiceSize] = {};
    int SubclassChoicesLast = 0;
    /// Skill ids of the subclass whose skills are listed; SubclassSkillsLast -1 when none.
    int SubclassSkills[kSubclassSkillSize] = {};
    int SubclassSkillsLast = -1;
    int SubclassSkillCursor = 0;
    /// The roster number a reset preview or a subclass list was opened for.
    int StatusUpRoster = 0;

    // Party arrangement.
    int PartyState = 0;
    int PartyMenu = 0;
    /// The unequip page's choice (0 everybody, 1 those outside the formation) or the favourite 0-2.
    int PartyChoice = 0;
    /// 0 yes, 1 no; every confirmation starts on no.
    int PartyYesNo = 0;
    int FormationCursor = 0;
    /// Frames since the formation cursor last moved.
    int FormationZoom = 0;
    int PickCursor = 0;
    int PickTopRow = 0;
    /// Frames since a favourite page was opened from the menu.
    int FavouriteZoom = 0;
    /// Favourite formations: 1 once formation i was stored, and its 12 roster numbers in formation order.
    int FavouriteUsed[3] = {};
    int FavouriteSlots[3][12] = {};
    /// 1 once the crafting conversation is done; set on each entry into the shop.
    int CraftingOffered = 0;

    // Shop and crafting.
    static constexpr int kShopListSize = 200;
    static constexpr int kRecipePairs = 6;
    int ShopState = 0;
    /// 0 buy, 1 sell, 2 crafting when offered; the last row leads back to the hub.
    int ShopMenu = 0;
    /// Category window cursor: 0 main, 1 sub equipment (buy and crafting); 2 materials (sell only).
    int ShopCategory = 0;
    /// Item ids of the buy list, or the results of the recipe list.
    int ShopGoods[kShopListSize] = {};
    /// The materials of each recipe-list entry.
    RecipePair Recipes[kShopListSize][kRecipePairs] = {};
    /// Index of the last used ShopGoods entry; -1 for an empty recipe list.
    int ShopLast = 0;
    /// Buy list: visible row 0-11. Sell page: column 1 (left) or 2 (right). Recipe grid: visible cell 0-19.
    int ShopPos = 0;
    /// Buy list: first visible entry. Sell page: row 0-9. Recipe grid: first visible row of two.
    int ShopScroll = 0;
    /// The sell page shown (item ids 20 SellPage + 1 to 20 SellPage + 20) and the bounds of its category.
    int SellPage = 0;
    int SellPageLast = 0;
    int SellPageFirst = 0;
    /// Buy-list header and row, list band, money box; materials panel, crafting title, its band, recipe cell and
    /// the mark over a recipe that cannot be made now.
    int Shop_Other[9] = {};

    // Records.
    int RecordsState = 0;
    int RecordsMenu = 0;
    int RecordsFrame = 0;
    /// Encyclopedia: index into EncyclopediaList; achievement page: the grid column.
    int RecordsCursor = 0;
    int RecordsRow = 0;
    int EncyclopediaList[kEncyclopediaSize] = {};
    int EncyclopediaLast = -1;
    int Scl_Other[8] = {};
    /// The level-up facility's pictures: plates, the item page's ornament and the banner with its letters.
    int Shrine_Lv[19] = {};
    /// The party arrangement's pictures: headers, the cover of an empty favourite and the favourites' markers.
    int Vil_Other[9] = {};
    /// The status-up facility's plates and bars by their file number; there is no number 7.
    int Lib_ST[18] = {};
    int Scl_KindName[13] = {};

    // Dungeon entry.
    int EntryState = 0;
    /// Index of the last entry of WarpList.
    int WarpCount = 0;
    int WarpCursor = 0;
    int WarpScroll = 0;
    /// Entry 0 is the row back to the town; 1 to WarpCount the open warp codes.
    int WarpList[kWarpListSize] = {};

    // Save and load.
    int SaveLoadState = 0;
    int SaveLoadRow = 0;
    int SlotCursor = 1;
    int SaveKeeperPicture = 0;
    /// Loaded and freed by whoever opens a load list (the save facility or the title).
    int SaveLoadPictures[kSaveLoadPictureCount] = {};
    /// Entry n (1 to 5): byte 0 of slot n's header as last read; 1 = the slot holds a save.
    int SlotUsed[6] = {};
    SlotHeaderRecord SlotHeader;
    /// What the save page's last save left in its slot, and the two lines the page tells the player of it.
    SaveReport SaveResult;
    static std::array<const char*, 2> SaveResultLines(const SaveReport& result);

    // Scene pictures.
    int KeeperPicture = 0;
    int BackGround = 0;
    int BackGradation = 0;
    int CirclePanorama[8] = {};
    int SideAccessory00 = 0;
    int GradeAccessory = 0;
    int UpperAccessory = 0;
    int LocationName = 0;
    int AcsCircleS = -1;
    int AcsCircleL = -1;
    /// The large circle loaded once more for each place that turns it at the angle ticking once a second while
    /// another place turns it too (the hub's two, the slot pages' two): each copy keeps the samples of its own last
    /// large draw, so within a second each is blended again instead of sampled again.
    enum TurnedCirclePlace {
        kHubInnerCircle,
        kHubOuterCircle,
        kSlotPageLeftCircle,
        kSlotPageRightCircle,
        kCirclePlaces
    };
    int TurnedCircles[kCirclePlaces] = {};
    int BlackStripe = 0;
    int GlayBack = 0;
    int CursorBack = 0;

    /// One frame of the town scene: the save repairs, the conversation chain, then the current screen.
    void Run();

    void UpdateHub();
    void DrawHub();
    void UpdateDungeonEntry();
    void DrawDungeonEntry();
    void UpdateSaveLoad();
    void DrawSaveLoad();
    void UpdateRecords();
    void DrawRecords();
    void UpdateLevelUp();
    void DrawLevelUp();
    void UpdatePartyChange();
    void DrawPartyChange();
    void UpdateStatusUp();
    void DrawStatusUp();
    /// Fills SubclassSkills with the skills subclass `styleId` (100-113) teaches, in list order, and sets
    /// SubclassSkillsLast; any other id leaves the list empty at -1.
    void ListSubclassSkills(int styleId);
    void UpdateShop();
    void DrawShop();
    /// Fills ShopGoods with the goods of category 0 (main) or 1 (sub equipment) on offer and sets ShopLast.
    void BuildBuyList(int category);
    /// Fills ShopGoods and Recipes with the recipes of the category whose listing items were ever obtained and
    /// sets ShopLast (-1 when none is listed).
    void BuildRecipeList(int category);
    /// Favourite formation `index` as 12 small panels rising 56 px from (x, y), under a cover when never stored.
    void DrawFavouriteFormation(int x, int y, int index, int stored);

    /// The hub's switch to facility n (1-7): music, scene pictures, alert box.
    void EnterFacility(int n);
    /// A facility's return to the hub: TownFrame and SceneFrame reset and the hub's pictures back.
    void ReturnToHub();

    /// Rebuilds WarpCount and WarpList from the event flags.
    void BuildWarpList();
    /// Puts the party on the floor and cell of a warp code and loads that floor; an unknown code reloads the floor
    /// the dungeon holds.
    void WarpTo(int code);
    /// The floor a warp code leads to (the current one for a code without a row, as WarpTo keeps it).
    int WarpFloor(int code) const;

    /// 1 when a cell not yet unlocked has its condition met; with apply 1 those cells unlock and queue rewards.
    int CheckAchievements(int apply);
    /// Unlocks a cell and reveals its hidden neighbours (no wrap at the grid's edges).
    void UnlockAchievement(int cell);
    /// Stores the code in the first free RewardQueue entry; dropped when the queue is full.
    void QueueReward(int code);
    /// Rebuilds EncyclopediaList from the defeat counts.
    void ListDefeatedEnemies();
    /// The cell's name at (x, y) in white; the caller's draw brightness tints it.
    void DrawAchievementName(int x, int y, int cell);
    /// The cell's condition line, then its reward line from state 1 and its description from state 2.
    void DrawAchievementDetails(int x, int y, int cell, int state);
    /// The reward line of a cell below the placeholder cells: its rewards in queue order, a repeated item once
    /// with its count.
    void FormatRewardLine(int cell, char* out, size_t size) const;
    /// Centre of an achievement cell on the grid the notice and the records page draw.
    static int CellX(int cell) { return 72 + 54 * (cell % kGridColumns); }
    static int CellY(int cell) { return 78 + 53 * (cell / kGridColumns); }

    /// The item's name, "" when the table has none.
    const char* ItemName(int id) const;

    /// The circles' angle: 12 degrees a second in a ticking motion.

private:
    void RepairSave();
    void RunConversationChain();
    /// Frees the screen's scene pictures and loads those of screen n (0 the hub).
    void SwapScenePictures(int n);
    /// Backdrop of every town screen; hub draws two circles, the facilities one.
    void DrawBackdrop(bool hub);
    void DrawLocationPlate(int y);
    /// The black box of the fade-in (state 0) or fade-out (state 2) of a facility-framed screen.
    void DrawFade(int state);
    /// A facility's fade-in: its menu opens once the screen has faded in.
    void OpenMenuAfterFadeIn(int& state);
    /// A facility's cancel or back row: the fade-out starts, with the cancel sound.
    void LeaveFacility(int& state);
    /// A facility's fade-out: true on the frame it has returned to the hub with its state back at 0.
    bool ReturnAfterFadeOut(int& state);
    /// A facility's menu rows: the cursor's row pushed out and lit, labels on the bars, the rows of the mask grey.
    void DrawFacilityMenuRows(int bar, std::span<const char* const> labels, int cursor, unsigned greyRows = 0);

    // Shared facility pieces (facility_pieces.h).

    void Play(Se se) const;
    /// A facility's state change: the state set, SceneFrame restarted unless kept, the sound played.
    void GoTo(int& state, int next, Se se, FrameRule frame = FrameRule::Reset);
    /// Up and down over `rows` menu rows, wrapping, with the select sound. True when either was pressed.
    bool StepMenuCursor(int& cursor, int rows);
    /// The arrows on a roster grid over the party's RosterList, with the select sound for a move. True when an
    /// arrow was pressed, moved or not.
    bool StepRosterGrid(int& cursor, int& topRow);
    /// A black box over the whole screen at `alpha`.
    static void DrawVeil(int alpha);
    /// The arrows over the twelve formation slots (rows of four, wrapping), with the select sound. True on a move.
    bool StepFormationGrid(int& slot);
    /// Left and right switch a yes/no cursor (0 yes, 1 no) with `se`. True when either was pressed.
    bool StepYesNo(int& cursor, Se se);
    void DrawFacilityMenuPage(const FacilityMenu& menu);
    /// AlertPicture opening over 5 frames from `frame` 0 and `lines` fading in under it.
    void DrawAlertWindow(std::span<const char* const> lines, int frame, TownTint tint = {});
    /// "position + 1 / last + 1" of a list: medium digits from (x, y), the separator and small digits after them.
    void DrawListCounter(int x, int y, int position, int last);
    /// Choice_Yes and Choice_No, the one under `cursor` full size, growing in over 7 frames from `frame` 0.
    void DrawYesNoPair(int cursor, int frame);
    /// A red frame two pixels thick, from (x1, y1) to (x2, y2).
    static void DrawRedFrame(int x1, int y1, int x2, int y2);
    /// Two AcsCircleL rings at (700, 500) turning with the play clock: the outer one at scale 2 and additive blend
    /// `outer`, the inner one at scale 1 and `inner`.
    void DrawTurningRings(int outer, int inner);
    /// "Lv" and the level `before` in large digits at (70, 119), three arrows, and "Lv" and `after` at (240, 119).
    void DrawLevelChange(int before, int after);
    void ApplyRewards();
    void DrawAchievementGrid(const GridLook& look, bool tintPlaceholders);
    void DrawRewardFade();
    void DrawHubNotice();
    void DrawRewardList();
    void DrawMapsNotice();
    void UpdateSlotPages();
    void DrawSlotPages();
    /// Replaces the unit in battle slot 12 by the listed enemy under the cursor, with its picture.
    void ShowRecordsEnemy();
    void UpdateRecordsMenu();
    void UpdateEncyclopedia();
    void UpdateAchievementPage();
    void DrawRecordsMenu();
    void DrawRecordsMenuRows();
    /// A large picture sliding in from the left with its shadow, by TownFrame, coming to rest `shift` px right.
    void DrawSlidingPortrait(int picture, int shift = 0);
    void DrawEncyclopedia();
    void DrawEncyclopediaDetails(const CUnit& unit);
    void DrawAchievementPage();
};
