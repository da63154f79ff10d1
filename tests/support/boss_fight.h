// Enemies fought to the end in the battle's real states on the headless backend: a fixed party (a strong or a weak
// formation), the enemies in their slots with variant 1, the members' commands given as a player gives them (attack
// the first enemy), and the recording stand-in watching every enemy slot after every frame.
#pragma once

#include "party/character.h"
#include "support/battle_game_test.h"
#include "support/recording_stand_in.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class BossFightTest : public BattleGameTest {
protected:
    static constexpr int kSlot = 13;

    BossFightTest() : BattleGameTest(5) {}

    /// The battle an enemy is met in: ordinary enemies at random, map enemies as wanderers, bosses through their
    /// story event, which can be retried.
    static int BattleTypeOf(int number)
    {
        if (number < 8000)
            return kBattleRandom;
        return number < 9000 ? kBattleWanderer : kBattleEventRetry;
    }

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

    /// Several enemies as an event places them, each { slot, number } with variant 1; the first enemy's watcher is
    /// `standIn`.
    void Start(const std::vector<std::pair<int, int>>& enemies, int battleType)
    {
        StartBattle(battleType);
        for (const auto& [slot, number] : enemies)
            battle.CreateEnemy(slot, number, 1);
        WatchEnemySlots();
        standIn = &watchers[enemies.front().first - kFirstEnemySlot];
    }

    /// A stand-in on every enemy slot of the battle, so that whatever comes in later (a summons, a copy, the next
    /// stage) is watched too.
    void WatchEnemySlots()
    {
        watchers.clear();
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
            watchers.emplace_back(battle, slot);
    }

    /// Every action the enemies queued must have been a real one: the stand-in serves none as the plain attack.
    void ExpectNoActionReplaced()
    {
        for (const RecordingStandIn& watcher : watchers)
            EXPECT_EQ(watcher.Replaced(), std::vector<int>{}) << "actions without a class";
    }

    /// Plays the battle as a player attacking the first enemy, every enemy slot watched, until done holds (true).
    bool FightUntil(const std::function<bool()>& done)
    {
        return BattleGameTest::FightUntil(done, [this] {
            for (RecordingStandIn& watcher : watchers)
                watcher.Watch();
        });
    }

    bool Won() const { return battle.state == CBattle::kStateVictory; }
    bool Lost() const { return battle.state == CBattle::kStateDefeat; }

    std::deque<RecordingStandIn> watchers;
    RecordingStandIn* standIn = nullptr;
};
