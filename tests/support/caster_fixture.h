// A caster for action constructors: a party member in slot 0 (or an enemy in slot 12) with an `OverheatLevel`,
// bare or carrying every skill and item that adjusts an action, and enemies to aim at.
#pragma once

#include "battle/battle.h"
#include "support/battle_fixture.h"

#include <gtest/gtest.h>

/// What the caster carries.
enum class Kit {
    Bare,
    /// Skills 140-151 (ailments and stat-downs), 206 at level 2 (a wider damage range) and 1111 (double cost), and
    /// the ailment items 19, 21, 23 and 24 (four equipment slots: paralysis, shock, silence and instant death).
    Loaded,
};

inline constexpr int kCasterOverheat = 3;

/// Who builds an action in the value tables: a party member in slot 0, bare or loaded, or an enemy in slot 12.
enum class Caster { Bare, Loaded, Enemy };

class CasterWorld : public BattleWorld {
public:
    /// Seats the caster: a member of roster 1 in slot 0 with the kit, or a plain enemy when slot is 12 or more; the
    /// other side gets a unit in slot 12 (or 0) to aim at.
    explicit CasterWorld(int slot = 0, Kit kit = Kit::Bare, int overheat = kCasterOverheat)
    {
        if (slot >= kFirstEnemySlot) {
            Enemy(slot).EffectTable[kEffectOverheat].value = overheat;
            Member(0, 1);
        } else {
            Member(slot, 1).EffectTable[kEffectOverheat].value = overheat;
            if (kit == Kit::Loaded) {
                for (int skill = 140; skill <= 151; ++skill)
                    Learn(1, skill, 1);
                Learn(1, 206, 2);
                Learn(1, 1111, 1);
                for (int item : { 19, 21, 23, 24 })
                    Equip(1, item);
            }
            Enemy(12);
        }
        battle->actorSlot = slot;
        battle->targetSlot = slot >= kFirstEnemySlot ? 0 : 12;
    }

    explicit CasterWorld(Caster caster)
        : CasterWorld(caster == Caster::Enemy ? kFirstEnemySlot : 0, caster == Caster::Loaded ? Kit::Loaded : Kit::Bare)
    {
    }

    /// The action as the battle builds it for this caster.
    const CSpell& Cast(int number, int level)
    {
        battle->CreateSpell(number, level, battle.get());
        EXPECT_TRUE(battle->currentSpell) << number << " has a class";
        return *battle->currentSpell;
    }
};

/// The spell cast as in `CasterWorld::Cast`, for a test that plays its hit.
inline CSpell& Hit(CasterWorld& w, int number, int level)
{
    w.Cast(number, level);
    return *w.battle->currentSpell;
}
