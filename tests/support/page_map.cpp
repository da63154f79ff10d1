/*
 * Reads which page a running game shows, by the name of a state field. FindReader looks the name
 * up in three tables, and the Reader it returns gives the field's value, or kOffScreen while the
 * field's scene or part is not showing. PageState hands that value out, OnPage compares it with
 * the rows of kPageShots, and UnlistedStates looks it up in the game's own page list. The game is
 * taken const throughout, so asking does not move it on.
 */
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

// The caller works out `value` before the scene is tested, so the object it is read from must
// exist in whatever scene the game is in.
int Scene(const Game& game, int scene, int value)
{
    return game.System->SceneCode == scene ? value : kOffScreen;
}

/// The step of the running event while it is one of `numbers`.
int EventStep(const Game& game, std::initializer_list<int> numbers)
{
    const CEvent* running = game.EventList->RunningEvent.get();
    // There may be no running event, so the pointer is tested before its number is read.
    const bool shown = game.System->SceneCode == CSystem::kSceneEvent && running
        && std::ranges::find(numbers, running->EventNumber) != numbers.end();
    return shown ? running->Step : kOffScreen;
}

// Needs the battle's own state as well as the scene: commandState, for one, counts only while the
// battle is in kStateCommand, and a value left over from an earlier turn reads as kOffScreen.
int BattlePart(const Game& game, int state, int value)
{
    return game.System->SceneCode == CSystem::kSceneBattle && game.Battle->state == state ? value : kOffScreen;
}

// The events' numbers: the opening, a chest and a locked chest, both flights of stairs, and the fifth floor's choice.
constexpr int kOpening = 30, kChest = 3, kLockedChest = 4, kStairsUp = 1, kStairsDown = 2, kFloor5Choice = 513;

struct FieldReader {
    // The lambdas in the table capture nothing, so they convert to plain function pointers and the
    // table can be constexpr.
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
    { "MenuPage",        [](const Game& g) { return Scene(g, CSystem::kSceneMenu, g.Menu->MenuPage); } },
    { "DungeonState",    [](const Game& g) { return Scene(g, CSystem::kSceneDungeon, g.Dungeon->DungeonState); } },
    { "BattleState",     [](const Game& g) { return Scene(g, CSystem::kSceneBattle, g.Battle->state); } },
    { "MenuState",       [](const Game& g) { return BattlePart(g, CBattle::kStateCommand, g.Battle->commandState); } },
    { "victoryStage",    [](const Game& g) { return BattlePart(g, CBattle::kStateVictory, g.Battle->victoryStage); } },
    { "defeatStage",     [](const Game& g) { return BattlePart(g, CBattle::kStateDefeat, g.Battle->defeatStage); } },
};

/// A field of a part of a scene: its value while the scene shows that part, the town's facility or the camp's page.
template <class Scene> struct PartField {
    std::string_view field;
    int part;
    int Scene::*state;
};
// Each row holds a pointer to member, applied to the live CTown only when read. TownFacility must
// equal `part` for the field to count.
constexpr PartField<CTown> kFacilityFields[] = {
    { "HubState",      CTown::kHub,          &CTown::HubState },
    { "LevelUpState",  CTown::kLevelUp,      &CTown::LevelUpState },
    { "StatusUpState", CTown::kStatusUp,     &CTown::StatusUpState },
    { "PartyState",    CTown::kPartyChange,  &CTown::PartyState },
    { "ShopState",     CTown::kShop,         &CTown::ShopState },
    { "RecordsState",  CTown::kRecords,      &CTown::RecordsState },
    { "EntryState",    CTown::kDungeonEntry, &CTown::EntryState },
    { "SaveLoadState", CTown::kSaveLoad,     &CTown::SaveLoadState },
};
// The same scheme for the camp, gated by MenuPage, which is also a field of its own in
// kFieldReaders.
constexpr PartField<CMenu> kCampFields[] = {
    { "MainState",      CMenu::kPageMain,      &CMenu::MainState },
    { "StatusState",    CMenu::kPageStatus,    &CMenu::StatusState },
    { "EquipState",     CMenu::kPageEquipment, &CMenu::EquipState },
    { "ItemState",      CMenu::kPageItems,     &CMenu::ItemState },
    { "EscapeState",    CMenu::kPageEscape,    &CMenu::EscapeState },
    { "FormationState", CMenu::kPageFormation, &CMenu::FormationState },
    { "SkillPageState", CMenu::kPageSkills,    &CMenu::SkillPageState },
    { "RestState",      CMenu::kPageRest,      &CMenu::RestState },
    { "OptionState",    CMenu::kPageOptions,   &CMenu::OptionState },
};
// clang-format on

/// How the field is read, once found in one of the tables; empty for a field no table holds.
struct Reader {
    // No field name stands in two tables, so at most one of the three pointers is set; all null
    // means the name is unknown.
    const FieldReader* plain = nullptr;
    const PartField<CTown>* facility = nullptr;
    const PartField<CMenu>* camp = nullptr;

    bool Found() const { return plain || facility || camp; }
    // True for an unknown field too, so ask Found() first. Facility and camp fields are always
    // whole; only the event steps are not.
    bool Whole() const { return plain == nullptr || plain->whole; }
    int Read(const Game& g) const
    {
        if (plain != nullptr)
            return plain->read(g);
        if (facility != nullptr) {
            const bool shown = g.System->SceneCode == CSystem::kSceneTown && g.Town->TownFacility == facility->part;
            return shown ? (*g.Town).*(facility->state) : kOffScreen;
        }
        if (camp != nullptr) {
            const bool shown = g.System->SceneCode == CSystem::kSceneMenu && g.Menu->MenuPage == camp->part;
            return shown ? (*g.Menu).*(camp->state) : kOffScreen;
        }
        return kOffScreen;
    }
};

// Gives the first row whose `field` matches, or null. The pointer goes into the constexpr tables,
// so it stays valid after the span is gone. Callers spell out Row, since it cannot be deduced from
// an array passed as a span.
template <class Row> const Row* Find(std::span<const Row> rows, std::string_view field)
{
    const auto row = std::ranges::find(rows, field, &Row::field);
    return row == rows.end() ? nullptr : &*row;
}

Reader FindReader(std::string_view field)
{
    return { Find<FieldReader>(kFieldReaders, field), Find<PartField<CTown>>(kFacilityFields, field),
        Find<PartField<CMenu>>(kCampFields, field) };
}

} // namespace

int PageState(const Game& game, std::string_view field)
{
    return FindReader(field).Read(game);
}

bool OnPage(const Game& game, std::string_view shot)
{
    // Stays false when no row names the shot, so an unknown shot is not taken for a page whose
    // rows all agree.
    bool named = false;
    for (const PageShot& row : kPageShots) {
        if (row.shot != shot)
            continue;
        // Rows of one shot must all hold together: "battle-command" needs BattleState 2 and
        // MenuState 0. SeenIn() keeps rows for fades from clashing: the "town-hub" rows for
        // HubState 0, 1 and 2 all ask for 1. Shots that share a state, such as "title-load-empty"
        // and "title-load-list" at TitleState 20, cannot be told apart here.
        if (PageState(game, row.field) != row.SeenIn())
            return false;
        named = true;
    }
    return named;
}

bool PageFieldKnown(std::string_view field)
{
    return FindReader(field).Found();
}

bool PageListed(std::string_view field, int state)
{
    // Field and state must match in the same row; the scene whose list holds the row does not
    // matter.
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
            const Reader reader = FindReader(scene[row].field);
            // A field without a reader has no value to check, and an event's step may rightly be
            // one the list does not name.
            if (!reader.Found() || !reader.Whole())
                continue;
            const int value = reader.Read(game);
            // kOffScreen is no state, so a field not showing is passed over. A HubState of 7 on
            // screen with no row in the list would be reported as "HubState 7".
            if (value != kOffScreen && !PageListed(scene[row].field, value))
                unlisted.push_back(std::string(scene[row].field) + " " + std::to_string(value));
        }
    return unlisted;
}
