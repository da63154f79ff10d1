// The party most battle pictures are drawn with: the first four roster members in the front row.
#pragma once

#include "app/game.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "party/party.h"

/// The first four roster members joined in the front row at level 1 on `floor`, their portraits and battle units
/// built.
inline void SeatFirstFour(Game& game, int floor)
{
    CParty& party = *game.Party;
    game.Dungeon->Floor = floor;
    game.Dungeon->LoadFloor(floor);
    for (int n = 1; n <= 4; ++n) {
        party.JoinedFlag[n] = 1;
        party.FormationSlots[n - 1] = n;
        party.Characters[n]->RecalcStats(1);
    }
    party.RefreshPortraits();
    game.Battle->CreateFriends();
}
