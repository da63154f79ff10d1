#include "support/wipe_leg.h"

#include "battle/battle.h"
#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "support/main_road.h"
#include "support/side_roads.h"
#include "system/system.h"
#include "tables/screen_labels.h"

#include <cstdio>
#include <string>

namespace road {
namespace {

    /// Where the losses are played: a lit point and a cell a few steps into the floor's deep zone from it, whose
    /// neighbours in the zone are free, so the battle met there is the zone's.
    struct LosingGround {
        int floor;
        int point;
        int x;
        int y;
    };
    constexpr LosingGround kLosingGround{ 8, 802, 24, 81 };

    /// Battles won in the zone in a row before the leg gives up: the party has outgrown it.
    constexpr int kWinsInARow = 3;
    /// Battles a trip may leave because their enemies cannot beat the party (`Fight` flees them) before the leg
    /// gives up on the zone.
    constexpr int kFledPerTrip = 5;
    constexpr int kTripsPerLoss = 3;

    /// The running battle with every member only concentrating, played out to the town (lost) or the floor (won, or
    /// fled where its enemies could not beat the party); `Stuck` once the run failed.
    BattleEnd Concentrate(Replay& r)
    {
        const BattleEnd end = Fight(r, labels::kConcentrate);
        return end != BattleEnd::Lost || ReachHubMenu(r) ? end : BattleEnd::Stuck;
    }

    /// The running battle: outside the deep zone fought by the battle policy (a loss fails), inside it lost on
    /// purpose (`Concentrate`).
    BattleEnd LoseIfDeep(Replay& r)
    {
        const CDungeon& d = r.Dungeon();
        if (!IsDeepZone(d.Floor, d.PosX, d.PosY))
            return FightByPolicy(r) ? BattleEnd::Won : BattleEnd::Stuck;
        return Concentrate(r);
    }

    /// The walks' fighter: `LoseIfDeep`, the walk going on after a battle won or left. False without a failure once
    /// a loss sent the party home, which ends the walk.
    bool LoseInTheDeepZone(Replay& r)
    {
        const BattleEnd end = LoseIfDeep(r);
        return end == BattleEnd::Won || end == BattleEnd::Fled;
    }

} // namespace

bool LoseUntil(Replay& r, int wipes)
{
    const CParty& party = *r.harness().game().Party;
    const LosingGround& ground = kLosingGround;
    const int losses = wipes - party.Wipes;
    const int start = r.harness().Frames();
    int won = 0;
    for (int trip = 0; party.Wipes < wipes; ++trip) {
        if (trip == kTripsPerLoss * losses)
            return r.Fail(std::to_string(trip) + " trips to the deep zone of floor " + std::to_string(ground.floor)
                + " brought " + std::to_string(losses - (wipes - party.Wipes)) + " of " + std::to_string(losses)
                + " losses");
        const int before = party.Wipes;
        if (!(InHubMenu(r) || EscapeToTown(r)) || !ReachHubMenu(r) || !WarpToPoint(r, ground.point))
            return false;
        if (r.Dungeon().Floor != ground.floor)
            return r.Fail("point " + std::to_string(ground.point) + " is not on floor " + std::to_string(ground.floor));
        bool standing = WalkTo(r, ground.x, ground.y, LoseInTheDeepZone);
        for (int inARow = 0, fled = 0; standing && party.Wipes == before;) {
            if (inARow == kWinsInARow)
                return r.Fail("the party won " + std::to_string(inARow) + " battles in a row in the deep zone of floor "
                    + std::to_string(ground.floor) + ": it no longer loses there");
            if (fled == kFledPerTrip)
                return r.Fail("the party fled " + std::to_string(fled) + " battles in the deep zone of floor "
                    + std::to_string(ground.floor) + " whose enemies could not beat it, on one trip");
            const BattleEnd end = StartRandomBattle(r) ? LoseIfDeep(r) : BattleEnd::Stuck;
            standing = end == BattleEnd::Won || end == BattleEnd::Fled;
            inARow += end == BattleEnd::Won ? 1 : 0;
            won += end == BattleEnd::Won ? 1 : 0;
            fled += end == BattleEnd::Fled ? 1 : 0;
        }
        if (!r.Failure().empty())
            return false;
    }
    std::printf("lost on purpose: %d battles in the deep zone of floor %d (%d won there), %d frames\n", losses,
        ground.floor, won, r.harness().Frames() - start);
    return ReachHubMenu(r);
}

} // namespace road
