#include "support/side_roads.h"

#include "battle/battle.h"
#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/wanderer.h"
#include "party/character.h"
#include "party/party.h"
#include "support/route_driver.h"
#include "support/town_leg.h"
#include "system/system.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace road {
namespace {

    constexpr int kOpeningEvent = 30;
    constexpr int kHardModeQuestionStep = 1010;
    constexpr int kMaxLegs = 400;
    constexpr int kFloorsPerCode = 100;
    /// The levels a grind's EXP pays for before the town turns them into levels, gear and status-ups: each trip
    /// makes the party that fights on stronger, while a long dive keeps the win bonus.
    constexpr int kLevelsPerTrip = 10;
    /// Random battles a grind may take before it gives up on its level.
    constexpr int kMaxGrindBattles = 8000;
    constexpr int kHpSteps = 0;
    constexpr int kAttackSteps = 1;
    constexpr int kMagicSteps = 3;

    /// The front members as " m13 Lv 331, steps 412 HP / 260 attack, wearing 197 298 302 305;": what the party a grind
    /// built is in the stage's log.
    std::string FrontRow(const CParty& party)
    {
        std::string row;
        for (int slot = 0; slot < kFrontSlots; ++slot) {
            const int member = party.FormationSlots[slot];
            if (member <= 0 || member >= kRosterSize || !party.Characters[member])
                continue;
            const CCharacter& c = *party.Characters[member];
            const bool caster = c.StatFinal[kStatMagic] > c.StatFinal[kStatAttack];
            row += " m" + std::to_string(member) + " Lv " + std::to_string(c.Level) + ", steps "
                + std::to_string(c.StatPoints[kHpSteps]) + " HP / "
                + std::to_string(c.StatPoints[caster ? kMagicSteps : kAttackSteps]) + (caster ? " magic" : " attack")
                + ", wearing";
            for (const int item : c.EquipSlots)
                row += " " + std::to_string(item);
            row += ";";
        }
        return row;
    }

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

int GrindPoint(Replay& r, int floor)
{
    int point = 0;
    for (const WarpRow& row : kWarpRows) {
        if (row.code / kFloorsPerCode == floor && r.Events().EventFlag[row.code] == CEventList::kFlagDone
            && !IsDeepZone(floor, row.x, row.y))
            point = row.code;
    }
    return point;
}

bool GrindOn(Replay& r, int floor, int level)
{
    const CParty& party = *r.harness().game().Party;
    const int point = GrindPoint(r, floor);
    if (point == 0)
        return r.Fail("no lit waypoint to grind from on floor " + std::to_string(floor));
    for (int battles = 0;;) {
        const FrontLevels front = FrontLevel(party);
        if (front.now >= level) {
            // The stage's log names the grind's length, for the cost of the party it builds.
            std::printf("grind: %d battles on floor %d for level %d in front:%s\n", battles, floor, level,
                FrontRow(party).c_str());
            return InHubMenu(r) || EscapeToTown(r);
        }
        const bool trip = front.paid >= std::min(level, front.now + kLevelsPerTrip);
        if (InHubMenu(r)) {
            if (trip ? !TownLeg(r, front.paid) : !(ReachHubMenu(r) && WarpToPoint(r, point)))
                return false;
            continue;
        }
        if (trip || Worn(party)) {
            if (!EscapeToTown(r))
                return false;
            continue;
        }
        if (!GrindBattle(r, battles, kMaxGrindBattles, floor, level))
            return false;
    }
}

} // namespace road
