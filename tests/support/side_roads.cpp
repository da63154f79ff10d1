#include "support/side_roads.h"

#include "battle/battle.h"
#include "dungeon/event_list.h"
#include "dungeon/wanderer.h"
#include "support/route_driver.h"
#include "system/system.h"

#include <algorithm>
#include <string>

namespace road {
namespace {

    constexpr int kOpeningEvent = 30;
    constexpr int kHardModeQuestionStep = 1010;
    constexpr int kMaxLegs = 400;

    bool InBattle(Replay& r)
    {
        return r.Sys().SceneCode == CSystem::kSceneBattle;
    }

    bool DeclineBattle(Replay&)
    {
        return false;
    }

} // namespace

bool FightByPolicy(Replay& r)
{
    return route::FightByPolicy(r);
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
