#include "support/flee_leg.h"

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "support/main_road.h"
#include "support/town_leg.h"
#include "system/system.h"
#include "tables/screen_labels.h"

#include <string>

namespace road {
namespace {

    /// Frames a fled battle takes at most: its opening, the command and the escape's own animation.
    constexpr int kFleeFrames = 2000;

    /// The running random battle fled at the first command, until the party stands idle on the floor again (an event
    /// the step back onto the floor starts clicked through).
    bool Flee(Replay& r)
    {
        const CBattle& battle = *r.harness().game().Battle;
        r.Hold(0);
        for (int frame = 0; frame < kFleeFrames; ++frame) {
            if (DungeonIdle(r))
                return true;
            const bool choosing = r.Sys().SceneCode == CSystem::kSceneBattle && battle.state == CBattle::kStateCommand
                && battle.commandState == 0;
            bool ok;
            if (choosing && battle.commandCursor != labels::kEscape)
                ok = r.Press(DX_PAD_UP);
            else if (choosing || r.Sys().SceneCode == CSystem::kSceneEvent
                || r.Dungeon().DungeonState == CDungeon::kStateTpLoss)
                ok = r.Press(DX_PAD_DECIDE);
            else
                ok = r.Step();
            if (!ok)
                return false;
        }
        return r.Fail("a battle on floor 1 was not fled in " + std::to_string(kFleeFrames) + " frames");
    }

} // namespace

bool FleeUntil(Replay& r, int escapes)
{
    const CParty& party = *r.harness().game().Party;
    if (party.Escapes >= escapes)
        return true;
    if (!((InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && EnterFirstFloor(r)))
        return false;
    while (party.Escapes < escapes) {
        // Every battle costs the members TP, fled or not: a worn party goes home to rest and sets out again.
        if (Worn(party) && !(EscapeToTown(r) && ReachHubMenu(r) && EnterFirstFloor(r)))
            return false;
        const int before = party.Escapes;
        if (!StartRandomBattle(r) || !Flee(r))
            return false;
        if (party.Escapes == before)
            return r.Fail("a battle on floor 1 ended without an escape");
    }
    return EscapeToTown(r) && ReachHubMenu(r);
}

} // namespace road
