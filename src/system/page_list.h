// Every page a player can stand on, scene by scene. A page is one value of a scene's state field, named by the
// constant the scene gives it; the gallery shoots each page and the page checks read this list, so a state added to
// a scene without its row here is a page nobody looks at, and the gallery's list test says so.
#pragma once

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/map/chest_steps.h"
#include "events/map/stairs_rows.h"
#include "events/story/floor05_story_rows.h"
#include "events/town/town_opening_rows.h"
#include "menu/menu.h"
#include "title/title.h"
#include "town/level_up.h"
#include "town/party_change.h"
#include "town/shop.h"
#include "town/status_up.h"
#include "town/town.h"

#include <span>
#include <string_view>

// One row of the lists below. PAGE fills it by position, so the order of the members matters:
// field and name have the same type, and swapping them would still compile while every row came
// out wrong. Both views point at string literals, which live as long as the program, so a row can
// be copied freely and the lists can be constexpr.
struct PageRow {
    // Plain text that the compiler does not check against the scene, so a misspelt field still
    // builds. It is needed to tell rows apart, because facilities share constants:
    // CTown::kFacilityEnter appears under LevelUpState, StatusUpState, PartyState, ShopState,
    // RecordsState, EntryState and SaveLoadState. Look a row up by field and state together, never
    // by state alone.
    std::string_view field; ///< the state field, as the scene names it
    // Taken from the constant itself, so renumbering a scene's states needs no change here. The
    // number has a meaning only within its field; rows of two fields may hold the same one. The
    // braces in PAGE refuse a narrowing conversion, so a constant that does not fit an int stops
    // the build instead of being cut short.
    int state;
    // The macro argument exactly as written, with its class: PAGE("MenuPage", CMenu::kPageMain)
    // gives "CMenu::kPageMain", while kOpeningOffer, which has no class in front, gives just
    // "kOpeningOffer". Renaming a constant therefore changes this text as well, and anything that
    // compares or stores the name has to follow. It is not unique either: CMenu::kRefused stands
    // under three fields.
    std::string_view name; ///< the constant that gives the state its value
};

// The field first, then the constant, whose own spelling becomes the row's name.
#define PAGE(field, constant)                                                                                          \
    PageRow                                                                                                            \
    {                                                                                                                  \
        field, constant, #constant                                                                                     \
    }

// clang-format off
inline constexpr PageRow kTitlePages[] = {
    PAGE("TitleState", CTitle::kStateIntro),
    PAGE("TitleState", CTitle::kStateMenu),
    PAGE("TitleState", CTitle::kStateNewGame),
    PAGE("TitleState", CTitle::kStateLoadList),
    PAGE("TitleState", CTitle::kStateLoadConfirm),
    PAGE("TitleState", CTitle::kStateLoading),
    PAGE("TitleState", CTitle::kStateOptions),
    PAGE("TitleState", CTitle::kStateQuit),
};

/// The pages of the events that stop for a player's answer or show a page of their own.
inline constexpr PageRow kEventPages[] = {
    PAGE("OpeningStep", kOpeningOffer),
    PAGE("OpeningStep", kOpeningHardModeNotice),
    PAGE("OpeningStep", kOpeningHardModeQuestion),
    PAGE("ChestStep", kChestOpening),
    PAGE("ChestStep", kChestFind),
    PAGE("LockedChestStep", kLockedChestNotice),
    PAGE("LockedChestStep", kLockedChestQuestion),
    PAGE("LockedChestStep", kLockedChestFind),
    PAGE("StairsStep", kStairsQuestion),
    PAGE("Event513Step", kEvent513ChoiceStep),
};

/// The hub and the records beside the facilities.
inline constexpr PageRow kTownPages[] = {
    PAGE("HubState", CTown::kHubEntry),
    PAGE("HubState", CTown::kHubMenu),
    PAGE("HubState", CTown::kHubLeaving),
    PAGE("HubState", CTown::kHubNotice),
    PAGE("HubState", CTown::kHubRewardList),
    PAGE("HubState", CTown::kHubRewardApply),
    PAGE("HubState", CTown::kHubMapsNotice),
    PAGE("LevelUpState", CTown::kFacilityEnter),
    PAGE("LevelUpState", LevelUpFacility::kMenu),
    PAGE("LevelUpState", LevelUpFacility::kLeave),
    PAGE("LevelUpState", LevelUpFacility::kChooseLevelUp),
    PAGE("LevelUpState", LevelUpFacility::kChooseLevels),
    PAGE("LevelUpState", LevelUpFacility::kBanner),
    PAGE("LevelUpState", LevelUpFacility::kAllocateAfterLevelUp),
    PAGE("LevelUpState", LevelUpFacility::kAllLevelUp),
    PAGE("LevelUpState", LevelUpFacility::kChooseAllocation),
    PAGE("LevelUpState", LevelUpFacility::kAllocate),
    PAGE("LevelUpState", LevelUpFacility::kChooseItem),
    PAGE("LevelUpState", LevelUpFacility::kChooseTarget),
    PAGE("LevelUpState", LevelUpFacility::kItemRefused),
    PAGE("LevelUpState", LevelUpFacility::kChooseLevelDown),
    PAGE("LevelUpState", LevelUpFacility::kChooseLevelsDown),
    PAGE("LevelUpState", LevelUpFacility::kLevelDownDone),
    PAGE("LevelUpState", LevelUpFacility::kChooseUnify),
    PAGE("LevelUpState", LevelUpFacility::kUnify),
    PAGE("StatusUpState", CTown::kFacilityEnter),
    PAGE("StatusUpState", StatusUpFacility::kMenu),
    PAGE("StatusUpState", StatusUpFacility::kLeave),
    PAGE("StatusUpState", StatusUpFacility::kStatusUpList),
    PAGE("StatusUpState", StatusUpFacility::kStatList),
    PAGE("StatusUpState", StatusUpFacility::kResetList),
    PAGE("StatusUpState", StatusUpFacility::kResetPreview),
    PAGE("StatusUpState", StatusUpFacility::kResetConfirm),
    PAGE("StatusUpState", StatusUpFacility::kResetBookQuestion),
    PAGE("StatusUpState", StatusUpFacility::kSubclassCharacters),
    PAGE("StatusUpState", StatusUpFacility::kSubclassList),
    PAGE("StatusUpState", StatusUpFacility::kSubclassSkills),
    PAGE("StatusUpState", StatusUpFacility::kSubclassMissing),
    PAGE("StatusUpState", StatusUpFacility::kSubclassConfirm),
    PAGE("PartyState", CTown::kFacilityEnter),
    PAGE("PartyState", PartyFacility::kMenu),
    PAGE("PartyState", PartyFacility::kLeave),
    PAGE("PartyState", PartyFacility::kSlots),
    PAGE("PartyState", PartyFacility::kPick),
    PAGE("PartyState", PartyFacility::kUnequip),
    PAGE("PartyState", PartyFacility::kUnequipConfirm),
    PAGE("PartyState", PartyFacility::kRecall),
    PAGE("PartyState", PartyFacility::kRecallConfirm),
    PAGE("PartyState", PartyFacility::kStore),
    PAGE("PartyState", PartyFacility::kStoreConfirm),
    PAGE("ShopState", CTown::kFacilityEnter),
    PAGE("ShopState", ShopFacility::kMenu),
    PAGE("ShopState", ShopFacility::kLeave),
    PAGE("ShopState", ShopFacility::kBuyCategory),
    PAGE("ShopState", ShopFacility::kBuyList),
    PAGE("ShopState", ShopFacility::kSellCategory),
    PAGE("ShopState", ShopFacility::kSellPage),
    PAGE("ShopState", ShopFacility::kCraftCategory),
    PAGE("ShopState", ShopFacility::kRecipeList),
    PAGE("ShopState", ShopFacility::kCraftConfirm),
    PAGE("RecordsState", CTown::kFacilityEnter),
    PAGE("RecordsState", CTown::kFacilityMenu),
    PAGE("RecordsState", CTown::kFacilityLeave),
    PAGE("RecordsState", CTown::kRecordsEncyclopedia),
    PAGE("RecordsState", CTown::kRecordsAchievements),
    PAGE("EntryState", CTown::kFacilityEnter),
    PAGE("EntryState", CTown::kFacilityMenu),
    PAGE("EntryState", CTown::kFacilityLeave),
    PAGE("EntryState", CTown::kEntryDeparture),
    PAGE("EntryState", CTown::kEntryFloorRefused),
    PAGE("SaveLoadState", CTown::kFacilityEnter),
    PAGE("SaveLoadState", CTown::kFacilityMenu),
    PAGE("SaveLoadState", CTown::kFacilityLeave),
    PAGE("SaveLoadState", CTown::kSaveSlots),
    PAGE("SaveLoadState", CTown::kSaveQuestion),
    PAGE("SaveLoadState", CTown::kSaveDone),
    PAGE("SaveLoadState", CTown::kLoadSlots),
    PAGE("SaveLoadState", CTown::kLoadQuestion),
    PAGE("SaveLoadState", CTown::kLoading),
};

// Works on two levels. The nine MenuPage rows choose a page of the menu, and the rows after them
// give the states inside each of those pages, in the same order: MainState for kPageMain,
// StatusState for kPageStatus and so on to OptionState. A new menu page therefore needs a MenuPage
// row as well as rows for its own state field. EscapeState and RestState use the same three
// constants, kAsking, kActing and kRefused, so these rows differ only in their field.
inline constexpr PageRow kCampPages[] = {
    PAGE("MenuPage", CMenu::kPageMain),
    PAGE("MenuPage", CMenu::kPageStatus),
    PAGE("MenuPage", CMenu::kPageEquipment),
    PAGE("MenuPage", CMenu::kPageItems),
    PAGE("MenuPage", CMenu::kPageEscape),
    PAGE("MenuPage", CMenu::kPageFormation),
    PAGE("MenuPage", CMenu::kPageSkills),
    PAGE("MenuPage", CMenu::kPageRest),
    PAGE("MenuPage", CMenu::kPageOptions),
    PAGE("MainState", CMenu::kMainEntering),
    PAGE("MainState", CMenu::kMainActive),
    PAGE("MainState", CMenu::kMainClosing),
    PAGE("StatusState", CMenu::kStatusMain),
    PAGE("StatusState", CMenu::kStatusSkills),
    PAGE("StatusState", CMenu::kStatusOther),
    PAGE("StatusState", CMenu::kStatusExplanation),
    PAGE("StatusState", CMenu::kStatusChoice),
    PAGE("EquipState", CMenu::kEquipMember),
    PAGE("EquipState", CMenu::kEquipSlot),
    PAGE("EquipState", CMenu::kEquipMainList),
    PAGE("EquipState", CMenu::kEquipSubList),
    PAGE("ItemState", CMenu::kItemCategories),
    PAGE("ItemState", CMenu::kItemBrowsing),
    PAGE("EscapeState", CMenu::kAsking),
    PAGE("EscapeState", CMenu::kActing),
    PAGE("EscapeState", CMenu::kRefused),
    PAGE("FormationState", CMenu::kFormationFirst),
    PAGE("FormationState", CMenu::kFormationSecond),
    PAGE("FormationState", CMenu::kFormationSwapping),
    PAGE("SkillPageState", CMenu::kSkillChoice),
    PAGE("SkillPageState", CMenu::kSkillList),
    PAGE("SkillPageState", CMenu::kRefused),
    PAGE("RestState", CMenu::kAsking),
    PAGE("RestState", CMenu::kActing),
    PAGE("RestState", CMenu::kRefused),
    PAGE("OptionState", CMenu::kOptionRows),
    PAGE("OptionState", CMenu::kOptionQuestion),
    PAGE("OptionState", CMenu::kOptionReturning),
};

// One field covers this whole list, and no constant comes twice, so here the state alone picks out
// a row. The chest and stairs steps are listed in kEventPages under fields of their own; a new
// step of that kind belongs there and not among the DungeonState rows. The array takes its length
// from its rows, so adding one needs no count to be changed.
inline constexpr PageRow kDungeonPages[] = {
    PAGE("DungeonState", CDungeon::kStateIntro),
    PAGE("DungeonState", CDungeon::kStateIdle),
    PAGE("DungeonState", CDungeon::kStateWalking),
    PAGE("DungeonState", CDungeon::kStateFullMap),
    PAGE("DungeonState", CDungeon::kStateRandomBattle),
    PAGE("DungeonState", CDungeon::kStateAfterBattle),
    PAGE("DungeonState", CDungeon::kStateTpLoss),
    PAGE("DungeonState", CDungeon::kStatePartyLost),
    PAGE("DungeonState", CDungeon::kStateToCamp),
    PAGE("DungeonState", CDungeon::kStateFromCamp),
    PAGE("DungeonState", CDungeon::kStateWandererBattle),
    PAGE("DungeonState", CDungeon::kStateHardModeRefusal),
    PAGE("DungeonState", CDungeon::kStatePushBack),
    PAGE("DungeonState", CDungeon::kStateFloorRefused),
};

// Four fields take part: BattleState for the course of the battle, MenuState for the command
// menus, and victoryStage and defeatStage for the steps of the two endings. The last two begin
// with a small letter, and string_view compares exactly, so a lookup has to use the same spelling.
// Victory and defeat each appear twice, as a BattleState row and again through their stages; a
// change to an ending may touch both places. PAGE is undefined right after this list, so a further
// list must go above that line, and it also needs an entry in kPageLists to be reached from there.
inline constexpr PageRow kBattlePages[] = {
    PAGE("BattleState", CBattle::kStateOpening),
    PAGE("BattleState", CBattle::kStateTime),
    PAGE("BattleState", CBattle::kStateCommand),
    PAGE("BattleState", CBattle::kStateAction),
    PAGE("BattleState", CBattle::kStateAfterAction),
    PAGE("BattleState", CBattle::kStateVictory),
    PAGE("BattleState", CBattle::kStateDefeat),
    PAGE("BattleState", CBattle::kStateEscaped),
    PAGE("MenuState", CBattle::kMenuMain),
    PAGE("MenuState", CBattle::kMenuAttack),
    PAGE("MenuState", CBattle::kMenuSpellList),
    PAGE("MenuState", CBattle::kMenuSpellConfirm),
    PAGE("MenuState", CBattle::kMenuSpellOpponent),
    PAGE("MenuState", CBattle::kMenuSpellAlly),
    PAGE("MenuState", CBattle::kMenuSwapFirst),
    PAGE("MenuState", CBattle::kMenuSwapSecond),
    PAGE("MenuState", CBattle::kMenuSwapRunning),
    PAGE("MenuState", CBattle::kMenuInspect),
    PAGE("victoryStage", CBattle::kVictoryTally),
    PAGE("victoryStage", CBattle::kVictoryLeaving),
    PAGE("defeatStage", CBattle::kDefeatScreen),
    PAGE("defeatStage", CBattle::kDefeatToTown),
    PAGE("defeatStage", CBattle::kDefeatChoice),
    PAGE("defeatStage", CBattle::kDefeatRetry),
    PAGE("defeatStage", CBattle::kDefeatEventGoesOn),
};
// clang-format on

#undef PAGE

/// The scenes' lists, in the order a new game meets them.
inline constexpr std::span<const PageRow> kPageLists[]
    = { kTitlePages, kEventPages, kTownPages, kCampPages, kDungeonPages, kBattlePages };
