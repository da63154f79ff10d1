#include "support/achievement_leg.h"

#include "dungeon/dungeon.h"
#include "party/party.h"
#include "support/collection_leg.h"
#include "support/craft_leg.h"
#include "support/flee_leg.h"
#include "support/main_road.h"
#include "support/sale_leg.h"
#include "support/town_leg.h"
#include "support/town_tour.h"
#include "support/wipe_leg.h"
#include "system/system.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace road {
namespace {

    /// The counts of the grid's last cells on crafts and on losses, of its cell on the shop's sales that the surplus
    /// of materials reaches, and of its cell on the kinds of sub equipment that the workshop's new pieces and the
    /// shop's reach by the middle floors (town/achievement_rows.h).
    constexpr int kCraftsOfTheLastCell = 100;
    constexpr int kWipesOfTheLastCell = 12;
    constexpr long long kSalesOfTheSecondCell = 10'000;
    constexpr int kSubKindsOfTheThirdCell = 75;
    /// The grid's last cell on escapes, fled over as many dives as the party's TP asks.
    constexpr int kEscapesOfTheLastCell = 200;
    /// The steps of the grid's last cell on them.
    constexpr long long kStepsOfTheLastCell = 25'000;
    /// The play time of the grid's last cell on it, in seconds: 60 hours, which also earns its cells before.
    constexpr int kPlaySecondsOfTheLastCell = 216'000;
    /// The facility the party looks into so that the hub, entered again, sees the clock: the shop.
    constexpr int kShopRow = 3;

} // namespace

int UnlockedAchievements(Replay& r)
{
    const CParty& party = *r.harness().game().Party;
    return int(std::ranges::count_if(party.AchievementState, [](int state) { return state >= 2; }));
}

bool WaitInTown(Replay& r, int seconds)
{
    const CSystem& system = *r.harness().game().System;
    if (!((InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r)))
        return false;
    if (system.PlaySeconds >= seconds)
        return true;
    const int from = system.PlaySeconds;
    const int frames = r.harness().Frames();
    const int64_t cpu = ProcessCpuNanoseconds();
    const long long most = 60LL * (seconds - from + 1);
    if (!r.StepUntil(
            int(std::min<long long>(most, std::numeric_limits<int>::max())),
            [&] { return system.PlaySeconds >= seconds; }, "the clock at " + std::to_string(seconds) + " s"))
        return false;
    std::printf("waited: the clock from %d s to %d s at the hub's menu, %d frames, %.1f s CPU\n", from,
        system.PlaySeconds, r.harness().Frames() - frames, double(ProcessCpuNanoseconds() - cpu) / 1e9);
    return VisitFacility(r, kShopRow) && CancelToHub(r);
}

bool WalkUntil(Replay& r, long long steps)
{
    const CParty& party = *r.harness().game().Party;
    if (party.StepsWalked >= steps)
        return true;
    if (!((InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && EnterFirstFloor(r)))
        return false;
    const CDungeon& dungeon = r.Dungeon();
    const std::pair<int, int> landing{ dungeon.PosX, dungeon.PosY };
    const auto beside = FreeNeighbour(r, landing.first, landing.second);
    if (!beside)
        return r.Fail("no free cell beside floor 1's warp point");
    const long long from = party.StepsWalked;
    const int frames = r.harness().Frames();
    const int64_t cpu = ProcessCpuNanoseconds();
    while (party.StepsWalked < steps) {
        // The battles met on the way cost the members TP: a worn party goes home to rest and sets out again.
        if (Worn(party) && !(EscapeToTown(r) && ReachHubMenu(r) && EnterFirstFloor(r)))
            return false;
        const auto [x, y] = dungeon.PosX == beside->first && dungeon.PosY == beside->second ? landing : *beside;
        if (!WalkTo(r, x, y))
            return false;
    }
    std::printf("walked: floor 1 from %lld steps to %lld, %d frames, %.1f s CPU\n", from,
        static_cast<long long>(party.StepsWalked), r.harness().Frames() - frames,
        double(ProcessCpuNanoseconds() - cpu) / 1e9);
    return EscapeToTown(r) && ReachHubMenu(r);
}

bool PlayForAchievements(Replay& r)
{
    return (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && CraftUntil(r, kCraftsOfTheLastCell)
        && SellSurplusUntil(r, kSalesOfTheSecondCell) && CollectSubEquipment(r, kSubKindsOfTheThirdCell)
        && FleeUntil(r, kEscapesOfTheLastCell) && LoseUntil(r, kWipesOfTheLastCell) && WalkUntil(r, kStepsOfTheLastCell)
        && WaitInTown(r, kPlaySecondsOfTheLastCell) && ReachHubMenu(r);
}

} // namespace road
