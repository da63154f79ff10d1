// One enemy fought to the end in the battle's real states on the headless backend: a fixed party (a strong or a weak
// formation), the enemy alone in the boss slot with variant 1, the members' commands given as a player gives them
// (attack the first enemy), and the recording stand-in watching the enemy after every frame.
#pragma once

#include "battle/number_runs.h"
#include "battle/spell_numbers.h"
#include "party/character.h"
#include "support/battle_game_test.h"
#include "support/recording_stand_in.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BossFightTest : public BattleGameTest {
protected:
    static constexpr int kSlot = 13;
    /// Far more than any fight here needs: an action takes about 60 frames.
    static constexpr int kFrameLimit = 40000;

    BossFightTest() : BattleGameTest(5) {}

    /// Front members (four unless fewer are asked for) that outlast every enemy here and strike hard.
    void SeatStrongParty(int members = 4)
    {
        for (int slot = 0; slot < members; ++slot) {
            CCharacter& record = PlainMember(slot, slot + 1);
            record.StatFinal[kStatMaxHp] = 1'000'000'000'000;
            record.StatFinal[kStatAttack] = 10'000'000;
            record.StatFinal[kStatSpeed] = 60; // slower than every enemy here: each acts first
            record.StatFinal[kStatAccuracy] = 10'000;
            record.StatFinal[kStatDefence] = 10'000'000;
            record.StatFinal[kStatMind] = 10'000'000;
            // Untouched by ailments, instant death and lowered stats, which the late bosses deal freely.
            std::fill(record.StatFinal + kStatAilmentResist, record.StatFinal + kStatDownResist + 7, 1'000'000);
            record.Hp = record.StatFinal[kStatMaxHp];
            record.Level = 99;
        }
    }

    /// One member with 1 HP that never gets a turn: the enemy's first blow ends the battle.
    void SeatWeakParty()
    {
        CCharacter& record = PlainMember(0, 1);
        record.StatFinal[kStatMaxHp] = 1;
        record.StatFinal[kStatSpeed] = 0;
        record.StatFinal[kStatEvasion] = 0;
        record.Hp = 1;
        record.Level = 1;
    }

    void Start(int number, int battleType) { Start(std::vector<std::pair<int, int>>{ { kSlot, number } }, battleType); }

    /// Several enemies as an event places them, each { slot, number } with variant 1; the stand-in watches the first
    /// and companions stand in for the others, so that each of them acts too.
    void Start(const std::vector<std::pair<int, int>>& enemies, int battleType)
    {
        StartBattle(battleType);
        for (const auto& [slot, number] : enemies)
            battle.CreateEnemy(slot, number, 1);
        standIn.emplace(battle, enemies.front().first);
        companions.clear();
        for (size_t i = 1; i < enemies.size(); ++i)
            companions.emplace_back(battle, enemies[i].first);
    }

    /// What the enemy queued must be real actions: a number the stand-in served as the plain attack is one whose
    /// class is still owed, never a number that will never have one.
    void ExpectOnlyOwedActionsReplaced()
    {
        std::string owed;
        for (const RecordingStandIn* watcher : Watchers())
            for (int number : watcher->Replaced()) {
                EXPECT_TRUE(InRuns(kSpellNumberRuns, number)) << "action " << number << " will never have a class";
                owed += std::to_string(number) + " ";
            }
        RecordProperty("replaced", owed);
    }

    /// Plays frames, giving every command as attack on the first enemy, until done holds (true) or the bound.
    bool FightUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            if (done())
                return true;
            if (system.SceneCode == CSystem::kSceneBattle && battle.state == CBattle::kStateCommand
                && battle.commandState == 0) {
                harness.Press(DX_PAD_DECIDE);
                WatchAll();
                harness.Press(DX_PAD_DECIDE);
            } else {
                harness.Step();
            }
            WatchAll();
        }
        return false;
    }

    std::vector<RecordingStandIn*> Watchers()
    {
        std::vector<RecordingStandIn*> all{ &*standIn };
        for (RecordingStandIn& companion : companions)
            all.push_back(&companion);
        return all;
    }

    void WatchAll()
    {
        for (RecordingStandIn* watcher : Watchers())
            watcher->Watch();
    }

    bool Won() const { return battle.state == CBattle::kStateVictory; }
    bool Lost() const { return battle.state == CBattle::kStateDefeat; }

    std::optional<RecordingStandIn> standIn;
    std::deque<RecordingStandIn> companions;
};
