// A generated game with a small party standing in the town's facilities, for the tests of the level-up and party
// arrangement pages: roster numbers 1, 2, 4 and 5 joined (3 a gap in the lists), 1, 2 and 4 in the front row.
#pragma once

#include "support/game_test.h"

#include <initializer_list>

/// The facilities' sounds in the order of their handles.
enum SoundKind { kNone, kSelect, kDecide, kCancel, kError };

class FacilityWorldTest : public GameTest {
protected:
    FacilityWorldTest()
    {
        system.ScreenEffects = 0;
        SkipFacilityIntros(harness);
        std::fill(std::begin(party.JoinedFlag), std::end(party.JoinedFlag), 0);
        std::fill(std::begin(party.FormationSlots), std::end(party.FormationSlots), 0);
        for (int n : { 1, 2, 4, 5 })
            party.JoinedFlag[n] = 1;
        party.FormationSlots[0] = 1;
        party.FormationSlots[1] = 2;
        party.FormationSlots[2] = 4;
        for (int n = 1; n <= 5; ++n) {
            Chara(n).Exp = 0;
            Chara(n).RecalcStats(1);
        }
    }

    CCharacter& Chara(int n) { return *party.Characters[n]; }

    /// The town with facility `n` open on its menu (`state` its state field).
    void Open(int n, const int& state)
    {
        system.SceneCode = CSystem::kSceneTown;
        town.EnterFacility(n);
        system.SceneFrame = 0;
        ASSERT_TRUE(harness.StepUntil(30, [&] { return state == 1; }));
    }
    /// Presses the buttons and says the single sound that press played, -2 for none.
    int Sound(int padBits)
    {
        const std::vector<int> played = PressPlayed(padBits);
        return played.empty() ? -2 : played.back();
    }
    /// The sound handles by name, for tables: 0 none, 1 select, 2 decide, 3 cancel, 4 error.
    int Handle(int kind) const
    {
        const int handles[5] = { -2, system.SeSelect, system.SeDecide, system.SeCancel, system.SeError };
        return handles[kind];
    }
};
