// Turn logic as a table: an enemy set up with its HP, work entries and own effects before one call of Think, the
// draws that call must make (in order, r first, any further draw, then the target lottery), and what it queued.
#pragma once

#include "support/battle_fixture.h"
#include "support/scripted_random.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

/// The slot story events give a boss.
inline constexpr int kBossSlot = 13;
/// The range PickTarget draws from with four front members: mode 0 has 60 + 30 + 10 + 3 tickets, mode 1 four
/// times 20; mode 3 and the enemy itself draw nothing.
inline constexpr int kPick0 = 102;
inline constexpr int kPick1 = 79;

struct WorkValue {
    int entry;
    int value;
};

struct TurnCase {
    std::string name;
    int number;
    int turn; ///< the turn counter before the call
    int64_t hp; ///< current HP; kFullHp for the maximum
    std::vector<WorkValue> work; ///< `AiWork` entries before the call
    std::vector<WorkValue> effects; ///< own `EffectTable` values before the call
    std::vector<std::pair<int, int>> draws; ///< every draw the call makes: { n, answer }
    int action; ///< -1: the call queues nothing
    int target;
    int level;
    std::vector<WorkValue> workAfter; ///< entries checked after the call
    std::vector<int> company = {}; ///< enemy slots where a plain enemy stands beside it
};

inline constexpr int64_t kFullHp = -1;

/// Shorthands of the turn tables' columns: R(r) answers the call's first draw (out of 99) with r, P0 and P1 the
/// target lotteries of modes 0 and 1; S is the boss's own slot as a target.
inline std::pair<int, int> R(int r)
{
    return { 99, r };
}
inline constexpr std::pair<int, int> P0{ kPick0, 0 }; // PickTarget(0) lands on slot 0
inline constexpr std::pair<int, int> P1{ kPick1, 0 }; // PickTarget(1) lands on slot 0
inline constexpr int S = kBossSlot;

/// Four members in the front row and the enemy, created through the factory, in the boss slot; the battle's acting
/// slot is the enemy's, as while it thinks.
class TurnLogicWorld {
public:
    TurnLogicWorld()
    {
        for (int slot = 0; slot < 4; ++slot)
            world.Member(slot, slot + 1);
    }

    CUnit& Create(int number, int variant = 1) { return CreateAt(kBossSlot, number, variant); }

    /// The enemy in another slot (a helper beside the boss slot); it becomes the acting unit.
    CUnit& CreateAt(int slot, int number, int variant = 1)
    {
        world.battle->CreateEnemy(slot, number, variant);
        world.battle->actorSlot = slot;
        EXPECT_NE(world.battle->units[slot], nullptr) << "enemy " << number;
        return world.Unit(slot);
    }

    /// One call of Think with exactly these draws; answers every action it queued.
    std::vector<BattleAction> Think(CUnit& unit, std::vector<std::pair<int, int>> draws)
    {
        CBattle& b = *world.battle;
        std::fill(std::begin(b.queue), std::end(b.queue), BattleAction{});
        {
            ScriptedRandom rng(std::move(draws));
            unit.Think();
            EXPECT_TRUE(rng.Exhausted()) << "a scripted draw was not made";
        }
        std::vector<BattleAction> queued;
        for (const BattleAction& a : b.queue)
            if (a.number != -1)
                queued.push_back(a);
        return queued;
    }

    /// Sets the enemy up as the case says, runs one call and checks what it queued and the work entries after.
    void Check(const TurnCase& c)
    {
        SCOPED_TRACE(c.name);
        for (int slot : c.company)
            world.Enemy(slot);
        CUnit& unit = Create(c.number);
        unit.AiWork[99] = c.turn;
        if (c.hp != kFullHp)
            unit.Hp = c.hp;
        for (const WorkValue& w : c.work)
            unit.AiWork[w.entry] = w.value;
        for (const WorkValue& e : c.effects)
            unit.EffectTable[e.entry].value = e.value;
        const std::vector<BattleAction> queued = Think(unit, c.draws);
        EXPECT_EQ(unit.AiWork[99], c.turn + 1) << "every call counts its turn";
        if (c.action == -1) {
            EXPECT_TRUE(queued.empty());
        } else {
            ASSERT_EQ(queued.size(), 1u) << "one action per call";
            EXPECT_EQ(queued[0].number, c.action);
            EXPECT_EQ(queued[0].actor, kBossSlot);
            EXPECT_EQ(queued[0].target, c.target);
            EXPECT_EQ(queued[0].level, c.level);
        }
        for (const WorkValue& w : c.workAfter)
            EXPECT_EQ(unit.AiWork[w.entry], w.value) << "work " << w.entry;
    }

    CBattle& Battle() { return *world.battle; }

    BattleWorld world;
};

/// Runs every case of a table in a fresh world each.
inline void CheckTurns(const std::vector<TurnCase>& cases)
{
    for (const TurnCase& c : cases) {
        TurnLogicWorld world;
        world.Check(c);
    }
}
