// The town's pages in the states a player meets later in the game.
#include "dungeon/event_list.h"
#include "gallery/gallery.h"
#include "party/character.h"
#include "party/party.h"
#include "support/main_road.h"
#include "system/system.h"
#include "town/level_up.h"
#include "town/town.h"
#include "town/warp_rows.h"

#include <algorithm>

namespace {

// The town's pages in the states a player meets later: the save page over a used slot, a level-up from 125 to 126
// with its banner and its bonus page, and the status-up with rows the purse cannot pay. The leader's level, EXP and
// money are written for the visit (the floor-17 party's level and a purse that pays some rows only) and put back.
constexpr int kLateLevel = 125;

} // namespace

bool PressFor(Gallery& g, int pad, const int& state, int wanted, const char* what)
{
    return g.PressUntil(
        pad, 60, [&] { return state == wanted; }, what);
}

namespace {

// The list again with a member beside the leader able to level up: decide on the leader, who cannot, is refused by
// the error sound alone, and the page shows the cursor's card apart from the card of the one who can. That member's
// EXP is written for the shot and put back.
void LevelUpRefused(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    CParty& party = *g.GameState().Party;
    const int second = party.RosterList[1];
    if (second <= 0)
        return;
    CCharacter& other = *party.Characters[second];
    const std::int64_t exp = other.Exp;
    other.Exp = CParty::ExpForLevel(other.Level, other.ExpPercent);
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(10);
    if (town.LevelUpState == LevelUpFacility::kChooseLevelUp)
        g.Shot("town-level-up-refused");
    other.Exp = exp;
}

void LevelUpPages(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    CCharacter& leader = *g.GameState().Party->Characters[1];
    const int level = leader.Level;
    const std::int64_t exp = leader.Exp;
    leader.Level = kLateLevel;
    leader.RecalcStats(1);
    leader.Exp = CParty::ExpForLevel(kLateLevel, leader.ExpPercent);
    if (g.Leg(road::EnterFacility(g.Road(), CTown::kLevelUp - 1, town.LevelUpState), "the level-up")
        && PressFor(g, DX_PAD_DECIDE, town.LevelUpState, LevelUpFacility::kChooseLevelUp, "the level-up list")
        && PressFor(g, DX_PAD_DECIDE, town.LevelUpState, LevelUpFacility::kChooseLevels, "the levels")) {
        g.Road().Step(20);
        g.Shot("town-level-up-levels");
        g.Road().Press(DX_PAD_DECIDE);
        g.Road().Step(30);
        g.Shot("town-level-up-result");
        if (PressFor(g, DX_PAD_DECIDE, town.LevelUpState, LevelUpFacility::kAllocateAfterLevelUp, "the bonus")) {
            g.Road().Press(DX_PAD_RIGHT);
            g.Road().Step(20);
            g.Shot("town-level-up-bonus");
            PressFor(g, DX_PAD_UP, town.BonusCursor, LevelUpFacility::kFinishRow, "the finish row");
            if (PressFor(g, DX_PAD_DECIDE, town.LevelUpState, LevelUpFacility::kChooseLevelUp, "back to the list")) {
                g.Road().Step(20);
                g.Shot("town-level-up-pick-again");
                LevelUpRefused(g);
            }
        }
    }
    BackToHub(g);
    leader.Level = level;
    leader.Exp = exp;
    leader.RecalcStats(1);
}

void StatusUpUnaffordable(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    CParty& party = *g.GameState().Party;
    const CCharacter& leader = *party.Characters[1];
    const std::int64_t money = party.Money;
    // Enough for the first row's next step, not for the dearer affinity rows.
    party.Money = CParty::StatusUpCost(0, leader.StatPoints[0], leader.CostPercent);
    if (g.Leg(road::EnterFacility(g.Road(), CTown::kStatusUp - 1, town.StatusUpState), "the status-up")
        && PressFor(g, DX_PAD_DECIDE, town.StatusUpState, 10, "the status-up list")
        && PressFor(g, DX_PAD_DECIDE, town.StatusUpState, 11, "the stat rows")) {
        g.Road().Press(DX_PAD_DOWN);
        g.Road().Step(20);
        g.Shot("town-status-up-unaffordable");
    }
    BackToHub(g);
    party.Money = money;
}

void SavePage(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    if (g.Leg(road::EnterFacility(g.Road(), CTown::kSaveLoad - 1, town.SaveLoadState), "the save facility")
        && PressFor(g, DX_PAD_DECIDE, town.SaveLoadState, 10, "the save page")) {
        g.Road().Step(30);
        g.Shot("town-save-page");
    }
    BackToHub(g);
}

// The warp list of a late save, every warp point open, scrolled so that it runs on past both its ends; the points
// are closed again afterwards.
void LateWarpList(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    auto& flags = g.GameState().EventList->EventFlag;
    const auto kept = flags;
    for (const WarpRow& row : kWarpRows)
        flags[row.code] = 2;
    constexpr int kScrolled = 2;
    if (g.Leg(road::EnterFacility(g.Road(), CTown::kDungeonEntry - 1, town.EntryState), "the late warp list")
        && g.PressUntil(
            DX_PAD_DOWN, 60, [&] { return town.WarpScroll == kScrolled; }, "the warp list scrolled")) {
        g.Road().Step(10);
        g.Shot("dungeon-warp-list");
    }
    BackToHub(g);
    flags = kept;
}

// The notice of an achievement come true, shown on the way back to the hub, and the list of its rewards. Fifty
// battles won are written for the visit (the gallery's run wins fewer) and put back; what the game then unlocks and
// pays stays, as a player's would.
void AchievementNotice(Gallery& g)
{
    CParty& party = *g.GameState().Party;
    CTown& town = *g.GameState().Town;
    const int won = party.BattlesWon;
    party.BattlesWon = std::max(won, 50);
    if (g.Leg(road::EnterFacility(g.Road(), CTown::kDungeonEntry - 1, town.EntryState), "the dungeon entry")
        && g.PressUntil(
            DX_PAD_CANCEL, 60, [&] { return town.TownFacility == CTown::kHub; }, "the hub")
        && g.StepUntil(
            10, [&] { return town.HubState == CTown::kHubNotice; }, "the achievement notice")) {
        // Once the cells' flash has faded and the cell come true is marked.
        g.Road().Step(90);
        g.Shot("town-achievement-notice");
        if (g.StepUntil(
                200, [&] { return town.HubState == CTown::kHubRewardList; }, "the rewards")) {
            g.Road().Step(20);
            g.Shot("town-achievement-rewards");
            g.PressUntil(
                DX_PAD_DECIDE, 60, [&] { return town.HubState == CTown::kHubMenu; }, "the hub menu");
        }
    }
    party.BattlesWon = won;
}

} // namespace

void LaterTownPages(Gallery& g)
{
    AchievementNotice(g);
    SavePage(g);
    LevelUpPages(g);
    StatusUpUnaffordable(g);
    LateWarpList(g);
}
