#include "support/achievement_leg.h"

#include "party/party.h"
#include "support/collection_leg.h"
#include "support/craft_leg.h"
#include "support/flee_leg.h"
#include "support/main_road.h"
#include "support/sale_leg.h"
#include "support/wipe_leg.h"

#include <algorithm>

namespace road {
namespace {

    /// The counts of the grid's last cells on crafts and on losses, of its cell on the shop's sales that the surplus
    /// of materials reaches, and of its cell on the kinds of sub equipment that the workshop's new pieces and the
    /// shop's reach by the middle floors (town/achievement_rows.h).
    constexpr int kCraftsOfTheLastCell = 100;
    constexpr int kWipesOfTheLastCell = 12;
    constexpr long long kSalesOfTheSecondCell = 10'000;
    constexpr int kSubKindsOfTheThirdCell = 75;
    /// The grid's last cell on escapes, fled in one dive, which also earns its cell on a dive's escapes.
    constexpr int kEscapesOfTheLastCell = 200;

} // namespace

int UnlockedAchievements(Replay& r)
{
    const CParty& party = *r.harness().game().Party;
    return int(std::ranges::count_if(party.AchievementState, [](int state) { return state >= 2; }));
}

bool PlayForAchievements(Replay& r)
{
    return (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && CraftUntil(r, kCraftsOfTheLastCell)
        && SellSurplusUntil(r, kSalesOfTheSecondCell) && CollectSubEquipment(r, kSubKindsOfTheThirdCell)
        && FleeUntil(r, kEscapesOfTheLastCell) && LoseUntil(r, kWipesOfTheLastCell) && ReachHubMenu(r);
}

} // namespace road
