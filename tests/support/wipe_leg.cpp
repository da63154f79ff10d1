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
    constexpr int kTripsPerLoss = 3;

    enum class Ended { Lost, Won, Failed };

    /// The running battle with every member only concentrating, played out to the town (lost) or the floor (won).
    Ended Concentrate(Replay& r)
    {
        switch (Fight(r, labels::kConcentrate)) {
        case BattleEnd::Won: return Ended::Won;
        case BattleEnd::Lost: return ReachHubMenu(r) ? Ended::Lost : Ended::Failed;
        case BattleEnd::Stuck: break;
        }
        return Ended::Failed;
    }

    /// The walks' fighter: a battle outside the deep zone fought by the battle policy, one inside it lost on purpose.
    /// False without a failure once a loss sent the party home, which ends the walk.
    bool LoseInTheDeepZone(Replay& r)
    {
        const CDungeon& d = r.Dungeon();
        if (!IsDeepZone(d.Floor, d.PosX, d.PosY))
            return FightByPolicy(r);
        return Concentrate(r) == Ended::Won;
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
        for (int inARow = 0; standing && party.Wipes == before;) {
            if (inARow == kWinsInARow)
                return r.Fail("the party won " + std::to_string(inARow) + " battles in a row in the deep zone of floor "
                    + std::to_string(ground.floor) + ": it no longer loses there");
            standing = StartRandomBattle(r) && LoseInTheDeepZone(r);
            if (standing) {
                ++inARow;
                ++won;
            }
        }
        if (!r.Failure().empty())
            return false;
    }
    std::printf("lost on purpose: %d battles in the deep zone of floor %d (%d won there), %d frames\n", losses,
        ground.floor, won, r.harness().Frames() - start);
    return ReachHubMenu(r);
}

} // namespace road
