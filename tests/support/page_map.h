// The page map: for each page of the game's page list (system/page_list.h), the gallery shot that shows it and the
// state that shot is taken in, and how a running game's page is read. A state that only fades a page in or out, or
// passes through it, is shown by the shot of the page it draws, taken in the state the row's last column gives.
// The gallery shoots by these rows and the page checks read them, so no page has two names or two states.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Game;

struct PageShot {
    std::string_view field;
    int state;
    std::string_view shot;
    int seenIn = kSame;

    static constexpr int kSame = -1;
    constexpr int SeenIn() const { return seenIn == kSame ? state : seenIn; }
};

/// What PageState gives for a field whose page is not on screen: no state of any field has this value.
inline constexpr int kOffScreen = -1;

/// The value of the page list's state `field` while its scene (and, for a sub-page, its page) is on screen, else
/// kOffScreen; kOffScreen as well for a field the map does not know.
int PageState(const Game& game, std::string_view field);
/// Whether the game stands on the page of that shot: every row of the map for the shot reads the state its shot is
/// taken in; false for a shot the map does not name.
bool OnPage(const Game& game, std::string_view shot);
/// Whether PageState reads `field`.
bool PageFieldKnown(std::string_view field);
/// Whether the game's page list names that state of `field`.
bool PageListed(std::string_view field, int state);
/// Each state field of the page list whose page is on screen and whose value the list does not name, as "field
/// value": a state a scene gained without its row in the list.
std::vector<std::string> UnlistedStates(const Game& game);

// clang-format off
inline constexpr PageShot kPageShots[] = {
    // field            state  shot                                    seen in
    { "TitleState",         0, "title-intro" },
    { "TitleState",         1, "title-menu" },
    { "TitleState",        10, "title-new-game" },
    { "TitleState",        20, "title-load-empty" },
    { "TitleState",        20, "title-load-list" },
    { "TitleState",        21, "title-load-question" },
    { "TitleState",        22, "title-loading" },
    { "TitleState",        30, "title-options" },
    { "TitleState",        30, "title-options-help" },
    { "TitleState",        30, "title-options-help-dungeon" },
    { "TitleState",        40, "title-menu",                               1 }, // the menu fading out as the game ends
    { "OpeningStep",        1, "opening-companion-offer" },
    { "OpeningStep",     1000, "opening-hard-mode-notice" },
    { "OpeningStep",     1010, "opening-hard-mode-question" },
    { "ChestStep",          0, "dungeon-chest" },
    { "ChestStep",         10, "dungeon-chest-found" },
    { "LockedChestStep",   10, "dungeon-chest-locked-no-key" },
    { "LockedChestStep",  110, "dungeon-chest-locked" },
    { "LockedChestStep",  210, "dungeon-chest-unlocked" },
    { "StairsStep",         0, "dungeon-stairs-question" },
    { "Event513Step",     340, "event-floor5-choice" },
    { "HubState",           0, "town-hub",                                 1 },
    { "HubState",           1, "town-hub" },
    { "HubState",           2, "town-hub",                                 1 },
    { "HubState",        1000, "town-achievement-notice" },
    { "HubState",        1001, "town-achievement-rewards" },
    { "HubState",        1009, "town-achievement-rewards",              1001 }, // the rewards handed over as the list closes
    { "HubState",        1010, "town-maps-notice" },
    { "LevelUpState",       0, "town-level-up",                            1 },
    { "LevelUpState",       1, "town-level-up" },
    { "LevelUpState",       2, "town-level-up",                            1 },
    { "LevelUpState",      10, "town-level-up-pick" },
    { "LevelUpState",      11, "town-level-up-levels" },
    { "LevelUpState",      12, "town-level-up-result" },
    { "LevelUpState",      13, "town-level-up-bonus" },
    { "LevelUpState",      20, "town-level-up-all" },
    { "LevelUpState",      30, "town-level-up-allocation-pick" },
    { "LevelUpState",      31, "town-level-up-allocation" },
    { "LevelUpState",      40, "town-level-up-special-items" },
    { "LevelUpState",      41, "town-level-up-special-targets" },
    { "LevelUpState",      49, "town-level-up-special-refused" },
    { "LevelUpState",      50, "town-level-up-down-pick" },
    { "LevelUpState",      51, "town-level-up-down-levels" },
    { "LevelUpState",      52, "town-level-up-down-done" },
    { "LevelUpState",      60, "town-level-up-unify" },
    { "LevelUpState",      61, "town-level-up-unified" },
    { "StatusUpState",      0, "town-status-up",                           1 },
    { "StatusUpState",      1, "town-status-up" },
    { "StatusUpState",      2, "town-status-up",                           1 },
    { "StatusUpState",     10, "town-status-up-pick" },
    { "StatusUpState",     11, "town-status-up-rows" },
    { "StatusUpState",     20, "town-status-up-reset" },
    { "StatusUpState",     21, "town-status-up-reset-preview" },
    { "StatusUpState",     22, "town-status-up-reset-confirm" },
    { "StatusUpState",     23, "town-status-up-reset-book" },
    { "StatusUpState",     30, "town-status-up-subclass" },
    { "StatusUpState",     31, "town-status-up-subclass-list" },
    { "StatusUpState",     32, "town-status-up-subclass-skills" },
    { "StatusUpState",     33, "town-status-up-subclass-missing" },
    { "StatusUpState",     34, "town-status-up-subclass-confirm" },
    { "PartyState",         0, "town-party",                               1 },
    { "PartyState",         1, "town-party" },
    { "PartyState",         2, "town-party",                               1 },
    { "PartyState",        10, "town-party-slots" },
    { "PartyState",        11, "town-party-pick" },
    { "PartyState",        20, "town-party-unequip" },
    { "PartyState",        21, "town-party-unequip-confirm" },
    { "PartyState",        30, "town-party-recall" },
    { "PartyState",        31, "town-party-recall-confirm" },
    { "PartyState",        40, "town-party-store" },
    { "PartyState",        41, "town-party-store-confirm" },
    { "ShopState",          0, "town-shop",                                1 },
    { "ShopState",          1, "town-shop" },
    { "ShopState",          2, "town-shop",                                1 },
    { "ShopState",         10, "town-shop-buy-window" },
    { "ShopState",         11, "town-shop-buy" },
    { "ShopState",         20, "town-shop-sell-window" },
    { "ShopState",         21, "town-shop-sell" },
    { "ShopState",         21, "town-shop-sell-materials" },
    { "ShopState",         30, "town-crafting-window" },
    { "ShopState",         31, "town-crafting" },
    { "ShopState",         31, "town-crafting-materials" },
    { "ShopState",         32, "town-crafting-confirm" },
    { "RecordsState",       0, "town-records",                             1 },
    { "RecordsState",       1, "town-records" },
    { "RecordsState",       2, "town-records",                             1 },
    { "RecordsState",      10, "town-encyclopedia" },
    { "RecordsState",      20, "town-achievements" },
    { "EntryState",         0, "town-dungeon-entry",                       1 },
    { "EntryState",         1, "town-dungeon-entry" },
    { "EntryState",         2, "town-dungeon-entry",                       1 },
    { "EntryState",        10, "town-dungeon-departure" },
    { "EntryState",        11, "town-dungeon-refused" },
    { "SaveLoadState",      0, "town-save-load",                           1 },
    { "SaveLoadState",      1, "town-save-load" },
    { "SaveLoadState",      2, "town-save-load",                           1 },
    { "SaveLoadState",     10, "town-save-slots" },
    { "SaveLoadState",     11, "town-save-question" },
    { "SaveLoadState",     12, "town-save-done" },
    { "SaveLoadState",     20, "town-load-slots" },
    { "SaveLoadState",     21, "town-load-question" },
    { "SaveLoadState",     22, "town-load-question",                      21 }, // the question fading out
    { "MenuPage",           0, "camp-town-main" },
    { "MenuPage",           1, "camp-town-status" },
    { "MenuPage",           2, "camp-town-equipment" },
    { "MenuPage",           3, "camp-town-items" },
    { "MenuPage",           4, "camp-full-escape" },
    { "MenuPage",           5, "camp-town-formation" },
    { "MenuPage",           6, "camp-town-skills" },
    { "MenuPage",           7, "camp-full-rest" },
    { "MenuPage",           8, "camp-town-options" },
    { "MainState",          0, "camp-town-main",                           1 },
    { "MainState",          1, "camp-town-main" },
    { "MainState",          2, "camp-town-main",                           1 },
    { "StatusState",        0, "camp-town-status-member" },
    { "StatusState",        1, "camp-town-status-member-skills" },
    { "StatusState",        2, "camp-town-status-member-other" },
    { "StatusState",       10, "camp-town-status-member-explanation" },
    { "StatusState",      104, "camp-town-status" },
    { "EquipState",         0, "camp-town-equipment" },
    { "EquipState",         1, "camp-town-equipment-slots" },
    { "EquipState",         2, "camp-town-equipment-list" },
    { "EquipState",         3, "camp-town-equipment-sub-list" },
    { "ItemState",          0, "camp-town-items" },
    { "ItemState",          1, "camp-town-items-list" },
    { "EscapeState",        0, "camp-full-escape" },
    { "EscapeState",        1, "camp-full-escape",                         0 }, // the page fading to black
    { "EscapeState",      100, "camp-town-escape-refused" },
    { "FormationState",     0, "camp-town-formation" },
    { "FormationState",     1, "camp-town-formation-pick" },
    { "FormationState",     2, "camp-town-formation-swapping" },
    { "SkillPageState",     0, "camp-town-skills" },
    { "SkillPageState",     1, "camp-town-skills-list" },
    { "SkillPageState",     1, "camp-full-skills-list" },
    { "SkillPageState",   100, "camp-full-skills-refused" },
    { "RestState",          0, "camp-full-rest" },
    { "RestState",          1, "camp-full-rest-resting" },
    { "RestState",        100, "camp-town-rest-refused" },
    { "OptionState",        0, "camp-town-options" },
    { "OptionState",       10, "camp-town-options-title-question" },
    { "OptionState",       20, "camp-town-options-title-question",       10 }, // the page fading out to the title
    { "DungeonState",       0, "dungeon-intro" },
    { "DungeonState",       1, "dungeon-view" },
    { "DungeonState",       1, "dungeon-late-floor" },
    { "DungeonState",       2, "dungeon-walking" },
    { "DungeonState",       3, "dungeon-full-map" },
    { "DungeonState",       3, "dungeon-full-map-walked" },
    { "DungeonState",       4, "dungeon-encounter" },
    { "DungeonState",       5, "dungeon-after-battle" },
    { "DungeonState",       6, "dungeon-tp-loss" },
    { "DungeonState",       7, "dungeon-party-lost" },
    { "DungeonState",      10, "dungeon-to-camp" },
    { "DungeonState",      11, "dungeon-from-camp" },
    { "DungeonState",      12, "dungeon-encounter",                        4 }, // a wanderer's battle opens as any other
    { "DungeonState",      20, "dungeon-hard-mode-refusal" },
    { "DungeonState",      21, "dungeon-push-back" },
    { "DungeonState",      22, "dungeon-floor-refused" },
    { "BattleState",        0, "battle-opening" },
    { "BattleState",        1, "battle-time" },
    { "BattleState",        2, "battle-command" },
    { "BattleState",        3, "battle-action" },
    { "BattleState",        4, "battle-action",                            3 }, // the action's last frames, then the next turn
    { "BattleState",       10, "battle-victory" },
    { "BattleState",       20, "battle-game-over" },
    { "BattleState",       30, "battle-escape",                            3 }, // one frame after the escape's playback
    { "MenuState",          0, "battle-command" },
    { "MenuState",          0, "battle-command-plates" },
    { "MenuState",         10, "battle-target" },
    { "MenuState",         20, "battle-spell-list" },
    { "MenuState",         20, "battle-spells" },
    { "MenuState",         21, "battle-self-confirm" },
    { "MenuState",         22, "battle-spell-target" },
    { "MenuState",         23, "battle-ally-target" },
    { "MenuState",         30, "battle-swap" },
    { "MenuState",         31, "battle-swap-reserve" },
    { "MenuState",         32, "battle-swap-running" },
    { "MenuState",        100, "battle-inspect" },
    { "victoryStage",       0, "battle-victory" },
    { "victoryStage",       1, "battle-victory-leaving" },
    { "defeatStage",        0, "battle-game-over" },
    { "defeatStage",        1, "battle-defeat-to-town" },
    { "defeatStage",        2, "battle-retry-offer" },
    { "defeatStage",        3, "battle-retry" },
    { "defeatStage",       10, "battle-defeat-event-goes-on" },
};
// clang-format on
