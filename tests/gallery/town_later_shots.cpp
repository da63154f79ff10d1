// The town's pages in the states a player meets later in the game, each in a game of its own: a level-up from 125
// to 126 with its banner and its bonus page, the status-up with rows the purse cannot pay, and the warp list with
// every point open.
#include "dungeon/event_list.h"
#include "gallery/gallery.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/town_tour.h"
#include "town/level_up.h"
#include "town/town.h"
#include "town/warp_rows.h"

bool PressFor(Gallery& g, int pad, const int& state, int wanted, const char* what)
{
    return g.PressUntil(
        pad, 60, [&] { return state == wanted; }, what);
}

namespace {

// The bonus finished and the list again; then a member beside the leader able to level up: decide on the leader,
// who cannot, is refused by the error sound alone, and the page shows the cursor's card apart from the card of the
// one who can.
void LevelUpAgain(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    CParty& party = *g.GameState().Party;
    if (!PressFor(g, DX_PAD_UP, town.BonusCursor, LevelUpFacility::kFinishRow, "the finish row")
        || !PressFor(g, DX_PAD_DECIDE, town.LevelUpState, LevelUpFacility::kChooseLevelUp, "back to the list"))
        return;
    g.Road().Step(20);
    g.Shot("town-level-up-pick-again");
    const int second = party.RosterList[1];
    if (second <= 0)
        return;
    CCharacter& other = *party.Characters[second];
    other.Exp = CParty::ExpForLevel(other.Level, other.ExpPercent);
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(10);
    if (town.LevelUpState == LevelUpFacility::kChooseLevelUp)
        g.Shot("town-level-up-refused");
}

// A purse enough for the first row's next step, not for the dearer affinity rows.
void Unaffordable(Gallery& g)
{
    CParty& party = *g.GameState().Party;
    const CCharacter& leader = *party.Characters[1];
    party.Money = CParty::StatusUpCost(0, leader.StatPoints[0], leader.CostPercent);
    g.Road().Press(DX_PAD_DOWN);
    g.Road().Step(20);
    g.Shot("town-status-up-unaffordable");
}

// The warp list of a late save, every warp point open, scrolled so that it runs on past both its ends: the points
// open as the list is entered again.
void LateWarpList(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    for (const WarpRow& row : kWarpRows)
        g.GameState().EventList->EventFlag[row.code] = 2;
    constexpr int kScrolled = 2;
    if (g.Leg(road::CancelToHub(g.Road()), "the hub")
        && g.Leg(road::VisitFacility(g.Road(), CTown::kDungeonEntry - 1), "the late warp list")
        && g.PressUntil(
            DX_PAD_DOWN, 60, [&] { return town.WarpScroll == kScrolled; }, "the warp list scrolled")) {
        g.Road().Step(10);
        g.Shot("dungeon-warp-list");
    }
}

// clang-format off
constexpr RoutedPage kLaterPages[] = {
    // shot                       settle  more
    { "town-level-up-levels" },
    { "town-level-up-result",     30 },
    { "town-level-up-bonus",      20,     LevelUpAgain },
    { "town-status-up-rows",      30,     Unaffordable },
    { "town-dungeon-entry",       60,     LateWarpList },
};
// clang-format on

} // namespace

void LaterTownPages(Gallery& g)
{
    g.Routed(kLaterPages);
}
