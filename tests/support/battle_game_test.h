// Battles played in the real frame loop of a harnessed game without data: members with plain stats, and the start
// the dungeon gives a battle.
#pragma once

#include "party/character.h"
#include "support/game_test.h"

#include <algorithm>
#include <cstdint>
#include <functional>

class BattleGameTest : public GameTest {
protected:
    explicit BattleGameTest(uint32_t seed) : GameTest(HarnessData::None, seed)
    {
        system.ScreenEffects = 0;
        dungeon.Floor = 1;
        std::fill(std::begin(party.FormationSlots), std::end(party.FormationSlots), 0);
        std::fill(std::begin(party.JoinedFlag), std::end(party.JoinedFlag), 0);
    }

    /// A joined member in formation slot with no skills and no equipment: every battle stat and affinity 100, the
    /// rest of its stats 0.
    CCharacter& PlainMember(int slot, int roster)
    {
        CCharacter& record = *party.Characters[roster];
        party.JoinedFlag[roster] = 1;
        party.FormationSlots[slot] = roster;
        std::fill(std::begin(record.SkillSlots), std::end(record.SkillSlots), SkillSlot{});
        std::fill(std::begin(record.EquipSlots), std::end(record.EquipSlots), 0);
        std::fill(std::begin(record.StatFinal), std::end(record.StatFinal), 0);
        std::fill(record.StatFinal + kStatAttack, record.StatFinal + kStatAccuracy + 1, 100);
        std::fill(record.StatFinal + kStatAffinity, record.StatFinal + kStatAffinity + 9, 100);
        return record;
    }

    /// What the dungeon does to start a battle once the party's members stand: the formation entered with, and the
    /// battle's friends built from it.
    void StartBattle(int battleType)
    {
        std::copy(std::begin(party.FormationSlots), std::end(party.FormationSlots), std::begin(party.EntryFormation));
        battle.Reset();
        battle.battleType = battleType;
        battle.CreateFriends();
        system.SceneFrame = 0;
        system.SceneCode = CSystem::kSceneBattle;
    }

    /// Plays frames, giving every command as a player gives the plain attack on the first enemy, until `done` holds
    /// (true) or the bound runs out (false); `watch` looks at the battle after every press and every frame.
    bool FightUntil(
        const std::function<bool()>& done, const std::function<void()>& watch = [] {})
    {
        for (int frame = 0; frame < kFightFrameLimit; ++frame) {
            if (done())
                return true;
            if (system.SceneCode == CSystem::kSceneBattle && battle.state == CBattle::kStateCommand
                && battle.commandState == 0) {
                harness.Press(DX_PAD_DECIDE);
                watch();
                harness.Press(DX_PAD_DECIDE);
            } else {
                harness.Step();
            }
            watch();
        }
        return false;
    }

    /// Far more than any battle here needs: an action takes about 60 frames.
    static constexpr int kFightFrameLimit = 40000;
};
