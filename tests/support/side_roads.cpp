#include "support/side_roads.h"

#include "battle/battle.h"
#include "dungeon/event_list.h"
#include "dungeon/wanderer.h"
#include "party/character.h"
#include "party/party.h"
#include "support/battle_policy.h"
#include "support/town_tour.h"
#include "system/system.h"
#include "town/level_up.h"
#include "town/town.h"

#include <algorithm>
#include <string>

namespace road {
namespace {

    constexpr int kOpeningEvent = 30;
    constexpr int kHardModeQuestionStep = 1010;
    constexpr int kLevelUpRow = 0;
    constexpr int kAllLevelUpRow = 1;
    constexpr int kPolicyFrames = 30000;
    constexpr int kResultFrames = 2000;
    constexpr int kMaxLegs = 400;

    bool InBattle(Replay& r)
    {
        return r.Sys().SceneCode == CSystem::kSceneBattle;
    }

    /// A formation member under half its HP or its TP: a player takes such a party home, where the next entry into
    /// the dungeon restores it, before a member's TP runs out and it leaves the formation.
    bool Worn(const CParty& party)
    {
        return std::ranges::any_of(party.FormationSlots, [&](int member) {
            const CCharacter* c = member > 0 && member < kRosterSize ? party.Characters[member].get() : nullptr;
            return c && (2 * c->Hp < c->StatFinal[0] || 2 * c->Tp < c->StatFinal[2]);
        });
    }

    bool SomeoneCanRise(const CParty& party)
    {
        for (int member = 1; member < kRosterSize; ++member) {
            if (party.JoinedFlag[member] == 1 && party.Characters[member] && AffordsLevel(*party.Characters[member]))
                return true;
        }
        return false;
    }

    /// Hub menu → level-up facility → everybody's level-up → back at the hub menu.
    bool LevelEverybodyUp(Replay& r)
    {
        const CTown& town = *r.harness().game().Town;
        return VisitFacility(r, kLevelUpRow)
            && r.PressUntil(
                DX_PAD_DOWN, 40, [&] { return town.LevelUpMenu == kAllLevelUpRow; }, "the all level-up row")
            && r.PressUntil(
                DX_PAD_DECIDE, 20, [&] { return town.LevelUpState == LevelUpFacility::kAllLevelUp; },
                "the all level-up")
            && r.PressUntil(
                DX_PAD_DECIDE, 300, [&] { return town.LevelUpState == LevelUpFacility::kMenu; }, "its result read")
            && CancelToHub(r);
    }

    bool DeclineBattle(Replay&)
    {
        return false;
    }

} // namespace

bool FightByPolicy(Replay& r)
{
    const CBattle& battle = *r.harness().game().Battle;
    const auto over = [&] {
        return !InBattle(r) || battle.state == CBattle::kStateVictory || battle.state == CBattle::kStateDefeat
            || battle.state == CBattle::kStateEscaped;
    };
    r.Hold(0);
    BattlePolicy policy(battle);
    if (!PlayByPolicy(r.harness(), policy, kPolicyFrames, over))
        return r.Fail("the battle played by the policy did not end");
    return r.PressUntil(
        DX_PAD_DECIDE, kResultFrames, [&] { return !InBattle(r); }, "the battle's result screens");
}

bool StartNewGameIn(Replay& r, bool hardMode)
{
    if (!StartNewGame(r))
        return false;
    for (int frame = 0; frame < kTalkFrames; ++frame) {
        const CEvent* running = r.Events().RunningEvent.get();
        const bool question = r.Sys().SceneCode == CSystem::kSceneEvent && running
            && running->EventNumber == kOpeningEvent && running->Step == kHardModeQuestionStep;
        if (question) {
            // The question opens on No.
            const int answer = hardMode ? 0 : 1;
            return r.PressUntil(
                       DX_PAD_LEFT, 200, [&] { return r.Sys().YesNoCursor == answer; }, "the answer")
                && r.PressUntil(
                    DX_PAD_DECIDE, 20,
                    [&] { return running != r.Events().RunningEvent.get() || running->Step != kHardModeQuestionStep; },
                    "the answer taken")
                && ReachHubMenu(r);
        }
        if (!(r.Sys().SceneCode == CSystem::kSceneEvent ? r.Press(DX_PAD_DECIDE) : r.Step()))
            return false;
    }
    return r.Fail("the opening never asked for the mode");
}

bool RaiseToLevel(Replay& r, int point, int level, int maxBattles)
{
    const CParty& party = *r.harness().game().Party;
    int battles = 0;
    for (int leg = 0; leg < kMaxLegs; ++leg) {
        if (InHubMenu(r)) {
            if (SomeoneCanRise(party) && !LevelEverybodyUp(r))
                return false;
            if (party.MaxLevel() >= level)
                return true;
            if (battles >= maxBattles)
                return r.Fail(
                    "no member at level " + std::to_string(level) + " after " + std::to_string(battles) + " battles");
            if (!WarpToPoint(r, point))
                return false;
        } else if (r.Sys().SceneCode == CSystem::kSceneTown) {
            // After a lost battle: the town's notices clicked through.
            if (!ReachHubMenu(r))
                return false;
        } else if (!DungeonIdle(r)) {
            return r.Fail("neither at the hub menu nor idle on the floor");
        } else if (Worn(party) || SomeoneCanRise(party) || battles >= maxBattles) {
            if (!EscapeToTown(r))
                return false;
        } else {
            ++battles;
            if (!StartRandomBattle(r) || !FightByPolicy(r))
                return false;
            // Back on the floor after the after-battle wait and the talks it starts, or at the town after a lost
            // battle. Decide is read in neither the after-battle wait nor the town's entry.
            if (!r.PressUntil(
                    DX_PAD_DECIDE, kTalkFrames,
                    [&] { return DungeonIdle(r) || r.Sys().SceneCode == CSystem::kSceneTown; },
                    "the party back after the battle"))
                return false;
        }
    }
    return r.Fail("the party was not raised in " + std::to_string(kMaxLegs) + " legs");
}

bool MeetWanderer(Replay& r, int id, Fighter fight)
{
    const CDungeon& d = r.Dungeon();
    const CBattle& battle = *r.harness().game().Battle;
    for (int leg = 0; leg < kMaxLegs; ++leg) {
        if (InBattle(r)) {
            if (battle.battleType == kBattleWanderer)
                return true;
            if (!fight(r))
                return false;
            continue;
        }
        const auto wanderer = std::ranges::find_if(d.Wanderers, [&](const auto& w) { return w && w->Id == id; });
        if (wanderer == d.Wanderers.end())
            return r.Fail("no wanderer " + std::to_string(id) + " on floor " + std::to_string(d.Floor));
        // It walks through walls: where it stands may be rock, its home never is.
        const CWanderer& w = **wanderer;
        const bool reachable = CanWalkTo(r, w.X, w.Y);
        int x = reachable ? w.X : w.HomeX;
        int y = reachable ? w.Y : w.HomeY;
        if (d.PosX == x && d.PosY == y) {
            // It moves only as the party steps.
            const auto aside = FreeNeighbour(r, x, y);
            if (!aside)
                return r.Fail("nowhere to step beside the wanderer's cell");
            std::tie(x, y) = *aside;
        }
        // The walk stops as any battle starts, for the loop above to tell the wanderer's from the others.
        if (!WalkTo(r, x, y, DeclineBattle) && !InBattle(r))
            return false;
    }
    return r.Fail("the wanderer " + std::to_string(id) + " was never met");
}

} // namespace road
