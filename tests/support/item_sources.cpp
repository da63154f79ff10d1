/*
 * Answers where an item comes from by scanning the game's static tables on each call. The story is
 * the exception: the first caller has each event number created and its scripted rows folded into
 * one cached Story, which is the state the queries share. Questions about floors join two sets,
 * the enemies that drop the item and the enemies met on the floor, while chests are traced to a
 * floor through the placement rows.
 */
#include "support/item_sources.h"

#include "battle/encounter_rows.h"
#include "dungeon/dungeon_world.h"
#include "dungeon/event_factory.h"
#include "dungeon/floor_count.h"
#include "dungeon/floor_rows.h"
#include "dungeon/placement_rows.h"
#include "enemies/boss_enemy_rows.h"
#include "events/core/event_script.h"
#include "events/map/chest_rows.h"
#include "events/story/floor20_story_rush_rows.h"
#include "town/achievement_rows.h"
#include "town/recipe_rows.h"
#include "town/shop_rows.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

namespace item_sources {

namespace {

    // The last number the story scan tries; an event numbered above it would be missing from the
    // Story.
    constexpr int kHighestEvent = 10001;
    constexpr int kChestMarker = 3;
    constexpr int kLockedChestMarker = 4;

    // A set or add counts only with a positive value: ItemAdd of 2 records the item, ItemSet to 0
    // does not. ItemSetIfZero counts whatever its value.
    void AddHandedOver(std::span<const Store> stores, std::set<int>& items)
    {
        for (const Store& store : stores) {
            const bool gives
                = (store.kind == StoreKind::ItemSet || store.kind == StoreKind::ItemAdd) && store.value > 0;
            if (gives || store.kind == StoreKind::ItemSetIfZero)
                items.insert(store.id);
        }
    }

} // namespace

// The first matching row in table order wins, so a marker placed on several floors reports one of
// them.
int PlacedOn(int number, int param)
{
    for (const PlacementRow& row : kPlacementRows)
        if (row.number == number && (param == -1 || row.param == param))
            return row.floor;
    return 0;
}

const Story& TheStory()
{
    // Built on the first call and kept until the program ends, so returned references stay valid.
    // The initialiser must not reach TheStory again, as MetOn does: re-entering it is undefined
    // behaviour.
    static const Story story = [] {
        Story s;
        DungeonWorld world;
        for (int number = 1; number <= kHighestEvent; ++number) {
            const std::unique_ptr<CEvent> event = CreateEvent(world.eventList.get(), number, 1, 1, 0);
            // The cast yields null both for a number that made no event and for an event of
            // another class, so one test skips both.
            const auto* scripted = dynamic_cast<const CScriptedEvent*>(event.get());
            if (!scripted)
                continue;
            const EventScript& script = scripted->Rows();
            for (const TalkLine& line : script.lines)
                s.lines.push_back({ number, line.step, line.speaker, line.text });
            if (script.gift != 0)
                s.handedOver.insert(script.gift);
            // A material handed over is used up by the talk that shows its notice.
            for (const TalkStep& step : script.steps)
                if (step.kind == TalkStepKind::HandOverNotice)
                    s.usedUp.push_back({ step.value });
            for (const Ending& ending : script.endings) {
                AddHandedOver(ending.stores, s.handedOver);
                AddHandedOver(ending.firstFrameStores, s.handedOver);
                // One set per ending keeps items taken together as a group: an ending that zeroes
                // item 5 and subtracts item 7 adds {5, 7}.
                std::set<int> used;
                for (const Store& store : ending.stores)
                    if (store.kind == StoreKind::ItemZero || store.kind == StoreKind::ItemSubtract)
                        used.insert(store.id);
                if (!used.empty())
                    s.usedUp.push_back(std::move(used));
            }
            for (const OverlayRow& overlay : script.overlays)
                AddHandedOver(overlay.stores, s.handedOver);
            for (const AfterBattleRow& row : script.afterBattles)
                AddHandedOver(row.endStores, s.handedOver);
            // An event without a placement row files its enemies under floor 0, so no real floor
            // lists them.
            for (const BattleRow& battle : script.battles)
                for (const CEvent::EventEnemy& enemy : battle.enemies)
                    s.fought[PlacedOn(number)].insert(enemy.number);
        }
        // These two rewards are read from their own constants, not from a script's rows.
        s.handedOver.insert(kEvent2020Reward.item);
        s.handedOver.insert(kEvent2021Reward.item);
        return s;
    }();
    return story;
}

std::set<int> MetOn(int floor)
{
    std::set<int> met = LivesOn(floor);
    // The check comes first because at() throws for a floor whose events fight nobody.
    if (TheStory().fought.contains(floor))
        std::ranges::copy(TheStory().fought.at(floor), std::inserter(met, met.end()));
    return met;
}

std::set<int> LivesOn(int floor)
{
    std::set<int> met;
    for (const EncounterRow& row : kEncounterRows)
        if (row.floor == floor)
            for (const EncounterCandidate& candidate : row.candidates)
                if (candidate.number != 0)
                    met.insert(candidate.number);
    for (const WandererRow& row : kWandererRows)
        if (row.floor == floor)
            met.insert(row.enemyNumber);
    return met;
}

std::set<int> DroppersOf(int item)
{
    std::set<int> droppers;
    // A listed drop counts once at least one stat set of the same enemy number has a nonzero drops
    // field.
    const auto registers = [](std::span<const EnemyStatSet> sets, int number) {
        return std::ranges::any_of(sets, [&](const EnemyStatSet& s) { return s.number == number && s.drops != 0; });
    };
    // Each traits table is paired with its own stat sets, so a boss is never checked against the
    // ordinary enemies' sets.
    for (const auto& [traits, sets] :
        { std::pair{ std::span<const EnemyTraits>(kEnemyTraits), std::span<const EnemyStatSet>(kEnemyStatSets) },
            std::pair{ std::span<const EnemyTraits>(kBossTraits), std::span<const EnemyStatSet>(kBossStatSets) } })
        for (const EnemyTraits& row : traits)
            for (const EnemyDrop& drop : row.drops)
                if (drop.item == item && registers(sets, row.number))
                    droppers.insert(row.number);
    // Drops from turn rules skip the stat set check; the item is in the change's first operand.
    for (const RuleChoice& choice : kBossChoices)
        for (const RuleChange& change : choice.changes)
            if (change.change == Change::Drop && change.a == item)
                droppers.insert(choice.number);
    return droppers;
}

std::set<int> DropFloorsOf(int item)
{
    const std::set<int> droppers = DroppersOf(item);
    std::set<int> floors;
    for (int floor = 1; floor <= kFloorCount; ++floor)
        if (std::ranges::any_of(MetOn(floor), [&](int enemy) { return droppers.contains(enemy); }))
            floors.insert(floor);
    return floors;
}

std::set<int> ChestFloorsOf(int item)
{
    std::set<int> floors;
    // The chest id serves as the marker's param, which ties the contents to a floor.
    for (const ChestRow& row : kChestContents)
        if (row.find.item == item)
            floors.insert(PlacedOn(kChestMarker, row.chestId));
    for (const LockedChestRow& row : kLockedChestContents)
        for (const ChestFind& find : row.finds)
            if (find.item == item)
                floors.insert(PlacedOn(kLockedChestMarker, row.chestId));
    return floors;
}

/// The items the achievement cells hand over; the codes past the items are money.
static bool AnAchievementGives(int item)
{
    return std::ranges::any_of(kAchievementRows,
        [&](const AchievementRow& row) { return std::ranges::find(row.rewards, item) != row.rewards.end(); });
}

static bool Sold(int item)
{
    return std::ranges::any_of(
        shop::kGoods, [&](const shop::GoodsRow& row) { return std::ranges::find(row.ids, item) != row.ids.end(); });
}

// The floor narrows only Drop and Chest; the other sources ignore it.
bool ComesFrom(int item, Source source, int floor)
{
    switch (source) {
    case Source::Drop: {
        const std::set<int> droppers = DroppersOf(item);
        if (floor == 0)
            return !droppers.empty();
        return std::ranges::any_of(MetOn(floor), [&](int enemy) { return droppers.contains(enemy); });
    }
    case Source::Shop: return Sold(item);
    case Source::Chest: {
        const std::set<int> floors = ChestFloorsOf(item);
        // An unplaced chest gives the set {0}: that is true for floor 0, meaning anywhere, but
        // false for floor 5.
        return floor == 0 ? !floors.empty() : floors.contains(floor);
    }
    case Source::Reward: return TheStory().handedOver.contains(item) || AnAchievementGives(item);
    case Source::Recipe:
        return std::ranges::any_of(shop::kRecipes, [&](const shop::RecipeRow& row) { return row.result == item; });
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return false;
}

} // namespace item_sources
