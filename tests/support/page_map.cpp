#include "support/page_map.h"

#include "app/game.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/core/event.h"
#include "menu/menu.h"
#include "system/page_list.h"
#include "system/system.h"
#include "title/title.h"
#include "town/town.h"

#include <algorithm>
#include <iterator>

namespace {

int Scene(const Game& game, int scene, int value)
{
    return game.System->SceneCode == scene ? value : kOffScreen;
}

int Facility(const Game& game, int facility, int CTown::*field)
{
    const bool shown = game.System->SceneCode == CSystem::kSceneTown && game.Town->TownFacility == facility;
    return shown ? (*game.Town).*field : kOffScreen;
}

int Camp(const Game& game, int page, int CMenu::*field)
{
    const bool shown = game.System->SceneCode == CSystem::kSceneMenu && game.Menu->MenuPage == page;
    return shown ? (*game.Menu).*field : kOffScreen;
}

/// The step of the running event while it is one of `numbers`.
int EventStep(const Game& game, std::initializer_list<int> numbers)
{
    const CEvent* running = game.EventList->RunningEvent.get();
    const bool shown = game.System->SceneCode == CSystem::kSceneEvent && running
        && std::ranges::find(numbers, running->EventNumber) != numbers.end();
    return shown ? running->Step : kOffScreen;
}

int BattlePart(const Game& game, int state, int value)
{
    return game.System->SceneCode == CSystem::kSceneBattle && game.Battle->state == state ? value : kOffScreen;
}

// The events' numbers: the opening, a chest and a locked chest, both flights of stairs, and the fifth floor's choice.
constexpr int kOpening = 30, kChest = 3, kLockedChest = 4, kStairsUp = 1, kStairsDown = 2, kFloor5Choice = 513;

struct FieldReader {
    std::string_view field;
    int (*read)(const Game&);
    /// Whether every value of the field is a page; an event's steps are its script's, and only some are pages.
    bool whole = true;
};
// clang-format off
constexpr FieldReader kFieldReaders[] = {
    { "TitleState",      [](const Game& g) { return Scene(g, CSystem::kSceneTitle, g.Title->TitleState); } },
    { "OpeningStep",     [](const Game& g) { return EventStep(g, { kOpening }); }, false },
    { "ChestStep",       [](const Game& g) { return EventStep(g, { kChest }); }, false },
    { "LockedChestStep", [](const Game& g) { return EventStep(g, { kLockedChest }); }, false },
    { "StairsStep",      [](const Game& g) { return EventStep(g, { kStairsUp, kStairsDown }); }, false },
    { "Event513Step",    [](const Game& g) { return EventStep(g, { kFloor5Choice }); }, false },
    { "HubState",        [](const Game& g) { return Facility(g, CTown::kHub, &CTown::HubState); } },
    { "LevelUpState",    [](const Game& g) { return Facility(g, CTown::kLevelUp, &CTown::LevelUpState); } },
    { "StatusUpState",   [](const Game& g) { return Facility(g, CTown::kStatusUp, &CTown::StatusUpState); } },
    { "PartyState",      [](const Game& g) { return Facility(g, CTown::kPartyChange, &CTown::PartyState); } },
    { "ShopState",       [](const Game& g) { return Facility(g, CTown::kShop, &CTown::ShopState); } },
    { "RecordsState",    [](const Game& g) { return Facility(g, CTown::kRecords, &CTown::RecordsState); } },
    { "EntryState",      [](const Game& g) { return Facility(g, CTown::kDungeonEntry, &CTown::EntryState); } },
    { "SaveLoadState",   [](const Game& g) { return Facility(g, CTown::kSaveLoad, &CTown::SaveLoadState); } },
    { "MenuPage",        [](const Game& g) { return Scene(g, CSystem::kSceneMenu, g.Menu->MenuPage); } },
    { "MainState",       [](const Game& g) { return Camp(g, CMenu::kPageMain, &CMenu::MainState); } },
    { "StatusState",     [](const Game& g) { return Camp(g, CMenu::kPageStatus, &CMenu::StatusState); } },
    { "EquipState",      [](const Game& g) { return Camp(g, CMenu::kPageEquipment, &CMenu::EquipState); } },
    { "ItemState",       [](const Game& g) { return Camp(g, CMenu::kPageItems, &CMenu::ItemState); } },
    { "EscapeState",     [](const Game& g) { return Camp(g, CMenu::kPageEscape, &CMenu::EscapeState); } },
    { "FormationState",  [](const Game& g) { return Camp(g, CMenu::kPageFormation, &CMenu::FormationState); } },
    { "SkillPageState",  [](const Game& g) { return Camp(g, CMenu::kPageSkills, &CMenu::SkillPageState); } },
    { "RestState",       [](const Game& g) { return Camp(g, CMenu::kPageRest, &CMenu::RestState); } },
    { "OptionState",     [](const Game& g) { return Camp(g, CMenu::kPageOptions, &CMenu::OptionState); } },
    { "DungeonState",    [](const Game& g) { return Scene(g, CSystem::kSceneDungeon, g.Dungeon->DungeonState); } },
    { "BattleState",     [](const Game& g) { return Scene(g, CSystem::kSceneBattle, g.Battle->state); } },
    { "MenuState",       [](const Game& g) { return BattlePart(g, CBattle::kStateCommand, g.Battle->commandState); } },
    { "victoryStage",    [](const Game& g) { return BattlePart(g, CBattle::kStateVictory, g.Battle->victoryStage); } },
    { "defeatStage",     [](const Game& g) { return BattlePart(g, CBattle::kStateDefeat, g.Battle->defeatStage); } },
};
// clang-format on

} // namespace

int PageState(const Game& game, std::string_view field)
{
    const auto reader = std::ranges::find(kFieldReaders, field, &FieldReader::field);
    return reader == std::end(kFieldReaders) ? kOffScreen : reader->read(game);
}

bool OnPage(const Game& game, std::string_view shot)
{
    bool named = false;
    for (const PageShot& row : kPageShots) {
        if (row.shot != shot)
            continue;
        if (PageState(game, row.field) != row.SeenIn())
            return false;
        named = true;
    }
    return named;
}

bool PageFieldKnown(std::string_view field)
{
    return std::ranges::find(kFieldReaders, field, &FieldReader::field) != std::end(kFieldReaders);
}

bool PageListed(std::string_view field, int state)
{
    return std::ranges::any_of(kPageLists, [&](std::span<const PageRow> scene) {
        return std::ranges::any_of(
            scene, [&](const PageRow& page) { return page.field == field && page.state == state; });
    });
}

std::vector<std::string> UnlistedStates(const Game& game)
{
    std::vector<std::string> unlisted;
    for (const std::span<const PageRow> scene : kPageLists)
        for (size_t row = 0; row < scene.size(); ++row) {
            // A scene's rows hold each field together: its first row stands for it.
            if (row > 0 && scene[row - 1].field == scene[row].field)
                continue;
            const auto reader = std::ranges::find(kFieldReaders, scene[row].field, &FieldReader::field);
            if (reader == std::end(kFieldReaders) || !reader->whole)
                continue;
            const int value = reader->read(game);
            if (value != kOffScreen && !PageListed(scene[row].field, value))
                unlisted.push_back(std::string(scene[row].field) + " " + std::to_string(value));
        }
    return unlisted;
}
