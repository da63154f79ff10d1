#include "support/item_errands.h"

#include "battle/battle.h"
#include "battle/encounter_rows.h"
#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/wanderer.h"
#include "enemies/boss_enemy_rows.h"
#include "party/party.h"
#include "support/item_sources.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "support/side_roads.h"
#include "support/town_leg.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>

namespace road {
namespace {

    /// Random battles a leg for money may take: the dearest item the story asks for, 36,000, takes about 250 of
    /// floor 9's.
    constexpr int kMoneyBattles = 1000;
    /// Roaming enemies met on the errand to the one that carries an item.
    constexpr int kWandererMeetings = 4;

    bool DropsItem(int enemyNumber, int item)
    {
        const auto traits = std::ranges::find(kBossTraits, enemyNumber, &EnemyTraits::number);
        return traits != std::end(kBossTraits)
            && std::ranges::any_of(traits->drops, [&](const EnemyDrop& drop) { return drop.item == item; });
    }

    /// Onto `floor` from wherever the party stands: it stays where it is idle on that floor outside the deep zone (in
    /// it, for a `point` inside), else it goes by the town to the warp point `point`, or without one to the floor's
    /// last lit waypoint outside the deep zone (the first floor's entry).
    bool OntoErrandFloor(Replay& r, int floor, int point = 0)
    {
        const CDungeon& d = r.Dungeon();
        const auto warp = std::ranges::find(kWarpRows, point, &WarpRow::code);
        const bool deep = warp != std::end(kWarpRows) && IsDeepZone(floor, warp->x, warp->y);
        if (DungeonIdle(r) && d.Floor == floor && IsDeepZone(floor, d.PosX, d.PosY) == deep)
            return true;
        // The first floor is entered from the town by its own point before any waypoint of it is lit.
        if (point == 0)
            point = GrindPoint(r, floor) != 0 ? GrindPoint(r, floor) : floor == 1 ? kFirstFloorPoint : 0;
        if (point == 0)
            return r.Fail("no lit waypoint outside the deep zone on floor " + std::to_string(floor));
        return (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && WarpToPoint(r, point);
    }

    /// An errand fails on bad luck no more often than this: once the enemies it beat held so many chances of its
    /// drop that fewer drops than it wants come this seldom.
    constexpr double kMissedDropOdds = 1e-6;
    /// However rare its drop, an errand fights at most this many times the battles it was given.
    constexpr int kMostBattlesFactor = 10;
    /// Drop rates are in ten-thousandths at the least bonus a roll has (100 %).
    constexpr double kDropRateScale = 10'000;

    struct WantedDrop {
        int item;
        int count;
    };

    /// What a random battle's victory hands over beside the enemies' tables: floor 14's item 849, 3 victories in 100
    /// until the party first holds one.
    struct VictoryDrop {
        int floor;
        int item;
        double perVictory;
    };
    constexpr VictoryDrop kVictoryDrops[] = { { 14, 849, 0.03 } };

    double VictoryPromises(int floor, int item)
    {
        double promised = 0;
        for (const VictoryDrop& drop : kVictoryDrops)
            promised += drop.floor == floor && drop.item == item ? drop.perVictory : 0;
        return promised;
    }

    /// The drops of `item` the enemies of the running battle hand over on average when all of them are beaten.
    double DropsPromised(const CBattle& battle, int item)
    {
        double promised = 0;
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
            if (const CUnit* enemy = battle.units[slot].get())
                for (const DropEntry& entry : enemy->DropTable)
                    promised += entry.item == item ? entry.rate / kDropRateScale : 0;
        }
        return promised;
    }

    /// Whether fewer than `count` drops come less often than `kMissedDropOdds` from chances whose sum is `promised`:
    /// the drops of many battles, each roll a small chance of one drop, come about as a Poisson count of that mean
    /// (the bonuses only raise it), and fewer than `count` of them is the sum of its first `count` terms.
    bool ChancesSpent(double promised, int count)
    {
        double term = std::exp(-promised);
        double missed = 0;
        for (int k = 0; k < count; ++k) {
            missed += term;
            term *= promised / (k + 1);
        }
        return missed <= kMissedDropOdds;
    }

    /// Whether a random battle of `floor` can hand `item` over: an enemy of the floor's encounters drops it, or the
    /// floor's victories do.
    bool FloorDrops(int floor, int item)
    {
        if (VictoryPromises(floor, item) > 0)
            return true;
        const std::set<int> droppers = item_sources::DroppersOf(item);
        return std::ranges::any_of(kEncounterRows, [&](const EncounterRow& row) {
            return row.floor == floor && std::ranges::any_of(row.candidates, [&](const EncounterCandidate& c) {
                return c.number != 0 && droppers.contains(c.number);
            });
        });
    }

    /// The battles of `FightUntil`; for a drop (`drop`), what the enemies beaten held of it says when to give up.
    bool FightBattles(Replay& r, int floor, const std::function<bool()>& done, int maxBattles, const std::string& what,
        int point, const WantedDrop* drop)
    {
        const CParty& party = *r.harness().game().Party;
        const CBattle& battle = *r.harness().game().Battle;
        int battles = 0;
        double promised = 0;
        const auto heldOf = [&] {
            char text[64];
            std::snprintf(text, sizeof text, ", the enemies beaten holding %.1f of it by their drop rates", promised);
            return drop ? std::string(text) : std::string();
        };
        const auto givingUp = [&] {
            return battles >= maxBattles
                && (!drop || promised == 0 || ChancesSpent(promised, drop->count)
                    || battles >= kMostBattlesFactor * maxBattles);
        };
        if (drop && !done() && !FloorDrops(floor, drop->item))
            return r.Fail(what + ": no random battle of floor " + std::to_string(floor) + " hands over item "
                + std::to_string(drop->item));
        while (!done()) {
            if (!DungeonIdle(r) || r.Dungeon().Floor != floor) {
                if (!OntoErrandFloor(r, floor, point))
                    return false;
                continue;
            }
            if (Worn(party)) {
                if (!EscapeToTown(r))
                    return false;
                continue;
            }
            if (givingUp())
                return r.Fail(what + ": not reached after " + std::to_string(battles) + " random battles on floor "
                    + std::to_string(floor) + heldOf());
            ++battles;
            if (!StartRandomBattle(r))
                return false;
            const double atStake = drop ? DropsPromised(battle, drop->item) + VictoryPromises(floor, drop->item) : 0;
            const std::int32_t won = party.BattlesWon;
            bool lost = false;
            if (!route::FightByPolicy(r, false, &lost) || !(lost || route::PlayOut(r)))
                return false;
            if (party.BattlesWon > won)
                promised += atStake;
        }
        // The stage's log names what each errand cost in battles.
        std::printf(
            "errand: %s after %d random battles on floor %d%s\n", what.c_str(), battles, floor, heldOf().c_str());
        return true;
    }

} // namespace

bool FightUntil(
    Replay& r, int floor, const std::function<bool()>& done, int maxBattles, const std::string& what, int point)
{
    return FightBattles(r, floor, done, maxBattles, what, point, nullptr);
}

bool FightForDrop(Replay& r, int floor, int item, int count, int maxBattles, const std::string& what, int point)
{
    const WantedDrop drop{ item, count };
    return FightBattles(
        r, floor, [&] { return EquipNum[item] >= count; }, maxBattles, what, point, &drop);
}

int CarrierOf(Replay& r, int item)
{
    for (const auto& wanderer : r.Dungeon().Wanderers) {
        if (wanderer && DropsItem(wanderer->EnemyNumber, item))
            return wanderer->Id;
    }
    return 0;
}

bool BuyUpTo(Replay& r, int item, int count, int floor)
{
    const CParty& party = *r.harness().game().Party;
    // The money at hand is what the town spends on status-ups: the item's price is won on top of it, so the party
    // that meets the next battles is no weaker for the errand.
    const std::int64_t wanted = party.Money + std::int64_t(EquipPrice[item]) * std::max(count - EquipNum[item], 0);
    const std::string what = "money for " + std::to_string(count) + " of item " + std::to_string(item);
    return FightUntil(
               r, floor, [&] { return party.Money >= wanted; }, kMoneyBattles, what)
        && (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && BuyInShop(r, item, count);
}

bool EarnDrop(Replay& r, int floor, int item, int count, int maxBattles)
{
    const auto held = [&] { return EquipNum[item] >= count; };
    const std::string what = "item " + std::to_string(item) + " dropped";
    // Another roaming enemy may step in the way of the carrier: each one met is fought, and the carrier sought again.
    for (int met = 0; !held(); ++met) {
        if (!OntoErrandFloor(r, floor))
            return false;
        const int carrier = CarrierOf(r, item);
        if (carrier == 0)
            return FightForDrop(r, floor, item, count, maxBattles, what);
        if (met == kWandererMeetings)
            return r.Fail("the wanderer " + std::to_string(carrier) + " that carries item " + std::to_string(item)
                + " was met " + std::to_string(met) + " times without dropping it");
        bool lost = false;
        if (!MeetWanderer(r, carrier, FightByPolicy) || !route::FightByPolicy(r, false, &lost))
            return false;
        if (lost)
            return r.Fail("a wanderer beat the party on its way to the wanderer " + std::to_string(carrier)
                + " that carries item " + std::to_string(item));
        if (!route::PlayOut(r))
            return false;
        if (held())
            std::printf("errand: %s by wanderer %d on floor %d\n", what.c_str(), carrier, floor);
    }
    return true;
}

} // namespace road
